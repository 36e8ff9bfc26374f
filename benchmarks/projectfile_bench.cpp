// Measures the project file's save and load against bare JsonCpp on the same
// document: a project of 2,000 scenes in 20 groups, 10 hotspots per scene
// (every kind), 100 guide points and sister scenes. The save is also run the
// way the window runs it, on a running event loop, where the figure that
// matters is the longest time the loop could not handle its events.
// First, heavy files are opened, each in a process of its own so that its
// peak memory is its own: a project of 20,000 empty groups and one whose
// scene has a name of 50 MB.

#include "benchmarkhelpers.h"
#include "heavyprojects.h"
#include "projectfilereader.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "groupmanger.h"
#include "projectmanger.h"
#include "projecttextbuilder.h"
#include "scenemanage.h"
#include "workerjob.h"
#include "zlvjson.h"

#include <json/json.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Best wall time of the runs; *bestCpu gets the best CPU time of this thread,
// which a busy machine disturbs far less.
double bestOf(int runs, const std::function<void()>& work, double* bestCpu = nullptr)
{
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpuTimes.push_back(threadCpuMs() - cpuStart);
    }
    if (bestCpu)
        *bestCpu = *std::min_element(cpuTimes.begin(), cpuTimes.end());
    return *std::min_element(times.begin(), times.end());
}

// Takes the loaded project out of the model and destroys it (the model
// itself keeps objects it takes out, since views may still point at them).
void discardProject(ProjectManger* project)
{
    const QList<SceneManage*> scenes = project->getAllScenes(false);
    QList<GroupManger*> groups = project->m_groups;
    groups.removeOne(project->getRootGroup());
    project->clearProject();
    qDeleteAll(scenes);
    qDeleteAll(groups);
}

struct LoopSave
{
    double longestPauseMs = 0; // the largest gap between two ticks of a 1 ms timer
    double totalMs = 0;        // from the start to sigSaveSuccess
    // The first allocation of a few kilobytes on this thread once the save is
    // over: it tidies up the small blocks the save freed (glibc), a pause the
    // save leaves to whatever the window does next.
    double leftoverMs = 0;
};

// Runs start() from the event loop while a 1 ms timer ticks, until the
// project sends done (by default: it reports the save written).
LoopSave saveOnRunningLoop(ProjectManger* project, const std::function<void()>& start,
                           void (ProjectManger::*done)() = &ProjectManger::sigSaveSuccess)
{
    LoopSave result;
    // Each road starts from a heap with nothing left to tidy up.
    malloc_trim(0);
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = -1;
    qint64 started = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            result.longestPauseMs = std::max(result.longestPauseMs, (now - lastTick) / 1e6);
        lastTick = now;
    });
    bool written = false;
    // Reported on this thread, as the window hears it.
    const QMetaObject::Connection reported = QObject::connect(project, done, &ticker, [&]() {
        result.totalMs = (clock.nsecsElapsed() - started) / 1e6;
        written = true;
    });
    ticker.start();
    benchmark::waitUntil([&]() { return clock.elapsed() > 30; }, 1000);
    result.longestPauseMs = 0;
    QTimer::singleShot(0, [&]() {
        started = clock.nsecsElapsed();
        start();
    });
    if (!benchmark::waitUntil([&]() { return written; }, 30000))
        benchmark::couldNotMeasure("the save did not end");
    // Until the job's thread has gone and freed what it held.
    benchmark::waitUntil([&]() { return clock.nsecsElapsed() - started > result.totalMs * 1e6 + 200e6; }, 1000);
    QObject::disconnect(reported);
    QElapsedTimer leftover;
    leftover.start();
    void* block = std::malloc(4096);
    result.leftoverMs = leftover.nsecsElapsed() / 1e6;
    std::free(block);
    return result;
}

