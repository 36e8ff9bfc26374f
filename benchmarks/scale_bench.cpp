// Every operation a user does on a big project, at 500, 2,000 and 8,000
// scenes, with each one's time and its growth from one size to the next.
// An operation that grows much faster than its size (x4 scenes, more than
// about x5 time) is a road that compares everything with everything.
//
// The project: half of the scenes in the root group (every tenth one with a
// sister), the rest in five groups of a tenth each; every scene with its
// folder and thumbnail on disk and three switches to other scenes. Each
// operation starts from the saved project, opened again, and the operations
// that change the order or delete are followed by the save that commits
// them (the delete-on-save removals run there), timed on a row of its own.
// One that takes less than three seconds runs five times, each from the
// saved project, and its fastest run is shown; the open's row is the fastest
// of those opens. The relationship map runs from the
// configuration written for it to the map painted in a new view, as the
// first visit to the map page; the editor's open from the editor asked for
// on a scene to its page showing the scene with its switches.
//
//   bench_scale                 500, 2,000 and 8,000 scenes
//   bench_scale 300 1200        these sizes
//   bench_scale --only "sort by name" 8000    one operation (for a profiler);
//                               --only again adds another
//   ZLV_PERF_CTL=fifo bench_scale ...   writes "enable" and "disable" to
//                               perf's control fifo around each measured
//                               step (perf record --control fifo:ctl -D -1)
//   bench_scale --short         one small size, once: proves the benchmark
//                               still measures (CTest runs this, with
//                               ZLV_BENCH_SHORT=1)
// Exits non-zero when an operation fails or gives a wrong result. Needs a
// display (the map and the editor are pages in a web view):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/benchmarks/bench_scale

#include "cefmanager.h"
#include "cefwebview.h"
#include "groupmanger.h"
#include "maindlgconfig.h"
#include "pagewaits.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scaleprojects.h"
#include "scenearrangement.h"
#include "sceneeditoropener.h"
#include "scenelistfixture.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "systemtimezone.h"
#include "testsandbox.h"
#include "tourconfigwriter.h"
#include "trunsscenehotspot.h"
#include "zlvlogicconfirmwidget.h"
#include "zlvsceneeditdlg.h"
#include "zlvscenemanage.h"
#include "zlvwebviewscene.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using SceneArrangement::OrderPlace;
using SceneArrangement::OrderScope;

