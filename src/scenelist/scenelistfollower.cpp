#include "scenelistfollower.h"

#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace SceneListFollower {

namespace {

// Records by id, found by binary search: a list may hold thousands of tiles,
// and a hash would allocate a node for each of them on every redraw.
template <typename Record>
class ById
{
public:
    void add(int id, Record* record) { m_entries.push_back({id, record}); }

    // Where an id is held twice, the record added last counts.
    void seal()
    {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        const auto lastOfEach = [](const Entry& a, const Entry& b) { return a.first == b.first; };
        std::reverse(m_entries.begin(), m_entries.end());
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(), lastOfEach), m_entries.end());
        std::reverse(m_entries.begin(), m_entries.end());
    }

    Record* value(int id) const
    {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                         [](const Entry& entry, int key) { return entry.first < key; });
        return it != m_entries.end() && it->first == id ? it->second : nullptr;
    }

private:
    using Entry = std::pair<int, Record*>;
    std::vector<Entry> m_entries;
};

// What the project holds now, by id, read once per redraw.
struct Holdings
{
    ById<GroupManger> groups;
    ById<SceneManage> scenes;

    Holdings()
    {
        const QList<GroupManger*> all = ProjectManger::instance()->m_groups;
        for (GroupManger* group : all) {
            groups.add(group->getGroupId(), group);
            const QList<SceneManage*> held = group->getScenes();
            for (SceneManage* scene : held)
                scenes.add(scene->getSceneId(), scene);
        }
        groups.seal();
        scenes.seal();
    }
};

// The records a list has tiles for, sorted once they are all in.
class Shown
{
public:
    void insert(const void* record) { m_records.push_back(record); }
    void seal() { std::sort(m_records.begin(), m_records.end()); }
    bool contains(const void* record) const { return std::binary_search(m_records.begin(), m_records.end(), record); }

private:
    std::vector<const void*> m_records;
};

// The group whose scenes a group dialog shows; null when it is gone.
GroupManger* shownGroup(const SceneListWidget& list, const Holdings& holdings)
{
    return holdings.groups.value(list.shownGroupId());
}

bool stillShown(const SceneListWidget& list, ListItemAbs* tile, const Holdings& holdings)
{
    if (tile->itemType() == IT_Group) {
        GroupManger* group = holdings.groups.value(tile->itemId());
        return group && group == tile->group() && !group->isRoot();
    }
    // Looked up by id first: a scene the project no longer holds may be gone.
    SceneManage* scene = holdings.scenes.value(tile->itemId());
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

void showMainScenesOf(SceneListWidget& list, GroupManger* group, const Shown& shown)
{
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        if (scene->isMainScene() && !shown.contains(scene))
            list.addSceneItem(scene, -1);
    }
}

// Tiles for what the list shows now and has no tile for.
void addMissing(SceneListWidget& list, const Shown& shown, const Holdings& holdings)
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
    Shown shown;
    const QList<ListItemAbs*> tiles = list.allItems();
    QList<ListItemAbs*> gone;
    for (ListItemAbs* tile : tiles) {
        if (!stillShown(list, tile, holdings)) {
            gone.append(tile);
            continue;
        }
        refresh(tile);
        if (tile->itemType() == IT_Group)
            shown.insert(tile->group());
        else
            shown.insert(tile->scene());
    }
    list.removeItems(gone);
    shown.seal();
    addMissing(list, shown, holdings);
    if (list.listType() == LT_Manage || list.listType() == LT_GroupEdit)
        list.sortByInsertLocal();
    list.endAddingTiles();
}

} // namespace SceneListFollower