// The save as it was before its text was built in slices: the whole
// document built at once on this thread, then laid out and written on a
// thread of its own.
void startSnapshotSave(ProjectManger* project, const QString& file)
{
    auto document = std::make_shared<Json::Value>(ProjectFileWriter::projectJson(
        *project, ProjectFileWriter::Variant::NormalSave, project->m_projectName));
    QThread* thread = QThread::create([project, file, document]() {
        if (ProjectFileWriter::writeFile(file, ProjectFileWriter::toText(*document), ProjectFileWriter::nextTicket()))
            emit project->sigSaveSuccess();
        *document = Json::Value();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

long peakRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}



void openHeavyProjects(const QString& folder)
{
    const heavyprojects::Files files = heavyprojects::write(folder, benchmark::shortRun());
    const QString& manyGroups = files.manyGroups;
    const QString& longName = files.longName;
    const heavyprojects::ChildRun idle = heavyprojects::inChild([]() { return true; });
    std::printf("heavy files, each opened in a process of its own (a process doing nothing: %.1f MB):\n",
                idle.peakKb / 1024.0);
    if (manyGroups.isEmpty() || longName.isEmpty())
        benchmark::couldNotMeasure("the heavy files were not written");
    for (const auto& [what, file] : {std::pair<const char*, QString>{"20,000 empty groups", manyGroups},
                                     std::pair<const char*, QString>{"a scene name of 50 MB", longName}}) {
        const double mb = QFileInfo(file).size() / 1048576.0;
        const heavyprojects::ChildRun bare = heavyprojects::inChild([&]() { return heavyprojects::bareParse(file); });
        const heavyprojects::ChildRun model = heavyprojects::inChild([&]() { return heavyprojects::modelOpen(file); });
        std::printf("  %s (%.1f MB file): open %.1f ms, %.1f MB peak%s; bare JsonCpp parse %.1f ms, %.1f MB peak;"
                    " time ratio %.2f\n",
                    what, mb, model.ms, model.peakKb / 1024.0, model.ok ? "" : " (FAILED)", bare.ms,
                    bare.peakKb / 1024.0, model.ms / bare.ms);
        if (!model.ok || !bare.ok)
            benchmark::couldNotMeasure(QStringLiteral("%1 did not open").arg(what));
    }
    std::fflush(stdout);
}
// A project document of count groups, each empty or holding one scene with
// one hotspot; every group and hotspot id is new.
Json::Value manyGroupsDocument(int count, bool sceneWithHotspot)
{
    Json::Value root(Json::objectValue);
    Json::Value& groups = root["groups"];
    for (int i = 0; i < count; ++i) {
        Json::Value group(Json::objectValue);
        group["group_id"] = 102 + i;
        group["group_name"] = "group" + std::to_string(102 + i);
        group["scenesArr"] = Json::Value(Json::arrayValue);
        if (sceneWithHotspot) {
            Json::Value hot(Json::objectValue);
            hot["hotpint_id"] = 1 + i;
            hot["type"] = 2;
            hot["title"] = "note";
            Json::Value scene(Json::objectValue);
            scene["sceneId"] = 1001 + i;
            scene["sceneName"] = "scene" + std::to_string(i);
            scene["hots"].append(std::move(hot));
            group["scenesArr"].append(std::move(scene));
        }
        groups.append(std::move(group));
    }
    return root;
}

// How the model's reading of a parsed document grows with its groups: every
// group read asks whether its id is taken, every hotspot whether its id is.
// Eight times the groups should take about eight times as long.
void readManyGroups(const QString& folder)
{
    ProjectManger* project = ProjectManger::instance();
    const QString file = folder + "/groups.zlv";
    std::printf("reading parsed documents of many groups into the model (best CPU time of %d):\n",
                benchmark::shortRun() ? 1 : 3);
    for (const bool withHotspot : {false, true}) {
        double cpu[2] = {0, 0};
        const int counts[2] = {benchmark::shortRun() ? 200 : 2000, benchmark::shortRun() ? 1600 : 16000};
        for (int k = 0; k < 2; ++k) {
            const Json::Value root = manyGroupsDocument(counts[k], withHotspot);
            bestOf(benchmark::shortRun() ? 1 : 3, [&]() {
                ProjectFileReader::install(project, root, file);
                if (project->m_groups.size() != counts[k] + 1)
                    benchmark::couldNotMeasure(QStringLiteral("read %1 groups instead of %2")
                                                   .arg(int(project->m_groups.size()) - 1).arg(counts[k]));
                discardProject(project);
            }, &cpu[k]);
        }
        std::printf("  %s: 2,000 groups %.1f ms, 16,000 groups %.1f ms, ratio %.1f (8 is linear)\n",
                    withHotspot ? "a scene with a hotspot in each" : "empty groups", cpu[0], cpu[1],
                    cpu[1] / std::max(cpu[0], 0.001));
    }
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(benchmark::dropDebugMessages);
    QCoreApplication app(argc, argv);
    // A short run: a project of 40 scenes, each figure taken once.
    const bool small = benchmark::shortRun();
    const int runs = small ? 1 : 3;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    openHeavyProjects(dir.path() + "/heavy");
    if (argc > 1 && std::strcmp(argv[1], "heavy") == 0)
        return benchmark::exitCode();
    readManyGroups(dir.path());
    QDir().mkpath(dir.path() + "/Sound");
    ProjectManger* project = ProjectManger::instance();
    projectfixture::Shape shape;
    shape.groups = small ? 2 : 20;
    shape.scenesPerGroup = small ? 20 : 100;
    shape.hotspotsPerScene = 10;
    shape.guidePoints = 100;
    QElapsedTimer buildTimer;
    buildTimer.start();
    projectfixture::populate(project, dir.path(), shape);
    const double fixtureMs = buildTimer.nsecsElapsed() / 1e6;
    const QString file = project->m_projectFilePath;
    const long afterFixtureKb = peakRssKb();

    // Model save: JSON built from the model, styled, written through QSaveFile.
    double modelSaveCpu = 0;
    const double modelSave = bestOf(runs, [&]() {
        const Json::Value root = ProjectFileWriter::projectJson(
            *project, ProjectFileWriter::Variant::NormalSave, project->m_projectName);
        if (!ProjectFileWriter::writeFile(file, ProjectFileWriter::toText(root), ProjectFileWriter::nextTicket()))
            qFatal("the project file cannot be written");
    }, &modelSaveCpu);
    const long afterModelSaveKb = peakRssKb();
    // Where the model's save time goes.
    double buildOnly = 0, styleOnly = 0, libraryStyleOnly = 0;
    bool sameBytes = false;
    {
        buildOnly = bestOf(runs, [&]() {
            ProjectFileWriter::projectJson(*project, ProjectFileWriter::Variant::NormalSave, project->m_projectName);
        });
        const Json::Value built = ProjectFileWriter::projectJson(
            *project, ProjectFileWriter::Variant::NormalSave, project->m_projectName);
        std::string styled;
        styleOnly = bestOf(runs, [&]() { styled = ZLVJson::toStyledString(built); });
        std::string libraryStyled;
        libraryStyleOnly = bestOf(runs, [&]() {
            libraryStyled = ZLVJson::unescapeNonAscii(Json::StyledWriter().write(built));
        });
        sameBytes = styled == libraryStyled;
    }
    // The same text laid out scene by scene as each scene is built.
    const double sceneByScene = bestOf(runs, [&]() {
        ProjectTextBuilder builder(*project, project->m_projectName);
        builder.build();
        builder.takeText();
    });
    // The question the window asks on close, on New and at the start dialog,
    // and the record taken after each open and save: the whole text is laid
    // out again on the GUI thread and compared by digest.
    double modifiedQuestionCpu = 0;
    const double modifiedQuestion = bestOf(runs, [&]() {
        if (project->isModified() == project->isModified())
            project->takeTextAsRead();
    }, &modifiedQuestionCpu);
    // The model's save as the program runs it when it cannot wait: text, then QSaveFile.
    double modelTextSaveCpu = 0;
    const double modelTextSave = bestOf(runs, [&]() {
        WorkerJob job;
        job.m_savePath = file;
        job.prepareSave();
        job.onSaveProject();
    }, &modelTextSaveCpu);
    double safeWriteOnly = 0;
    {
        const std::string data = ProjectFileWriter::toText(ProjectFileWriter::projectJson(
            *project, ProjectFileWriter::Variant::NormalSave, project->m_projectName));
        safeWriteOnly = bestOf(runs, [&]() {
            if (!ProjectFileWriter::writeFile(file, data, ProjectFileWriter::nextTicket()))
                qFatal("the project file cannot be written");
        });
    }

    // The save on a running event loop: the whole document at once, then the
    // text in slices (ProjectManger::save); and the save that writes on this thread.
    const int loopRuns = small ? 1 : 7;
    bool slicedSameBytes = false;
    std::vector<double> idlePause, snapshotPause, snapshotTotal, snapshotLeftover, slicedPause, slicedTotal,
        slicedLeftover, directMs;
    // Each road on its own, so that none is charged with what another left.
    for (int i = 0; i < loopRuns; ++i) {
        // What the machine alone does to the timer, over about as long as a save.
        const LoopSave idle = saveOnRunningLoop(project, [&]() {
            QTimer::singleShot(300, project, &ProjectManger::sigSaveSuccess);
        });
        idlePause.push_back(idle.longestPauseMs);
    }
    for (int i = 0; i < loopRuns; ++i) {
        const LoopSave snapshot = saveOnRunningLoop(project, [&]() { startSnapshotSave(project, file); });
        snapshotPause.push_back(snapshot.longestPauseMs);
        snapshotTotal.push_back(snapshot.totalMs);
        snapshotLeftover.push_back(snapshot.leftoverMs);
    }
    for (int i = 0; i < loopRuns; ++i) {
        const LoopSave sliced = saveOnRunningLoop(project, [&]() { project->save(file); });
        slicedPause.push_back(sliced.longestPauseMs);
        slicedTotal.push_back(sliced.totalMs);
        slicedLeftover.push_back(sliced.leftoverMs);
    }
    {
        QFile written(file);
        written.open(QIODevice::ReadOnly);
        const std::string direct = ProjectFileWriter::toText(ProjectFileWriter::projectJson(
            *project, ProjectFileWriter::Variant::NormalSave, project->m_projectName));
        slicedSameBytes = written.readAll() == QByteArray::fromStdString(direct);
    }
    for (int i = 0; i < loopRuns; ++i) {
        malloc_trim(0);
        QElapsedTimer direct;
        direct.start();
        WorkerJob job;
        job.m_savePath = file;
        job.prepareSave();
        job.onSaveProject();
        directMs.push_back(direct.nsecsElapsed() / 1e6);
    }
    QFile saved(file);
    saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    saved.close();

    const long afterSaveKb = peakRssKb();
    // Bare JsonCpp on the same document.
    Json::Value document;
    {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        reader->parse(bytes.constData(), bytes.constData() + bytes.size(), &document, nullptr);
    }
    const QString bareFile = dir.path() + "/bare.json";
    double bareWriteCpu = 0;
    const double bareWrite = bestOf(runs, [&]() {
        Json::StyledWriter writer;
        const std::string text = writer.write(document);
        QFile out(bareFile);
        out.open(QIODevice::WriteOnly);
        out.write(text.data(), qint64(text.size()));
    }, &bareWriteCpu);
    double bareParseCpu = 0;
    const double bareParse = bestOf(runs, [&]() {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QByteArray data = in.readAll();
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        reader->parse(data.constData(), data.constData() + data.size(), &root, nullptr);
    }, &bareParseCpu);

    // Model load: read and parse, then build and install the model.
    const int scenes = project->getSceneCount();
    const long afterBareKb = peakRssKb();
    document = Json::Value();
    discardProject(project);
    double modelLoadCpu = 0;
    const double modelLoad = bestOf(runs, [&]() {
        discardProject(project);
        Json::Value root;
        ProjectFileReader::readDocument(file, &root);
        ProjectFileReader::install(project, root, file);
    }, &modelLoadCpu);
    // As the windows open a project: is it one, of this edition, then load.
    double checkedOpenCpu = 0;
    const double checkedOpen = bestOf(runs, [&]() {
        discardProject(project);
        ProjectFileReader::documentProblem(file);
        project->isSameEdition(file);
        Json::Value root;
        ProjectFileReader::readDocument(file, &root);
        ProjectFileReader::install(project, root, file);
    }, &checkedOpenCpu);
    if (project->getSceneCount() != scenes)
        benchmark::couldNotMeasure(QStringLiteral("load gave %1 scenes instead of %2").arg(project->getSceneCount()).arg(scenes));
    // The open as the window runs it: read and parsed on the job's thread,
    // installed and its text recorded as read on the event loop.
    std::vector<double> openPause, openTotal;
    for (int i = 0; i < loopRuns; ++i) {
        discardProject(project);
        const LoopSave open = saveOnRunningLoop(project, [&]() { project->load(file); },
                                                &ProjectManger::sigLoadFinish);
        openPause.push_back(open.longestPauseMs);
        openTotal.push_back(open.totalMs);
        if (project->getSceneCount() != scenes || project->isModified())
            benchmark::couldNotMeasure(QStringLiteral("the open gave %1 scenes%2").arg(project->getSceneCount())
                                           .arg(project->isModified() ? ", seen as modified" : ""));
    }

    std::printf("project: %d scenes, %d groups, %d guide points (fixture built in %.1f ms)\n", scenes,
                int(project->m_groups.size()), int(project->m_guidePoints.size()), fixtureMs);
    std::printf("file size:              %.2f MB (%lld bytes)\n", bytes.size() / 1048576.0,
                static_cast<long long>(bytes.size()));
    std::printf("save, model document:   %8.1f ms  (JSON build + styled + write)\n", modelSave);
    std::printf("save, bare JsonCpp:     %8.1f ms  (styled write + write)\n", bareWrite);
    std::printf("save ratio model/bare:  %8.2f  (CPU time: %.1f / %.1f ms = %.2f)\n", modelSave / bareWrite,
                modelSaveCpu, bareWriteCpu, modelSaveCpu / bareWriteCpu);
    std::printf("save, model's text:     %8.1f ms  (text built scene by scene + write; ratio to bare %.2f,\n"
                "  CPU time %.1f ms = %.2f)\n",
                modelTextSave, modelTextSave / bareWrite, modelTextSaveCpu, modelTextSaveCpu / bareWriteCpu);
    std::printf("  of which JSON build %.1f ms, styled text %.1f ms (library writer + raw UTF-8 pass:\n"
                "  %.1f ms, same bytes: %s), QSaveFile write (temporary file, disk sync, rename) %.1f ms\n",
                buildOnly, styleOnly, libraryStyleOnly, sameBytes ? "yes" : "NO", safeWriteOnly);
    std::printf("  the text laid out scene by scene as each is built, at once: %.1f ms\n", sceneByScene);
    std::printf("unsaved-work question:  %8.1f ms  (CPU %.1f ms; two questions and one record of the text as\n"
                "                        read, i.e. %.1f ms per question on the GUI thread)\n",
                modifiedQuestion, modifiedQuestionCpu, modifiedQuestion / 3);
    std::printf("save on a running event loop, median of %d runs (longest pause of a 1 ms timer / start to written):\n",
                loopRuns);
    std::printf("  no save (the machine's own noise, 300 ms): %.1f ms  (worst of the runs %.1f ms)\n",
                benchmark::median(idlePause), *std::max_element(idlePause.begin(), idlePause.end()));
    std::printf("  document at once, then a thread: %6.1f ms / %6.1f ms  (then %.1f ms tidying up the heap)\n",
                benchmark::median(snapshotPause), benchmark::median(snapshotTotal), benchmark::median(snapshotLeftover));
    std::printf("  text in slices, then a thread: %8.1f ms / %6.1f ms  (then %.1f ms tidying up; worst pause\n"
                "  of the runs %.1f ms; same bytes as the whole document's text: %s)\n",
                benchmark::median(slicedPause), benchmark::median(slicedTotal), benchmark::median(slicedLeftover),
                *std::max_element(slicedPause.begin(), slicedPause.end()), slicedSameBytes ? "yes" : "NO");
    std::printf("  longest pauses of the runs, no save:");
    for (double pause : idlePause)
        std::printf(" %.1f", pause);
    std::printf("\n  longest pauses of the runs, text in slices:");
    for (double pause : slicedPause)
        std::printf(" %.1f", pause);
    std::printf("\n");
    std::printf("  all on the GUI thread (on close, before publish): %.1f ms  (text at once, then written)\n",
                benchmark::median(directMs));
    std::printf("load, model:            %8.1f ms  (read + parse + model build)\n", modelLoad);
    std::printf("open, checks + load:    %8.1f ms  (CPU %.1f ms; the checks' parse is reused by the load)\n",
                checkedOpen, checkedOpenCpu);
    std::printf("open on a running event loop, median of %d runs: longest pause %.1f ms, start to loaded %.1f ms\n"
                "  (of the pause, %.1f ms is the text recorded as read)\n",
                loopRuns, benchmark::median(openPause), benchmark::median(openTotal), modifiedQuestion / 3);
    std::printf("load, bare JsonCpp:     %8.1f ms  (read + parse)\n", bareParse);
    std::printf("load ratio model/bare:  %8.2f  (CPU time: %.1f / %.1f ms = %.2f)\n", modelLoad / bareParse,
                modelLoadCpu, bareParseCpu, modelLoadCpu / bareParseCpu);
    std::printf("peak memory (ru_maxrss): %.1f MB (after the fixture %.1f, the model's save %.1f,\n"
                "  its breakdown %.1f, bare JsonCpp %.1f)\n",
                peakRssKb() / 1024.0, afterFixtureKb / 1024.0, afterModelSaveKb / 1024.0, afterSaveKb / 1024.0, afterBareKb / 1024.0);
    if (!sameBytes || !slicedSameBytes)
        benchmark::couldNotMeasure("the save's roads gave different texts");
    if (scenes != shape.groups * shape.scenesPerGroup)
        benchmark::couldNotMeasure(QStringLiteral("the project has %1 scenes").arg(scenes));
    return benchmark::exitCode();
}
