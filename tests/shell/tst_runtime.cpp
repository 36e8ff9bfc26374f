/*
 * Takes the runtime singleton through its starts, with no path, a good path and bad ones, and
 * through its closings, and checks which window comes up and when the run ends. init() gives each
 * test a new temporary folder and fetches the runtime; cleanup() deletes the windows, then the
 * runtime. ProjectManger and ConfigData are singletons that outlive a test, so the open project is
 * cleared before and after each one. Most signal spies are set up before the call they watch,
 * because the signals can arrive while that call is still running.
 */
#include "configdata.h"
#include "projectmanger.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "zlvmainwidget.h"
#include "zlvruntime.h"
#include "zlvstartdialog.h"
#include "zlvtestmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads the labels of every modal box that comes up and closes it, until stopped.
class ModalBoxReader
{
public:
    // Works by polling: a modal box run with its own event loop holds up the test's code, but that
    // loop still delivers timeouts, so the lambda can read and close the box from inside.
    ModalBoxReader()
    {
        // The connection has no context object and ends with its sender, m_timer. As that is a
        // member, the captured this cannot be used after the reader is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            if (QWidget* box = QApplication::activeModalWidget()) {
                // The search is recursive and takes labels without text too, so the list can hold
                // empty entries. The tests therefore look for their message among the entries
                // instead of comparing the whole list.
                for (QLabel* label : box->findChildren<QLabel*>())
                    m_texts << label->text();
                // A box that stayed open would be read again at the next tick, so the same text
                // can appear more than once.
                box->close();
            }
        });
        m_timer.start(20);
    }
    // Ends the polling only; the texts gathered so far stay readable.
    void stop() { m_timer.stop(); }
    // Hands out a reference, so a caller that keeps it sees texts added later. The reader must
    // outlive that reference.
    const QStringList& texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

} // namespace

class TestRunTime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutPathShowsStartDialog();
    void closingFirstStartDialogEndsRunAndStoresSettings_data();
    void closingFirstStartDialogEndsRunAndStoresSettings();
    void startDialogHandsOverToMainWindow();
    void withPathOpensProjectInMainWindow();
    void badPathIsReportedByMainWindow_data();
    void badPathIsReportedByMainWindow();
    void fileThatIsNoProjectLeavesTheUserAtTheStartDialog();
    void projectThroughALinkOpensInItsOwnFolder();
    void closingMainWindowEndsRun();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    // Becomes null by itself when the runtime object is deleted, which lets cleanup() tell whether
    // there is still something to take down.
    QPointer<ZLVRunTime> m_runTime;
};

void TestRunTime::init()
{
    // Replacing the pointer deletes the previous test's folder from disk with all it holds.
    m_dir.reset(new QTemporaryDir);
    ProjectManger::instance()->clearProject();
    // Has to be set for every test, as the folder named by the test before has just been removed.
    ConfigData::instance()->m_projectPath = m_dir->path();
    m_runTime = ZLVRunTime::instance();
}

void TestRunTime::cleanup()
{
    if (m_runTime) {
        // Either window may be missing, and deleting a null pointer does nothing. The windows are
        // reached through the runtime, so they go first.
        delete m_runTime->startDialog();
        delete m_runTime->mainWidget();
        delete m_runTime.data();
    }
    // Objects released with deleteLater() wait for an event loop that does not run here. Sending
    // their events now keeps them from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProjectManger::instance()->clearProject();
}

void TestRunTime::withoutPathShowsStartDialog()
{
    // Must be listening before start(): the count below is read without running an event loop, so
    // the signal has to come from within that call.
    QSignalSpy shown(m_runTime.data(), &ZLVRunTime::sigDlgShow);
    QCOMPARE(m_runTime->start(QString()), 1);
    ZLVStartDialog* dialog = m_runTime->startDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The window state is a set of flags, so one bit is tested instead of the whole value.
    QVERIFY(dialog->windowState() & Qt::WindowMaximized);
    QVERIFY(!m_runTime->mainWidget());
    QCOMPARE(shown.count(), 1);
    // The signal carries a plain QWidget pointer, and QCOMPARE needs the same type on both sides,
    // hence the cast.
    QCOMPARE(shown.at(0).at(0).value<QWidget*>(), static_cast<QWidget*>(dialog));
}

