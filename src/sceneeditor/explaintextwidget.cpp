/*
 * Builds the scene settings sheet and keeps it in step with one scene. setScene picks the scene,
 * watches its name and little planet signals and loads the text and audio name; updateFromScene
 * then fills the controls from the model, so it belongs after setScene. While it fills them
 * m_filling is set, and the slots that would write a control's value back return early. Outside of
 * that, user changes go straight to the scene, its group or the project through their setters, and
 * the limits and the little planet choice are also announced as signals.
 */
#include "explaintextwidget.h"

#include "circleslider.h"
#include "groupmanger.h"
#include "projectmanger.h"
#include "qxtspanslider.h"
#include "scenefileformat.h"
#include "scenemanage.h"
#include "viewlimitnote.h"
#include "zlvfileutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// An angle as a person reads it: at most two decimals, no trailing zeros
// (197.09, 200.5, 90); the scene keeps its full value.
QString readableAngle(double value)
{
    // Two decimals always give a point, which stops the loop from eating zeros of the whole part:
    // "90.00" becomes "90." and then "90", and "200.50" becomes "200.5".
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative value such as -0.001 is printed as "-0.00" and ends up as "-0" after the
    // trimming.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

const char* const kTextStyle = "QTextEdit{ font: 16px \"microsoft yahei\";color: #e5e5e5;background: rgba(25,25,25,60%);}";
const char* const kTextFocusStyle = "QTextEdit{ font: 16px \"microsoft yahei\";color: #333333;background: #e5e5e5;}";
const char* const kTextBlurStyle = "QTextEdit{ font: 16px \"microsoft yahei\";color: #e5e5e5;background: rgba(25,25,25,80%);}";

// The values are the row numbers of the scope list, so they must keep the order in which the
// constructor adds its entries. An index of -1 stands for no scope.
enum Scope { SceneScope = 0, GroupScope = 1, ProjectScope = 2 };

// Returns the widget with its own type, so it can be named inside the expression that creates it.
// The names matter: the slots are connected by them.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The frame's layout is a QVBoxLayout, which is what makes the static_casts of layout() in
// buildForm valid.
QFrame* column(QWidget* parent, const char* name, int spacing)
{
    auto* frame = named(new QFrame(parent), name);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return frame;
}

} // namespace

ExplainTextWidget::ExplainTextWidget(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    // Needs the children and their object names from buildForm. From here on the on_... slots are
    // live, so adding the scope entries below already calls one of them; it returns because no
    // scene is set yet.
    QMetaObject::connectSlotsByName(this);

    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("VoiceExplain.qss")));
    m_scrollContents->setStyleSheet(QStringLiteral("border: none; background: transparent"));
    m_frameBody->setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("SceneIntroBody.qss")));
    m_comboScope->setView(new QListView(m_comboScope));
    m_comboEffects->setView(new QListView(m_comboEffects));

    m_comboScope->addItems({tr("Apply to the current scene"), tr("Apply to the current group"),
                            tr("Apply to all scenes")});
    m_comboEffects->addItems({tr("Rain effect"), tr("Snow effect")});

    // The two handles cannot pass each other, unlike the pan limits, where the lower value may be
    // above the upper one.
    m_sliderAngleLimitVer->setHandleMovementMode(QxtSpanSlider::NoOverlapping);
    m_sliderAngleLimitVer->setRange(-90, 90);

    m_circleSlider = named(new CircleSlider(m_frameCircleSlider), "circleSlider");
    auto* circleRow = new QHBoxLayout(m_frameCircleSlider);
    circleRow->addWidget(m_circleSlider);

    m_checkBox->setChecked(false);
    m_lbIcon->setPixmap(QPixmap(ZLVFileUtils::getSkinImagePath() + QStringLiteral("music.png")));

    m_textEdit->setStyleSheet(QLatin1String(kTextStyle));
    connect(m_textEdit, &QTextEdit::textChanged, this, &ExplainTextWidget::onTextEditChanged);
    // The filter swaps the short name for the whole one on focus and changes the text box's
    // colours; see eventFilter.
    m_leSceneName->installEventFilter(this);
    m_textEdit->installEventFilter(this);

    // The box is forwarded directly, without a look at m_filling, which is why showLittlePlanet
    // has to block the box's signals itself.
    connect(m_chbLittlePlanet, &QCheckBox::toggled, this, &ExplainTextWidget::sigLittlePlanetToggled);
    // Connected after the range is set, so the set-up of the slider does not reach
    // onTiltSpanChanged.
    connect(m_sliderAngleLimitVer, &QxtSpanSlider::spanChanged, this, &ExplainTextWidget::onTiltSpanChanged);
    connect(m_circleSlider, &CircleSlider::spanChanged, this, &ExplainTextWidget::onPanSpanChanged);

    m_chbAddEffect->hide();
    m_comboEffects->hide();
    m_lbBlur->hide();
    m_pbBlurBrush->hide();
}

