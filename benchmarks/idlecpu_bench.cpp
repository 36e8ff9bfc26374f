// The program left alone: how much processor it takes while nobody does
// anything, in the built program driven through its test hook, with a project
// whose scenes hold one hotspot of each of the eleven kinds.
//
// Each case lets the program settle, then counts the processor time of the
// program and of its page processes over a fixed idle window, as a percentage
// of one core, by thread group: the program's main thread, its other threads
// by name (the engine's compositor and raster threads, the software GL's
// threads...), and its page processes by kind. The cases:
//  - scenes page: the main window on its scenes page, the reference;
//  - editor, hotspot page: the scene editor on a scene with 11 hotspots;
//  - editor, property page: the same editor on its initial-view page;
//  - editor closed: the main window again, after the editor was closed.
//
//   bench_idlecpu [idle window in seconds, default 10] [application folder]
//
// Needs a display (run it under xvfb-run; scripts/bench.sh does).

#include "abstracthotspot.h"
#include "benchmarkhelpers.h"
#include "programrun.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

const int kStepTimeoutMs = 120000;
// A short run settles 1 s and watches 1 s windows.
int settleMs()
{
    return benchmark::shortRun() ? 1000 : 4000;
}

// The program, started with the test hook reading commands from a file; its
// standard error is read line by line.
class DrivenProgram
{
public:
    bool start(const QString& program, const QStringList& arguments, const QString& home)
    {
        m_commands = home + QStringLiteral("/commands");
        QDir().mkpath(home);
        QFile(m_commands).open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_stderr = programrun::spawnInOwnGroup(
            program, arguments, programrun::childEnvironment(home, QStringLiteral("report,commands=") + m_commands),
            &m_pid);
        return m_stderr >= 0;
    }

    ~DrivenProgram() { stop(); }

    pid_t pid() const { return m_pid; }

    // Reads the standard error until a line holds the text; false on timeout
    // or when the program ended.
    bool waitForLine(const std::string& text, int timeoutMs = kStepTimeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            size_t end;
            while ((end = m_pending.find('\n')) != std::string::npos) {
                const std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                if (line.find(text) != std::string::npos)
                    return true;
            }
            if (!readSome(100))
                return false;
        }
        return false;
    }

    // Lets time pass while the program's output is read (a full pipe would
    // stop it).
    void idle(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            readSome(int(qMin<qint64>(100, ms - clock.elapsed())));
    }

    void command(const QString& line)
    {
        QFile file(m_commands);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write((line + QLatin1Char('\n')).toUtf8());
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(-m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        close(m_stderr);
        m_pid = 0;
    }

private:
    bool readSome(int timeoutMs)
    {
        pollfd fd{m_stderr, POLLIN, 0};
        if (poll(&fd, 1, qMax(0, timeoutMs)) <= 0)
            return true;
        char buffer[4096];
        const ssize_t got = read(m_stderr, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        m_pending.append(buffer, size_t(got));
        // Only the hook's lines are awaited; the rest need not pile up.
        if (m_pending.size() > (1 << 20))
            m_pending.erase(0, m_pending.size() - (1 << 16));
        return true;
    }

    pid_t m_pid = 0;
    int m_stderr = -1;
    QString m_commands;
    std::string m_pending;
};

// Processor ticks of every thread of the program's process group, keyed by
// "<pid>/<tid>", with the group each belongs to.
struct ThreadTicks
{
    QString group;
    qint64 ticks = 0;
};
using Sample = QMap<QString, ThreadTicks>;

QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kind of one of the engine's processes, from its command line.
QString processKind(pid_t pid)
{
    const QByteArray cmdline = readProcFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
    const QList<QByteArray> parts = cmdline.split('\0');
    for (const QByteArray& part : parts) {
        // The renderers are forked from the zygote and keep its command line.
        if (part == "--type=zygote")
            return QStringLiteral("page processes (zygote and renderers)");
        if (part.startsWith("--type="))
            return QStringLiteral("page processes (%1)").arg(QString::fromLatin1(part.mid(7)));
    }
    return QStringLiteral("other processes");
}

// A thread's name without the number that tells its like apart.
QString threadGroupName(const QByteArray& comm)
{
    static const QRegularExpression number(QStringLiteral("[-_ :#]*\\d+$"));
    QString name = QString::fromLatin1(comm.trimmed());
    name.remove(number);
    return QStringLiteral("program: ") + (name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

Sample sample(pid_t program)
{
    Sample result;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : processes) {
        bool isNumber = false;
        const pid_t pid = name.toInt(&isNumber);
        if (!isNumber || getpgid(pid) != program)
            continue;
        const QString kind = pid == program ? QString() : processKind(pid);
        const QStringList threads =
            QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& tidName : threads) {
            const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(tidName));
            const int open = stat.indexOf('(');
            const int close = stat.lastIndexOf(')');
            if (open < 0 || close < open)
                continue;
            // After the name: state is field 3; utime and stime are 14 and 15.
            const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
            if (fields.size() < 13)
                continue;
            ThreadTicks ticks;
            ticks.ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
            if (pid == program)
                ticks.group = tidName.toInt() == program ? QStringLiteral("program: main thread")
                                                         : threadGroupName(stat.mid(open + 1, close - open - 1));
            else
                ticks.group = kind;
            result.insert(QStringLiteral("%1/%2").arg(pid).arg(tidName), ticks);
        }
    }
    return result;
}

