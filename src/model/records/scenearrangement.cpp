#include "scenearrangement.h"

#include "groupmanger.h"
#include "nameorder.h"
#include "projectcontentdoor.h"
#include "projectrecord.h"
#include "scenemanage.h"

#include <QDebug>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace SceneArrangement {

// Places are looked up in sets: a selection of thousands is never compared
// with every shown place.
inline uint qHash(const OrderPlace& place, uint seed = 0)
{
    return ::qHash(qMakePair(static_cast<const void*>(place.group), static_cast<const void*>(place.scene)), seed);
}

// The numbering of numberInOrder, for any sequence of places.
template <typename Places>
void numberPlaces(const Places& places);

namespace {

template <typename Places>
void number(const Places& places, OrderScope scope)
{
    if (scope == OrderScope::Project) {
        numberPlaces(places);
        return;
    }
    QList<SceneManage*> scenes;
    for (const OrderPlace& place : places) {
        if (place.scene)
            scenes.append(place.scene);
    }
    keepOrderIndexes(scenes);
}

template <typename Places>
void numberAndAnnounce(const Places& places, OrderScope scope)
{
    number(places, scope);
    ProjectRecord::current()->announce(ModelChange::of(ModelChange::Subject::Order));
}

QString nameOf(const OrderPlace& place)
{
    if (place.group)
        return place.group->getData() ? place.group->getData()->group_name : QString();
    return place.scene ? place.scene->getSceneName() : QString();
}

// A total order of places, for the sorted lists below.
bool placeBefore(const OrderPlace& a, const OrderPlace& b)
{
    const std::less<const void*> before;
    if (a.group != b.group)
        return before(a.group, b.group);
    return before(a.scene, b.scene);
}

// The places without the gone ones, in their order. Held in vectors and
// looked up in a sorted one: thousands of places cost no allocation each.
template <typename Gone>
std::vector<OrderPlace> without(const QList<OrderPlace>& places, const Gone& gone)
{
    std::vector<OrderPlace> goneSorted(gone.begin(), gone.end());
    std::sort(goneSorted.begin(), goneSorted.end(), placeBefore);
    std::vector<OrderPlace> kept;
    kept.reserve(size_t(places.size()));
    for (const OrderPlace& place : places) {
        if (!std::binary_search(goneSorted.cbegin(), goneSorted.cend(), place, placeBefore))
            kept.push_back(place);
    }
    return kept;
}

// Where each place stands among the shown places.
QHash<OrderPlace, int> positionsOf(const QList<OrderPlace>& places)
{
    QHash<OrderPlace, int> positions;
    positions.reserve(places.size());
    for (int i = 0; i < places.size(); ++i)
        positions.insert(places.at(i), i);
    return positions;
}

// The folders of deleted scenes, queued for the save once every deleted
// scene is out of the project: what the project still uses is gathered
// once for the whole deletion, not again for each scene.
class DeletedFolders
{
public:
    void addFamily(const SceneManage* scene)
    {
        m_folders.append(scene->sceneFolder());
        for (const SceneManage* sister : scene->getSisters())
            m_folders.append(sister->sceneFolder());
    }

    void queue()
    {
        m_folders.removeAll(QString());
        if (m_folders.isEmpty())
            return;
        ProjectRecord* project = ProjectRecord::current();
        const ProjectContentDoor door(project->m_projectDir, project->usedContentPaths());
        for (const QString& folder : qAsConst(m_folders)) {
            if (!project->addUnusedDeletePath(folder, door))
                qInfo() << "delete scene: its folder stays, the project still uses it:" << folder;
        }
        m_folders.clear();
    }

private:
    QStringList m_folders;
};

// A scene's delete with its files left to folders.
bool deleteSceneOf(GroupManger* group, SceneManage* scene, DeletedFolders* folders)
{
    if (!group->containsScene(scene))
        return false;
    folders->addFamily(scene);
    return group->deleteScene(scene, false, true);
}

bool deleteGroupAndScenes(GroupManger* group, DeletedFolders* folders)
{
    if (!group)
        return false;
    bool whole = true;
    // Every scene goes through the scene delete, so the switches aimed at
    // it and its guide points go with it; a head takes its sisters along.
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        if (scene->isMainScene() && group->containsScene(scene))
            whole = deleteSceneOf(group, scene, folders) && whole;
    }
    while (!group->getScenes().isEmpty()) {
        if (!deleteSceneOf(group, group->getScenes().first(), folders)) {
            whole = false;
            break;
        }
    }
    // The scenes' folders are queued by folders; only scenes that could not
    // be deleted, still in the group, leave folders for the group's delete
    // to queue, which gathers what the whole project uses once more.
    const bool leftScenes = !group->getScenes().isEmpty();
    return ProjectRecord::current()->deleteGroup(group, leftScenes) && whole;
}

} // namespace

