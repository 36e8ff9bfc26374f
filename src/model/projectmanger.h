#ifndef PROJECTMANGER_H
#define PROJECTMANGER_H

#include "abstractmanger.h"
#include "modelchange.h"
#include "namedcontent.h"
#include "projectforjobs.h"
#include "projectinstalltarget.h"
#include "projectrecord.h"
#include "projectfilestamp.h"
#include "savedtextdigest.h"

#include <json/value.h>

#include <QHash>
#include <QImage>
#include <QSet>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class AbstractHotspot;
class AbstractHotspotData;
class GroupManger;
class GuidePoint;
class MapHolder;
class PublishFiles;
class SceneManage;
class ProjectContentDoor;
class QThread;
class SlicedSaveBuild;
class TrunsSceneHotspot;
class WorkerJob;
class SCENE_DATA;

// The open project: where it lives, its groups (root group first), earth map,
// guided tour, and what it fills for its records (ProjectRecord: the id
// lookups, the switch-target index and the delete-on-save list), its jobs
// (ProjectForJobs) and the file's reader (ProjectInstallTarget). Lives on
// the GUI thread: saves
// take a snapshot here and loads are installed here. The one exception is
// the publish worker, which reads the scene records from its thread and sets
// a scene's `sliced` mark once its tiles are cut.
class ProjectManger : public AbstractManger, public ProjectRecord, public ProjectForJobs, public ProjectInstallTarget
{
    Q_OBJECT
public:
    static ProjectManger* instance();

    // Project
    bool newProject(const QString& name, const QString& location);
    void clearProject();
    [[nodiscard]] bool createProjectDirs(const QString& folder);
    void load(const QString& path) override;
    // Builds the file's text in slices between the GUI thread's events,
    // then writes it on a thread of its own (sigSaveSuccess, sigSaveFailed).
    void save(const QString& path) override;
    // save(path) over the file another program changed, as the last save
    // refused for that change found it (sigFileChangedOnDisk); a file changed
    // again since is not written over.
    void saveOverwritingChange(const QString& path);
    // Makes "<name> (copy).zlv", or the next free such name beside the open
    // project's file, the open project's file from now on; the next save
    // writes it and may not write over anything there. The deletions queued
    // so far are dropped: the other file may still list those folders. The
    // new file's path.
    QString switchToCopyBeside();
    // What a save to path may write over: the file as this program last
    // read or wrote it, or no file when it never did.
    ProjectFileStamp expectedFileStamp(const QString& path) const;
    // Completes at once the text of a save still being built.
    void finishSaveBuild();
    bool isSaveBeingBuilt() const { return !m_saveBuild.isNull(); }
    // True while a load, save or import job's thread has not yet ended.
    bool hasJobsRunning() const;
    // Imports the pictures as scenes of the root group on a job thread;
    // sigAddScene reports each scene once the project holds it.
    void importScenes(const QStringList& images);
    bool isOlderVersion(const QString& version) const override;
    // Empty when the file can be opened as a project; otherwise the message
    // that tells the user why not (by the file's name).
    QString openRefusal(const QString& projectFile) const;
    bool isSameEdition(const QString& projectFile) const;
    void addDeletePath(QString path);
    // Queues path unless a scene or hotspot of the project still uses it
    // (usedContentPaths); false when it was left off.
    [[nodiscard]] bool addUnusedDeletePath(const QString& path) override;
    [[nodiscard]] bool addUnusedDeletePath(const QString& path, const ProjectContentDoor& door) override;
    void deletePendingPaths();
    // The folders and files the project's scenes and hotspots use: the
    // folder of every scene and every hotspot's media.
    QStringList usedContentPaths() const override;
    // Removes the file the program is about to write again at path. False,
    // removing nothing, when path is not the project's to overwrite: outside
    // it, a link or reached through one, or in use.
    [[nodiscard]] bool makeRoomFor(const QString& path);
    QString getVideoPath() const { return m_videoPath; }
    void setVideoPath(const QString& path) { m_videoPath = path; }
    bool isProjectOpen() const { return !m_projectDir.isEmpty(); }
    // True while the open project's file text, as a save would write it now,
    // differs from the text this program last read or wrote there (always
    // for a project it never read or wrote; never right after clearProject,
    // when nothing is open). Every edit counts. Builds
    // the whole text: tens of milliseconds for thousands of scenes.
    bool isModified() const;
    // The digest of the text a save would write now.
    QByteArray textDigest() const;
    // Takes the text the project would write now for the file's text as
    // read: the project just installed from its file is unmodified, even
    // when the file was laid out by another version.
    void takeTextAsRead();

