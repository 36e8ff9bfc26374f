/*
 * Drives the main window inside the test process through saving, closing, opening, dropping,
 * starting and copying projects, with scripted answers in place of message boxes and file
 * choosers. Each test gets a new folder holding the loaded project "current" and a new window,
 * while the project manager and the configuration are singletons that outlive them. The guide's
 * loop flag is the usual marker: it is on in the new file and modifyProject() turns it off in
 * memory, so the flag on disk tells whether the edit was saved. Answers must be set before the
 * action, as many questions are asked and answered within the call.
 */
#include "configdata.h"
#include "guidepoint.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "scriptedmainwidget.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "zlvstartdialog.h"
#include "otherinstance.h"
#include "zlvtestmain.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// Changes the open project in memory only.
void modifyProject()
{
    // Writes the field directly and tells nobody, so the project manager has to find the
    // difference by itself when isModified() is asked. It is a change only while the loop is on,
    // as it is in a newly created project.
    ProjectManger* project = ProjectManger::instance();
    project->m_guideSetting.loop = false;
}

// A file that cannot be opened gives the same empty result as an empty file, so a comparison with
// known content fails for both.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, not just around every function, so
// rows do not see each other's window or files.
class TestProjectCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closeQuestion_data();
    void closeQuestion();
    void closeUnmodifiedAsksNothing();
    void guideModeChosenOnThePublishPageIsSavedAtClose();
    void closeYesWaitsForRunningSaveAndSavesLatest();
    void closeYesWithFailedSaveKeepsWindowOpen();
    void saveQuestionWaitsForRunningSave();

    void autosaveSavesOpenProjectAndShowsNotice();
    void autosaveIdleWithoutProject();
    void saveRequestsWhileSavingRunOnceAfter();
    void failedSaveShowsNoNoticeAndAllowsNextSave();
    void autosaveNeverWritesOverAnotherInstancesSave();
    void saveOfAFileAnotherInstanceChangedAsks_data();
    void saveOfAFileAnotherInstanceChangedAsks();
    void closingWithAFileAnotherInstanceChangedAsks();
    void tourSettingsAnotherProgramChangedAsk_data();
    void tourSettingsAnotherProgramChangedAsk();

    void openRefusals_data();
    void openRefusals();
    void openAsksToSaveModifiedProject_data();
    void openAsksToSaveModifiedProject();
    void dropOfOtherFiles_data();
    void dropOfOtherFiles();

    void newProjectAsksAndShowsStartDialog_data();
    void newProjectAsksAndShowsStartDialog();
    void saveAsCopiesProject_data();
    void saveAsCopiesProject();
    void saveAsIntoAFolderHoldingFilesIsRefused();
    void saveAsIntoTheProjectIsRefusedWithAMessage();
    void saveAsIntoALinkToAnEmptyFolder();
    void saveAsThatLeavesSomethingOutIsAFailure();
    void keyboardCommands_data();
    void keyboardCommands();
    void rememberProjectWithoutProjectRecordsNothing();

private:
    // Runs one way of opening a project file: "recent", "open" or "drop".
    void openBy(const QString& entry, const QString& path);
    void dropUrls(const QList<QUrl>& urls);

    // Declared before the window, so it is destroyed after it and the files outlast the window
    // that works on them.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedMainWidget> m_window;
    // Path of the project made by init(), <folder>/current/current.zlv. It keeps this value when a
    // test points m_projectFilePath elsewhere, so it can be used to find the original file again.
    QString m_projectFile;
};

void TestProjectCommands::init()
{
    m_dir.reset(new QTemporaryDir);
    // The project manager is shared by the whole process, so what an earlier test left open is
    // dropped before the new project is made.
    ProjectManger::instance()->clearProject();
    m_projectFile = shelltest::createProject(m_dir->path(), QStringLiteral("current"));
    QVERIFY(!m_projectFile.isEmpty());
    // The later checks read "loop off" as "the edit was saved", which holds only if the file
    // starts with the loop on.
    QVERIFY(shelltest::fileSaysLoop(m_projectFile));
    m_window.reset(new ScriptedMainWidget);
    m_window->show();
    // The project was loaded before the window was made: what the window
    // does at the end of every load.
    m_window->loadUIConfig();
}

void TestProjectCommands::cleanup()
{
    // The order matters: the window goes first, so that it starts no further saves; then the
    // running jobs are waited for, and only after that are the project cleared and the folder
    // deleted. Deleting the folder earlier would take the files away from under a running save.
    m_window.reset();
    // Saves and loads still under way end inside this test.
    QVERIFY(QTest::qWaitFor([]() { return !ProjectManger::instance()->hasJobsRunning(); }, zlvtest::kEventWaitMs));
    // Objects passed to deleteLater() may still be waiting, as the test function does not return
    // to an event loop between these steps. They are deleted here rather than during the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProjectManger::instance()->clearProject();
    m_dir.reset();
}

void TestProjectCommands::openBy(const QString& entry, const QString& path)
{
    if (entry == QLatin1String("recent")) {
        // The path is recorded before the logo button is clicked, since the search below expects
        // it in the menu that the click brings up. The menu is hidden again at once, because its
        // action is triggered directly.
        ConfigData::instance()->addRecentProject(path, QStringLiteral("2030-01-01 00:00:00.000"));
        m_window->on_pbLogo_clicked();
        m_window->programMenu()->hide();
        QAction* found = nullptr;
        const QList<QAction*> actions = m_window->recentProjectsMenu()->actions();
        for (QAction* action : actions) {
            if (action->text() == path)
                found = action;
        }
        // A failing check in a helper marks the test as failed but returns from the helper alone;
        // the calling test goes on.
        QVERIFY(found);
        found->trigger();
    } else if (entry == QLatin1String("open")) {
        // Set before the slot runs, as it takes the place of the path a user would pick in the
        // file chooser.
        m_window->fileToOpen = path;
        m_window->slotOpenAct();
    } else {
        dropUrls({QUrl::fromLocalFile(path)});
    }
}

