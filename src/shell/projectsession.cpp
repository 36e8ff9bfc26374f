#include "projectsession.h"

#include "configdata.h"
#include "maindlgconfig.h"
#include "projectfilereader.h"
#include "projecthold.h"
#include "projectjobs.h"
#include "projectmanger.h"
#include "projectsaverequest.h"
#include "projectsessionuser.h"
#include "runningjobsquestion.h"
#include "runtimeinfo.h"
#include "workerjob.h"
#include "zlvfileutils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <memory>

// The texts below were written, and translated, as the main window's: they
// keep its translation context, so every language shows them as before.

namespace {

const int kDefaultAutosaveMsec = 60000;

QString recentTimeText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

ProjectSession::ProjectSession(ProjectSessionUser* user, QObject* parent)
    : QObject(parent)
    , m_user(user)
    , m_config(ConfigData::instance())
{
    ProjectManger* project = ProjectManger::instance();
    connect(project, &ProjectManger::sigSaveSuccess, this, &ProjectSession::onSaveSucceeded, Qt::QueuedConnection);
    // A failed write ends the save as well; it shows no saved notice.
    connect(project, &ProjectManger::sigSaveFailed, this, &ProjectSession::onSaveFailed, Qt::QueuedConnection);
    connect(project, &ProjectManger::sigFileChangedOnDisk, this, &ProjectSession::onProjectFileChanged,
            Qt::QueuedConnection);
    // The scene editor's "Done".
    connect(ProjectSaveRequest::instance(), &ProjectSaveRequest::saveRequested, this, &ProjectSession::save);

    m_autosaveTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_autosaveTimer, &QTimer::timeout, this, [this]() { startSave(true); });
    m_autosaveTimer.start(kDefaultAutosaveMsec);
}

// ---------------------------------------------------------------- open and load

void ProjectSession::openProject(const QString& chosenPath)
{
    const QString path = ProjectFileReader::realPath(chosenPath);
    if (path.isEmpty())
        return;
    QString refusal;
    switch (checkOpen(path, &refusal)) {
    case OpenCheck::AlreadyOpen:
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "hint"),
                    QCoreApplication::translate("ZLVMainWidget", "project already open"),
                    QCoreApplication::translate("ZLVMainWidget", "confrim"));
        return;
    case OpenCheck::Missing:
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "hint"),
                    QCoreApplication::translate("ZLVMainWidget", "project not exist!"),
                    QCoreApplication::translate("ZLVMainWidget", "confrim"));
        return;
    case OpenCheck::NotAProject:
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "hint"), refusal,
                    QCoreApplication::translate("ZLVMainWidget", "confrim"));
        return;
    case OpenCheck::OtherEdition:
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "Hint"),
                    QCoreApplication::translate("ZLVMainWidget", "Version Exceptions!"),
                    QCoreApplication::translate("ZLVMainWidget", "Confirm"));
        return;
    case OpenCheck::Openable:
        break;
    }
    if (!settleBeforeReplace())
        return;
    loadProject(path);
}

ProjectSession::OpenCheck ProjectSession::checkOpen(const QString& path, QString* refusal)
{
    const ProjectManger* project = ProjectManger::instance();
    // Open read-only, it is opened again once the other program has let it go.
    if (path == project->m_projectFilePath && !project->isReadOnly())
        return OpenCheck::AlreadyOpen;
    if (!ZLVFileUtils::isFile(path))
        return OpenCheck::Missing;
    const QString problem = project->openRefusal(path);
    if (!problem.isEmpty()) {
        if (refusal)
            *refusal = problem;
        return OpenCheck::NotAProject;
    }
    if (!project->isSameEdition(path))
        return OpenCheck::OtherEdition;
    return OpenCheck::Openable;
}

bool ProjectSession::loadProject(const QString& path)
{
    if (!ZLVFileUtils::isFile(path))
        return false;
    // A project another program holds is its: opened read-only, if at all.
    ProjectManger::Access access = ProjectManger::Access::Writable;
    if (!ProjectHold::takeFor(path, m_user, &access))
        return false;
    m_toldFileChanged = false;
    ProjectManger::instance()->openProjectFile(path, access);
    const QString forwardPath = QDir::fromNativeSeparators(path);
    if (!forwardPath.isEmpty()) {
        m_config->rememberLastFolder(forwardPath);
        m_config->addRecentProject(forwardPath, recentTimeText());
    }
    return true;
}

