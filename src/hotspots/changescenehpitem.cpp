/*
 * Edits a hotspot that leads to another scene: its style, target, title, little planet effect and
 * indicator. bindHotspot() fills only the header, while fillForm() builds the body and loads the
 * stored values. The change handlers for title, target and check boxes act only when isReady() is
 * true, so filling the form does not count as a user's edit. Changes go to the hotspot or
 * ProjectManger, and signals carrying the hotspot id announce style, area and indicator changes.
 */
#include "changescenehpitem.h"

#include "targetthumbnails.h"

#include "configdata.h"
#include "projectfolders.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "stylegrid.h"
#include "targetthumbnails.h"
#include "trunsscenehotspot.h"
#include "zlvfileutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Folder word, series and number fill the menus' picture names.
const QString styleImages = QStringLiteral("skin/image/HotspotStyleImage/");
// Folder "Dynamic", name "change_1" and number 1 give "Dynamic/Normal/change_1_1.png" below the
// image folder.
const QString styleNormal = styleImages + QStringLiteral("%1/Normal/%2_%3.png");
const QString styleActive = styleImages + QStringLiteral("%1/Active/%2_%3.png");

QFrame* addFrame(QWidget* parent, QVBoxLayout* into, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    into->addWidget(frame);
    return frame;
}

QLabel* addLabel(QFrame* frame, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, frame);
    label->setObjectName(name);
    frame->layout()->addWidget(label);
    return label;
}

} // namespace

ChangeSceneHpItem::ChangeSceneHpItem(QWidget* parent)
    : HotspotItemWidget(HotspotTurnScene, QStringLiteral("changeSceneItem.qss"), parent)
{
    setCaption(tr("Scene Transfer Hotspot"));
}

// Turns a menu place into the stored style number. Groups 0 to 3 give c from 1 to 23 and so styles
// 31 to 53; the later groups give c from 24 to 53 and so styles 1 to 30. Group 0, entry 0 is style
// 31; group 3, entry 7 is 53; group 4, entry 0 is 1; group 9, entry 4 is 30. Stored hotspots carry
// these numbers, so changing the groups or their sizes would change which picture a number means.
int ChangeSceneHpItem::styleOf(int group, int entry)
{
    const int c = 5 * group + entry + (group < 4 ? 1 : 4);
    return c > 23 ? c - 23 : c + 30;
}

void ChangeSceneHpItem::bindHotspot(AbstractHotspot* hotspot)
{
    // The base class goes first, since showTarget() reads m_hotspot.
    HotspotItemWidget::bindHotspot(hotspot);
    showTarget();
}

void ChangeSceneHpItem::showTarget()
{
    // Drops the link to the former target, so only the present scene's renaming updates the
    // header. Without this, each call would add another connection.
    disconnect(m_targetRenamed);
    SceneManage* target = m_hotspot ? ProjectManger::instance()->findScene(switchHotspot()->getData()->targetId)
                                    : nullptr;
    if (!target) {
        setDetail(tr("Leads to no scene"));
        return;
    }
    setDetail(tr("To %1").arg(target->getSceneName()));
    m_targetRenamed = connect(target, &SceneManage::sigSceneNameChanged, this, [this] { showTarget(); });
}

TrunsSceneHotspot* ChangeSceneHpItem::switchHotspot() const
{
    // The cast is unchecked: this item must only be given a TrunsSceneHotspot.
    return static_cast<TrunsSceneHotspot*>(m_hotspot);
}

QList<QWidget*> ChangeSceneHpItem::textFields() const
{
    return {m_lineEdit};
}

