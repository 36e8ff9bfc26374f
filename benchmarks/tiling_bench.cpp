// Tiling of photo-like JPEG panoramas through the publish worker's tiler,
// against libvips cutting the same picture into square 512-pixel tiles and
// against decoding the picture alone: a JPEG decode runs on one core, so
// the decode is the least time one picture can be cut in. Two decodes:
// djpeg, which throws its rows away as it goes, and our band decoder
// writing the rows into the tiler's strips of a few rows (no tiles). Each
// road runs in a child process, its peak memory read with wait4(); the runs
// alternate between the roads and medians are printed. Our roads run in
// bench_tiling_child, a program that links only what the tiler is made of;
// its libraries are still loaded and linked at its start, which djpeg's
// hardly are: "start s" is that child doing nothing.
//
//   bench_tiling            runs the roads for 8192x4096 and 16384x8192
//   bench_tiling --generate <jpeg> <width>      (the child that makes the picture)

#include "benchmarkhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// A short run cuts one 4096x2048 panorama once.
int runs()
{
    return benchmark::shortRun() ? 1 : 5;
}

int generate(const QString& jpeg, int width)
{
    return benchmark::photoLikePicture(width, width / 2).save(jpeg, "JPG", 90) ? 0 : 1;
}

struct Road
{
    std::vector<double> seconds;
    long peakKiB = 0;
    bool ok = true;

    void add(const benchmark::ChildRun& run)
    {
        ok = ok && run.ok;
        seconds.push_back(run.seconds);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    QString time() const
    {
        return ok && !seconds.empty() ? QString::number(benchmark::median(seconds), 'f', 2) : QStringLiteral("n/a");
    }
    QString ratioTo(const Road& other) const
    {
        if (!ok || !other.ok || seconds.empty() || other.seconds.empty())
            return QStringLiteral("n/a");
        return QString::number(benchmark::median(seconds) / benchmark::median(other.seconds), 'f', 2);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--generate"))
        return generate(args.at(2), args.at(3).toInt());

    const bool haveVips = !QStandardPaths::findExecutable(QStringLiteral("vips")).isEmpty();
    const bool haveDjpeg = !QStandardPaths::findExecutable(QStringLiteral("djpeg")).isEmpty();
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_tiling_child");
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    out << "panorama     ours s  vips s  djpeg s  decode s  start s  ours/vips  ours/djpeg  ours/decode  "
           "ours peak MiB  vips peak MiB  decoded MiB\n";
    const std::vector<int> widths = benchmark::shortRun() ? std::vector<int>{4096} : std::vector<int>{8192, 16384};
    if (!haveVips)
        benchmark::couldNotMeasure("vips is not installed: the tiling has no reference");
    if (!haveDjpeg)
        benchmark::couldNotMeasure("djpeg is not installed: the decode has no reference");
    for (const int width : widths) {
        const QString jpeg = dir.filePath(QStringLiteral("pano_%1.jpg").arg(width));
        // A child makes the picture: a parent grown by it would lend its size to the children's peaks.
        if (!benchmark::runChild({app.applicationFilePath(), QStringLiteral("--generate"), jpeg,
                                  QString::number(width)})
                 .ok) {
            out << "cannot write " << jpeg << "\n";
            return 1;
        }

        Road ours, vips, djpeg, decode, start;
        vips.ok = haveVips;
        djpeg.ok = haveDjpeg;
        for (int i = 0; i < runs(); ++i) {
            const QString scene = dir.filePath(QStringLiteral("ours"));
            QDir().mkpath(scene);
            ours.add(benchmark::runChild({child, QStringLiteral("--ours"), jpeg, scene}));
            QDir(scene).removeRecursively();
            if (haveVips) {
                const QString target = dir.filePath(QStringLiteral("vips"));
                vips.add(benchmark::runChild({QStringLiteral("vips"), QStringLiteral("dzsave"), jpeg, target,
                                              QStringLiteral("--tile-size"), QStringLiteral("512"),
                                              QStringLiteral("--overlap"), QStringLiteral("0"),
                                              QStringLiteral("--depth"), QStringLiteral("onetile")}));
                QDir(target + QStringLiteral("_files")).removeRecursively();
                QFile::remove(target + QStringLiteral(".dzi"));
            }
            decode.add(benchmark::runChild({child, QStringLiteral("--decode"), jpeg}));
            start.add(benchmark::runChild({child, QStringLiteral("--start")}));
            if (haveDjpeg)
                djpeg.add(benchmark::runChild({QStringLiteral("djpeg"), QStringLiteral("-outfile"),
                                               QStringLiteral("/dev/null"), jpeg}));
        }
        const double decodedMiB = double(width) * (width / 2) * 4 / (1024.0 * 1024.0);
        out << QStringLiteral("%1x%2").arg(width).arg(width / 2).leftJustified(12) << ' '
            << (ours.ok ? ours.time() : QStringLiteral("failed")).rightJustified(6) << ' '
            << vips.time().rightJustified(7) << ' ' << djpeg.time().rightJustified(8) << ' '
            << decode.time().rightJustified(9) << ' ' << start.time().rightJustified(8) << ' '
            << ours.ratioTo(vips).rightJustified(10) << ' '
            << ours.ratioTo(djpeg).rightJustified(11) << ' ' << ours.ratioTo(decode).rightJustified(12) << ' '
            << QString::number(ours.peakKiB / 1024.0, 'f', 0).rightJustified(14) << ' '
            << (vips.ok ? QString::number(vips.peakKiB / 1024.0, 'f', 0) : QStringLiteral("n/a")).rightJustified(14)
            << ' ' << QString::number(decodedMiB, 'f', 0).rightJustified(12) << '\n';
        out.flush();
        QFile::remove(jpeg);
        if (!ours.ok || !decode.ok || !start.ok || (haveVips && !vips.ok) || (haveDjpeg && !djpeg.ok))
            benchmark::couldNotMeasure(QStringLiteral("a road failed on the %1-pixel panorama").arg(width));
    }
    out << "(medians of " << runs() << " alternating runs; photo-like JPEGs of quality 90; peak = largest resident set "
           "of the child process)\n";
    out.flush();
    return benchmark::exitCode();
}
