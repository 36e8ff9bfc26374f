// label: e2e
// timeout: 600
#include "projectmanger.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// A logout's SIGTERM while the built program publishes a tour: the publish
// stops where it is and leaves no tour behind, the edit is saved, and the
// program ends as a close does.

namespace {

// The built program with its test hook, read line by line.
class ProgramRun
{
public:
    explicit ProgramRun(const QStringList& arguments)
        : m_commandFile(m_commandDir.filePath(QStringLiteral("commands")))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZLV_TEST_HOOK"), QStringLiteral("accept-message-boxes,commands=") + m_commandFile);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_process.setProcessEnvironment(env);
        m_process.start(zlvtest::appDir() + QStringLiteral("/Zelvano"), arguments);
    }
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits for a line of the hook, written after the first from characters
    // of the output, that starts with start and holds every part.
    bool waitForLine(const QString& start, const QStringList& parts, int from = 0, int timeoutMs = 90000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            m_output += QString::fromUtf8(m_process.readAllStandardError());
            for (const QString& line : m_output.mid(from).split(QLatin1Char('\n'))) {
                bool all = line.startsWith(start);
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

    bool finish(int timeoutMs = 90000)
    {
        const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        m_output += QString::fromUtf8(m_process.readAllStandardError());
        return done;
    }

    void command(const QString& line)
    {
        QFile file(m_commandFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    QProcess& process() { return m_process; }
    QString output() const { return m_output; }

private:
    QTemporaryDir m_commandDir;
    QString m_commandFile;
    QProcess m_process;
    QString m_output;
};

} // namespace

class TestPublishTermination : public QObject
{
    Q_OBJECT

private slots:
    void logoutDuringPublishStopsItAndSavesTheEdit();
};

void TestPublishTermination::logoutDuringPublishStopsItAndSavesTheEdit()
{
    QTemporaryDir dir;
    ProjectManger* project = ProjectManger::instance();
    const QString file = shelltest::createProject(dir.path(), QStringLiteral("harbour"));
    QVERIFY(!file.isEmpty());
    const QString projectDir = project->m_projectDir;

    // Scenes enough that cutting their tiles takes a while.
    const int count = 24;
    QStringList panoramas;
    QImage picture(4096, 2048, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        picture.fill(QColor::fromHsv(i * 15 % 360, 180, 200));
        QPainter painter(&picture);
        for (int x = 0; x < picture.width(); x += 64)
            painter.drawLine(x, 0, picture.width() - x, picture.height());
        painter.end();
        const QString path = dir.path() + QStringLiteral("/camera/PANO%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(picture.save(path, "JPG", 90));
        panoramas << path;
    }
    QSignalSpy imported(project, &ProjectManger::sigImportEnded);
    project->importScenes(panoramas);
    QVERIFY(imported.wait(10 * zlvtest::kEventWaitMs));
    QCOMPARE(imported.first().first().toInt(), count);
    QSignalSpy saved(project, &ProjectManger::sigSaveSuccess);
    project->save(file);
    QVERIFY(saved.wait(zlvtest::kEventWaitMs));
    QVERIFY(QTest::qWaitFor([project]() { return !project->hasJobsRunning(); }, zlvtest::kEventWaitMs));
    project->clearProject();

    const QString publishFolder = projectDir + QStringLiteral("/Output");
    QFile settings(projectDir + QStringLiteral("/Config/MainDlg_config.json"));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(QStringLiteral(R"({"roaming_title": "Harbour", "file_name": "harbour_tour", "issue_adress": "%1"})")
                       .arg(publishFolder)
                       .toUtf8());
    settings.close();
    QVERIFY(shelltest::fileSaysLoop(file));

    ProgramRun run({file});
    QVERIFY2(run.waitForLine(QStringLiteral("ZLV_WINDOW loaded project | ") + file, {}), qPrintable(run.output()));
    run.command(QStringLiteral("modify-project"));
    QVERIFY2(run.waitForLine(QStringLiteral("ZLV_HOOK modify-project"), {}), qPrintable(run.output()));
    // The publish's own progress, not one shown before it.
    const int pressed = run.output().size();
    run.command(QStringLiteral("press pbFabu"));
    QVERIFY2(run.waitForLine(QStringLiteral("ZLV_WINDOW shown ProgressDialog"), {}, pressed), qPrintable(run.output()));
    QCOMPARE(::kill(pid_t(run.process().processId()), SIGTERM), 0);

    QVERIFY2(run.finish(), qPrintable(run.output()));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.process().exitCode() == 0, qPrintable(run.output()));
    // The edit is in the file.
    QVERIFY(!shelltest::fileSaysLoop(file));
    // The publish was stopped before its tour was put in place, and what
    // it had written beside it is gone.
    QVERIFY2(!QFileInfo::exists(publishFolder + QStringLiteral("/harbour_tour")), qPrintable(run.output()));
    const QStringList left =
        QDir(publishFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
}

ZLV_TEST_MAIN(TestPublishTermination)
#include "tst_publishtermination.moc"
