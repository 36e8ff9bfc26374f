// Panorama import measured against the libvips command-line road.
//
// For each generated panorama (8192x4096 and 16384x8192, JPEG with EXIF GPS)
// the benchmark runs, each in a fresh child process so that its peak memory
// can be read on its own:
//   ours  - the real import road: copy into Scene/<id>, decode at preview
//           size, EXIF position, preview.jpg and thumbnail.jpg;
//   vips  - a plain file copy, vipsthumbnail to 4096x2048 for the preview
//           and vipsthumbnail of that preview to 232x116 for the thumbnail,
//           once with libvips' default thread pool and once with
//           VIPS_CONCURRENCY=1 (on some machines the faster of the two); the
//           ratio is taken against the faster;
//   copy  - the plain file copy alone.
// It prints the best time of a few runs, the ratio to the libvips road and
// the peak resident memory of each road (for the vips road the largest of
// the child and its vipsthumbnail processes).

#include "benchmarkhelpers.h"
#include "exifjpegwriter.h"
#include "panoramaimporter.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>


namespace {

// A short run imports one 4096x2048 panorama once.
int runs()
{
    return benchmark::shortRun() ? 1 : 3;
}

struct ChildResult
{
    bool ok = false;
    double milliseconds = 0.0; // measured inside the child
    long peakKiB = 0;          // the child's, or its own children's when larger
};

bool writeResult(const QString& file, double milliseconds, long peakKiB)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream(&out) << milliseconds << ' ' << peakKiB << '\n';
    return true;
}

long childrenPeakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// ---- child modes

int generate(const QString& path, int width, int height)
{
    return ExifJpegWriter::writeJpegWithGps(path, benchmark::photoLikePicture(width, height), 31.2304, 121.4737, false, 90) ? 0 : 1;
}

int runOurs(const QString& panorama, const QString& projectDir, const QString& resultFile)
{
    ProjectManger* project = ProjectManger::instance();
    project->m_projectDir = projectDir;
    project->m_imageNaming = ProjectManger::ImageNamingNew;
    if (!QDir().mkpath(projectDir + "/Scene"))
        return 1;

    PanoramaImporter importer;
    int imported = 0;
    QObject::connect(&importer, &PanoramaImporter::sigLoadSceneEnd, [&imported](SCENE_DATA* data, QImage) {
        ++imported;
        delete data;
    });
    QElapsedTimer timer;
    timer.start();
    importer.importAll({ panorama });
    const double ms = timer.nsecsElapsed() / 1e6;
    if (imported != 1)
        return 1;
    return writeResult(resultFile, ms, 0) ? 0 : 1;
}

