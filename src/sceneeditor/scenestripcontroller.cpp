/*
 * Fills the strip with tiles around the edited scene and turns clicks on them into
 * EditedScene::choose. The list changes its selection while the button is still down, so the event
 * filter notes the press, onSelectionChanged only keeps the scene in m_pressedScene, and endPress
 * chooses it on release or puts the old mark back. A selection made while m_marking is set chooses
 * nothing. The list is made by the first build(); until then the marking methods touch no tile.
 */
#include "scenestripcontroller.h"

#include "editedscene.h"
#include "groupbkgwgt.h"
#include "groupmanger.h"
#include "hotspotmarkchange.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QMouseEvent>

namespace {
constexpr int kTileStep = 192;
constexpr int kTopMargin = 18;
} // namespace

SceneStripController::SceneStripController(QFrame* frame, EditedScene* edited, QObject* parent)
    : QObject(parent)
    , m_frame(frame)
    , m_edited(edited)
{
}

void SceneStripController::build()
{
    // The list and its connections are made once and later calls only refill it; connecting again
    // would run each handler twice.
    if (!m_list) {
        m_list = new SceneListWidget(m_frame);
        m_list->initFlowLayout(20, 20, 40);
        m_list->setListType(LT_SceneEdit);
        m_list->initList();
        m_frame->layout()->addWidget(m_list);
        connect(m_list, &SceneListWidget::sigSelectionChanged, this, &SceneStripController::onSelectionChanged);
        // A press reaches the tile under the pointer first; the strip learns
        // of it, and of the button let go wherever that is, from the application.
        qApp->installEventFilter(this);
        // The scroll position can only be reached once the range covers the tiles, so scrolling
        // waits for this signal. With m_tilesBeforeCurrent at 3 it goes to 3 * 192 + 18 = 594.
        connect(m_list, &SceneListWidget::sigRangeChanged, this,
                [this]() { m_list->setScrollPosition(m_tilesBeforeCurrent * kTileStep + kTopMargin); });
        connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &SceneStripController::onModelChanged);
    }
    m_list->clearItems(false);

    SceneManage* current = m_edited->scene();
    GroupManger* currentGroup = current ? current->getOwner() : nullptr;
    GroupManger* previousGroup = nullptr;
    bool currentMet = false;
    m_tilesBeforeCurrent = 0;
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(true);
    m_list->beginAddingTiles();
    // A group is recognised only by comparing with the scene before, so a group's scenes have to
    // follow one another in this list; apart, they would give the group a second tile or frame.
    for (SceneManage* scene : scenes) {
        if (!scene->isMainScene())
            continue;
        GroupManger* group = scene->getOwner();
        const bool rootGroup = group && group->isRoot();
        // Without an edited scene currentGroup is null, and then only the root group's scenes and
        // those without a group get tiles of their own.
        if (group == currentGroup || rootGroup) {
            GroupBkgWgt* groupFrame = nullptr;
            // Only the first tile of the unfolded group gets the frame; the root group has none.
            if (group != previousGroup && !rootGroup)
                groupFrame = m_list->createGroupBkg();
            ListItemScene* tile = m_list->addSceneItem(scene, -1);
            if (tile) {
                tile->setAcceptDrops(false);
                if (scene == current) {
                    currentMet = true;
                    m_list->setItemSelected(tile, true);
                } else if (!currentMet) {
                    ++m_tilesBeforeCurrent;
                }
                if (groupFrame)
                    m_list->setGroupBkg(groupFrame, tile);
            }
        } else if (group != previousGroup && group) {
            ListItemGroup* tile = m_list->addGroupItem(group, -1);
            if (tile) {
                tile->setAcceptDrops(false);
                m_list->setGroupBkg(m_list->createGroupBkg(), tile);
            }
        }
        previousGroup = group;
    }
    m_list->endAddingTiles();
}

void SceneStripController::refreshHotspotMarks(SceneManage* scene)
{
    if (!m_list || !scene)
        return;
    if (ListItemScene* tile = m_list->findSceneItem(scene))
        tile->updateHpMarks();
}

void SceneStripController::onModelChanged(const ModelChange& change)
{
    // The announced scene may not be found; refreshHotspotMarks ignores null.
    if (movesHotspotMarks(change))
        refreshHotspotMarks(ProjectManger::instance()->findScene(change.sceneId));
}

