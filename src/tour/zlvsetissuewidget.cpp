#include "zlvsetissuewidget.h"
#include "ui_zlvsetissuewidget.h"

#include "accountloginwidget.h"
#include "cefmanager.h"
#include "commonalitymessagedlg.h"
#include "maindlgconfig.h"
#include "placeholderaddress.h"
#include "projectmanger.h"
#include "publishpathrules.h"
#include "tourpublishfragments.h"
#include "zlvfileutils.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QtDebug>

namespace {

const char* const kMakerSite = "https://www.zelvano.invalid/";
const char* const kAccountPicture = "default-60_60.jpg";

} // namespace

ZLVSetIssueWidget::ZLVSetIssueWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ZLVSetIssueWidget)
    , m_config(MainDlgConfig::instance())
{
    ui->setupUi(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("issue.qss")));
    // The tour leaves out a right-click entry that leads nowhere: say so.
    connect(ui->leUnitLink, &QLineEdit::textChanged, this, [this](const QString& link) {
        ui->lbUnitLinkNotPublished->setVisible(PlaceholderAddress::leadsNowhere(link));
    });
    // The note keeps its room while hidden: it comes and goes as the author
    // types an address, and the fields below must not move under the mouse.
    QSizePolicy notePolicy = ui->lbUnitLinkNotPublished->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    ui->lbUnitLinkNotPublished->setSizePolicy(notePolicy);
    ui->lbUnitLinkNotPublished->hide();
    ui->leUnitLink->setText(QString::fromLatin1(kMakerSite));
    ui->leLink->setText(QString::fromLatin1(kMakerSite));

    ui->leFileName->setText(projectName());
    ui->leIssueAdress->setText(projectOutputFolder());
    ui->chbOpenOutput->setChecked(true);
    fillModeItems();
    ui->comboPubMode->setCurrentIndex(ProjectManger::instance()->m_guideSetting.InitialDisplayMode ? 0 : 1);
    ui->frame_account->hide();
    connect(m_config, &MainDlgConfig::sigLoadEnd, this, &ZLVSetIssueWidget::onLoadData);

    // The logo settings pass through the settings store but are not offered.
    const QList<QWidget*> logoControls{ui->lbUnit,    ui->leUnit,   ui->pbDirLogo, ui->lbShowLocal, ui->chbLeft,
                                       ui->chbCenter, ui->chbRight, ui->lbLink,   ui->leLink};
    for (QWidget* logoControl : logoControls)
        logoControl->hide();
    m_ready = true;
}

ZLVSetIssueWidget::~ZLVSetIssueWidget()
{
    delete ui;
}

// ---------------------------------------------------------------- settings for others

QString ZLVSetIssueWidget::tourTitle() const
{
    return ui->leRoamTitle->text();
}

QString ZLVSetIssueWidget::fileName() const
{
    const QString name = ui->leFileName->text();
    return name.isEmpty() ? QStringLiteral("issue") : name;
}

bool ZLVSetIssueWidget::isUploadChecked() const
{
    return ui->chbIssueVR->isChecked();
}

bool ZLVSetIssueWidget::isOpenOutputChecked() const
{
    return ui->chbOpenOutput->isChecked();
}

// ---------------------------------------------------------------- store

void ZLVSetIssueWidget::onLoadData()
{
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    if (!m_config->m_loaded) {
        ui->chbCenter->setChecked(true);
        ui->chbLeft->setChecked(false);
        ui->chbRight->setChecked(false);
        ui->leUnit->clear();
        ui->leLink->setText(QString::fromLatin1(kMakerSite));
        ui->leUnitName->setText(tr("Orlavi"));
        ui->leUnitLink->setText(QString::fromLatin1(kMakerSite));
        fillFromStore();
        ui->comboPubMode->setCurrentIndex(0);
        return;
    }

    if (!m_config->m_logoSrc.isEmpty())
        m_config->m_logoSrc = projectDir + QStringLiteral("/Logo/") + QFileInfo(m_config->m_logoSrc).fileName();
    ui->leUnit->setText(m_config->m_logoSrc);
    ui->leLink->setText(m_config->m_unitLink);
    ui->leUnitName->setText(m_config->m_unitName);
    ui->leUnitLink->setText(m_config->m_unitLink);
    const QString position = m_config->m_logoPosition;
    ui->chbLeft->setChecked(position == QLatin1String("left"));
    ui->chbRight->setChecked(position == QLatin1String("right"));
    ui->chbCenter->setChecked(position != QLatin1String("left") && position != QLatin1String("right"));
    fillFromStore();
    ui->comboPubMode->setCurrentIndex(ProjectManger::instance()->m_guideSetting.InitialDisplayMode ? 0 : 1);
}

