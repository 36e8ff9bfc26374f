#ifndef PROJECTSESSION_H
#define PROJECTSESSION_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class ConfigData;
class ProjectSessionUser;
class QEventLoop;

// The life of the open project: new, open, load, save, autosave, save as,
// the project file or the tour settings changed by another program, the
// unsaved changes offered for saving before the project is replaced or the
// program ends, and the recent projects. It is the one caller of the
// project's new, load and save: every window that makes, opens or saves a
// project asks it. It asks the user through a ProjectSessionUser.
class ProjectSession : public QObject
{
    Q_OBJECT
public:
    explicit ProjectSession(ProjectSessionUser* user, QObject* parent = nullptr);

    // Why a project file cannot replace the open one, checked before
    // anything is closed, the same for every road that opens one.
    enum class OpenCheck { Openable, AlreadyOpen, Missing, NotAProject, OtherEdition };
    // path as ProjectFileReader::realPath gives it. *refusal (may be null)
    // gets the text that tells the user why a NotAProject file cannot be opened.
    static OpenCheck checkOpen(const QString& path, QString* refusal);
    // Makes the project "<location>/<name>" with all its folders, opens it
    // and records it as recent. False, with no project open, when it could
    // not be made whole. The open project is settled first by the caller.
    bool createProject(const QString& name, const QString& location);

    // Opens a project file the way every command does: an already open
    // project, a missing file or a project of the other edition is reported;
    // a modified open project is offered for saving first.
    void openProject(const QString& path);
    // Loads an existing project file into the model and records it as recent.
    // The open project is settled first by the caller (settleBeforeReplace).
    // A project another program holds is opened read-only when the user
    // agrees (ProjectHold); false when nothing was opened.
    bool loadProject(const QString& path);
    // Copies the open project to a new folder while the user waits.
    void saveProjectAs(const QString& path);
    // Saves the open project, tour settings included; a request made while
    // a save runs is carried out once that save has ended. The end arrives
    // from the project manager; a failure is shown to the user.
    void save();

    // Autosave interval in milliseconds (60000 by default).
    void setAutosaveInterval(int msec);
    int autosaveInterval() const { return m_autosaveTimer.interval(); }
    void stopAutosave() { m_autosaveTimer.stop(); }
    // True from the start of a save until the project manager reports its end.
    bool isSaving() const { return m_saving; }

    // Reads the open project's tour settings and takes them, as the pages
    // show them, for what was read.
    void loadTourSettings();
    // Copies the pages into the tour settings and writes them when they
    // changed; false (after showing why) when the file could not be written
    // or another program's change to it was kept.
    [[nodiscard]] bool saveTourSettings(bool autosave = false);

    // True when the open project's file or its tour settings (as the pages
    // show them) differ from what was last read or written.
    bool hasUnsavedChanges();
    // Before the open project is replaced (New, Open): asks first about the
    // work still running for it (RunningJobsQuestion), then whether the
    // unsaved changes are saved and saves them when asked ("don't save"
    // writes nothing). False, after telling why, when the project must stay
    // open: the user closed the question, or the save failed.
    bool settleBeforeReplace();
    // Before the program ends: asks about the running work as before a
    // replacement, then whether the unsaved changes are saved,
    // saves them when asked, waits for a running save and remembers the
    // project. False when the user keeps the program open, or the save failed.
    bool settleBeforeClose();
    // Before the program ends on the system's request, with no one to answer
    // a question: the running work is stopped, then a modified project is saved (a file another program
    // changed is not written over). False when something could not be
    // saved; the cause is logged.
    bool saveBeforeTermination();

    // Default folders and the interface language from the user settings.
    void applyUserSettings();
    // The recent projects, newest last.
    QStringList recentProjects() const;
    // Stores the folders, the language and the open project in the settings.
    void rememberProject();

signals:
    // A save wrote the whole content, tour settings included.
    void saved();
    // The open project's file is now another one (a copy beside it).
    void projectFileSwitched();
    // The copy of a save as has ended, whether or not it was whole.
    void copyFinished();

private:
    enum class ChangedFileChoice { Keep, ReloadTheirs, SaveMineAsCopy, Overwrite };

    void startSave(bool autosave);
    // Starts the save the user asked for while another ran, once none runs.
    void startSaveAskedDuringSave();
    void onSaveSucceeded();
    void onSaveFailed(const QString& path, const QString& cause);
    // A save found the project file changed by another program: an autosave
    // tells it once, a save the user asked for asks what to do.
    void onProjectFileChanged(const QString& path);
    ChangedFileChoice askAboutChangedFile(const QString& path);
    // Another program changed the tour settings file: an autosave tells it
    // once; a save the user asked for asks whether to load theirs or write
    // over it. True when the settings are settled (loaded or written).
    [[nodiscard]] bool settleChangedTourSettings(bool autosave);
    // The open project's file is now the copy at path.
    void rememberProjectFile(const QString& path);
    // Sub-folders that a new project could not make leave it unusable.
    static bool isProjectFolderComplete(const QString& folder);
    // Writes the open project on this thread; false when the file could not be written.
    // written: whether the project file was written (not when their file is loaded instead).
    [[nodiscard]] bool saveProjectNow(bool* written = nullptr);
    // One save of the open project on this thread; *changed tells a save
    // refused because another program changed the file.
    [[nodiscard]] bool runSaveHere(bool overwriteChanged, bool* changed);
    QString saveFailureText(const QString& path, const QString& cause) const;
    // The tour settings, then the project file, on this thread, after a
    // running save has ended. False, with m_lastSaveFailure set, when either
    // was not written.
    [[nodiscard]] bool saveAllNow();
    // True once the open project's tour settings were read: until then the
    // store holds another project's (or none), which are never written into
    // this one's folder.
    bool holdsThisProjectsTourSettings() const;
    // Returns once the save this session started has ended.
    void waitForRunningSave();
    // The project is left as its file names it: once a running save has
    // ended, the results of its jobs that the file does not name are removed.
    void leaveAsItsFileNamesIt();

    ProjectSessionUser* m_user;
    ConfigData* m_config;
    QTimer m_autosaveTimer;

    bool m_saving = false;
    bool m_saveAgain = false; // a save asked for while another ran
    bool m_autosaving = false; // the running save is an autosave
    bool m_savingSettingsFailed = false; // the tour settings of the running save were not written
    bool m_toldFileChanged = false;
    bool m_toldSettingsChanged = false;
    // The cause of the last failed save shown, and the message of the last
    // failed save run on this thread.
    QString m_shownSaveFailure;
    QString m_lastSaveFailure;
    QEventLoop* m_saveWaitLoop = nullptr;
    // The folder of the project whose tour settings were read last.
    QString m_tourSettingsFolder;
};

#endif // PROJECTSESSION_H