// Creates the whole widget tree by hand, from the header down to the initial view labels. It only
// builds and names; lists, slider range and most connections follow in the constructor, which
// relies on the members assigned here.
void ExplainTextWidget::buildForm()
{
    setObjectName(QStringLiteral("ExplainTextWidget"));
    resize(575, 849);
    setAutoFillBackground(false);
    // The sheet's card: without it the labels stand on the bare panorama.
    setAttribute(Qt::WA_StyledBackground, true);
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_frameHeader = named(new QFrame(this), "frameHeader");
    m_frameHeader->setFixedHeight(40);
    auto* header = new QHBoxLayout(m_frameHeader);
    header->setSpacing(3);
    header->setContentsMargins(30, 0, 11, 0);
    m_lbHeader = named(new QLabel(tr("Scene Introduction"), m_frameHeader), "lbHeader");
    m_lbHeader->setAlignment(Qt::AlignCenter);
    m_pbShrink = named(new QPushButton(m_frameHeader), "pbShrink");
    m_pbShrink->setCheckable(true);
    m_pbShrink->setMaximumSize(18, 18);
    header->addWidget(m_lbHeader);
    header->addWidget(m_pbShrink);
    outer->addWidget(m_frameHeader);

    m_scrollAreaBody = named(new QScrollArea(this), "scrollAreaBody");
    m_scrollAreaBody->setWidgetResizable(true);
    // Created without a parent; the scroll area takes ownership in setWidget below, once the
    // layout is in place.
    m_scrollContents = named(new QWidget, "scrollAreaWidgetContents");
    auto* contents = new QVBoxLayout(m_scrollContents);
    contents->setContentsMargins(0, 0, 0, 0);
    m_frameBody = named(new QFrame(m_scrollContents), "frameBody");
    contents->addWidget(m_frameBody);
    auto* body = new QVBoxLayout(m_frameBody);
    body->setSpacing(30);
    body->setContentsMargins(10, 10, 10, 10);
    m_scrollAreaBody->setWidget(m_scrollContents);
    outer->addWidget(m_scrollAreaBody);

    // Name.
    QFrame* nameFrame = column(m_frameBody, "frame_SceneName", 6);
    nameFrame->layout()->addWidget(named(new QLabel(tr("Scence Name:"), nameFrame), "lbSceneName"));
    m_leSceneName = named(new QLineEdit(nameFrame), "leSceneName");
    // Limits what can be typed to the length the scene file format names.
    m_leSceneName->setMaxLength(SceneFileFormat::NameLengthLimit);
    nameFrame->layout()->addWidget(m_leSceneName);
    body->addWidget(nameFrame);

    // Introduction.
    QFrame* textFrame = column(m_frameBody, "frame_text", 6);
    textFrame->layout()->addWidget(named(new QLabel(tr("Text introduction:"), textFrame), "lbIntroduction"));
    m_textEdit = named(new QTextEdit(textFrame), "textEdit");
    m_textEdit->setMaximumHeight(232);
    m_textEdit->setPlaceholderText(tr("The written text will be automatically presented when you enter the scene."));
    textFrame->layout()->addWidget(m_textEdit);
    m_chbTextApplyGroup =
        named(new QCheckBox(tr("Apply text introduction to \nthe current scene group"), textFrame), "chbTextApplyGroup");
    textFrame->layout()->addWidget(m_chbTextApplyGroup);
    body->addWidget(textFrame);

    // Audio.
    QFrame* voiceFrame = column(m_frameBody, "frame_voice", 6);
    voiceFrame->layout()->addWidget(named(new QLabel(tr("Audio:"), voiceFrame), "lbAudio"));
    // Holds two frames, one asking for a file and one showing the current file. showAudio shows
    // one of them and hides the other.
    QFrame* audioFrame = column(voiceFrame, "frameAudio", 0);
    m_frameAddAudio = column(audioFrame, "frameAddAudio", 6);
    auto* lbAudioIcon = named(new QLabel(m_frameAddAudio), "lbAudioIcon");
    lbAudioIcon->setMinimumSize(40, 44);
    auto* pbMusic = named(new QPushButton(tr("slect file"), m_frameAddAudio), "pbMusic");
    auto* lbHint = named(new QLabel(tr("Please select the audio introduction file(*.mp3)."), m_frameAddAudio), "lbHint");
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The layout is cast because addWidget with an alignment belongs to the box layout,
    // not to QLayout.
    for (QWidget* w : {static_cast<QWidget*>(lbAudioIcon), static_cast<QWidget*>(pbMusic), static_cast<QWidget*>(lbHint)})
        static_cast<QVBoxLayout*>(m_frameAddAudio->layout())->addWidget(w, 0, Qt::AlignHCenter);
    audioFrame->layout()->addWidget(m_frameAddAudio);
    m_frameCurAudio = column(audioFrame, "frameCurAudio", 6);
    m_frameCurAudio->layout()->addWidget(
        named(new QLabel(tr("Current audio file："), m_frameCurAudio), "lbCurrent"));
    auto* frame2 = named(new QFrame(m_frameCurAudio), "frame_2");
    auto* row2 = new QHBoxLayout(frame2);
    row2->setContentsMargins(0, 0, 0, 0);
    m_lbIcon = named(new QLabel(frame2), "lbIcon");
    row2->addWidget(m_lbIcon);
    QFrame* nameColumn = column(frame2, "frameMusicName", 4);
    m_lbMusicName = named(new QLabel(tr("Music Name"), nameColumn), "lbMusicName");
    // The label shows a file name, which must not be read as rich text if it happens to contain
    // markup characters.
    m_lbMusicName->setTextFormat(Qt::PlainText);
    nameColumn->layout()->addWidget(m_lbMusicName);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named(new QPushButton(tr("Delete"), nameColumn), "pbDel"));
    buttons->addWidget(named(new QPushButton(tr("Exchange"), nameColumn), "pbTurn"));
    static_cast<QVBoxLayout*>(nameColumn->layout())->addLayout(buttons);
    row2->addWidget(nameColumn, 1);
    m_frameCurAudio->layout()->addWidget(frame2);
    audioFrame->layout()->addWidget(m_frameCurAudio);
    voiceFrame->layout()->addWidget(audioFrame);
    m_checkBox = named(new QCheckBox(tr("Set the audio as the audio \nintroduction or the background \nmusic for the current group."),
                                     voiceFrame), "checkBox");
    voiceFrame->layout()->addWidget(m_checkBox);
    body->addWidget(voiceFrame);

    // Effects and limits.
    QFrame* effectFrame = column(m_frameBody, "frameEffect", 10);
    auto* effects = static_cast<QVBoxLayout*>(effectFrame->layout());
    effects->addWidget(named(new QLabel(tr("Effect settings"), effectFrame), "lbEffect"));
    m_chbLittlePlanet = named(new QCheckBox(tr("Display little planet effects when \nswitching into the current scene."),
                                            effectFrame), "chbLittlePlanet");
    effects->addWidget(m_chbLittlePlanet);
    m_chbAddEffect = named(new QCheckBox(tr("Add scene effect:"), effectFrame), "chbAddEffect");
    effects->addWidget(m_chbAddEffect);
    m_comboEffects = named(new QComboBox(effectFrame), "comboEffects");
    effects->addWidget(m_comboEffects);
    m_lbBlur = named(new QLabel(tr("Picture blurring tool:"), effectFrame), "lbBlur");
    effects->addWidget(m_lbBlur);
    m_pbBlurBrush = named(new QPushButton(effectFrame), "pbBlurBrush");
    m_pbBlurBrush->setCheckable(true);
    effects->addWidget(m_pbBlurBrush);
    auto* tiltTitle = new QHBoxLayout;
    tiltTitle->addWidget(named(new QLabel(tr("Vertical angle limitation:"), effectFrame), "lbVerAngleLimit"));
    tiltTitle->addStretch();
    m_lbTiltLimit = named(new QLabel(effectFrame), "lbTiltLimitValue");
    tiltTitle->addWidget(m_lbTiltLimit);
    effects->addLayout(tiltTitle);
    auto* tiltRow = new QHBoxLayout;
    tiltRow->setSpacing(2);
    tiltRow->addWidget(named(new QLabel(QStringLiteral("-90"), effectFrame), "label"));
    m_sliderAngleLimitVer = named(new QxtSpanSlider(Qt::Horizontal, effectFrame), "sliderAngleLimitVer");
    tiltRow->addWidget(m_sliderAngleLimitVer, 1);
    tiltRow->addWidget(named(new QLabel(QStringLiteral("+90"), effectFrame), "label_4"));
    effects->addLayout(tiltRow);
    auto* panTitle = new QHBoxLayout;
    panTitle->addWidget(named(new QLabel(tr("Horizontal angle limitation:"), effectFrame), "lbHorAngleLimit"));
    panTitle->addStretch();
    m_lbPanLimit = named(new QLabel(effectFrame), "lbPanLimitValue");
    panTitle->addWidget(m_lbPanLimit);
    effects->addLayout(panTitle);
    // Only an empty holder here; the constructor puts the circle slider into it.
    m_frameCircleSlider = named(new QFrame(effectFrame), "frameCircleSlider");
    m_frameCircleSlider->setMinimumHeight(300);
    effects->addWidget(m_frameCircleSlider);
    // A limit that leaves the initial view or hotspots out says so here.
    m_lbLimitNote = named(new QLabel(effectFrame), "lbLimitNote");
    m_lbLimitNote->setWordWrap(true);
    m_lbLimitNote->setStyleSheet(QStringLiteral("color: #e3b341;"));
    m_lbLimitNote->hide();
    effects->addWidget(m_lbLimitNote);
    m_chbNoRotateInitScene =
        named(new QCheckBox(tr("The scene does not rotate initially"), effectFrame), "chbNoRotateInitScene");
    effects->addWidget(m_chbNoRotateInitScene);
    m_comboScope = named(new QComboBox(effectFrame), "comboScope");
    effects->addWidget(m_comboScope);
    body->addWidget(effectFrame);

    // Initial view.
    QFrame* viewFrame = column(m_frameBody, "frameViewArg", 10);
    viewFrame->layout()->addWidget(named(new QLabel(tr("Initial View:"), viewFrame), "lbViewArg"));
    m_lbPan = named(new QLabel(tr("Pan:"), viewFrame), "lbPan");
    m_lbTilt = named(new QLabel(tr("Tilt:"), viewFrame), "lbTilt");
    m_lbFov = named(new QLabel(tr("Fov:"), viewFrame), "lbFov");
    viewFrame->layout()->addWidget(m_lbPan);
    viewFrame->layout()->addWidget(m_lbTilt);
    viewFrame->layout()->addWidget(m_lbFov);
    static_cast<QVBoxLayout*>(viewFrame->layout())->addStretch();
    body->addWidget(viewFrame);
}

