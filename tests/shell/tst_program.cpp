// label: e2e
// timeout: 180
#include "configdata.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "shelltesthelpers.h"
#include "testsandbox.h"
#include "zlvtestmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The built program, run with the window report of its test hook.
class ProgramRun
{
public:
    explicit ProgramRun(const QStringList& arguments,
                        const QString& hook = QStringLiteral("accept-message-boxes"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZLV_TEST_HOOK"), hook);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_process.setProcessEnvironment(env);
        m_process.start(zlvtest::appDir() + QStringLiteral("/Zelvano"), arguments);
    }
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
    bool waitForLine(const QStringList& parts, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            m_output += QString::fromUtf8(m_process.readAllStandardError());
            const QStringList lines = m_output.split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                bool all = line.startsWith(QLatin1String("ZLV_WINDOW"));
                for (const QString& part : parts)
                    all = all && line.contains(part);
                if (all)
                    return true;
            }
            if (m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
        return false;
    }

    bool finish(int timeoutMs = 30000)
    {
        // waitForFinished() is false for a process that has already ended.
        const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        m_output += QString::fromUtf8(m_process.readAllStandardError());
        return done;
    }

    QProcess& process() { return m_process; }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

// The program's own per-user settings folder (its application name is
// "Zelvano", this test's is not).
QString programConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zelvano/")
        + (RunTimeInfo::instance()->getEdition() != 0 ? QStringLiteral("VERSION_HOME/")
                                                       : QStringLiteral("VERSON_FOREIGN/"));
}

QString logText()
{
    QFile log(programConfigFolder() + QStringLiteral("Zelvano.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The text as the program shows it: the home edition runs in Chinese, the
// other in English here (the test's locale is not Japanese).
QString shownText(const char* context, const char* source)
{
    QTranslator translator;
    const QString file = RunTimeInfo::instance()->getEdition() == 1 ? QStringLiteral("Chinese.qm")
                                                                     : QStringLiteral("English.qm");
    if (!translator.load(zlvtest::appDir() + QStringLiteral("/language/") + file))
        return QString::fromUtf8(source);
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void noArgumentShowsStartDialogAndRefusesSecondInstance();
    void badCommandLineExitsWithOne_data();
    void badCommandLineExitsWithOne();
    void projectArgumentOpensProject();
    void autosaveWritesProjectFile();

private:
    QTemporaryDir m_dir;
};

void TestProgram::initTestCase()
{
    QVERIFY2(QFileInfo(zlvtest::appDir() + QStringLiteral("/Zelvano")).isExecutable(), "the program is not built");
    QVERIFY(m_dir.isValid());
}

void TestProgram::noArgumentShowsStartDialogAndRefusesSecondInstance()
{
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
    QTest::newRow("two project files") << QStringList{"/tmp/a.zlv", "/tmp/b.zlv"};
    QTest::newRow("other extension") << QStringList{"/tmp/tour.txt"};
}

void TestProgram::badCommandLineExitsWithOne()
{
    QFETCH(QStringList, arguments);
    ProgramRun run(arguments);
    QVERIFY(run.finish());
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 1);
    QVERIFY2(!run.output().contains(QLatin1String("ZLVStartDialog"))
                 && !run.output().contains(QLatin1String("ZLVMainWidget")),
             qPrintable(run.output()));
}

void TestProgram::projectArgumentOpensProject()
{
    const QString file = shelltest::createProject(m_dir.path(), QStringLiteral("e2e tour"));
    QVERIFY(!file.isEmpty());
    ProjectManger::instance()->clearProject();

    ProgramRun run({file});
    QVERIFY2(run.waitForLine({QStringLiteral("shown ZLVMainWidget maximized")}), qPrintable(run.output()));
    QVERIFY2(run.waitForLine({QStringLiteral("loaded project | ") + file}), qPrintable(run.output()));
    QVERIFY(!run.output().contains(QLatin1String("ZLVStartDialog")));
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
    QTRY_VERIFY(QFile::exists(file));
}

ZLV_TEST_MAIN(TestProgram)
#include "tst_program.moc"