template <typename Places>
void numberPlaces(const Places& places)
{
    int n = 1;
    for (const OrderPlace& place : places) {
        if (place.group) {
            if (place.group->getData())
                place.group->editData()->group_insert_local = n;
            const QList<SceneManage*> scenes = place.group->getSortedScenes();
            for (SceneManage* scene : scenes)
                scene->editData()->scene_insert_local = n++;
            // An empty group keeps a number of its own: sharing the next
            // place's, the order would not say which comes first.
            if (scenes.isEmpty())
                ++n;
        } else if (place.scene) {
            if (place.scene->getData())
                place.scene->editData()->scene_insert_local = n;
            ++n;
            for (int i = 0; i < place.scene->getSisterCount(); ++i) {
                if (SceneManage* sister = place.scene->getSisterScene(i))
                    sister->editData()->scene_insert_local = n++;
            }
        }
    }
}

void numberInOrder(const QList<OrderPlace>& places)
{
    numberPlaces(places);
}

void keepOrderIndexes(const QList<SceneManage*>& scenesInNewOrder)
{
    QList<int> indexes;
    for (const SceneManage* scene : scenesInNewOrder)
        indexes.append(scene->getData() ? scene->getData()->scene_insert_local : 0);
    std::sort(indexes.begin(), indexes.end());
    for (int i = 0; i < scenesInNewOrder.size(); ++i) {
        if (SCENE_DATA* data = scenesInNewOrder.at(i)->editData())
            data->scene_insert_local = indexes.at(i);
    }
}

SceneManage* addImportedScene(SCENE_DATA* data)
{
    ProjectRecord* project = ProjectRecord::current();
    GroupManger* root = project->lookup().rootGroup();
    if (!root)
        return nullptr;
    auto* scene = new SceneManage;
    scene->setData(data);
    root->addScene(scene);
    data->scene_insert_local = project->lookup().sceneCount();
    return scene;
}

GroupManger* createGroup()
{
    auto* group = new GroupManger;
    ProjectRecord::current()->addGroup(group);
    return group;
}

bool deleteGroupWithScenes(GroupManger* group)
{
    DeletedFolders folders;
    const bool whole = deleteGroupAndScenes(group, &folders);
    folders.queue();
    return whole;
}

bool dissolveGroup(GroupManger* group)
{
    if (!group)
        return false;
    const QList<SceneManage*> scenes = group->getScenes();
    if (!ProjectRecord::current()->dissolveGroup(group))
        return false;
    for (SceneManage* scene : scenes)
        scene->editData()->groupId = GROUP_DATA::RootGroupId;
    return true;
}

void makeSisters(SceneManage* head, const QList<SceneManage*>& others)
{
    head->clearHotspots();
    for (SceneManage* sister : others) {
        sister->clearHotspots();
        head->addSister(sister, false);
    }
}

void keepShownOrder(const QList<OrderPlace>& shown, OrderScope scope)
{
    numberAndAnnounce(shown, scope);
}