void TestRunTime::closingFirstStartDialogEndsRunAndStoresSettings_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("its close button") << "button";
    // Alt+F4 or the title bar's close: the window system's close event.
    QTest::newRow("the window system") << "close";
    QTest::newRow("a rejection") << "reject";
}

void TestRunTime::closingFirstStartDialogEndsRunAndStoresSettings()
{
    QFETCH(QString, road);
    // With the old settings file gone, the file opened at the end can only have been written by
    // this run.
    QFile::remove(ConfigData::getConfigFilePath());
    // A value that is easy to recognise, searched for later in the raw bytes of the settings file.
    ConfigData::instance()->m_lastProjectPath = QStringLiteral("/remembered/folder");
    m_runTime->start(QString());
    QPointer<ZLVStartDialog> dialog = m_runTime->startDialog();
    QSignalSpy ended(m_runTime.data(), &ZLVRunTime::sigEnd);

    if (road == QLatin1String("button"))
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbClose")), Qt::LeftButton);
    else if (road == QLatin1String("close"))
        QVERIFY(dialog->close());
    else
        dialog->reject();
    // Checked without waiting, so the run must end while the dialog is closing. The settings are
    // read straight after and must be on disk by then too.
    QCOMPARE(ended.count(), 1);
    QFile settings(ConfigData::getConfigFilePath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("/remembered/folder"));
    // The dialog is deleted later from the event loop, which this macro keeps running until the
    // pointer turns null or the time is up.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), zlvtest::kEventWaitMs);
}

void TestRunTime::startDialogHandsOverToMainWindow()
{
    m_runTime->start(QString());
    ZLVStartDialog* dialog = m_runTime->startDialog();
    QSignalSpy ended(m_runTime.data(), &ZLVRunTime::sigEnd);
    // The test emits the dialog's own signal, so the handover is tried without going through a
    // project first.
    emit dialog->sigShowMainDlg();
    ZLVMainWidget* main = m_runTime->mainWidget();
    QVERIFY(main && main->isVisible());
    QVERIFY(main->windowState() & Qt::WindowMaximized);

    // A start dialog closed while the main window exists does not end the run.
    dialog->show();
    emit dialog->sigClose();
    // The spy has listened since before the handover, so the zero covers the change of windows as
    // well as the closing.
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_runTime->mainWidget());
}

void TestRunTime::withPathOpensProjectInMainWindow()
{
    const QString file = shelltest::createProject(m_dir->path(), QStringLiteral("harbour"));
    QVERIFY(!file.isEmpty());
    // Starts from no open project, so what is found loaded below must come from start().
    ProjectManger::instance()->clearProject();

    QSignalSpy shown(m_runTime.data(), &ZLVRunTime::sigDlgShow);
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_runTime->start(file);
    QVERIFY(!m_runTime->startDialog());
    ZLVMainWidget* main = m_runTime->mainWidget();
    QVERIFY(main && main->isVisible());
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QCOMPARE(shown.at(0).at(0).value<QWidget*>(), static_cast<QWidget*>(main));
    // wait() counts only signals that arrive while it runs. The load therefore has to finish after
    // start() has returned, from the event loop.
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QCOMPARE(ProjectManger::instance()->m_projectFilePath, file);
    QVERIFY(main->findChild<QLabel*>(QStringLiteral("lbCaption"))->text().endsWith(QStringLiteral("-harbour.zlv")));
    QVERIFY(ConfigData::instance()->getRecentProjects().contains(file));
}

void TestRunTime::badPathIsReportedByMainWindow_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "missing" << "project not exist!";
    QTest::newRow("other edition") << "other" << "Version Exceptions!";
}

void TestRunTime::badPathIsReportedByMainWindow()
{
    QFETCH(QString, which);
    QFETCH(QString, message);
    // The first case names a file in a folder that was never made; the second writes a project
    // file and passes on the path it gets back.
    const QString path = which == QLatin1String("missing")
        ? m_dir->path() + QStringLiteral("/none/none.zlv")
        : shelltest::writeOtherEditionProject(m_dir->path() + QStringLiteral("/other"), QStringLiteral("other"));

    // Must exist before start(), which may not return until the box is closed. It is stopped right
    // afterwards, so the message has to come up within start().
    ModalBoxReader closer;
    m_runTime->start(path);
    closer.stop();
    const QStringList& seen = closer.texts();

    // contains() on a list compares whole entries, so one label must read exactly like the
    // message. On failure all labels seen are printed, parted by bars.
    QVERIFY2(seen.contains(message), qPrintable(seen.join(QLatin1Char('|'))));
    QVERIFY(m_runTime->mainWidget()->isVisible());
    QVERIFY(!ProjectManger::instance()->isProjectOpen());
}

