/*
 * Holds the open project in memory and carries out its opening, saving, importing and edits.
 * Loading, saving and importing run in WorkerJob objects on threads of their own and report back
 * here. A save first has its text built on this side, then a job writes it, and the file stamp and
 * text digest recorded afterwards tell later whether the file or the project has changed. Files of
 * deleted content are queued and removed with a save, through a door that spares what is still
 * used. Many edits compare old and new values first and announce a change only when there is one.
 */
#include "projectmanger.h"

#include "finitenumbers.h"
#include "parsedprojectfile.h"
#include "projectfilereader.h"

#include "abstracthotspot.h"
#include "floorplanstore.h"
#include "groupmanger.h"
#include "guidejson.h"
#include "guidepoint.h"
#include "importmodelaccess.h"
#include "jobrelays.h"
#include "jsonfield.h"
#include "mapdata.h"
#include "mapholder.h"
#include "namedinproject.h"
#include "projectcontentdoor.h"
#include "projectjobs.h"
#include "projecttextbuilder.h"
#include "runtimeinfo.h"
#include "scenearrangement.h"
#include "scenemanage.h"
#include "siblingprojectfiles.h"
#include "slicedsavebuild.h"
#include "trunsscenehotspot.h"
#include "unfinishedreplacements.h"
#include "userreports.h"
#include "webmapjson.h"
#include "workerjob.h"
#include "zlvfileutils.h"
#include "zlvjson.h"
#include "zlvtrace.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <memory>

ProjectManger* ProjectManger::instance()
{
    // Created at the first call and kept for the life of the process. The accessors below hand out
    // this same object under narrower types.
    static ProjectManger* s_instance = new ProjectManger;
    return s_instance;
}

ProjectRecord* ProjectRecord::current()
{
    return ProjectManger::instance();
}

ProjectForJobs* ProjectForJobs::current()
{
    return ProjectManger::instance();
}

DeleteOnSaveList& DeleteOnSaveList::ofOpenProject()
{
    return ProjectManger::instance()->deleteOnSave();
}

namespace {

// What the project names, read from its records.
class RecordNames : public NamedInProject
{
public:
    explicit RecordNames(const ProjectRecord& project) : m_project(project) {}

    QString projectDir() const override { return m_project.m_projectDir; }
    QStringList usedContentPaths() const override { return m_project.usedContentPaths(); }
    bool sceneImage(int sceneId, QString* imageName) const override
    {
        // The result tells whether the scene exists, the name whether it has a picture: a scene
        // without data gives true and an empty name, an unknown id gives false and an empty name.
        const SceneManage* scene = m_project.lookup().findScene(sceneId);
        *imageName = scene && scene->getData() ? scene->getData()->imageName : QString();
        return scene != nullptr;
    }
    bool hotspotPhotos(int hotspotId, QStringList* photos) const override
    {
        AbstractHotspot* hotspot = m_project.lookup().findHotspot(hotspotId);
        *photos = hotspot ? hotspot->getPhotoList() : QStringList();
        return hotspot != nullptr;
    }

private:
    // Only a reference is kept, so the project must outlive this object; settleUnfinishedSwaps()
    // makes one for the length of a single call.
    const ProjectRecord& m_project;
};

} // namespace

ProjectManger::ProjectManger()
{
    // The root group enters the list directly, because addGroup() takes only ids above 100.
    // clearProject() empties it but leaves it in place.
    GroupManger* root = new GroupManger;
    GROUP_DATA* data = root->editData();
    data->id = GROUP_DATA::RootGroupId;
    data->parentId = 0;
    data->group_name = QStringLiteral("root");
    m_groups.append(root);

    m_earthMap = new MapHolder(RunTimeInfo::instance()->getEdition() != 0 ? MapData::BaiduMap
                                                                        : MapData::GoogleMap);
    // Each name begins with a slash because createProjectDirs() appends it straight to the project
    // folder.
    m_subDirs << QStringLiteral("/Scene") << QStringLiteral("/Map") << QStringLiteral("/Sound")
              << QStringLiteral("/Output") << QStringLiteral("/Video") << QStringLiteral("/PDF")
              << QStringLiteral("/Config") << QStringLiteral("/HotPoint") << QStringLiteral("/Photo");
    // Told once the model that moved them is in place: the message may open a window.
    connect(this, &ProjectManger::sigMovedToTrash, this, &ProjectManger::reportToUser, Qt::QueuedConnection);
    connect(this, &ProjectManger::sigStaleFoldersKept, this, &ProjectManger::reportToUser, Qt::QueuedConnection);
    connect(UserReports::instance(), &UserReports::sigReport, this, &ProjectManger::reportToUser);
}

ProjectManger::~ProjectManger() = default; // never destroyed

// ---------------------------------------------------------------- project

bool ProjectManger::newProject(const QString& name, const QString& location)
{
    // Checked before clearProject(), so a call with an empty argument leaves the open project as
    // it was.
    if (name.isEmpty() || location.isEmpty()) {
        qDebug() << "new project: project Name or project Path is empty!";
        return false;
    }
    clearProject();
    // A new project's scene pictures take the new names.
    m_imageNaming = ImageNamingNew;

    const QString folder = location + QLatin1Char('/') + name;
    // The name "tour" in "/work" gives the folder "/work/tour" and the file "/work/tour/tour.zlv".
    // A name already taken for a project file keeps its form, and the folder then has the same
    // name.
    m_projectName = ZLVFileUtils::isProjectFile(name) ? name : name + QStringLiteral(".zlv");
    m_projectFilePath = folder + QLatin1Char('/') + m_projectName;

    if (QDir(folder).exists())
        return true;
    if (!QDir().mkpath(folder)) {
        qWarning() << "new project: cannot create" << folder;
        return false;
    }
    // Must be set before createProjectDirs(), which refuses to work while m_projectDir is empty.
    m_projectDir = folder;
    if (createProjectDirs(folder)) {
        m_uuid = QUuid::createUuid().toString();
        const QString filePath = m_projectFilePath;
        // The file is read back only once it is on disk.
        WorkerJob* job = new WorkerJob;
        job->m_savePath = filePath;
        job->prepareSave();
        // With this object as context the lambda runs on its thread. The path is captured by
        // value, since m_projectFilePath may belong to another project once the job has finished.
        connect(job, &WorkerJob::finished, this, [this, filePath]() { load(filePath); });
        startJob(job, SLOT(onSaveProject()));
    }
    emit saveFinshed();
    return true;
}

