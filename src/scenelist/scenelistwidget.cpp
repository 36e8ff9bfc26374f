/*
 * Holds the tiles of one scene list in a flow layout inside a scroll area and keeps them in step
 * with the project. What differs between lists is asked of the role, while selection, dragging,
 * frames, menu and commands are left to helpers that work on this widget. The type has to be set
 * before initList, which does nothing for a list without one. Model changes then arrive in
 * onModelChanged, which has the whole list compared or one tile refreshed. Bulk changes run
 * between beginAddingTiles and endAddingTiles, which hold back layout and selection signal.
 */
#include "scenelistwidget.h"

#include "commonalitymessagedlg.h"
#include "filedialogs.h"
#include "flowlayout.h"
#include "groupmanger.h"
#include "listitemadd.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "problemlistdialog.h"
#include "projectmanger.h"
#include "scenelistcommands.h"
#include "scenelistdragdrop.h"
#include "scenelistfollower.h"
#include "scenelistmenu.h"
#include "scenelistrole.h"
#include "scenelistselection.h"
#include "scenemanage.h"
#include "stripgroupframes.h"
#include "thumbnailloader.h"
#include "zlvtrace.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The group's scene with the lowest order index; the earlier in the group's
// list wins a tie, as the tile order does after renumbering.
SceneManage* firstByOrderIndex(const GroupManger* group)
{
    if (!group)
        return nullptr;
    SceneManage* first = nullptr;
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        // With order indexes 3, 1, 1 the second scene is returned, as the strict comparison keeps
        // the third from replacing it. An empty group gives null.
        if (!first || scene->getInsertLocal() < first->getInsertLocal())
            first = scene;
    }
    return first;
}

} // namespace

// The role starts as the one for LT_None, so m_role can be asked without a null check before
// setListType is called.
SceneListWidget::SceneListWidget(QWidget* parent)
    : QWidget(parent)
    , m_role(SceneListRole::forType(LT_None))
    , m_selection(std::make_unique<SceneListSelection>(*this))
    , m_dragDrop(std::make_unique<SceneListDragDrop>(*this))
    , m_frames(std::make_unique<StripGroupFrames>(*this))
    , m_commands(new SceneListCommands(*this))
{
    setObjectName(QStringLiteral("SceneListWidget"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto* box = new QHBoxLayout(this);
    box->setObjectName(QStringLiteral("horizontalLayout"));
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The contents take the viewport's width, so the flow layout wraps its rows to it and no
    // horizontal bar is needed.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollContents = new QWidget();
    m_pScrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_pScrollContents->setGeometry(0, 0, 398, 298);
    m_pScrollArea->setWidget(m_pScrollContents);
    box->addWidget(m_pScrollArea);
    setAcceptDrops(true);

    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    // The role is asked when the range changes, not when connecting, because it is chosen only
    // after construction.
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int) {
        if (m_role->followsEditedScene())
            emit sigRangeChanged();
    });
    connect(bar, &QScrollBar::valueChanged, this, [](int value) {
        qCDebug(zlvTrace) << "SceneListWidget scroll value" << value;
    });
}

SceneListWidget::~SceneListWidget()
{
    // The frames are children of the scroll contents: they go before it.
    m_frames.reset();
}

QWidget* SceneListWidget::scrollContents() const
{
    return m_pScrollContents;
}

int SceneListWidget::scrollPosition() const
{
    return m_pScrollArea->verticalScrollBar()->value();
}

ListItemGroup* SceneListWidget::groupStamp()
{
    // Made at the first call and then shared by later ones; sceneStamp works the same way.
    if (!m_pGroupStamp) {
        // A child of the scroll contents, as the tiles are, so the same
        // style sheet rules reach it.
        m_pGroupStamp = new ListItemGroup(m_pScrollContents);
        m_pGroupStamp->becomeStamp();
    }
    return m_pGroupStamp;
}

ListItemScene* SceneListWidget::sceneStamp()
{
    if (!m_pSceneStamp) {
        m_pSceneStamp = new ListItemScene(m_pScrollContents);
        m_pSceneStamp->becomeStamp();
    }
    return m_pSceneStamp;
}

// ---------------------------------------------------------------- set-up