void SceneStripController::select(SceneManage* scene)
{
    // Ends an open press first. Otherwise the selection made below would only be kept as
    // m_pressedScene and not chosen.
    endPress(false);
    if (m_list)
        m_list->setCurrentScene(scene);
}

void SceneStripController::markTileStandingFor(SceneManage* scene)
{
    endPress(false);
    if (m_list)
        markSilently(tileStandingFor(scene));
}

void SceneStripController::markSilently(ListItemAbs* tile)
{
    // onSelectionChanged runs inside selectOnly and sees the flag, so the new mark does not change
    // the edited scene.
    m_marking = true;
    m_list->selectOnly(tile);
    m_marking = false;
}

ListItemAbs* SceneStripController::tileStandingFor(SceneManage* scene) const
{
    if (!m_list || !scene)
        return nullptr;
    if (ListItemScene* tile = m_list->findSceneItem(scene))
        return tile;
    // build() makes tiles for main scenes only, so a sister is looked for under its head scene.
    if (!scene->isMainScene()) {
        SceneManage* head = ProjectManger::instance()->findScene(scene->getSisterMainId());
        if (ListItemScene* tile = head ? m_list->findSceneItem(head) : nullptr)
            return tile;
    }
    // Last resort: the scene's group is folded, and its one tile stands for all its scenes.
    for (ListItemAbs* tile : m_list->allItems()) {
        if (tile->itemType() == IT_Group && tile->group() == scene->getOwner())
            return tile;
    }
    return nullptr;
}

void SceneStripController::onSelectionChanged()
{
    const QList<ListItemAbs*> selected = m_list->selectedItems(IT_All);
    if (selected.isEmpty())
        return;
    ListItemAbs* tile = selected.first();
    SceneManage* scene = nullptr;
    // A group tile chooses the first scene of its group; an empty group chooses nothing.
    if (tile->itemType() == IT_Group) {
        GroupManger* group = tile->group();
        const QList<SceneManage*> scenes = group ? group->getScenes() : QList<SceneManage*>();
        scene = scenes.isEmpty() ? nullptr : scenes.first();
    } else if (tile->isSceneTile()) {
        scene = tile->scene();
    }
    if (!scene || m_marking)
        return;
    // The button is still down and this may become a drag, so the choice waits for endPress.
    if (m_pressed) {
        m_pressedScene = scene;
        return;
    }
    m_edited->choose(scene);
}

void SceneStripController::endPress(bool chosen)
{
    SceneManage* pressed = m_pressedScene;
    const bool wasPressed = m_pressed;
    // The press is forgotten before anything is chosen or marked, so that a call coming back here
    // through select() finds no press and returns at the check below.
    m_pressed = false;
    m_dragged = false;
    m_pressedScene = nullptr;
    // Nothing to do when the press selected no scene or the one already edited.
    if (!wasPressed || !pressed || pressed == m_edited->scene())
        return;
    if (chosen) {
        m_edited->choose(pressed);
    } else if (m_list && m_edited->scene()) {
        // The edited scene did not change, so its tile is marked again without choosing it anew.
        m_marking = true;
        m_list->setCurrentScene(m_edited->scene());
        m_marking = false;
    }
}

bool SceneStripController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application, hence the test for widgets inside
        // the list. A press that a tile ignores is passed on to its parents and seen here again;
        // !m_pressed keeps such a repeat from wiping the scene noted meanwhile.
        if (!m_pressed && mouse->button() == Qt::LeftButton && m_list && widget && m_list->isAncestorOf(widget)) {
            m_pressed = true;
            m_dragged = false;
            m_pressAt = mouse->globalPos();
            m_pressedScene = nullptr;
        }
        break;
    }
    case QEvent::MouseMove:
        // With a drag distance of 10, a move of 6 across and 4 down already counts. Moving back
        // does not undo it: m_dragged holds until the press ends.
        if (m_pressed
            && (static_cast<QMouseEvent*>(event)->globalPos() - m_pressAt).manhattanLength()
                >= QApplication::startDragDistance())
            m_dragged = true;
        break;
    case QEvent::MouseButtonRelease:
        // A tile dragged and let go where nothing takes it chooses nothing.
        if (m_pressed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            endPress(!m_dragged);
        break;
    default:
        break;
    }
    // The filter only watches; the event still goes on to its receiver.
    return QObject::eventFilter(watched, event);
}