    // Groups
    void addGroup(GroupManger* group) override;
    bool deleteGroup(GroupManger* group, bool deleteFiles) override;
    // The group's scenes go to the root group, leaving the group's floor
    // plan (announced), and the group leaves the project.
    bool dissolveGroup(GroupManger* group) override;
    GroupManger* findGroup(const int id) const;
    GroupManger* getRootGroup() const;
    bool groupIdExists(int id) const override;
    GroupManger* findGroupOfScene(int sceneId) const;

    // Scenes, over all groups (root group first, each group's list in order)
    SceneManage* findScene(int id) const;
    bool sceneIdExists(int id) const;
    bool imageNameExists(const QString& imageName) const;
    QList<SceneManage*> getAllScenes(bool sorted) const;
    int getSceneCount() const;
    int nextSceneId(int sceneId) const;
    int nextSceneIdOf(SceneManage* scene) const;

    // Hotspots and the switch-target index
    bool hotspotIdExists(int id) const override;
    void addHptoTgtScene(TrunsSceneHotspot* hp);
    void changeHpTgtScene(int oldTargetId, TrunsSceneHotspot* hp);
    void delHpsOfTgtScene(int targetSceneId);
    // Takes the hotspot out of every entry of the index (entries that become
    // empty are dropped). Called when a scene switch leaves its scene or is
    // destroyed, so that the index never points at it afterwards.
    void removeHpFromTgtIndex(TrunsSceneHotspot* hp);
    // The hotspots listed under a target scene id (a copy).
    QList<TrunsSceneHotspot*> hotspotsToScene(int targetSceneId) const;
    // The hotspot with that id in any scene (ids are project-wide), and the
    // scene that holds it; null when there is none.
    AbstractHotspot* findHotspot(int id, SceneManage** owner = nullptr) const;
    // Points the scene switch at another scene of the project and moves it in
    // the switch-target index. False, changing nothing, when no scene has
    // that id.
    bool retargetSceneSwitch(TrunsSceneHotspot* hp, int targetSceneId);

    // Guide points (positions are 1-based)
    void addGuidePoint(GuidePoint* point);
    // Appends the point as addGuidePoint does; when another point of the
    // list already has its id (a file holding an id twice, a page that made
    // one), the point takes a new id (GuidePoint::nextId) first. True when
    // its id was changed.
    bool addGuidePointWithUniqueId(GuidePoint* point) override;
    void insertGuidePoint(int index, GuidePoint* point);
    // Takes the point at position (1-based) out of the guide and destroys it.
    bool deleteGuidePoint(int position);
    // A deleted scene's points leave the guide with it and are destroyed.
    void removeGuidePointsOfScene(int sceneId) override;
    // Read only: a point changes through the guide's methods below.
    const GuidePoint* findGuidePoint(int id, int* position) const;
    bool guidePointIdExists(int id) const override;
    Json::Value guideJson() const;
    Json::Value guideSettingJson(bool initPlay) const;
    Json::Value webMapJson(PublishFiles* publish) const;

    // The scene editor's edits of the guide.
    // The first point recorded after the user chose another scene only marks
    // where the tour arrives there: it is held for a second.
    void markGuideArrival(GuidePoint* point);

    // Paths that are to be deleted: those a running save is about to delete
    // (oldest save first), then those queued for the next save (a copy).
    // Whoever picks a new folder name asks here, so that a folder about to
    // go is never taken again.
    QStringList pendingDeletePaths() const;
    // Takes the queued paths out of the list (a save snapshot owns them then).
    QStringList takePendingDeletePaths();
    // True when folder (a path in the project) is on disk, a link included,
    // or about to be deleted: a new id must not name it.
    bool folderTaken(const QString& folder) const override;