void SceneListWidget::initFlowLayout(int margin, int hSpacing, int vSpacing)
{
    // The first layout stays: a later call with other spacing changes nothing. Spacing of one's
    // own therefore has to be set before initList, which falls back to 50, 25, 25.
    if (m_pLayout)
        return;
    m_pLayout = new FlowLayout(margin, hSpacing, vSpacing);
    // The drag and drop helper gets the same three numbers as the layout, so that its grid matches
    // where the tiles stand.
    m_dragDrop->setGrid(margin, hSpacing, vSpacing);
}

void SceneListWidget::setListType(ListType listType)
{
    // The role is replaced before the signal goes out, so a listener that asks listType() gets the
    // new type. The styling and connections that initList chose by role are not redone here.
    m_role = SceneListRole::forType(listType);
    emit sigListTypeChanged(listType);
}

ListType SceneListWidget::listType() const
{
    return m_role->type();
}

void SceneListWidget::initList()
{
    if (m_role->type() == LT_None)
        return;
    m_role->styleList(*this, m_pScrollArea, m_pScrollContents);
    m_selection->forgetTiles();
    m_dragDrop->setArmed(false);
    if (!m_pLayout)
        initFlowLayout(50, 25, 25);

    m_pAddItem = new ListItemAdd();
    m_role->shapeAddTile(m_pAddItem);
    m_pAddItem->setList(this);
    // The add tile goes in first, so it takes position 0, which showThumbnailsOf counts on;
    // removeItems leaves it in place.
    m_pLayout->addWidget(m_pAddItem);
    m_pScrollContents->setLayout(m_pLayout);
    // Told directly, since setListType sent its signal before this tile was there to hear it.
    m_pAddItem->onListTypeChanged(m_role->type());

    if (m_role->importsPanoramas()) {
        connect(m_pAddItem, &ListItemAdd::sigClicked, this, &SceneListWidget::onAddItemClicked);
        connect(this, &SceneListWidget::sigListTypeChanged, m_pAddItem, &ListItemAdd::onListTypeChanged);
        connect(ProjectManger::instance(), &ProjectManger::sigAddScene, this, &SceneListWidget::onSceneImported);
        connect(ProjectManger::instance(), &ProjectManger::sigImportProblems, this,
                &SceneListWidget::onImportProblems);
    }
    if (m_role->arrangesByHand())
        m_dragDrop->makeIndicator();
    // Bare thumbnails are not tiles the follower could compare; such a list is brought up to date
    // through showThumbnailsOf instead.
    if (!m_role->showsThumbnailsOnly())
        connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &SceneListWidget::onModelChanged);
}

// ---------------------------------------------------------------- contents

void SceneListWidget::insertTile(ListItemAbs* tile, int index)
{
    // Callers pass -1 to append. With 4 entries, 4 still inserts at the end, and 5 is out of range
    // and appends as well.
    if (index < 0 || index > m_pLayout->count())
        m_pLayout->addWidget(tile);
    else
        m_pLayout->insertWidget(index, tile);
}

void SceneListWidget::connectCommonTileSignals(ListItemAbs* tile)
{
    // One selection signal reaches every tile connected here, which is why removing many tiles
    // sends it once and not for each.
    connect(this, &SceneListWidget::sigSelectionChanged, tile, &ListItemAbs::onSelectionChanged);
    connect(tile, &ListItemAbs::sigDeleteItems, m_commands, &SceneListCommands::onDeleteItems);
    connect(tile, &ListItemAbs::sigTopItems, m_commands, &SceneListCommands::onTopItems);
    connect(tile, &ListItemAbs::sigShowMenu, this, &SceneListWidget::onShowContextMenu);
}

