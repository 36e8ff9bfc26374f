/*
 * Drives a real ProjectSession, with the program's single ProjectManger, MainDlgConfig and
 * ConfigData, through save, close, open, copy and shutdown, and checks the files on disk, the
 * model and the questions asked. A scripted user takes the place of the window: it records what it
 * is asked and hands back prepared answers. Two changes serve as markers: the project's loop
 * setting, which goes from on to off, and the unit name in the tour settings. The singletons
 * outlive a test, so the model is emptied before and after it, and running saves must end before
 * the session, the user and the temporary folder go, in that order.
 */
#include "configdata.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "projectsaverequest.h"
#include "projectsession.h"
#include "projectsessionuser.h"
#include "shelltesthelpers.h"
#include "otherinstance.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>


// The life of a project driven without any window: the program runs on a
// QCoreApplication, on which no widget can be made.

namespace {

QByteArray readFile(const QString& path)
{
    // A file that is missing or cannot be opened gives an empty array, the same as an empty file.
    // Where a test compares two reads of the tour settings, a file absent both times therefore
    // counts as unchanged.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user, answering from a script, and the pages, holding one tour setting.
class ScriptedUser : public ProjectSessionUser
{
public:
    // Notes the question before answering, so a test can check wording, buttons and order
    // afterwards. With two buttons the entry reads like "Load theirs|Keep mine", with one just
    // "sure". In the scripts 1 is the centre button, 0 the right one and -1 a question closed
    // without a choice.
    int ask(const QString&, const QString& text, const QString& centerText, const QString& rightText) override
    {
        texts << text;
        buttons << (rightText.isEmpty() ? centerText : centerText + QLatin1Char('|') + rightText);
        return answers.isEmpty() ? CenterButton : answers.takeFirst();
    }

    // Blocks in an event loop until the copy ends or the time is up. The spy is made here, so the
    // signal has to come after this call; one sent earlier would be missed and copyEnded would be
    // false.
    void waitForCopy() override
    {
        ++copyWaits;
        QSignalSpy ended(session, &ProjectSession::copyFinished);
        copyEnded = ended.wait(zlvtest::kEventWaitMs);
    }

    // Not owned. The session's constructor needs the user first, so init fills this in once both
    // exist.
    ProjectSession* session = nullptr;
    QStringList texts;
    QStringList buttons;
    QList<int> answers; // taken in order; the centre button when none is left
    int copyWaits = 0;
    bool copyEnded = false;
    QString pageUnitName; // what the publish page shows
    // The publish page writes the store as the user types.
    void typeUnitName(const QString& name)
    {
        // Both sides change together, as if the page had passed the typing on: the store is what
        // the tests expect to find saved, and the page value is replaced from the store whenever a
        // load of the settings ends.
        pageUnitName = name;
        MainDlgConfig::instance()->m_unitName = name;
    }
    // Run by the pages while they show the settings just read, before they
    // are done: a question of theirs runs events meanwhile.
    std::function<void()> duringPageLoad;
};

} // namespace

// Qt Test runs init and cleanup around each data row, so every row starts with its own temporary
// folder and a freshly opened "current" project, and no row depends on what an earlier one wrote.
class TestProjectSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveWritesProjectAndTourSettings_data();
    void saveWritesProjectAndTourSettings();
    void projectFileChangedByAnotherProgram_data();
    void projectFileChangedByAnotherProgram();
    void closeWithUnsavedChanges_data();
    void closeWithUnsavedChanges();
    void openAnotherProject_data();
    void openAnotherProject();
    void saveAs_data();
    void saveAs();
    void saveAsRefusesSeparatorInName();
    void editorDoneSavesThroughSession_data();
    void editorDoneSavesThroughSession();
    void failedSaveBeforeReplaceKeepsProject_data();
    void failedSaveBeforeReplaceKeepsProject();
    void terminationSavesWithoutAsking_data();
    void terminationSavesWithoutAsking();
    void saveWhileSettingsLoadKeepsUsersSettings();
    void settingsAreNeverSavedIntoAProjectNotYetRead();

private:
    // The project made by init has loop on, which init verifies in the file. Turning it off is
    // thus a real change, and a file that still says loop on has not received it.
    void modifyProject() { ProjectManger::instance()->m_guideSetting.loop = false; }
    // Waits until the session's save has ended and no job of the model runs.
    bool waitForSaveEnd();