void ChangeSceneHpItem::fillForm()
{
    const TrunsSceneHotspotData* data = switchHotspot()->getData();
    // Looked up before the widgets are filled: the default title, the little planet box and
    // fillTargets() all depend on it. It is null when the target scene does not exist.
    m_targetScene = ProjectManger::instance()->findScene(data->targetId);

    m_frameStyle = addFrame(body(), bodyLayout(), QStringLiteral("frame_style"));
    addLabel(m_frameStyle, QStringLiteral("lbStyle"), tr("Style:"));
    buildStyleMenus();

    QFrame* link = addFrame(body(), bodyLayout(), QStringLiteral("frame_link"));
    addLabel(link, QStringLiteral("lbLink"), tr("Go to:"));
    m_comboBox = new QComboBox(link);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_comboBox->setView(new QListView(m_comboBox));
    link->layout()->addWidget(m_comboBox);

    QFrame* hint = addFrame(body(), bodyLayout(), QStringLiteral("frame_tishi"));
    addLabel(hint, QStringLiteral("label"), tr("Text hint:"));
    m_lineEdit = new QLineEdit(hint);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    hint->layout()->addWidget(m_lineEdit);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &ChangeSceneHpItem::onTextChange);

    QFrame* target = addFrame(body(), bodyLayout(), QStringLiteral("frame_targetWeb"));
    addLabel(target, QStringLiteral("lbTarget"), tr("Edit the View of destination:"));
    m_frameWebkit = new QFrame(target);
    m_frameWebkit->setObjectName(QStringLiteral("frame_webkit"));
    m_frameWebkit->setMinimumHeight(198);
    target->layout()->addWidget(m_frameWebkit);
    m_checkBox = new QCheckBox(tr("Display little planet effect when \nswitching into the current scene."), target);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    target->layout()->addWidget(m_checkBox);
    m_checkBoxShowLine = new QCheckBox(tr("Show Indicator"), target);
    m_checkBoxShowLine->setObjectName(QStringLiteral("checkBoxShowLine"));
    target->layout()->addWidget(m_checkBoxShowLine);
    bodyLayout()->addStretch(1);

    if (!data->title.isEmpty()) {
        m_lineEdit->setText(data->title);
    } else {
        // An empty title becomes "go to " and the scene's name. It is stored directly, because
        // onTextChange() ignores the text while the form is not ready.
        const QString text = tr("go to ") + (m_targetScene ? m_targetScene->getSceneName() : QString());
        m_lineEdit->setText(text);
        m_hotspot->setTitle(text);
    }
    if (m_targetScene)
        m_checkBox->setChecked(data->littlePlanet);
    fillTargets();
    m_checkBoxShowLine->setChecked(data->indicator);
    // The indicator choice is hidden for a hotspot drawn as an area; the area button and
    // chooseStyle() switch it in the same way.
    m_checkBoxShowLine->setVisible(!data->area);

    connect(m_checkBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (isReady())
            switchHotspot()->setLittlePlanet(checked);
    });
    connect(m_checkBoxShowLine, &QCheckBox::toggled, this, [this](bool checked) {
        if (!isReady())
            return;
        m_hotspot->setIndicator(checked);
        emit sigShowIndic(hotspotId(), checked);
    });
}

void ChangeSceneHpItem::buildStyleMenus()
{
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setAlignment(Qt::AlignLeft);
    static_cast<QVBoxLayout*>(m_frameStyle->layout())->addLayout(grid);
    QList<QPushButton*> buttons;
    // Two rows of six. Buttons 0 to 9 open style menus, button 10 is the area button and the last
    // stays hidden.
    for (int i = 0; i < 12; ++i) {
        auto* button = new QPushButton(m_frameStyle);
        button->setObjectName(QStringLiteral("pbStyle%1").arg(i + 1));
        button->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(button, i / 6, i % 6);
        buttons << button;
    }
    buttons.last()->hide();

    // Groups 0 to 3 are the dynamic series 1 to 4, groups 4 to 9 the static series 1 to 6.
    // styleOf() relies on this same split.
    for (int g = 0; g < 10; ++g) {
        const bool dynamic = g < 4;
        const QString folder = dynamic ? QStringLiteral("Dynamic") : QStringLiteral("Static");
        const int series = dynamic ? g + 1 : g - 3;
        QPushButton* button = buttons.at(g);
        const int entries = g == 3 ? 8 : 5;
        auto* record = new StyleButtonRecord;
        record->button = button;
        record->menuEntries = entries;
        m_styleButtons << record;
        button->setFixedSize(40, 28);
        button->setStyleSheet(
            StyleGrid::buttonSheet(styleNormal.arg(folder, QStringLiteral("change_%1").arg(series), QStringLiteral("1")))
                .replace(QStringLiteral("hotManger/styleMenu.png"), QStringLiteral("HotspotStyleImage/styleMenu.png")));

        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("styleMenu%1").arg(g));
        for (int v = 0; v < entries; ++v) {
            QString name = QStringLiteral("change_%1").arg(series);
            int number = v + 1;
            // Group 3 has eight entries: the first three are change_4 pictures 1 to 3, the other
            // five are common pictures 1 to 5.
            if (g == 3 && v >= 3) {
                name = QStringLiteral("common");
                number = v - 2;
            }
            const QString normal = styleNormal.arg(folder, name, QString::number(number));
            const QString active = styleActive.arg(folder, name, QString::number(number));
            auto* entry = new QPushButton(menu);
            entry->setFixedSize(28, 28);
            // The picture fills the square: the application's button padding
            // would leave it no room.
            entry->setStyleSheet(QStringLiteral("QPushButton{image: url(%1); padding: 0px; min-width: 0px; "
                                                "min-height: 0px;}"
                                                "QPushButton:hover{image: url(%2);}")
                                     .arg(normal, active));
            auto* action = new QWidgetAction(menu);
            action->setDefaultWidget(entry);
            menu->addAction(action);
            const int style = styleOf(g, v);
            connect(entry, &QPushButton::clicked, this, [this, menu, style, normal] {
                // A click on a button inside a QWidgetAction does not close the menu by itself.
                menu->hide();
                chooseStyle(style, normal);
            });
        }
        button->setMenu(menu);
    }

    QPushButton* area = buttons.at(10);
    // menuEntries stays 0, which marks a button without a menu.
    auto* record = new StyleButtonRecord;
    record->button = area;
    m_styleButtons << record;
    area->setFixedSize(28, 28);
    area->setToolTip(tr("Draw as an area"));
    area->setStyleSheet(StyleGrid::buttonSheet(QStringLiteral("skin/image/HotspotStyleImage/BtnIcon/areasel.png")));
    connect(area, &QPushButton::clicked, this, [this] {
        m_checkBoxShowLine->hide();
        emit sigArea(hotspotId());
    });
}