void TestProjectCommands::dropUrls(const QList<QUrl>& urls)
{
    // The event keeps just a pointer to the data, so both live on the stack until deliverDrop()
    // has returned. A handler must not hold on to either of them.
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_window->deliverDrop(&drop);
}

// ---------------------------------------------------------------- close

void TestProjectCommands::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saves");
    // As an answer, -1 is the box closed by its caption button, 0 is no and 1 is yes.
    QTest::newRow("caption close button keeps the window") << -1 << false << false;
    QTest::newRow("no closes without saving") << 0 << true << false;
    QTest::newRow("yes saves and closes") << 1 << true << true;
}

void TestProjectCommands::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saves);
    modifyProject();
    QSignalSpy closed(m_window.data(), &ZLVMainWidget::sigClose);
    // close() asks its question and takes the answer before it returns, so the answer has to be in
    // place by now.
    m_window->answers = {answer};

    QCOMPARE(m_window->close(), closes);
    QCOMPARE(m_window->messageTexts(), QStringList{"do you wanna save thr project?"});
    QCOMPARE(m_window->messages.first().title, QStringLiteral("waring"));
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(m_window->isVisible(), !closes);
    // For answer 1 saves is true and the loop must be off on disk; for 0 and -1 the file must
    // still have it on.
    QCOMPARE(shelltest::fileSaysLoop(m_projectFile), !saves);
}

void TestProjectCommands::guideModeChosenOnThePublishPageIsSavedAtClose()
{
    // modifyProject() is not used in this test. The change comes from the page alone, so the
    // question appears only if the page's choice counts as a change of the project.
    const QByteArray before = readFile(m_projectFile);
    auto* mode = m_window->setIssuePage()->findChild<QComboBox*>(QStringLiteral("comboPubMode"));
    QVERIFY(mode);
    // Switches from entry 0 to 1 and from any other entry to 0, so the mode really changes
    // whatever the page starts with.
    mode->setCurrentIndex(mode->currentIndex() == 0 ? 1 : 0);
    m_window->answers = {1};

    QVERIFY(m_window->close());
    QCOMPARE(m_window->messageTexts(), QStringList{"do you wanna save thr project?"});
    QVERIFY(readFile(m_projectFile) != before);
    QVERIFY(!ProjectManger::instance()->isModified());
}

// The absence of a question is half of the check. The other half is that closing without a save
// still records the project among the recent ones.
void TestProjectCommands::closeUnmodifiedAsksNothing()
{
    QSignalSpy closed(m_window.data(), &ZLVMainWidget::sigClose);
    QVERIFY(m_window->close());
    QVERIFY(m_window->messages.isEmpty());
    QCOMPARE(closed.count(), 1);
    QVERIFY(ConfigData::instance()->getRecentProjects().contains(m_projectFile));
}

void TestProjectCommands::closeYesWaitsForRunningSaveAndSavesLatest()
{
    // An autosave is under way when the user changes the project and closes.
    m_window->slotSaveProject();
    // Proves that the save is still under way. Had it already ended, the rest would pass without
    // testing the wait.
    QVERIFY(m_window->isSaving());
    modifyProject();
    m_window->answers = {1};

    // The running save may have taken its text before the edit. close() must therefore wait for it
    // and then save once more, and both have to be finished when it returns true.
    QVERIFY(m_window->close());
    QVERIFY2(!m_window->isSaving(), "the window closed while its save was still running");
    QVERIFY2(!shelltest::fileSaysLoop(m_projectFile), "the change made during the autosave was not saved");
}

void TestProjectCommands::closeYesWithFailedSaveKeepsWindowOpen()
{
    modifyProject();
    // A folder that does not exist makes the write fail with ENOENT. The file name stays
    // "current.zlv", which is what the message is expected to show.
    ProjectManger::instance()->m_projectFilePath = m_dir->path() + QStringLiteral("/no such folder/current.zlv");
    QSignalSpy closed(m_window.data(), &ZLVMainWidget::sigClose);
    // Two boxes appear in turn: the question whether to save, then the message that the save
    // failed.
    m_window->answers = {1, 1};

    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QCOMPARE(closed.count(), 0);
    // The message names the file and the cause.
    const QStringList texts = m_window->messageTexts();
    QVERIFY2(texts.size() == 2 && texts.last().startsWith(QStringLiteral("The project current.zlv could not be saved: ")),
             qPrintable(texts.join('|')));
    // The system's own text for the error must be part of the message. It is made with strerror()
    // here too, so the check does not depend on the language of the system.
    QVERIFY2(texts.last().contains(QString::fromLocal8Bit(strerror(ENOENT))), qPrintable(texts.last()));
    // The edit must still count as unsaved, so that a later close asks again instead of losing it.
    QVERIFY(ProjectManger::instance()->isModified());
}

