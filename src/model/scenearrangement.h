#ifndef SCENEARRANGEMENT_H
#define SCENEARRANGEMENT_H

#include <QList>

class GroupManger;
class SCENE_DATA;
class SceneManage;

// How the user arranges the project's scenes in the scene lists: the order
// indexes that follow the lists, groups made, dissolved and deleted with
// their scenes, and sisterhoods. The lists show the outcome.
namespace SceneArrangement {

// One place of the project's order as a list shows it: a group (with its
// scenes in their order) or a scene (with its sisters).
struct OrderPlace
{
    GroupManger* group = nullptr;
    SceneManage* scene = nullptr;
};

// Numbers the places from 1 in the given order: a group takes the number of
// its first scene, and every scene, sister and group scene its own.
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

} // namespace SceneArrangement

#endif // SCENEARRANGEMENT_H