// Switches the sheet to another scene, or to none with null, without touching the controls.
// Connections to the former scene are cut first, as its later name changes would otherwise still
// call showName here.
void ExplainTextWidget::setScene(SceneManage* scene)
{
    for (const QMetaObject::Connection& connection : qAsConst(m_watched))
        disconnect(connection);
    m_watched.clear();
    m_scene = scene;
    if (scene) {
        m_watched << connect(scene, &SceneManage::sigSceneNameChanged, this, &ExplainTextWidget::showName)
                  << connect(scene, &SceneManage::sigLittlePlanetChanged, this, &ExplainTextWidget::showLittlePlanet);
    }
    if (!scene || !scene->getData())
        return;
    GroupManger* group = scene->getOwner();
    // While the group shares its introduction, the group's text is taken instead of the scene's
    // own. updateFromScene and onTextEditChanged both work on this copy.
    m_text = group && group->getData()->isGlobalIntroduction ? group->getData()->introduction
                                                            : scene->getData()->text;
    m_audioName = scene->getData()->back_music;
}

// Fills all controls from the model. Without a scene or its data nothing changes, so the sheet
// keeps what it showed before.
void ExplainTextWidget::updateFromScene()
{
    if (!m_scene || !m_scene->getData())
        return;
    const SCENE_DATA* d = m_scene->getData();
    GroupManger* group = m_scene->getOwner();
    const GROUP_DATA* g = group ? group->getData() : nullptr;
    // Setting the controls below fires their change signals. With this flag the slots show at most
    // a label and store nothing, so half-filled values do not reach the scene. It must be cleared
    // at the end, or user edits would be ignored.
    m_filling = true;

    // Hands the scene the text loaded in setScene, so under a shared introduction the scene gets
    // the group's text as its own.
    m_scene->setIntroduction(m_text);
    showElidedName();
    m_textEdit->setPlainText(m_text);
    m_chbTextApplyGroup->setChecked(g && g->isGlobalIntroduction);

    // A scene without a group is treated like one in the root group: the box that applies audio to
    // a group is hidden and disabled.
    const bool root = !group || group->isRoot();
    m_checkBox->setEnabled(!root);
    m_checkBox->setVisible(!root);
    m_checkBox->setChecked(g && g->is_group_music);

    // The loaded audio name is shown first when the group shares its music; otherwise the scene's
    // own music decides. If both are missing, the frame that asks for a file appears.
    if (!m_audioName.isEmpty() && g && g->is_group_music) {
        m_lbMusicName->setText(m_audioName);
        showAudio(true);
    } else if (!d->back_music.isEmpty()) {
        m_lbMusicName->setText(d->back_music);
        showAudio(true);
    } else {
        showAudio(false);
    }

    showLittlePlanet();
    m_sliderAngleLimitVer->setSpan(d->miTilt, d->maTilt);
    // The two ends are set one after the other, so the slider briefly holds a mix of old and new
    // limits. m_filling keeps that mix from being stored as the scene's pan limits.
    m_circleSlider->setLowerValue(d->miPan);
    m_circleSlider->setUpperValue(d->maPan);
    m_circleSlider->update();
    // The texts are read back from the sliders, so they agree with the handles even where a slider
    // rounds or bounds the stored limit.
    m_lbTiltLimit->setText(degreesText(m_sliderAngleLimitVer->lowerValue(), m_sliderAngleLimitVer->upperValue()));
    m_lbPanLimit->setText(degreesText(qRound(m_circleSlider->getLowerValue()), qRound(m_circleSlider->getUpperValue())));
    showLimitNote();
    showNoRotate();
    initViewArgs(m_scene);
    m_filling = false;
}