bool ProjectSession::createProject(const QString& name, const QString& location)
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    if (!project->newProject(name, location) || !isProjectFolderComplete(location + QLatin1Char('/') + name)) {
        // Leave no half-made project open.
        project->clearProject();
        ProjectHold::release();
        return false;
    }
    ProjectHold::takeNew(project->m_projectFilePath);
    m_toldFileChanged = false;
    m_config->rememberNewProjectLocation(location);
    const QString fileName = ZLVFileUtils::isProjectFile(name) ? name : name + QStringLiteral(".zlv");
    m_config->addRecentProject(location + QLatin1Char('/') + name + QLatin1Char('/') + fileName, recentTimeText());
    return true;
}

bool ProjectSession::isProjectFolderComplete(const QString& folder)
{
    QStringList subFolders = ProjectManger::instance()->m_subDirs;
    subFolders << QStringLiteral("/Logo");
    for (const QString& sub : qAsConst(subFolders)) {
        if (!QFileInfo(folder + sub).isDir())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- tour settings

void ProjectSession::loadTourSettings()
{
    MainDlgConfig* store = MainDlgConfig::instance();
    m_tourSettingsFolder = ProjectManger::instance()->m_projectDir;
    store->loadConfig();
    m_toldSettingsChanged = false;
    store->takeTextAsRead();
}

bool ProjectSession::holdsThisProjectsTourSettings() const
{
    const QString folder = ProjectManger::instance()->m_projectDir;
    return !folder.isEmpty() && folder == m_tourSettingsFolder;
}

bool ProjectSession::saveTourSettings(bool autosave)
{
    // Nothing of this project's settings has been changed here before they
    // were read (a save between the install of a project and the read).
    if (!holdsThisProjectsTourSettings())
        return true;
    MainDlgConfig* store = MainDlgConfig::instance();
    if (store->saveConfig())
        return true;
    if (store->changedOnDisk())
        return settleChangedTourSettings(autosave);
    m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"),
                QCoreApplication::translate("ZLVMainWidget", "The tour settings \"%1\" could not be written: %2")
                    .arg(store->settingsFilePath(), store->saveError()),
                QCoreApplication::translate("ZLVMainWidget", "sure"));
    return false;
}

bool ProjectSession::settleChangedTourSettings(bool autosave)
{
    MainDlgConfig* store = MainDlgConfig::instance();
    const QString name = QFileInfo(store->settingsFilePath()).fileName();
    if (autosave) {
        if (!m_toldSettingsChanged) {
            m_toldSettingsChanged = true;
            m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"),
                        QCoreApplication::translate(
                            "ZLVMainWidget",
                            "Another program changed the tour settings file \"%1\" since it was opened or saved "
                            "here. The autosave does not write over it; your changes are kept here until you save "
                            "and choose what happens to them.")
                            .arg(name),
                        QCoreApplication::translate("ZLVMainWidget", "sure"));
        }
        return false;
    }
    const int answer = m_user->ask(
        QCoreApplication::translate("ZLVMainWidget", "hint"),
        QCoreApplication::translate(
            "ZLVMainWidget",
            "Another program changed the tour settings file \"%1\" since it was opened or saved here. "
            "Load its version (your changes to the tour settings here are lost) or write yours over it?")
            .arg(name),
        QCoreApplication::translate("ZLVMainWidget", "Load theirs"),
        QCoreApplication::translate("ZLVMainWidget", "Overwrite"));
    if (answer == ProjectSessionUser::CenterButton) {
        loadTourSettings();
        return true;
    }
    if (answer != ProjectSessionUser::RightButton)
        return false;
    if (store->overwriteChangedConfig()) {
        m_toldSettingsChanged = false;
        return true;
    }
    const QString why = store->changedOnDisk()
        ? QCoreApplication::translate("ZLVMainWidget", "another program changed it again")
        : store->saveError();
    m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"),
                QCoreApplication::translate("ZLVMainWidget", "The tour settings \"%1\" could not be written: %2")
                    .arg(store->settingsFilePath(), why),
                QCoreApplication::translate("ZLVMainWidget", "sure"));
    return false;
}

// ---------------------------------------------------------------- save and autosave

