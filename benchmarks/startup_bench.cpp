// Measures the program's start-up: from the start of the process to the start
// dialog shown (no project), and to the main window shown and its project of
// 500 scenes loaded (project path on the command line), with the peak memory
// of the program's process. The program is the built build/app/Zelvano, run
// with its test hook, which reports its windows on the standard error.
//
//   bench_startup [runs per case, default 5] [application folder]
//
// Needs a display (run it under xvfb-run). Each case runs with a temporary
// HOME of its own: its first run is the user's first start (the project file
// type is registered), the later runs are ordinary starts.

#include "benchmarkhelpers.h"
#include "programrun.h"
#include "projectfixture.h"
#include "projectmanger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using programrun::Run;
using programrun::runProgram;

// A short run starts each case once, with a project of 50 scenes.
int sceneCount()
{
    return benchmark::shortRun() ? 50 : 500;
}

void failWhenNeverShown(const char* what, const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (std::any_of(run.markMs.begin(), run.markMs.end(), [](double ms) { return ms < 0; })) {
            benchmark::couldNotMeasure(QStringLiteral("the program never reported %1").arg(what));
            return;
        }
    }
}

void printCase(const char* title, const std::vector<Run>& runs, const std::vector<const char*>& markNames,
               double goalMs)
{
    std::printf("%s\n", title);
    for (size_t m = 0; m < markNames.size(); ++m) {
        std::vector<double> warm;
        for (size_t r = 1; r < runs.size(); ++r)
            warm.push_back(runs[r].markMs[m]);
        const double best = warm.empty() ? -1 : *std::min_element(warm.begin(), warm.end());
        std::printf("  %-28s first run %7.0f ms, later runs median %7.0f ms, best %7.0f ms\n", markNames[m],
                    runs[0].markMs[m], benchmark::median(warm, -1), best);
    }
    std::vector<double> rss;
    std::vector<double> cpu;
    for (const Run& run : runs) {
        rss.push_back(run.peakRssKb / 1024.0);
        cpu.push_back(run.cpuMs);
    }
    // CPU time is far less disturbed by a busy machine than wall time.
    std::printf("  CPU time of the program     median %7.0f ms (until it was ended at the last mark)\n", benchmark::median(cpu));
    std::printf("  peak memory of the program  median %.1f MB (max %.1f MB)\n", benchmark::median(rss),
                *std::max_element(rss.begin(), rss.end()));
    const double last = benchmark::median([&]() {
        std::vector<double> v;
        for (size_t r = runs.size() > 1 ? 1 : 0; r < runs.size(); ++r)
            v.push_back(runs[r].markMs.back());
        return v;
    }(), -1);
    std::printf("  goal %.0f ms: %s\n", goalMs, last >= 0 && last < goalMs ? "met" : "NOT met");
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(benchmark::dropDebugMessages);
    const benchmark::OwnUserFolders ownHome;
    QCoreApplication app(argc, argv);
    const int runs = benchmark::shortRun() ? 1 : argc > 1 ? std::max(2, std::atoi(argv[1])) : 5;
    const QString appDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ZLV_APP_DIR);
    const QString program = appDir + QStringLiteral("/Zelvano");
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(program));
        return 1;
    }

    QTemporaryDir projectRoot;
    QElapsedTimer fixtureClock;
    fixtureClock.start();
    projectfixture::Shape shape;
    shape.groups = 5;
    shape.scenesPerGroup = sceneCount() / shape.groups;
    shape.hotspotsPerScene = 4;
    shape.guidePoints = 10;
    const QString projectFile = projectfixture::writeProject(projectRoot.path() + QStringLiteral("/bench tour"), shape);
    if (projectFile.isEmpty()) {
        std::fprintf(stderr, "cannot write the project\n");
        return 1;
    }
    std::printf("project: %d scenes, file %.1f KB, written in %.0f ms\n", ProjectManger::instance()->getSceneCount(),
                QFileInfo(projectFile).size() / 1024.0, fixtureClock.nsecsElapsed() / 1e6);
    std::printf("program: %s, %d runs per case\n", qPrintable(program), runs);
    if (!std::getenv("DISPLAY"))
        std::printf("no DISPLAY: the program runs on the offscreen platform\n");

    // The homes are removed at the end: the file-type registration's helper
    // may still be writing into one when its program has been ended.
    QTemporaryDir homes;
    const QString dialogHome = homes.path() + QStringLiteral("/dialog");
    const QString projectHome = homes.path() + QStringLiteral("/project");
    std::vector<Run> dialogRuns;
    for (int i = 0; i < runs; ++i)
        dialogRuns.push_back(runProgram(program, {}, {"shown ZLVStartDialog"}, dialogHome));
    std::vector<Run> projectRuns;
    for (int i = 0; i < runs; ++i)
        projectRuns.push_back(runProgram(program, {projectFile}, {"shown ZLVMainWidget", "loaded project"}, projectHome));

    printCase("start dialog, no project:", dialogRuns, {"start dialog shown"}, 1000);
    printCase(qPrintable(QStringLiteral("main window, %1 scenes:").arg(sceneCount())), projectRuns,
              {"main window shown", "project loaded"}, 2000);
    failWhenNeverShown("its start dialog", dialogRuns);
    failWhenNeverShown("its main window and project loaded", projectRuns);
    if (ProjectManger::instance()->getSceneCount() != sceneCount())
        benchmark::couldNotMeasure("the project was written without all its scenes");
    return benchmark::exitCode();
}
