#ifndef JPEGROWDECODER_H
#define JPEGROWDECODER_H

#include <QSize>
#include <QString>

#include <functional>

// Decodes a JPEG file band by band into rows of pixels that the caller hands
// out, so that the caller can encode the tiles of the upper bands while the
// lower ones are still being decoded, and can reuse a band's memory once its
// tiles are written: the whole picture is never held. It needs no picture
// classes, only the codec: a program that cuts JPEG files into tiles starts
// without the libraries of the window system.
class JpegRowDecoder
{
public:
    enum class Result { Done, Unsupported, Failed };
    // How a decoded pixel lies in memory: R, G, B (Format_RGB888), or
    // B, G, R and a byte left over (Format_RGB32 on little-endian machines).
    enum class Layout { Rgb, Bgrx };
    // The first of a band's rows, the next ones bytesPerLine apart.
    struct Rows
    {
        uchar* first = nullptr;
        qsizetype bytesPerLine = 0;
    };
    // Asked on the decoding thread for the memory that the rows
    // [top, top + height) of the picture (width pixels wide) are decoded
    // into: room for height rows of width pixels of the layout asked for.
    // No rows (first null) stops the decoding with Failed.
    using RowTarget = std::function<Rows(int top, int height, int width)>;
    // Called on the decoding thread with the band's first row and the number
    // of its rows once they are decoded into the target's memory.
    using BandReady = std::function<void(int top, int height)>;

    // Unsupported: the file's colour space cannot be decoded to RGB here
    // (CMYK); nothing was announced and the caller reads it another way.
    // Failed: *error holds the decoder's reason; bands announced before the
    // failure hold valid pixels.
    // A truncated file or corrupt picture data also fails: its missing rows
    // would otherwise come out grey.
    // scaleDenominator 2, 4 or 8 decodes the picture at that fraction of its
    // size (the codec skips the detail; every coded byte is still read).
    static Result decode(const QString& path, int bandHeight, const RowTarget& target, const BandReady& onBand,
                         QString* error, int scaleDenominator = 1, Layout layout = Layout::Bgrx);

    // The picture's size when the file is a JPEG whose header reads and whose
    // colour space decode() converts; an invalid size otherwise. Only the
    // header is read.
    static QSize bandedSize(const QString& path);

    // True when the whole file decodes without lost data; *error says why not.
    static bool verify(const QString& path, QString* error);
};

#endif // JPEGROWDECODER_H