void ProjectSession::save()
{
    // Dropping it would leave the user's request undone without a word.
    if (m_saving) {
        m_saveAgain = true;
        return;
    }
    startSave(false);
}

void ProjectSession::startSaveAskedDuringSave()
{
    if (!m_saveAgain || m_saving)
        return;
    m_saveAgain = false;
    startSave(false);
}

void ProjectSession::startSave(bool autosave)
{
    if (m_saving)
        return;
    ProjectManger* project = ProjectManger::instance();
    // Without a project there is no file to write.
    if (!project->isProjectOpen())
        return;
    m_saving = true;
    m_autosaving = autosave;
    // The tour settings follow once the project file has landed: a save that
    // is refused (another program changed the file, and the user loads
    // theirs) or fails writes none of them.
    project->save(project->m_projectFilePath);
}

void ProjectSession::setAutosaveInterval(int msec)
{
    m_autosaveTimer.start(msec);
}

void ProjectSession::onSaveSucceeded()
{
    const bool autosave = m_autosaving;
    m_savingSettingsFailed = !saveTourSettings(autosave);
    m_saving = false;
    m_autosaving = false;
    m_shownSaveFailure.clear();
    m_toldFileChanged = false;
    if (m_saveWaitLoop)
        m_saveWaitLoop->quit();
    // Part of the content is not on disk when the tour settings were not written.
    if (!m_savingSettingsFailed)
        emit saved();
    startSaveAskedDuringSave();
}

void ProjectSession::onSaveFailed(const QString& path, const QString& cause)
{
    // Saves run on this thread (saveProjectNow) report through their caller.
    const bool started = m_saving;
    const bool autosave = m_autosaving;
    m_saving = false;
    m_autosaving = false;
    if (m_saveWaitLoop)
        m_saveWaitLoop->quit();
    qWarning() << "main window: the project could not be saved:" << cause;
    // An autosave that keeps failing for the same cause is told once; a save
    // the user asked for is always answered.
    if (started && !(autosave && cause == m_shownSaveFailure)) {
        m_shownSaveFailure = cause;
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"), saveFailureText(path, cause),
                    QCoreApplication::translate("ZLVMainWidget", "sure"));
    }
    startSaveAskedDuringSave();
}

void ProjectSession::onProjectFileChanged(const QString& path)
{
    const bool started = m_saving;
    const bool autosave = m_autosaving;
    m_saving = false;
    m_autosaving = false;
    if (m_saveWaitLoop)
        m_saveWaitLoop->quit();
    // Saves run on this thread (saveProjectNow) ask through their caller.
    if (!started)
        return;
    if (autosave) {
        // The user's own save asks what to do with the change.
        if (m_saveAgain) {
            startSaveAskedDuringSave();
            return;
        }
        if (m_toldFileChanged)
            return;
        m_toldFileChanged = true;
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"),
                    QCoreApplication::translate(
                        "ZLVMainWidget",
                        "Another program changed the project file \"%1\" since it was opened or saved here. "
                        "The autosave does not write over it; your changes are kept here until you save "
                        "and choose what happens to them.")
                        .arg(QFileInfo(path).fileName()),
                    QCoreApplication::translate("ZLVMainWidget", "sure"));
        return;
    }
    ProjectManger* project = ProjectManger::instance();
    switch (askAboutChangedFile(path)) {
    case ChangedFileChoice::ReloadTheirs:
        loadProject(path);
        break;
    case ChangedFileChoice::SaveMineAsCopy:
        m_saving = true;
        rememberProjectFile(project->switchToCopyBeside());
        emit projectFileSwitched();
        project->save(project->m_projectFilePath);
        break;
    case ChangedFileChoice::Overwrite:
        m_saving = true;
        project->saveOverwritingChange(path);
        break;
    case ChangedFileChoice::Keep:
        break;
    }
    // The question answered the request made meanwhile as well.
    m_saveAgain = false;
}

