// The children of bench_tiling that time our own roads: a program that links
// only what the publish worker's tiler is made of (the tiler, the JPEG codec,
// Qt Core and Concurrent) and makes no application object, as the tiler uses
// none. The worker runs inside the started program, so what this child
// spends in starting is no part of a cut there; "start" measures it.
//
//   bench_tiling_child --ours <jpeg> <scene folder>   cuts the panorama as the worker does
//   bench_tiling_child --decode <jpeg>                decodes it into one strip of rows, no tiles
//   bench_tiling_child --start                        starts and ends without work

#include "jpegbandtiler.h"
#include "jpegrowdecoder.h"
#include "tilegeometry.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The worker's own road for a JPEG panorama: its header read by the codec,
// then cut while it is decoded.
int runOurs(const QString& jpeg, const QString& sceneFolder)
{
    const QSize size = JpegRowDecoder::bandedSize(jpeg);
    if (size.width() < TileGeometry::kWholePictureBelowWidth || TileGeometry::levelCount(size.width()) == 0) {
        std::fprintf(stderr, "%s is no panorama the worker cuts while decoding\n", qPrintable(jpeg));
        return 2;
    }
    QString error;
    const JpegBandTiler::Result result =
        JpegBandTiler::cut(jpeg, size, sceneFolder, JpegBandTiler::StopCheck(), &error);
    if (result != JpegBandTiler::Result::Done) {
        std::fprintf(stderr, "cannot slice %s: %s\n", qPrintable(jpeg), qPrintable(error));
        return 2;
    }
    return 0;
}

// The tiler decodes into strips of this many rows.
constexpr int kDecodedRows = 32;

int decodeOnly(const QString& jpeg)
{
    std::vector<uchar> strip;
    qsizetype bytesPerLine = 0;
    const auto target = [&strip, &bytesPerLine](int, int height, int width) {
        bytesPerLine = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
        if (strip.size() < size_t(bytesPerLine * height))
            strip.resize(size_t(bytesPerLine * height));
        return JpegRowDecoder::Rows{strip.data(), bytesPerLine};
    };
    QString error;
    return JpegRowDecoder::decode(jpeg, kDecodedRows, target, nullptr, &error, 1, JpegRowDecoder::Layout::Rgb)
            == JpegRowDecoder::Result::Done
        ? 0
        : 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--ours") == 0)
        return runOurs(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "--decode") == 0)
        return decodeOnly(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "--start") == 0)
        return 0;
    std::fprintf(stderr, "usage: %s --ours <jpeg> <scene folder> | --decode <jpeg> | --start\n", argv[0]);
    return 1;
}
