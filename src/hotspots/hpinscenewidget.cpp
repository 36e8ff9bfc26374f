/*
 * Fills a list with hotspot editor rows for the scene in sceneId or for its group, and lays a
 * target view over the unfolded row when that is a scene switch. The owner sets sceneId and calls
 * reloadList; later additions and removals arrive through onModelChanged, and a delete request
 * goes to the scene first, so that its row leaves by the same route. openRow records the unfolded
 * row in m_unfolded and marks m_changed, which tells setTgtWebView that the view still has to be
 * given that hotspot. The view is made on first need and gets its first hotspot in
 * onTargetViewLoaded.
 */
#include "hpinscenewidget.h"

#include "abstracthotspot.h"
#include "changescenehpitem.h"
#include "commonalitymessagedlg.h"
#include "groupmanger.h"
#include "hotspotfileuse.h"
#include "hotspotitemfactory.h"
#include "modelchange.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "slidingdooritem.h"
#include "texthpitem.h"
#include "trunsscenehotspot.h"
#include "zlvfileutils.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

HPInSceneWidget::HPInSceneWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HPInSceneWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(288, 500);
    // A QWidget subclass does not paint a style sheet background of its own without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_frameHeader = new QFrame(this);
    m_frameHeader->setObjectName(QStringLiteral("frameHeader"));
    m_frameHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frameHeader->setMinimumHeight(40);
    auto* horizontalLayout = new QHBoxLayout(m_frameHeader);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(12, 0, 4, 0);
    m_label = new QLabel(tr("Hotspot(s) in this scene"), m_frameHeader);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_comboScope = new QComboBox(m_frameHeader);
    m_comboScope->setObjectName(QStringLiteral("comboScope"));
    m_comboScope->addItem(tr("Current Scene"));
    m_comboScope->addItem(tr("Current Group"));
    m_comboScope->setView(new QListView(m_comboScope));
    // The column is 340 wide: the scope box may narrow below its text's
    // width before the title does.
    m_comboScope->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    m_comboScope->setMinimumContentsLength(6);
    m_pbShrink = new QPushButton(m_frameHeader);
    m_pbShrink->setObjectName(QStringLiteral("pbShrink"));
    m_pbShrink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbShrink->setMaximumSize(18, 18);
    m_pbShrink->setCheckable(true);
    horizontalLayout->addWidget(m_label);
    horizontalLayout->addWidget(m_comboScope);
    horizontalLayout->addWidget(m_pbShrink);
    verticalLayout->addWidget(m_frameHeader);

    m_listWidget = new QListWidget(this);
    m_listWidget->setObjectName(QStringLiteral("listWidget"));
    m_listWidget->setSpacing(0);
    m_listWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // An unfolded row may be taller than the column on a small screen: the
    // list scrolls by pixels, so that each of its settings can be reached.
    m_listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalLayout->addWidget(m_listWidget);

    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("HPInScene.qss")));

    connect(m_listWidget, &QListWidget::itemClicked, this, &HPInSceneWidget::onItemClicked);
    // The target view is a child of the list widget, not of a row, so it does not scroll along and
    // has to be placed again on each scroll step.
    connect(m_listWidget->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { setTgtWebView(); });
    // Connected after the box was filled: adding the first entry changes the current index and
    // would otherwise start a load before any scene is set.
    connect(m_comboScope, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HPInSceneWidget::oncomboScopecurrentIndexChanged);
    connect(m_pbShrink, &QPushButton::clicked, this, &HPInSceneWidget::on_pbShrink_clicked);
    connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &HPInSceneWidget::onModelChanged);
}

HPInSceneWidget::~HPInSceneWidget() = default;

void HPInSceneWidget::setTargetView(TargetViewMaker maker, TargetViewFeeder feeder)
{
    m_makeTargetView = std::move(maker);
    m_feedTargetView = std::move(feeder);
}

