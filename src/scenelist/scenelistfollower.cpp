#include "scenelistfollower.h"

#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include <QHash>
#include <QSet>

namespace SceneListFollower {

namespace {

// What the project holds now, by id, read once per redraw: a list may hold
// thousands of tiles.
struct Holdings
{
    QHash<int, GroupManger*> groups;
    QHash<int, SceneManage*> scenes;

    Holdings()
    {
        const QList<GroupManger*> all = ProjectManger::instance()->m_groups;
        for (GroupManger* group : all) {
            groups.insert(group->getGroupId(), group);
            const QList<SceneManage*> held = group->getScenes();
            for (SceneManage* scene : held)
                scenes.insert(scene->getSceneId(), scene);
        }
    }
};

// The group whose scenes a group dialog shows; null when it is gone.
GroupManger* shownGroup(const SceneListWidget& list, const Holdings& holdings)
{
    return holdings.groups.value(list.shownGroupId(), nullptr);
}

bool stillShown(const SceneListWidget& list, ListItemAbs* tile, const Holdings& holdings)
{
    if (tile->itemType() == IT_Group) {
        GroupManger* group = holdings.groups.value(tile->itemId(), nullptr);
        return group && group == tile->group() && !group->isRoot();
    }
    // Looked up by id first: a scene the project no longer holds may be gone.
    SceneManage* scene = holdings.scenes.value(tile->itemId(), nullptr);
    if (!scene || scene != tile->scene() || !scene->isMainScene())
        return false;
    switch (list.listType()) {
    case LT_Manage:
        return scene->getOwner() && scene->getOwner()->isRoot();
    case LT_GroupEdit:
        return list.shownGroupId() < 0 || (scene->getOwner() && scene->getOwner()->getGroupId() == list.shownGroupId());
    default:
        return true;
    }
}

void showMainScenesOf(SceneListWidget& list, GroupManger* group, const QSet<const void*>& shown)
{
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        if (scene->isMainScene() && !shown.contains(scene))
            list.addSceneItem(scene, -1);
    }
}

// Tiles for what the list shows now and has no tile for.
void addMissing(SceneListWidget& list, const QSet<const void*>& shown, const Holdings& holdings)
{
    if (list.listType() == LT_GroupEdit) {
        if (GroupManger* group = shownGroup(list, holdings))
            showMainScenesOf(list, group, shown);
        return;
    }
    if (list.listType() != LT_Manage)
        return;
    const QList<GroupManger*> groups = ProjectManger::instance()->m_groups;
    for (GroupManger* group : groups) {
        if (group->isRoot())
            showMainScenesOf(list, group, shown);
        else if (!shown.contains(group))
            list.addGroupItem(group, -1);
    }
}

void refresh(ListItemAbs* tile)
{
    if (tile->itemType() == IT_Group) {
        static_cast<ListItemGroup*>(tile)->followGroup();
        return;
    }
    auto* sceneTile = static_cast<ListItemScene*>(tile);
    SceneManage* scene = sceneTile->scene();
    const bool head = scene->hasSisters();
    if (head != (tile->itemType() == IT_SisterScene))
        sceneTile->setSisterMark(head);
    if (sceneTile->hpMarkCount() != scene->getHotspotCount())
        sceneTile->updateHpMarks();
}

} // namespace

void follow(SceneListWidget& list)
{
    const Holdings holdings;
    list.beginAddingTiles();
    QSet<const void*> shown;
    const QList<ListItemAbs*> tiles = list.allItems();
    for (ListItemAbs* tile : tiles) {
        if (!stillShown(list, tile, holdings)) {
            list.removeItem(tile);
            continue;
        }
        refresh(tile);
        if (tile->itemType() == IT_Group)
            shown.insert(tile->group());
        else
            shown.insert(tile->scene());
    }
    addMissing(list, shown, holdings);
    if (list.listType() == LT_Manage || list.listType() == LT_GroupEdit)
        list.sortByInsertLocal();
    list.endAddingTiles();
}

} // namespace SceneListFollower
