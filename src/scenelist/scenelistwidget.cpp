#include "scenelistwidget.h"

#include "commonalitymessagedlg.h"
#include "filedialogs.h"
#include "flowlayout.h"
#include "groupbkgwgt.h"
#include "groupmanger.h"
#include "listitemadd.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "mimedata4scenelstdrag.h"
#include "picturecheck.h"
#include "problemlistdialog.h"
#include "projectmanger.h"
#include "scenearrangement.h"
#include "scenelistrole.h"
#include "scenemanage.h"
#include "thumbnailloader.h"
#include "zlveditgroupdialog.h"
#include "zlvfileutils.h"
#include "zlvtrace.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QString indicatorStyle()
{
    return QStringLiteral("\tborder:2px dashed white;background:rgba(255, 255, 255, 20%);");
}

QString rubberBandStyle()
{
    return QStringLiteral("background: rgba(176, 196, 222, 50%);border: 1px solid #4169e1");
}

ListItemScene* asScene(ListItemAbs* item)
{
    return (item && item->isSceneTile()) ? static_cast<ListItemScene*>(item) : nullptr;
}

ListItemGroup* asGroup(ListItemAbs* item)
{
    return (item && item->itemType() == IT_Group) ? static_cast<ListItemGroup*>(item) : nullptr;
}

// The group's scene with the lowest order index; the earlier in the group's
// list wins a tie, as the tile order does after renumbering.
SceneManage* firstByOrderIndex(const GroupManger* group)
{
    if (!group)
        return nullptr;
    SceneManage* first = nullptr;
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        if (!first || scene->getInsertLocal() < first->getInsertLocal())
            first = scene;
    }
    return first;
}

} // namespace

SceneListWidget::SceneListWidget(QWidget* parent)
    : QWidget(parent)
    , m_role(SceneListRole::forType(LT_None))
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
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollContents = new QWidget();
    m_pScrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_pScrollContents->setGeometry(0, 0, 398, 298);
    m_pScrollArea->setWidget(m_pScrollContents);
    box->addWidget(m_pScrollArea);
    setAcceptDrops(true);

    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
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
    qDeleteAll(m_lstGroupBkg);
    m_lstGroupBkg.clear();
}

QWidget* SceneListWidget::scrollContents() const
{
    return m_pScrollContents;
}

ListItemGroup* SceneListWidget::groupStamp()
{
    if (!m_pGroupStamp) {
        // A child of the scroll contents, as the tiles are, so the same
        // style sheet rules reach it.
        m_pGroupStamp = new ListItemGroup(m_pScrollContents);
        m_pGroupStamp->becomeStamp();
    }
    return m_pGroupStamp;
}

// ---------------------------------------------------------------- set-up

void SceneListWidget::initFlowLayout(int margin, int hSpacing, int vSpacing)
{
    if (m_pLayout)
        return;
    m_pLayout = new FlowLayout(margin, hSpacing, vSpacing);
    // The drop grid follows the tiles' own grid.
    m_nDropMargin = margin;
    m_nDropHSpacing = hSpacing;
    m_nDropVSpacing = vSpacing;
}

void SceneListWidget::setListType(ListType listType)
{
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
    forgetTileRefs();
    m_bDragArmed = false;
    if (!m_pLayout)
        m_pLayout = new FlowLayout(m_nDropMargin, m_nDropHSpacing, m_nDropVSpacing);

    m_pAddItem = new ListItemAdd();
    m_role->shapeAddTile(m_pAddItem);
    m_pAddItem->setList(this);
    m_pLayout->addWidget(m_pAddItem);
    m_pScrollContents->setLayout(m_pLayout);
    m_pAddItem->onListTypeChanged(m_role->type());

    if (m_role->importsPanoramas()) {
        connect(m_pAddItem, &ListItemAdd::sigClicked, this, &SceneListWidget::onAddItemClicked);
        connect(this, &SceneListWidget::sigListTypeChanged, m_pAddItem, &ListItemAdd::onListTypeChanged);
        connect(ProjectManger::instance(), &ProjectManger::sigAddScene, this, &SceneListWidget::onSceneImported);
        connect(ProjectManger::instance(), &ProjectManger::sigImportProblems, this,
                &SceneListWidget::onImportProblems);
    }
    if (m_role->arrangesByHand()) {
        m_pDropIndicator = new QLabel(this);
        m_pDropIndicator->setFixedSize(16, 152);
        m_pDropIndicator->setStyleSheet(indicatorStyle());
        m_pDropIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pDropIndicator->hide();
    }
}

// ---------------------------------------------------------------- contents

void SceneListWidget::insertTile(ListItemAbs* tile, int index)
{
    if (index < 0 || index > m_pLayout->count())
        m_pLayout->addWidget(tile);
    else
        m_pLayout->insertWidget(index, tile);
}