ProjectSession::ChangedFileChoice ProjectSession::askAboutChangedFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const int theirsOrMine = m_user->ask(
        QCoreApplication::translate("ZLVMainWidget", "hint"),
        QCoreApplication::translate(
            "ZLVMainWidget",
            "Another program changed the project file \"%1\" since it was opened or saved here. "
            "Load its version (your changes here are lost) or keep yours?")
            .arg(name),
        QCoreApplication::translate("ZLVMainWidget", "Load theirs"),
        QCoreApplication::translate("ZLVMainWidget", "Keep mine"));
    if (theirsOrMine == ProjectSessionUser::CenterButton)
        return ChangedFileChoice::ReloadTheirs;
    if (theirsOrMine != ProjectSessionUser::RightButton)
        return ChangedFileChoice::Keep;
    const int copyOrOverwrite = m_user->ask(
        QCoreApplication::translate("ZLVMainWidget", "hint"),
        QCoreApplication::translate(
            "ZLVMainWidget",
            "Save your version as a copy beside \"%1\", which stays as the other program left it, "
            "or write your version over it?")
            .arg(name),
        QCoreApplication::translate("ZLVMainWidget", "Save mine as a copy"),
        QCoreApplication::translate("ZLVMainWidget", "Overwrite"));
    if (copyOrOverwrite == ProjectSessionUser::CenterButton)
        return ChangedFileChoice::SaveMineAsCopy;
    if (copyOrOverwrite == ProjectSessionUser::RightButton)
        return ChangedFileChoice::Overwrite;
    return ChangedFileChoice::Keep;
}

void ProjectSession::rememberProjectFile(const QString& path)
{
    const QString forwardPath = QDir::fromNativeSeparators(path);
    m_config->rememberLastFolder(forwardPath);
    m_config->addRecentProject(forwardPath, recentTimeText());
}

QString ProjectSession::saveFailureText(const QString& path, const QString& cause) const
{
    return QCoreApplication::translate("ZLVMainWidget", "The project %1 could not be saved: %2")
        .arg(QFileInfo(path).fileName(), cause);
}

bool ProjectSession::saveProjectNow(bool* written)
{
    // One save at a time: a running save ends first, so that its end is not
    // taken for this one's.
    waitForRunningSave();
    ProjectManger* project = ProjectManger::instance();
    bool changed = false;
    const auto wrote = [written](bool ok) {
        if (written)
            *written = ok;
        return ok;
    };
    if (wrote(runSaveHere(false, &changed)))
        return true;
    if (!changed)
        return false;
    switch (askAboutChangedFile(project->m_projectFilePath)) {
    case ChangedFileChoice::ReloadTheirs:
        // Their file stays as it is; what replaces or closes the project goes on.
        return true;
    case ChangedFileChoice::SaveMineAsCopy:
        rememberProjectFile(project->switchToCopyBeside());
        emit projectFileSwitched();
        return wrote(runSaveHere(false, &changed));
    case ChangedFileChoice::Overwrite:
        return wrote(runSaveHere(true, &changed));
    case ChangedFileChoice::Keep:
        break;
    }
    m_lastSaveFailure =
        QCoreApplication::translate("ZLVMainWidget", "The project %1 was not saved: another program changed its file.")
            .arg(QFileInfo(project->m_projectFilePath).fileName());
    return false;
}

bool ProjectSession::runSaveHere(bool overwriteChanged, bool* changed)
{
    ProjectManger* project = ProjectManger::instance();
    bool failed = false;
    *changed = false;
    const QMetaObject::Connection failWatch = connect(
        project, &ProjectManger::sigSaveFailed, this,
        [this, &failed](const QString& path, const QString& cause) {
            failed = true;
            m_lastSaveFailure = saveFailureText(path, cause);
        },
        Qt::DirectConnection);
    const QMetaObject::Connection changeWatch = connect(
        project, &ProjectManger::sigFileChangedOnDisk, this, [changed](const QString&) { *changed = true; },
        Qt::DirectConnection);
    // Without a thread the job runs here and is done when onSaveProject returns.
    WorkerJob job;
    job.m_savePath = project->m_projectFilePath;
    job.m_overwriteChanged = overwriteChanged;
    job.prepareSave();
    job.onSaveProject();
    disconnect(failWatch);
    disconnect(changeWatch);
    if (failed || *changed)
        qWarning() << "main window: the open project could not be saved:" << project->m_projectFilePath;
    return !failed && !*changed;
}

void ProjectSession::waitForRunningSave()
{
    if (!m_saving)
        return;
    QEventLoop loop;
    m_saveWaitLoop = &loop;
    while (m_saving)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_saveWaitLoop = nullptr;
}

// ---------------------------------------------------------------- save as