// Shows where the no-rotation flag comes from. It reads m_scene and its data unchecked, so the
// caller must have tested both, as updateFromScene does.
void ExplainTextWidget::showNoRotate()
{
    const bool project = ProjectManger::instance()->m_initNotRotate;
    GroupManger* group = m_scene->getOwner();
    const bool groupFlag = group && group->getData()->initNotRotate;
    const bool scene = m_scene->getData()->initNotRotate;
    // The widest scope wins: with the project flag off and both the group and scene flags on, the
    // list shows GroupScope, which is 1. With no flag set the index is -1 and the box is
    // unchecked.
    const int index = project ? ProjectScope : groupFlag ? GroupScope : scene ? SceneScope : -1;
    m_chbNoRotateInitScene->setChecked(index != -1);
    showScopeBox(index != -1);
    m_comboScope->setCurrentIndex(index);
}

// Refreshes only the three view labels, from the scene passed in and not from m_scene, so it can
// run without refilling the rest of the sheet.
void ExplainTextWidget::initViewArgs(SceneManage* pScene)
{
    if (!pScene || !pScene->getData())
        return;
    const SCENE_DATA* d = pScene->getData();
    m_lbPan->setText(tr("Pan: %1").arg(readableAngle(d->initPan)));
    m_lbTilt->setText(tr("Tilt: %1").arg(readableAngle(d->initTilt)));
    m_lbFov->setText(tr("Fov: %1").arg(readableAngle(d->initFov)));
}

