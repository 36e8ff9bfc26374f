#ifndef PROJECTRECORD_H
#define PROJECTRECORD_H

#include "deleteonsavelist.h"
#include "modelchange.h"
#include "recordlookup.h"
#include "switchtargetindex.h"

#include <QList>
#include <QString>
#include <QStringList>

class GroupManger;
class GuidePoint;
class MapHolder;
class ProjectContentDoor;

// The four settings of the guided tour, stored under "guideSetting".
struct GuideSetting
{
    bool InitialDisplayMode = true; // false: the tour opens in guide mode
    bool hideUI = true;
    bool loop = true;
    bool closeAudio = false;
};

// The open project's own record, and what its records and jobs need of it:
// where it lives, its groups and their lookups by id, earth map, guide and
// settings, the switch-target index, the delete-on-save list, and the few
// rules that span the whole project (ids unique in it, the guide following a
// deleted scene, every edit announced). The project (ProjectManger) fills
// and keeps it; a record, the file's writer or a job reaches it here without
// the whole project. GUI thread.
class ProjectRecord
{
public:
    // Image naming of the scene preview and thumbnail pictures.
    enum ImageNaming { ImageNamingUnknown = 0, ImageNamingOld = 1, ImageNamingNew = 2 };

    // The open project's, made on first use by the project itself.
    static ProjectRecord* current();

    // For the model's own methods, once an edit is applied.
    virtual void announce(const ModelChange& change) = 0;
    virtual bool hotspotIdExists(int id) const = 0;
    virtual bool groupIdExists(int id) const = 0;
    virtual bool guidePointIdExists(int id) const = 0;
    // A deleted scene's points leave the guide with it and are destroyed.
    virtual void removeGuidePointsOfScene(int sceneId) = 0;
    virtual bool deleteGroup(GroupManger* group, bool deleteFiles) = 0;
    // The folders and files the project's scenes and hotspots use: the
    // folder of every scene and every hotspot's media.
    virtual QStringList usedContentPaths() const = 0;
    // Queues path unless a scene or hotspot of the project still uses it;
    // false when it was left off.
    [[nodiscard]] virtual bool addUnusedDeletePath(const QString& path) = 0;
    // The same, judged by a door that knows what the project uses: one door
    // for many paths gathers that once.
    [[nodiscard]] virtual bool addUnusedDeletePath(const QString& path, const ProjectContentDoor& door) = 0;
    // The group joins the project (one whose id is 100 or less, or taken, does not).
    virtual void addGroup(GroupManger* group) = 0;
    // The group's scenes go to the root group, leaving the group's floor
    // plan, and the group leaves the project; false when it holds no such group.
    virtual bool dissolveGroup(GroupManger* group) = 0;
    // True when folder (a path in the project) is on disk, a link included,
    // or about to be deleted: a new id must not name it.
    virtual bool folderTaken(const QString& folder) const = 0;

    // The image naming, settled from the pictures of a scene folder while it
    // is still unknown (a project just read): a "thumbnail.jpg" there means
    // the new names, a "thumbail.jpg" the old ones; neither leaves it unknown.
    int imageNamingFor(const QString& sceneFolder);

    const RecordLookup& lookup() const { return m_lookup; }
    SwitchTargetIndex& switchTargets() { return m_switchTargets; }
    const SwitchTargetIndex& switchTargets() const { return m_switchTargets; }
    DeleteOnSaveList& deleteOnSave() { return m_deleteOnSave; }
    const DeleteOnSaveList& deleteOnSave() const { return m_deleteOnSave; }

    int getAutoGPSScope() const { return m_autoGPSScope; }
    void setAutoGPSScope(int scope) { m_autoGPSScope = scope; }

    // Project folder (absolute, no trailing separator), file name
    // ("<name>.zlv") and path.
    QString m_projectDir;
    QString m_projectName;
    QString m_projectFilePath;
    QList<GroupManger*> m_groups; // owned, root group first
    MapHolder* m_earthMap = nullptr; // owned
    QString m_uuid;
    QList<GuidePoint*> m_guidePoints; // owned, in playing order
    GuideSetting m_guideSetting;
    bool m_initNotRotate = false;
    int m_imageNaming = ImageNamingUnknown;

protected:
    ProjectRecord();
    virtual ~ProjectRecord();
    Q_DISABLE_COPY(ProjectRecord)

private:
    int m_autoGPSScope = 0;
    RecordLookup m_lookup;
    SwitchTargetIndex m_switchTargets;
    DeleteOnSaveList m_deleteOnSave;

public:
    // Delete-on-save list: files and folders of this project to delete after
    // the next successful save (the queue of deleteOnSave(); callers may
    // take an entry out again before the save).
    QStringList& m_deletePaths;
};

#endif // PROJECTRECORD_H
