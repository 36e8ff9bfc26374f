// label: e2e
// timeout: 600
#include "configdata.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "shelltesthelpers.h"
#include "testsandbox.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>

namespace {

// The built program, run with the window report of its test hook.
class ProgramRun
{
public:
    // Each run keeps its command file in a temporary folder of its own, so two programs alive at
    // once, as in the second-instance test, read separate commands. An empty workingFolder leaves
    // the program in the folder the test itself runs in.
    explicit ProgramRun(const QStringList& arguments,
                        const QString& hook = QStringLiteral("accept-message-boxes"),
                        const QString& workingFolder = QString())
        : m_commandFile(m_commandDir.filePath(QStringLiteral("commands")))
    {
        if (!workingFolder.isEmpty())
            m_process.setWorkingDirectory(workingFolder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The hook's options are joined by commas. With the default hook the variable reads
        // "accept-message-boxes,commands=<temporary folder>/commands".
        env.insert(QStringLiteral("ZLV_TEST_HOOK"), hook + QStringLiteral(",commands=") + m_commandFile);
        // The test process may have been started with a platform plugin chosen through this
        // variable. Without it the program picks its own instead of inheriting the test's.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_process.setProcessEnvironment(env);
        // start() returns at once. A program that cannot be started is seen later as NotRunning,
        // which makes the waiting methods return false.
        m_process.start(zlvtest::appDir() + QStringLiteral("/Zelvano"), arguments);
    }
    // A test that fails leaves its function early, so the program is ended here. It first gets
    // terminate() and five seconds to close by itself, then kill(). The last wait lets the process
    // really end before the QProcess and the command folder are destroyed.
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits for a reported line containing every part.
    bool waitForLine(const QStringList& parts, int timeoutMs = 90000)
    {
        return waitForLineStarting(QStringLiteral("ZLV_WINDOW"), parts, timeoutMs);
    }

    // Waits for the test hook's report that it has carried out a command.
    bool waitForCommandDone(const QString& line, int timeoutMs = 90000)
    {
        return waitForLineStarting(QStringLiteral("ZLV_HOOK ") + line, {}, timeoutMs);
    }

    // The whole output gathered so far is searched in each round, so a line reported before the
    // call matches as well, and a match uses nothing up: a second wait for the same text returns
    // at once. The parts may stand in any order within the line, and an empty list leaves only the
    // test of its start.
    bool waitForLineStarting(const QString& start, const QStringList& parts, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            m_output += QString::fromUtf8(m_process.readAllStandardError());
            const QStringList lines = m_output.split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                bool all = line.startsWith(start);
                for (const QString& part : parts)
                    all = all && line.contains(part);
                if (all)
                    return true;
            }
            // This check comes after the reading and searching, so the last lines of a program
            // that has just ended are still looked at before the wait is given up.
            if (m_process.state() == QProcess::NotRunning)
                return false;
            // This wait follows the current read channel, which is standard output by default,
            // while the reports come on standard error. The limit of 100 ms therefore sets how
            // soon a new report is noticed.
            m_process.waitForReadyRead(100);
        }
        return false;
    }

    // False means that the program is still running when the time is up, which closeQuestion()
    // uses as its proof that the window stayed open. The output is read once more here, so that
    // checks for a line that must be absent see what was written just before the end.
    bool finish(int timeoutMs = 90000)
    {
        // waitForFinished() is false for a process that has already ended.
        const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        m_output += QString::fromUtf8(m_process.readAllStandardError());
        return done;
    }