void ProjectManger::clearProject()
{
    // A save being built writes the project it began with.
    finishSaveBuild();
    // What still runs for the project closed here hands it nothing more.
    ProjectJobs::instance()->openProjectClosed();
    m_projectDir.clear();
    m_projectName.clear();
    m_projectFilePath.clear();
    m_fileStamp = ProjectFileStamp();
    m_changedFileStamp = ProjectFileStamp();

    // Walked from the end because removeAt() shifts only the entries behind the index: removing 2
    // leaves 0 and 1 where the loop expects them.
    for (int i = m_groups.size() - 1; i >= 0; --i) {
        GroupManger* group = m_groups.at(i);
        if (group->isRoot())
            group->resetGroup();
        else
            m_groups.removeAt(i); // not destroyed: tiles may still point at it
    }
    m_earthMap->reset();
    // The list owns its guide points, so they are destroyed here, unlike the groups above.
    qDeleteAll(m_guidePoints);
    m_guidePoints.clear();
    m_guideSetting = GuideSetting();
    switchTargets().clear();
    // Queued deletions belong to the project that queued them.
    m_deletePaths.clear();
    m_readOnly = false;
    // With nothing open there is nothing unsaved; an edit from here on is.
    takeTextAsRead();
}

// Folders that exist already are accepted. The first one that cannot be made ends the work with
// false, and those made before it stay on disk.
bool ProjectManger::createProjectDirs(const QString& folder)
{
    if (m_projectDir.isEmpty() || m_subDirs.isEmpty())
        return false;
    for (const QString& sub : qAsConst(m_subDirs)) {
        const QString path = folder + sub;
        if (!QDir(path).exists() && !QDir().mkpath(path)) {
            qWarning() << "createProjectDirs: cannot create" << path;
            return false;
        }
    }
    const QString logoDir = folder + QStringLiteral("/Logo");
    if (!QDir(logoDir).exists() && !QDir().mkpath(logoDir))
        return false;
    // The logo is an ornament the tour settings can choose again: a new
    // project is made without it rather than refused.
    if (!ZLVFileUtils::copyFile(QStringLiteral("./skin/image/zlv_logo.png"), logoDir + QStringLiteral("/zlv_logo.png"), true))
        qWarning() << "createProjectDirs: the default logo is not copied into" << logoDir;
    return true;
}

void ProjectManger::load(const QString& path)
{
    // A build still under way reads the project in memory, which the load is about to replace, so
    // it has to be completed first.
    finishSaveBuild();
    // Deletions queued so far belong to the project being replaced.
    m_deletePaths.clear();
    WorkerJob* job = new WorkerJob;
    // Opened through a link, the project still lives where its file does.
    job->m_projectFile = ProjectFileReader::realPath(path);
    // The flag is copied into the job, so it must have its final value before load() is called;
    // openProjectFile() sets it first for this reason.
    job->m_readOnly = m_readOnly;
    // The signals are connected before the thread starts, so that no early result of the job is
    // lost.
    JobRelays::relayLoad(job, this);
    startJob(job, SLOT(onLoadProject()));
}

void ProjectManger::save(const QString& path)
{
    startSave(path, false);
}

void ProjectManger::saveOverwritingChange(const QString& path)
{
    startSave(path, true);
}

// Gives the open project a free file name in its own folder and returns the new path. Nothing is
// written here: the file comes into being when the caller saves to that path.
QString ProjectManger::switchToCopyBeside()
{
    finishSaveBuild();
    // Only the last suffix is cut: "tour.v2.zlv" gives the base "tour.v2". The names tried are
    // then "tour.v2 (copy).zlv", "tour.v2 (copy 2).zlv" and so on. A link is tested separately
    // because exists() follows it and answers false when its target is gone.
    const QString base = QFileInfo(m_projectName).completeBaseName();
    QString name = tr("%1 (copy).zlv").arg(base);
    for (int n = 2; QFileInfo(m_projectDir + QLatin1Char('/') + name).exists()
         || QFileInfo(m_projectDir + QLatin1Char('/') + name).isSymLink(); ++n)
        name = tr("%1 (copy %2).zlv").arg(base, QString::number(n));
    m_projectName = name;
    m_projectFilePath = m_projectDir + QLatin1Char('/') + name;
    // The file left behind is another's from now on: what it lists stays.
    SiblingProjectFiles::setOpenProjectFile(m_projectFilePath);
    // The next save to this path expects to find no file, so one that another program puts there
    // meanwhile counts as a change on disk.
    m_fileStamp = ProjectFileStamp::absent(m_projectFilePath);
    m_deletePaths.clear();
    // The recorded digest described the file left behind, and nothing has been written under the
    // new name yet.
    m_savedText.forget();
    return m_projectFilePath;
}

bool ProjectManger::isModified() const
{
    // Compares content instead of keeping a flag, so an edit taken back by hand leaves the project
    // unmodified. The price is that each call builds the whole project text, which makes it unfit
    // for tight loops on large projects.
    return !m_savedText.matches(textDigest());
}

QByteArray ProjectManger::textDigest() const
{
    ProjectTextBuilder builder(*this, m_projectName);
    builder.build();
    return SavedTextDigest::of(builder.takeText());
}

void ProjectManger::takeTextAsRead()
{
    // Records what memory would write now, not the bytes of the file. A file laid out differently
    // from what the writer produces therefore does not count as modified merely because it was
    // opened.
    m_savedText.record(textDigest());
}

ProjectFileStamp ProjectManger::expectedFileStamp(const QString& path) const
{
    // The stamp counts only for the file it was taken from. For another path, as when saving under
    // a new name, the expectation is that no file is there.
    return m_fileStamp.isFor(path) ? m_fileStamp : ProjectFileStamp::absent(path);
}