struct Usage
{
    double total = 0; // percent of one core
    double mainThread = 0;
    double otherThreads = 0;
    double pageProcesses = 0;
    QMap<QString, double> groups;
};

Usage usageBetween(const Sample& before, const Sample& after, double seconds)
{
    static const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    Usage usage;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A thread that began within the window counts from zero.
        const qint64 spent = it.value().ticks - before.value(it.key()).ticks;
        if (spent <= 0)
            continue;
        const double percent = 100.0 * spent / ticksPerSecond / seconds;
        usage.total += percent;
        usage.groups[it.value().group] += percent;
        if (it.value().group == QLatin1String("program: main thread"))
            usage.mainThread += percent;
        else if (it.value().group.startsWith(QLatin1String("program: ")))
            usage.otherThreads += percent;
        else
            usage.pageProcesses += percent;
    }
    return usage;
}

Usage measureIdle(DrivenProgram& program, int windowMs)
{
    program.idle(settleMs());
    const Sample before = sample(program.pid());
    QElapsedTimer clock;
    clock.start();
    program.idle(windowMs);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const Sample after = sample(program.pid());
    if (before.isEmpty() || after.isEmpty())
        benchmark::couldNotMeasure("the program's threads could not be read");
    return usageBetween(before, after, seconds);
}

void printUsage(const char* what, const Usage& usage, const Usage& reference)
{
    std::printf("%-36s %7.1f %% (%+6.1f beside the reference)   main thread %6.1f %%, other program threads %6.1f %%,"
                " page processes %6.1f %%\n",
                what, usage.total, usage.total - reference.total, usage.mainThread, usage.otherThreads,
                usage.pageProcesses);
    QList<QPair<double, QString>> busiest;
    for (auto it = usage.groups.cbegin(); it != usage.groups.cend(); ++it)
        busiest.append({it.value(), it.key()});
    std::sort(busiest.begin(), busiest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < busiest.size() && i < 6; ++i) {
        if (busiest.at(i).first >= 0.5)
            std::printf("      %6.1f %%  %s\n", busiest.at(i).first, qPrintable(busiest.at(i).second));
    }
}

