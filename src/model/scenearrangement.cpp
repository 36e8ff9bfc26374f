/*
 * Carries out the user's changes to the scene lists and then brings the stored order numbers into
 * line with them. Most operations take the places as shown, change the groups, scenes or sisters,
 * work out the new sequence and pass it to numberAndAnnounce, which numbers it and then announces
 * an order change. The scope decides whether the whole project is numbered from 1 or the listed
 * scenes just share out the numbers they already hold. Lists of scenes needed after a dissolve are
 * read before it.
 */
#include "scenearrangement.h"

#include "groupmanger.h"
#include "nameorder.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace SceneArrangement {

// The numbering of numberInOrder, for any sequence of places.
template <typename Places>
void numberPlaces(const Places& places);

namespace {

// Project scope needs the complete order, as it numbers from 1. In any other scope the list's
// scenes trade their own numbers, so scenes outside the list keep theirs, and group places are
// passed over.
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
    // Announced after the numbering, so that whoever reacts to the change reads the new order.
    ProjectManger::instance()->announce(ModelChange::of(ModelChange::Subject::Order));
}

QString nameOf(const OrderPlace& place)
{
    // The group is looked at first, so a place with both pointers set goes by its group; a missing
    // record gives an empty name.
    if (place.group)
        return place.group->getData() ? place.group->getData()->group_name : QString();
    return place.scene ? place.scene->getSceneName() : QString();
}

QList<OrderPlace> without(QList<OrderPlace> places, const QList<OrderPlace>& gone)
{
    for (const OrderPlace& place : gone)
        places.removeAll(place);
    return places;
}

} // namespace

template <typename Places>
void numberPlaces(const Places& places)
{
    // A scene with two sisters, an empty group, then a group of two scenes: the scene gets 1, its
    // sisters 2 and 3, the empty group 4, the full group 5 and its scenes 5 and 6. The next place
    // starts at 7.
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
            // Counted even when the scene has no record, so the places after it don't depend on
            // that.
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
    // Scenes that hold 7, 3 and 5 in their new order get 3, 5 and 7. No new number comes into use,
    // and a scene without a record counts as 0.
    std::sort(indexes.begin(), indexes.end());
    for (int i = 0; i < scenesInNewOrder.size(); ++i) {
        if (SCENE_DATA* data = scenesInNewOrder.at(i)->editData())
            data->scene_insert_local = indexes.at(i);
    }
}

SceneManage* addImportedScene(SCENE_DATA* data)
{
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    // Checked before the scene is made, so on failure nothing has been allocated and the record is
    // attached to nothing.
    if (!root)
        return nullptr;
    auto* scene = new SceneManage;
    scene->setData(data);
    root->addScene(scene);
    // The count is read after the scene has joined the root group, so these two steps must keep
    // their order.
    data->scene_insert_local = project->getSceneCount();
    return scene;
}

GroupManger* createGroup()
{
    auto* group = new GroupManger;
    ProjectManger::instance()->addGroup(group);
    return group;
}

bool deleteGroupWithScenes(GroupManger* group)
{
    if (!group)
        return false;
    bool whole = true;
    // Every scene goes through the scene delete, so the switches aimed at
    // it and its guide points go with it; a head takes its sisters along.
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes) {
        if (scene->isMainScene() && group->containsScene(scene))
            whole = group->deleteScene(scene, true, true) && whole;
    }
    // Deletes what the pass over the heads left behind. The list is fetched anew each round
    // because a delete changes it, and a failed delete has to break out, or the same first scene
    // would be tried forever.
    while (!group->getScenes().isEmpty()) {
        if (!group->deleteScene(group->getScenes().first(), true, true)) {
            whole = false;
            break;
        }
    }
    // The group's delete stands before the &&, so it is tried even when a scene's delete has
    // failed.
    return ProjectManger::instance()->deleteGroup(group, true) && whole;
}