    // The session holds a pointer to the user and works on files in the folder, so destruction has
    // to run session, user, folder. Cleanup does so explicitly, and the reverse order of
    // declaration gives the same.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedUser> m_user;
    QScopedPointer<ProjectSession> m_session;
    QString m_projectFile;
};

void TestProjectSession::init()
{
    m_dir.reset(new QTemporaryDir);
    ProjectManger* project = ProjectManger::instance();
    // The model is emptied before the project is made and again after it, so that openProject
    // below starts with no project open and really loads the file. Opening the project that is
    // already open only gives a message.
    project->clearProject();
    m_projectFile = shelltest::createProject(m_dir->path(), QStringLiteral("current"));
    QVERIFY(!m_projectFile.isEmpty());
    project->clearProject();

    m_user.reset(new ScriptedUser);
    m_session.reset(new ProjectSession(m_user.data()));
    m_user->session = m_session.data();
    // What the window does at the end of every load: the pages show the
    // settings read, and the session reads them.
    connect(MainDlgConfig::instance(), &MainDlgConfig::sigLoadEnd, m_session.data(), [this]() {
        // The hook runs before the page takes over the name from the store, so a save made inside
        // it meets a page that still shows the old value.
        if (m_user->duringPageLoad)
            m_user->duringPageLoad();
        m_user->pageUnitName = MainDlgConfig::instance()->m_unitName;
    });
    // The session is the context object of both connections. They end when cleanup destroys it;
    // otherwise the long-lived singletons would call handlers that use a user already deleted, and
    // handlers would pile up from row to row.
    connect(project, &ProjectManger::sigLoadFinish, m_session.data(), [this]() { m_session->loadTourSettings(); });

    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    m_session->openProject(m_projectFile);
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QCOMPARE(project->m_projectFilePath, m_projectFile);
    QVERIFY(ConfigData::instance()->getRecentProjects().contains(m_projectFile));
    QVERIFY(shelltest::fileSaysLoop(m_projectFile));
    QVERIFY(!m_session->hasUnsavedChanges());
    // The tests compare the whole list of texts, so opening must leave it empty.
    QVERIFY(m_user->texts.isEmpty());
}

void TestProjectSession::cleanup()
{
    // The session is null when init stopped before making it, and waitForSaveEnd would dereference
    // it.
    if (m_session)
        QVERIFY(waitForSaveEnd());
    m_session.reset();
    m_user.reset();
    // Objects given to deleteLater wait for an event loop to delete them, and none is running
    // here. Delivering those events now destroys them before the model is cleared and the folder
    // removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProjectManger::instance()->clearProject();
    // Removes the folder with all its files, so it comes after everything that might still write
    // there.
    m_dir.reset();
}

bool TestProjectSession::waitForSaveEnd()
{
    // Both conditions are needed, as the session and the model each report their own work. Events
    // are processed between the checks, so queued signals and timers still run while this waits,
    // and the result is false if time runs out.
    return QTest::qWaitFor(
        [this]() { return !m_session->isSaving() && !ProjectManger::instance()->hasJobsRunning(); },
        zlvtest::kEventWaitMs);
}

// ---------------------------------------------------------------- save and autosave

void TestProjectSession::saveWritesProjectAndTourSettings_data()
{
    QTest::addColumn<bool>("autosave");
    QTest::newRow("save") << false;
    QTest::newRow("autosave") << true;
}

