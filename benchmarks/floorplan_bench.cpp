// A floor plan chosen on the scene editor's plan page, each picture in a
// child process of its own so that its peak memory is its own:
//  - the time the page holds the GUI thread from the click to the plan shown
//    (or the refusal told);
//  - the peak resident memory of the process.
// The pictures are made here, streamed to disk: a 20000 x 8000 PNG (small on
// disk, 640 MB as pixels), the largest PNG the program reads whole
// (16384 x 8192) and an 8192 x 4096 JPEG, beside a 400 x 200 PNG that shows
// what the page costs with any picture.
// Run under a display from the build folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/benchmarks/bench_floorplan

#include "benchmarkhelpers.h"
#include "groupmanger.h"
#include "hotspotfilechooser.h"
#include "mapdata.h"
#include "mapholder.h"
#include "planermapwgt.h"
#include "scenelistfixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <cstdio>

namespace {

class ChosenFile : public HotspotFileChooser
{
public:
    explicit ChosenFile(const QString& path)
        : m_path(path)
    {
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return m_path; }

private:
    QString m_path;
};

void appendChunk(QFile& file, const char* type, const QByteArray& data)
{
    QByteArray chunk;
    const quint32 length = quint32(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char((length >> shift) & 0xff));
    chunk.append(type, 4);
    chunk.append(data);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.constData() + 4);
    const quint32 crc = quint32(crc32(0, typeAndData, uInt(chunk.size() - 4)));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(char((crc >> shift) & 0xff));
    file.write(chunk);
}

// An RGB PNG of bands of colour, compressed row by row so that it is never
// held whole.
bool writeBandedPng(const QString& path, int width, int height)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    for (quint32 value : {quint32(width), quint32(height)})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(char((value >> shift) & 0xff));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    appendChunk(file, "IHDR", header);

    z_stream zs {};
    deflateInit(&zs, 9);
    QByteArray row(1 + width * 3, Qt::Uninitialized);
    QByteArray out(1 << 20, Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        row[0] = 0;
        for (int x = 0; x < width; ++x) {
            const bool wall = (x / 400 + y / 400) % 2 == 0;
            row[1 + 3 * x] = char(wall ? 60 : 230);
            row[2 + 3 * x] = char(wall ? 70 : 225);
            row[3 + 3 * x] = char(wall ? 80 : 210);
        }
        zs.next_in = reinterpret_cast<Bytef*>(row.data());
        zs.avail_in = uInt(row.size());
        const int flush = y == height - 1 ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = reinterpret_cast<Bytef*>(out.data());
            zs.avail_out = uInt(out.size());
            deflate(&zs, flush);
            const int produced = out.size() - int(zs.avail_out);
            if (produced > 0)
                appendChunk(file, "IDAT", out.left(produced));
        } while (zs.avail_out == 0 || (flush == Z_FINISH && zs.avail_in > 0));
    }
    deflateEnd(&zs);
    appendChunk(file, "IEND", QByteArray());
    return file.error() == QFileDevice::NoError;
}

// The child: a project with one group, its plan page, the picture chosen;
// 3 when the page did not do what was expected of it (taken or refused).
int choose(const QString& picture, bool expectTaken)
{
    QTemporaryDir project;
    scenelistfixture::openProject(project.path());
    GroupManger* group = scenelistfixture::addGroup(QStringLiteral("House"), 1);
    ChosenFile chooser(picture);
    HotspotFileChooser::install(&chooser);
    PlanerMapWgt page;
    page.resize(1000 + 278, 800);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 2;
    page.setMapSize(QSize(1000, 800));
    page.initData(group);
    scenelistfixture::BoxAnswerer answer(1);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("pbSelectFile")), Qt::LeftButton);
    const double ms = clock.nsecsElapsed() / 1e6;
    const bool taken = !group->getPlanMap()->getMapData()->file.isEmpty();
    const char* outcome = taken ? "is the plan" : (answer.asked > 0 ? "is refused" : "did nothing");
    std::printf("    the GUI thread held %.1f ms; the picture %s\n", ms, outcome);
    if (!answer.texts.isEmpty())
        std::fprintf(stderr, "told: %s\n", qPrintable(answer.texts.join(QLatin1Char(' '))));
    scenelistfixture::closeProject();
    if (taken != expectTaken || (!taken && answer.asked == 0)) {
        std::fprintf(stderr, "the picture was expected to be %s\n", expectTaken ? "taken" : "refused");
        return 3;
    }
    return 0;
}

struct Case
{
    const char* what;
    const char* name;
    bool taken; // or refused
    bool inShortRun;
};

// A short run (which the children inherit) leaves out the largest PNG and makes the JPEG 2048 x 1024.
const Case kCases[] = {{"400 x 200 PNG", "small.png", true, true},
                       {"20000 x 8000 PNG", "huge.png", false, true},
                       {"16384 x 8192 PNG", "largest.png", true, false},
                       {"8192 x 4096 JPEG", "wide.jpg", true, true}};

int makePictures(const QString& folder)
{
    const bool small = benchmark::shortRun();
    const auto path = [&folder](int i) { return folder + QLatin1Char('/') + QLatin1String(kCases[i].name); };
    const QImage jpeg = small ? benchmark::photoLikePicture(2048, 1024) : benchmark::photoLikePicture(8192, 4096);
    const bool made = writeBandedPng(path(0), 400, 200) && writeBandedPng(path(1), 20000, 8000)
        && (small || writeBandedPng(path(2), 16384, 8192)) && jpeg.save(path(3), "JPG", 90);
    return made ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(benchmark::dropDebugMessages);
    if (argc == 4 && QByteArray(argv[1]) == "--choose") {
        benchmark::OwnUserFolders home;
        QApplication app(argc, argv);
        return choose(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "taken");
    }
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return makePictures(QString::fromLocal8Bit(argv[2]));
    }
    // The pictures are made by a child too: a child's peak counts its
    // parent's memory at the time it was started.
    QCoreApplication app(argc, argv);
    QTemporaryDir pictures;
    if (!benchmark::runChild({QCoreApplication::applicationFilePath(), QStringLiteral("--make"), pictures.path()}).ok) {
        std::fprintf(stderr, "the pictures cannot be made\n");
        return 1;
    }
    std::printf("a floor plan chosen on the plan page (1000 x 800), each in a process of its own\n");
    for (const Case& c : kCases) {
        if (benchmark::shortRun() && !c.inShortRun)
            continue;
        const QString path = pictures.filePath(QLatin1String(c.name));
        const benchmark::ChildRun run = benchmark::runChild({QCoreApplication::applicationFilePath(),
                                                             QStringLiteral("--choose"), path,
                                                             QLatin1String(c.taken ? "taken" : "refused")});
        std::printf("  %-18s %8.1f KB on disk  %8.1f MB peak%s\n", c.what, QFileInfo(path).size() / 1024.0,
                    run.peakKiB / 1024.0, run.ok ? "" : "  FAILED");
        std::fflush(stdout);
        if (!run.ok)
            benchmark::couldNotMeasure(QStringLiteral("the %1 was not chosen as expected").arg(QLatin1String(c.what)));
    }
    return benchmark::exitCode();
}