void TestProjectCommands::saveQuestionWaitsForRunningSave()
{
    // An autosave is under way when the user changes the project and starts a new one.
    m_window->slotSaveProject();
    QVERIFY(m_window->isSaving());
    modifyProject();
    m_window->answers = {1};

    // The same wait as at closing, reached through the question asked before a new project. The
    // slot returns while the start dialog is still open.
    m_window->slotNewProject();
    QVERIFY2(!m_window->isSaving(), "the save question did not wait for the running save");
    QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
    // The dialog is closed before cleanup() takes the window away.
    if (auto* dialog = m_window->findChild<ZLVStartDialog*>())
        dialog->close();
}

// ---------------------------------------------------------------- save and autosave

void TestProjectCommands::autosaveSavesOpenProjectAndShowsNotice()
{
    // One minute is the interval a new window starts with. The other autosave tests shorten it, so
    // this is the place where the default is checked.
    QCOMPARE(m_window->autosaveInterval(), 60000);
    modifyProject();
    // The spy is connected before the interval is shortened, so that the first save cannot go
    // unnoticed.
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    m_window->setAutosaveInterval(50);
    QVERIFY(saved.wait(zlvtest::kEventWaitMs));
    auto* notice = m_window->findChild<QLabel*>(QStringLiteral("lbSavedNotice"));
    // The notice may appear a little after the save is reported, so its visibility is polled
    // instead of tested once.
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), zlvtest::kEventWaitMs);
    QCOMPARE(notice->text(), QStringLiteral("The current content is saved"));
    QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
}

void TestProjectCommands::autosaveIdleWithoutProject()
{
    // The window was made with an open project, so its autosave is running; clearing the project
    // takes away what it would save.
    ProjectManger::instance()->clearProject();
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    // Failures are counted too, because an attempt to save without a project could report an error
    // and would be missed by counting successes alone.
    QSignalSpy failed(ProjectManger::instance(), &ProjectManger::sigSaveFailed);
    m_window->setAutosaveInterval(20);
    // No save is to start: time for many intervals to pass.
    QTest::qWait(300);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!m_window->isSaving());
    QVERIFY(!m_window->findChild<QLabel*>(QStringLiteral("lbSavedNotice"))->isVisible());
}