void SceneListWidget::connectCommonTileSignals(ListItemAbs* tile)
{
    connect(this, &SceneListWidget::sigSelectionChanged, tile, &ListItemAbs::onSelectionChanged);
    connect(tile, &ListItemAbs::sigDeleteItems, this, &SceneListWidget::onDeleteItems);
    connect(tile, &ListItemAbs::sigTopItems, this, &SceneListWidget::onTopItems);
    connect(tile, &ListItemAbs::sigShowMenu, this, &SceneListWidget::onShowContextMenu);
}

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
        m_pLayout->addWidget(label);
        m_mapThumbs.insert(scene->getSceneId(), label);
        fitMosaicScrollBar();
        return nullptr;
    }

    // Made on the scroll contents, so the tile takes the list's style once
    // instead of being re-styled when the layout adopts it.
    auto* tile = new ListItemScene();
    tile->setList(this);
    tile->initUI(scene);
    insertTile(tile, index);
    tile->onListTypeChanged(m_role->type());
    if (m_role->showsMapMarksAndGroupFrames()) {
        tile->setMapMark(scene->getData() && scene->getData()->exist_map);
        connect(scene, &SceneManage::sigMapFlag, tile, [tile, scene]() {
            tile->setMapMark(scene->getData() && scene->getData()->exist_map);
        });
    }
    connectCommonTileSignals(tile);
    connect(this, &SceneListWidget::sigGroupEdit, tile, &ListItemScene::onGroupEdit);
    connect(tile, &ListItemScene::sigMergeToGroup, this, &SceneListWidget::onMergeToGroup);
    connect(tile, &ListItemScene::sigSceneToRoot, this, &SceneListWidget::onSceneToRoot);
    connect(tile, &ListItemScene::sigPictureNotReplaced, this, &SceneListWidget::onPictureNotReplaced);
    connect(tile, &ListItemAbs::sigItemDblClick, this, [this, tile]() {
        if (m_role->editsSceneOnDoubleClick())
            onSceneItemDblClick(tile);
    });
    connect(scene, &SceneManage::sigHPCountChange, this, &SceneListWidget::sigHpCountChange);
    return tile;
}

ListItemGroup* SceneListWidget::addGroupItem(GroupManger* group, int index, bool exact)
{
    Q_UNUSED(exact)
    if (!group || !m_pLayout)
        return nullptr;
    auto* tile = new ListItemGroup();
    tile->setList(this);
    tile->initUI(group);
    insertTile(tile, index);
    connectCommonTileSignals(tile);
    connect(tile, &ListItemGroup::sigMergeToGroup, this, &SceneListWidget::onMergeToGroup);
    connect(tile, &ListItemAbs::sigItemDblClick, this, [this, tile]() { onGroupItemDblClick(tile); });
    tile->onListTypeChanged(m_role->type());
    return tile;
}

void SceneListWidget::beginAddingTiles()
{
    // With the layout held, a tile added does not lay out the whole list.
    if (m_pLayout && m_nAddingDepth++ == 0)
        m_pLayout->setEnabled(false);
}

void SceneListWidget::endAddingTiles()
{
    if (!m_pLayout || m_nAddingDepth == 0 || --m_nAddingDepth > 0)
        return;
    m_pLayout->setEnabled(true);
    m_pLayout->showWaitingWidgets();
    m_pLayout->invalidate();
}

void SceneListWidget::deleteTileData(ListItemAbs* item)
{
    if (ListItemScene* sceneTile = asScene(item)) {
        SceneManage* scene = sceneTile->scene();
        if (scene && scene->getOwner() && !scene->getOwner()->deleteScene(scene, true, true))
            qWarning() << "SceneListWidget: scene" << scene->getSceneId() << "could not be deleted";
    } else if (ListItemGroup* groupTile = asGroup(item)) {
        GroupManger* group = groupTile->group();
        if (!group)
            return;
        if (!SceneArrangement::deleteGroupWithScenes(group))
            qWarning() << "SceneListWidget: group" << group->getGroupId() << "was not deleted whole";
        emit sigSceneCountChanged();
    }
}

void SceneListWidget::removeItem(ListItemAbs* item, bool deleteData)
{
    if (!item || item == m_pAddItem)
        return;
    if (deleteData)
        deleteTileData(item);
    takeOutTile(item);
}

void SceneListWidget::takeOutTile(ListItemAbs* item)
{
    const int index = layoutIndexOf(item);
    if (index < 0)
        return;
    delete m_pLayout->takeAt(index); // the tile itself goes at the next event-loop pass
    item->hide();
    item->setSelectedFlag(false);
    forgetTileRefs();
    if (m_role->showsOneGroup())
        emit sigDelScene(item->itemId());
}

void SceneListWidget::forgetTileRefs()
{
    m_pRangeAnchor = nullptr;
    m_pCurrentItem = nullptr;
    m_pPressedItem = nullptr;
}

void SceneListWidget::clearItems(bool deleteData)
{
    if (!m_pLayout)
        return;
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* item : items)
        removeItem(item, deleteData);
    qDeleteAll(m_lstGroupBkg);
    m_lstGroupBkg.clear();
}

int SceneListWidget::layoutIndexOf(const ListItemAbs* item) const
{
    return m_pLayout ? m_pLayout->indexOfWidget(item) : -1;
}

void SceneListWidget::moveItem(int from, int to)
{
    if (!m_pLayout || from == to)
        return;
    if (from < 0 || to < 0 || from >= m_pLayout->count() || to >= m_pLayout->count())
        return;
    m_pLayout->moveItem(from, to);
    if (m_role->showsOneGroup())
        emit sigMoveItem(from, to);
    updateInsertLocal();
}

void SceneListWidget::updateInsertLocal()
{
    if (!m_pLayout)
        return;
    m_role->renumber(allItems());
}