void TestProjectSession::saveWritesProjectAndTourSettings()
{
    QFETCH(bool, autosave);
    // The default is one minute, far longer than the steps below need, so in the plain save row
    // the saves counted are the requested ones.
    QCOMPARE(m_session->autosaveInterval(), 60000);
    modifyProject();
    m_user->typeUnitName(QStringLiteral("typed on the page"));
    QVERIFY(m_session->hasUnsavedChanges());
    QSignalSpy saved(m_session.data(), &ProjectSession::saved);

    if (autosave) {
        // At 20 ms the autosave comes almost at once. The hour set afterwards keeps further
        // autosaves from running into the checks.
        m_session->setAutosaveInterval(20);
        QVERIFY(saved.wait(zlvtest::kEventWaitMs));
        m_session->setAutosaveInterval(3600 * 1000);
    } else {
        // The call returns while the save is still running, which the next check relies on: only
        // then do the two further requests fall into a running save.
        m_session->save();
        QVERIFY(m_session->isSaving());
        // Requests while the first runs are carried out by one save after it.
        m_session->save();
        m_session->save();
        // Three requests give two saves: the first one, and a single one standing for the second
        // and third.
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 2, zlvtest::kEventWaitMs);
    }
    QVERIFY(waitForSaveEnd());

    QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    QVERIFY2(readFile(settings).contains("\"unit_name\" : \"typed on the page\""), readFile(settings).constData());
    QVERIFY(!m_session->hasUnsavedChanges());
    QVERIFY(m_user->texts.isEmpty());
    // Counted again after everything has ended, so a third save that came late would be noticed.
    // The autosave row is left out because at 20 ms the timer may fire more than once.
    if (!autosave)
        QCOMPARE(saved.count(), 2);
}

// ---------------------------------------------------------------- another program's change

void TestProjectSession::projectFileChangedByAnotherProgram_data()
{
    QTest::addColumn<bool>("autosave");
    // The numbers are read by ScriptedUser::ask. {0, 1} means "Keep mine" at the first question
    // and "Save mine as a copy" at the second; {0, -1} keeps mine and then closes the second
    // question, which must leave everything as it was.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("outcome");
    const QString theirsOrMine = QStringLiteral("Load theirs|Keep mine");
    const QString copyOrOverwrite = QStringLiteral("Save mine as a copy|Overwrite");
    QTest::newRow("save: load theirs") << false << QList<int>{1} << QStringList{theirsOrMine} << "theirs loaded";
    QTest::newRow("save: keep mine as a copy") << false << QList<int>{0, 1}
                                               << QStringList{theirsOrMine, copyOrOverwrite} << "copy";
    QTest::newRow("save: keep mine over theirs") << false << QList<int>{0, 0}
                                                 << QStringList{theirsOrMine, copyOrOverwrite} << "overwritten";
    QTest::newRow("save: first question closed") << false << QList<int>{-1} << QStringList{theirsOrMine} << "kept";
    QTest::newRow("save: second question closed") << false << QList<int>{0, -1}
                                                   << QStringList{theirsOrMine, copyOrOverwrite} << "kept";
    // No script is needed: the only button is the centre one, which is the answer given when the
    // list is empty.
    QTest::newRow("autosave: told once, never written") << true << QList<int>{} << QStringList{"sure"} << "kept";
}