void TestProjectCommands::saveRequestsWhileSavingRunOnceAfter()
{
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    // Three requests are made in all: this one starts the first save, and the slot and Ctrl+S that
    // follow arrive while it runs. They are merged into one further save, which gives the two
    // counted below.
    m_window->slotSaveProject();
    // Edits made after the running save took its text are saved by the
    // requests made meanwhile: one more save, not one each.
    m_window->slotSaveProject();
    QTest::keyClick(m_window.data(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 2, zlvtest::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSaving(), zlvtest::kEventWaitMs);
    // No third save is to follow: time for one to report.
    QTest::qWait(200);
    QCOMPARE(saved.count(), 2);
}

// The second half matters most: a failure must clear the saving state, as otherwise each later
// request would wait for a save that has already ended.
void TestProjectCommands::failedSaveShowsNoNoticeAndAllowsNextSave()
{
    ProjectManger* project = ProjectManger::instance();
    project->m_projectFilePath = m_dir->path() + QStringLiteral("/no such folder/current.zlv");
    QSignalSpy failed(project, &ProjectManger::sigSaveFailed);
    m_window->slotSaveProject();
    QVERIFY(failed.wait(zlvtest::kEventWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSaving(), zlvtest::kEventWaitMs);
    // The notice is not to show: time for it to appear.
    QTest::qWait(50);
    QVERIFY(!m_window->findChild<QLabel*>(QStringLiteral("lbSavedNotice"))->isVisible());

    // Back to the real path, so that the next save can succeed.
    project->m_projectFilePath = m_projectFile;
    QSignalSpy saved(project, &ProjectManger::sigSaveSuccess);
    m_window->slotSaveProject();
    QVERIFY(saved.wait(zlvtest::kEventWaitMs));
}

void TestProjectCommands::autosaveNeverWritesOverAnotherInstancesSave()
{
    modifyProject();
    // The added line break changes the bytes but not the project, so the file still loads and
    // still has the loop on.
    const QByteArray theirs = readFile(m_projectFile) + "\n";
    QVERIFY(zlvtest::otherInstanceSaves(m_projectFile, theirs));
    QSignalSpy refused(ProjectManger::instance(), &ProjectManger::sigFileChangedOnDisk);
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    m_window->setAutosaveInterval(30);
    // Several refused autosaves are needed to show that the message is not repeated: after three
    // or more refusals there must still be just one.
    QTRY_VERIFY_WITH_TIMEOUT(refused.count() >= 3, zlvtest::kEventWaitMs);
    // A long interval stops further autosaves for the rest of the test, so the counts below are
    // not changed by another one.
    m_window->setAutosaveInterval(60000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSaving(), zlvtest::kEventWaitMs);

    QCOMPARE(saved.count(), 0);
    // The other version must survive byte for byte, while this window's edit stays in memory as
    // unsaved.
    QCOMPARE(readFile(m_projectFile), theirs);
    QVERIFY(ProjectManger::instance()->isModified());
    // Told once, asked nothing.
    QCOMPARE(m_window->messageTexts().size(), 1);
    QVERIFY2(m_window->messageTexts().first().contains(QStringLiteral("Another program changed the project file")),
             qPrintable(m_window->messageTexts().first()));
    QVERIFY(!m_window->findChild<QLabel*>(QStringLiteral("lbSavedNotice"))->isVisible());
}

void TestProjectCommands::saveOfAFileAnotherInstanceChangedAsks_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("outcome");
    // For the first question 1 loads the file on disk and 0 keeps the user's version, which leads
    // to a second question: 1 saves a copy, 0 overwrites. Closing either question with -1 leaves
    // both versions as they are.
    QTest::newRow("load theirs") << QList<int>{1} << "theirs loaded";
    QTest::newRow("keep mine, as a copy") << QList<int>{0, 1} << "copy";
    QTest::newRow("keep mine, overwrite") << QList<int>{0, 0} << "overwritten";
    QTest::newRow("question closed") << QList<int>{-1} << "kept";
    QTest::newRow("second question closed") << QList<int>{0, -1} << "kept";
}

void TestProjectCommands::saveOfAFileAnotherInstanceChangedAsks()
{
    QFETCH(QList<int>, answers);
    QFETCH(QString, outcome);
    ProjectManger* project = ProjectManger::instance();
    modifyProject(); // this instance's change: "loop" off
    const QByteArray theirs = readFile(m_projectFile) + "\n"; // theirs: "loop" on
    QVERIFY(zlvtest::otherInstanceSaves(m_projectFile, theirs));
    QSignalSpy refused(project, &ProjectManger::sigFileChangedOnDisk);
    // Connected before the save, because the answer to the question may start the load while the
    // test is still waiting for other things.
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    m_window->answers = answers;

    m_window->slotSaveProject();
    QVERIFY(refused.wait(zlvtest::kEventWaitMs));
    // A second question follows only when the first answer is 0. So {0, 1} has to give two
    // messages, and {1} or {-1} one.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->messages.size() == (answers.first() == 0 ? 2 : 1), zlvtest::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSaving(), zlvtest::kEventWaitMs);
    // The end of the save does not mean the end of the work: a load or the writing of a copy may
    // still run as a separate job, and the files are read below.
    QVERIFY(QTest::qWaitFor([project]() { return !project->hasJobsRunning(); }, zlvtest::kEventWaitMs));

    const QString copy = m_dir->path() + QStringLiteral("/current/current (copy).zlv");
    // Loading the other version drops the edit: the loop is on again, as it is in that file, and
    // the project counts as unmodified.
    if (outcome == QLatin1String("theirs loaded")) {
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, zlvtest::kEventWaitMs);
        QVERIFY(project->m_guideSetting.loop);
        QVERIFY(!project->isModified());
        QCOMPARE(readFile(m_projectFile), theirs);
    } else if (outcome == QLatin1String("copy")) {
        QCOMPARE(readFile(m_projectFile), theirs);
        // From here on the copy is the open project, so further saves go to it and leave the other
        // program's file alone. This differs from "save as", where the original stays open.
        QCOMPARE(project->m_projectFilePath, copy);
        QVERIFY(!shelltest::fileSaysLoop(copy));
        QVERIFY(ConfigData::instance()->getRecentProjects().contains(copy));
        // The window names the file the user now works in.
        const auto* caption = m_window->findChild<QLabel*>(QStringLiteral("lbCaption"));
        QVERIFY(caption->text().endsWith(QStringLiteral("-current (copy).zlv")));
        QCOMPARE(caption->toolTip(), copy);
    } else if (outcome == QLatin1String("overwritten")) {
        // The loop is off in the original file, so the edit has replaced the other version, and no
        // copy was made beside it.
        QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
        QVERIFY(!QFile::exists(copy));
    } else {
        // Nothing is decided in the two "kept" rows: the disk holds the other version, and the
        // edit is still unsaved in memory.
        QCOMPARE(readFile(m_projectFile), theirs);
        QVERIFY(project->isModified());
        QVERIFY(!QFile::exists(copy));
    }
}

void TestProjectCommands::closingWithAFileAnotherInstanceChangedAsks()
{
    modifyProject();
    QVERIFY(zlvtest::otherInstanceSaves(m_projectFile, readFile(m_projectFile) + "\n"));
    // Save before closing: yes; then keep mine and write over theirs.
    m_window->answers = {1, 0, 0};
    // Three questions are answered within this one call. It may return true only if the last
    // answer led to a finished save; otherwise the window would close with the edit lost.
    QVERIFY(m_window->close());
    QCOMPARE(m_window->messages.size(), 3);
    QVERIFY(!shelltest::fileSaysLoop(m_projectFile));
}

void TestProjectCommands::tourSettingsAnotherProgramChangedAsk_data()
{
    QTest::addColumn<bool>("autosave");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("onPage");
    // onDisk is the unit name the settings file holds at the end, onPage the one the input field
    // shows. They differ when the conflict is left open: the file keeps "theirs" and the page
    // "mine".
    QTest::newRow("load theirs") << false << QList<int>{1} << "theirs" << "theirs";
    QTest::newRow("overwrite") << false << QList<int>{0} << "mine" << "mine";
    QTest::newRow("question closed") << false << QList<int>{-1} << "theirs" << "mine";
    QTest::newRow("autosave tells and keeps both") << true << QList<int>{} << "theirs" << "mine";
}