void ExplainTextWidget::showElidedName()
{
    if (!m_scene)
        return;
    const QString name = m_scene->getSceneName();
    // The shortened text is for display only. setText does not raise textEdited, so a name ending
    // in an ellipsis is not written to the scene by on_leSceneName_textEdited.
    m_leSceneName->setText(m_leSceneName->fontMetrics().elidedText(name, Qt::ElideRight, m_leSceneName->width() - 4));
}

void ExplainTextWidget::showName()
{
    if (!m_scene)
        return;
    // While the edit has the focus it shows the whole name; the name being
    // typed there is the one the scene already has.
    if (!m_leSceneName->hasFocus())
        showElidedName();
    else if (m_leSceneName->text() != m_scene->getSceneName())
        m_leSceneName->setText(m_scene->getSceneName());
}

void ExplainTextWidget::showLittlePlanet()
{
    if (!m_scene)
        return;
    // Showing the model's value is no user's choice to store again.
    const QSignalBlocker blocker(m_chbLittlePlanet);
    m_chbLittlePlanet->setChecked(m_scene->isLittlePlanetEffect());
}

// Runs for user edits only. An emptied field is not stored, so the scene keeps its last name, and
// eventFilter shows that name again when the field loses the focus.
void ExplainTextWidget::on_leSceneName_textEdited(const QString& text)
{
    if (m_scene && !text.isEmpty())
        m_scene->setSceneName(text);
}