void ProjectSession::saveProjectAs(const QString& path)
{
    // The chosen name becomes a folder holding "<name>.zlv"; a name typed with
    // the extension must not give "<name>.zlv/<name>.zlv.zlv".
    QString target = QDir::fromNativeSeparators(path);
    if (target.endsWith(QLatin1String(".zlv"), Qt::CaseInsensitive))
        target.chop(4);
    if (target.isEmpty())
        return;
    // The name becomes the project's file and folder name: a separator in it
    // makes a project that can never be saved (a backslash is one elsewhere).
    if (QFileInfo(target).fileName().contains(QLatin1Char('\\'))) {
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "hint"),
                    QCoreApplication::translate("ZLVMainWidget",
                                                "The project name \"%1\" cannot contain \"/\" or \"\\\". Choose another name.")
                        .arg(QFileInfo(target).fileName()),
                    QCoreApplication::translate("ZLVMainWidget", "sure"));
        return;
    }
    auto* thread = new QThread;
    auto* job = new WorkerJob;
    job->m_savePath = target;
    // The copy takes the tour settings as they are now; the original's file
    // keeps what its last save wrote, so a later "don't save" holds for them too.
    if (holdsThisProjectsTourSettings() && !MainDlgConfig::instance()->isLoading())
        job->m_tourSettingsText = MainDlgConfig::instance()->settingsText();
    // The snapshot is taken here, on the model's thread.
    job->prepareSaveAs();
    job->moveToThread(thread);
    connect(thread, &QThread::started, job, &WorkerJob::onSaveAsProject);
    auto errors = std::make_shared<QStringList>();
    connect(job, &WorkerJob::error, this, [errors](const QString& error) {
        qWarning() << "save as:" << error;
        *errors << error;
    });
    connect(job, &WorkerJob::finished, job, &QObject::deleteLater);
    connect(job, &WorkerJob::finished, this, &ProjectSession::copyFinished);
    connect(job, &WorkerJob::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    // The job's end reaches this thread only through its event loop, which
    // runs inside the wait: the end cannot pass before the wait has begun.
    m_user->waitForCopy();
    // A link to an empty folder takes the copy into the folder it leads to.
    const QFileInfo chosen(target);
    const QString where =
        QDir::toNativeSeparators(chosen.isSymLink() && errors->isEmpty() ? chosen.canonicalFilePath() : target);
    if (!errors->isEmpty())
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"),
                    QCoreApplication::translate("ZLVMainWidget", "The project could not be saved as \"%1\": %2")
                        .arg(where, errors->join(QStringLiteral("; "))),
                    QCoreApplication::translate("ZLVMainWidget", "sure"));
    else
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "hint"),
                    QCoreApplication::translate("ZLVMainWidget", "The copy of the project is saved in %1.").arg(where),
                    QCoreApplication::translate("ZLVMainWidget", "sure"));
}

// ---------------------------------------------------------------- unsaved changes

bool ProjectSession::hasUnsavedChanges()
{
    ProjectManger* project = ProjectManger::instance();
    if (!project->isProjectOpen())
        return false;
    return MainDlgConfig::instance()->isModified() || project->isModified();
}

bool ProjectSession::saveAllNow()
{
    // An autosave may be writing: let it end, then write what the project
    // holds now.
    waitForRunningSave();
    m_lastSaveFailure.clear();
    // The project file first: only a file that landed takes its settings
    // with it (their file loaded instead writes none). A failure of the tour
    // settings has been shown by saveTourSettings.
    bool written = false;
    if (!saveProjectNow(&written))
        return false;
    if (!written)
        return true;
    return saveTourSettings();
}

bool ProjectSession::settleBeforeReplace()
{
    // The work still running for the project ends with it, before the
    // save question: what it finished is then part of what is saved.
    if (!RunningJobsQuestion::settle(m_user))
        return false;
    if (!hasUnsavedChanges()) {
        leaveAsItsFileNamesIt();
        return true;
    }
    const int answer = m_user->ask(QCoreApplication::translate("ZLVMainWidget", "hint"),
                                   QCoreApplication::translate("ZLVMainWidget", "project is updata, do you wana save?"),
                                   QCoreApplication::translate("ZLVMainWidget", "confrim"),
                                   QCoreApplication::translate("ZLVMainWidget", "cancel"));
    if (answer == ProjectSessionUser::Closed)
        return false;
    // "Don't save" leaves the files as they were last read or written.
    if (answer != ProjectSessionUser::CenterButton) {
        leaveAsItsFileNamesIt();
        return true;
    }
    if (saveAllNow())
        return true;
    // The user asked to keep the changes: the project is not replaced.
    if (!m_lastSaveFailure.isEmpty())
        m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"), m_lastSaveFailure,
                    QCoreApplication::translate("ZLVMainWidget", "sure"));
    return false;
}