void TestProjectCommands::tourSettingsAnotherProgramChangedAsk()
{
    QFETCH(bool, autosave);
    QFETCH(QList<int>, answers);
    QFETCH(QString, onDisk);
    QFETCH(QString, onPage);
    auto* unitName = m_window->setIssuePage()->findChild<QLineEdit*>(QStringLiteral("leUnitName"));
    QVERIFY(unitName);
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    // Reads the file anew at each call. The patterns contain the blanks around the colon just as
    // the file is written, so a change of the JSON layout would give "neither", as an unexpected
    // name does.
    const auto writtenName = [&settings]() {
        return QString::fromUtf8(readFile(settings)).contains(QStringLiteral("\"unit_name\" : \"theirs\""))
                   ? QStringLiteral("theirs")
               : QString::fromUtf8(readFile(settings)).contains(QStringLiteral("\"unit_name\" : \"mine\""))
                   ? QStringLiteral("mine")
                   : QStringLiteral("neither");
    };
    unitName->setText(QStringLiteral("first"));
    m_window->slotSaveProject();
    // The first save must be complete before the file is changed from outside. It gives the window
    // a version of its own on disk, against which the foreign change can be noticed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSaving(), zlvtest::kEventWaitMs);
    QVERIFY(readFile(settings).contains("\"unit_name\" : \"first\""));

    // Another program writes its version; this window's author types on.
    QVERIFY(zlvtest::otherInstanceSaves(settings, readFile(settings).replace("\"first\"", "\"theirs\"")));
    // Three values are now in play: "first" was last written by this window, "theirs" is on disk
    // and "mine" is on the page.
    unitName->setText(QStringLiteral("mine"));
    m_window->answers = answers;
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    if (autosave) {
        m_window->setAutosaveInterval(1);
        // The project file itself has not been changed by anyone else, so its saves succeed and
        // can be counted. Two or more of them show that the settings conflict was met repeatedly,
        // yet told once.
        QTRY_VERIFY_WITH_TIMEOUT(saved.count() >= 2, zlvtest::kEventWaitMs);
        // An hour, so that no further autosave falls into the checks.
        m_window->setAutosaveInterval(3600 * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSaving(), zlvtest::kEventWaitMs);
    } else {
        m_window->slotSaveProject();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSaving(), zlvtest::kEventWaitMs);
    }

    QCOMPARE(m_window->messages.size(), 1); // an autosave tells it once
    QVERIFY(m_window->messages.first().text.contains(QStringLiteral("Another program changed the tour settings")));
    QCOMPARE(writtenName(), onDisk);
    QCOMPARE(unitName->text(), onPage);
}

// ---------------------------------------------------------------- open, recent, drop

void TestProjectCommands::openRefusals_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("message");
    // Each way of opening runs through the same eight refusals, which makes 24 rows. The texts are
    // compared as beginnings, so a message may go on after them.
    const QStringList entries{"recent", "open", "drop"};
    for (const QString& entry : entries) {
        QTest::addRow("%s: open project", qPrintable(entry)) << entry << "open" << "project already open";
        QTest::addRow("%s: missing file", qPrintable(entry)) << entry << "missing" << "project not exist!";
        QTest::addRow("%s: other edition", qPrintable(entry)) << entry << "other" << "Version Exceptions!";
        // Files that are no project: the message names the file, the open project stays.
        const QString notProject = "\"bad.zlv\" cannot be opened: it is not a project file, or it is damaged";
        QTest::addRow("%s: text file named .zlv", qPrintable(entry)) << entry << "text" << notProject;
        QTest::addRow("%s: truncated project", qPrintable(entry)) << entry << "truncated" << notProject;
        QTest::addRow("%s: invalid JSON", qPrintable(entry)) << entry << "invalid" << notProject;
        QTest::addRow("%s: empty file", qPrintable(entry)) << entry << "empty" << notProject;
        QTest::addRow("%s: JSON without a project", qPrintable(entry)) << entry << "array" << notProject;
    }
}

void TestProjectCommands::openRefusals()
{
    QFETCH(QString, entry);
    QFETCH(QString, which);
    QFETCH(QString, message);
    // This value stays for "open", where the project that is already open is opened again.
    QString path = m_projectFile;
    if (which == QLatin1String("missing"))
        path = m_dir->path() + QStringLiteral("/gone/gone.zlv");
    else if (which == QLatin1String("other"))
        path = shelltest::writeOtherEditionProject(m_dir->path() + QStringLiteral("/other"), QStringLiteral("other"));
    else if (which != QLatin1String("open")) {
        QFile project(m_projectFile);
        QVERIFY(project.open(QIODevice::ReadOnly));
        const QByteArray whole = project.readAll();
        // "truncated" cuts the real project in half, so it starts correctly and breaks off.
        // "invalid" has a stray comma, and "array" is valid JSON whose top level is a list instead
        // of an object.
        const QMap<QString, QByteArray> contents{{"text", "These are my notes, not a project.\n"},
                                                 {"truncated", whole.left(whole.size() / 2)},
                                                 {"invalid", "{\"groups\": [1, 2,, ]}"},
                                                 {"empty", ""},
                                                 {"array", "[{\"groups\": []}]"}};
        // The five contents share the name "bad.zlv", because the expected message quotes it.
        path = m_dir->path() + QStringLiteral("/bad/bad.zlv");
        QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/bad")));
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(contents.value(which));
    }
    // The open project is modified on purpose. A refusal has to come before the question about
    // saving, so exactly one message may appear and the edit must still be there.
    modifyProject();
    const int sceneCount = ProjectManger::instance()->getAllScenes(false).size();

    openBy(entry, path);
    QCOMPARE(m_window->messageTexts().size(), 1);
    QVERIFY2(m_window->messageTexts().first().startsWith(message), qPrintable(m_window->messageTexts().first()));
    // Together with the path and the modified state, this shows that the file was rejected before
    // the open project was touched.
    QCOMPARE(ProjectManger::instance()->getAllScenes(false).size(), sceneCount);
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, m_projectFile);
    QVERIFY(ProjectManger::instance()->isModified());
    if (which == QLatin1String("missing") && entry == QLatin1String("recent")) {
        // The entry of a deleted project stays in the list.
        QVERIFY(ConfigData::instance()->getRecentProjects().contains(path));
    }
}

