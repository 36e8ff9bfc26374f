// The scenes page with a large project: projects of 500, 2,000 and 8,000 scenes
// (nine in ten in the root group, the others in groups of ten), each scene
// with its thumbnail file on disk.
//
// Each size runs in a fresh child process, so that its peak memory is its
// own. The child saves the project, loads it through the project manager
// with the scenes page listening, and measures:
//   fill       - the page's own work on the load's end (tiles made, sorted),
//                during which the event loop does not turn;
//   laid out   - from the load's end until every tile is placed by the flow
//                layout;
//   thumbnails - from the load's end until every thumbnail (tiles and group
//                mosaics) shows; they are read off the GUI thread;
//   stall      - the longest time the event loop went without turning from
//                the load's end until everything showed;
// Times are wall clock, with the GUI thread's CPU time beside them (on a busy
// machine the CPU time tells the work done).
//   sort       - sorting by name and by order index, each with the layout
//                placing the tiles again (wall clock and CPU time);
//   delete half - every other scene tile of the page deleted at once, to
//                the page following it with its tiles placed again (wall
//                clock and CPU time);
//   peak RSS   - getrusage of the child at the end.
// With --sort-repeats N the child then sorts by name N times more, turning
// the order round each time, and prints the median: one sort is too short
// to tell two builds apart on a busy machine.
// Run it on a Release build; it needs no display (offscreen platform).

#include "groupmanger.h"
#include "listitemabs.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scaleprojects.h"
#include "scenelistcommands.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "systemtimezone.h"
#include "zlvscenemanage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <vector>
#include <cstdio>

namespace {

const int ScenesPerGroup = 10;

void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// CPU time of the calling thread: on a busy machine it tells the work done
// far better than the wall clock.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long peakRssKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Thumbnails as the import writes them: 232 by 116 JPEG, a few variants.
QList<QByteArray> thumbnailVariants()
{
    QList<QByteArray> variants;
    for (int i = 0; i < 8; ++i)
        variants << scaleprojects::gradientJpeg(232, 116, i * 45);
    return variants;
}

// A saved project of sceneCount scenes in folder; returns the project file.
QString buildProject(const QString& folder, int sceneCount)
{
    if (!scaleprojects::begin(folder, QStringLiteral("bench.zlv")))
        qFatal("the project folders cannot be made in %s", qPrintable(folder));

    const QList<QByteArray> thumbs = thumbnailVariants();
    const int inGroups = (sceneCount / 10 / ScenesPerGroup) * ScenesPerGroup;
    GroupManger* group = nullptr;
    for (int i = 0; i < sceneCount; ++i) {
        const QString name = QStringLiteral("scene %1").arg(sceneCount - i, 5, 10, QLatin1Char('0'));
        SceneManage* scene =
            scaleprojects::newScene(name, name + QStringLiteral(".jpg"), i + 1, thumbs.at(i % thumbs.size()));
        if (!scene)
            qFatal("a scene's folder cannot be written in %s", qPrintable(folder));
        scaleprojects::place(scene, i, inGroups, ScenesPerGroup, QStringLiteral("group %1"), &group);
    }
    return scaleprojects::save(120000);
}

// The pictures a filled list must show: each scene tile's thumbnail and the
// mosaic thumbnails of the group tiles.
QList<const QLabel*> picturesOf(const SceneListWidget* list)
{
    QList<const QLabel*> pictures;
    const QList<ListItemAbs*> tiles = list->allItems();
    for (const ListItemAbs* tile : tiles) {
        const QList<QLabel*> labels = tile->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->objectName() == QLatin1String("lbImage") || (label->objectName().isEmpty() && label->width() >= 100))
                pictures << label;
        }
    }
    return pictures;
}

bool allPlaced(const SceneListWidget* list)
{
    const QList<ListItemAbs*> tiles = list->allItems();
    for (const ListItemAbs* tile : tiles) {
        if (tile->pos() == QPoint(0, 0)) // not yet placed: the layout's margin keeps tiles off the corner
            return false;
    }
    return !tiles.isEmpty();
}

bool allShown(const QList<const QLabel*>& pictures)
{
    for (const QLabel* label : pictures) {
        if (label->pixmap(Qt::ReturnByValue).isNull())
            return false;
    }
    return true;
}

struct Took
{
    double wallMs = 0.0;
    double cpuMs = 0.0;
};

// Waits until the layout has placed the tiles again; returns the time taken.
Took relayout(SceneListWidget* list, const std::function<void()>& change)
{
    QElapsedTimer timer;
    timer.start();
    const double cpuAtStart = threadCpuMs();
    change();
    list->scrollContents()->layout()->activate();
    QCoreApplication::processEvents();
    return {timer.nsecsElapsed() / 1e6, threadCpuMs() - cpuAtStart};
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The list stands in ascending order: each repeat turns it round.
void repeatSortByName(SceneListWidget* list, int sceneCount, int repeats)
{
    QVector<double> wall;
    QVector<double> cpu;
    for (int i = 0; i < repeats; ++i) {
        const bool ascending = i % 2 == 1;
        const Took took = relayout(list, [list, ascending]() { list->commands().sortByName(ascending); });
        wall << took.wallMs;
        cpu << took.cpuMs;
    }
    std::printf("%6d scenes: sort by name %d times more: median %.1f ms (CPU %.1f ms), fastest %.1f ms, "
                "slowest %.1f ms\n",
                sceneCount, repeats, median(wall), median(cpu), *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()));
}

