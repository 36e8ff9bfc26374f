// A whole tour published by the real publish worker (every scene's panorama
// cut into tiles, the output folder written with the player), against libvips
// cutting the same files, as many at once as the machine has cores:
//   ls *.jpg | xargs -P $(nproc) -I{} vips dzsave {} ... --depth one
// The scenes are photo-like 8192 x 4096 JPEGs: at that width both write one
// level of tiles. Beside them the floor: every picture decoded and encoded
// again once (at the tiles' quality), as many at once as there are cores:
//   ls *.jpg | xargs -P $(nproc) -I{} sh -c 'djpeg {} | cjpeg -quality 75 > /dev/null'
// Runs alternate between the roads; medians are printed, with the peak
// resident memory of our publish.
//
//   bench_publish [scene counts...]         default: 12 48
//   bench_publish --ours <jpeg folder> <work folder> <player folder>   (the child of our road)
//   bench_publish --ours-twice <jpeg folder> <work folder> <player folder> <times file>
//                                          (the same, publishing again over the tour)
//   bench_publish --generate <folder>       (the child that makes the pictures)
//   bench_publish --archive <tour folder> <zip>   (the child that packs a tour for the upload)
//
// The published tour of the last count is then packed for the upload, by
// our archiver and by Info-ZIP's zip -r (when installed), the same folder.
// Last, a project of that count is published a second time over its tour.

#include "benchmarkhelpers.h"
#include "jpegtilewriter.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "threadobject.h"
#include "tourarchiver.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent>

#include <unistd.h>

#include <memory>

#include <cstdio>