void TestProjectCommands::openAsksToSaveModifiedProject_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("saves");
    const QStringList entries{"recent", "open", "drop"};
    for (const QString& entry : entries) {
        // Closing the question stops the opening. Both other answers let it go on, and they differ
        // only in whether the current project is saved first.
        QTest::addRow("%s: question closed", qPrintable(entry)) << entry << -1 << false << false;
        QTest::addRow("%s: cancel", qPrintable(entry)) << entry << 0 << true << false;
        QTest::addRow("%s: confirm", qPrintable(entry)) << entry << 1 << true << true;
    }
}

void TestProjectCommands::openAsksToSaveModifiedProject()
{
    QFETCH(QString, entry);
    QFETCH(int, answer);
    QFETCH(bool, loads);
    QFETCH(bool, saves);
    // Another project on disk, the current one open and modified.
    const QString other = shelltest::createProject(m_dir->path(), QStringLiteral("other"));
    QVERIFY(!other.isEmpty());
    // Creating the other project went through the same project manager, so "current" has to be
    // loaded again before it can be modified and replaced.
    ProjectManger::instance()->clearProject();
    ProjectManger::instance()->load(m_projectFile);
    QVERIFY(shelltest::waitForLoad());
    modifyProject();
    m_window->answers = {answer};

    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    openBy(entry, other);
    QCOMPARE(m_window->messageTexts(), QStringList{"project is updata, do you wana save?"});
    QCOMPARE(shelltest::fileSaysLoop(m_projectFile), !saves);
    if (loads) {
        // The load may have ended inside openBy() already. wait() accepts only a signal still to
        // come, so the count is looked at first.
        QVERIFY(loaded.count() > 0 || loaded.wait(zlvtest::kEventWaitMs));
        QCOMPARE(ProjectManger::instance()->m_projectFilePath, other);
        QVERIFY(ConfigData::instance()->getRecentProjects().contains(other));
        QCOMPARE(ConfigData::instance()->m_lastProjectPath, other);
    } else {
        // No load is to start: time for one to report.
        QTest::qWait(100);
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(ProjectManger::instance()->m_projectFilePath, m_projectFile);
        QVERIFY(ProjectManger::instance()->isModified());
    }
}

void TestProjectCommands::dropOfOtherFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("picture") << QStringList{"pano.jpg"} << QString();
    QTest::newRow("folder") << QStringList{"folder"} << QString();
    // The first file of a drop decides: a picture in front of a project means that nothing is
    // loaded.
    QTest::newRow("picture before a project") << QStringList{"pano.jpg", "other/other.zlv"} << QString();
    QTest::newRow("extension in capitals") << QStringList{"OTHER/OTHER.ZLV"} << "OTHER/OTHER.ZLV";
    QTest::newRow("two projects: the first") << QStringList{"other/other.zlv", "third/third.zlv"}
                                             << "other/other.zlv";
}

