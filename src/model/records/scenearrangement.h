#ifndef SCENEARRANGEMENT_H
#define SCENEARRANGEMENT_H

#include <QList>
#include <QPair>

class GroupManger;
class SCENE_DATA;
class SceneManage;

// How the user arranges the project's scenes in the scene lists: the order
// indexes, groups made, joined, dissolved and deleted with their scenes, and
// sisterhoods. Each operation takes the places as the list shows them, in
// their order, decides the new order itself, numbers it and announces one
// ModelChange of Subject::Order; the lists redraw from that announcement.
namespace SceneArrangement {

// One place of the project's order as a list shows it: a group (with its
// scenes in their order) or a scene (with its sisters).
struct OrderPlace
{
    GroupManger* group = nullptr;
    SceneManage* scene = nullptr;

    bool operator==(const OrderPlace& other) const { return group == other.group && scene == other.scene; }
};

// How a list's places are numbered: as the project's order, or (the group
// dialog) as the scenes of one group trading the order indexes they hold.
enum class OrderScope { Project, OneGroup };

// One move of a place from one position to another, positions counted
// among the places from 0.
using PlaceMove = QPair<int, int>;

// Numbers the places from 1 in the given order: a group takes the number of
// its first scene (an empty group one of its own), and every scene, sister
// and group scene its own.
void numberInOrder(const QList<OrderPlace>& places);

// Gives the scenes, in their new order, the order indexes they held among
// themselves, lowest first.
void keepOrderIndexes(const QList<SceneManage*>& scenesInNewOrder);

// A scene for an imported record in the open project's root group, after
// every scene the lists show. Null (the record left to the caller) when the
// project has no root group.
SceneManage* addImportedScene(SCENE_DATA* data);

// A new empty group registered with the open project.
GroupManger* createGroup();

// Deletes the group with all its scenes, heads first so each takes its
// sisters along, and with them their files, the switches aimed at them and
// their guide points. False when a scene or the group could not be deleted.
[[nodiscard]] bool deleteGroupWithScenes(GroupManger* group);

// Moves the group's scenes to the root group and drops the group; false
// when the project does not hold the group.
[[nodiscard]] bool dissolveGroup(GroupManger* group);

// Makes the others sisters of head; every one of them loses its hotspots.
void makeSisters(SceneManage* head, const QList<SceneManage*>& others);

// The operations a scene list calls; each announces the new order once.

// Numbers the places in the order shown.
void keepShownOrder(const QList<OrderPlace>& shown, OrderScope scope);

// Moves the moved places, in their shown order, before the place at
// position (shown.size() for the end), one after the other from the last;
// gives the moves that changed a place.
QList<PlaceMove> moveTo(const QList<OrderPlace>& shown, const QList<OrderPlace>& moved, int position,
                        OrderScope scope);

// Orders the places by their names, case-sensitively.
void sortByName(const QList<OrderPlace>& shown, bool ascending, OrderScope scope);

// Deletes the places (scenes with their sisters, groups with all their
// scenes) and numbers what is left; false when one was not deleted whole.
[[nodiscard]] bool removePlaces(const QList<OrderPlace>& shown, const QList<OrderPlace>& doomed, OrderScope scope);

// Makes a new group of the members (scenes with their sisters, the scenes of
// member groups) in the place of anchor, which is one of the shown places.
GroupManger* groupPlaces(const QList<OrderPlace>& shown, const QList<OrderPlace>& members, const OrderPlace& anchor);

// Moves the members' scenes into target, a group of the shown places.
void joinGroup(const QList<OrderPlace>& shown, GroupManger* target, const QList<OrderPlace>& members);

// Dissolves the groups; their scenes take their places in the group's order.
// False when the project did not hold one of them.
[[nodiscard]] bool dissolveGroups(const QList<OrderPlace>& shown, const QList<GroupManger*>& groups);

// Makes the others sisters of head (see makeSisters); they leave the places.
void makeSisterhood(const QList<OrderPlace>& shown, SceneManage* head, const QList<SceneManage*>& others,
                    OrderScope scope);

// The heads' sisters stand on their own again, each right after its head.
void dissolveSisterhoods(const QList<OrderPlace>& shown, const QList<SceneManage*>& heads, OrderScope scope);

// Moves the scene, with its sisters, to the root group; false when it could
// not move.
[[nodiscard]] bool moveSceneToRoot(SceneManage* scene);

} // namespace SceneArrangement

#endif // SCENEARRANGEMENT_H
