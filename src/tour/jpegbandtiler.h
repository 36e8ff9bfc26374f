#ifndef JPEGBANDTILER_H
#define JPEGBANDTILER_H

#include <QSize>
#include <QString>

#include <functional>

// The JPEG road of PanoramaTiler: cuts a JPEG panorama into the player's tile
// levels (see PanoramaTiler) while it is decoded, never holding it whole. It
// is decoded in strips of a few rows, each column of tiles encoding its tile
// from the strips, handed over a few at a time, while the next strips are
// decoded (the rows are still in the processor's cache then), and its lower
// levels are sampled from the strips as they pass, on the pool, so that the
// decoding thread does nothing but decode. It works on plain rows of pixels
// and needs no picture classes: a program that only cuts tiles starts without
// the libraries of the window system.
class JpegBandTiler
{
public:
    enum class Result {
        Done,        // every level written
        Unsupported, // the decoder cannot read the file's colour space: read it another way
        ReadFailed,  // the decoder gave up, or memory ran short; the error tells why
        Failed,      // a tile or a tile folder could not be written (logged)
        Stopped      // the stop check said so
    };
    // Asked before the cut and after it; true ends it with Stopped.
    using StopCheck = std::function<bool()>;

    // size is the picture's by its header (JpegRowDecoder::bandedSize):
    // 2048 pixels wide or more, and no wider than the levels reach. The
    // scene folder exists. Tiles of a file that fails to decode are removed
    // again.
    [[nodiscard]] static Result cut(const QString& path, const QSize& size, const QString& sceneFolder,
                                    const StopCheck& stop, QString* error);

    // About the most memory cut() holds for a panorama of this size at once:
    // the strips in flight and the bands of the lower levels.
    static qint64 memoryNeeded(const QSize& size);
};

#endif // JPEGBANDTILER_H