bool dissolveGroup(GroupManger* group)
{
    if (!group)
        return false;
    // Taken before the project dissolves the group, because the scenes are needed afterwards to
    // set their group id. A refused dissolve leaves those ids as they were.
    const QList<SceneManage*> scenes = group->getScenes();
    if (!ProjectManger::instance()->dissolveGroup(group))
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
    QList<OrderPlace> order = shown;
    QList<PlaceMove> moves;
    // The position is a slot in the list as shown. The moved places are set from last to first,
    // each in front of the one before, which keeps their own order. With A B C D, moving A and B
    // to 4 gives A C D B by (1,3), then C D A B by (0,2).
    int at = qBound(0, position, order.size());
    for (int k = moved.size() - 1; k >= 0; --k) {
        const int from = order.indexOf(moved.at(k));
        if (from < 0)
            continue;
        // Taking a place out from before the slot shifts the slot down by one.
        if (from < at)
            --at;
        if (from != at) {
            order.move(from, at);
            // Each pair refers to the list as the earlier moves left it, so the pairs must be
            // replayed in this order. Places already in position add none.
            moves.append({from, at});
        }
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
    // Equal names keep their shown order in both directions, because descending flips the
    // comparison instead of reversing the sorted list.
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
    for (const OrderPlace& place : doomed) {
        if (place.group) {
            // The delete stands before the && so that one failure doesn't stop the rest. A scene
            // without an owner is passed over and doesn't turn the result false.
            whole = deleteGroupWithScenes(place.group) && whole;
        } else if (place.scene && place.scene->getOwner()) {
            whole = place.scene->getOwner()->deleteScene(place.scene, true, true) && whole;
        }
    }
    // The doomed places leave the list before the numbering, which would otherwise read groups and
    // scenes that were just deleted.
    numberAndAnnounce(without(shown, doomed), scope);
    return whole;
}

GroupManger* groupPlaces(const QList<OrderPlace>& shown, const QList<OrderPlace>& members, const OrderPlace& anchor)
{
    GroupManger* group = createGroup();
    const int anchorAt = shown.indexOf(anchor);
    // The new group goes where the anchor stood, less the members in front of it. With A B C D,
    // members A and C and anchor C, the slot falls from 2 to 1 and the order becomes B, group, D.
    // An anchor not in the list puts the group at the end.
    int at = anchorAt < 0 ? shown.size() : anchorAt;
    for (const OrderPlace& member : members) {
        const int from = shown.indexOf(member);
        if (from >= 0 && from < anchorAt)
            --at;
        if (member.scene)
            member.scene->moveToGroup(group);
        else if (member.group)
            group->mergeGroup(member.group);
    }
    QList<OrderPlace> order = without(shown, members);
    order.removeAll(anchor);
    OrderPlace place;
    place.group = group;
    order.insert(qBound(0, at, order.size()), place);
    numberAndAnnounce(order, OrderScope::Project);
    return group;
}

void joinGroup(const QList<OrderPlace>& shown, GroupManger* target, const QList<OrderPlace>& members)
{
    QList<OrderPlace> joined;
    for (const OrderPlace& member : members) {
        // The target is not merged into itself, and as it isn't counted as joined it keeps its
        // place.
        if (member.group == target && !member.scene)
            continue;
        if (member.scene)
            member.scene->moveToGroup(target);
        else if (member.group)
            target->mergeGroup(member.group);
        joined.append(member);
    }
    // The joined places go from the list because numberPlaces reaches their scenes through the
    // target group; left in, they would be numbered a second time.
    numberAndAnnounce(without(shown, joined), OrderScope::Project);
}

bool dissolveGroups(const QList<OrderPlace>& shown, const QList<GroupManger*>& groups)
{
    bool all = true;
    QList<OrderPlace> order = shown;
    for (GroupManger* group : groups) {
        OrderPlace groupPlace;
        groupPlace.group = group;
        int at = order.indexOf(groupPlace);
        QList<OrderPlace> scenes;
        for (SceneManage* scene : group->getSortedScenes()) {
            // A sister gets no place of its own, since numberPlaces numbers it right behind its
            // head.
            if (!scene->isMainScene())
                continue;
            OrderPlace place;
            place.scene = scene;
            scenes.append(place);
        }
        // A group that can't be dissolved keeps its place, and the remaining groups are still
        // tried.
        if (!dissolveGroup(group)) {
            all = false;
            continue;
        }
        if (at < 0)
            at = order.size();
        else
            order.removeAt(at);
        // The scenes take over the group's slot in their sorted order: A, group, B with X and Y in
        // the group becomes A X Y B. For a group that was not in the list they go to the end.
        for (const OrderPlace& place : qAsConst(scenes))
            order.insert(at++, place);
    }
    numberAndAnnounce(order, OrderScope::Project);
    return all;
}

void makeSisterhood(const QList<OrderPlace>& shown, SceneManage* head, const QList<SceneManage*>& others,
                    OrderScope scope)
{
    makeSisters(head, others);
    QList<OrderPlace> gone;
    for (SceneManage* sister : others) {
        OrderPlace place;
        place.scene = sister;
        gone.append(place);
    }
    // The new sisters lose their own places while the head keeps its place; in project scope they
    // are numbered directly after it.
    numberAndAnnounce(without(shown, gone), scope);
}

void dissolveSisterhoods(const QList<OrderPlace>& shown, const QList<SceneManage*>& heads, OrderScope scope)
{
    QList<OrderPlace> order = shown;
    for (SceneManage* head : heads) {
        OrderPlace headPlace;
        headPlace.scene = head;
        int at = order.indexOf(headPlace);
        at = at < 0 ? order.size() : at + 1;
        // The sisters are read before clearSisters empties the head's list. They then follow the
        // head: H B with sisters S1 and S2 becomes H S1 S2 B. A head not in the list has them
        // added at the end.
        const QList<SceneManage*> sisters = head->getSisters();
        head->clearSisters();
        for (SceneManage* sister : sisters) {
            OrderPlace place;
            place.scene = sister;
            order.insert(at++, place);
        }
    }
    numberAndAnnounce(order, scope);
}

bool moveSceneToRoot(SceneManage* scene)
{
    GroupManger* owner = scene ? scene->getOwner() : nullptr;
    // A null scene, one without an owner and a refused move all return false with nothing
    // announced. Nothing is renumbered here; a successful move just announces the order change.
    if (!owner || !owner->moveScene(scene->getSceneId(), GROUP_DATA::RootGroupId))
        return false;
    ProjectManger::instance()->announce(ModelChange::of(ModelChange::Subject::Order));
    return true;
}

} // namespace SceneArrangement
