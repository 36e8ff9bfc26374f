#ifndef GROUPMANGER_H
#define GROUPMANGER_H

#include "abstractdata.h"

#include <json/json.h>

#include <QList>
#include <QObject>
#include <QHash>
#include <QSet>
#include <QString>

class MapHolder;
class PublishFiles;
class SceneManage;

// The record of one scene group.
class GROUP_DATA : public AbstractData
{
public:
    static constexpr int RootGroupId = 101;

    GROUP_DATA();

    int id = 0;
    int group_insert_local = 0;
    int parentId = 0;                 // 0 for the root group, else 101
    QString group_name;
    bool isGlobalIntroduction = false;
    QString introduction;
    QString back_music;               // bare file name inside the project's Sound folder
    bool is_group_music = false;
    bool initNotRotate = false;

protected:
    int nextId() override;

private:
    static int s_counter;
};

// One scene group: its record, its floor plan and its scenes in display
// order (sister scenes included).
class GroupManger : public QObject
{
    Q_OBJECT

public:
    // Makes the record (retrying ids the open project already has, except
    // 101) and the floor plan.
    GroupManger();
    // Scenes taken out of the model may still be shown by tiles and pages,
    // so a group that goes away leaves its scenes alone.
    ~GroupManger() override;

    // Views read the record; only the model writes it, through editData()
    // (tst_modelroads keeps every other folder off it).
    const GROUP_DATA* getData() const { return m_pData; }
    GROUP_DATA* editData() const { return m_pData; }
    MapHolder* getPlanMap() const { return m_pPlanMap; }
    int getGroupId() const;

    void addScene(SceneManage* scene);
    void addScenes(const QList<SceneManage*>& scenes);
    void resetGroup();

    // Takes the scene (and, for a head scene, its sisters) out of the group
    // after removing the hotspots aimed at it and its guide points. A scene
    // that is not in the group changes nothing and gives false.
    bool deleteScene(SceneManage* scene, bool deleteFiles, bool emitSignal);

    SceneManage* findScene(int id) const;
    bool hasScene(int id) const;
    bool containsScene(const SceneManage* scene) const;
    bool isRoot() const;
    QList<SceneManage*> getScenes() const { return m_lstScenes; }
    QList<SceneManage*> getSortedScenes();
    int getSceneCount(bool all) const;
    int getHotspotCount() const;

    // Moves every scene of other into this group (sister families whole,
    // no removal cascade), then takes other out of the project.
    bool mergeGroup(GroupManger* other);
    // Moves one scene of this group (with its sister family) into the group
    // with the target id; hotspots and guide points stay.
    bool moveScene(int sceneId, int targetGroupId);
    // Moves a whole sister family (or a single scene) from this group into
    // target without the removal cascade. False when the scene is not here.
    // Each scene leaves this group's floor plan (announced): the target's
    // plan shows it only once the user places it there.
    bool moveFamilyTo(SceneManage* scene, GroupManger* target, bool emitSignal = true);
    // A scene of the group whose record was replaced (SceneManage::setData)
    // is found by its new id.
    void sceneRecordReplaced(SceneManage* scene, int oldId);
    // Rebuilds the head scenes' sister lists from the stored main ids.
    void relinkSisters();

    // The model keeps music as a bare file name inside the project's Sound
    // folder; the setters and the project reader keep only the file-name
    // part of what they are given.
    static QString musicFileName(const QString& path);
    void setGroupMusic(const QString& path);
    void setSceneMusic(const QString& path, int sceneId);
    void keepSceneMusic(int sceneId);
    void clearMusic();

    // With a publish list the plan's picture is added to it.
    Json::Value planeMapJson(PublishFiles* publish) const;
    QString gpsPointsText() const;

    // The scene editor's edit of the group's introduction: on, every scene
    // of the group shows text; off, each its own again. Announces the change.
    bool shareIntroduction(bool on, const QString& text);

    // What the scene lists change: the user's rename of the group; false
    // when the name is empty or unchanged.
    bool renameGroup(const QString& name);

signals:
    void sigCountChange();

private:
    // The music setters' one change: the group's music and its scenes'.
    void announceMusic() const;
    QList<SceneManage*> familyOf(SceneManage* scene) const;
    SceneManage* headOf(const SceneManage* sister) const;
    // deleteScene's work. A sister of goneHeadId, the head just taken out
    // with it, has no head left in the group to leave: it is not searched for.
    void takeOut(SceneManage* scene, bool deleteFiles, int goneHeadId);
    void dropFromList(SceneManage* scene);
    void indexById(SceneManage* scene);
    void forgetId(const SceneManage* scene, int id);

    GROUP_DATA* m_pData = nullptr;
    MapHolder* m_pPlanMap = nullptr;
    QList<SceneManage*> m_lstScenes;
    // The scenes of m_lstScenes: whether a scene is in the group is asked
    // for every scene that moves or goes, and a list would be walked whole
    // for each of thousands.
    QSet<const SceneManage*> m_members;
    // The same scenes by id: a switch's or a sister's target is looked up
    // for every scene of a configuration, a file or a selection.
    QHash<int, SceneManage*> m_byId;
    // Whether two scenes of the group ever had one id.
    bool m_idShared = false;
};

#endif // GROUPMANGER_H