void ProjectSession::leaveAsItsFileNamesIt()
{
    // What the project's jobs made and its file does not name goes with
    // the changes: the file on disk is the one a running save leaves.
    waitForRunningSave();
    ProjectJobs::instance()->discardUnsavedResults();
}

bool ProjectSession::settleBeforeClose()
{
    if (!RunningJobsQuestion::settle(m_user))
        return false;
    if (hasUnsavedChanges()) {
        const int answer = m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"),
                                       QCoreApplication::translate("ZLVMainWidget", "do you wanna save thr project?"),
                                       QCoreApplication::translate("ZLVMainWidget", "yes"),
                                       QCoreApplication::translate("ZLVMainWidget", "no"));
        if (answer == ProjectSessionUser::Closed)
            return false;
        if (answer == ProjectSessionUser::CenterButton && !saveAllNow()) {
            if (!m_lastSaveFailure.isEmpty())
                m_user->ask(QCoreApplication::translate("ZLVMainWidget", "waring"), m_lastSaveFailure,
                            QCoreApplication::translate("ZLVMainWidget", "sure"));
            return false;
        }
        // "No" leaves the files as they were last read or written.
    }
    // The run must not end while a save is still writing; what the file
    // does not name of the jobs' results goes.
    leaveAsItsFileNamesIt();
    rememberProject();
    return true;
}

bool ProjectSession::saveBeforeTermination()
{
    // Nothing runs on for the project: a copy stopped leaves nothing, and a
    // publish its half-written tour, before the project is saved.
    RunningJobsQuestion::stopAll();
    // The run must not end while a save is still writing.
    waitForRunningSave();
    m_saveAgain = false;
    ProjectManger* project = ProjectManger::instance();
    if (!project->isProjectOpen())
        return true;
    bool saved = true;
    // A file another program changed is never written over without asking.
    // The project file first, as every save: settings written beside a
    // project file that did not land would open with another program's file.
    if (project->isModified()) {
        bool changed = false;
        m_lastSaveFailure.clear();
        if (!runSaveHere(false, &changed)) {
            saved = false;
            qCritical() << "ending on request: the project was not saved:" << project->m_projectFilePath
                        << (changed ? QStringLiteral("another program changed the file") : m_lastSaveFailure);
        }
    }
    MainDlgConfig* store = MainDlgConfig::instance();
    if (!saved) {
        qCritical() << "ending on request: the tour settings were not saved either:" << store->settingsFilePath();
    } else if (holdsThisProjectsTourSettings() && !store->saveConfig()) {
        saved = false;
        qCritical() << "ending on request: the tour settings were not saved:" << store->settingsFilePath()
                    << (store->changedOnDisk() ? QStringLiteral("another program changed the file") : store->saveError());
    }
    rememberProject();
    return saved;
}

// ---------------------------------------------------------------- user settings and recent projects

void ProjectSession::applyUserSettings()
{
    ProjectManger* project = ProjectManger::instance();
    const auto orDocuments = [](const QString& folder) { return folder.isEmpty() ? documentsFolder() : folder; };
    project->useDialogFolders(orDocuments(m_config->getImagePath()), orDocuments(m_config->getMusicPath()),
                              orDocuments(m_config->getVideoPath()));
    // The language is the start-up's: it settled "the system's language"
    // to the one the program speaks, and the settings still say 0.
}

QStringList ProjectSession::recentProjects() const
{
    return m_config->getRecentProjects();
}

void ProjectSession::rememberProject()
{
    ProjectManger* project = ProjectManger::instance();
    m_config->setImagePath(project->m_imagePath);
    m_config->setMusicPath(project->m_musicPath);
    m_config->rememberLanguage(RunTimeInfo::instance()->getLanguage());
    // Without an open project there is nothing to remember as recent.
    if (!project->isProjectOpen())
        return;
    m_config->rememberLastFolder(project->m_projectDir);
    m_config->addRecentProject(project->m_projectFilePath, recentTimeText());
}