    // Hands the program's test hook a command (see ZLVTestHook).
    void command(const QString& line)
    {
        // Append mode keeps the earlier commands, so several calls in a row queue up in order. The
        // file is closed when the method returns, which puts the finished line on disk for the
        // other process to read.
        QFile file(m_commandFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    QProcess& process() { return m_process; }
    QString output() const { return m_output; }

private:
    // Must stay declared before m_commandFile: members are initialised in the order of their
    // declaration, and the constructor builds that path from this folder.
    QTemporaryDir m_commandDir;
    QString m_commandFile;
    QProcess m_process;
    QString m_output;
};

// The program's own per-user settings folder (its application name is
// "Zelvano", this test's is not).
QString programConfigFolder()
{
    // GenericDataLocation carries no application name, so the test and the program get the same
    // base folder. Edition 0 leads to "Zelvano/VERSON_FOREIGN/", other editions to
    // "Zelvano/VERSION_HOME/".
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zelvano/")
        + (RunTimeInfo::instance()->getEdition() != 0 ? QStringLiteral("VERSION_HOME/")
                                                       : QStringLiteral("VERSON_FOREIGN/"));
}

// Reads the log afresh at each call, since the program goes on writing to it. A log that cannot be
// opened gives an empty text, so the checks on its content fail in the ordinary way.
QString logText()
{
    QFile log(programConfigFolder() + QStringLiteral("Zelvano.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The text as the program shows it: the home edition runs in Chinese, the
// other in English here (the test's locale is not Japanese).
QString shownText(const char* context, const char* source)
{
    // The translator is only asked here and not installed, so the test's own texts stay as they
    // are. Context and source are the lookup key and must match the catalogue letter for letter,
    // odd spelling included. Without a catalogue or an entry the source text itself is returned.
    QTranslator translator;
    const QString file = RunTimeInfo::instance()->getEdition() == 1 ? QStringLiteral("Chinese.qm")
                                                                     : QStringLiteral("English.qm");
    if (!translator.load(zlvtest::appDir() + QStringLiteral("/language/") + file))
        return QString::fromUtf8(source);
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace

// Starts the built program as a separate process for each case and judges it from outside: by the
// lines its hook reports, its exit status, its log and the files it leaves. Nothing in its memory
// can be read here, so edits and clicks go through ProgramRun::command().
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void noArgumentShowsStartDialogAndRefusesSecondInstance();
    void badCommandLineExitsWithOne_data();
    void badCommandLineExitsWithOne();
    void projectArgumentOpensProject_data();
    void projectArgumentOpensProject();
    void startDialogCreatesProjectOnDisk();
    void closeQuestion_data();
    void closeQuestion();
    void autosaveWritesProjectFile();
    void systemEndSavesModifiedProject_data();
    void systemEndSavesModifiedProject();
    void settingsHeldByAQuestionWhileTheyLoadAreNeverWritten();

private:
    // Shared by all tests and data rows of the class, so each project created in it needs a name
    // of its own.
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the remaining test functions, so a program that was not built
// gives one clear message instead of a long series of timeouts.
void TestProgram::initTestCase()
{
    QVERIFY2(QFileInfo(zlvtest::appDir() + QStringLiteral("/Zelvano")).isExecutable(), "the program is not built");
    QVERIFY(m_dir.isValid());
}

void TestProgram::noArgumentShowsStartDialogAndRefusesSecondInstance()
{
    // This run has to stay alive to the end of the function: the refusal of the second one depends
    // on it.
    ProgramRun first({});
    QVERIFY2(first.waitForLine({QStringLiteral("shown ZLVStartDialog maximized")}), qPrintable(first.output()));
    QVERIFY(!first.output().contains(QLatin1String("ZLVMainWidget")));
    // No monitor lies beside the built program: one log line, start-up goes on.
    QVERIFY(logText().contains(QLatin1String("monitor program not found")));
    // The project file type was registered for this user.
    QVERIFY(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/applications/Zelvano.desktop")));

    ProgramRun second({});
    const QString refusal = shownText("main", "You have already run this application on your computer.");
    // The default hook accepts message boxes, so the second program gets past its refusal and ends
    // by itself. The box is recognised by its translated text.
    QVERIFY2(second.waitForLine({QStringLiteral("shown"), refusal}), qPrintable(second.output()));
    QVERIFY(second.finish());
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QVERIFY(!second.output().contains(QLatin1String("ZLVStartDialog")));
    QVERIFY(logText().contains(QLatin1String("this is already running")));
    QCOMPARE(first.process().state(), QProcess::Running);
}

void TestProgram::badCommandLineExitsWithOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The first row has the right extension but one file too many, the second a single file with
    // the wrong extension. The test creates none of these files.
    QTest::newRow("two project files") << QStringList{"/tmp/a.zlv", "/tmp/b.zlv"};
    QTest::newRow("other extension") << QStringList{"/tmp/tour.txt"};
}

void TestProgram::badCommandLineExitsWithOne()
{
    QFETCH(QStringList, arguments);
    ProgramRun run(arguments);
    QVERIFY2(run.finish(), qPrintable(run.output()));
    // The exit code has a meaning only after a normal exit, so the status is compared first.
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 1);
    QVERIFY2(!run.output().contains(QLatin1String("ZLVStartDialog"))
                 && !run.output().contains(QLatin1String("ZLVMainWidget")),
             qPrintable(run.output()));
}

void TestProgram::projectArgumentOpensProject_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("absolute path") << false;
    QTest::newRow("path relative to the folder it starts in") << true;
}

void TestProgram::projectArgumentOpensProject()
{
    QFETCH(bool, relative);
    const QString file = shelltest::createProject(m_dir.path(), relative ? QStringLiteral("e2e relative")
                                                                           : QStringLiteral("e2e tour"));
    QVERIFY(!file.isEmpty());
    // Empties the project manager of the test process before the program opens the same file.
    ProjectManger::instance()->clearProject();

    // For the relative row the argument becomes "e2e relative/e2e relative.zlv", which leads to
    // the file only from m_dir, the working folder given below. The report must name the absolute
    // path in both rows.
    const QString argument = relative ? QDir(m_dir.path()).relativeFilePath(file) : file;
    ProgramRun run({argument}, QStringLiteral("accept-message-boxes"), m_dir.path());
    QVERIFY2(run.waitForLine({QStringLiteral("shown ZLVMainWidget maximized")}), qPrintable(run.output()));
    QVERIFY2(run.waitForLine({QStringLiteral("loaded project | ") + file}), qPrintable(run.output()));
    QVERIFY(!run.output().contains(QLatin1String("ZLVStartDialog")));
}

void TestProgram::startDialogCreatesProjectOnDisk()
{
    const QString location = m_dir.path() + QStringLiteral("/created");
    // The location must exist beforehand; the folder "harbour tour" inside it is left for the
    // program to make.
    QVERIFY(QDir().mkpath(location));
    const QString file = location + QStringLiteral("/harbour tour/harbour tour.zlv");

    ProgramRun run({});
    QVERIFY2(run.waitForLine({QStringLiteral("shown ZLVStartDialog")}), qPrintable(run.output()));
    // The bar separates location and project name, so the blank in "harbour tour" stays part of
    // the name.
    run.command(QStringLiteral("new-project ") + location + QStringLiteral("|harbour tour"));
    QVERIFY2(run.waitForLine({QStringLiteral("shown ZLVMainWidget maximized")}), qPrintable(run.output()));
    QVERIFY2(run.waitForLine({QStringLiteral("loaded project | ") + file}), qPrintable(run.output()));

    QVERIFY(QFileInfo(file).isFile());
    const QStringList folders{"Scene", "Map", "Sound", "Output", "Video", "PDF", "Config", "HotPoint", "Photo", "Logo"};
    for (const QString& folder : folders)
        QVERIFY2(QFileInfo(QFileInfo(file).path() + QLatin1Char('/') + folder).isDir(), qPrintable(folder));
    QVERIFY2(!run.output().contains(QLatin1String("CommonalityMessageDlg")), qPrintable(run.output()));

    // Closing the unmodified project ends the run and keeps it among the recent ones.
    run.command(QStringLiteral("close-main-window"));
    QVERIFY2(run.finish(), qPrintable(run.output()));
    QCOMPARE(run.process().exitCode(), 0);
    // Read after the program has ended, when what it records on closing is on disk.
    QFile settings(programConfigFolder() + QStringLiteral("zlv_config.conf"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(settings.readAll()).contains(file));
}

void TestProgram::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saves");
    // An answer of 1 is yes, 0 is no and -1 is the box's own close button.
    QTest::newRow("yes saves and ends the run") << 1 << true << true;
    QTest::newRow("no ends the run without saving") << 0 << true << false;
    QTest::newRow("the box's close button keeps the window") << -1 << false << false;
}

void TestProgram::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saves);
    // The answers -1, 0 and 1 give the names "closing 0", "closing 1" and "closing 2", so a row
    // does not meet the file of the row before it.
    const QString file = shelltest::createProject(m_dir.path(), QStringLiteral("closing %1").arg(answer + 1));
    QVERIFY(!file.isEmpty());
    ProjectManger::instance()->clearProject();
    // The file must start with the loop on. The edit made by "modify-project" turns it off, so the
    // flag on disk tells afterwards whether that edit was saved.
    QVERIFY(shelltest::fileSaysLoop(file));

    ProgramRun run({file});
    QVERIFY2(run.waitForLine({QStringLiteral("loaded project | ") + file}), qPrintable(run.output()));
    run.command(QStringLiteral("modify-project"));
    // The answer is queued before the close command, so that it is already there when the question
    // comes up.
    run.command(QStringLiteral("answer %1").arg(answer));
    run.command(QStringLiteral("close-main-window"));
    const QString question = shownText("ZLVMainWidget", "do you wanna save thr project?");
    QVERIFY2(run.waitForLine({QStringLiteral("shown CommonalityMessageDlg"), question}), qPrintable(run.output()));

    if (closes) {
        QVERIFY2(run.finish(), qPrintable(run.output()));
        QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process().exitCode(), 0);
    } else {
        // Success here is a timeout: the program must still be running after 1.5 seconds.
        QVERIFY2(!run.finish(1500), qPrintable(run.output()));
        QCOMPARE(run.process().state(), QProcess::Running);
    }
    QCOMPARE(shelltest::fileSaysLoop(file), !saves);
}

void TestProgram::autosaveWritesProjectFile()
{
    const QString file = shelltest::createProject(m_dir.path(), QStringLiteral("autosaved"));
    QVERIFY(!file.isEmpty());
    ProjectManger::instance()->clearProject();

    ProgramRun run({file}, QStringLiteral("accept-message-boxes,autosave-msec=300"));
    QVERIFY2(run.waitForLine({QStringLiteral("loaded project | ") + file}), qPrintable(run.output()));
    // Gone from disk: only a save of the running program can bring it back.
    QVERIFY(QFile::remove(file));
    QVERIFY2(run.waitForLine({QStringLiteral("saved project | ") + file}), qPrintable(run.output()));
    // The wait above is also satisfied by an autosave reported before the file was removed.
    // Polling for the file covers that case, as the next autosave, due 300 ms later, has to write
    // it again.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), zlvtest::kEventWaitMs);
}

void TestProgram::systemEndSavesModifiedProject_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("logout or shutdown") << int(SIGTERM);
    QTest::newRow("terminal gone") << int(SIGHUP);
}