void ProjectManger::startSave(const QString& path, bool overwriteChanged)
{
    // The file a save of the open project writes is never one of the others
    // of its folder, whose names the save's removals keep.
    if (path == m_projectFilePath && SiblingProjectFiles::openProjectFile() != path)
        SiblingProjectFiles::setOpenProjectFile(path);
    // One build at a time: each would take the other's changes for its own.
    finishSaveBuild();
    auto* build = new SlicedSaveBuild(this, this);
    m_saveBuild = build;
    // The job is created only when the text is ready. Since finishing a build also ends in this
    // handler, a save requested earlier still gets its own job when a second request or a project
    // change cuts in.
    connect(build, &SlicedSaveBuild::built, this, [this, build, path, overwriteChanged]() {
        // Cleared only while it still points at this build, so a build stored later is not lost
        // from view.
        if (m_saveBuild == build)
            m_saveBuild = nullptr;
        auto* job = new WorkerJob;
        job->m_savePath = path;
        job->m_overwriteChanged = overwriteChanged;
        // The text must be taken before the build is released. deleteLater() is used because the
        // build is still emitting the signal that runs this handler.
        job->prepareSave(build->takeText());
        build->deleteLater();
        startJob(job, SLOT(onSaveProject()));
    });
    // Started last, after the member is set and the signal connected, so a build that completes at
    // once is handled like a slow one.
    build->start();
}

// Called before the project is replaced, renamed or saved again, since the build reads the live
// project. Without a build under way it does nothing.
void ProjectManger::finishSaveBuild()
{
    if (m_saveBuild)
        m_saveBuild->finishNow();
}

void ProjectManger::importScenes(const QStringList& images)
{
    if (images.isEmpty() || !isProjectOpen())
        return;
    WorkerJob* job = new WorkerJob;
    job->setImagePaths(images);
    // The import works for this project only: it hands nothing to the one open later.
    const ProjectJobHandle owner =
        ProjectJobs::instance()->begin(tr("the import of %n panorama(s)", nullptr, images.size()));
    job->m_projectJob = owner;
    // The counter outlives this function: the relay and the handler below share it. It rises only
    // for scenes the project has taken in, so refused pictures are not counted.
    auto added = std::make_shared<int>(0);
    JobRelays::relayImport(job, this, owner, added);
    connect(
        job, &WorkerJob::sigLoadSceneEnd, this,
        [this, added, owner](SCENE_DATA* data, QImage image) {
            if (!data)
                return;
            // Derived from the importing project's own folder, not from m_projectDir, because
            // another project may be open by the time this queued call arrives.
            const QString folder = ImportModelAccess::sceneFolder(owner->projectDir(), data->id);
            if (!owner->belongsToOpenProject()) {
                // The project it was made for is closed, and its file does
                // not name the scene: the folder goes, through that project's door.
                if (!ProjectContentDoor(owner->projectDir()).remove(folder))
                    qWarning() << "import: the folder of a scene imported for a closed project stays:" << folder;
                delete data;
                return;
            }
            // On refusal adoptImportedScene() has already deleted the record, so data must not be
            // touched after a false result.
            if (!adoptImportedScene(data, image))
                return;
            ++*added;
            ProjectJobs::instance()->noteResult(*owner, folder);
        },
        Qt::QueuedConnection);
    startJob(job, SLOT(loadScene()));
}

// Takes over the record in both outcomes: a scene holds it after true, and it has been deleted
// after false. The caller must not delete it again.
bool ProjectManger::adoptImportedScene(SCENE_DATA* data, const QImage& image)
{
    if (!data)
        return false;
    // The picture is tested first, so a scene whose image could not be read never enters the
    // project.
    if (image.isNull() || !SceneArrangement::addImportedScene(data)) {
        delete data; // no scene takes the record
        return false;
    }
    emit sigAddScene(data, image);
    return true;
}