// Returns null when the factory has no editor for the type, and the hotspot then gets no row;
// callers must expect that. The row starts folded, and unfolding it is left to openRow.
AbstractHotspotItem* HPInSceneWidget::addRow(AbstractHotspot* hotspot)
{
    HotspotItemWidget* item = createHotspotItem(hotspot ? hotspot->getType() : -1);
    if (!item)
        return nullptr;
    item->bindHotspot(hotspot);
    item->setFolded(true);
    // One object is both the list item and the widget shown in it. It has to be in the list before
    // setItemWidget can find its index.
    m_listWidget->addItem(item);
    m_listWidget->setItemWidget(item, item);
    // Connected last, so that signals the item sends while it is bound and folded do not reach the
    // panel.
    connectItem(item);
    return item;
}

void HPInSceneWidget::connectItem(HotspotItemWidget* item)
{
    connect(item, &HotspotItemWidget::sigDeleteItem, this, &HPInSceneWidget::onDeleteItem);
    connect(item, &HotspotItemWidget::sigStyleChange, this, &HPInSceneWidget::sigStyleChanged);
    connect(item, &HotspotItemWidget::sigArea, this, &HPInSceneWidget::sigArea);
    connect(item, &HotspotItemWidget::sigShowIndic, this, &HPInSceneWidget::sigShowIndic);
    connect(item, &HotspotItemWidget::sigChangTitle, this, &HPInSceneWidget::sigChangeTitle);
    connect(item, &HotspotItemWidget::sigCustomIconsChanged, this, &HPInSceneWidget::onCustomIconsChanged);
    if (auto* text = qobject_cast<TextPhItem*>(item))
        connect(text, &TextPhItem::sigPicVisible, this, &HPInSceneWidget::sigTextHPPicVisible);
    if (auto* change = qobject_cast<ChangeSceneHpItem*>(item)) {
        connect(change, &ChangeSceneHpItem::sigSetTgtWebView, this, [this] {
            // The row is the same but its target has changed, so the mark is set by hand: openRow
            // sets it for a different row alone, and without it the view would be moved but not
            // fed again.
            m_changed = true;
            setTgtWebView();
        });
    }
    if (auto* door = qobject_cast<SlidingDoorItem*>(item))
        connect(door, &SlidingDoorItem::sigchangeSlidePic, this, &HPInSceneWidget::sigchangeSlidePicd);
}

// Does not fold the row that was open before; onAddHp and selectHotspot do that first, and the
// load methods start from an empty list of folded rows.
void HPInSceneWidget::openRow(AbstractHotspotItem* item)
{
    item->setFolded(false);
    m_listWidget->setCurrentItem(item);
    if (item != m_unfolded)
        m_changed = true;
    m_unfolded = item;
    setTgtWebView();
}

void HPInSceneWidget::clearRows()
{
    // Forgotten before the rows go, since taking rows out can move the scroll bar and so run
    // setTgtWebView, which reads m_unfolded.
    m_unfolded = nullptr;
    // Taking a row out hands its widget, which is the row itself, to the
    // view's deferred deletion.
    while (m_listWidget->count() > 0)
        m_listWidget->takeItem(0);
}

void HPInSceneWidget::loadSceneHotspots(SceneManage* scene)
{
    sceneId = scene->getSceneId();
    AbstractHotspotItem* last = nullptr;
    const QList<AbstractHotspot*> hotspots = scene->getHotspots();
    // The last hotspot that got a row is opened; one without an editor is passed over.
    for (AbstractHotspot* hotspot : hotspots) {
        if (AbstractHotspotItem* item = addRow(hotspot))
            last = item;
    }
    if (last)
        openRow(last);
}

void HPInSceneWidget::loadGroupHotspots(GroupManger* group)
{
    AbstractHotspotItem* lastOfScene = nullptr;
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        const QList<AbstractHotspot*> hotspots = scene->getHotspots();
        for (AbstractHotspot* hotspot : hotspots) {
            AbstractHotspotItem* item = addRow(hotspot);
            // Opens the last row of the current scene, not the last row of the list. With sceneId
            // 1, scene 1 holding hotspots 10 and 11 and scene 2 holding 20, three rows appear and
            // 11 is unfolded.
            if (item && scene->getSceneId() == sceneId)
                lastOfScene = item;
        }
    }
    if (lastOfScene)
        openRow(lastOfScene);
}

