#ifndef JPEGBANDDECODER_H
#define JPEGBANDDECODER_H

#include "jpegrowdecoder.h"

#include <QImage>
#include <QString>

#include <functional>

// Decodes a JPEG file band by band into Format_RGB32 (or RGB888) images that the
// caller hands out, so that the caller can encode the tiles of the upper
// bands while the lower ones are still being decoded, and can reuse a band's
// pixels once its tiles are written: the whole picture is never held.
// JpegRowDecoder does the decoding, into the images' rows.
class JpegBandDecoder
{
public:
    using Result = JpegRowDecoder::Result;
    // Asked on the decoding thread for the image that the rows
    // [top, top + height) of the picture (width pixels wide) are decoded
    // into; it must be width x height pixels or larger, in the band format
    // asked for. Null stops the decoding with Failed.
    using BandTarget = std::function<QImage*(int top, int height, int width)>;
    // Called on the decoding thread with the band's first row and the number
    // of its rows once they are decoded into the target's image.
    using BandReady = JpegRowDecoder::BandReady;

    // As JpegRowDecoder::decode, into the target's images.
    // bandFormat: Format_RGB32, or Format_RGB888 (a quarter less to write).
    static Result decode(const QString& path, int bandHeight, const BandTarget& target, const BandReady& onBand,
                         QString* error, int scaleDenominator = 1,
                         QImage::Format bandFormat = QImage::Format_RGB32);

    static QSize bandedSize(const QString& path) { return JpegRowDecoder::bandedSize(path); }
    static bool verify(const QString& path, QString* error) { return JpegRowDecoder::verify(path, error); }
};

#endif // JPEGBANDDECODER_H
