#ifndef GPSMATCHER_H
#define GPSMATCHER_H

#include <QList>

class SceneManage;

// Places scenes on the earth map from the GPS positions their pictures
// carried (stored at import), converted to the edition's map coordinates.
// A scene whose picture had no position is left where it is.
class GpsMatcher
{
public:
    enum Scope { CurrentScene = 0, CurrentGroup = 1, AllScenes = 2 };

    // The scenes a scope covers, in project order, sister scenes included;
    // any scope but 1 and 2 is the current scene alone.
    static QList<SceneManage*> scenesInScope(int scope, SceneManage* current);
    // The import stores 0, 0 for a picture without a position; a position off
    // the globe counts as none.
    static bool hasGpsPosition(const SceneManage* scene);
    // Gives the scene its converted position, angle 0 and a marker; false,
    // changing nothing, for a scene without a position.
    static bool place(SceneManage* scene, int edition);
    // The scope's scenes get the automatic flag (only those with a position
    // when checked); when checked they are placed. Returns the placed scenes.
    static QList<SceneManage*> apply(bool checked, int scope, SceneManage* current, int edition);

    // The scene editor's choices of automatic placing.
    // The user's choice in the editor's GPS bar: the project keeps the scope,
    // apply() places the scenes, and each placed scene's marker is redrawn.
    // Returns the placed scenes.
    static QList<SceneManage*> choose(bool checked, int scope, SceneManage* current, int edition);
    // A marker moved by hand on the earth map: the project places no scene
    // automatically any more, and the current scene loses its automatic flag.
    static void placedByHand(SceneManage* current);
};

#endif // GPSMATCHER_H