// Index 1 lists the whole group, other values the current scene. The rows are cleared first, so a
// scene without a group leaves the list empty, and m_scope then keeps its former value.
void HPInSceneWidget::oncomboScopecurrentIndexChanged(int index)
{
    clearRows();
    GroupManger* group = ProjectManger::instance()->findGroupOfScene(sceneId);
    if (!group)
        return;
    if (index == 1) {
        loadGroupHotspots(group);
    } else if (SceneManage* scene = group->findScene(sceneId)) {
        loadSceneHotspots(scene);
    }
    m_scope = index;
}

void HPInSceneWidget::reloadList()
{
    m_unfolded = nullptr;
    hideTargetView();
    // The signal is blocked and the handler called directly: setCurrentIndex emits nothing when
    // the index is unchanged, and would load the list twice when it is not.
    const QSignalBlocker blocker(m_comboScope);
    m_comboScope->setCurrentIndex(m_scope);
    oncomboScopecurrentIndexChanged(m_scope);
}

void HPInSceneWidget::onAddHp(AbstractHotspot* hotspot)
{
    if (!hotspot)
        return;
    // The same hotspot may be handed in more than once, by a caller and by the model's
    // announcement; the second time its row is unfolded instead of doubled.
    if (rowOf(hotspot->getId())) {
        selectHotspot(hotspot->getId());
        return;
    }
    if (m_unfolded)
        m_unfolded->setFolded(true);
    if (AbstractHotspotItem* item = addRow(hotspot))
        openRow(item);
}

AbstractHotspotItem* HPInSceneWidget::rowOf(int hpId) const
{
    for (int row = 0; row < m_listWidget->count(); ++row) {
        auto* item = dynamic_cast<AbstractHotspotItem*>(m_listWidget->item(row));
        if (item && item->hotspotId() == hpId)
            return item;
    }
    return nullptr;
}

// A negative sceneId means no scene has been set. With sceneId 1 in a group of scenes 1 and 2,
// scene 1 is listed in both scopes and scene 2 in scope 1 alone.
bool HPInSceneWidget::lists(const SceneManage* scene) const
{
    if (!scene || sceneId < 0)
        return false;
    if (scene->getSceneId() == sceneId)
        return true;
    GroupManger* group = ProjectManger::instance()->findGroupOfScene(sceneId);
    return m_scope == 1 && group && group == scene->getOwner();
}

void HPInSceneWidget::onModelChanged(const ModelChange& change)
{
    // Only a hotspot added or removed changes which rows there are.
    if (change.subject != ModelChange::Subject::Hotspot || !change.field.isEmpty())
        return;
    // The change does not say whether it was an addition or a removal, so the model is asked: a
    // hotspot that is no longer found, or whose scene is gone, loses its row, and one that is
    // found gets a row if its scene is listed.
    SceneManage* holder = ProjectManger::instance()->findScene(change.sceneId);
    AbstractHotspot* hotspot = holder ? holder->findHotspot(change.hotspotId) : nullptr;
    if (!hotspot)
        removeRowOf(change.hotspotId);
    else if (lists(holder))
        onAddHp(hotspot);
}

void HPInSceneWidget::removeRowOf(int hpId)
{
    AbstractHotspotItem* item = rowOf(hpId);
    if (!item)
        return;
    // Noted before m_unfolded is reset, as the last step needs it too. m_unfolded must not point
    // to the row once it is taken out.
    const bool wasUnfolded = item == m_unfolded;
    if (wasUnfolded) {
        if (item->hotspotType() == HotspotTurnScene)
            hideTargetView();
        m_unfolded = nullptr;
    }
    // The removal may come from a handler of this very item: the row's
    // widget (the item itself) is deleted later by the view.
    m_listWidget->takeItem(m_listWidget->row(item));
    // Another row may still be unfolded and move up as this one leaves, so the target view follows
    // it.
    if (!wasUnfolded)
        setTgtWebView();
}

