/*
 * Shows the project's guide setting as three check boxes and writes each toggle straight back to
 * the project. The constructor builds the form, fills the boxes from the project and only then
 * connects the slots. The dialog keeps no copy of the setting: each slot reads the project's
 * current one, changes its own field and hands the whole back through setGuideSetting.
 */
#include "toursettingsdlg.h"

#include "projectmanger.h"
#include "zlvfileutils.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TourSettingsDlg::TourSettingsDlg(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    const GuideSetting& setting = ProjectManger::instance()->m_guideSetting;
    m_chbHideSkin->setChecked(setting.hideUI);
    m_chbLoopPlay->setChecked(setting.loop);
    m_chbTurnOffAudio->setChecked(setting.closeAudio);
    // Connected after filling: filling writes nothing back.
    QMetaObject::connectSlotsByName(this);
    // Without the system's frame there is no title bar to close the window by, which is why the
    // form has its own header with a close button.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    // Lets whatever lies behind the window show where the form paints nothing; it needs the
    // frameless flag to work on some platforms.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("TourSettingsDlg.qss")));
}

// The object names given here are what connectSlotsByName matches with the on_..._toggled and
// on_pbClose_clicked slots. A name changed here without its slot leaves that control without
// effect, and the compiler does not notice.
void TourSettingsDlg::buildForm()
{
    setObjectName(QStringLiteral("TourSettingsDlg"));
    setWindowTitle(tr("Guide Settings"));
    resize(392, 220);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    m_frameHeader = new QFrame(this);
    m_frameHeader->setObjectName(QStringLiteral("frameHeader"));
    // The header keeps the height its contents ask for, so extra height of the dialog goes to the
    // body.
    m_frameHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frameHeader->setFrameShape(QFrame::StyledPanel);
    m_frameHeader->setFrameShadow(QFrame::Raised);
    auto* header = new QHBoxLayout(m_frameHeader);
    header->setObjectName(QStringLiteral("horizontalLayout_2"));
    header->setSpacing(0);
    header->setContentsMargins(10, 0, 10, 0);
    m_lbTitle = new QLabel(tr("Guide Settings"), m_frameHeader);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_lbTitle->setAlignment(Qt::AlignCenter);
    m_pbClose = new QPushButton(m_frameHeader);
    m_pbClose->setObjectName(QStringLiteral("pbClose"));
    m_pbClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header->addWidget(m_lbTitle);
    header->addWidget(m_pbClose);
    column->addWidget(m_frameHeader);

    m_frameBody = new QFrame(this);
    m_frameBody->setObjectName(QStringLiteral("frameBody"));
    m_frameBody->setFrameShape(QFrame::StyledPanel);
    m_frameBody->setFrameShadow(QFrame::Raised);
    auto* body = new QVBoxLayout(m_frameBody);
    body->setObjectName(QStringLiteral("verticalLayout"));
    body->setSpacing(10);
    body->setContentsMargins(10, 10, 10, 10);
    m_chbHideSkin = new QCheckBox(tr("Hide hot spots and skin when playing guide."), m_frameBody);
    m_chbHideSkin->setObjectName(QStringLiteral("chbHideSkin"));
    m_chbLoopPlay = new QCheckBox(tr("play the guide on a continuous loop."), m_frameBody);
    m_chbLoopPlay->setObjectName(QStringLiteral("chbLoopPlay"));
    m_chbTurnOffAudio = new QCheckBox(
        tr("Turn off background music and scenario audio \nduring tour guide."), m_frameBody);
    m_chbTurnOffAudio->setObjectName(QStringLiteral("chbTurnOffAudio"));
    body->addWidget(m_chbHideSkin);
    body->addWidget(m_chbLoopPlay);
    body->addWidget(m_chbTurnOffAudio);
    column->addWidget(m_frameBody);
}

void TourSettingsDlg::on_chbHideSkin_toggled(bool checked)
{
    ProjectManger* project = ProjectManger::instance();
    // A copy and not a reference: the project's own setting changes only through setGuideSetting.
    // Since the copy is taken afresh at each toggle, the other two fields keep what earlier
    // toggles wrote.
    GuideSetting setting = project->m_guideSetting;
    setting.hideUI = checked;
    project->setGuideSetting(setting);
}

void TourSettingsDlg::on_chbLoopPlay_toggled(bool checked)
{
    ProjectManger* project = ProjectManger::instance();
    GuideSetting setting = project->m_guideSetting;
    // Only this field differs from what the project holds, so the order in which the boxes are
    // toggled does not matter.
    setting.loop = checked;
    project->setGuideSetting(setting);
}

void TourSettingsDlg::on_chbTurnOffAudio_toggled(bool checked)
{
    ProjectManger* project = ProjectManger::instance();
    GuideSetting setting = project->m_guideSetting;
    setting.closeAudio = checked;
    project->setGuideSetting(setting);
}

void TourSettingsDlg::on_pbClose_clicked()
{
    // Nothing is left to store at this point. Leaving with Escape, which QDialog treats as a
    // rejection, keeps the toggles made as well.
    accept();
}