// Runs the named slot of the job on a new thread and leaves the clean-up to the signals. The job
// must have no parent, or moveToThread() would refuse it, and it has to emit finished, since that
// alone deletes it and ends the thread. Nothing limits how many jobs run side by side.
void ProjectManger::startJob(WorkerJob* job, const char* slot)
{
    QThread* thread = new QThread;
    job->moveToThread(thread);
    // The slot comes as a string from SLOT(), so a misspelt name is noticed only at run time, as a
    // warning and a job that never begins.
    connect(thread, SIGNAL(started()), job, slot);
    connect(job, &WorkerJob::finished, job, &QObject::deleteLater);
    connect(job, &WorkerJob::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The entries are guarded pointers that turn null when their thread is deleted. Clearing those
    // out here keeps the list from growing with every job.
    m_jobThreads.removeAll(nullptr);
    m_jobThreads << thread;
    thread->start(QThread::InheritPriority);
}

bool ProjectManger::hasJobsRunning() const
{
    // A null entry stands for a thread already deleted, which counts as finished.
    return std::any_of(m_jobThreads.cbegin(), m_jobThreads.cend(),
                       [](const QPointer<QThread>& thread) { return thread && !thread->isFinished(); });
}

// Tells whether the project's version lies before the given one. Parts are compared as numbers, so
// 2.9.0 is older than 2.10.0, which a comparison of the texts would get wrong.
bool ProjectManger::isOlderVersion(const QString& version) const
{
    if (version.isEmpty())
        return true;
    const QStringList p = m_projectVersion.split(QLatin1Char('.'));
    const QStringList v = version.split(QLatin1Char('.'));
    // A version without a second part (no version at all, or "1") is older
    // than any version we compare with.
    if (p.size() < 2)
        return true;
    if (p.size() > v.size())
        return false;
    // With fewer parts only the second one decides, and the given version plays no role: against
    // 2.12.0, a project of 2.10 is older and one of 2.11 is not.
    if (p.size() < v.size())
        return p.at(1).toInt() <= 10;
    // The first differing part decides: 2.10.3 against 2.10.5 gives 3 < 5 and so true. Equal
    // versions run through the loop and are not older.
    for (int i = 0; i < p.size(); ++i) {
        const int a = p.at(i).toInt();
        const int b = v.at(i).toInt();
        if (a != b)
            return a < b;
    }
    return false;
}

// An empty result means that the file may be opened; otherwise it is the finished message for the
// user.
QString ProjectManger::openRefusal(const QString& projectFile) const
{
    const QString problem = ProjectFileReader::documentProblem(projectFile);
    if (problem.isEmpty())
        return QString();
    ParsedProjectFile::forget();
    qWarning() << "open: not a project file:" << projectFile << problem;
    // Both values go into one arg() call, so a percent sign and digit inside a file name are not
    // taken for a placeholder by a second replacement.
    return tr("\"%1\" cannot be opened: it is not a project file, or it is damaged (%2).")
        .arg(QFileInfo(projectFile).fileName(), problem);
}

bool ProjectManger::isSameEdition(const QString& projectFile) const
{
    // A file that is not a project file carries no edition to refuse it by;
    // opening it is left to the reader, which changes nothing then.
    const std::shared_ptr<const Json::Value> root = ParsedProjectFile::look(projectFile);
    if (!root)
        return true;
    // A missing version, or one stored as text, lets the file pass. A number such as 1.5 does not:
    // it is numeric but no int. isInt() is also asked before asInt(), which throws on a number out
    // of range.
    const Json::Value& version = JsonField::member(*root, "version");
    if (!version.isNumeric())
        return true;
    // A number that is no int names no edition of this program.
    const bool same = version.isInt() && version.asInt() == RunTimeInfo::instance()->getEdition();
    if (!same)
        ParsedProjectFile::forget(); // it will not be opened
    return same;
}

void ProjectManger::addDeletePath(QString path)
{
    deleteOnSave().add(path);
}

QStringList ProjectManger::pendingDeletePaths() const
{
    return deleteOnSave().pending();
}

bool ProjectManger::folderTaken(const QString& folder) const
{
    // A folder queued for deletion may still be removed by a coming save, so new content must not
    // be given its name, whether or not the folder is on disk.
    if (pendingDeletePaths().contains(folder))
        return true;
    if (!m_bulkInstall) {
        // The second test catches a link whose target is gone: exists() answers false for it
        // although the name is occupied.
        const QFileInfo onDisk(folder);
        return onDisk.exists() || onDisk.isSymLink();
    }
    // An install asks for every hotspot it reads: its parent is listed once
    // instead of each folder looked up on disk. Only the reader changes the
    // project meanwhile, and it makes no folder.
    const int cut = folder.lastIndexOf(QLatin1Char('/'));
    // For "/p/HotPoint/12" the cut gives the parent "/p/HotPoint" and, further down, the name "12"
    // to look for in its listing.
    const QString parent = folder.left(cut);
    auto listed = m_listedFolders.find(parent);
    if (listed == m_listedFolders.end()) {
        // Hidden and system entries are included because they occupy a name too; the system filter
        // also brings in broken links. A parent that does not exist gives an empty set, which is
        // remembered like any other listing.
        const QStringList names = QDir(parent).entryList(
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
        listed = m_listedFolders.insert(parent, QSet<QString>(names.cbegin(), names.cend()));
    }
    return listed->contains(folder.mid(cut + 1));
}



QStringList ProjectManger::takePendingDeletePaths()
{
    return deleteOnSave().takeQueued();
}

bool ProjectManger::addUnusedDeletePath(const QString& path)
{
    // This form gathers the used paths of the whole project for a single question. For several
    // paths, build one door and pass it to the other overload, as deleteGroup() does.
    return addUnusedDeletePath(path, ProjectContentDoor(m_projectDir, usedContentPaths()));
}

bool ProjectManger::addUnusedDeletePath(const QString& path, const ProjectContentDoor& door)
{
    // Only a path still in use is turned away here. Whether a queued path may really go is asked
    // again with fresh paths when a save removes it.
    if (door.check(path) == ProjectContentDoor::StillUsed) {
        qWarning() << "not queued for deletion, still used:" << path;
        return false;
    }
    addDeletePath(path);
    return true;
}

// Lists what no removal may touch: the folder of each scene, the links found directly inside it
// and the media its hotspots name. It reads a directory per scene, so callers with several paths
// to check gather the list once.
QStringList ProjectManger::usedContentPaths() const
{
    QStringList used;
    const QList<SceneManage*> scenes = getAllScenes(false);
    for (SceneManage* scene : scenes) {
        const QString folder = m_projectDir + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
        used << folder;
        // A picture the scene reaches through a link is used where the link
        // leads, maybe in another scene's folder: the door follows these.
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isSymLink())
                used << entry.filePath();
        }
        for (AbstractHotspot* hotspot : scene->getHotspots())
            used += hotspot->projectMedia();
    }
    return used;
}

bool ProjectManger::makeRoomFor(const QString& path)
{
    const ProjectContentDoor door(m_projectDir, usedContentPaths());
    // The order matters: the path is removed only after the door has agreed that it may be
    // overwritten.
    return door.mayOverwrite(path) && door.remove(path);
}

void ProjectManger::deletePendingPaths()
{
    // Returning before the queue is taken leaves the queued paths where they are.
    if (m_readOnly)
        return;
    removePaths(takePendingDeletePaths(), m_projectDir, usedContentPaths(), NamedContent::of(*this));
}

void ProjectManger::removePaths(const QStringList& paths, const QString& projectDir, const QStringList& usedPaths,
                                const NamedContent& named)
{
    // The door is built from the arguments, not from the members, because the project open when a
    // save ends may no longer be the one that was saved.
    const ProjectContentDoor door(projectDir, usedPaths);
    for (const QString& path : paths) {
        // What the saved file names in its place is gone (another program
        // took it away): what it replaced is all there is of it.
        QString missing;
        if (!named.allowsRemoval(path, &missing)) {
            qWarning() << "save: kept, what the project names in its place is missing:" << path << missing;
            reportToUserLater(tr("%1 was kept: the project names %2 in its place, which is not on disk.")
                                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(missing)));
            // One path that has to stay does not hold up the others. It is not queued again
            // either.
            continue;
        }
        // What another project file in the folder lists is theirs: it stays,
        // and is not asked about again at every save.
        if (!UnfinishedReplacements::removeAfterSave(path, door))
            qWarning() << "save: left in place, not removed:" << path;
    }
}

