// Opens the heavy project files in the built program's main window: a project
// of 20,000 empty groups (and ones of 5,000 and of 50, to tell how the open
// grows and that a usual project does not pay for it) and
// one whose scene has a name of 50 MB. Beside each
// open stand the model's own open (read and install) and a bare JsonCpp parse
// of the same file, each in a process of its own so that its peak memory is
// its own.
//
//   bench_heavyopen [application folder]
//   bench_heavyopen --write <folder>   (only writes the two files, to profile an open)
//
// Needs a display (run it under xvfb-run). The program's time runs from its
// start to the project reported loaded, after the scenes page has filled.

#include "benchmarkhelpers.h"
#include "heavyprojects.h"
#include "programrun.h"

#include <json/json.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

const int kProgramTimeoutMs = 300000;


} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(benchmark::dropDebugMessages);
    const benchmark::OwnUserFolders ownHome;
    QCoreApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--write") == 0) {
        const heavyprojects::Files files = heavyprojects::write(QString::fromLocal8Bit(argv[2]));
        std::printf("%s\n%s\n", qPrintable(files.manyGroups), qPrintable(files.longName));
        return files.manyGroups.isEmpty() || files.longName.isEmpty() ? 1 : 0;
    }
    const QString appDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZLV_APP_DIR);
    const QString program = appDir + QStringLiteral("/Zelvano");
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(program));
        return 1;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A short run opens 50 and 2,000 groups and a name of 5 MB.
    const bool small = benchmark::shortRun();
    const heavyprojects::Files files = heavyprojects::write(dir.path() + QStringLiteral("/heavy"), small);
    const heavyprojects::ChildRun idle = heavyprojects::inChild([]() { return true; });
    std::printf("each opened in a process of its own (a process doing nothing: %.1f MB)\n", idle.peakKb / 1024.0);
    int home = 0;
    // A quarter of the groups, to tell how the open grows, and a project of
    // a usual size, which must not get slower for the sake of the large ones.
    const QString usualGroups = heavyprojects::manyGroupsFile(dir.path() + QStringLiteral("/usual"), 50);
    std::vector<std::pair<const char*, QString>> opens{{"50 empty groups", usualGroups}};
    if (small) {
        opens.push_back({"2,000 empty groups", files.manyGroups});
        opens.push_back({"a scene name of 5 MB", files.longName});
    } else {
        opens.push_back({"5,000 empty groups",
                         heavyprojects::manyGroupsFile(dir.path() + QStringLiteral("/fewer"), 5000)});
        opens.push_back({"20,000 empty groups", files.manyGroups});
        opens.push_back({"a scene name of 50 MB", files.longName});
    }
    for (const auto& [what, file] : opens) {
        if (file.isEmpty()) {
            benchmark::couldNotMeasure(QStringLiteral("the file of %1 was not written").arg(what));
            continue;
        }
        const double mb = QFileInfo(file).size() / 1048576.0;
        const heavyprojects::ChildRun bare = heavyprojects::inChild([&]() { return heavyprojects::bareParse(file); });
        const heavyprojects::ChildRun model = heavyprojects::inChild([&]() { return heavyprojects::modelOpen(file); });
        const programrun::Run window = programrun::runProgram(
            program, {file}, {"shown ZLVMainWidget", "loaded project"},
            dir.path() + QStringLiteral("/home%1").arg(++home), kProgramTimeoutMs);
        std::printf("%s (%.1f MB file):\n", what, mb);
        std::printf("  bare JsonCpp parse   %9.1f ms  %7.1f MB peak\n", bare.ms, bare.peakKb / 1024.0);
        std::printf("  model read + install %9.1f ms  %7.1f MB peak%s  (time ratio to the parse %.2f)\n", model.ms,
                    model.peakKb / 1024.0, model.ok ? "" : " FAILED", model.ms / bare.ms);
        std::printf("  program, main window %9.1f ms  %7.1f MB peak%s  (window shown at %.1f ms; CPU %.1f ms)\n",
                    window.markMs[1], window.peakRssKb / 1024.0, window.markMs[1] < 0 ? " NEVER LOADED" : "",
                    window.markMs[0], window.cpuMs);
        std::fflush(stdout);
        if (!bare.ok || !model.ok)
            benchmark::couldNotMeasure(QStringLiteral("%1 did not open in the model").arg(what));
        if (window.markMs[1] < 0)
            benchmark::couldNotMeasure(QStringLiteral("the program never reported %1 loaded").arg(what));
    }
    return benchmark::exitCode();
}