    // The scene editor's and the hotspot rows' edits. The folders the file
    // dialogs start in are no content: setting them announces nothing.
    void setImagePath(const QString& path) { m_imagePath = path; }
    void setMusicPath(const QString& path) { m_musicPath = path; }
    void setPdfPath(const QString& path) { m_pdfPath = path; }
    // A path queued for deletion is in use again; false when it was not queued.
    bool withdrawDeletePath(const QString& path);
    bool setGuideSetting(const GuideSetting& setting);
    // Where the earth map opens.
    bool setEarthMapView(double lng, double lat, int zoom);
    // A new guide point of the scene (a decimal id, or empty) at index
    // (0-based, bounded), with the point's own new id.
    GuidePoint* insertNewGuidePoint(int index, const QString& title, const QString& sceneId);
    // A guide point the page made, appended as addGuidePointWithUniqueId
    // does; *renumbered tells whether it had to take another id.
    GuidePoint* addPageGuidePoint(int id, const QString& title, int sceneId, double pan, double tilt, double fov,
                                  bool* renumbered);
    bool renameGuidePoint(int id, const QString& title);
    bool setGuidePointDuration(int id, int seconds);
    // The title and view the page reports for a point.
    bool setGuidePointView(int id, const QString& title, double pan, double tilt, double fov);

    // Application version recorded in the loaded project file; empty for a new project.
    QString m_projectVersion;
    // "/Scene", "/Map", "/Sound", "/Output", "/Video", "/PDF", "/Config", "/HotPoint", "/Photo"
    QStringList m_subDirs;
    // Folders the file dialogs start in.
    QString m_imagePath;
    QString m_musicPath;
    QString m_pdfPath;

signals:
    void sigLoadFinish();
    void saveFinshed();
    void sigProgressStepOnly(int count, int numCount);
    void sigAddGroup(GroupManger* group);
    void sigSaveSuccess();
    // An imported scene has joined the root group; data is its record, which
    // the scene owns. image is the thumbnail the import made.
    void sigAddScene(SCENE_DATA* data, QImage image);
    // What went wrong in one import, or was only partly right, gathered for
    // one message once the import has ended; not sent when all went well.
    void sigImportProblems(QStringList problems);
    // An import has ended; added is the number of scenes it added (sent
    // before sigImportProblems).
    void sigImportEnded(int added);
    // The project file could not be written; the queued deletions wait for
    // the next save.
    void sigSaveFailed(QString path, QString cause);
    // A save found the project file changed by another program since this
    // program last read or wrote it, and wrote nothing; the queued deletions
    // wait.
    void sigFileChangedOnDisk(QString path);
    // Folders of the project were moved to the desktop's trash; the message
    // tells the user how many and where.
    void sigMovedToTrash(QString message);
    // Stale scene folders of the project stay in place because the trash did
    // not take them; the message tells the user which ones and why.
    void sigStaleFoldersKept(QString message);
    // A message for the user: the project file is damaged, or folders went to
    // the trash or stayed. The model only logs it; the window shows it.
    void sigReportToUser(QString message);
    // One edit of the model, applied by the model's own methods: what it changed.
    void sigModelChanged(const ModelChange& change);

public:
    // What the scene lists change: the picture the user chose last, where
    // the next picture dialog starts.
    void rememberPicturePath(const QString& path) override { m_imagePath = path; }

    // What the background jobs ask of the project.
    QObject* modelThreadObject() override { return this; }
    ProjectRecord& record() override { return *this; }

    // What installing a read file asks of the project.
    void setFileVersion(const QString& version) override { m_projectVersion = version; }
    int settleUnfinishedSwaps(bool recordsComplete) override;
    void tellMovedToTrash(const QString& message) override { emit sigMovedToTrash(message); }
    void tellStaleFoldersKept(const QString& message) override { emit sigStaleFoldersKept(message); }

public slots:
    // Logs the message and passes it on as sigReportToUser.
    void reportToUser(QString message);

public:
    // reportToUser from any thread, once the GUI thread's events come round:
    // what a save's removals or an open find is told after that work is done.
    static void reportToUserLater(const QString& message);
    // For the model's own methods, once an edit is applied.
    void announce(const ModelChange& change) override { emit sigModelChanged(change); }