// An id without a row folds the open row and leaves none unfolded, with the target view hidden.
// Selecting the row that is already open changes nothing.
void HPInSceneWidget::selectHotspot(int hpId)
{
    if (m_unfolded && m_unfolded->hotspotId() == hpId)
        return;
    if (m_unfolded)
        m_unfolded->setFolded(true);
    for (int row = 0; row < m_listWidget->count(); ++row) {
        auto* item = dynamic_cast<AbstractHotspotItem*>(m_listWidget->item(row));
        if (item && item->hotspotId() == hpId) {
            openRow(item);
            return;
        }
    }
    m_unfolded = nullptr;
    hideTargetView();
}

void HPInSceneWidget::onItemClicked(QListWidgetItem* listItem)
{
    auto* item = dynamic_cast<AbstractHotspotItem*>(listItem);
    // A click inside the settings of an unfolded row also arrives here; only one on the header
    // selects the row.
    if (!item || !item->cursorInHeader() || !item->hotspot())
        return;
    const int hpId = item->hotspotId();
    // The scene id comes from the hotspot, because in group scope the row may belong to a scene
    // other than sceneId.
    emit sigHPClickInLst(item->hotspot()->getHotspotData()->sceneId, hpId, true);
    selectHotspot(hpId);
}

void HPInSceneWidget::onDeleteItem(AbstractHotspotItem* item)
{
    if (!item)
        return;
    // The request is taken now: a cancelled one leaves nothing behind for a
    // later removal of the same row.
    removeHotspotOfItem(item, item->takeMediaToDelete());
}

void HPInSceneWidget::removeHotspotOfItem(AbstractHotspotItem* item, const QStringList& media)
{
    if (!item->hotspot())
        return;
    auto* box = new CommonalityMessageDlg(tr("thishi"), tr("are you sure delete hot point?"), tr("confim"),
                                          tr("cancel"), nullptr);
    if (box->exec() != 1)
        return;

    // Ids are read before the removal, for the signal at the end. The item must not be used after
    // removeHotspotById, since the model's announcement takes its row out of the list.
    AbstractHotspot* hotspot = item->hotspot();
    const int hpId = hotspot->getId();
    const int holderId = hotspot->getHotspotData()->sceneId;
    SceneManage* scene = ProjectManger::instance()->findScene(holderId);
    // The row leaves as the model announces the removal.
    if (!scene || !scene->removeHotspotById(hpId))
        return;
    // Only now, with the removal confirmed, do its files go on the list.
    HotspotFileUse::queueFilesOfRemovedHotspot(media, hotspot);
    emit sigDelHP(holderId, hpId);
}

void HPInSceneWidget::onCustomIconsChanged(CustomIconFlags arrChanged)
{
    for (int row = 0; row < m_listWidget->count(); ++row) {
        auto* item = dynamic_cast<AbstractHotspotItem*>(m_listWidget->item(row));
        if (!item)
            continue;
        // The link kinds 5 to 8 share category 5.
        const int category = AbstractHotspot::kindGroup(item->hotspotType());
        if (category >= 0 && category < arrChanged.size() && arrChanged.at(category))
            item->refreshCustomIcon();
    }
}

void HPInSceneWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        if (auto* item = dynamic_cast<AbstractHotspotItem*>(m_listWidget->currentItem())) {
            // The Delete key keeps the hotspot's media in the project folder.
            item->takeMediaToDelete();
            removeHotspotOfItem(item, QStringList());
        }
    }
    // Accepts each key that gets this far, so none travels on to the parent widget.
    event->accept();
}

void HPInSceneWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setTgtWebView();
}

void HPInSceneWidget::on_pbShrink_clicked()
{
    // Goes by the list's visibility, not by the button's checked state, so the signal says true
    // exactly when the list has just been hidden.
    const bool shrink = m_listWidget->isVisible();
    m_listWidget->setVisible(!shrink);
    emit sigShrink(shrink);
}