void ProjectManger::handleSaveFailure(quint64 saveTicket, const QString& projectFile, const QString& path,
                                      const QStringList& keptDeletions, const QString& cause)
{
    qCritical() << "save: the project file could not be written:" << path << cause;
    // The ticket is closed whatever project is open now, so the paths of this save are no longer
    // held as being under removal.
    deleteOnSave().endSave(saveTicket);
    // Only the project that queued the deletions gets them back.
    if (!projectFile.isEmpty() && projectFile == m_projectFilePath) {
        // The returned paths go in front, which keeps the order of queueing: with a and b handed
        // to the save and c queued while it ran, the list becomes a, b, c.
        m_deletePaths = keptDeletions + m_deletePaths;
    }
    emit sigSaveFailed(path, cause);
}

void ProjectManger::handleSaveRefused(quint64 saveTicket, const QString& projectFile,
                                      const QStringList& keptDeletions, const ProjectFileStamp& found)
{
    deleteOnSave().endSave(saveTicket);
    if (!projectFile.isEmpty() && projectFile == m_projectFilePath) {
        m_deletePaths = keptDeletions + m_deletePaths;
        // Remembers the version found on disk. saveOverwritingChange() then expects exactly this
        // one, so the user's consent covers the change they were told of, and a further change is
        // refused anew.
        m_changedFileStamp = found;
    }
    emit sigFileChangedOnDisk(projectFile);
}

// ---------------------------------------------------------------- groups

void ProjectManger::addGroup(GroupManger* group)
{
    if (!group)
        return;
    const int id = group->getGroupId();
    // The id 100 is refused and 101 is accepted. A refused group is left out without a word to the
    // caller, who still has the object.
    if (id <= 100 || groupIdExists(id))
        return;
    m_groups.append(group);
    // Keeps the id set in step with the list, since groupIdExists() asks only the set during an
    // install.
    if (m_bulkInstall)
        m_installedGroupIds.insert(id);
    emit sigAddGroup(group);
}

// Takes the group out of the project without destroying it, and leaves its scenes in it. With
// deleteFiles the scene folders are merely queued, so they stay on disk until a save removes them.
bool ProjectManger::deleteGroup(GroupManger* group, bool deleteFiles)
{
    if (!group || group->isRoot() || !m_groups.contains(group))
        return false;
    // Out of the project first: a folder the group's scenes leave behind is
    // still used only when a scene of another group has the same id.
    m_groups.removeOne(group);
    if (deleteFiles) {
        // What the project still uses is gathered once for all the group's scenes.
        const ProjectContentDoor door(m_projectDir, usedContentPaths());
        const QList<SceneManage*> scenes = group->getScenes();
        for (SceneManage* scene : scenes) {
            const QString folder = m_projectDir + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
            // A folder that must stay does not make the deletion fail: the group is gone from the
            // project either way.
            if (!addUnusedDeletePath(folder, door))
                qInfo() << "delete group: a scene folder stays, the project still uses it:" << folder;
        }
    }
    return true;
}

bool ProjectManger::dissolveGroup(GroupManger* group)
{
    if (!group || !m_groups.contains(group))
        return false;
    const QList<SceneManage*> scenes = group->getScenes();
    for (SceneManage* scene : scenes)
        FloorPlanStore::leavePlan(scene);
    // The scenes join the root group before their old group leaves the list, so the project holds
    // them throughout.
    getRootGroup()->addScenes(scenes);
    return m_groups.removeOne(group);
}

GroupManger* ProjectManger::findGroup(const int id) const
{
    return lookup().findGroup(id);
}

GroupManger* ProjectManger::getRootGroup() const
{
    return lookup().rootGroup();
}

bool ProjectManger::groupIdExists(int id) const
{
    // The set replaces a walk through the groups for each id asked about, which would grow with
    // the square of their number in a large file.
    if (m_bulkInstall)
        return m_installedGroupIds.contains(id);
    return std::any_of(m_groups.cbegin(), m_groups.cend(),
                       [id](const GroupManger* g) { return g->getGroupId() == id; });
}

GroupManger* ProjectManger::findGroupOfScene(int sceneId) const
{
    return lookup().findGroupOfScene(sceneId);
}

// ---------------------------------------------------------------- scenes

SceneManage* ProjectManger::findScene(int id) const
{
    return lookup().findScene(id);
}


bool ProjectManger::sceneIdExists(int id) const
{
    return findScene(id) != nullptr;
}

bool ProjectManger::imageNameExists(const QString& imageName) const
{
    return lookup().imageNameExists(imageName);
}

QList<SceneManage*> ProjectManger::getAllScenes(bool sorted) const
{
    return lookup().allScenes(sorted);
}

int ProjectManger::getSceneCount() const
{
    return lookup().sceneCount();
}

int ProjectManger::nextSceneId(int sceneId) const
{
    return lookup().nextSceneId(sceneId);
}

int ProjectManger::nextSceneIdOf(SceneManage* scene) const
{
    // A null scene is asked about as id -1.
    return nextSceneId(scene ? scene->getSceneId() : -1);
}

// ---------------------------------------------------------------- hotspots

bool ProjectManger::hotspotIdExists(int id) const
{
    if (m_bulkInstall) {
        // Brings the set up to date with what has been installed since the last question, then
        // answers from it. Outside an install the scenes themselves are searched.
        collectNewHotspotIds();
        return m_collectedHotspotIds.contains(id);
    }
    for (GroupManger* group : m_groups) {
        const QList<SceneManage*> scenes = group->getScenes();
        for (SceneManage* scene : scenes) {
            if (scene->hasHotspot(id))
                return true;
        }
    }
    return false;
}

// Switches the id and folder questions to caches for the time a file is read in, and must be
// paired with endBulkInstall(). Entries are added but not taken out again by deleteGroup(), so
// nothing should be deleted in between.
void ProjectManger::beginBulkInstall()
{
    m_bulkInstall = true;
    m_listedFolders.clear();
    m_collectedGroupCount = 0;
    m_collectedSceneCounts.clear();
    m_collectedHotspotIds.clear();
    m_installedGroupIds.clear();
    // The groups already present are entered at once. Hotspot ids need no such step: the counts
    // start at zero, so the first question collects those of the existing groups too.
    for (const GroupManger* group : qAsConst(m_groups))
        m_installedGroupIds.insert(group->getGroupId());
}