bool runVipsThumbnail(const QStringList& arguments, bool singleThread)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (singleThread)
        environment.insert("VIPS_CONCURRENCY", "1");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start("vipsthumbnail", arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

int runVips(const QString& panorama, const QString& outDir, const QString& resultFile, bool copyOnly,
            bool singleThread)
{
    if (!QDir().mkpath(outDir))
        return 1;
    QElapsedTimer timer;
    timer.start();
    const QString copy = outDir + "/" + QFileInfo(panorama).fileName();
    QFile::remove(copy);
    if (!QFile::copy(panorama, copy))
        return 1;
    if (!copyOnly) {
        const QString preview = outDir + "/preview.jpg";
        if (!runVipsThumbnail({ panorama, "--size", "4096x2048!", "-o", preview }, singleThread))
            return 1;
        if (!runVipsThumbnail({ preview, "--size", "232x116!", "-o", outDir + "/thumbnail.jpg" }, singleThread))
            return 1;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    return writeResult(resultFile, ms, childrenPeakKiB()) ? 0 : 1;
}

// ---- parent

ChildResult runChild(const QStringList& arguments, const QString& resultFile)
{
    ChildResult result;
    QList<QByteArray> storage;
    storage << QCoreApplication::applicationFilePath().toLocal8Bit();
    for (const QString& argument : arguments)
        storage << argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& bytes : storage)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return result;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return result;

    QFile in(resultFile);
    if (!resultFile.isEmpty()) {
        if (!in.open(QIODevice::ReadOnly))
            return result;
        QTextStream stream(&in);
        long grandChildrenKiB = 0;
        stream >> result.milliseconds >> grandChildrenKiB;
        result.peakKiB = std::max(long(usage.ru_maxrss), grandChildrenKiB);
    }
    result.ok = true;
    return result;
}

ChildResult best(const QStringList& arguments, const QString& resultFile)
{
    ChildResult bestResult;
    for (int run = 0; run < runs(); ++run) {
        const ChildResult r = runChild(arguments, resultFile);
        if (!r.ok)
            return r;
        if (!bestResult.ok || r.milliseconds < bestResult.milliseconds)
            bestResult.milliseconds = r.milliseconds;
        bestResult.peakKiB = std::max(bestResult.peakKiB, r.peakKiB);
        bestResult.ok = true;
    }
    return bestResult;
}

int runParent()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString resultFile = dir.path() + "/result.txt";
    std::printf("%-12s %9s %9s %9s %9s %7s %9s %9s\n", "panorama", "ours ms", "vips ms", "vips1 ms",
                "copy ms", "ratio", "ours MiB", "vips MiB");
    const QList<QSize> sizes = benchmark::shortRun() ? QList<QSize>{ QSize(4096, 2048) }
                                                     : QList<QSize>{ QSize(8192, 4096), QSize(16384, 8192) };
    int failures = 0;
    for (const QSize& size : sizes) {
        const QString panorama = dir.path() + QStringLiteral("/pano_%1.jpg").arg(size.width());
        if (!runChild({ "--generate", panorama, QString::number(size.width()), QString::number(size.height()) },
                      QString()).ok) {
            std::fprintf(stderr, "cannot generate %s\n", qPrintable(panorama));
            return 1;
        }
        const ChildResult ours = best({ "--ours", panorama, dir.path() + "/project", resultFile }, resultFile);
        const ChildResult vips = best({ "--vips", panorama, dir.path() + "/vips", resultFile }, resultFile);
        const ChildResult vips1 = best({ "--vips1", panorama, dir.path() + "/vips1", resultFile }, resultFile);
        const ChildResult copy = best({ "--copy", panorama, dir.path() + "/copy", resultFile }, resultFile);
        if (!ours.ok || !vips.ok || !vips1.ok || !copy.ok) {
            std::fprintf(stderr, "a road failed for %s (ours %d, vips %d, vips1 %d, copy %d)\n",
                         qPrintable(panorama), ours.ok, vips.ok, vips1.ok, copy.ok);
            ++failures;
            continue;
        }
        const double fasterVips = std::min(vips.milliseconds, vips1.milliseconds);
        const QString label = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        std::printf("%-12s %9.1f %9.1f %9.1f %9.1f %7.2f %9.1f %9.1f   (file %.1f MiB)\n", qPrintable(label),
                    ours.milliseconds, vips.milliseconds, vips1.milliseconds, copy.milliseconds,
                    ours.milliseconds / fasterVips, ours.peakKiB / 1024.0,
                    std::max(vips.peakKiB, vips1.peakKiB) / 1024.0, QFileInfo(panorama).size() / 1048576.0);
        std::fflush(stdout);
    }
    std::printf("ratio = ours / the faster libvips road (below 1: faster); vips1: VIPS_CONCURRENCY=1;\n"
                "times are the best of %d runs,\n"
                "memory the peak resident size of the road's processes.\n", runs());
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == "--generate")
        return generate(args.at(2), args.at(3).toInt(), args.at(4).toInt());
    if (args.size() == 5 && args.at(1) == "--ours")
        return runOurs(args.at(2), args.at(3), args.at(4));
    if (args.size() == 5 && (args.at(1) == "--vips" || args.at(1) == "--vips1" || args.at(1) == "--copy"))
        return runVips(args.at(2), args.at(3), args.at(4), args.at(1) == "--copy", args.at(1) == "--vips1");
    return runParent();
}