void TestProjectCommands::dropOfOtherFiles()
{
    QFETCH(QStringList, names);
    QFETCH(QString, loaded);
    const QString base = m_dir->path() + QLatin1Char('/');
    shelltest::createProject(m_dir->path(), QStringLiteral("other"));
    shelltest::createProject(m_dir->path(), QStringLiteral("third"));
    QDir().mkpath(base + QStringLiteral("OTHER"));
    // A copy with its name in capitals shows that the extension is recognised regardless of case.
    // The path reported afterwards must keep the capitals.
    QFile::copy(base + QStringLiteral("other/other.zlv"), base + QStringLiteral("OTHER/OTHER.ZLV"));
    QDir().mkpath(base + QStringLiteral("folder"));
    QFile picture(base + QStringLiteral("pano.jpg"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    // The two helper projects were made through the same manager, so the current one is loaded
    // again, unmodified. Otherwise a question about saving could appear.
    ProjectManger::instance()->clearProject();
    ProjectManger::instance()->load(m_projectFile);
    QVERIFY(shelltest::waitForLoad());

    QList<QUrl> urls;
    for (const QString& name : names)
        urls << QUrl::fromLocalFile(base + name);
    QSignalSpy loads(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    dropUrls(urls);
    if (loaded.isEmpty()) {
        // No load is to start: time for one to report.
        QTest::qWait(100);
        QCOMPARE(loads.count(), 0);
        QCOMPARE(ProjectManger::instance()->m_projectFilePath, m_projectFile);
    } else {
        QVERIFY(loads.wait(zlvtest::kEventWaitMs));
        QCOMPARE(ProjectManger::instance()->m_projectFilePath, base + loaded);
    }
    // Files that cannot be opened are passed over silently, and the projects load without a
    // question because the current one has no changes.
    QVERIFY(m_window->messages.isEmpty());
}

// ---------------------------------------------------------------- new, save as, keys

void TestProjectCommands::newProjectAsksAndShowsStartDialog_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("shows");
    QTest::newRow("question closed keeps the project") << -1 << false << true << false;
    QTest::newRow("cancel") << 0 << false << true << true;
    QTest::newRow("confirm") << 1 << true << true << true;
    // The answer is yes, but nothing can be written. Going on would lose the edits, so the start
    // dialog must not appear.
    QTest::newRow("confirm, the save fails: the project stays") << 1 << false << false << false;
}

void TestProjectCommands::newProjectAsksAndShowsStartDialog()
{
    QFETCH(int, answer);
    QFETCH(bool, saves);
    QFETCH(bool, fileWritable);
    QFETCH(bool, shows);
    // A value that has to survive the command: it is checked at the end, when the start dialog is
    // open but no other project has been chosen yet.
    ProjectManger::instance()->m_imageNaming = ProjectManger::ImageNamingOld;
    const QString settings = MainDlgConfig::instance()->settingsFilePath();
    // The project file's folder is gone: the file cannot be written.
    const QString projectFile =
        fileWritable ? m_projectFile : m_dir->path() + QStringLiteral("/no such folder/current.zlv");
    ProjectManger::instance()->m_projectFilePath = projectFile;
    modifyProject();
    // Text that so far exists only in the input field. Looking for it in the settings file later
    // shows whether the tour settings were written along with the project.
    m_window->setIssuePage()->findChild<QLineEdit*>(QStringLiteral("leRoamTitle"))->setText(QStringLiteral("typed before New"));
    m_window->answers = {answer};

    m_window->slotNewProject();
    auto* dialog = m_window->findChild<ZLVStartDialog*>();
    // Covers two rows: the question was closed, with one message, or the save failed, with a
    // second one giving the reason. In both the project stays open and modified.
    if (!shows) {
        QVERIFY(!dialog);
        QCOMPARE(ProjectManger::instance()->m_projectFilePath, projectFile);
        QVERIFY(ProjectManger::instance()->isModified());
        const QStringList texts = m_window->messageTexts();
        QCOMPARE(texts.first(), QStringLiteral("project is updata, do you wana save?"));
        if (!fileWritable) {
            // The user hears why.
            QCOMPARE(texts.size(), 2);
            QVERIFY2(texts.last().startsWith(QStringLiteral("The project current.zlv could not be saved: ")),
                     qPrintable(texts.last()));
        } else {
            QCOMPARE(texts.size(), 1);
        }
        return;
    }
    QCOMPARE(m_window->messageTexts(), QStringList{"project is updata, do you wana save?"});
    QCOMPARE(shelltest::fileSaysLoop(m_projectFile), !saves);
    // "Don't save" writes nothing, the tour settings included.
    QCOMPARE(readFile(settings).contains("typed before New"), saves);
    // The dialog is modal, yet slotNewProject() has already returned, so it is shown without
    // blocking the caller and has to be closed by hand below.
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->windowState() & Qt::WindowMaximized);
    // The open project keeps its picture names until another one replaces it.
    QCOMPARE(ProjectManger::instance()->m_imageNaming, int(ProjectManger::ImageNamingOld));
    dialog->close();
}

void TestProjectCommands::saveAsCopiesProject_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("plain name") << "copyA" << "copyA/copyA.zlv";
    // The extension is taken off before the folder is named: "copyB.zlv" leads to copyB/copyB.zlv
    // and not to a folder called "copyB.zlv".
    QTest::newRow("name with the extension") << "copyB.zlv" << "copyB/copyB.zlv";
}

void TestProjectCommands::saveAsCopiesProject()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expectedFile);
    QTemporaryDir target;
    ProjectManger* project = ProjectManger::instance();
    // The guided tour is the user's work: the copy keeps it.
    auto* point = new GuidePoint;
    point->title = QStringLiteral("entrance");
    point->sceneId = QStringLiteral("17");
    point->pos = {10.0, -5.0, 90.0};
    // The guide point is in memory only and has not been saved. Finding it in the copy shows that
    // the copy is written from the open project and not just taken from the file on disk.
    project->addGuidePoint(point);
    project->m_guideSetting.loop = true;
    m_window->saveAsPath = target.path() + QLatin1Char('/') + chosen;
    m_window->slotSaveAsProject();

    const QString copy = target.path() + QLatin1Char('/') + expectedFile;
    QVERIFY(QFileInfo(copy).isFile());
    QVERIFY(QFileInfo(copy).dir().exists(QStringLiteral("Scene")));
    // Saving a copy does not switch to it: further work and saves still go to the original.
    QCOMPARE(project->m_projectFilePath, m_projectFile);
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("\"entrance\"") && text.contains("\"guideSetting\""), text.constData());
    QVERIFY(shelltest::fileSaysLoop(copy));
    // The user is told where the copy is.
    QCOMPARE(m_window->messageTexts(),
             QStringList{"The copy of the project is saved in " + QDir::toNativeSeparators(QFileInfo(copy).path()) + "."});
}

