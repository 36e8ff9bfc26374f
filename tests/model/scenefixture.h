#ifndef SCENEFIXTURE_H
#define SCENEFIXTURE_H

#include <QList>
#include <QString>

class GroupManger;
class QObject;
class SceneManage;
class TrunsSceneHotspot;
class GuidePoint;

// Small builders for tests of groups, scenes and their JSON.
namespace scenefixture {

// Empties the open project (only the root group stays).
void resetProject(const QString& projectDir = QString());

// A scene with a fresh record named name. Scenes and groups made here are
// destroyed by releaseAll().
SceneManage* makeScene(const QString& name);

// A new group registered with the project.
GroupManger* makeGroup();

// Takes the object into the pool that releaseAll() destroys.
void keep(QObject* object);

// resetProject(), then destroys every scene and group made here.
void releaseAll();

// A scene switch aimed at target, placed in holder.
TrunsSceneHotspot* addSwitch(SceneManage* holder, const SceneManage* target);

// A guide point on the scene, appended to the project's guide.
GuidePoint* addGuidePointOn(const SceneManage* scene);

} // namespace scenefixture

#endif // SCENEFIXTURE_H
