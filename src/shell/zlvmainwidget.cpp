#include "zlvmainwidget.h"

#include "commonalitymessagedlg.h"
#include "configdata.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

ZLVMainWidget::ZLVMainWidget(QWidget* parent)
    : QWidget(parent)
    , m_notice(new QLabel(this))
{
    setObjectName(QStringLiteral("ZLVMainWidget"));
    setWindowIcon(QIcon(ZLVFileUtils::getSkinImagePath() + QStringLiteral("Zelvano.ico")));
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("MainWidget.qss")));

    m_notice->setObjectName(QStringLiteral("lbNotBuilt"));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);

    ProjectManger* project = ProjectManger::instance();
    connect(project, &ProjectManger::sigLoadFinish, this, &ZLVMainWidget::onLoadFinished);
    connect(project, &ProjectManger::saveFinshed, this, &ZLVMainWidget::onLoadFinished);
    retranslate();
}

ZLVMainWidget::~ZLVMainWidget() = default;

QString ZLVMainWidget::titleFor(const QString& projectFileName)
{
    const QString product = RunTimeInfo::instance()->getProductName();
    if (projectFileName.isEmpty())
        return product;
    return QStringLiteral("%1 - %2").arg(projectFileName, product);
}

void ZLVMainWidget::retranslate()
{
    setWindowTitle(titleFor(ProjectManger::instance()->m_projectName));
    m_notice->setText(tr("The project is open. The editing pages of the main window are not built yet."));
}

void ZLVMainWidget::onLoadFinished()
{
    setWindowTitle(titleFor(ProjectManger::instance()->m_projectName));
}

void ZLVMainWidget::openProject(const QString& path)
{
    ProjectManger* project = ProjectManger::instance();
    if (path == project->m_projectFilePath)
        showNotice(tr("project already open"));
    else if (!QFileInfo(path).isFile())
        showNotice(tr("project not exist!"));
    else if (!project->isSameEdition(path))
        showNotice(tr("Version Exceptions!"));
    else
        loadProject(path);
}

void ZLVMainWidget::loadProject(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    project->load(path);
    const QString forwardPath = QDir::fromNativeSeparators(path);
    if (!forwardPath.isEmpty()) {
        ConfigData* config = ConfigData::instance();
        config->m_lastProjectPath = forwardPath;
        config->addRecentProject(forwardPath,
                                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
    }
    project->m_imageNaming = ProjectManger::ImageNamingUnknown;
}

void ZLVMainWidget::checkForUpdate(bool bAuto)
{
    Q_UNUSED(bAuto)
}

void ZLVMainWidget::showNotice(const QString& text)
{
    auto* box = new CommonalityMessageDlg(tr("Hint"), text, tr("Confirm"), this);
    box->exec();
}

void ZLVMainWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit sigClose();
}

void ZLVMainWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