void ExplainTextWidget::onTextEditChanged()
{
    if (m_filling)
        return;
    // The copy is updated before the scene is checked, because on_chbTextApplyGroup_toggled passes
    // m_text to the group.
    m_text = m_textEdit->toPlainText();
    if (!m_scene || !m_scene->getData())
        return;
    m_scene->setIntroduction(m_text);
}

void ExplainTextWidget::on_chbTextApplyGroup_toggled(bool checked)
{
    if (m_filling || !m_scene || !m_scene->getOwner())
        return;
    // Switching on and off both go to the group, together with the text as it stands in the sheet.
    m_scene->getOwner()->shareIntroduction(checked, m_text);
}

// Gives an empty string when the user cancels, which both callers test before going on.
QString ExplainTextWidget::askAudioFile()
{
    return QFileDialog::getOpenFileName(this, tr("select a song"), ProjectManger::instance()->m_musicPath,
                                        QStringLiteral("*.mp3"));
}

void ExplainTextWidget::on_pbMusic_clicked()
{
    // A first choice and an exchange differ only in the flag passed on, which selects where
    // useAudioFile stores the name.
    const QString path = askAudioFile();
    if (!path.isEmpty())
        useAudioFile(path, false);
}

void ExplainTextWidget::on_pbTurn_clicked()
{
    const QString path = askAudioFile();
    if (!path.isEmpty())
        useAudioFile(path, true);
}