void SceneListWidget::sortByInsertLocal()
{
    if (!m_pLayout)
        return;
    m_pLayout->sortByInsertLocal();
    m_pLayout->invalidate();
}

void SceneListWidget::sortByName(bool ascending)
{
    if (!m_pLayout)
        return;
    m_pLayout->sortByName(ascending);
    m_pLayout->invalidate();
    updateInsertLocal();
}

// ---------------------------------------------------------------- queries

QList<ListItemAbs*> SceneListWidget::allItems() const
{
    return m_pLayout ? m_pLayout->allItems() : QList<ListItemAbs*>();
}

ListItemScene* SceneListWidget::findSceneItem(SceneManage* scene) const
{
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* item : items) {
        if (item->isSceneTile() && item->getData() == scene)
            return static_cast<ListItemScene*>(item);
    }
    return nullptr;
}

void SceneListWidget::sceneItemsOfGroup(GroupManger* group, QList<ListItemAbs*>& items) const
{
    items.clear();
    const QList<ListItemAbs*> tiles = allItems();
    for (ListItemAbs* tile : tiles) {
        ListItemScene* sceneTile = asScene(tile);
        if (sceneTile && sceneTile->scene() && sceneTile->scene()->getOwner() == group)
            items.append(tile);
    }
}

void SceneListWidget::applyPressedRule()
{
    if (m_pPressedItem && !m_pPressedItem->isSelected() && layoutIndexOf(m_pPressedItem) >= 0)
        selectOnly(m_pPressedItem);
}

QList<ListItemAbs*> SceneListWidget::selectedItems(int kind)
{
    if (!m_pLayout)
        return {};
    applyPressedRule();
    return m_pLayout->selectedItemsOfType(kind);
}

int SceneListWidget::firstSceneId() const
{
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* item : items) {
        if (ListItemScene* sceneTile = asScene(item)) {
            if (sceneTile->scene())
                return sceneTile->scene()->getSceneId();
        } else if (ListItemGroup* groupTile = asGroup(item)) {
            // The group's scene the tour lists first (see TourSceneList).
            if (SceneManage* first = firstByOrderIndex(groupTile->group()))
                return first->getSceneId();
        }
    }
    return -1;
}

// ---------------------------------------------------------------- selection

void SceneListWidget::selectOnly(ListItemAbs* item)
{
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* tile : items) {
        if (tile != item)
            tile->setSelectedFlag(false);
    }
    m_pRangeAnchor = nullptr;
    m_pCurrentItem = item;
    if (item)
        item->setSelectedFlag(true);
    emit sigSelectionChanged();
}

void SceneListWidget::toggleSelect(ListItemAbs* item)
{
    if (!item)
        return;
    m_pRangeAnchor = nullptr;
    if (!item->isSelected())
        m_pCurrentItem = item;
    item->setSelectedFlag(!item->isSelected());
    emit sigSelectionChanged();
}

void SceneListWidget::selectRange(ListItemAbs* item)
{
    if (!item)
        return;
    if (!m_pRangeAnchor)
        m_pRangeAnchor = m_pCurrentItem ? m_pCurrentItem : item;
    m_pCurrentItem = item;
    item->setSelectedFlag(true);
    emit sigSelectionChanged();
    if (item == m_pRangeAnchor)
        return;
    bool inside = false;
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* tile : items) {
        const bool isEnd = (tile == m_pRangeAnchor || tile == item);
        if (isEnd)
            inside = !inside;
        tile->setSelectedFlag(inside || isEnd);
    }
    emit sigSelectionChanged();
}

void SceneListWidget::setItemSelected(ListItemAbs* item, bool selected)
{
    m_pRangeAnchor = nullptr;
    if (item) {
        if (selected)
            m_pCurrentItem = item;
        item->setSelectedFlag(selected);
    } else {
        m_pCurrentItem = nullptr;
    }
    emit sigSelectionChanged();
}

void SceneListWidget::setCurrentScene(SceneManage* scene)
{
    if (!m_role->followsEditedScene())
        return;
    ListItemAbs* found = nullptr;
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* tile : items) {
        if (tile->isSceneTile() && tile->getData() == scene)
            found = tile;
        else
            tile->setSelectedFlag(false);
    }
    if (!found)
        return;
    m_pPressedItem = m_pCurrentItem = found;
    m_pRangeAnchor = nullptr;
    found->setSelectedFlag(true);
    emit sigSelectionChanged();
}

void SceneListWidget::selectAll()
{
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* tile : items)
        tile->setSelectedFlag(true);
    emit sigSelectionChanged();
}

// ---------------------------------------------------------------- scrolling

void SceneListWidget::scrollBy(int delta)
{
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    bar->setValue(bar->value() - delta);
}

void SceneListWidget::setScrollPosition(int position)
{
    m_pScrollArea->verticalScrollBar()->setSliderPosition(position);
}

// ---------------------------------------------------------------- mouse and keys

void SceneListWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_role->followsEditedScene() && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        selectOnly(nullptr);
        m_ptPress = event->pos();
        m_bDragArmed = false;
        m_pPressedItem = nullptr;
    }
    QWidget::mousePressEvent(event);
}

void SceneListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_ptPress).manhattanLength() < QApplication::startDragDistance())
        return;
    if (m_bDragArmed) {
        startDrag();
        return;
    }
    if (m_role->arrangesByHand())
        updateRubberBand(event->pos());
}

void SceneListWidget::updateRubberBand(const QPoint& pos)
{
    if (!m_pRubberBand) {
        m_pRubberBand = new QLabel(m_pScrollContents);
        m_pRubberBand->setStyleSheet(rubberBandStyle());
        m_pRubberBand->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QRect band = QRect(m_pScrollContents->mapFrom(this, m_ptPress), m_pScrollContents->mapFrom(this, pos)).normalized();
    m_pRubberBand->setGeometry(band);
    m_pRubberBand->show();
    m_pRubberBand->raise();
    const QList<ListItemAbs*> items = allItems();
    for (ListItemAbs* tile : items)
        tile->setSelectedFlag(tile->isVisible() && tile->geometry().intersects(band));
    emit sigSelectionChanged();
}

void SceneListWidget::hideDragHelpers()
{
    if (m_role->arrangesByHand()) {
        if (m_pRubberBand) {
            m_pRubberBand->hide();
            m_pRubberBand->deleteLater();
            m_pRubberBand = nullptr;
        }
        if (m_pDropIndicator)
            m_pDropIndicator->hide();
    }
    m_bDragArmed = false;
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
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        if (event->key() == Qt::Key_Delete || (ctrl && event->key() == Qt::Key_D))
            onDeleteItems();
        else if (ctrl && event->key() == Qt::Key_A)
            selectAll();
    }
    QWidget::keyPressEvent(event);
}

void SceneListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        emit sigChangeLanguage();
    }
    QWidget::changeEvent(event);
}

void SceneListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitMosaicScrollBar();
}