// Deletes every other scene tile the page shows, through the page's own
// delete; false when the page does not show exactly the tiles left.
bool deleteHalf(SceneListWidget* list, Took* took)
{
    const QList<ListItemAbs*> tiles = list->allItems();
    QList<ListItemAbs*> doomed;
    int sceneTiles = 0;
    for (ListItemAbs* tile : tiles) {
        if (tile->isSceneTile() && sceneTiles++ % 2 == 1)
            doomed.append(tile);
    }
    *took = relayout(list, [&]() { list->commands().deleteTiles(doomed); });
    return !doomed.isEmpty() && list->allItems().size() == tiles.size() - doomed.size();
}

int runOne(int sceneCount, int sortRepeats)
{
    QTemporaryDir dir;
    const QString file = buildProject(dir.path(), sceneCount);
    if (file.isEmpty()) {
        std::fprintf(stderr, "the project could not be saved\n");
        return 1;
    }
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();

    QElapsedTimer sinceLoadEnd;
    double cpuAtLoadEnd = 0.0;
    double fillCpuMs = 0.0;
    double fillMs = 0.0;
    double stallMs = 0.0;
    QElapsedTimer lastTurn;
    // Connected before the page exists, so it runs before the page fills.
    QObject::connect(project, &ProjectManger::sigLoadFinish, [&]() {
        sinceLoadEnd.start();
        cpuAtLoadEnd = threadCpuMs();
        lastTurn.start();
    });
    ZLVSceneManage page(0, nullptr);
    page.resize(1360, 800);
    page.show();
    QObject::connect(project, &ProjectManger::sigLoadFinish, [&]() {
        fillMs = sinceLoadEnd.nsecsElapsed() / 1e6;
        fillCpuMs = threadCpuMs() - cpuAtLoadEnd;
    });

    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&]() {
        if (!lastTurn.isValid())
            return;
        stallMs = qMax(stallMs, lastTurn.nsecsElapsed() / 1e6);
        lastTurn.restart();
    });
    probe.start();

    project->load(file);
    SceneListWidget* list = page.sceneList();
    QElapsedTimer deadline;
    deadline.start();
    while (!sinceLoadEnd.isValid() && deadline.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QList<const QLabel*> pictures = picturesOf(list);
    while (!allPlaced(list) && deadline.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double laidOutMs = sinceLoadEnd.nsecsElapsed() / 1e6;
    const double laidOutCpuMs = threadCpuMs() - cpuAtLoadEnd;
    while (!allShown(pictures) && deadline.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double shownMs = sinceLoadEnd.nsecsElapsed() / 1e6;
    const double shownCpuMs = threadCpuMs() - cpuAtLoadEnd;
    probe.stop();

    if (!allPlaced(list) || !allShown(pictures)) {
        std::fprintf(stderr, "the scenes page did not show every tile and thumbnail\n");
        return 1;
    }
    const Took byName = relayout(list, [list]() { list->commands().sortByName(true); });
    const Took byIndex = relayout(list, [list]() { list->sortByInsertLocal(); });
    const int tiles = list->allItems().size();

    std::printf("%6d scenes (%d tiles): fill %.0f ms (GUI thread CPU %.0f ms); tiles laid out %.0f ms (CPU %.0f ms); "
                "with every thumbnail %.0f ms (CPU %.0f ms); longest stall %.0f ms; sort by name %.1f ms (CPU %.1f ms), "
                "by order index %.1f ms (CPU %.1f ms); peak RSS %ld KiB\n",
                sceneCount, tiles, fillMs, fillCpuMs, laidOutMs, laidOutCpuMs, shownMs, shownCpuMs,
                stallMs, byName.wallMs, byName.cpuMs, byIndex.wallMs, byIndex.cpuMs, peakRssKiB());
    if (sortRepeats > 0)
        repeatSortByName(list, sceneCount, sortRepeats);
    Took halfGone;
    if (!deleteHalf(list, &halfGone)) {
        std::fprintf(stderr, "the scenes page does not show the tiles a deletion left\n");
        return 1;
    }
    std::printf("%6d scenes: delete half of the page's scenes %.1f ms (CPU %.1f ms)\n", sceneCount,
                halfGone.wallMs, halfGone.cpuMs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    SystemTimeZone::pin(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int repeatsAt = args.indexOf(QStringLiteral("--sort-repeats"));
    const int sortRepeats = repeatsAt >= 0 && repeatsAt + 1 < args.size() ? args.at(repeatsAt + 1).toInt() : 0;
    const int at = args.indexOf(QStringLiteral("--scenes"));
    if (at >= 0 && at + 1 < args.size())
        return runOne(args.at(at + 1).toInt(), sortRepeats);

    const std::vector<int> counts = qEnvironmentVariableIntValue("ZLV_BENCH_SHORT") == 1 ? std::vector<int>{60}
                                                                                     : std::vector<int>{500, 2000, 8000};
    for (int count : counts) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--scenes"), QString::number(count),
                                                QStringLiteral("--sort-repeats"), QString::number(sortRepeats)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