// Returns the new tile, or null when the scene or the layout is missing. A list of bare thumbnails
// also returns null after adding its label, so null alone does not mean that nothing was added.
ListItemScene* SceneListWidget::addSceneItem(SceneManage* scene, int index, bool exact)
{
    Q_UNUSED(exact)
    if (!scene || !m_pLayout)
        return nullptr;
    if (m_role->showsThumbnailsOnly()) {
        auto* label = new QLabel(m_pScrollContents);
        label->setScaledContents(true);
        label->setFixedSize(112, 56);
        ThumbnailLoader::showOn(label, scene);
        // The index is not used here: a thumbnail goes to the end, and showThumbnailsOf moves it
        // to its place afterwards.
        m_pLayout->addWidget(label);
        m_mapThumbs.insert(scene->getSceneId(), label);
        // Each fit lays out the whole mosaic: thumbnails added together are
        // fitted once, at the end.
        if (m_nAddingDepth == 0)
            fitMosaicScrollBar();
        return nullptr;
    }
    // The first scene with an owner decides which group the list shows, and later ones leave it as
    // it is. The follower compares against this id; clearItems sets it back to -1.
    if (m_role->showsOneGroup() && m_shownGroupId < 0 && scene->getOwner())
        m_shownGroupId = scene->getOwner()->getGroupId();

    // Made on the scroll contents, so the tile takes the list's style once
    // instead of being re-styled when the layout adopts it.
    auto* tile = new ListItemScene();
    tile->setList(this);
    tile->initUI(scene);
    insertTile(tile, index);
    // findSceneItem looks tiles up in this table, so an entry has to go when its tile does;
    // removeItems sees to that.
    m_sceneTiles.insert(scene, tile);
    tile->onListTypeChanged(m_role->type());
    if (m_role->showsMapMarksAndGroupFrames()) {
        // A scene without data counts as not on a map. The tile is the context of the connection
        // below, which therefore ends when the tile is destroyed.
        tile->setMapMark(scene->getData() && scene->getData()->exist_map);
        // The GPS placement reports each scene it placed.
        connect(scene, &SceneManage::sigMapFlag, tile, [tile, scene]() {
            tile->setMapMark(scene->getData() && scene->getData()->exist_map);
        });
    }
    connectCommonTileSignals(tile);
    connect(this, &SceneListWidget::sigGroupEdit, tile, &ListItemScene::onGroupEdit);
    connect(tile, &ListItemScene::sigMergeToGroup, m_commands, &SceneListCommands::onMergeToGroup);
    connect(tile, &ListItemScene::sigSceneToRoot, m_commands, &SceneListCommands::onSceneToRoot);
    connect(tile, &ListItemScene::sigPictureNotReplaced, this, &SceneListWidget::onPictureNotReplaced);
    connect(tile, &ListItemAbs::sigItemDblClick, this, [this, tile]() {
        if (m_role->editsSceneOnDoubleClick())
            m_commands->onSceneItemDblClick(tile);
    });
    connect(scene, &SceneManage::sigHPCountChange, this, &SceneListWidget::sigHpCountChange);
    return tile;
}

ListItemGroup* SceneListWidget::addGroupItem(GroupManger* group, int index, bool exact)
{
    Q_UNUSED(exact)
    if (!group || !m_pLayout)
        return nullptr;
    // Group tiles are not entered in m_sceneTiles; followPicture finds them by walking through the
    // tiles.
    auto* tile = new ListItemGroup();
    tile->setList(this);
    tile->initUI(group);
    insertTile(tile, index);
    connectCommonTileSignals(tile);
    connect(tile, &ListItemGroup::sigMergeToGroup, m_commands, &SceneListCommands::onMergeToGroup);
    connect(tile, &ListItemAbs::sigItemDblClick, m_commands, [this, tile]() { m_commands->onGroupItemDblClick(tile); });
    tile->onListTypeChanged(m_role->type());
    return tile;
}

// Calls may nest: the first raises the depth from 0 to 1 and disables the layout, a second only
// raises it to 2. Each call needs its endAddingTiles, or the layout stays disabled.
void SceneListWidget::beginAddingTiles()
{
    // With the layout held, a tile added does not lay out the whole list.
    if (m_pLayout && m_nAddingDepth++ == 0)
        m_pLayout->setEnabled(false);
}

void SceneListWidget::endAddingTiles()
{
    // From depth 2 this goes to 1 and returns; from 1 it goes to 0 and finishes the work. An end
    // without a begin is ignored, as the depth is tested for 0 before it is lowered.
    if (!m_pLayout || m_nAddingDepth == 0 || --m_nAddingDepth > 0)
        return;
    // Enabled before the rest, because a disabled layout would not arrange the tiles.
    m_pLayout->setEnabled(true);
    m_pLayout->showWaitingWidgets();
    m_pLayout->invalidate();
    fitMosaicScrollBar();
    if (m_selectionLeft) {
        // Cleared before the signal goes out, so that a listener which opens and closes another
        // pair does not send it again.
        m_selectionLeft = false;
        emit sigSelectionChanged();
    }
}

void SceneListWidget::removeItem(ListItemAbs* item)
{
    removeItems({item});
}