void TestProjectSession::projectFileChangedByAnotherProgram()
{
    QFETCH(bool, autosave);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, buttons);
    QFETCH(QString, outcome);
    ProjectManger* project = ProjectManger::instance();
    modifyProject(); // this session's change: "loop" off
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    // Read before the unit name is typed, so it shows what the last save left and reveals any
    // later write of the settings.
    const QByteArray savedSettings = readFile(settings);
    m_user->typeUnitName(QStringLiteral("typed before their change"));
    // A trailing line break leaves the JSON's meaning alone but changes its bytes. The file then
    // differs from the one this session loaded, and the later comparisons can tell theirs from
    // anything this session wrote.
    const QByteArray theirs = readFile(m_projectFile) + "\n"; // theirs: "loop" on
    QVERIFY(zlvtest::otherInstanceSaves(m_projectFile, theirs));
    QSignalSpy refused(project, &ProjectManger::sigFileChangedOnDisk);
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    QSignalSpy switched(m_session.data(), &ProjectSession::projectFileSwitched);
    QSignalSpy saved(m_session.data(), &ProjectSession::saved);
    m_user->answers = answers;

    if (autosave) {
        m_session->setAutosaveInterval(20);
        // Three refusals prove that the autosave kept trying. As the buttons must still be the
        // single "sure" below, the repeated refusals were not told again.
        QTRY_VERIFY_WITH_TIMEOUT(refused.count() >= 3, zlvtest::kEventWaitMs);
        m_session->setAutosaveInterval(3600 * 1000);
    } else {
        m_session->save();
        QVERIFY(refused.wait(zlvtest::kEventWaitMs));
    }
    // The questions may come after the refusal signal, so this keeps trying. The whole list is
    // compared: a question too many, too few or out of order fails.
    QTRY_COMPARE_WITH_TIMEOUT(m_user->buttons, buttons, zlvtest::kEventWaitMs);
    QVERIFY(waitForSaveEnd());
    QVERIFY2(m_user->texts.first().startsWith(QStringLiteral("Another program changed the project file \"current.zlv\"")),
             qPrintable(m_user->texts.first()));

    const QString copy = m_dir->path() + QStringLiteral("/current/current (copy).zlv");
    if (outcome == QLatin1String("theirs loaded")) {
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, zlvtest::kEventWaitMs);
        // This session had turned loop off, so finding it on shows that the model was filled again
        // from their file.
        QVERIFY(project->m_guideSetting.loop);
        QVERIFY(!project->isModified());
        QCOMPARE(readFile(m_projectFile), theirs);
        // Nothing of this session's was written: not the tour settings either.
        QCOMPARE(readFile(settings), savedSettings);
    } else if (outcome == QLatin1String("copy")) {
        // Saving as a copy moves the session to the new file: the model's path and the recent
        // projects follow it, projectFileSwitched is sent once, and the original keeps their
        // bytes.
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, zlvtest::kEventWaitMs);
        QCOMPARE(readFile(m_projectFile), theirs);
        QCOMPARE(project->m_projectFilePath, copy);
        QCOMPARE(switched.count(), 1);
        QVERIFY(!shelltest::fileSaysLoop(copy));
        QVERIFY(ConfigData::instance()->getRecentProjects().contains(copy));
    } else if (outcome == QLatin1String("overwritten")) {
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, zlvtest::kEventWaitMs);
        QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
        QVERIFY(!QFile::exists(copy));
    } else {
        // Closing either question, or the autosave's notice, must write nothing at all: their
        // project file, the saved tour settings and the unsaved change in the model all stay.
        QCOMPARE(saved.count(), 0);
        QCOMPARE(readFile(m_projectFile), theirs);
        QCOMPARE(readFile(settings), savedSettings);
        QVERIFY(project->isModified());
        QVERIFY(!QFile::exists(copy));
    }
    if (outcome != QLatin1String("copy"))
        QCOMPARE(switched.count(), 0);
}

// ---------------------------------------------------------------- close

void TestProjectSession::closeWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saves");
    QTest::newRow("question closed keeps the program") << true << -1 << false << false;
    QTest::newRow("no ends without saving") << true << 0 << true << false;
    QTest::newRow("yes saves and ends") << true << 1 << true << true;
    QTest::newRow("nothing changed asks nothing") << false << 1 << true << false;
}

void TestProjectSession::closeWithUnsavedChanges()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saves);
    // The running save starts before loop is turned off and must not pass the later change off as
    // saved. In the "no" row the file therefore still says loop on and the model still counts as
    // modified once closing is settled.
    if (modified) {
        // An autosave is under way when the user changes the project and closes.
        m_session->save();
        QVERIFY(m_session->isSaving());
        modifyProject();
    }
    // Opening had already filled this in. Emptied, it shows whether closing wrote it, and it must
    // stay empty when the user closes the question and the program goes on.
    ConfigData::instance()->m_lastProjectPath.clear();
    m_user->answers = {answer};

    QCOMPARE(m_session->settleBeforeClose(), closes);
    QCOMPARE(m_user->texts, modified ? QStringList{"do you wanna save thr project?"} : QStringList());
    if (modified)
        QCOMPARE(m_user->buttons, QStringList{"yes|no"});
    // Read straight after settleBeforeClose returns, without waiting, because the program may end
    // at that moment. After "yes" the change has to be on disk by then.
    QCOMPARE(shelltest::fileSaysLoop(m_projectFile), !saves);
    QCOMPARE(ProjectManger::instance()->isModified(), modified && !saves);
    if (closes) {
        QVERIFY2(!m_session->isSaving(), "the program may end while a save is still writing");
        // Closing leaves the project's folder here, whereas opening a project leaves the path of
        // its file, as openAnotherProject checks.
        QCOMPARE(ConfigData::instance()->m_lastProjectPath, QFileInfo(m_projectFile).path());
    } else {
        QVERIFY(ConfigData::instance()->m_lastProjectPath.isEmpty());
    }
}

// ---------------------------------------------------------------- open

