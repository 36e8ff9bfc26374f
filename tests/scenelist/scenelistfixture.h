#ifndef SCENELISTFIXTURE_H
#define SCENELISTFIXTURE_H

#include <json/value.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class GroupManger;
class GuidePoint;
class ListItemAbs;
class SceneListWidget;
class SceneManage;
class TrunsSceneHotspot;

// Small projects for the scene-list tests: a project folder in a temporary
// directory, scenes with real thumbnail files, groups, and helpers to answer
// the program's message box and to read back the saved project file.
namespace scenelistfixture {

// Empties the project manager and opens an empty project in folder.
void openProject(const QString& folder);
// Empties the project manager without opening a project.
void closeProject();

// A scene of group (root when null) with its folder, a thumbnail file and
// the given order index.
SceneManage* addScene(const QString& name, int insertLocal, GroupManger* group = nullptr);
// A new group registered with the project.
GroupManger* addGroup(const QString& name, int insertLocal);
// Makes the others sisters of head (as the model does on loading).
void makeSisters(SceneManage* head, const QList<SceneManage*>& sisters);
TrunsSceneHotspot* addSwitch(SceneManage* holder, const SceneManage* target);
void addHotspotAt(SceneManage* holder, double pan, double tilt);
GuidePoint* addGuidePointOn(const SceneManage* scene);

// A panorama file of the given size.
bool writePicture(const QString& path, int width, int height, Qt::GlobalColor colour = Qt::darkCyan);

// Lists set up as the scenes page and the group dialog set them up.
SceneListWidget* makeList(int listType);

// Answers the next message box with result (1 centre, 0 right, -1 close).
// The returned object counts the boxes answered in "asked".
class BoxAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit BoxAnswerer(int result);
    int asked = 0;
    QStringList texts;

private:
    void poll();
    int m_result;
};

// Scene names of the tiles, in layout order ("[g]" before a group's name).
QStringList tileNames(const SceneListWidget* list);
// Scene ids by order index over the whole project: "id:index" pairs.
QList<int> orderIndexesOf(const QList<SceneManage*>& scenes);

// Saves the open project through the project manager and parses the file.
Json::Value saveAndRead();
// The saved object of the scene with that id (null when absent) and the
// group id it was saved under.
Json::Value savedScene(const Json::Value& project, int sceneId, int* groupId = nullptr);

} // namespace scenelistfixture

#endif // SCENELISTFIXTURE_H