void ProjectManger::endBulkInstall()
{
    // From here on the questions go to the live lists and the disk again. The caches are emptied
    // because ordinary edits do not keep them current.
    m_bulkInstall = false;
    m_listedFolders.clear();
    m_collectedGroupCount = 0;
    m_collectedSceneCounts.clear();
    m_collectedHotspotIds.clear();
    m_installedGroupIds.clear();
}

int ProjectManger::settleUnfinishedSwaps(bool recordsComplete)
{
    return UnfinishedReplacements::settle(RecordNames(*this), recordsComplete);
}

void ProjectManger::collectNewHotspotIds() const
{
    // While a file is installed only the root group fills in place; every
    // other group joins the list whole, so each is collected once.
    const auto collect = [this](const GroupManger* group) {
        const QList<SceneManage*> scenes = group->getScenes();
        // A group seen for the first time starts at zero, the value the map inserts. The reference
        // lets the new count be stored below without a second lookup.
        int& collected = m_collectedSceneCounts[group];
        // Only scenes added since the last visit are read: with 3 collected and 5 present, those
        // at index 3 and 4. A scene must therefore have its hotspots when it joins its group, as
        // it is not visited again.
        for (int i = collected; i < scenes.size(); ++i) {
            for (const AbstractHotspot* hp : scenes.at(i)->getHotspots())
                m_collectedHotspotIds.insert(hp->getId());
        }
        collected = scenes.size();
    };
    const GroupManger* root = getRootGroup();
    if (root)
        collect(root);
    // The root group is skipped because it was handled above; it is looked at on every call,
    // whereas the others are visited once by their place in the list.
    for (int i = m_collectedGroupCount; i < m_groups.size(); ++i) {
        if (m_groups.at(i) != root)
            collect(m_groups.at(i));
    }
    m_collectedGroupCount = m_groups.size();
}

void ProjectManger::addHptoTgtScene(TrunsSceneHotspot* hp)
{
    switchTargets().add(hp);
}

void ProjectManger::changeHpTgtScene(int oldTargetId, TrunsSceneHotspot* hp)
{
    switchTargets().move(oldTargetId, hp);
}

void ProjectManger::delHpsOfTgtScene(int targetSceneId)
{
    switchTargets().removeSwitchesTo(targetSceneId);
}

void ProjectManger::removeHpFromTgtIndex(TrunsSceneHotspot* hp)
{
    switchTargets().remove(hp);
}

QList<TrunsSceneHotspot*> ProjectManger::hotspotsToScene(int targetSceneId) const
{
    return switchTargets().switchesTo(targetSceneId);
}

AbstractHotspot* ProjectManger::findHotspot(int id, SceneManage** owner) const
{
    return lookup().findHotspot(id, owner);
}

bool ProjectManger::retargetSceneSwitch(TrunsSceneHotspot* hp, int targetSceneId)
{
    if (!pointSceneSwitchAt(hp, targetSceneId))
        return false;
    announce(ModelChange::ofHotspot(hp->getHotspotData()->sceneId, hp->getId(), QStringLiteral("hotpint_targetId")));
    return true;
}

// Changes the target without announcing it, so that callers can report it together with other
// edits. It refuses a target that is no scene of the project and leaves the hotspot unchanged
// then.
bool ProjectManger::pointSceneSwitchAt(TrunsSceneHotspot* hp, int targetSceneId)
{
    if (!hp || !findScene(targetSceneId))
        return false;
    // Read before it is overwritten: the index files the hotspot under its old target and needs
    // that id to find the entry to move.
    const int oldTarget = hp->getData()->targetId;
    hp->editData()->targetId = targetSceneId;
    changeHpTgtScene(oldTarget, hp);
    return true;
}

// ---------------------------------------------------------------- guide

void ProjectManger::addGuidePoint(GuidePoint* point)
{
    // The list owns its points, so the same pointer must not enter twice, or it would be deleted
    // twice when the project is cleared.
    if (point && !m_guidePoints.contains(point))
        m_guidePoints.append(point);
}

// The result tells whether the point was given a new id, not whether it was added. A point whose
// id 5 is taken gets the next free number from nextId() and the answer is true; callers then have
// to use the new id.
bool ProjectManger::addGuidePointWithUniqueId(GuidePoint* point)
{
    if (!point || m_guidePoints.contains(point))
        return false;
    const bool clash = guidePointIdExists(point->id);
    if (clash)
        point->id = GuidePoint::nextId();
    m_guidePoints.append(point);
    return clash;
}

void ProjectManger::insertGuidePoint(int index, GuidePoint* point)
{
    if (!point || m_guidePoints.contains(point))
        return;
    // The index is clamped to the list: with three points, 9 appends at the end and -1 inserts at
    // the front.
    m_guidePoints.insert(qBound(0, index, m_guidePoints.size()), point);
}

bool ProjectManger::deleteGuidePoint(int position)
{
    // Positions count from 1, as findGuidePoint() reports them, so position 1 is the entry at
    // index 0 and 0 is refused.
    if (position < 1 || position > m_guidePoints.size())
        return false;
    delete m_guidePoints.takeAt(position - 1);
    announce(ModelChange::of(ModelChange::Subject::Guide));
    return true;
}

void ProjectManger::removeGuidePointsOfScene(int sceneId)
{
    const QString id = QString::number(sceneId);
    // Partitioning keeps the remaining points in order and gathers the others, still valid, at the
    // end where they can be deleted. std::remove_if would leave unspecified pointers there. The id
    // is compared as text because guide points store it that way.
    const auto kept = std::stable_partition(m_guidePoints.begin(), m_guidePoints.end(),
                                            [&id](const GuidePoint* p) { return p->sceneId != id; });
    // No point belonged to the scene, so nothing is announced.
    if (kept == m_guidePoints.end())
        return;
    qDeleteAll(kept, m_guidePoints.end());
    m_guidePoints.erase(kept, m_guidePoints.end());
    announce(ModelChange::of(ModelChange::Subject::Guide));
}