void TestProjectCommands::saveAsIntoAFolderHoldingFilesIsRefused()
{
    QTemporaryDir target;
    // An older copy's Scene folder is already there: a copy over it would mix
    // the old pictures with the new ones.
    QVERIFY(QDir().mkpath(target.path() + QStringLiteral("/copy/Scene/1001")));
    QFile older(target.path() + QStringLiteral("/copy/Scene/1001/hall.jpg"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older picture");
    older.close();
    m_window->saveAsPath = target.path() + QStringLiteral("/copy");
    m_window->slotSaveAsProject();

    QCOMPARE(m_window->messageTexts().size(), 1);
    const QString text = m_window->messageTexts().first();
    QVERIFY2(text.startsWith(QStringLiteral("The project could not be saved as")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("already holds files")), qPrintable(text));
    // Nothing may have been added before the refusal, so the folder still holds "Scene" alone.
    QCOMPARE(QDir(target.path() + QStringLiteral("/copy")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Scene")});
    // "older picture" is 13 bytes long, so an unchanged size means that the old file was not
    // written over or emptied.
    QCOMPARE(older.size(), qint64(13));
}

// A copy placed inside the project's own folder would become part of what is being copied. The
// refusal must name the chosen place and leave no folder behind.
void TestProjectCommands::saveAsIntoTheProjectIsRefusedWithAMessage()
{
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    m_window->saveAsPath = projectDir + QStringLiteral("/Output/copy");
    m_window->slotSaveAsProject();

    QVERIFY(!QFileInfo::exists(projectDir + QStringLiteral("/Output/copy")));
    QCOMPARE(m_window->messageTexts().size(), 1);
    QVERIFY2(m_window->messageTexts().first().contains(QStringLiteral("Output/copy")),
             qPrintable(m_window->messageTexts().first()));
}

void TestProjectCommands::saveAsIntoALinkToAnEmptyFolder()
{
    QTemporaryDir target;
    const QString real = target.path() + QStringLiteral("/real");
    const QString link = target.path() + QStringLiteral("/copy");
    QVERIFY(QDir().mkpath(real));
    // The first argument is the target and the second the name of the link, so "copy" leads to
    // "real". The project file takes its name from the link, the message names the real folder.
    QVERIFY(QFile::link(real, link));
    m_window->saveAsPath = link;
    m_window->slotSaveAsProject();

    // The copy lives in the folder the link leads to, and the user is told so.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(real + QStringLiteral("/copy.zlv")).isFile());
    QVERIFY(QDir(real).exists(QStringLiteral("Scene")));
    QCOMPARE(m_window->messageTexts(),
             QStringList{"The copy of the project is saved in " + QDir::toNativeSeparators(real) + "."});
}

// A file of a scene that is a link to a file outside the project: the copy
// would not be whole without it, and following it would take a file of
// somewhere else into the copy.
void TestProjectCommands::saveAsThatLeavesSomethingOutIsAFailure()
{
    // This folder lies outside both the project and the target, so the link added to the scene
    // below points to something the project does not own.
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/hall.jpg");
    QFile picture(outside);
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("the user's picture");
    picture.close();
    QVERIFY(QDir().mkpath(projectDir + QStringLiteral("/Scene/17")));
    QVERIFY(QFile::link(outside, projectDir + QStringLiteral("/Scene/17/hall.jpg")));
    QTemporaryDir target;
    m_window->saveAsPath = target.path() + QStringLiteral("/copy");
    m_window->slotSaveAsProject();

    QCOMPARE(m_window->messageTexts().size(), 1);
    const QString text = m_window->messageTexts().first();
    QVERIFY2(text.startsWith(QStringLiteral("The project could not be saved as")), qPrintable(text));
    // The path is given relative to the project, which lets the user find the file that stopped
    // the copy.
    QVERIFY2(text.contains(QDir::toNativeSeparators(QStringLiteral("Scene/17/hall.jpg"))), qPrintable(text));
    // No copy to be taken for the project; the project open is the original.
    QVERIFY(!QFileInfo::exists(target.path() + QStringLiteral("/copy")));
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, m_projectFile);
    // The failed copy has to be cleaned up without harm to its source: the link is still a link,
    // and the picture it leads to keeps its content.
    QVERIFY(QFileInfo(projectDir + QStringLiteral("/Scene/17/hall.jpg")).isSymLink());
    QCOMPARE(readFile(outside), QByteArray("the user's picture"));
}

void TestProjectCommands::keyboardCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("openChoosers");
    QTest::addColumn<int>("startDialogs");
    QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << int(Qt::ControlModifier) << 1 << 0;
    // Modifiers have to match exactly: an additional Shift must not count as Ctrl+O.
    QTest::newRow("Ctrl+Shift+O does nothing") << int(Qt::Key_O) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0
                                               << 0;
    QTest::newRow("Ctrl+N starts a new project") << int(Qt::Key_N) << int(Qt::ControlModifier) << 0 << 1;
    QTest::newRow("plain O does nothing") << int(Qt::Key_O) << int(Qt::NoModifier) << 0 << 0;
}

void TestProjectCommands::keyboardCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, openChoosers);
    QFETCH(int, startDialogs);
    // The project is unmodified here, so Ctrl+N brings up the start dialog without a question
    // first. A dialog found below is a child of the window and goes with it in cleanup().
    QTest::keyClick(m_window.data(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_window->openChooserCalls, openChoosers);
    QCOMPARE(m_window->findChildren<ZLVStartDialog*>().size(), startDialogs);
}

void TestProjectCommands::rememberProjectWithoutProjectRecordsNothing()
{
    ConfigData* config = ConfigData::instance();
    // A recognisable value, so that an unwanted write of an empty path would show.
    config->m_lastProjectPath = QStringLiteral("/kept/folder");
    ProjectManger::instance()->clearProject();
    m_window->rememberProject();
    // An empty path in the list would later appear as an entry that leads nowhere.
    QVERIFY(!config->getRecentProjects().contains(QString()));
    QCOMPARE(config->m_lastProjectPath, QStringLiteral("/kept/folder"));

    ProjectManger::instance()->load(m_projectFile);
    QVERIFY(shelltest::waitForLoad());
    m_window->rememberProject();
    QVERIFY(config->getRecentProjects().contains(m_projectFile));
    // rememberProject() records the folder of the project, here <folder>/current, while the list
    // of recent projects gets the path of the file itself.
    QCOMPARE(config->m_lastProjectPath, QFileInfo(m_projectFile).path());
}

ZLV_TEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