QList<PlaceMove> moveTo(const QList<OrderPlace>& shown, const QList<OrderPlace>& moved, int position,
                        OrderScope scope)
{
    // The moved places go, from the last to the first, right before the
    // place at position: they end as one block in their own order. Each
    // place has a slot on a line where that block has room; a Fenwick tree
    // over the slotCount counts the places before a slot, so every move's
    // positions are found without walking the list.
    const int count = shown.size();
    const int at = qBound(0, position, count);
    const QHash<OrderPlace, int> positions = positionsOf(shown);
    QList<int> movedFrom; // shown positions of the moved places, in the block's order
    QSet<int> seen;
    for (const OrderPlace& place : moved) {
        const int from = positions.value(place, -1);
        if (from >= 0 && !seen.contains(from)) {
            seen.insert(from);
            movedFrom.append(from);
        }
    }
    const int blockSize = movedFrom.size();
    const int slotCount = count + blockSize;
    std::vector<int> tree(static_cast<size_t>(slotCount) + 1, 0);
    auto add = [&tree, slotCount](int slot, int delta) {
        for (int i = slot + 1; i <= slotCount; i += i & -i)
            tree[size_t(i)] += delta;
    };
    auto before = [&tree](int slot) {
        int sum = 0;
        for (int i = slot; i > 0; i -= i & -i)
            sum += tree[size_t(i)];
        return sum;
    };
    std::vector<int> slotOf(static_cast<size_t>(count));
    std::vector<int> placeAt(static_cast<size_t>(slotCount), -1);
    for (int i = 0; i < count; ++i) {
        slotOf[size_t(i)] = i < at ? i : i + blockSize;
        placeAt[size_t(slotOf[size_t(i)])] = i;
        add(slotOf[size_t(i)], 1);
    }
    QList<PlaceMove> moves;
    for (int k = blockSize - 1; k >= 0; --k) {
        const int place = movedFrom.at(k);
        const int from = before(slotOf[size_t(place)]);
        add(slotOf[size_t(place)], -1);
        placeAt[size_t(slotOf[size_t(place)])] = -1;
        const int target = at + k;
        const int to = before(target);
        slotOf[size_t(place)] = target;
        placeAt[size_t(target)] = place;
        add(target, 1);
        if (from != to)
            moves.append({from, to});
    }
    std::vector<OrderPlace> order;
    order.reserve(size_t(count));
    for (int slot = 0; slot < slotCount; ++slot) {
        if (placeAt[size_t(slot)] >= 0)
            order.push_back(shown.at(placeAt[size_t(slot)]));
    }
    numberAndAnnounce(order, scope);
    return moves;
}

void sortByName(const QList<OrderPlace>& shown, bool ascending, OrderScope scope)
{
    // Each name is read and keyed once, not on every comparison. Held in
    // vectors: a QList would allocate every one of thousands of entries on its own.
    const NameOrder order;
    std::vector<std::pair<QCollatorSortKey, OrderPlace>> named;
    named.reserve(size_t(shown.size()));
    for (const OrderPlace& place : shown)
        named.emplace_back(order.keyOf(nameOf(place)), place);
    std::stable_sort(named.begin(), named.end(), [ascending](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return ascending ? c < 0 : c > 0;
    });
    std::vector<OrderPlace> sorted;
    sorted.reserve(named.size());
    for (const auto& entry : named)
        sorted.push_back(entry.second);
    numberAndAnnounce(sorted, scope);
}

bool removePlaces(const QList<OrderPlace>& shown, const QList<OrderPlace>& doomed, OrderScope scope)
{
    bool whole = true;
    DeletedFolders folders;
    for (const OrderPlace& place : doomed) {
        if (place.group) {
            whole = deleteGroupAndScenes(place.group, &folders) && whole;
        } else if (place.scene && place.scene->getOwner()) {
            whole = deleteSceneOf(place.scene->getOwner(), place.scene, &folders) && whole;
        }
    }
    folders.queue();
    numberAndAnnounce(without(shown, doomed), scope);
    return whole;
}

GroupManger* groupPlaces(const QList<OrderPlace>& shown, const QList<OrderPlace>& members, const OrderPlace& anchor)
{
    GroupManger* group = createGroup();
    const QHash<OrderPlace, int> positions = positionsOf(shown);
    const int anchorAt = positions.value(anchor, -1);
    int at = anchorAt < 0 ? shown.size() : anchorAt;
    for (const OrderPlace& member : members) {
        const int from = positions.value(member, -1);
        if (from >= 0 && from < anchorAt)
            --at;
        if (member.scene)
            member.scene->moveToGroup(group);
        else if (member.group)
            group->mergeGroup(member.group);
    }
    std::vector<OrderPlace> order = without(shown, members);
    order.erase(std::remove_if(order.begin(), order.end(), [&anchor](const OrderPlace& place) { return place == anchor; }),
                order.end());
    OrderPlace place;
    place.group = group;
    order.insert(order.begin() + qBound(0, at, int(order.size())), place);
    numberAndAnnounce(order, OrderScope::Project);
    return group;
}

void joinGroup(const QList<OrderPlace>& shown, GroupManger* target, const QList<OrderPlace>& members)
{
    std::vector<OrderPlace> joined;
    for (const OrderPlace& member : members) {
        if (member.group == target && !member.scene)
            continue;
        if (member.scene)
            member.scene->moveToGroup(target);
        else if (member.group)
            target->mergeGroup(member.group);
        joined.push_back(member);
    }
    numberAndAnnounce(without(shown, joined), OrderScope::Project);
}