// The fields that a new project and a stored one fill alike.
void ZLVSetIssueWidget::fillFromStore()
{
    const QString title = m_config->m_roamingTitle;
    ui->leRoamTitle->setText(title.isEmpty() ? projectName() : title);
    if (m_config->m_issueAddress.isEmpty())
        m_config->m_issueAddress = projectOutputFolder();
    ui->leIssueAdress->setText(withSingleSlashes(QDir::fromNativeSeparators(m_config->m_issueAddress)));
    if (m_config->m_fileName.isEmpty())
        m_config->m_fileName = projectName();
    ui->leFileName->setText(m_config->m_fileName);
    ui->leBackgroundMusic->setText(m_config->m_bgMusicSrc);
    ui->chbBackMusic->setChecked(m_config->m_bgMusicLoop);
    ui->chbOpenOutput->setChecked(m_config->m_openOutput);
    ui->chbAutoRotate->setChecked(m_config->m_lazyType);
    ui->sbAutoRotate->setValue(m_config->m_lazyTime);
    ui->chbBackHor->setChecked(m_config->m_changeTilt);
    ui->chbDefaultFOV->setChecked(m_config->m_changeFov);
    ui->chbNextScene->setChecked(m_config->m_changeScene);
    ui->sbNextScene->setValue(m_config->m_changeSceneTime);
    // Uploading is chosen anew for every run of the program.
    ui->chbIssueVR->setChecked(false);
    setAutoRotateShown(ui->chbAutoRotate->isChecked());
}

void ZLVSetIssueWidget::saveToConfig()
{
    if (ui->chbLeft->isChecked())
        m_config->m_logoPosition = QStringLiteral("left");
    else if (!ui->chbCenter->isChecked() && ui->chbRight->isChecked())
        m_config->m_logoPosition = QStringLiteral("right");
    else
        m_config->m_logoPosition = QStringLiteral("center");
    m_config->m_logoSrc = ui->leUnit->text();
    m_config->m_logoHref = ui->leLink->text();
    m_config->m_unitName = ui->leUnitName->text();
    m_config->m_unitLink = ui->leUnitLink->text();
    m_config->m_roamingTitle = ui->leRoamTitle->text();
    m_config->m_issueAddress = ui->leIssueAdress->text();
    m_config->m_fileName = ui->leFileName->text();
    m_config->m_bgMusicSrc = ui->leBackgroundMusic->text();
    m_config->m_bgMusicLoop = ui->chbBackMusic->isChecked();
    m_config->m_issueToVR = ui->chbIssueVR->isChecked();
    m_config->m_openOutput = ui->chbOpenOutput->isChecked();
    m_config->m_lazyType = ui->chbAutoRotate->isChecked();
    m_config->m_lazyTime = ui->sbAutoRotate->value();
    m_config->m_changeTilt = ui->chbBackHor->isChecked();
    m_config->m_changeFov = ui->chbDefaultFOV->isChecked();
    m_config->m_changeScene = ui->chbNextScene->isChecked();
    m_config->m_changeSceneTime = ui->sbNextScene->value();
}

// ---------------------------------------------------------------- validation

bool ZLVSetIssueWidget::checkPublishSettings()
{
    const QString problem = publishSettingsProblem();
    if (problem.isEmpty())
        return true;
    showHint(problem);
    return false;
}

QString ZLVSetIssueWidget::publishSettingsProblem()
{
    QString problem;
    const QString folder = ui->leIssueAdress->text();
    if (ui->leRoamTitle->text().isEmpty())
        problem = tr("Roaming headlines cannot be empty!");
    else if (ui->leFileName->text().isEmpty())
        problem = tr("file name cannot be empty!");
    else if (folder.isEmpty())
        problem = tr("issue Address error!");
    else
        problem = publishFolderProblem(folder);
    // The folder is made only once it is known to be a good place.
    if (problem.isEmpty() && !QFileInfo::exists(folder) && !QDir().mkpath(folder))
        problem = tr("Failed to create directory!");
    if (!problem.isEmpty())
        qWarning() << "publish settings:" << problem;
    return problem;
}