GuidePoint* ProjectManger::guidePointToEdit(int id) const
{
    int position = 0;
    // The search returns a const point; its position, less one, fetches the same entry from the
    // list as one that can be changed.
    return findGuidePoint(id, &position) ? m_guidePoints.value(position - 1) : nullptr;
}

const GuidePoint* ProjectManger::findGuidePoint(int id, int* position) const
{
    for (int i = 0; i < m_guidePoints.size(); ++i) {
        if (m_guidePoints.at(i)->id == id) {
            if (position)
                *position = i + 1;
            return m_guidePoints.at(i);
        }
    }
    // An unknown id gives the position behind the last point: 4 in a list of three, and 1 in an
    // empty list.
    if (position)
        *position = m_guidePoints.size() + 1;
    return nullptr;
}

bool ProjectManger::guidePointIdExists(int id) const
{
    return findGuidePoint(id, nullptr) != nullptr;
}

Json::Value ProjectManger::guideJson() const
{
    return GuideJson::guideJson(m_guidePoints);
}

Json::Value ProjectManger::guideSettingJson(bool initPlay) const
{
    return GuideJson::settingJson(initPlay, m_guideSetting.hideUI, m_guideSetting.loop,
                                  m_guideSetting.closeAudio);
}

Json::Value ProjectManger::webMapJson(PublishFiles* publish) const
{
    const Json::Value map = WebMapJson::build(m_earthMap, getAllScenes(false), publish);
    qCDebug(zlvTrace) << "ProjectManger::webMapJson" << QString::fromStdString(ZLVJson::toStyledString(map));
    return map;
}

// ---------------------------------------------------------------- messages

void ProjectManger::reportToUser(QString message)
{
    qCritical() << message;
    emit sigReportToUser(message);
}

void ProjectManger::reportToUserLater(const QString& message)
{
    UserReports::later(message);
}


// ---------------------------------------------------------------- the project's life: session and jobs

ProjectManger::SaveStart ProjectManger::beginSave(quint64 saveTicket, const QString& path, bool overwriteChanged)
{
    // Gathers all that a save needs from the project in one step and on the project's own thread,
    // as the members are read without a lock. The job goes on with these copies while the user may
    // edit or close the project.
    Q_ASSERT(QThread::currentThread() == thread());
    SaveStart start;
    // This empties the queue. The paths are kept under the save's ticket until it ends, and handed
    // back by the failure and refusal handlers if the file is not written.
    start.deletions = takePendingDeletePaths();
    start.usedPaths = usedContentPaths();
    deleteOnSave().beginSave(saveTicket, start.deletions);
    start.projectFile = m_projectFilePath;
    start.projectDir = m_projectDir;
    // An ordinary save expects the file as it was last read or written. One that overwrites a
    // change expects the version found when the earlier save was refused.
    start.expectedStamp = overwriteChanged ? m_changedFileStamp : expectedFileStamp(path);
    // The digest describes the file last read or written, so it is passed on only when that same
    // file is the target.
    if (m_fileStamp.isFor(path))
        start.savedDigest = m_savedText.digest();
    start.readOnly = m_readOnly;
    start.named = NamedContent::of(*this);
    return start;
}

void ProjectManger::recordSaveWritten(quint64 saveTicket, const ProjectFileStamp& found)
{
    // Before the signal, so its receivers no longer see them pending.
    deleteOnSave().endSave(saveTicket);
    // The text on disk may be a newer save's: the stamp's checksum tells.
    if (found.isFor(m_projectFilePath)) {
        // Reached only if the written file is the open project's. A save that ends after another
        // project was opened leaves that project's stamp and digest alone.
        m_fileStamp = found;
        // isModified() compares this value with textDigest(), so the stamp's checksum has to be
        // computed in the same way as SavedTextDigest does it.
        m_savedText.record(found.checksum());
    }
    // Emitted here: a receiver, whatever its connection, finds the written
    // text recorded.
    emit sigSaveSuccess();
}

void ProjectManger::recordSaveRefused(quint64 saveTicket, const QString& projectFile,
                                      const QStringList& keptDeletions, const ProjectFileStamp& found)
{
    handleSaveRefused(saveTicket, projectFile, keptDeletions, found);
}

void ProjectManger::recordSaveFailed(quint64 saveTicket, const QString& projectFile, const QString& path,
                                     const QStringList& keptDeletions, const QString& cause)
{
    handleSaveFailure(saveTicket, projectFile, path, keptDeletions, cause);
}

void ProjectManger::removeAfterSave(const QStringList& paths, const QString& projectDir, const QStringList& usedPaths,
                                   const NamedContent& named) const
{
    removePaths(paths, projectDir, usedPaths, named);
}

void ProjectManger::recordFileAsRead(const ProjectFileStamp& stamp)
{
    // Later saves compare the file on disk with this stamp. The digest is taken from memory, so
    // the records must be fully in place before this call.
    m_fileStamp = stamp;
    takeTextAsRead();
}

void ProjectManger::openProjectFile(const QString& path, Access access)
{
    // The order is fixed: clearing resets the read-only flag, so it is set afterwards, and load()
    // copies it into its job, so it is set before that.
    clearProject();
    m_readOnly = access == Access::ReadOnly;
    load(path);
    // The reader tells the old picture names from the new ones by the files present.
    m_imageNaming = ImageNamingUnknown;
}

void ProjectManger::useDialogFolders(const QString& imageFolder, const QString& musicFolder,
                                     const QString& videoFolder)
{
    m_imagePath = imageFolder;
    m_musicPath = musicFolder;
    m_videoPath = videoFolder;
}