namespace {

// A short run publishes two scenes once.
int runs()
{
    return benchmark::shortRun() ? 1 : 3;
}

int distinctPictures()
{
    return benchmark::shortRun() ? 2 : 8;
}

QStringList jpegsIn(const QString& folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (QString& file : files)
        file = folder + QLatin1Char('/') + file;
    return files;
}

// A hard link: the scene's copy is removed once it is cut, the original stays.
bool linkFile(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool publishOnce(const QString& workFolder, const QString& playerFolder);

// With republishTimes, publishes a second time over the first tour and
// appends how long that took to the file.
int runOurs(const QString& jpegFolder, const QString& workFolder, const QString& playerFolder,
            const QString& republishTimes = QString())
{
    tourfixture::openProject(workFolder + QStringLiteral("/project"));
    for (const QString& jpeg : jpegsIn(jpegFolder)) {
        SceneManage* scene = tourfixture::addScene(QSize());
        scene->editData()->width = 8192;
        scene->editData()->height = 4096;
        const QString folder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/")
            + QString::number(scene->getSceneId());
        if (!linkFile(jpeg, folder + QStringLiteral("/pano.jpg")))
            return 1;
        // The small pictures an import makes beside the panorama, which the tour shows too.
        const QImage small = benchmark::photoLikePicture(232, 116, quint32(scene->getSceneId()));
        if (!small.save(folder + QStringLiteral("/preview.jpg"), "JPG")
            || !small.save(folder + QStringLiteral("/thumbnail.jpg"), "JPG"))
            return 1;
    }
    // The tour holds what its configuration names, as the program's publish
    // lists it: the configuration is written first.
    MainDlgConfig::instance()->resetDefaults();
    if (!tourfixture::giveDefaultLogo(ProjectManger::instance()->m_projectDir))
        return 1;
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    if (!writer.write(sources, true, false)) {
        std::fprintf(stderr, "the configuration was not written: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    // The hotspot and radar pictures come from the built program's folder.
    if (!tourfixture::useAppIcons(writer.publishFiles(), QStringLiteral(ZLV_APP_DIR)))
        return 1;
    if (!publishOnce(workFolder, playerFolder))
        return 2;
    if (!republishTimes.isEmpty()) {
        // The same tour again, over the first: what the user waits for after a small change.
        QElapsedTimer clock;
        clock.start();
        if (!publishOnce(workFolder, playerFolder))
            return 2;
        QFile times(republishTimes);
        if (!times.open(QIODevice::Append) || times.write(QByteArray::number(clock.nsecsElapsed() / 1e9) + '\n') < 0)
            return 3;
    }
    tourfixture::closeProject();
    return 0;
}

bool publishOnce(const QString& workFolder, const QString& playerFolder)
{
    PublishRun run;
    // With BENCH_PHASES set, the time each phase of the run begins.
    if (qEnvironmentVariableIsSet("BENCH_PHASES")) {
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        auto last = std::make_shared<QString>();
        run.onWorkerMessage([clock, last](ThreadObject*, const QString& text) {
            if (text != *last)
                std::fprintf(stderr, "%7.3f s  %s\n", clock->nsecsElapsed() / 1e9, qPrintable(text));
            *last = text;
        });
        QObject::connect(run.worker(), &ThreadObject::finished, [clock]() {
            std::fprintf(stderr, "%7.3f s  finished\n", clock->nsecsElapsed() / 1e9);
        });
    }
    run.worker()->setTitle(QStringLiteral("Benchmark"));
    run.worker()->setOutputDir(workFolder + QStringLiteral("/publish"));
    run.worker()->setFileName(QStringLiteral("tour"));
    run.worker()->setPlayerDir(playerFolder);
    // No waiting after the run for a second finished(): the tests look for that.
    if (!run.exec(600000, 0) || !run.errors().isEmpty()
        || !run.events.join(QLatin1Char('|')).contains(QStringLiteral(":complete"))) {
        std::fprintf(stderr, "publish failed: %s\n", qPrintable(run.errors().join(QLatin1Char('|'))));
        return false;
    }
    return true;
}

int generatePictures(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return 1;
    QList<int> seeds;
    for (int i = 0; i < distinctPictures(); ++i)
        seeds << 42 + i;
    const std::function<bool(int)> writePicture = [&folder](int seed) {
        const QString path = folder + QStringLiteral("/picture%1.jpg").arg(seed);
        return benchmark::photoLikePicture(8192, 4096, quint32(seed)).save(path, "JPG", 90);
    };
    const QList<bool> written = QtConcurrent::blockingMapped<QList<bool>>(seeds, writePicture);
    return written.contains(false) ? 1 : 0;
}

// count scenes in a folder of their own, linked to the distinct pictures in turn.
bool makeTour(const QStringList& pictures, int count, const QString& folder)
{
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!linkFile(pictures.at(i % pictures.size()), folder + QStringLiteral("/scene%1.jpg").arg(i, 3, 10, QLatin1Char('0'))))
            return false;
    }
    return true;
}

QString shellQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

// A second publish of the same project over its first tour, timed inside
// the child, against what it cannot do with less: writing the tour once
// (cp -a) and reading the old tour once (sha1sum of every file).
int republish(const QString& program, const QStringList& pictures, int count, const QString& scratch,
              const QString& playerFolder)
{
    const QString tour = scratch + QStringLiteral("/tour-again");
    if (!makeTour(pictures, count, tour))
        return 1;
    const QString times = scratch + QStringLiteral("/republish-times");
    std::vector<double> theirs;
    for (int run = 0; run < runs(); ++run) {
        const QString work = scratch + QStringLiteral("/work");
        QDir(work).removeRecursively();
        if (!benchmark::runChild({program, QStringLiteral("--ours-twice"), tour, work, playerFolder, times}).ok)
            return 1;
        const QString copy = scratch + QStringLiteral("/copy");
        QDir(copy).removeRecursively();
        const QString published = work + QStringLiteral("/publish/tour");
        theirs.push_back(benchmark::runChild({QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("cp -a %1 %2 && find %1 -type f -print0 | xargs -0 "
                                                             "sha1sum > /dev/null")
                                                  .arg(shellQuoted(published), shellQuoted(copy))})
                             .seconds);
        QDir(copy).removeRecursively();
    }
    QFile file(times);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    std::vector<double> ours;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            ours.push_back(line.toDouble());
    }
    std::printf("publish of the %d-scene project again, over its tour: ours %.2f s, cp -a + sha1sum of the old "
                "tour %.2f s\n",
                count, benchmark::median(ours), benchmark::median(theirs));
    QDir(tour).removeRecursively();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("--ours"))
        return runOurs(args.at(2), args.at(3), args.at(4));
    if (args.size() == 6 && args.at(1) == QLatin1String("--ours-twice"))
        return runOurs(args.at(2), args.at(3), args.at(4), args.at(5));
    if (args.size() == 3 && args.at(1) == QLatin1String("--generate"))
        return generatePictures(args.at(2));
    if (args.size() == 4 && args.at(1) == QLatin1String("--archive")) {
        QString error;
        if (TourArchiver::write(args.at(2), args.at(3), &error))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    QList<int> counts;
    for (int i = 1; i < args.size(); ++i)
        counts << args.at(i).toInt();
    if (counts.isEmpty())
        counts = benchmark::shortRun() ? QList<int>{2} : QList<int>{12, 48};
    const QString playerFolder = QStringLiteral(ZLV_APP_DIR "/player");
    if (!QFileInfo(playerFolder + QStringLiteral("/index.html")).isFile()) {
        std::fprintf(stderr, "build the player first: %s\n", qPrintable(playerFolder));
        return 1;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    // Made by a child process: a parent grown by the pictures would lend its
    // size to the peak memory that the children report.
    const QString pictureFolder = dir.filePath(QStringLiteral("pictures"));
    if (!benchmark::runChild({app.applicationFilePath(), QStringLiteral("--generate"), pictureFolder}).ok)
        return 1;
    const QStringList pictures = jpegsIn(pictureFolder);
    const int cores = QThread::idealThreadCount();

    const bool haveFloor = !QStandardPaths::findExecutable(QStringLiteral("djpeg")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("cjpeg")).isEmpty();
    if (!haveFloor)
        benchmark::couldNotMeasure(QStringLiteral("djpeg and cjpeg are not installed: the publish has no floor"));
    std::printf("scenes  ours s  vips -P%d s  ours/vips  floor s  ours/floor  ours peak MiB\n", cores);
    for (int count : qAsConst(counts)) {
        const QString tour = dir.filePath(QStringLiteral("tour%1").arg(count));
        if (!makeTour(pictures, count, tour))
            return 1;
        std::vector<double> ours, vips, floor;
        long peakKiB = 0;
        for (int run = 0; run < runs(); ++run) {
            const QString work = dir.filePath(QStringLiteral("work"));
            QDir(work).removeRecursively();
            const benchmark::ChildRun our = benchmark::runChild(
                {app.applicationFilePath(), QStringLiteral("--ours"), tour, work, playerFolder});
            if (!our.ok)
                return 1;
            ours.push_back(our.seconds);
            peakKiB = std::max(peakKiB, our.peakKiB);
            if (run < runs() - 1 || count != counts.last())
                QDir(work).removeRecursively(); // the last tour is kept for the archive below

            const QString out = dir.filePath(QStringLiteral("vips"));
            QDir(out).removeRecursively();
            QDir().mkpath(out);
            const QString script = QStringLiteral("cd %1 && ls *.jpg | xargs -P %2 -I{} vips dzsave {} %3/{} "
                                                  "--tile-size 512 --overlap 0 --depth one")
                                       .arg(shellQuoted(tour))
                                       .arg(cores)
                                       .arg(shellQuoted(out));
            const benchmark::ChildRun theirs = benchmark::runChild({QStringLiteral("sh"), QStringLiteral("-c"), script});
            if (!theirs.ok) {
                std::fprintf(stderr, "vips dzsave failed (is libvips-tools installed?)\n");
                return 1;
            }
            vips.push_back(theirs.seconds);
            QDir(out).removeRecursively();

            if (haveFloor) {
                const QString floorScript =
                    QStringLiteral("cd %1 && ls *.jpg | xargs -P %2 -I{} sh -c 'djpeg \"$1\" | cjpeg -quality %3 "
                                   "> /dev/null' _ {}")
                        .arg(shellQuoted(tour))
                        .arg(cores)
                        .arg(JpegTileWriter::kDefaultQuality);
                const benchmark::ChildRun decodeEncode =
                    benchmark::runChild({QStringLiteral("sh"), QStringLiteral("-c"), floorScript});
                if (!decodeEncode.ok) {
                    std::fprintf(stderr, "the decode and encode of the pictures failed\n");
                    return 1;
                }
                floor.push_back(decodeEncode.seconds);
            }
        }
        const double o = benchmark::median(ours);
        const double v = benchmark::median(vips);
        const double f = benchmark::median(floor);
        const QString floorSeconds = haveFloor ? QString::number(f, 'f', 2) : QStringLiteral("n/a");
        const QString toFloor = haveFloor && f > 0 ? QString::number(o / f, 'f', 2) : QStringLiteral("n/a");
        std::printf("%6d  %6.2f  %11.2f  %9.2f  %7s  %10s  %13.0f\n", count, o, v, o / v, qPrintable(floorSeconds),
                    qPrintable(toFloor), peakKiB / 1024.0);
        std::fflush(stdout);
        QDir(tour).removeRecursively();
    }
    std::printf("(medians of %d paired runs; photo-like 8192x4096 JPEGs, quality 90)\n", runs());

    const QString published = dir.filePath(QStringLiteral("work/publish/tour"));
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty() && benchmark::shortRun()) {
        std::fprintf(stderr, "zip is not installed: the archive has no reference\n");
        return 1;
    }
    std::vector<double> ours, theirs;
    for (int run = 0; run < runs(); ++run) {
        const QString archive = dir.filePath(QStringLiteral("tour.zip"));
        QFile::remove(archive);
        const benchmark::ChildRun our =
            benchmark::runChild({app.applicationFilePath(), QStringLiteral("--archive"), published, archive});
        if (!our.ok)
            return 1;
        ours.push_back(our.seconds);
        QFile::remove(archive);
        if (!zip.isEmpty()) {
            theirs.push_back(benchmark::runChild({QStringLiteral("sh"), QStringLiteral("-c"),
                                                  QStringLiteral("cd %1 && zip -qr %2 .")
                                                      .arg(shellQuoted(published), shellQuoted(archive))})
                                 .seconds);
            QFile::remove(archive);
        }
    }
    std::printf("archive of the %d-scene tour for the upload: ours %.2f s, zip -r %s s\n", counts.last(),
                benchmark::median(ours),
                theirs.empty() ? "n/a" : qPrintable(QString::number(benchmark::median(theirs), 'f', 2)));
    std::fflush(stdout);
    const int republished = republish(app.applicationFilePath(), pictures, counts.last(), dir.path(), playerFolder);
    return republished != 0 ? republished : benchmark::exitCode();
}