QString ZLVSetIssueWidget::publishFolderProblem(const QString& folder) const
{
    // Before anything else: a relative folder is compared and made in the
    // folder the program runs in.
    const QString relative = PublishPathRules::relativeFolderProblem(folder);
    if (!relative.isEmpty())
        return relative;
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    // Inside the project only its own Output folder may take the tour;
    // folders are compared by whole path components ("<project>2" is not inside).
    if (!projectDir.isEmpty() && PublishPathRules::isSameOrInside(folder, projectDir)
        && PublishPathRules::normalised(folder) != PublishPathRules::normalised(projectOutputFolder()))
        return tr("issue Address error!");
    // The run deletes <folder>/<name> first: it must not be or hold the
    // project or the application.
    return PublishPathRules::checkOutputFolder(folder, ui->leFileName->text(), projectDir, ZLVFileUtils::getAppPath());
}

// ---------------------------------------------------------------- fragments

Json::Value ZLVSetIssueWidget::bgMusicJson(PublishFiles* publish) const
{
    return TourPublishFragments::bgMusicJson(ui->leBackgroundMusic->text(), ui->chbBackMusic->isChecked(), publish);
}

Json::Value ZLVSetIssueWidget::lazyAutoRotateJson() const
{
    return TourPublishFragments::lazyAutoRotateJson(ui->chbAutoRotate->isChecked(), ui->sbAutoRotate->value(),
                                                    ui->chbBackHor->isChecked(), ui->chbDefaultFOV->isChecked(),
                                                    ui->chbNextScene->isChecked(), ui->sbNextScene->value());
}

Json::Value ZLVSetIssueWidget::rightClickJson() const
{
    return TourPublishFragments::rightClickJson(ui->leUnitName->text(), ui->leUnitLink->text());
}

// ---------------------------------------------------------------- controls

void ZLVSetIssueWidget::on_pbMusic_clicked()
{
    ProjectManger* project = ProjectManger::instance();
    const QString chosen = chooseMusicFile(ZLVFileUtils::dialogStartFolder(project->m_musicPath));
    if (chosen.isEmpty())
        return;
    project->m_musicPath = chosen;
    const QString copy = copyIntoProject(chosen, QStringLiteral("/Sound"));
    if (!copy.isEmpty())
        ui->leBackgroundMusic->setText(QFileInfo(copy).fileName());
}

void ZLVSetIssueWidget::on_pbDir_clicked()
{
    const QString chosen = chooseFolder(ZLVFileUtils::dialogStartFolder(m_publishDir));
    if (!chosen.isEmpty())
        ui->leIssueAdress->setText(withSingleSlashes(chosen));
}

void ZLVSetIssueWidget::on_leIssueAdress_textChanged(QString text)
{
    m_publishDir = text;
}

void ZLVSetIssueWidget::on_chbIssueVR_clicked()
{
    if (m_loggedIn)
        return;
    ui->chbIssueVR->setChecked(false);
    openAccountLogin();
}

void ZLVSetIssueWidget::onLoginData(QString id, QString format, QString userName, QString photo)
{
    Q_UNUSED(photo)
    m_userName = userName;
    ui->lbAccount->setText(userName);
    ui->lbIcon->setPixmap(QPixmap(ZLVFileUtils::getSkinImagePath() + QLatin1String(kAccountPicture)));
    ui->frame_account->show();
    m_loggedIn = true;
    ui->chbIssueVR->setChecked(true);
    m_accountId = id;
    m_accountKey = format;
}

void ZLVSetIssueWidget::on_pbLogout_clicked()
{
    ui->frame_account->hide();
    ui->chbIssueVR->setChecked(false);
    m_loggedIn = false;
    // The next login starts from the login form. Without a started browser
    // engine there are no cookies to forget.
    if (CefManager::current())
        CefManager::sharedProfile()->cookieStore()->deleteAllCookies();
}

void ZLVSetIssueWidget::on_pbPreview_clicked()
{
    emit sigPreviewClicked();
}

void ZLVSetIssueWidget::on_pbPublish_clicked()
{
    emit sigPublishClicked();
}

