#ifndef RECORDLOOKUP_H
#define RECORDLOOKUP_H

#include <QList>
#include <QString>

class AbstractHotspot;
class GroupManger;
class SceneManage;

// The project's groups, scenes and hotspots by id, over the project's list of
// groups (root group first, each group's scenes in order). Reads only.
class RecordLookup
{
public:
    explicit RecordLookup(const QList<GroupManger*>& groups) : m_groups(groups) {}

    const QList<GroupManger*>& groups() const { return m_groups; }
    GroupManger* findGroup(int id) const;
    GroupManger* rootGroup() const;
    // Null for an id below the scenes' range.
    GroupManger* findGroupOfScene(int sceneId) const;
    SceneManage* findScene(int id) const;
    // Every group's scenes, root group first; sorted: in the order of insertion.
    QList<SceneManage*> allScenes(bool sorted) const;
    int sceneCount() const;
    // The scene after sceneId in the order of insertion, the first one after
    // the last or for an id that is not there; -1 without scenes.
    int nextSceneId(int sceneId) const;
    // The hotspot with that id in any scene (ids are project-wide), and the
    // scene that holds it; null when there is none.
    AbstractHotspot* findHotspot(int id, SceneManage** owner = nullptr) const;
    // A scene or a sister of one has the picture name.
    bool imageNameExists(const QString& imageName) const;

private:
    const QList<GroupManger*>& m_groups;
};

#endif // RECORDLOOKUP_H