void ChangeSceneHpItem::chooseStyle(int style, const QString& normalPicture)
{
    // A picked style ends the area form, which had hidden this box.
    m_checkBoxShowLine->show();
    emit sigStyleChange(hotspotId(), style);
    showIconPicture(normalPicture);
    TrunsSceneHotspot::saveDefaultStyle(style);
}

void ChangeSceneHpItem::fillTargets()
{
    const QSize iconSize(160, 80);
    m_comboBox->setIconSize(iconSize);
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(true);
    const int ownScene = m_hotspot->getHotspotData()->sceneId;
    QStringList thumbnails;
    for (SceneManage* scene : scenes) {
        // Switching to the scene one is in goes nowhere; a target stored
        // that way stays listed so the box still shows it.
        if (scene->getSceneId() == ownScene && scene != m_targetScene)
            continue;
        m_comboBox->addItem(scene->getSceneName(), scene->getSceneId());
        // Added in step with the box's items, so a thumbnail's position equals its item's index
        // even when the own scene is skipped.
        thumbnails.append(scene->thumbnailPath());
    }
    // Without a target the index is -1 and the box shows no choice, instead of the first scene
    // that addItem() selected.
    m_comboBox->setCurrentIndex(m_targetScene ? m_comboBox->findData(m_targetScene->getSceneId()) : -1);
    auto* pictures = new TargetThumbnails(m_comboBox, thumbnails, iconSize);
    pictures->showCurrent();
    // Connected last, so filling the box and setting its index do not reach the handler.
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ChangeSceneHpItem::onCurrentIndexChange);
}

void ChangeSceneHpItem::onCurrentIndexChange(int idex)
{
    if (!isReady())
        return;
    const int id = m_comboBox->itemData(idex).toInt();
    SceneManage* scene = ProjectManger::instance()->findScene(id);
    if (!scene)
        return;
    m_targetScene = scene;
    // Retargeting comes before showTarget() and the read of littlePlanet, as both take their
    // values from the hotspot's data.
    ProjectManger::instance()->retargetSceneSwitch(switchHotspot(), id);
    const TrunsSceneHotspotData* data = switchHotspot()->getData();
    showTarget();
    emit sigSetTgtWebView();
    m_checkBox->setChecked(data->littlePlanet);
    // A new target replaces the title, even one the user typed; textChanged then passes it on to
    // onTextChange().
    m_lineEdit->setText(tr("go to ") + scene->getSceneName());
}

void ChangeSceneHpItem::onTextChange(const QString& text)
{
    if (isReady())
        storeTitle(text, true);
}

void ChangeSceneHpItem::refreshCustomIcon()
{
    if (!m_hotspot || !m_hotspot->getHotspotData()->customIcon)
        return;
    // Only a hotspot that shows a custom icon links to it: a built-in
    // style picked later let go of it.
    IconCustomData* icon = m_hotspot->getHotspotData()->customIcon;
    // An icon without an entry counts as state 0 and changes nothing. State 2 shows the icon's
    // picture if the hotspot's style is -1, the value used for a custom icon.
    const int state = customIconStates.value(icon, 0);
    if (state == 2 && m_hotspot->getHotspotData()->style == -1) {
        showIconPicture(ProjectFolders::hotPointFile(icon->pic));
        emit sigStyleChange(hotspotId(), -1);
    } else if (state == 3) {
        // State 3 puts the hotspot on style 1, the first static picture (styleOf(4, 0)), and also
        // saves it as the default style.
        emit sigStyleChange(hotspotId(), 1);
        showStyleIcon(1);
        TrunsSceneHotspot::saveDefaultStyle(1);
    }
}