bool dissolveGroups(const QList<OrderPlace>& shown, const QList<GroupManger*>& groups)
{
    bool all = true;
    // Each dissolved group's place is taken by its head scenes, in the
    // group's order; a group not shown puts them at the end.
    QHash<GroupManger*, std::vector<OrderPlace>> scenesOf;
    std::vector<OrderPlace> atTheEnd;
    QSet<GroupManger*> shownGroups;
    for (const OrderPlace& place : shown) {
        if (place.group && !place.scene)
            shownGroups.insert(place.group);
    }
    for (GroupManger* group : groups) {
        std::vector<OrderPlace> scenes;
        for (SceneManage* scene : group->getSortedScenes()) {
            if (!scene->isMainScene())
                continue;
            OrderPlace place;
            place.scene = scene;
            scenes.push_back(place);
        }
        if (!dissolveGroup(group)) {
            all = false;
            continue;
        }
        if (shownGroups.contains(group) && !scenesOf.contains(group))
            scenesOf.insert(group, std::move(scenes));
        else
            atTheEnd.insert(atTheEnd.end(), scenes.cbegin(), scenes.cend());
    }
    std::vector<OrderPlace> order;
    order.reserve(size_t(shown.size()) + atTheEnd.size());
    for (const OrderPlace& place : shown) {
        const auto dissolved = place.group && !place.scene ? scenesOf.find(place.group) : scenesOf.end();
        if (dissolved == scenesOf.end()) {
            order.push_back(place);
        } else {
            order.insert(order.end(), dissolved->cbegin(), dissolved->cend());
            scenesOf.erase(dissolved);
        }
    }
    order.insert(order.end(), atTheEnd.cbegin(), atTheEnd.cend());
    numberAndAnnounce(order, OrderScope::Project);
    return all;
}

void makeSisterhood(const QList<OrderPlace>& shown, SceneManage* head, const QList<SceneManage*>& others,
                    OrderScope scope)
{
    makeSisters(head, others);
    std::vector<OrderPlace> gone;
    gone.reserve(size_t(others.size()));
    for (SceneManage* sister : others) {
        OrderPlace place;
        place.scene = sister;
        gone.push_back(place);
    }
    numberAndAnnounce(without(shown, gone), scope);
}

void dissolveSisterhoods(const QList<OrderPlace>& shown, const QList<SceneManage*>& heads, OrderScope scope)
{
    // Each head's sisters stand right after it; a head not shown takes its
    // place at the end, sisters after it.
    const QSet<SceneManage*> parting(heads.cbegin(), heads.cend());
    QSet<SceneManage*> shownHeads;
    for (const OrderPlace& place : shown) {
        if (place.scene && !place.group && parting.contains(place.scene))
            shownHeads.insert(place.scene);
    }
    QHash<SceneManage*, std::vector<OrderPlace>> sistersOf;
    std::vector<OrderPlace> atTheEnd;
    for (SceneManage* head : heads) {
        const QList<SceneManage*> sisters = head->getSisters();
        head->clearSisters();
        std::vector<OrderPlace>& places = shownHeads.contains(head) ? sistersOf[head] : atTheEnd;
        for (SceneManage* sister : sisters) {
            OrderPlace place;
            place.scene = sister;
            places.push_back(place);
        }
    }
    std::vector<OrderPlace> order;
    order.reserve(size_t(shown.size()) + atTheEnd.size());
    for (const OrderPlace& place : shown) {
        order.push_back(place);
        const auto parted = place.scene && !place.group ? sistersOf.find(place.scene) : sistersOf.end();
        if (parted != sistersOf.end()) {
            order.insert(order.end(), parted->cbegin(), parted->cend());
            sistersOf.erase(parted);
        }
    }
    order.insert(order.end(), atTheEnd.cbegin(), atTheEnd.cend());
    numberAndAnnounce(order, scope);
}

bool moveSceneToRoot(SceneManage* scene)
{
    GroupManger* owner = scene ? scene->getOwner() : nullptr;
    if (!owner || !owner->moveScene(scene->getSceneId(), GROUP_DATA::RootGroupId))
        return false;
    ProjectRecord::current()->announce(ModelChange::of(ModelChange::Subject::Order));
    return true;
}

} // namespace SceneArrangement
