// Tiling of generated JPEG panoramas through the publish worker's tiler,
// against libvips cutting the same picture into square 512-pixel tiles.
// Each road runs in a child process; its peak memory is read with wait4().
//
//   bench_tiling            runs both roads for 8192x4096 and 16384x8192
//   bench_tiling --ours <jpeg> <scene folder>   (the child of our road)

#include "panoramatiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

struct RoadResult
{
    bool ok = false;
    double seconds = 0.0;
    long peakKiB = 0;
};

// The worker's own road: read and slice one scene's panorama.
int runOurs(const QString& jpeg, const QString& sceneFolder)
{
    QString error;
    const PanoramaTiler tiler;
    const auto result = tiler.sliceFile(jpeg, sceneFolder, PanoramaTiler::StopCheck(), &error);
    if (result != PanoramaTiler::FileResult::Done) {
        std::fprintf(stderr, "cannot slice %s: %s\n", qPrintable(jpeg), qPrintable(error));
        return 2;
    }
    return 0;
}

RoadResult runChild(const QStringList& command)
{
    RoadResult result;
    std::vector<QByteArray> storage;
    for (const QString& part : command)
        storage.push_back(part.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& part : storage)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid < 0)
        return result;
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.peakKiB = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

bool writePanorama(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, ((x ^ y) >> 3) & 255);
    }
    return image.save(path, "JPG", 90);
}

RoadResult best(const QList<RoadResult>& runs)
{
    RoadResult out = runs.value(0);
    for (const RoadResult& run : runs) {
        out.ok = out.ok && run.ok;
        out.seconds = qMin(out.seconds, run.seconds);
        out.peakKiB = qMax(out.peakKiB, run.peakKiB);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--ours"))
        return runOurs(args.at(2), args.at(3));

    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    const int repeats = 2;
    const QList<QSize> sizes = {QSize(8192, 4096), QSize(16384, 8192)};
    out << "panorama     ours s   vips s  ours/vips  ours peak MiB  vips peak MiB  decoded MiB  ours peak/decoded\n";
    for (const QSize& size : sizes) {
        const QString jpeg = dir.filePath(QStringLiteral("pano_%1.jpg").arg(size.width()));
        if (!writePanorama(jpeg, size.width(), size.height())) {
            out << "cannot write " << jpeg << "\n";
            return 1;
        }

        QList<RoadResult> ours, theirs;
        for (int i = 0; i < repeats; ++i) {
            const QString scene = dir.filePath(QStringLiteral("ours_%1_%2").arg(size.width()).arg(i));
            QDir().mkpath(scene);
            ours << runChild({app.applicationFilePath(), QStringLiteral("--ours"), jpeg, scene});
            QDir(scene).removeRecursively();
            if (!vips.isEmpty()) {
                const QString target = dir.filePath(QStringLiteral("vips_%1_%2").arg(size.width()).arg(i));
                theirs << runChild({vips, QStringLiteral("dzsave"), jpeg, target, QStringLiteral("--tile-size"),
                                    QStringLiteral("512"), QStringLiteral("--overlap"), QStringLiteral("0"),
                                    QStringLiteral("--depth"), QStringLiteral("onetile")});
                QDir(target + QStringLiteral("_files")).removeRecursively();
                QFile::remove(target + QStringLiteral(".dzi"));
            }
        }
        const RoadResult o = best(ours);
        const RoadResult v = best(theirs);
        const double decodedMiB = double(size.width()) * size.height() * 4 / (1024.0 * 1024.0);
        out << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).leftJustified(12) << ' '
            << (o.ok ? QString::number(o.seconds, 'f', 2) : QStringLiteral("failed")).rightJustified(7) << ' '
            << (v.ok ? QString::number(v.seconds, 'f', 2) : QStringLiteral("n/a")).rightJustified(8) << ' '
            << (o.ok && v.ok ? QString::number(o.seconds / v.seconds, 'f', 2) : QStringLiteral("n/a")).rightJustified(10)
            << ' ' << QString::number(o.peakKiB / 1024.0, 'f', 0).rightJustified(14) << ' '
            << (v.ok ? QString::number(v.peakKiB / 1024.0, 'f', 0) : QStringLiteral("n/a")).rightJustified(14) << ' '
            << QString::number(decodedMiB, 'f', 0).rightJustified(12) << ' '
            << QString::number(o.peakKiB / 1024.0 / decodedMiB, 'f', 2).rightJustified(18) << '\n';
        out.flush();
        QFile::remove(jpeg);
    }
    out << "(best time of " << repeats << " runs each; peak = largest resident set of the child process)\n";
    return 0;
}
