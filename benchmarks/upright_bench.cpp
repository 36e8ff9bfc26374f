// A 16384x8192 panorama stored on its side (8192x16384 with the EXIF
// orientation "turn a quarter clockwise", and a GPS position), turned upright
// as the import stores it, beside a plain copy of the same file.
//
// Each road runs in a fresh child process, so that its peak resident memory
// is its own:
//   idle    - the child starting and doing nothing (the floor of the figures);
//   copy    - the checked copy an upright panorama's import makes;
//   turn    - the lossless turn of the file into an upright copy;
//   import  - the whole import of the sideways file (turn, preview, thumbnail);
//   import1 - the whole import of the same picture stored upright.
// It prints the best time of a few runs (measured from outside, start-up
// included) and the largest peak memory, with the file's size for scale.

#include "benchmarkhelpers.h"
#include "checkedfilecopy.h"
#include "exifjpegwriter.h"
#include "jpeglosslessturn.h"
#include "panoramaimporter.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A short run (which the children inherit) turns a 4096x2048 panorama once.
int runs()
{
    return benchmark::shortRun() ? 1 : 3;
}

QSize panoramaSize()
{
    return benchmark::shortRun() ? QSize(4096, 2048) : QSize(16384, 8192);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int generate(const QString& path, int width, int height, int orientation)
{
    const QByteArray jpeg = ExifJpegWriter::encodeJpeg(benchmark::photoLikePicture(width, height), 90);
    return writeFile(path, ExifJpegWriter::withApp1Segment(
                               jpeg, ExifJpegWriter::orientedGpsSegment(orientation, 31.2304, 121.4737)))
        ? 0
        : 1;
}

int copy(const QString& source, const QString& target)
{
    QString error;
    return CheckedFileCopy::copy(source, target, &error) ? 0 : 1;
}

int turn(const QString& source, const QString& target)
{
    QSize written;
    QString error;
    if (!JpegLosslessTurn::write(source, 6, target, &written, &error)) {
        std::fprintf(stderr, "turn failed: %s\n", qPrintable(error));
        return 1;
    }
    if (written != panoramaSize()) {
        std::fprintf(stderr, "the turn wrote %dx%d\n", written.width(), written.height());
        return 1;
    }
    return 0;
}

int import(const QString& panorama, const QString& projectDir)
{
    ProjectManger* project = ProjectManger::instance();
    project->m_projectDir = projectDir;
    project->m_imageNaming = ProjectManger::ImageNamingNew;
    if (!QDir().mkpath(projectDir + "/Scene"))
        return 1;
    PanoramaImporter importer;
    int imported = 0;
    QObject::connect(&importer, &PanoramaImporter::sigLoadSceneEnd, [&imported](SCENE_DATA* data, QImage) {
        imported += QSize(data->width, data->height) == panoramaSize();
        delete data;
    });
    importer.importAll({panorama});
    return imported == 1 ? 0 : 1;
}

benchmark::ChildRun best(const QStringList& arguments, const std::function<void()>& before = {})
{
    benchmark::ChildRun result;
    for (int run = 0; run < runs(); ++run) {
        if (before)
            before();
        const benchmark::ChildRun r =
            benchmark::runChild(QStringList{QCoreApplication::applicationFilePath()} + arguments);
        if (!r.ok)
            return r;
        if (!result.ok || r.seconds < result.seconds)
            result.seconds = r.seconds;
        result.peakKiB = std::max(result.peakKiB, r.peakKiB);
        result.ok = true;
    }
    return result;
}

int runParent()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString sideways = dir.path() + "/sideways.jpg";
    const QString upright = dir.path() + "/upright.jpg";
    const QString wide = QString::number(panoramaSize().width());
    const QString high = QString::number(panoramaSize().height());
    if (!benchmark::runChild({QCoreApplication::applicationFilePath(), "--generate", sideways, high, wide, "6"}).ok
        || !benchmark::runChild({QCoreApplication::applicationFilePath(), "--generate", upright, wide, high, "1"})
                .ok) {
        std::fprintf(stderr, "cannot generate the panoramas\n");
        return 1;
    }
    const QString target = dir.path() + "/out.jpg";
    const auto clearTarget = [&target]() { QFile::remove(target); };
    const auto clearProject = [&dir]() { QDir(dir.path() + "/project").removeRecursively(); };

    struct Row
    {
        const char* name;
        benchmark::ChildRun run;
    };
    const Row rows[] = {
        {"idle", best({"--idle"})},
        {"copy", best({"--copy", sideways, target}, clearTarget)},
        {"turn", best({"--turn", sideways, target}, clearTarget)},
        {"import", best({"--import", sideways, dir.path() + "/project"}, clearProject)},
        {"import1", best({"--import", upright, dir.path() + "/project"}, clearProject)},
    };
    std::printf("%dx%d panorama: stored on its side %.1f MiB, stored upright %.1f MiB\n", panoramaSize().width(),
                panoramaSize().height(), QFileInfo(sideways).size() / 1048576.0, QFileInfo(upright).size() / 1048576.0);
    std::printf("%-8s %9s %9s\n", "road", "ms", "peak MiB");
    int failures = 0;
    for (const Row& row : rows) {
        if (!row.run.ok) {
            std::printf("%-8s failed\n", row.name);
            ++failures;
            continue;
        }
        std::printf("%-8s %9.1f %9.1f\n", row.name, row.run.seconds * 1000.0, row.run.peakKiB / 1024.0);
    }
    std::printf("times: best of %d runs, process start-up included (see idle); memory: peak resident size.\n",
                runs());
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(benchmark::dropDebugMessages);
    benchmark::OwnUserFolders userFolders;
    const QStringList args = app.arguments();
    if (args.size() == 6 && args.at(1) == "--generate")
        return generate(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt());
    if (args.size() == 2 && args.at(1) == "--idle")
        return 0;
    if (args.size() == 4 && args.at(1) == "--copy")
        return copy(args.at(2), args.at(3));
    if (args.size() == 4 && args.at(1) == "--turn")
        return turn(args.at(2), args.at(3));
    if (args.size() == 4 && args.at(1) == "--import")
        return import(args.at(2), args.at(3));
    return runParent();
}