void TestProjectSession::openAnotherProject_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("saves");
    const QStringList saveQuestion{"project is updata, do you wana save?"};
    QTest::newRow("the open project") << "open" << 1 << QStringList{"project already open"} << false << false;
    QTest::newRow("a missing file") << "missing" << 1 << QStringList{"project not exist!"} << false << false;
    QTest::newRow("another, question closed") << "other" << -1 << saveQuestion << false << false;
    // Cancel here means going on without saving: the other project opens and the change is
    // dropped. Only closing the question keeps the current project open.
    QTest::newRow("another, cancel") << "other" << 0 << saveQuestion << true << false;
    QTest::newRow("another, confirm") << "other" << 1 << saveQuestion << true << true;
}

void TestProjectSession::openAnotherProject()
{
    QFETCH(QString, which);
    QFETCH(int, answer);
    QFETCH(QStringList, texts);
    QFETCH(bool, loads);
    QFETCH(bool, saves);
    ProjectManger* project = ProjectManger::instance();
    QString path = m_projectFile;
    if (which == QLatin1String("missing")) {
        path = m_dir->path() + QStringLiteral("/gone/gone.zlv");
    } else if (which == QLatin1String("other")) {
        path = shelltest::createProject(m_dir->path(), QStringLiteral("other"));
        QVERIFY(!path.isEmpty());
        // Making the second project uses the same single model, so the current one has to be
        // loaded again before the test can start. The reload must ask nothing, as the texts are
        // compared whole below.
        project->clearProject();
        QSignalSpy reloaded(project, &ProjectManger::sigLoadFinish);
        m_session->loadProject(m_projectFile);
        QVERIFY(reloaded.wait(zlvtest::kEventWaitMs));
    }
    modifyProject();
    m_user->answers = {answer};

    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    m_session->openProject(path);
    QCOMPARE(m_user->texts, texts);
    // Checked as soon as openProject returns: a confirmed save is on disk by then, and is not left
    // to run beside the load of the other project.
    QCOMPARE(shelltest::fileSaysLoop(m_projectFile), !saves);
    if (loads) {
        // The load may already have ended inside openProject. The count is looked at first,
        // because wait only notices a signal sent after it begins.
        QVERIFY(loaded.count() > 0 || loaded.wait(zlvtest::kEventWaitMs));
        QCOMPARE(project->m_projectFilePath, path);
        QVERIFY(!project->isModified());
        QVERIFY(ConfigData::instance()->getRecentProjects().contains(path));
        QCOMPARE(ConfigData::instance()->m_lastProjectPath, path);
    } else {
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(project->m_projectFilePath, m_projectFile);
        QVERIFY(project->isModified());
    }
}

// ---------------------------------------------------------------- save as

void TestProjectSession::saveAs_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("folderHoldsFiles");
    QTest::addColumn<QString>("copyFile");
    QTest::addColumn<QString>("message");
    // The chosen name loses its suffix to become a folder, and the project file goes inside:
    // "copy.zlv" gives "copy/copy.zlv". In the second row that folder already holds files, so the
    // copy is refused.
    QTest::newRow("a new folder") << "copy.zlv" << false << "copy/copy.zlv" << "The copy of the project is saved in ";
    QTest::newRow("a folder holding files") << "copy" << true << QString() << "The project could not be saved as ";
}