void TestProgram::systemEndSavesModifiedProject()
{
    QFETCH(int, signalNumber);
    // The signal number keeps the projects of the two rows apart: SIGTERM gives "ended 15", SIGHUP
    // "ended 1".
    const QString file = shelltest::createProject(m_dir.path(), QStringLiteral("ended %1").arg(signalNumber));
    QVERIFY(!file.isEmpty());
    ProjectManger::instance()->clearProject();
    QVERIFY(shelltest::fileSaysLoop(file));

    ProgramRun run({file});
    QVERIFY2(run.waitForLine({QStringLiteral("loaded project | ") + file}), qPrintable(run.output()));
    run.command(QStringLiteral("modify-project"));
    // Commands are carried out some time after they are written. Without this wait the signal
    // could arrive before the edit, and there would be nothing to save.
    QVERIFY2(run.waitForCommandDone(QStringLiteral("modify-project")), qPrintable(run.output()));
    QCOMPARE(::kill(pid_t(run.process().processId()), signalNumber), 0);

    QVERIFY2(run.finish(), qPrintable(run.output()));
    // A close, not a kill: no question was shown, the edit is in the file.
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    // A process ended by an unhandled signal counts as CrashExit for QProcess, so normal exit and
    // code 0 together show that the program handled the signal itself.
    QCOMPARE(run.process().exitCode(), 0);
    QVERIFY2(!run.output().contains(QLatin1String("shown CommonalityMessageDlg")), qPrintable(run.output()));
    QVERIFY(!shelltest::fileSaysLoop(file));
}