void SceneListWidget::showEvent(QShowEvent* event)
{
    if (m_pLayout)
        m_pLayout->invalidate();
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------- import

void SceneListWidget::onAddItemClicked()
{
    if (!ProjectManger::instance()->isProjectOpen()) {
        qWarning() << "SceneListWidget::onAddItemClicked: no project is open, nothing to import into";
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
        return;
    }
    if (!QDir().mkpath(project->m_projectDir + QStringLiteral("/Scene/"))) {
        qWarning() << "SceneListWidget::importImages: cannot create the Scene folder of" << project->m_projectDir;
        return;
    }
    project->importScenes(files);
}

void SceneListWidget::onSceneImported(SCENE_DATA* data)
{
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

// ---------------------------------------------------------------- mosaic and strip frames

void SceneListWidget::delSceneInGroupItem(int sceneID)
{
    if (!m_role->showsThumbnailsOnly())
        return;
    QLabel* label = m_mapThumbs.value(sceneID, nullptr);
    if (!label)
        return;
    const int index = m_pLayout->indexOf(label);
    if (index >= 0)
        delete m_pLayout->takeAt(index);
    label->hide();
    m_mapThumbs.remove(sceneID);
    fitMosaicScrollBar();
}

void SceneListWidget::fitMosaicScrollBar()
{
    if (!m_role->showsThumbnailsOnly() || !m_pLayout)
        return;
    // Left to itself, the scroll area keeps a bar it once showed (while the
    // mosaic was still small): the bar's width leaves room for one column,
    // which then needs the bar.
    const QSize room = m_pScrollArea->maximumViewportSize();
    const bool needed = m_pLayout->heightForWidth(room.width()) > room.height();
    m_pScrollArea->setVerticalScrollBarPolicy(needed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

GroupBkgWgt* SceneListWidget::createGroupBkg()
{
    if (!m_role->showsMapMarksAndGroupFrames())
        return nullptr;
    return new GroupBkgWgt(m_pScrollContents);
}

void SceneListWidget::setGroupBkg(GroupBkgWgt* frame, ListItemAbs* item)
{
    if (!frame || !item || !m_pLayout)
        return;
    if (!m_lstGroupBkg.contains(frame))
        m_lstGroupBkg.append(frame);
    frame->setFollowedItem(item);
    GroupManger* group = nullptr;
    int height = 0;
    if (ListItemScene* sceneTile = asScene(item)) {
        group = sceneTile->scene() ? sceneTile->scene()->getOwner() : nullptr;
        if (!group)
            return;
        frame->setGroupName(group->getData()->group_name);
        frame->setShrinked(false);
        height = group->getSceneCount(false) * (m_pLayout->verticalSpacing() + ListItemAbs::TileHeight) - 5;
    } else if (ListItemGroup* groupTile = asGroup(item)) {
        group = groupTile->group();
        if (!group)
            return;
        frame->setGroupName(group->getData()->group_name);
        frame->setShrinked(true);
        height = m_pLayout->verticalSpacing() + 147;
    } else {
        return;
    }
    frame->resize(256, height);
    frame->lower();

    QPointer<GroupBkgWgt> guard(frame);
    connect(item, &ListItemAbs::sigItemMoved, frame, [this, guard, item]() {
        if (!guard)
            return;
        QPoint p = item->pos() - QPoint(10, 20);
        p = m_pScrollContents->mapTo(this, p);
        p.ry() += m_pScrollArea->verticalScrollBar()->value();
        guard->move(p);
    });
    disconnect(frame, &GroupBkgWgt::sigShrinked, this, nullptr);
    connect(frame, &GroupBkgWgt::sigShrinked, this, [this, guard, group](bool shrink) {
        if (!guard)
            return;
        ListItemAbs* followed = guard->followedItem();
        const bool wasShrunk = guard->isShrinked();
        if (shrink && !wasShrunk) {
            const int position = layoutIndexOf(followed);
            QList<ListItemAbs*> tiles;
            sceneItemsOfGroup(group, tiles);
            int insertAt = position;
            for (ListItemAbs* tile : qAsConst(tiles)) {
                if (layoutIndexOf(tile) < position)
                    --insertAt;
                takeOutTile(tile);
            }
            ListItemGroup* groupTile = addGroupItem(group, qMax(insertAt, 1));
            setGroupBkg(guard, groupTile);
        } else if (!shrink && wasShrunk) {
            int position = layoutIndexOf(followed);
            takeOutTile(followed);
            ListItemAbs* first = nullptr;
            const QList<SceneManage*> scenes = group->getScenes();
            for (SceneManage* scene : scenes) {
                if (!scene->isMainScene())
                    continue;
                ListItemScene* tile = addSceneItem(scene, position++);
                if (!first)
                    first = tile;
            }
            if (first)
                setGroupBkg(guard, first);
        }
    });
}

// ---------------------------------------------------------------- context menu

QMenu* SceneListWidget::createContextMenu()
{
    if (m_pMenu)
        return m_pMenu;
    m_pMenu = new QMenu(this);
    m_actDissolveGroup = m_pMenu->addAction(QString());
    m_actTop = m_pMenu->addAction(QString());
    m_actReplace = m_pMenu->addAction(QString());
    m_actRename = m_pMenu->addAction(QString());
    m_actDelete = m_pMenu->addAction(QString());
    m_actAddGroup = m_pMenu->addAction(QString());
    m_actEstablishSister = m_pMenu->addAction(QString());
    m_actDissolveSister = m_pMenu->addAction(QString());
    retranslateMenu();
    connect(this, &SceneListWidget::sigChangeLanguage, this, &SceneListWidget::retranslateMenu);
    connect(m_pMenu, &QMenu::aboutToShow, this, &SceneListWidget::updateMenuActions);

    connect(m_actDissolveGroup, &QAction::triggered, this, [this]() { dissolveGroup(m_lstSelGroups); });
    connect(m_actTop, &QAction::triggered, this, &SceneListWidget::onTopItems);
    connect(m_actReplace, &QAction::triggered, this, [this]() {
        if (ListItemScene* tile = asScene(m_pPressedItem))
            tile->replaceImg();
    });
    connect(m_actRename, &QAction::triggered, this, [this]() {
        if (m_pPressedItem)
            m_pPressedItem->startRename();
    });
    connect(m_actDelete, &QAction::triggered, this, &SceneListWidget::onDeleteItems);
    connect(m_actAddGroup, &QAction::triggered, this, [this]() { establishGroup(m_lstSelScenes, m_lstSelHeads); });
    connect(m_actEstablishSister, &QAction::triggered, this, [this]() { establishSister(m_lstSelScenes); });
    connect(m_actDissolveSister, &QAction::triggered, this, [this]() { dissolveSister(m_lstSelHeads); });
    return m_pMenu;
}

QList<QAction*> SceneListWidget::menuActions() const
{
    if (!m_pMenu)
        return {};
    return {m_actDissolveGroup, m_actTop, m_actReplace, m_actRename,
            m_actDelete, m_actAddGroup, m_actEstablishSister, m_actDissolveSister};
}

void SceneListWidget::retranslateMenu()
{
    if (!m_pMenu)
        return;
    m_actDissolveGroup->setText(tr("Dissolve Group"));
    m_actTop->setText(tr("Top"));
    m_actReplace->setText(tr("Replace"));
    m_actRename->setText(tr("Rename"));
    m_actDelete->setText(tr("Delete"));
    m_actAddGroup->setText(tr("Add New Group"));
    m_actEstablishSister->setText(tr("Establish Sisterhood"));
    m_actDissolveSister->setText(tr("Dissolve Sisterhood"));
}

void SceneListWidget::updateMenuActions()
{
    if (!m_pMenu || !m_pLayout)
        return;
    applyPressedRule();
    const int t = m_pLayout->getSelectItems(m_lstSelScenes, m_lstSelHeads, m_lstSelGroups);
    const int s = m_lstSelScenes.size();
    const int h = m_lstSelHeads.size();
    const int g = m_lstSelGroups.size();
    for (QAction* action : menuActions())
        action->setVisible(action == m_actTop || action == m_actDelete);
    m_actRename->setVisible(t == 1);
    m_actDissolveGroup->setVisible(g > 0);
    m_actReplace->setVisible(s == 1 && h == 0);
    m_actAddGroup->setVisible(s + h > 0 && m_role->offersNewGroup());
    if (s >= 2 && h == 0)
        m_actEstablishSister->setVisible(true);
    else if (h > 0)
        m_actDissolveSister->setVisible(true);
}

void SceneListWidget::onShowContextMenu(QPoint ptMenuPos)
{
    createContextMenu()->exec(ptMenuPos);
}

// ---------------------------------------------------------------- commands

bool SceneListWidget::confirm(const QString& text, const QString& centre, const QString& right)
{
    auto* box = new CommonalityMessageDlg(tr("hint"), text, centre, right, this);
    return box->exec() == CommonalityMessageDlg::ResultCenter;
}

void SceneListWidget::onTopItems()
{
    if (!m_pLayout)
        return;
    applyPressedRule();
    const QList<ListItemAbs*> selected = m_pLayout->selectedItemsOfType(IT_All);
    for (int i = selected.size() - 1; i >= 0; --i) {
        const int a = layoutIndexOf(selected.at(i));
        if (a == 1 || a < 0)
            continue;
        m_pLayout->moveItem(a, 1);
        if (m_role->showsOneGroup())
            emit sigMoveItem(a, 1);
        updateInsertLocal();
    }
}

void SceneListWidget::onDeleteItems()
{
    if (!m_pLayout)
        return;
    applyPressedRule();
    const QList<ListItemAbs*> selected = m_pLayout->selectedItemsOfType(IT_All);
    if (selected.isEmpty())
        return;
    if (!confirm(tr("Deleting the scene will also delete the relevant hotspots, \nradars and guide points. "
                    "Are you sure you want to delete it?"),
                 tr("sure"), tr("cancel")))
        return;
    if (m_role->showsOneGroup() && m_pLayout->count() == selected.size() + 1) {
        emit sigDelGroup();
        return;
    }
    for (ListItemAbs* item : selected) {
        deleteTileData(item);
        takeOutTile(item);
        if (m_role->showsOneGroup() && m_pLayout->count() == 2) {
            clearItems(false);
            emit sigDissolveGroup();
            return;
        }
    }
    updateInsertLocal();
}

void SceneListWidget::establishGroup(QList<ListItemAbs*> lstScene, QList<ListItemAbs*> lstSister)
{
    if (lstScene.isEmpty() && lstSister.isEmpty())
        return;
    GroupManger* group = SceneArrangement::createGroup();
    int position = 0;
    for (ListItemAbs* item : qAsConst(lstScene)) {
        ListItemScene* tile = asScene(item);
        if (!tile)
            continue;
        if (position == 0)
            position = layoutIndexOf(tile);
        if (tile->scene())
            tile->scene()->moveToGroup(group);
        takeOutTile(tile);
    }
    for (ListItemAbs* item : qAsConst(lstSister)) {
        ListItemScene* tile = asScene(item);
        if (!tile)
            continue;
        const int b = layoutIndexOf(tile);
        if (tile->scene())
            tile->scene()->moveToGroup(group);
        takeOutTile(tile);
        position = (position != 0 && position < b) ? position : b;
    }
    addGroupItem(group, position);
    updateInsertLocal();
    forgetTileRefs();
}

void SceneListWidget::establishSister(QList<ListItemAbs*> lstScene)
{
    QList<ListItemScene*> tiles;
    int hotspots = 0;
    for (ListItemAbs* item : qAsConst(lstScene)) {
        if (ListItemScene* tile = asScene(item)) {
            if (!tile->scene())
                continue;
            tiles.append(tile);
            hotspots += tile->scene()->getHotspotCount();
        }
    }
    if (tiles.size() < 2)
        return;
    if (hotspots > 0 && !confirm(tr("Executing this command will clear all hotspots.\nDo you want to continue?"),
                                 tr("yes"), tr("no")))
        return;
    ListItemScene* head = tiles.first();
    QList<SceneManage*> sisters;
    for (ListItemScene* tile : qAsConst(tiles)) {
        if (tile != head)
            sisters.append(tile->scene());
    }
    SceneArrangement::makeSisters(head->scene(), sisters);
    for (ListItemScene* tile : qAsConst(tiles)) {
        tile->updateHpMarks();
        if (tile == head)
            tile->setSisterMark(true);
        else
            takeOutTile(tile);
    }
    updateInsertLocal();
}

void SceneListWidget::dissolveSister(QList<ListItemAbs*> lstSister)
{
    beginAddingTiles();
    for (ListItemAbs* item : qAsConst(lstSister)) {
        ListItemScene* tile = asScene(item);
        if (!tile || !tile->scene())
            continue;
        tile->setSisterMark(false);
        const int b = layoutIndexOf(tile);
        SceneManage* head = tile->scene();
        const QList<SceneManage*> sisters = head->getSisters();
        for (int i = 0; i < sisters.size(); ++i) {
            addSceneItem(sisters.at(i), b + i + 1);
            emit sigSisterSceneToGroup(sisters.at(i), b + i + 1);
        }
        head->clearSisters();
    }
    endAddingTiles();
    updateInsertLocal();
    emit sigDissolveSister();
}

void SceneListWidget::dissolveGroup(QList<ListItemAbs*> lstGroup)
{
    beginAddingTiles();
    for (ListItemAbs* item : qAsConst(lstGroup)) {
        ListItemGroup* tile = asGroup(item);
        if (!tile || !tile->group())
            continue;
        GroupManger* group = tile->group();
        int position = layoutIndexOf(tile);
        takeOutTile(tile);
        const QList<SceneManage*> scenes = group->getSortedScenes();
        for (SceneManage* scene : scenes) {
            if (scene->isMainScene())
                addSceneItem(scene, position++);
        }
        if (!SceneArrangement::dissolveGroup(group))
            qWarning() << "SceneListWidget::dissolveGroup: the project holds no group" << group->getGroupId();
    }
    endAddingTiles();
    updateInsertLocal();
}

void SceneListWidget::onDissolveGroup(ListItemAbs* pItem)
{
    if (asGroup(pItem))
        dissolveGroup({pItem});
}

void SceneListWidget::onSceneToRoot(ListItemAbs* pSceneItem)
{
    ListItemScene* tile = asScene(pSceneItem);
    if (!tile || !tile->scene())
        return;
    SceneManage* scene = tile->scene();
    GroupManger* owner = scene->getOwner();
    if (!owner) {
        return;
    }
    // With this tile gone at most one would be left: the whole group goes.
    if (m_pLayout->count() <= 3) {
        takeOutTile(tile);
        clearItems(false);
        emit sigDissolveGroup();
        return;
    }
    const int sceneId = scene->getSceneId();
    // The tile leaves only once the scene has really moved.
    if (!owner->moveScene(sceneId, GROUP_DATA::RootGroupId)) {
        qWarning() << "SceneListWidget::onSceneToRoot: scene" << sceneId << "could not move to the root group";
        return;
    }
    takeOutTile(tile);
    emit sigSceneToRoot(sceneId);
}

void SceneListWidget::onSceneItemDblClick(ListItemScene* pItem)
{
    if (!pItem || !pItem->scene())
        return;
    emit editRequested(this, pItem->scene());
}

void SceneListWidget::refreshHotspotMarks(SceneManage* scene)
{
    if (ListItemScene* tile = findSceneItem(scene))
        tile->updateHpMarks();
}

void SceneListWidget::onGroupItemDblClick(ListItemGroup* pItem)
{
    if (!m_role->editsGroupOnDoubleClick() || !pItem || !pItem->group())
        return;
    auto* dialog = new ZLVEditGroupDialog(0, this);
    connect(dialog->sceneList(), &SceneListWidget::editRequested, this, &SceneListWidget::editRequested);
    QPointer<ListItemGroup> tile(pItem);
    connect(dialog, &ZLVEditGroupDialog::sigSceneToRoot, this, [this, tile](int sceneId) {
        SceneManage* scene = ProjectManger::instance()->findScene(sceneId);
        if (scene)
            addSceneItem(scene, -1);
        if (tile)
            tile->delSceneThumb(sceneId);
        sortByInsertLocal();
    });
    connect(dialog, &ZLVEditGroupDialog::sigDelScene, this, [tile](int sceneId) {
        if (tile)
            tile->delSceneThumb(sceneId);
    });
    connect(dialog, &ZLVEditGroupDialog::sigMoveItem, this, [tile](int indexOld, int indexNew) {
        if (tile)
            tile->moveSceneThumb(indexOld, indexNew);
    });
    connect(dialog, &ZLVEditGroupDialog::sigDissolveGroup, this, [this, tile]() {
        if (tile)
            onDissolveGroup(tile);
    });
    connect(dialog, &ZLVEditGroupDialog::sigDelGroup, this, [this, tile]() {
        if (!tile)
            return;
        removeItem(tile, true);
        updateInsertLocal();
    });
    connect(dialog, &ZLVEditGroupDialog::sigSisterSceneToGroup, this, [tile](SceneManage* scene, int index) {
        if (tile)
            tile->insertSceneThumb(scene, index);
    });
    connect(dialog, &ZLVEditGroupDialog::sigClose, this, &SceneListWidget::updateInsertLocal);
    dialog->setGroup(pItem->group());
    dialog->show();
    connect(dialog, &ZLVEditGroupDialog::sigCountChanged, this, &SceneListWidget::sigSceneCountChanged);
}

// ---------------------------------------------------------------- drag and drop

QImage SceneListWidget::buildDragImage(const QList<ListItemAbs*>& items)
{
    if (items.isEmpty())
        return QImage();
    QImage image(116, 116, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, 116, 116), 4, 4);

    QList<ListItemAbs*> taken;
    int scenes = 0;
    int groups = 0;
    for (int i = items.size() - 1; i >= 0 && taken.size() < 6; --i) {
        ListItemAbs* item = items.at(i);
        if (item->isSceneTile() && scenes < 4) {
            ++scenes;
            taken.prepend(item);
        } else if (item->itemType() == IT_Group && groups < 2) {
            ++groups;
            taken.prepend(item);
        }
    }

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int k = 0;
    int g = 0;
    for (ListItemAbs* item : qAsConst(taken)) {
        if (ListItemScene* tile = asScene(item)) {
            const QImage thumb = PictureCheck::read(ThumbnailLoader::thumbnailPath(tile->itemId()));
            if (!thumb.isNull())
                painter.drawImage(QPoint(4 + 6 * k, 4 + 6 * k), thumb.scaled(92, 46, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            ++k;
        } else if (ListItemGroup* tile = asGroup(item)) {
            const QList<SceneManage*> groupScenes = tile->group() ? tile->group()->getScenes() : QList<SceneManage*>();
            for (int j = 0; j < 4 && j < groupScenes.size(); ++j) {
                const QImage thumb = PictureCheck::read(ThumbnailLoader::thumbnailPath(groupScenes.at(j)->getSceneId()));
                if (thumb.isNull())
                    continue;
                const QPoint at(6 * g + 4 + 49 * (j % 2), 6 * g + 58 + 26 * (j / 2));
                painter.drawImage(at, thumb.scaled(46, 23, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            }
            ++g;
        }
    }

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(QColor(0, 162, 255));
    painter.drawRoundedRect(QRectF(39, 39, 36, 36), 4, 4);
    QFont font(QStringLiteral("microsoft yahei"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(39, 39, 36, 36), Qt::AlignCenter, QString::number(items.size()));

    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), QColor(255, 255, 255, 200));
    painter.end();
    return image;
}

void SceneListWidget::startDrag()
{
    const QList<ListItemAbs*> tiles = m_role->tilesToDrag(*this);
    m_bDragArmed = false;
    if (tiles.isEmpty())
        return;
    auto* drag = new QDrag(this);
    auto* payload = new MimeData4SceneLstDrag;
    payload->m_lstItems = tiles;
    drag->setMimeData(payload);
    const QImage picture = buildDragImage(tiles);
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() - 20));
    drag->exec(Qt::MoveAction);
}

int SceneListWidget::computeInsertIndex(const QPoint& listPos)
{
    const QPoint p = m_pScrollContents->mapFrom(this, listPos);
    const int cellW = m_nDropHSpacing + ListItemAbs::TileWidth;
    const int cellH = m_nDropVSpacing + ListItemAbs::TileHeight;
    const int column = p.x() / cellW;
    const int row = p.y() / cellH;
    int columns = (width() + m_nDropHSpacing - 2 * m_nDropMargin) / cellW;
    if (columns < 1)
        columns = 1;
    int index = m_role->dropIndexForCell(row * columns + column, m_pLayout->count());
    if (index < 1)
        index = 1;
    return index;
}

void SceneListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SceneListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!m_role->arrangesByHand())
        return;
    m_nInsertIndex = computeInsertIndex(event->pos());
    const int count = m_pLayout->count();
    QPoint at;
    if (m_nInsertIndex < count) {
        const QWidget* w = m_pLayout->itemAt(m_nInsertIndex)->widget();
        at = QPoint(w->geometry().left() - 21, w->geometry().top());
    } else {
        const QWidget* w = m_pLayout->lastItem()->widget();
        at = QPoint(w->geometry().left() + 240, w->geometry().top());
    }
    if (m_pDropIndicator) {
        m_pDropIndicator->move(m_pScrollContents->mapTo(this, at));
        m_pDropIndicator->show();
        m_pDropIndicator->raise();
    }
}

void SceneListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (m_pDropIndicator)
        m_pDropIndicator->hide();
    QWidget::dragLeaveEvent(event);
}

void SceneListWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(MimeData4SceneLstDrag::mimeType())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!m_role->arrangesByHand() || m_nInsertIndex == -1)
        return;
    applyPressedRule();
    const QList<ListItemAbs*> selected = m_pLayout->selectedItemsOfType(IT_All);
    int i = m_nInsertIndex;
    for (int k = selected.size() - 1; k >= 0; --k) {
        const int a = layoutIndexOf(selected.at(k));
        if (a < 0)
            continue;
        if (a < i)
            --i;
        if (a != i) {
            m_pLayout->moveItem(a, i);
            if (m_role->showsOneGroup())
                emit sigMoveItem(a, i);
            updateInsertLocal();
        }
    }
    m_nInsertIndex = -1;
    if (m_pDropIndicator)
        m_pDropIndicator->hide();
    forgetTileRefs();
}