void SceneListWidget::removeItems(const QList<ListItemAbs*>& items)
{
    if (!m_pLayout)
        return;
    QSet<const QWidget*> leaving;
    leaving.reserve(items.size());
    for (const ListItemAbs* item : items) {
        // Null entries and the add tile are passed over, and the set folds a tile listed twice
        // into one.
        if (item && item != m_pAddItem)
            leaving.insert(item);
    }
    if (leaving.isEmpty())
        return;
    // The tiles themselves go at the next event-loop pass.
    QList<ListItemAbs*> left;
    // The layout gives up its items, so they are deleted here; deleting a layout item leaves its
    // widget alive.
    for (QLayoutItem* taken : m_pLayout->takeWidgets(leaving)) {
        left.append(static_cast<ListItemAbs*>(taken->widget()));
        delete taken;
    }
    // Tiles that were not in this layout are not handed back, so a call with only such tiles ends
    // without any signal.
    if (left.isEmpty())
        return;
    bool wasSelected = false;
    for (ListItemAbs* item : qAsConst(left)) {
        item->hide();
        // Read before the flag is cleared on the next line, or the loss of a selected tile would
        // go unnoticed.
        wasSelected = wasSelected || item->isSelected();
        item->setSelectedFlag(false);
        // The pair is removed and not the key alone, so another tile entered for the same scene
        // would stay findable.
        if (auto* sceneTile = qobject_cast<ListItemScene*>(item))
            m_sceneTiles.remove(sceneTile->scene(), sceneTile);
    }
    // All remembered tiles are dropped, even if one of them stays in the list: a plain pointer to
    // a removed tile would otherwise be used later.
    m_selection->forgetTiles();
    if (m_role->showsOneGroup()) {
        // Sent after the tiles have left the layout and the table, so a listener that looks at the
        // list no longer finds them.
        for (const ListItemAbs* item : qAsConst(left))
            emit sigDelScene(item->itemId());
    }
    // What shows the selection (the scenes page's Operate button) hears that
    // it lost a tile: once, when many tiles leave together.
    if (wasSelected) {
        m_selectionLeft = true;
        // Inside a begin and end pair the flag stays set, and endAddingTiles sends the signal when
        // the outermost pair closes.
        if (m_nAddingDepth == 0) {
            m_selectionLeft = false;
            emit sigSelectionChanged();
        }
    }
}

void SceneListWidget::clearItems(bool deleteData)
{
    if (!m_pLayout)
        return;
    const QList<ListItemAbs*> items = allItems();
    // The commands get the tiles while they are still in the list, as the removal below takes them
    // out of the layout and the table.
    if (deleteData)
        m_commands->deleteTiles(items);
    beginAddingTiles();
    removeItems(items);
    endAddingTiles();
    m_frames->clear();
    // A list of one group that is emptied shows that group no more.
    m_shownGroupId = -1;
}

// Gives -1 for a tile outside the layout or when there is no layout; takePressedTile relies on
// that to pass over a tile that has left.
int SceneListWidget::layoutIndexOf(const ListItemAbs* item) const
{
    return m_pLayout ? m_pLayout->indexOfWidget(item) : -1;
}

void SceneListWidget::sortByInsertLocal()
{
    if (!m_pLayout)
        return;
    m_pLayout->sortByInsertLocal();
    m_pLayout->invalidate();
}

// Drops the labels no longer wanted, then adds and moves the others into the order of scenes,
// keeping existing labels with their pictures. With 5, 7, 9 shown and 9, 5 asked for, 7 goes,
// which leaves 5 at position 1 and 9 at 2; 9 moves to 1, and 5 then already stands at 2.
void SceneListWidget::showThumbnailsOf(const QList<SceneManage*>& scenes)
{
    if (!m_role->showsThumbnailsOnly() || !m_pLayout)
        return;
    QSet<int> wanted;
    for (SceneManage* scene : scenes)
        wanted.insert(scene->getSceneId());
    bool changed = false;
    for (auto it = m_mapThumbs.begin(); it != m_mapThumbs.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        // takeAt hands over the layout item, which is deleted at once, while the label itself
        // waits for the event loop. The label is read from the table before erase drops its entry.
        delete m_pLayout->takeAt(m_pLayout->indexOf(it.value()));
        it.value()->deleteLater();
        it = m_mapThumbs.erase(it);
        changed = true;
    }
    for (int i = 0; i < scenes.size(); ++i) {
        if (!m_mapThumbs.contains(scenes.at(i)->getSceneId())) {
            addSceneItem(scenes.at(i), -1);
            changed = true;
        }
        // Position 0 is the hidden add tile.
        const int at = m_pLayout->indexOf(m_mapThumbs.value(scenes.at(i)->getSceneId()));
        // While each scene is listed once, the positions up to i are settled, so the label stands
        // at i + 1 or further on and moving it disturbs none of them.
        if (at != i + 1) {
            m_pLayout->moveItem(at, i + 1);
            changed = true;
        }
    }
    // Every list follows every arrangement of the project: a mosaic that
    // shows what it showed is not laid out and painted again.
    if (!changed)
        return;
    m_pLayout->invalidate();
    fitMosaicScrollBar();
}