void TestProjectSession::saveAs()
{
    QFETCH(QString, chosen);
    QFETCH(bool, folderHoldsFiles);
    QFETCH(QString, copyFile);
    QFETCH(QString, message);
    QTemporaryDir target;
    if (folderHoldsFiles) {
        // Uses the folder name Scene, which projects use too, so a copy that merged into the
        // folder could mix its pictures with these.
        QVERIFY(QDir().mkpath(target.path() + QStringLiteral("/copy/Scene/1001")));
        QFile older(target.path() + QStringLiteral("/copy/Scene/1001/hall.jpg"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older picture");
    }
    modifyProject();
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    const QByteArray savedSettings = readFile(settings);
    m_user->typeUnitName(QStringLiteral("typed before the copy"));

    m_session->saveProjectAs(target.path() + QLatin1Char('/') + chosen);
    // The original's tour settings stay as its last save wrote them.
    QCOMPARE(readFile(settings), savedSettings);
    // The session handed over to waitForCopy exactly once, also in the row where the copy fails.
    // The result is told before saveProjectAs returns, so the texts need no further waiting.
    QCOMPARE(m_user->copyWaits, 1);
    QVERIFY(m_user->copyEnded);
    QCOMPARE(m_user->texts.size(), 1);
    QVERIFY2(m_user->texts.first().startsWith(message), qPrintable(m_user->texts.first()));
    // The project open stays the original.
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, m_projectFile);
    if (copyFile.isEmpty()) {
        // The older folder is still the only entry, so the refused copy left neither a project
        // file nor a Config folder behind.
        QCOMPARE(QDir(target.path() + QStringLiteral("/copy")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Scene")});
        QCOMPARE(readFile(target.path() + QStringLiteral("/copy/Scene/1001/hall.jpg")), QByteArray("older picture"));
    } else {
        const QString copy = target.path() + QLatin1Char('/') + copyFile;
        QVERIFY(QFileInfo(copy).isFile());
        // The copy carries the change that was never saved to the original, since it is made from
        // the model and not from the file on disk.
        QVERIFY(!shelltest::fileSaysLoop(copy));
        QCOMPARE(m_user->texts.first(), message + QDir::toNativeSeparators(QFileInfo(copy).path()) + ".");
        // The copy holds them as they are now.
        const QByteArray copied = readFile(QFileInfo(copy).path() + QStringLiteral("/Config/MainDlg_config.json"));
        QVERIFY2(copied.contains("\"unit_name\" : \"typed before the copy\""), copied.constData());
    }
}

void TestProjectSession::saveAsRefusesSeparatorInName()
{
    QTemporaryDir target;
    // The string holds a single backslash. Some systems take it as part of a name and others as a
    // separator, and the session refuses it on all of them before any copy starts, so nothing
    // appears in the folder.
    m_session->saveProjectAs(target.path() + QStringLiteral("/Tours\\Paris"));
    QCOMPARE(m_user->copyWaits, 0);
    QCOMPARE(m_user->texts.size(), 1);
    QVERIFY2(m_user->texts.first().contains(QStringLiteral("cannot contain \"/\" or \"\\\"")),
             qPrintable(m_user->texts.first()));
    QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// ---------------------------------------------------------------- the scene editor's Done

void TestProjectSession::editorDoneSavesThroughSession_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("project and tour settings saved") << true;
    QTest::newRow("a failure is told, also after an autosave told it") << false;
}

void TestProjectSession::editorDoneSavesThroughSession()
{
    QFETCH(bool, writable);
    if (!writable) {
        // The project file's folder is gone: the file cannot be written.
        ProjectManger::instance()->m_projectFilePath = m_dir->path() + QStringLiteral("/no such folder/current.zlv");
        // The autosave tells a failure once.
        m_session->setAutosaveInterval(20);
        // The one message expected here is the autosave's. The same failure after Done must raise
        // the count to two, so having told it once must not silence a save the user asked for.
        QTRY_COMPARE_WITH_TIMEOUT(m_user->texts.size(), 1, zlvtest::kEventWaitMs);
        m_session->setAutosaveInterval(3600 * 1000);
        QVERIFY(waitForSaveEnd());
    }
    modifyProject();
    m_user->typeUnitName(QStringLiteral("typed on the page"));
    QSignalSpy saved(m_session.data(), &ProjectSession::saved);

    // The request goes through the shared request object and not through the session. That
    // isSaving is true right after it shows that the session takes such requests up at once.
    ProjectSaveRequest::instance()->request();
    QVERIFY(m_session->isSaving());
    QVERIFY(waitForSaveEnd());

    // The tour settings go with a project file that lands, never with one that failed.
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    QCOMPARE(readFile(settings).contains("\"unit_name\" : \"typed on the page\""), writable);
    if (writable) {
        QCOMPARE(saved.count(), 1);
        QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
        QVERIFY(m_user->texts.isEmpty());
    } else {
        QCOMPARE(saved.count(), 0);
        // The failure may be told a little after the save has ended, hence the repeated check.
        QTRY_COMPARE_WITH_TIMEOUT(m_user->texts.size(), 2, zlvtest::kEventWaitMs);
        QVERIFY2(m_user->texts.last().startsWith(QStringLiteral("The project current.zlv could not be saved: ")),
                 qPrintable(m_user->texts.last()));
        QVERIFY(ProjectManger::instance()->isModified());
    }
}

// ---------------------------------------------------------------- a failed save before the project is replaced

void TestProjectSession::failedSaveBeforeReplaceKeepsProject_data()
{
    QTest::addColumn<QString>("unwritable");
    QTest::addColumn<QString>("told");
    QTest::newRow("the project file") << "project" << "The project current.zlv could not be saved: ";
    QTest::newRow("the tour settings") << "settings" << "The tour settings ";
}

void TestProjectSession::failedSaveBeforeReplaceKeepsProject()
{
    QFETCH(QString, unwritable);
    QFETCH(QString, told);
    ProjectManger* project = ProjectManger::instance();
    const QString other = shelltest::createProject(m_dir->path(), QStringLiteral("other"));
    QVERIFY(!other.isEmpty());
    project->clearProject();
    QSignalSpy reloaded(project, &ProjectManger::sigLoadFinish);
    m_session->loadProject(m_projectFile);
    QVERIFY(reloaded.wait(zlvtest::kEventWaitMs));

    // The project file's folder is gone, or a folder stands where the tour
    // settings belong: the file cannot be written.
    const QString projectFile = unwritable == QLatin1String("project")
        ? m_dir->path() + QStringLiteral("/no such folder/current.zlv")
        : m_projectFile;
    project->m_projectFilePath = projectFile;
    if (unwritable == QLatin1String("settings")) {
        // The file has to go first, because a folder cannot be made where a file of that name
        // stands. A folder in its place stops the write even for an account that may write
        // anywhere.
        QFile::remove(MainDlgConfig::instance()->settingsFilePath());
        QVERIFY(QDir().mkpath(MainDlgConfig::instance()->settingsFilePath()));
    }
    modifyProject();
    m_user->typeUnitName(QStringLiteral("typed on the page"));
    // Answers the save question with yes. The second text is the report of the failure, for which
    // the script holds no answer, so it gets the centre button.
    m_user->answers = {ProjectSessionUser::CenterButton};

    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    m_session->openProject(other);
    QCOMPARE(m_user->texts.size(), 2);
    QCOMPARE(m_user->texts.first(), QStringLiteral("project is updata, do you wana save?"));
    QVERIFY2(m_user->texts.last().startsWith(told), qPrintable(m_user->texts.last()));
    // The project stays open with its changes.
    QVERIFY(!loaded.wait(200));
    QCOMPARE(project->m_projectFilePath, projectFile);
    QVERIFY(m_session->hasUnsavedChanges());
}

// ---------------------------------------------------------------- the system asks the program to end

void TestProjectSession::terminationSavesWithoutAsking_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("saved");
    QTest::newRow("modified project saved") << "writable" << true;
    QTest::newRow("another program's change is not written over") << "changed" << false;
    QTest::newRow("unwritable file") << "unwritable" << false;
}

void TestProjectSession::terminationSavesWithoutAsking()
{
    QFETCH(QString, disk);
    // In the writable row this save is still running when termination is asked for, so the session
    // has to finish it and then also write the change made after it started.
    QFETCH(bool, saved);
    // An autosave is under way when the request comes.
    m_session->save();
    QVERIFY(m_session->isSaving());
    modifyProject();
    QByteArray theirs;
    if (disk == QLatin1String("changed")) {
        // The first save must end before their file is put in place; otherwise it could still
        // write over it, and the refusal would not be tested.
        QVERIFY(waitForSaveEnd());
        theirs = readFile(m_projectFile) + "\n";
        QVERIFY(zlvtest::otherInstanceSaves(m_projectFile, theirs));
    } else if (disk == QLatin1String("unwritable")) {
        QVERIFY(waitForSaveEnd());
        // The project file's folder is gone.
        ProjectManger::instance()->m_projectFilePath = m_dir->path() + QStringLiteral("/no such folder/current.zlv");
    }
    m_user->typeUnitName(QStringLiteral("typed on the page"));

    QCOMPARE(m_session->saveBeforeTermination(), saved);
    QVERIFY(!m_session->isSaving());
    // No one is there to answer.
    QVERIFY2(m_user->texts.isEmpty(), qPrintable(m_user->texts.join('|')));
    // The tour settings land with the project file or not at all: beside
    // a file that was not written they would open with another one.
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    QCOMPARE(readFile(settings).contains("\"unit_name\" : \"typed on the page\""), saved);
    if (disk == QLatin1String("writable"))
        QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
    else if (disk == QLatin1String("changed"))
        QCOMPARE(readFile(m_projectFile), theirs);
    // A project that could not be written stays marked as modified; the termination save does not
    // hide the failure.
    QCOMPARE(ProjectManger::instance()->isModified(), !saved);
    // Expected in every row, also where the save failed. In the unwritable row the model's file
    // path points into another folder, yet the folder remembered is still that of the project.
    QCOMPARE(ConfigData::instance()->m_lastProjectPath, QFileInfo(m_projectFile).path());
}

// ---------------------------------------------------------------- tour settings while they load

void TestProjectSession::saveWhileSettingsLoadKeepsUsersSettings()
{
    // The user's settings, on disk.
    m_user->typeUnitName(QStringLiteral("the user's own"));
    // Writes the tour settings alone, without a project save, so the file is known to hold the
    // user's name before the project is read again.
    QVERIFY(m_session->saveTourSettings());
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    QVERIFY(readFile(settings).contains("\"unit_name\" : \"the user's own\""));

    // The project is read again. The pages still show what they showed
    // before; one of them asks a question before it is done, and a save
    // (the autosave) runs while the question waits.
    m_user->pageUnitName = QStringLiteral("left from before");
    bool savedDuringLoad = false;
    m_user->duringPageLoad = [this, &savedDuringLoad]() {
        m_user->duringPageLoad = nullptr;
        QSignalSpy ended(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
        // Runs while the settings are being shown. Waiting for its end inside the hook keeps the
        // load unfinished for as long as the save takes.
        m_session->save();
        savedDuringLoad = ended.wait(zlvtest::kEventWaitMs);
    };
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_session->loadProject(m_projectFile);
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!m_user->duringPageLoad, zlvtest::kEventWaitMs);
    QVERIFY(savedDuringLoad);
    QVERIFY(waitForSaveEnd());

    // The name lives in three places: the file, the store and the page. The save in the middle of
    // the load must leave the user's name in all of them, and the text left from before must show
    // up nowhere.
    QVERIFY2(readFile(settings).contains("\"unit_name\" : \"the user's own\""), readFile(settings).constData());
    QCOMPARE(MainDlgConfig::instance()->m_unitName, QStringLiteral("the user's own"));
    QCOMPARE(m_user->pageUnitName, QStringLiteral("the user's own"));
    QVERIFY(!m_session->hasUnsavedChanges());
}

void TestProjectSession::settingsAreNeverSavedIntoAProjectNotYetRead()
{
    ProjectManger* project = ProjectManger::instance();
    // The next project keeps its settings in the files of an older version.
    const QString nextFolder = m_dir->path() + QStringLiteral("/older");
    QVERIFY(QDir().mkpath(nextFolder + QStringLiteral("/Config")));
    QFile legacy(nextFolder + QStringLiteral("/Config/make_config.json"));
    QVERIFY(legacy.open(QIODevice::WriteOnly));
    legacy.write("{ \"unit_name\" : \"the older project's own\" }");
    // Closing flushes the text to disk, so the older settings are really there when the session
    // looks at the folder.
    legacy.close();
    m_user->typeUnitName(QStringLiteral("this project's"));

    // The next project is installed; its settings are read only at the end
    // of its load, and a save (the autosave) comes first.
    project->m_projectDir = nextFolder;
    // Only the model's paths are moved, without a load. The store still holds this project's
    // settings while the model already points at the next one, which is the moment being tested.
    project->m_projectFilePath = nextFolder + QStringLiteral("/older.zlv");
    const bool saved = m_session->saveTourSettings();
    // Put back before the checks, because a failing QVERIFY leaves the function at once and
    // cleanup would then find the model pointing at the wrong folder.
    project->m_projectDir = QFileInfo(m_projectFile).path();
    project->m_projectFilePath = m_projectFile;

    // Holding the settings back counts as success, so the caller sees no failure and the user is
    // told nothing.
    QVERIFY(saved);
    QVERIFY(m_user->texts.isEmpty());
    // The new file would be read in place of the older ones.
    QVERIFY(!QFileInfo::exists(nextFolder + QStringLiteral("/Config/MainDlg_config.json")));
}

ZLV_TEST_GUILESS_MAIN(TestProjectSession)
#include "tst_projectsession.moc"
