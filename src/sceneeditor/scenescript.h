#ifndef SCENESCRIPT_H
#define SCENESCRIPT_H

#include <QString>

class SceneManage;

// "function(<scene JSON>);": the call with which the editor's pages are
// given a scene, carrying the editor form of the player JSON of the scene's
// selected sister. Empty text without a scene.
class SceneScript
{
public:
    SceneScript() = delete;

    static QString call(const QString& function, SceneManage* scene);
};

#endif // SCENESCRIPT_H