void TestProgram::settingsHeldByAQuestionWhileTheyLoadAreNeverWritten()
{
    // Tour settings with six phone buttons: the skin page says "more than
    // five" while it shows them, and the question waits for an answer.
    const QString file = shelltest::createProject(m_dir.path(), QStringLiteral("six buttons"));
    QVERIFY(!file.isEmpty());
    ProjectManger::instance()->clearProject();
    const QString settings = QFileInfo(file).path() + QStringLiteral("/Config/MainDlg_config.json");
    QFile settingsFile(settings);
    QVERIFY(settingsFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Besides "type", the phone part turns on VRModel, gyroscope, reset, map, thumbnail and
    // previousScene, which makes the six. The other values differ from group to group so that a
    // write from half-loaded pages would show.
    settingsFile.write(R"({"pc": {"type": true, "reset": true},
        "phone": {"type": true, "VRModel": true, "gyroscope": true, "reset": true, "map": true, "thumbnail": true,
                  "previousScene": true},
        "pad": {"type": true, "reset": true},
        "unit_name": "the user's own", "roaming_title": "Harbour at night", "file_name": "harbour",
        "issue_adress": "/srv/tours", "lazyType": false, "lazyTime": 7})");
    settingsFile.close();
    QFile read(settings);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QByteArray before = read.readAll();
    read.close();

    // "accept-message-boxes" is left out of the hook here. With it the question would be answered
    // at once, and no autosave would fall into the time it is open.
    ProgramRun run({file}, QStringLiteral("autosave-msec=300"));
    const QString question = shownText("ZLVMakeXconfig", "more than five");
    QVERIFY2(run.waitForLine({QStringLiteral("shown CommonalityMessageDlg"), question}), qPrintable(run.output()));
    // Autosaves run while the question waits, then the system ends the program.
    QVERIFY2(run.waitForLine({QStringLiteral("saved project | ") + file}), qPrintable(run.output()));
    QCOMPARE(::kill(pid_t(run.process().processId()), SIGTERM), 0);
    QVERIFY2(run.finish(), qPrintable(run.output()));
    QVERIFY2(run.process().exitStatus() == QProcess::NormalExit, qPrintable(run.output()));

    QVERIFY(read.open(QIODevice::ReadOnly));
    // The bytes are compared, not the parsed values, so even a rewrite with equal settings in
    // another layout fails.
    QCOMPARE(read.readAll(), before);
}

ZLV_TEST_MAIN(TestProgram)
#include "tst_program.moc"