void SceneListWidget::onModelChanged(const ModelChange& change)
{
    // A scene or group change that names no field is taken to concern the whole record and is
    // handled like a new order: the follower compares all tiles. A changed picture or map place
    // refreshes only what shows that scene, and changes of other fields are not followed here.
    const bool wholeRecord = change.field.isEmpty()
        && (change.subject == ModelChange::Subject::Scene || change.subject == ModelChange::Subject::Group);
    if (change.subject == ModelChange::Subject::Order || wholeRecord)
        SceneListFollower::follow(*this);
    else if (change.subject == ModelChange::Subject::Scene && change.field == QLatin1String("imageName"))
        followPicture(change.sceneId);
    else if (change.subject == ModelChange::Subject::EarthMap && change.sceneId != 0
             && m_role->showsMapMarksAndGroupFrames())
        followMapMark(change.sceneId);
}

void SceneListWidget::followMapMark(int sceneId)
{
    SceneManage* scene = ProjectManger::instance()->findScene(sceneId);
    ListItemScene* tile = scene ? findSceneItem(scene) : nullptr;
    // Without data the tile keeps the mark it has, unlike in addSceneItem, where missing data
    // means no mark.
    if (tile && scene->getData())
        tile->setMapMark(scene->getData()->exist_map);
}

void SceneListWidget::followPicture(int sceneId)
{
    SceneManage* scene = ProjectManger::instance()->findScene(sceneId);
    if (!scene)
        return;
    if (ListItemScene* tile = findSceneItem(scene)) {
        tile->showThumbnail();
        return;
    }
    // A scene without a tile of its own may still appear in the picture of its group's tile, so
    // the tile of the owning group is looked for.
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* item : items) {
        if (item->itemType() == IT_Group && item->group() == scene->getOwner())
            static_cast<ListItemGroup*>(item)->showThumbnailOf(scene);
    }
}

// ---------------------------------------------------------------- queries

QList<ListItemAbs*> SceneListWidget::allItems() const
{
    return m_pLayout ? m_pLayout->allItems() : QList<ListItemAbs*>();
}

// The scene serves only as a key and is not read, and the answer is null when the list has no tile
// for it.
ListItemScene* SceneListWidget::findSceneItem(SceneManage* scene) const
{
    return m_sceneTiles.value(scene, nullptr);
}

// Replaces what items held before. Only scene tiles are collected, so the group's own tile is not
// among them.
void SceneListWidget::sceneItemsOfGroup(GroupManger* group, QList<ListItemAbs*>& items) const
{
    items.clear();
    const QList<ListItemAbs*> tiles = allItems();
    for (ListItemAbs* tile : tiles) {
        if (tile->isSceneTile() && tile->scene() && tile->scene()->getOwner() == group)
            items.append(tile);
    }
}

QList<ListItemAbs*> SceneListWidget::selectedItems(int kind)
{
    if (!m_pLayout)
        return {};
    // This makes the query change state: an unselected pressed tile becomes the selection, and the
    // signal is sent. hasSelection asks the layout directly and changes nothing.
    m_selection->takePressedTile();
    return m_pLayout->selectedItemsOfType(kind);
}

bool SceneListWidget::hasSelection() const
{
    return m_pLayout && !m_pLayout->selectedItemsOfType(IT_All).isEmpty();
}

int SceneListWidget::firstSceneId() const
{
    // The first tile that yields a scene decides; a group without scenes is passed over, and -1
    // means that no tile had one.
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* item : items) {
        if (item->isSceneTile()) {
            if (item->scene())
                return item->scene()->getSceneId();
        } else if (item->itemType() == IT_Group) {
            // The group's scene the tour lists first (see TourSceneList).
            if (SceneManage* first = firstByOrderIndex(item->group()))
                return first->getSceneId();
        }
    }
    return -1;
}

