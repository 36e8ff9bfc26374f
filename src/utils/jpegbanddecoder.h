#ifndef JPEGBANDDECODER_H
#define JPEGBANDDECODER_H

#include <QImage>
#include <QString>

#include <functional>

// Decodes a JPEG file band by band into Format_RGB32 (or RGB888) images that the
// caller hands out, so that the caller can encode the tiles of the upper
// bands while the lower ones are still being decoded, and can reuse a band's
// pixels once its tiles are written: the whole picture is never held.
class JpegBandDecoder
{
public:
    enum class Result { Done, Unsupported, Failed };
    // Asked on the decoding thread for the image that the rows
    // [top, top + height) of the picture (width pixels wide) are decoded
    // into; it must be width x height pixels or larger, in the band format
    // asked for. Null stops the decoding with Failed.
    using BandTarget = std::function<QImage*(int top, int height, int width)>;
    // Called on the decoding thread with the band's first row and the number
    // of its rows once they are decoded into the target's image.
    using BandReady = std::function<void(int top, int height)>;

    // Unsupported: the file's colour space cannot be decoded to RGB here
    // (CMYK); nothing was announced and the caller reads it another way.
    // Failed: *error holds the decoder's reason; bands announced before the
    // failure hold valid pixels.
    // A truncated file or corrupt picture data also fails: its missing rows
    // would otherwise come out grey.
    // scaleDenominator 2, 4 or 8 decodes the picture at that fraction of its
    // size (the codec skips the detail; every coded byte is still read).
    // bandFormat: Format_RGB32, or Format_RGB888 (a quarter less to write).
    static Result decode(const QString& path, int bandHeight, const BandTarget& target, const BandReady& onBand,
                         QString* error, int scaleDenominator = 1,
                         QImage::Format bandFormat = QImage::Format_RGB32);

    // The picture's size when the file is a JPEG whose header reads and whose
    // colour space decode() converts; an invalid size otherwise. Only the
    // header is read.
    static QSize bandedSize(const QString& path);

    // True when the whole file decodes without lost data; *error says why not.
    static bool verify(const QString& path, QString* error);
};

#endif // JPEGBANDDECODER_H