// Copies the chosen file into the project's Sound folder and stores the resulting name. Returns
// false without a scene, a path or an open project, or if the copy fails; the shown audio and the
// scene's music are then left as they were.
bool ExplainTextWidget::useAudioFile(const QString& path, bool exchange)
{
    ProjectManger* project = ProjectManger::instance();
    if (!m_scene || !m_scene->getData() || path.isEmpty() || !project->isProjectOpen())
        return false;
    project->setMusicPath(path);
    const QString soundFolder = project->m_projectDir + QStringLiteral("/Sound");
    QDir().mkpath(soundFolder);
    // A name already taken there by another file gets a name of its own, so
    // that no other scene's or the tour's music is replaced.
    const QString name = ZLVFileUtils::copyKeepingOthers(path, soundFolder);
    // Checked before any member or label changes, so a failed copy does not leave the sheet naming
    // a file that is not there.
    if (name.isEmpty()) {
        qWarning() << "scene audio: cannot copy" << path << "into" << soundFolder;
        return false;
    }
    // The name can differ from the chosen file's name, so the returned one is used from here on
    // and not the path.
    m_audioName = name;
    m_lbMusicName->setText(name);
    showAudio(true);

    GroupManger* group = m_scene->getOwner();
    const bool ownGroup = group && !group->isRoot();
    // With the box checked, the name goes to the whole group. Unchecked, an exchange goes through
    // the group with this scene's id, and a first choice goes to the scene alone. In the root
    // group, or without a group, the scene is set in both cases.
    if (ownGroup && m_checkBox->isChecked())
        group->setGroupMusic(name);
    else if (ownGroup && exchange)
        group->setSceneMusic(name, m_scene->getSceneId());
    else
        m_scene->setMusic(name);
    return true;
}

void ExplainTextWidget::on_pbDel_clicked()
{
    if (!m_scene || !m_scene->getData())
        return;
    m_audioName.clear();
    GroupManger* group = m_scene->getOwner();
    // Follows the same rule as setting: the group's music is cleared only if the box is checked
    // and the group is not the root.
    if (group && !group->isRoot() && m_checkBox->isChecked())
        group->clearMusic();
    else
        m_scene->setMusic(QString());
    showAudio(false);
}

// Listens to clicked, which setChecked does not raise. Filling the box in updateFromScene
// therefore does not land here, and no test of m_filling is needed.
void ExplainTextWidget::on_checkBox_clicked()
{
    GroupManger* group = m_scene ? m_scene->getOwner() : nullptr;
    if (!group || group->isRoot())
        return;
    // Checking the box gives the group the audio name the sheet holds; unchecking passes this
    // scene's id to the group's keepSceneMusic.
    if (m_checkBox->isChecked())
        group->setGroupMusic(m_audioName);
    else
        group->keepSceneMusic(m_scene->getSceneId());
}

void ExplainTextWidget::showAudio(bool present)
{
    m_frameAddAudio->setVisible(!present);
    m_frameCurAudio->setVisible(present);
}

QString ExplainTextWidget::degreesText(int lower, int upper)
{
    return tr("%1° to %2°").arg(lower).arg(upper);
}

void ExplainTextWidget::onTiltSpanChanged(int lower, int upper)
{
    // Orders the two ends, so the label, the signal and the scene get the smaller tilt first: 30
    // and -20 are passed on as -20 and 30.
    const int min = qMin(lower, upper);
    const int max = qMax(lower, upper);
    m_lbTiltLimit->setText(degreesText(min, max));
    if (m_filling)
        return;
    emit sigTiltRangeChanged(min, max);
    if (m_scene)
        m_scene->setTiltLimits(min, max);
    // Comes after the scene has the new limits, because the note is worked out from the scene and
    // not from the slider.
    showLimitNote();
}

void ExplainTextWidget::onPanSpanChanged(int lower, int upper)
{
    // The ends are not sorted here. A lower value above the upper one means a range across 0: 300
    // to 60 runs through 0, while sorting would turn it into 60 to 300, the opposite part of the
    // circle.
    m_lbPanLimit->setText(degreesText(lower, upper));
    if (m_filling)
        return;
    emit sigPanRangeChanged(lower, upper);
    if (m_scene)
        m_scene->setPanLimits(lower, upper);
    showLimitNote();
}

void ExplainTextWidget::showLimitNote()
{
    const QString note = ViewLimitNote::textFor(m_scene);
    m_lbLimitNote->setText(note);
    // An empty note hides the label, so it takes no room while the limits leave nothing out.
    m_lbLimitNote->setVisible(!note.isEmpty());
}

void ExplainTextWidget::on_pbShrink_clicked()
{
    // The new state is derived from the body's visibility and not from the button's own checked
    // state, so the signal matches what is shown.
    const bool folded = !isFolded();
    m_scrollAreaBody->setVisible(!folded);
    emit sigShrink(folded);
}