void TestRunTime::fileThatIsNoProjectLeavesTheUserAtTheStartDialog()
{
    // The name has the project ending, but the content is plain text, so only reading the file can
    // show that it is no project.
    const QString path = m_dir->path() + QStringLiteral("/notes.zlv");
    QFile notes(path);
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("shopping list\n") > 0);
    notes.close();

    ModalBoxReader closer;
    m_runTime->start(path);
    const QStringList& seen = closer.texts();
    // Here the box may come up after start() has returned, so the reader keeps running while
    // events are processed. seen is a reference and fills up meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), zlvtest::kEventWaitMs);
    closer.stop();

    // Joined into one text first, because the expected words are only a part of the label.
    QVERIFY2(seen.join('|').contains(QStringLiteral("\"notes.zlv\" cannot be opened")), qPrintable(seen.join('|')));
    QVERIFY(m_runTime->startDialog() && m_runTime->startDialog()->isVisible());
    QVERIFY(!m_runTime->mainWidget());
    QVERIFY(!ProjectManger::instance()->isProjectOpen());
}

void TestRunTime::projectThroughALinkOpensInItsOwnFolder()
{
    // desktop/alpha.zlv leads to alpha/alpha.zlv, an older project whose tour
    // settings take the default logo on opening.
    const QString root = QFileInfo(m_dir->path()).canonicalFilePath();
    // root is canonical because the temporary folder may itself be reached through a link, and the
    // paths compared below must match letter for letter.
    const QString real = root + QStringLiteral("/alpha");
    const QString desktop = root + QStringLiteral("/desktop");
    QVERIFY(QDir().mkpath(real + QStringLiteral("/Scene/1001")) && QDir().mkpath(real + QStringLiteral("/Config"))
            && QDir().mkpath(desktop));
    // Reports success only if every byte was taken; the file is closed when the local object goes.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(real + QStringLiteral("/Scene/1001/f.jpg"), "jpeg"));
    QVERIFY(write(real + QStringLiteral("/Config/MainDlg_config.json"), "{}"));
    QVERIFY(write(real + QStringLiteral("/alpha.zlv"),
                  "{\"project_name\":\"alpha.zlv\",\"groups\":[{\"group_id\":101,\"scenesArr\":"
                  "[{\"sceneId\":1001,\"imageName\":\"f.jpg\"}]}]}"));
    // The first path is the file that exists, the second is the link to be made.
    QVERIFY(QFile::link(real + QStringLiteral("/alpha.zlv"), desktop + QStringLiteral("/alpha.zlv")));

    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_runTime->start(desktop + QStringLiteral("/alpha.zlv"));
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    ProjectManger* project = ProjectManger::instance();
    QCOMPARE(project->m_projectDir, real);
    QCOMPARE(project->m_projectFilePath, real + QStringLiteral("/alpha.zlv"));
    QVERIFY(project->findScene(1001));
    // The recent list names the file itself, as the caption does.
    const QStringList recent = ConfigData::instance()->getRecentProjects();
    QVERIFY(recent.contains(real + QStringLiteral("/alpha.zlv")));
    QVERIFY(!recent.contains(desktop + QStringLiteral("/alpha.zlv")));
    // Polled, because the folder may appear only after the load signal.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(real + QStringLiteral("/Logo")).isDir(), zlvtest::kEventWaitMs);
    // Hidden and system entries are listed too, so anything written beside the link instead of
    // beside the real file would show up here.
    QCOMPARE(QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("alpha.zlv")});
}

void TestRunTime::closingMainWindowEndsRun()
{
    // Goes straight to the main window, so no start dialog is involved in ending the run.
    m_runTime->showMainWidget();
    QSignalSpy ended(m_runTime.data(), &ZLVRunTime::sigEnd);
    QPointer<ZLVMainWidget> main = m_runTime->mainWidget();
    QVERIFY(main->close());
    // Read at once: the end is signalled during close(), while the window itself is deleted later
    // from the event loop.
    QCOMPARE(ended.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(main.isNull(), zlvtest::kEventWaitMs);
}

ZLV_TEST_MAIN(TestRunTime)
#include "tst_runtime.moc"
