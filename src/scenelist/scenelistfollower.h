#ifndef SCENELISTFOLLOWER_H
#define SCENELISTFOLLOWER_H

class SceneListWidget;

// How a scene list redraws after the model announced a new arrangement:
// the tiles of what it no longer shows go, tiles come for what it shows
// now, the tiles' marks and group mosaics follow their records, and the
// tiles stand in the model's order. What a list shows is its role's: the
// scenes page the groups and the root group's scenes, the group dialog its
// group's scenes; the editor's strip only loses what left the project.
namespace SceneListFollower {

void follow(SceneListWidget& list);

} // namespace SceneListFollower

#endif // SCENELISTFOLLOWER_H
