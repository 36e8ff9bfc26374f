#ifndef PANORAMATILER_H
#define PANORAMATILER_H

#include "tilegeometry.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Cuts a scene's panorama into the player's tile levels inside the scene
// folder: <scene folder>/<level>/<row>_<col>.jpg with tiles of TileGeometry's
// size (1024 x 512), one level up to 8192 pixels of width, two up to 16384,
// three up to 32768. The levels below the top are the panorama scaled to
// 8192 x 4096 and 16384 x 8192; the top level keeps the panorama's size, and
// a panorama narrower than 2048 pixels is stored whole as 1_1.jpg.
//
// Tiles are encoded in parallel on the global thread pool; they are views
// into the pixels, never copies. Memory, for a picture read whole: the
// panorama and at most one scaled copy. A JPEG is never held whole
// (JpegBandTiler): it is decoded in strips of a few rows, each column of tiles encoding its tile
// from the strips, handed over a few at a time, while the next strips are
// decoded (the rows are still in the processor's cache then), and its lower
// levels are sampled from the strips as they pass, on the pool, so that the
// decoding thread does nothing but decode. A JPEG's header is read once, by
// the decoder's library.
class PanoramaTiler
{
public:
    enum class ReadResult { Read, Missing, Failed };
    enum class SliceResult { Done, Failed, Stopped };
    // What slicing a panorama file came to.
    enum class FileResult {
        Done,       // every level written
        Missing,    // there is no such file (removed by an earlier run)
        ReadFailed, // the file is empty, no picture, or the decoder gave up; the error tells why
        TooWide,    // wider than kMaxWidth: not sliced
        Refused,    // too large by its header, or too large to be read whole; the error tells why
        Failed,     // a tile could not be written (logged)
        Stopped     // the stop check said so before a level
    };

    static constexpr int kMaxWidth = TileGeometry::kMaxWidth;

    // Asked before every level; true ends the slicing with Stopped.
    using StopCheck = std::function<bool()>;

    // Missing: there is no such file (typically removed by an earlier run).
    // Failed: it is empty, no picture, or the decoder gave up; *error holds
    // the reason.
    static ReadResult readPanorama(const QString& path, QImage* image, QString* error);

    // 0 when the panorama is too wide to slice.
    static int levelCount(int width);

    // About the most memory sliceFile holds for the file at once, from its
    // header: the strips in flight, or the picture read whole, and the lower
    // levels. A file whose size cannot be read costs little: it fails early.
    static qint64 memoryNeeded(const QString& path);

    // Reads and slices the panorama file. A JPEG is cut while it is being
    // decoded: the top level's tiles are encoded on the thread pool from
    // every strip of rows while the next strips are decoded. Tiles of a
    // file that fails to decode are removed again.
    [[nodiscard]] FileResult sliceFile(const QString& path, const QString& sceneFolder, const StopCheck& stop,
                                       QString* error) const;

    [[nodiscard]] SliceResult slice(const QImage& panorama, const QString& sceneFolder, const StopCheck& stop = StopCheck()) const;

    // Cuts image into tiles inside levelFolder (ending with "/").
    [[nodiscard]] static bool cutTiles(const QImage& image, const QString& levelFolder);


    // True when <scene folder>/1 holds at least one tile.
    static bool hasLevelOneTiles(const QString& sceneFolder);

private:
    // For a reader that cannot read its file: true, with the reason in
    // *error, when the file is there all the same.
    static bool unreadable(const QImageReader& reader, QString* error);

    // The JPEG road of sliceFile for panoramas of 2048 pixels and wider.
    // Nothing when the band decoder cannot read the file's colour space.
    std::optional<FileResult> sliceJpegInBands(const QString& path, const QSize& size, const QString& sceneFolder,
                                const StopCheck& stop, QString* error) const;
};

#endif // PANORAMATILER_H