bool ProjectManger::editHotspotOnMap(int sceneId, int hotspotIndex, const QString& title, int targetSceneId)
{
    SceneManage* scene = findScene(sceneId);
    if (!scene)
        return false;
    const QList<AbstractHotspot*> hotspots = scene->getHotspots();
    // A false result means that the scene or the hotspot was not found. A call that finds the
    // hotspot but changes nothing still returns true, without an announcement.
    if (hotspotIndex < 0 || hotspotIndex >= hotspots.size())
        return false;
    AbstractHotspot* hotspot = hotspots.at(hotspotIndex);
    AbstractHotspotData* data = hotspot->editHotspotData();
    // Compared before the title is overwritten, since the announcement below depends on it.
    const bool retitled = data->title != title;
    data->title = title;
    // A target that names no scene (also the 0 of a page that sends none)
    // would cut the switch off, and one to its own scene would go nowhere:
    // the switch keeps the scene it leads to.
    bool retargeted = false;
    if (hotspot->getType() == HotspotTurnScene && targetSceneId != sceneId) {
        auto* sceneSwitch = static_cast<TrunsSceneHotspot*>(hotspot);
        // The type test above makes the cast valid. The old target is read first because
        // pointSceneSwitchAt() also succeeds when the target stays the same, and that is no change
        // to announce.
        const int oldTarget = sceneSwitch->getData()->targetId;
        retargeted = pointSceneSwitchAt(sceneSwitch, targetSceneId) && oldTarget != targetSceneId;
    }
    if (retitled || retargeted) {
        // One announcement covers both edits. It names the field when just one changed, and leaves
        // the name empty when title and target changed together.
        const QString field = !retargeted ? QStringLiteral("title")
                                          : !retitled ? QStringLiteral("hotpint_targetId") : QString();
        announce(ModelChange::ofHotspot(sceneId, hotspot->getId(), field));
    }
    return true;
}

// ---------------------------------------------------------------- the scene editor's and the hotspot rows' edits

bool ProjectManger::withdrawDeletePath(const QString& path)
{
    return deleteOnSave().withdraw(path);
}

bool ProjectManger::setGuideSetting(const GuideSetting& setting)
{
    const GuideSetting& now = m_guideSetting;
    // The fields are compared one by one, so a field added to GuideSetting has to be added here
    // too, or a change to it alone would be dropped.
    if (now.InitialDisplayMode == setting.InitialDisplayMode && now.hideUI == setting.hideUI
        && now.loop == setting.loop && now.closeAudio == setting.closeAudio)
        return false;
    m_guideSetting = setting;
    announce(ModelChange::ofProject(QStringLiteral("guideSetting")));
    return true;
}

bool ProjectManger::setEarthMapView(double lng, double lat, int zoom)
{
    // Checked before the comparison below, because NaN differs from everything, itself included,
    // and would pass for a new value each time.
    if (!allFinite({lng, lat}))
        return false;
    MapData* map = m_earthMap ? m_earthMap->editMapData() : nullptr;
    if (!map || (map->lng == lng && map->lat == lat && map->zoom == zoom))
        return false;
    map->lng = lng;
    map->lat = lat;
    map->zoom = zoom;
    announce(ModelChange::of(ModelChange::Subject::EarthMap, QStringLiteral("zoom")));
    return true;
}

GuidePoint* ProjectManger::insertNewGuidePoint(int index, const QString& title, const QString& sceneId)
{
    auto* point = new GuidePoint;
    point->title = title;
    point->sceneId = sceneId;
    // The list owns the point from here on; the returned pointer is for use only and must not be
    // deleted by the caller.
    insertGuidePoint(index, point);
    announce(ModelChange::of(ModelChange::Subject::Guide));
    return point;
}

GuidePoint* ProjectManger::addPageGuidePoint(int id, const QString& title, int sceneId, double pan, double tilt,
                                              double fov, bool* renumbered)
{
    auto* point = new GuidePoint;
    point->id = id;
    point->title = title;
    point->pos = {pan, tilt, fov};
    // The page knows the point already: it stays, at its scene's opening view.
    const SceneManage* scene = findScene(sceneId);
    // One value that is not finite replaces the whole view, so that pan, tilt and field of view
    // come from the same source and not from a mixture of two.
    if (!allFinite({pan, tilt, fov}) && scene && scene->getData())
        point->pos = {scene->getData()->initPan, scene->getData()->initTilt, scene->getData()->initFov};
    point->sceneId = QString::number(sceneId);
    const bool changed = addGuidePointWithUniqueId(point);
    // The page still knows the point by the id it sent. When that id was taken, it has to read the
    // new one from the returned point.
    if (renumbered)
        *renumbered = changed;
    announce(ModelChange::of(ModelChange::Subject::Guide));
    return point;
}

bool ProjectManger::renameGuidePoint(int id, const QString& title)
{
    GuidePoint* point = guidePointToEdit(id);
    // An unknown id and an unchanged title both give false: the result says whether something
    // changed, not whether the point exists.
    if (!point || point->title == title)
        return false;
    point->title = title;
    announce(ModelChange::of(ModelChange::Subject::Guide, QStringLiteral("title")));
    return true;
}

bool ProjectManger::setGuidePointDuration(int id, int seconds)
{
    GuidePoint* point = guidePointToEdit(id);
    if (!point || point->duration == seconds)
        return false;
    point->duration = seconds;
    announce(ModelChange::of(ModelChange::Subject::Guide, QStringLiteral("duration")));
    return true;
}

bool ProjectManger::setGuidePointView(int id, const QString& title, double pan, double tilt, double fov)
{
    if (!allFinite({pan, tilt, fov}))
        return false;
    GuidePoint* point = guidePointToEdit(id);
    const QList<double> pos{pan, tilt, fov};
    // The view is compared exactly, without a tolerance, so the smallest turn counts as a change.
    // Title and view are set together and announced once.
    if (!point || (point->title == title && point->pos == pos))
        return false;
    point->title = title;
    point->pos = pos;
    announce(ModelChange::of(ModelChange::Subject::Guide, QStringLiteral("pos")));
    return true;
}

// ---------------------------------------------------------------- the scene editor's edits of the guide

void ProjectManger::markGuideArrival(GuidePoint* point)
{
    // Only the pointer's value is compared with the list, so asking about a point that has been
    // deleted meanwhile does not read its memory.
    if (!point || !m_guidePoints.contains(point))
        return;
    point->duration = 1;
    announce(ModelChange::of(ModelChange::Subject::Guide, QStringLiteral("duration")));
}