void SceneListWidget::onMergeToGroup(ListItemAbs* pItemTgt, QList<ListItemAbs*>& scenesToMerge)
{
    if (!pItemTgt)
        return;
    if (ListItemScene* target = asScene(pItemTgt)) {
        QList<ListItemAbs*> tiles = scenesToMerge;
        if (!tiles.contains(target))
            tiles.prepend(target);
        GroupManger* group = SceneArrangement::createGroup();
        int position = layoutIndexOf(target);
        for (ListItemAbs* item : qAsConst(tiles)) {
            const int a = layoutIndexOf(item);
            if (a < 0)
                continue;
            if (ListItemScene* tile = asScene(item)) {
                if (tile->scene())
                    tile->scene()->moveToGroup(group);
            } else if (ListItemGroup* tile = asGroup(item)) {
                group->mergeGroup(tile->group());
            }
            takeOutTile(item);
            if (a < position)
                --position;
        }
        addGroupItem(group, position);
    } else if (ListItemGroup* target = asGroup(pItemTgt)) {
        GroupManger* group = target->group();
        for (ListItemAbs* item : qAsConst(scenesToMerge)) {
            if (item == target || layoutIndexOf(item) < 0 || !group)
                continue;
            if (ListItemScene* tile = asScene(item)) {
                if (tile->scene() && tile->scene()->moveToGroup(group))
                    target->addSceneThumb(tile->scene());
            } else if (ListItemGroup* tile = asGroup(item)) {
                const QList<SceneManage*> scenes = tile->group() ? tile->group()->getScenes() : QList<SceneManage*>();
                group->mergeGroup(tile->group());
                for (SceneManage* scene : scenes) {
                    if (scene->isMainScene())
                        target->addSceneThumb(scene);
                }
            }
            takeOutTile(item);
        }
    }
    updateInsertLocal();
    forgetTileRefs();
}