namespace {

constexpr int kWaitMs = 600000;
// How long a page may take to show: one that never shows fails the run
// within CTest's time.
constexpr int kPageWaitMs = 300000;
constexpr int kImported = 100;
// How often an operation shorter than kShortMs runs: a pause of the machine
// in one run is not taken for the operation's growth.
constexpr int kShortRuns = 5;
constexpr double kShortMs = 3000;
constexpr const char* kSceneListFill = "scenes page fill";

void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

long peakRssKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A profiler started with its recording off (perf record --control
// fifo:<path> -D -1) records only the measured steps.
void tellProfiler(const char* command)
{
    static FILE* control = [] {
        const QByteArray path = qgetenv("ZLV_PERF_CTL");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
    }();
    if (!control)
        return;
    std::fprintf(control, "%s\n", command);
    std::fflush(control);
}

bool fail(const char* what)
{
    std::fprintf(stderr, "bench_scale: %s\n", what);
    return false;
}

// The places the scenes page shows, in the project's order.
QList<OrderPlace> shownPlaces()
{
    ProjectManger* project = ProjectManger::instance();
    std::vector<std::pair<int, OrderPlace>> ordered;
    for (GroupManger* group : qAsConst(project->m_groups)) {
        if (group == project->getRootGroup()) {
            for (SceneManage* scene : group->getScenes()) {
                if (!scene->isMainScene())
                    continue;
                OrderPlace place;
                place.scene = scene;
                ordered.emplace_back(scene->getData()->scene_insert_local, place);
            }
        } else {
            OrderPlace place;
            place.group = group;
            ordered.emplace_back(group->getData()->group_insert_local, place);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<OrderPlace> places;
    for (const auto& entry : ordered)
        places.append(entry.second);
    return places;
}

QList<OrderPlace> scenePlaces(const QList<OrderPlace>& shown)
{
    QList<OrderPlace> scenes;
    for (const OrderPlace& place : shown) {
        if (place.scene)
            scenes.append(place);
    }
    return scenes;
}

GroupManger* firstGroup()
{
    for (const OrderPlace& place : shownPlaces()) {
        if (place.group)
            return place.group;
    }
    return nullptr;
}

// The saved project of sceneCount scenes in folder; returns its file.
QString buildProject(const QString& folder, int sceneCount)
{
    if (!scaleprojects::begin(folder, QStringLiteral("scale.zlv")))
        return QString();
    const QByteArray thumbnail = scaleprojects::gradientJpeg(232, 116, 37);
    const int groupSize = sceneCount / 10;
    const int inGroups = groupSize * 5;
    QList<SceneManage*> scenes;
    GroupManger* group = nullptr;
    SceneManage* head = nullptr;
    for (int i = 0; i < sceneCount; ++i) {
        // Names in no order, so sorting by name moves every one.
        SceneManage* scene = scaleprojects::newScene(QStringLiteral("Scene %1").arg((i * 7919) % sceneCount),
                                                     QStringLiteral("pano%1.jpg").arg(i), i + 1, thumbnail);
        if (!scene)
            return QString();
        if (scaleprojects::place(scene, i, inGroups, groupSize, QStringLiteral("Group %1"), &group)) {
            if ((i - inGroups) % 10 == 0)
                head = scene;
            else if ((i - inGroups) % 10 == 1 && head)
                head->addSister(scene, false);
        }
        scenes.append(scene);
    }
    for (int i = 0; i < scenes.size(); ++i) {
        SceneManage* scene = scenes.at(i);
        if (!scene->isMainScene())
            continue;
        for (int k = 1; k <= 3; ++k) {
            auto* hotspot = new TrunsSceneHotspot;
            hotspot->editData()->targetId = scenes.at((i + k * 13) % scenes.size())->getSceneId();
            scene->addHotPoint(hotspot);
        }
    }
    return scaleprojects::save(kWaitMs);
}

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Opens the project; loadMs, when asked, is the time to the load's end.
bool open(const QString& file, double* loadMs = nullptr)
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    const int threads = threadCount();
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    QElapsedTimer clock;
    clock.start();
    project->load(file);
    if (!loaded.wait(kWaitMs) || project->getSceneCount() == 0)
        return false;
    if (loadMs)
        *loadMs = clock.nsecsElapsed() / 1e6;
    // The load's thread still frees what it read, and after its work ends it
    // still sweeps its memory while it exits: an operation measured beside it
    // would share the memory system with it. Measuring starts once the
    // process has no more threads than before the load.
    if (!QTest::qWaitFor([project, threads]() { return !project->hasJobsRunning() && threadCount() <= threads; },
                         kWaitMs))
        return fail("the load's thread did not end");
    // The project closed before this open left its objects in the
    // allocator's fast lists; the first large allocation after it would
    // sweep them all, and the operation measured next would carry that sweep
    // of another project's memory. It is swept here (a large block taken and
    // given back sweeps them, and keeps the memory the process holds).
    void* large = std::malloc(1 << 20);
    std::free(large);
    return true;
}

bool save()
{
    ProjectManger* project = ProjectManger::instance();
    QSignalSpy saved(project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failed(project, &ProjectManger::sigSaveFailed);
    project->save(project->m_projectFilePath);
    QElapsedTimer waited;
    waited.start();
    while (saved.isEmpty() && failed.isEmpty() && waited.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !saved.isEmpty() || fail("the save failed");
}

// Pictures to import, made once per run.
QStringList importPictures(const QString& folder)
{
    QStringList files;
    const QByteArray picture = scaleprojects::gradientJpeg(1024, 512, 111);
    QDir().mkpath(folder);
    for (int i = 0; i < kImported; ++i) {
        const QString path = folder + QStringLiteral("/new%1.jpg").arg(i);
        if (!scaleprojects::writeFile(path, picture))
            return QStringList();
        files << path;
    }
    return files;
}

// --short: one small size, each operation once.
bool& shortMode()
{
    static bool on = false;
    return on;
}

// With --only NAME (once or more), just those operations (for a profiler, or
// to measure the short ones at sizes the whole table takes too long for).
std::set<std::string>& onlyOperations()
{
    static std::set<std::string> names;
    return names;
}

bool isMeasured(const std::string& operation)
{
    return onlyOperations().empty() || onlyOperations().count(operation) > 0;
}

// The map page asked for as the main window asks for it: the tour
// configuration written for the map, then the page loaded in a new view; true
// once the map is shown and painted with its arrows.
bool showRelationshipMap(std::unique_ptr<ZLVLogicConfirmWidget>* map)
{
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    if (!writer.write(sources, false, false))
        return fail("the configuration for the map could not be written");
    QElapsedTimer clock;
    clock.start();
    map->reset(new ZLVLogicConfirmWidget);
    (*map)->resize(1280, 900);
    (*map)->show();
    (*map)->loadLogicPage();
    if (pagewaits::waitForShown(map->get(), clock, kPageWaitMs) < 0)
        return fail("the map was not shown");
    return pagewaits::waitForPaint(map->get(), clock, kPageWaitMs) >= 0 || fail("the map was never painted");
}

// The previews of the scene and of its switches' targets, which the editor
// shows as it opens (the project's scenes have thumbnails only).
bool writePreviews(SceneManage* scene, const QByteArray& preview)
{
    QList<SceneManage*> shown {scene};
    for (AbstractHotspot* hotspot : scene->getHotspots()) {
        if (auto* sceneSwitch = dynamic_cast<TrunsSceneHotspot*>(hotspot))
            shown << ProjectManger::instance()->findScene(sceneSwitch->getData()->targetId);
    }
    for (SceneManage* one : qAsConst(shown)) {
        if (!one || !scaleprojects::writeFile(one->sceneFolder() + QStringLiteral("/preview.jpg"), preview))
            return false;
    }
    return true;
}

// The editor opened on the scene as a double-click on its tile on the scenes
// page opens it; true once its page shows the scene with its markers.
bool openEditor(SceneListWidget* list, SceneManage* scene)
{
    SceneEditorOpener::open(list, scene);
    auto* editor = list->findChild<ZLVSceneEditDlg*>();
    return (editor && pagewaits::waitForScene(editor->panoramaPage(), scene->getSceneId(), scene->getHotspotCount(),
                                              kPageWaitMs))
        || fail("the editor did not show the scene");
}

struct Operation
{
    const char* name;
    // Runs on the freshly opened project: the part before `measured` is not
    // timed; returns false on a wrong result.
    std::function<bool(const std::function<void(const std::function<bool()>&)>& measured)> run;
};

std::vector<Operation> operations(const QStringList& imports, const QByteArray& preview)
{
    // The pages come first: the deletes below take scene folders with them
    // on saving.
    return {
        {"relationship map",
         [](const auto& measured) {
             std::unique_ptr<ZLVLogicConfirmWidget> map;
             bool r = false;
             measured([&] { return r = showRelationshipMap(&map); });
             if (!r)
                 return false;
             const QString arrows = QStringLiteral("document.querySelectorAll('.zlv-edge').length");
             return sceneeditorfixture::evaluate(map.get(), arrows).toInt() > 0 || fail("the map shows no arrows");
         }},
        {"editor's open",
         [&preview](const auto& measured) {
             SceneManage* scene = scenePlaces(shownPlaces()).first().scene;
             if (!writePreviews(scene, preview))
                 return fail("the previews could not be written");
             std::unique_ptr<SceneListWidget> list(scenelistfixture::makeList(LT_Manage));
             list->show();
             ZLVSceneEditDlg::setLastPage(ZLVSceneEditDlg::HotspotsPage);
             bool r = false;
             measured([&] { return r = openEditor(list.get(), scene); });
             if (auto* editor = list->findChild<ZLVSceneEditDlg*>())
                 pagewaits::closeDialog(editor, kWaitMs);
             return r;
         }},
        {"save", [](const auto& measured) { bool r = false; measured([&] { return r = save(); }); return r; }},
        {"import 100 more",
         [&imports](const auto& measured) {
             ProjectManger* project = ProjectManger::instance();
             const int before = project->getSceneCount();
             QSignalSpy ended(project, &ProjectManger::sigImportEnded);
             bool r = false;
             measured([&] {
                 project->importScenes(imports);
                 return r = ended.wait(kWaitMs);
             });
             return r && project->getSceneCount() == before + kImported ? true : fail("the import lost scenes");
         }},
        {"delete a group",
         [](const auto& measured) {
             ProjectManger* project = ProjectManger::instance();
             GroupManger* group = firstGroup();
             const int expected = project->getSceneCount() - group->getScenes().size();
             OrderPlace place;
             place.group = group;
             bool r = false;
             measured([&] {
                 return r = SceneArrangement::removePlaces(shownPlaces(), {place}, OrderScope::Project);
             });
             measured([&] { return r = r && save(); });
             return r && project->getSceneCount() == expected ? true : fail("the group's delete is wrong");
         }},
        {"delete half the scenes",
         [](const auto& measured) {
             ProjectManger* project = ProjectManger::instance();
             const QList<OrderPlace> shown = shownPlaces();
             // The root group's scenes, half the project; heads take their
             // sisters along.
             const QList<OrderPlace> doomed = scenePlaces(shown);
             int expected = project->getSceneCount();
             for (const OrderPlace& place : doomed)
                 expected -= 1 + place.scene->getSisterCount();
             bool r = false;
             measured([&] {
                 return r = SceneArrangement::removePlaces(shown, doomed, OrderScope::Project);
             });
             measured([&] { return r = r && save(); });
             return r && project->getSceneCount() == expected ? true : fail("the selection's delete is wrong");
         }},
        {"move a selection into a group",
         [](const auto& measured) {
             const QList<OrderPlace> shown = shownPlaces();
             GroupManger* target = firstGroup();
             const QList<OrderPlace> members = scenePlaces(shown);
             int expected = target->getScenes().size();
             for (const OrderPlace& place : members)
                 expected += 1 + place.scene->getSisterCount();
             measured([&] {
                 SceneArrangement::joinGroup(shown, target, members);
                 return true;
             });
             return target->getScenes().size() == expected ? true : fail("the move into a group is wrong");
         }},
        {"sort by name",
         [](const auto& measured) {
             const QList<OrderPlace> shown = shownPlaces();
             measured([&] {
                 SceneArrangement::sortByName(shown, true, OrderScope::Project);
                 return true;
             });
             const QList<OrderPlace> sorted = shownPlaces();
             return sorted.size() == shown.size() ? true : fail("the sort lost places");
         }},
        {"group and ungroup",
         [](const auto& measured) {
             const QList<OrderPlace> shown = shownPlaces();
             const QList<OrderPlace> members = scenePlaces(shown);
             const int places = shown.size();
             bool r = false;
             measured([&] {
                 GroupManger* group = SceneArrangement::groupPlaces(shown, members, members.first());
                 r = group && SceneArrangement::dissolveGroups(shownPlaces(), {group});
                 return r;
             });
             return r && shownPlaces().size() == places ? true : fail("group and ungroup changed the places");
         }},
        {"make sisters and part them",
         [](const auto& measured) {
             QList<SceneManage*> loners;
             for (const OrderPlace& place : scenePlaces(shownPlaces())) {
                 if (place.scene->getSisterCount() == 0)
                     loners.append(place.scene);
             }
             SceneManage* head = loners.takeFirst();
             const int places = shownPlaces().size();
             measured([&] {
                 SceneArrangement::makeSisterhood(shownPlaces(), head, loners, OrderScope::Project);
                 SceneArrangement::dissolveSisterhoods(shownPlaces(), {head}, OrderScope::Project);
                 return true;
             });
             return shownPlaces().size() == places ? true : fail("the sisterhood was not undone");
         }},
        {"tour configuration",
         [](const auto& measured) {
             bool r = false;
             measured([&] {
                 PublishFiles publish;
                 StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
                 const Json::Value document = TourConfigWriter::buildDocument(sources, &publish, false);
                 r = document.isObject();
                 return r;
             });
             return r ? true : fail("no configuration");
         }},
    };
}

// The scenes page filled by the load's end: from the load's end to the
// tiles made.
bool sceneListFill(const QString& file, double* ms)
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    QElapsedTimer sinceLoadEnd;
    QObject::connect(project, &ProjectManger::sigLoadFinish, [&]() { sinceLoadEnd.start(); });
    auto* page = new ZLVSceneManage(0, nullptr);
    page->resize(1360, 800);
    page->show();
    double filled = -1;
    QObject::connect(project, &ProjectManger::sigLoadFinish, page, [&]() { filled = sinceLoadEnd.nsecsElapsed() / 1e6; });
    QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
    project->load(file);
    const bool ok = loaded.wait(kWaitMs) && !page->sceneList()->allItems().isEmpty();
    delete page;
    QObject::disconnect(project, &ProjectManger::sigLoadFinish, nullptr, nullptr);
    *ms = filled;
    return ok || fail("the scenes page shows no tile");
}

// The web engine starts its own processes with the first page of the run:
// that start is paid here, not by the first size's first page.
bool startWebEngine()
{
    CefWebView page;
    page.resize(320, 200);
    page.show();
    QSignalSpy loaded(&page, &CefWebView::sigLoadEnd);
    page.loadUrl(QStringLiteral("about:blank"));
    return loaded.wait(kPageWaitMs) || fail("the web engine did not start");
}

using Table = std::map<std::string, std::vector<double>>;

bool runSize(int sceneCount, Table* table)
{
    QTemporaryDir dir;
    const QString file = buildProject(dir.path() + QStringLiteral("/project"), sceneCount);
    if (file.isEmpty())
        return fail("the project could not be built");
    const QStringList imports = importPictures(dir.path() + QStringLiteral("/imports"));
    if (imports.isEmpty())
        return fail("the pictures to import could not be written");
    const QByteArray preview = scaleprojects::gradientJpeg(2048, 1024, 200);
    // Every operation changes the project: each starts from a copy of the
    // saved one.
    const QString pristine = dir.path() + QStringLiteral("/pristine.zlv");
    if (!QFile::copy(file, pristine))
        return fail("the project file could not be kept");

    double opened = 0;
    if (!open(file, &opened))
        return fail("the project does not open");
    (*table)["open"].push_back(opened);

    for (const Operation& operation : operations(imports, preview)) {
        if (!isMeasured(operation.name))
            continue;
        // A second measured step is the save that commits the first. An
        // operation shorter than three seconds is as long as the pauses a busy
        // machine makes: it runs a few times more and keeps its fastest.
        std::vector<double> steps;
        for (int run = 0; run < kShortRuns && (run == 0 || steps.front() < kShortMs); ++run) {
            QFile::remove(file);
            if (!QFile::copy(pristine, file))
                return fail("the project file could not be put back");
            double openedAgain = 0;
            if (!open(file, &openedAgain))
                return fail("the project does not open again");
            (*table)["open"].back() = std::min((*table)["open"].back(), openedAgain);
            std::vector<double> taken;
            const bool ok = operation.run([&taken](const std::function<bool()>& work) {
                tellProfiler("enable");
                QElapsedTimer clock;
                clock.start();
                const bool done = work();
                taken.push_back(clock.nsecsElapsed() / 1e6);
                tellProfiler("disable");
                return done;
            });
            if (!ok || taken.empty()) {
                std::fprintf(stderr, "bench_scale: %s failed at %d scenes\n", operation.name, sceneCount);
                return false;
            }
            if (steps.empty())
                steps = taken;
            for (size_t i = 0; i < steps.size() && i < taken.size(); ++i)
                steps[i] = std::min(steps[i], taken[i]);
            if (shortMode())
                break;
        }
        (*table)[operation.name].push_back(steps.front());
        if (steps.size() > 1)
            (*table)[std::string(operation.name) + ", its save"].push_back(steps.at(1));
    }
    QFile::remove(file);
    if (!QFile::copy(pristine, file))
        return fail("the project file could not be put back");
    if (!isMeasured(kSceneListFill))
        return true;
    // As short as the other operations, and as easily lengthened by a pause
    // of the machine: it also keeps its fastest of several runs.
    double fill = -1;
    for (int run = 0; run < kShortRuns && (run == 0 || fill < kShortMs); ++run) {
        double once = -1;
        if (!sceneListFill(file, &once))
            return false;
        fill = run == 0 ? once : std::min(fill, once);
        if (shortMode())
            break;
    }
    (*table)[kSceneListFill].push_back(fill);
    ProjectManger::instance()->clearProject();
    return true;
}

void printTable(const char* title, const std::vector<int>& sizes, const Table& table)
{
    std::printf("%-32s", title);
    for (size_t i = 0; i < sizes.size(); ++i) {
        std::printf("%10d", sizes[i]);
        if (i > 0)
            std::printf("%8s", "growth");
    }
    std::printf("\n");
    for (const auto& row : table) {
        std::printf("%-32s", row.first.c_str());
        for (size_t i = 0; i < row.second.size(); ++i) {
            std::printf("%10.1f", row.second[i]);
            if (i > 0)
                std::printf("%7.1fx", row.second[i - 1] > 0.05 ? row.second[i] / row.second[i - 1] : 0.0);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    SystemTimeZone::pin();
    zlvtest::UserFolderSandbox home;
    qInstallMessageHandler(quietHandler);
    CefManager manager;
    const QString appDir = zlvtest::appDir();
    manager.setApplicationDir(appDir);
    manager.initCef(argc, argv);
    QApplication app(argc, argv);
    QDir::setCurrent(appDir);

    std::vector<int> sizes;
    QStringList args = app.arguments().mid(1);
    for (int only = args.indexOf(QStringLiteral("--only")); only >= 0 && only + 1 < args.size();
         only = args.indexOf(QStringLiteral("--only"))) {
        onlyOperations().insert(args.at(only + 1).toStdString());
        args.removeAt(only + 1);
        args.removeAt(only);
    }
    if (args.contains(QStringLiteral("--short")) || qEnvironmentVariableIntValue("ZLV_BENCH_SHORT") == 1) {
        sizes = {60};
        shortMode() = true;
    } else {
        for (const QString& arg : args)
            sizes.push_back(arg.toInt());
        if (sizes.empty())
            sizes = {500, 2000, 8000};
    }

    if (!startWebEngine())
        return 1;
    Table table;
    for (int size : sizes) {
        std::fprintf(stderr, "bench_scale: %d scenes...\n", size);
        if (!runSize(size, &table))
            return 1;
    }
    printTable("operation (ms)", sizes, table);
    std::printf("peak RSS %ld KiB\n", peakRssKiB());
    return 0;
}