void HPInSceneWidget::hideTargetView()
{
    if (m_targetView)
        m_targetView->hide();
}

// The result is in the list widget's coordinates, as the view is its child. The visible pointer is
// written without a check and must not be null. Without an unfolded scene switch it gives false
// and an empty rectangle.
QRect HPInSceneWidget::targetViewRect(bool* visible) const
{
    *visible = false;
    auto* change = dynamic_cast<ChangeSceneHpItem*>(m_unfolded);
    if (!change)
        return QRect();
    // Over the item's target area, wherever the item's layout put it.
    QRect area(QPoint(10, 420), QSize(320, 198));
    if (change->height() >= change->unfoldedHeight())
        area = QRect(change->targetArea()->mapTo(change, QPoint(0, 0)), change->targetArea()->size());
    const QRect row = m_listWidget->visualItemRect(change);
    // The row's rectangle is in viewport coordinates and its top may be negative. A row at y -100
    // with the area at y 420, 198 high, puts the view at y 320 to 517: wholly in sight in a
    // viewport 600 high, not in one 400 high.
    const QRect inViewport = area.translated(row.topLeft());
    *visible = row.isValid() && m_listWidget->viewport()->rect().contains(inViewport);
    return QRect(m_listWidget->viewport()->mapTo(m_listWidget, inViewport.topLeft()), inViewport.size());
}

// Brings the target view in line with the unfolded row; run it after anything that moves rows,
// resizes the panel or changes the target. Feeding happens when the mark is set and the area is
// wholly in sight; otherwise the view is merely moved or hidden. For a row that is no scene
// switch, visible stays false and the view is hidden.
void HPInSceneWidget::setTgtWebView()
{
    if (!m_unfolded)
        return;
    bool visible = false;
    QRect place;
    if (m_unfolded->hotspotType() == HotspotTurnScene && m_makeTargetView && m_feedTargetView) {
        place = targetViewRect(&visible);
        if (m_changed && visible) {
            if (m_targetView) {
                visible = m_feedTargetView(m_targetView, m_unfolded->hotspot());
                m_changed = false;
            } else {
                m_targetView = m_makeTargetView(m_listWidget);
                // The first hotspot is given when the view's page has loaded.
                visible = false;
            }
        }
    }
    if (m_targetView) {
        if (visible) {
            m_targetView->setFixedSize(place.size());
            m_targetView->move(place.topLeft());
            m_targetView->show();
            // The list's viewport and its rows are drawn in the same parent, so the view has to be
            // raised above them.
            m_targetView->raise();
        } else {
            m_targetView->hide();
        }
    }
    // The changed mark stays until the view has been given the hotspot: a
    // row out of sight, or a view still loading, gets it later.
}

void HPInSceneWidget::onTargetHotspotAngle(int hpId, double pan, double tilt, double fov)
{
    AbstractHotspot* hotspot = ProjectManger::instance()->findHotspot(hpId);
    // The report carries an id, and its hotspot may be gone by now. The type check is also what
    // makes the static_cast below valid.
    if (!hotspot || hotspot->getType() != HotspotTurnScene)
        return;
    static_cast<TrunsSceneHotspot*>(hotspot)->setTargetView(pan, tilt, fov);
}

void HPInSceneWidget::onTargetViewLoaded()
{
    // Whatever row is unfolded now, not the one of the view's making.
    if (!m_targetView || !m_unfolded || m_unfolded->hotspotType() != HotspotTurnScene)
        return;
    bool visible = false;
    const QRect place = targetViewRect(&visible);
    // The feeder stands first in the condition so that it runs even when the area is out of sight;
    // the other way round, && would skip it and the mark would be cleared without the view having
    // its hotspot.
    visible = m_feedTargetView(m_targetView, m_unfolded->hotspot()) && visible;
    m_changed = false;
    m_targetView->setFixedSize(place.size());
    m_targetView->move(place.topLeft());
    m_targetView->setVisible(visible);
}