bool ExplainTextWidget::isFolded() const
{
    // isHidden is true only for a widget hidden itself. isVisible would also be false while the
    // whole sheet is not on screen, and an unfolded sheet would then count as folded.
    return m_scrollAreaBody->isHidden();
}

void ExplainTextWidget::on_chbNoRotateInitScene_toggled(bool checked)
{
    if (m_filling || !m_scene || !m_scene->getData())
        return;
    // The box is shown and enabled before the index is set, as on_comboScope_currentIndexChanged
    // ignores a box that is hidden or disabled.
    showScopeBox(checked);
    if (checked) {
        m_scene->keepInitialViewStill(SceneManage::RotationScope::Scene);
        // A newly checked flag starts at the narrowest scope. Moving the list from -1 to 0 can
        // call the list's slot, which asks for the same scene scope again.
        m_comboScope->setCurrentIndex(SceneScope);
        return;
    }
    m_scene->letInitialViewRotate();
    // The list is already hidden and disabled, so its slot returns early; an index of -1 would
    // match none of its branches either.
    m_comboScope->setCurrentIndex(-1);
}

void ExplainTextWidget::showScopeBox(bool on)
{
    // Without the flag there is no scope to show: an empty box would only
    // look broken.
    m_comboScope->setEnabled(on);
    m_comboScope->setVisible(on);
}

void ExplainTextWidget::on_comboScope_currentIndexChanged(int index)
{
    // Besides filling, this skips changes made while the box is hidden or disabled, so a scope is
    // stored only while the flag is on and the list can be seen.
    if (m_filling || !m_scene || !m_scene->getData() || !m_comboScope->isVisible() || !m_comboScope->isEnabled())
        return;
    if (index == SceneScope)
        m_scene->keepInitialViewStill(SceneManage::RotationScope::Scene);
    else if (index == GroupScope)
        m_scene->keepInitialViewStill(SceneManage::RotationScope::Group);
    else if (index == ProjectScope)
        m_scene->keepInitialViewStill(SceneManage::RotationScope::Project);
}

void ExplainTextWidget::on_chbAddEffect_toggled(bool checked)
{
    if (m_filling || !m_scene || !m_scene->getData())
        return;
    // Passes the list's row, 0 for rain or 1 for snow, and -1 when the box is unchecked.
    m_scene->setEffect(checked ? m_comboEffects->currentIndex() : -1);
}

void ExplainTextWidget::on_comboEffects_currentIndexChanged(int index)
{
    // A change of the list counts only while the effect is switched on; otherwise the row is
    // picked up later by on_chbAddEffect_toggled.
    if (m_filling || !m_scene || !m_scene->getData() || !m_chbAddEffect->isChecked())
        return;
    m_scene->setEffect(index);
}

void ExplainTextWidget::on_pbBlurBrush_toggled(bool checked)
{
    Q_UNUSED(checked)
}

bool ExplainTextWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_leSceneName && m_scene) {
        // The whole name must be in the field before editing starts. If the shortened text stayed,
        // the first key press would store it, ellipsis included, as the scene's name.
        if (event->type() == QEvent::FocusIn)
            m_leSceneName->setText(m_scene->getSceneName());
        else if (event->type() == QEvent::FocusOut)
            showElidedName();
    } else if (watched == m_textEdit) {
        if (event->type() == QEvent::FocusIn)
            m_textEdit->setStyleSheet(QLatin1String(kTextFocusStyle));
        else if (event->type() == QEvent::FocusOut)
            m_textEdit->setStyleSheet(QLatin1String(kTextBlurStyle));
    }
    // The events are only observed: the base filter returns false, so both fields still handle
    // their focus changes themselves.
    return QWidget::eventFilter(watched, event);
}

void ExplainTextWidget::resizeEvent(QResizeEvent* event)
{
    // The shortened name depends on the field's width. With the focus in the field it is left
    // alone, as shortening would replace the text being typed.
    if (m_scene && !m_leSceneName->hasFocus())
        showElidedName();
    QWidget::resizeEvent(event);
}