// ---------------------------------------------------------------- selection and scrolling

void SceneListWidget::selectOnly(ListItemAbs* item)
{
    m_selection->selectOnly(item);
}

void SceneListWidget::setItemSelected(ListItemAbs* item, bool selected)
{
    m_selection->setSelected(item, selected);
}

void SceneListWidget::setCurrentScene(SceneManage* scene)
{
    if (m_role->followsEditedScene())
        m_selection->selectSceneAlone(scene);
}

void SceneListWidget::selectAll()
{
    m_selection->selectAll();
}

void SceneListWidget::scrollBy(int delta)
{
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    // A positive delta scrolls up, as a wheel does: from 300, a delta of 120 leads to 180. The bar
    // keeps the value within its range.
    bar->setValue(bar->value() - delta);
}

void SceneListWidget::setScrollPosition(int position)
{
    m_pScrollArea->verticalScrollBar()->setSliderPosition(position);
}

// ---------------------------------------------------------------- mouse and keys

void SceneListWidget::mousePressEvent(QMouseEvent* event)
{
    // A press with Shift or Ctrl held leaves the selection alone, so that it can be extended, and
    // so does a list that follows the edited scene.
    if (!m_role->followsEditedScene() && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        // The tile pressed last is forgotten before the selection is told it
        // is empty: whoever asks for the selection then would get that tile
        // selected again.
        m_selection->setPressedItem(nullptr);
        m_selection->selectOnly(nullptr);
        // Both the drag distance and the rubber band are measured from this point, in list
        // coordinates.
        m_ptPress = event->pos();
        m_dragDrop->setArmed(false);
    }
    QWidget::mousePressEvent(event);
}

void SceneListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Small movements still count as a click. With a drag distance of 10, a move of 6 across and 3
    // down adds up to 9 and starts nothing.
    if ((event->pos() - m_ptPress).manhattanLength() < QApplication::startDragDistance())
        return;
    // An armed drag goes before the rubber band, so one gesture does not do both.
    if (m_dragDrop->isArmed()) {
        m_dragDrop->startDrag();
        return;
    }
    if (m_role->arrangesByHand())
        m_selection->stretchBand(m_ptPress, event->pos());
}

// Shared by release and leave, as both end the gesture. The tiles that the band selected stay
// selected, since only its label goes.
void SceneListWidget::hideDragHelpers()
{
    if (m_role->arrangesByHand()) {
        m_selection->dropBand();
        m_dragDrop->hideIndicator();
    }
    m_dragDrop->setArmed(false);
}

void SceneListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    hideDragHelpers();
    QWidget::mouseReleaseEvent(event);
}

void SceneListWidget::leaveEvent(QEvent* event)
{
    hideDragHelpers();
    QWidget::leaveEvent(event);
}

void SceneListWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_role->arrangesByHand()) {
        // Delete works with any modifier, D and A only with Ctrl. The base class gets the key
        // afterwards in either case.
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        if (event->key() == Qt::Key_Delete || (ctrl && event->key() == Qt::Key_D))
            m_commands->onDeleteItems();
        else if (ctrl && event->key() == Qt::Key_A)
            selectAll();
    }
    QWidget::keyPressEvent(event);
}

void SceneListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        // A menu already made sets its texts again on this signal; one made later takes the
        // current language when it is constructed.
        emit sigChangeLanguage();
    }
    QWidget::changeEvent(event);
}

void SceneListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The width decides how many thumbnails fit in a row and so how high the mosaic gets, so the
    // need for a bar is worked out again.
    fitMosaicScrollBar();
}

void SceneListWidget::showEvent(QShowEvent* event)
{
    if (m_pLayout)
        m_pLayout->invalidate();
    QWidget::showEvent(event);
}

void SceneListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    m_dragDrop->dragEnter(event);
}

void SceneListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    m_dragDrop->dragMove(event);
}

void SceneListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragDrop->dragLeave();
    QWidget::dragLeaveEvent(event);
}

void SceneListWidget::dropEvent(QDropEvent* event)
{
    m_dragDrop->drop(event);
}

// ---------------------------------------------------------------- import

void SceneListWidget::onAddItemClicked()
{
    // Asked before the file dialog opens, so that nobody picks files in vain. importImages asks
    // again, which covers calls that do not come through here.
    if (!ProjectManger::instance()->isProjectOpen()) {
        qWarning() << "SceneListWidget::onAddItemClicked: no project is open, nothing to import into";
        tellNotImported(tr("No project is open. Create a new project or open one, then add the scenes."));
        return;
    }
    const QStringList files = FileDialogs::openImageFiles(parentWidget(), ProjectManger::instance()->m_imagePath);
    importImages(files);
}