    // The project's life as its one door (the shell's session) and the save
    // and load jobs ask for it (ProjectForJobs).
    ProjectInstallTarget& installTarget() override { return *this; }
    SaveStart beginSave(quint64 saveTicket, const QString& path, bool overwriteChanged) override;
    // sigSaveSuccess.
    void recordSaveWritten(quint64 saveTicket, const ProjectFileStamp& found) override;
    // sigFileChangedOnDisk.
    void recordSaveRefused(quint64 saveTicket, const QString& projectFile, const QStringList& keptDeletions,
                           const ProjectFileStamp& found) override;
    // sigSaveFailed.
    void recordSaveFailed(quint64 saveTicket, const QString& projectFile, const QString& path,
                          const QStringList& keptDeletions, const QString& cause) override;
    void removeAfterSave(const QStringList& paths, const QString& projectDir, const QStringList& usedPaths,
                         const NamedContent& named) const override;
    void recordFileAsRead(const ProjectFileStamp& stamp) override;
    // How a project is open: ReadOnly while another program holds it. A
    // read-only project settles nothing of its folder at the open, and no
    // save writes or removes anything of it.
    enum class Access { Writable, ReadOnly };
    // Replaces the open project by the one in path (read on a job thread,
    // sigLoadFinish); its picture naming is settled from its files.
    void openProjectFile(const QString& path, Access access = Access::Writable);
    bool isReadOnly() const { return m_readOnly; }
    // The folders the file dialogs start in, as the user's settings keep them.
    void useDialogFolders(const QString& imageFolder, const QString& musicFolder, const QString& videoFolder);
    // The user changed a hotspot's title on the scene map, and for a scene
    // switch its target: hotspotIndex counts in its scene's list. A target
    // that names no other scene of the project is kept as it was. False,
    // changing nothing, when the scene or the hotspot is not there.
    bool editHotspotOnMap(int sceneId, int hotspotIndex, const QString& title, int targetSceneId);

private:
    // Retargets without announcing: for edits that announce once for all they changed.
    bool pointSceneSwitchAt(TrunsSceneHotspot* hp, int targetSceneId);
    GuidePoint* guidePointToEdit(int id) const;

private:
    ProjectManger();
    ~ProjectManger() override;
    Q_DISABLE_COPY(ProjectManger)

    // Starts a job by the worker-thread pattern; the job and its thread
    // delete themselves when the job finishes.
    void startJob(WorkerJob* job, const char* slot);
    // An import job's record becomes a scene of the root group; a record
    // without a thumbnail (the picture was not imported) gets none.
    // True when the project took it.
    bool adoptImportedScene(SCENE_DATA* data, const QImage& image);
    // Called on the GUI thread once a save job could not write its file.
    void handleSaveFailure(quint64 saveTicket, const QString& projectFile, const QString& path,
                           const QStringList& keptDeletions, const QString& cause);
    void handleSaveRefused(quint64 saveTicket, const QString& projectFile, const QStringList& keptDeletions,
                           const ProjectFileStamp& found);
    void startSave(const QString& path, bool overwriteChanged);
    // Deletes files and folders through the project's content door: only
    // paths strictly inside projectDir, reached without passing through a
    // link and holding none of usedPaths are touched.
    static void removePaths(const QStringList& paths, const QString& projectDir, const QStringList& usedPaths,
                            const NamedContent& named);

    // While a loaded project is installed, nothing but the reader changes the
    // model and scenes only join the ends of their groups' lists with all
    // their hotspots: the ids of the hotspots in the project are then
    // collected as the scenes come in instead of searched for every new
    // hotspot. Group ids are kept in a set the same way: every group read
    // asks whether its id is taken.
    void beginBulkInstall() override;
    void endBulkInstall() override;
    void collectNewHotspotIds() const;

    QString m_videoPath;
    bool m_readOnly = false;
    bool m_bulkInstall = false;
    mutable QHash<const GroupManger*, int> m_collectedSceneCounts;
    // Groups of m_groups, from the front, whose hotspots are collected.
    mutable int m_collectedGroupCount = 0;
    mutable QSet<int> m_collectedHotspotIds;
    // Entries of the folders asked about during an install, listed once each.
    mutable QHash<QString, QSet<QString>> m_listedFolders;
    QSet<int> m_installedGroupIds;
    QList<QPointer<QThread>> m_jobThreads;
    QPointer<SlicedSaveBuild> m_saveBuild; // the save whose document is being built
    // The project file as this program last read or wrote it, and as the
    // last save refused for another program's change found it.
    ProjectFileStamp m_fileStamp;
    ProjectFileStamp m_changedFileStamp;
    // The project file's text as this program last read or wrote it.
    SavedTextDigest m_savedText;
};

#endif // PROJECTMANGER_H