void ZLVSetIssueWidget::on_chbAutoRotate_clicked(bool checked)
{
    setAutoRotateShown(checked);
    ui->chbBackHor->setChecked(true);
    ui->chbDefaultFOV->setChecked(true);
    ui->chbNextScene->setChecked(true);
}

void ZLVSetIssueWidget::on_pbDirLogo_clicked()
{
    ProjectManger* project = ProjectManger::instance();
    const QString chosen = chooseLogoFile(ZLVFileUtils::dialogStartFolder(project->m_imagePath));
    if (chosen.isEmpty())
        return;
    project->m_imagePath = chosen;
    const QString copy = copyIntoProject(chosen, QStringLiteral("/Logo"));
    if (!copy.isEmpty())
        ui->leUnit->setText(copy);
}

QString ZLVSetIssueWidget::copyIntoProject(const QString& file, const QString& subFolder)
{
    const QString folder = ProjectManger::instance()->m_projectDir + subFolder;
    // Another file of that name in the folder may be used elsewhere in the
    // project: the copy then takes a name of its own.
    const QString name = QDir().mkpath(folder) ? ZLVFileUtils::copyKeepingOthers(file, folder) : QString();
    if (!name.isEmpty())
        return folder + QLatin1Char('/') + name;
    qWarning() << "publish settings: could not copy" << file << "into" << folder;
    return QString();
}

void ZLVSetIssueWidget::on_comboPubMode_currentIndexChanged(int index)
{
    if (!m_ready)
        return;
    ProjectManger::instance()->m_guideSetting.InitialDisplayMode = index == 0;
}

void ZLVSetIssueWidget::setAutoRotateShown(bool shown)
{
    ui->frame_5->setVisible(shown);
}

// ---------------------------------------------------------------- language

void ZLVSetIssueWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Setting the form's texts anew would put its initial texts back into
        // the fields; what the user typed stays.
        const QString unitName = ui->leUnitName->text();
        const QString unitLink = ui->leUnitLink->text();
        const QString logoLink = ui->leLink->text();
        const QString title = ui->leRoamTitle->text();
        const bool wasReady = m_ready;
        m_ready = false;
        ui->retranslateUi(this);
        ui->leUnitName->setText(unitName);
        ui->leUnitLink->setText(unitLink);
        ui->leLink->setText(logoLink);
        ui->leRoamTitle->setText(title);
        ui->lbAccount->setText(m_userName);
        fillModeItems();
        m_ready = wasReady;
    }
    QWidget::changeEvent(event);
}

void ZLVSetIssueWidget::fillModeItems()
{
    const QStringList items{tr("Default Mode"), tr("Guide Mode")};
    if (ui->comboPubMode->count() == items.size()) {
        for (int i = 0; i < items.size(); ++i)
            ui->comboPubMode->setItemText(i, items.at(i));
        return;
    }
    ui->comboPubMode->clear();
    ui->comboPubMode->addItems(items);
}

// ---------------------------------------------------------------- user side

void ZLVSetIssueWidget::showHint(const QString& text)
{
    auto* box = new CommonalityMessageDlg(tr("hint"), text, tr("confirm"));
    box->exec();
}

QString ZLVSetIssueWidget::chooseMusicFile(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(this, tr("select a song"), startFolder, QStringLiteral("*.mp3"));
}

QString ZLVSetIssueWidget::chooseFolder(const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(this, QString(), startFolder, QFileDialog::ShowDirsOnly);
}

QString ZLVSetIssueWidget::chooseLogoFile(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(this, tr("open Image"), startFolder,
                                        tr("Image File (*.jpg *.png *.bmp *.jpeg)"));
}

void ZLVSetIssueWidget::openAccountLogin()
{
    auto* login = new AccountLoginWidget(this);
    connect(login, &AccountLoginWidget::sigAccountLoginData, this, &ZLVSetIssueWidget::onLoginData);
    login->show();
}

// ---------------------------------------------------------------- helpers

QString ZLVSetIssueWidget::projectName()
{
    const QString fileName = ProjectManger::instance()->m_projectName;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString ZLVSetIssueWidget::projectOutputFolder()
{
    if (ProjectManger::instance()->m_projectDir.isEmpty())
        return QString();
    return withSingleSlashes(ProjectManger::instance()->m_projectDir + QStringLiteral("/Output"));
}

QString ZLVSetIssueWidget::withSingleSlashes(QString path)
{
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}
