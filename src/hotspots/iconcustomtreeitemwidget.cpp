#include "iconcustomtreeitemwidget.h"

#include "configdata.h"
#include "customiconfallback.h"
#include "hotspotfilechooser.h"
#include "iconcustomdlg.h"
#include "picturecheck.h"
#include "projectcontentdoor.h"
#include "projectfolders.h"
#include "projectmanger.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {
QString s_startFolder;
}

IconCustomTreeItemWidget::IconCustomTreeItemWidget(IconCustomData* icon, QTreeWidgetItem* item, IconCustomDlg* dialog)
    : QWidget(dialog), m_icon(icon), m_item(item), m_dialog(dialog)
{
    setObjectName(QStringLiteral("IconCustomTreeItemWidget"));
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("IconCustomTreeItemWidget.qss")));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(3, 1, 5, 1);
    m_lbNormal = new QLabel(this);
    m_lbNormal->setObjectName(QStringLiteral("lbNormal"));
    m_lbActive = new QLabel(this);
    m_lbActive->setObjectName(QStringLiteral("lbActive"));
    for (QLabel* label : {m_lbNormal, m_lbActive}) {
        label->setFixedSize(28, 28);
        label->installEventFilter(this);
        layout->addWidget(label);
    }
    m_lbNormal->setToolTip(tr("Select the image for the normal state"));
    m_lbActive->setToolTip(tr("Select the image for the active state"));
    m_chbDynamic = new QCheckBox(tr("Dynamic"), this);
    m_chbDynamic->setObjectName(QStringLiteral("chbDynamic"));
    m_chbDynamic->setChecked(icon->dynamic);
    auto* pbDelete = new QPushButton(tr("Delete"), this);
    pbDelete->setObjectName(QStringLiteral("pbDelete"));
    // Neither gives up any of its text's width to the row.
    for (QWidget* button : {static_cast<QWidget*>(m_chbDynamic), static_cast<QWidget*>(pbDelete)})
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addWidget(m_chbDynamic);
    layout->addStretch(1);
    layout->addWidget(pbDelete);
    showPicture(m_lbNormal, icon->pic);
    showPicture(m_lbActive, icon->active);
    connect(m_chbDynamic, &QCheckBox::toggled, this, &IconCustomTreeItemWidget::on_chbDynamic_toggled);
    connect(pbDelete, &QPushButton::clicked, this, &IconCustomTreeItemWidget::on_pbDelete_clicked);
}

void IconCustomTreeItemWidget::showPicture(QLabel* label, const QString& name)
{
    const QString path = ZLVSkin::absolutePicturePath(ProjectFolders::hotPointFile(name));
    label->setPixmap(QPixmap::fromImage(PictureCheck::read(path, nullptr, label->size())));
}

bool IconCustomTreeItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && (watched == m_lbNormal || watched == m_lbActive)) {
        m_hoveredLabel = static_cast<QLabel*>(watched);
        m_dialog->showEditButton(this, m_hoveredLabel);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString IconCustomTreeItemWidget::keepPicture(const QString& file)
{
    const QString projectFolder = ProjectFolders::getProjectHotPointPath();
    const QString userFolder = ZLVFileUtils::getUserHotPointPath();
    QString name = QFileInfo(file).fileName();
    QString projectCopy = file;
    if (QFileInfo(file).path() != projectFolder) {
        // Two pictures kept within one millisecond must not share a name.
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
        const QString suffix = QFileInfo(file).suffix();
        for (int n = 0;; ++n) {
            name = n == 0 ? QStringLiteral("IconCustom_%1.%2").arg(stamp, suffix)
                          : QStringLiteral("IconCustom_%1_%2.%3").arg(stamp).arg(n).arg(suffix);
            if (!QFileInfo::exists(projectFolder + QLatin1Char('/') + name)
                && !QFileInfo::exists(userFolder + QLatin1Char('/') + name))
                break;
        }
        projectCopy = projectFolder + QLatin1Char('/') + name;
        // Behind a linked folder lie the user's files: nothing is written there.
        const bool throughLink = ProjectContentDoor(ProjectManger::instance()->m_projectDir).check(projectCopy)
            == ProjectContentDoor::ThroughLink;
        if (throughLink || !QDir().mkpath(projectFolder) || !ZLVFileUtils::copyFile(file, projectCopy, false))
            return QString();
    }
    // The icon belongs to the user, not the project: every reader also
    // finds it in the user's folder, also when it was picked inside the
    // project's one.
    const QString userCopy = userFolder + QLatin1Char('/') + name;
    if (!QFileInfo::exists(userCopy) && (!QDir().mkpath(userFolder) || !ZLVFileUtils::copyFile(projectCopy, userCopy, false)))
        qDebug() << "IconCustomTreeItemWidget::showOpenFileDlg" << "copy failed!";
    return name;
}

void IconCustomTreeItemWidget::showOpenFileDlg()
{
    const bool normal = m_hoveredLabel != m_lbActive;
    const int category = m_item->data(0, Qt::UserRole).toInt();
    if (category < 0)
        return;
    m_dialog->markChanged(category);
    customIconStates.insert(m_icon, 2);
    if (s_startFolder.isNull())
        s_startFolder = ProjectFolders::getProjectHotPointPath();
    const QString caption = normal ? tr("Select the image for the normal state")
                                   : tr("Select the image for the active state");
    const QString file = HotspotFileChooser::current()->openFile(this, caption, s_startFolder,
                                                                 tr("Image (*.png *.jpg *.gif)"));
    m_dialog->editButton()->hide();
    if (file.isEmpty())
        return;
    s_startFolder = QFileInfo(file).path();
    const QString name = keepPicture(file);
    if (name.isEmpty())
        return;
    // Until an active picture of its own is chosen, a selected hotspot shows
    // the icon's normal picture rather than the new icon's arrow.
    const bool activeFollows = normal
        && (m_icon->active == IconCustomDlg::newIconActivePicture() || m_icon->active == m_icon->pic);
    showPicture(normal ? m_lbNormal : m_lbActive, name);
    const QString pic = normal ? name : m_icon->pic;
    const QString active = normal && !activeFollows ? m_icon->active : name;
    ConfigData::setIconPictures(m_icon, pic, active);
    if (activeFollows)
        showPicture(m_lbActive, name);
}

void IconCustomTreeItemWidget::on_chbDynamic_toggled(bool checked)
{
    ConfigData::setIconDynamic(m_icon, checked);
    customIconStates.insert(m_icon, 2);
    m_dialog->markChanged(m_icon->type);
}

void IconCustomTreeItemWidget::on_pbDelete_clicked()
{
    // The record is kept (never deleted here): hotspots elsewhere and the
    // kinds' remembered icons may still refer to it, and its state 3 must
    // stay readable through it.
    customIconStates.insert(m_icon, 3);
    ConfigData::instance()->removeIconCustom(m_icon);
    // Hotspots that have no item in the panel now (other scenes, groups)
    // fall back at once, for the editor and for a publish alike.
    CustomIconFallback::applyToProject(m_icon);
    emit sigDel(m_item);
}