// The project's hotspots as a new author's are: the default styles of their
// kinds, which are dynamic (their icons breathe), and in the initial view,
// spread around its centre. Written again to the project file.
bool makeHotspotsLikeANewAuthors()
{
    ProjectManger* project = ProjectManger::instance();
    for (SceneManage* scene : project->getAllScenes(false)) {
        const SCENE_DATA* view = scene->getData();
        int i = 0;
        for (AbstractHotspot* hp : scene->getHotspots()) {
            AbstractHotspotData* d = hp->editHotspotData();
            if (d->style != -1) {
                d->style = d->type == HotspotTurnScene ? 31 : 6;
                d->dynamic = AbstractHotspot::isDynamicStyle(d->type, d->style);
            }
            d->pan = view->initPan + (i - 5) * 9.0;
            d->tilt = view->initTilt + ((i % 3) - 1) * 12.0;
            ++i;
        }
    }
    const Json::Value root =
        ProjectFileWriter::projectJson(*project, ProjectFileWriter::Variant::NormalSave, project->m_projectName);
    return ProjectFileWriter::writeFile(project->m_projectFilePath, ProjectFileWriter::toText(root),
                                        ProjectFileWriter::nextTicket());
}

bool step(DrivenProgram& program, const QString& command, const std::string& awaited)
{
    program.command(command);
    if (awaited.empty() || program.waitForLine(awaited))
        return true;
    std::fprintf(stderr, "the program did not answer \"%s\" with \"%s\"\n", qPrintable(command), awaited.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(benchmark::dropDebugMessages);
    const benchmark::OwnUserFolders ownHome;
    QCoreApplication app(argc, argv);
    const int windowMs = (benchmark::shortRun() ? 1 : argc > 1 ? qMax(1, std::atoi(argv[1])) : 10) * 1000;
    const QString appDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ZLV_APP_DIR);
    const QString executable = appDir + QStringLiteral("/Zelvano");
    if (!QFileInfo(executable).isExecutable()) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(executable));
        return 1;
    }
    QTemporaryDir root;
    projectfixture::Shape shape;
    shape.groups = 1;
    shape.scenesPerGroup = 2;
    shape.hotspotsPerScene = 11;
    shape.guidePoints = 0;
    const QString projectFile = projectfixture::writeProject(root.path() + QStringLiteral("/idle tour"), shape);
    if (projectFile.isEmpty() || !makeHotspotsLikeANewAuthors()) {
        std::fprintf(stderr, "cannot write the project\n");
        return 1;
    }
    std::printf("project: 2 scenes with %d hotspots each (one of each kind, default dynamic styles, in the initial"
                " view); idle windows of %d s after %d s to"
                " settle; %d cores\n",
                shape.hotspotsPerScene, windowMs / 1000, settleMs() / 1000, QThread::idealThreadCount());
    std::printf("processor time as a percentage of one core, program and page processes together\n");
    std::fflush(stdout);

    DrivenProgram program;
    if (!program.start(executable, {projectFile}, root.path() + QStringLiteral("/home"))
        || !program.waitForLine("ZLV_WINDOW loaded project")) {
        std::fprintf(stderr, "the program did not open the project\n");
        return 1;
    }
    const Usage reference = measureIdle(program, windowMs);
    printUsage("scenes page (reference)", reference, reference);
    std::fflush(stdout);

    // The editor opens on the page it showed last; the hotspot page is asked for.
    const QString hotspotsShown = QStringLiteral(
        "wait-page --ZLVWebViewScene--|document.body.getAttribute('data-state') === 'shown'"
        " && document.querySelectorAll('[data-drag=\"hot\"]').length > 0");
    if (!step(program, QStringLiteral("double-click ListItemScene"), "shown ZLVSceneEditDlg")
        || !step(program, QStringLiteral("press pbHotspots"), std::string())
        || !step(program, hotspotsShown, "ZLV_HOOK page ready --ZLVWebViewScene--"))
        return 1;
    printUsage("editor, hotspot page, 11 hotspots", measureIdle(program, windowMs), reference);
    std::fflush(stdout);

    if (!step(program, QStringLiteral("press pbProperty"), std::string()))
        return 1;
    program.idle(1000);
    printUsage("editor, property page", measureIdle(program, windowMs), reference);
    std::fflush(stdout);

    if (!step(program, QStringLiteral("close-window ZLVSceneEditDlg"), std::string()))
        return 1;
    printUsage("editor closed", measureIdle(program, windowMs), reference);
    program.stop();
    return benchmark::exitCode();
}