void SceneListWidget::importImages(const QStringList& files)
{
    if (files.isEmpty())
        return;
    ProjectManger* project = ProjectManger::instance();
    // Without a project there is no folder to import into; never make one elsewhere.
    if (!project->isProjectOpen()) {
        qWarning() << "SceneListWidget::importImages: no project is open, nothing imported";
        tellNotImported(tr("No project is open. Create a new project or open one, then add the scenes."));
        return;
    }
    const QString sceneFolder = project->m_projectDir + QStringLiteral("/Scene/");
    // mkpath also makes missing parent folders and succeeds when the folder is already there, so a
    // repeated import passes.
    if (!QDir().mkpath(sceneFolder)) {
        qWarning() << "SceneListWidget::importImages: cannot create the Scene folder of" << project->m_projectDir;
        tellNotImported(tr("No scene was added: the folder %1 cannot be made.")
                            .arg(QDir::toNativeSeparators(sceneFolder)));
        return;
    }
    // No tile is made here: the project reports scenes through sigAddScene, which leads to
    // onSceneImported, and failures through sigImportProblems.
    project->importScenes(files);
}

void SceneListWidget::tellNotImported(const QString& why)
{
    auto* box = new CommonalityMessageDlg(tr("hint"), why, tr("sure"), this);
    box->exec();
}

void SceneListWidget::onSceneImported(SCENE_DATA* data)
{
    // The signal carries only the scene's data, so the record is looked up by id; null data or an
    // unknown id adds nothing.
    if (SceneManage* scene = data ? ProjectManger::instance()->findScene(data->id) : nullptr)
        addSceneItem(scene, -1);
}

void SceneListWidget::onImportProblems(QStringList problems)
{
    // One box for the whole import, however many pictures failed.
    ProblemListDialog box(tr("hint"), problems, this);
    box.exec();
}

void SceneListWidget::onPictureNotReplaced(const QString& message)
{
    auto* box = new CommonalityMessageDlg(tr("hint"), message, tr("sure"), this);
    box->exec();
}

// ---------------------------------------------------------------- mosaic, strip frames, menu

void SceneListWidget::fitMosaicScrollBar()
{
    if (!m_role->showsThumbnailsOnly() || !m_pLayout)
        return;
    // Left to itself, the scroll area keeps a bar it once showed (while the
    // mosaic was still small): the bar's width leaves room for one column,
    // which then needs the bar.
    const QSize room = m_pScrollArea->maximumViewportSize();
    // The room is measured as if no bar showed, so the result does not depend on the present bar.
    // In a room 120 high, a mosaic of 180 gets a bar and one of exactly 120 does not.
    const bool needed = m_pLayout->heightForWidth(room.width()) > room.height();
    m_pScrollArea->setVerticalScrollBarPolicy(needed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

GroupBkgWgt* SceneListWidget::createGroupBkg()
{
    // Null for a role without frames, so the caller has to check the result.
    return m_role->showsMapMarksAndGroupFrames() ? m_frames->create() : nullptr;
}

void SceneListWidget::setGroupBkg(GroupBkgWgt* frame, ListItemAbs* item)
{
    m_frames->place(frame, item);
}

QMenu* SceneListWidget::createContextMenu()
{
    // Made at the first request and kept; until then menuActions gives an empty list.
    if (!m_menu)
        m_menu = new SceneListMenu(*this);
    return m_menu->menu();
}

void SceneListWidget::updateMenuActions()
{
    // Without a menu there is nothing to update, as a new one fits its entries when it is about to
    // show.
    if (m_menu)
        m_menu->updateActions();
}

QList<QAction*> SceneListWidget::menuActions() const
{
    return m_menu ? m_menu->actions() : QList<QAction*>();
}

void SceneListWidget::onShowContextMenu(QPoint ptMenuPos)
{
    // The position is in global coordinates, as QMenu::exec takes it. Opening the menu makes it
    // refresh its entries first.
    createContextMenu()->exec(ptMenuPos);
}

void SceneListWidget::refreshHotspotMarks(SceneManage* scene)
{
    if (ListItemScene* tile = findSceneItem(scene))
        tile->updateHpMarks();
}
