/*
 * Turns a list of images into the bytes of one looping GIF89a. Frames are gathered first, and
 * encode() then writes the header, one shared colour table and each frame's block. Every pixel
 * becomes a table index through paletteIndex(), and the indexes are packed by compress(), which
 * hands variable-width codes to CodeStream. The table in encode() and the formula in
 * paletteIndex() are two halves of one mapping, so they have to change together.
 */
#include "gifwriter.h"

#include <QHash>

namespace {

// GIF stores 16-bit numbers low byte first: 400 (0x190) goes out as 0x90, 0x01.
void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Packs variable-width codes least significant bit first, in sub-blocks of at
// most 255 bytes, as GIF's image data wants them.
class CodeStream
{
public:
    void write(int code, int width)
    {
        // At most 7 bits are left over from the last call and a code has at most 12, so 32 bits
        // are enough.
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += width;
        while (m_bitCount >= 8) {
            m_bytes.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    // Call it once, after the last write(): the leftover bits are padded with zeros to a full
    // byte.
    QByteArray finish()
    {
        if (m_bitCount > 0)
            m_bytes.append(char(m_bits & 0xff));
        QByteArray blocks;
        // 600 bytes become blocks of 255, 255 and 90, each after its length. The zero length below
        // ends the data.
        for (int i = 0; i < m_bytes.size(); i += 255) {
            const QByteArray chunk = m_bytes.mid(i, 255);
            blocks.append(char(chunk.size()));
            blocks.append(chunk);
        }
        blocks.append(char(0));
        return blocks;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_bitCount = 0;
};

// LZW with 8-bit pixels: the dictionary starts over when it is full.
QByteArray compress(const QByteArray& pixels)
{
    const int clearCode = 256;
    const int endCode = 257;
    CodeStream stream;
    QHash<quint32, int> table;
    int nextCode = endCode + 1;
    int width = 9;
    stream.write(clearCode, width);
    int prefix = -1;
    // Pixels 7, 7, 7 give the codes 256, 7, 258, 257: the first pair is unknown, so 7 is written
    // and the pair becomes 258, which the last pixel then completes.
    for (const char c : pixels) {
        const int pixel = quint8(c);
        if (prefix < 0) {
            prefix = pixel;
            continue;
        }
        // A prefix is below 4096, so shifting it by 8 leaves room for the pixel and no two pairs
        // share a key.
        const quint32 key = (quint32(prefix) << 8) | quint32(pixel);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        stream.write(prefix, width);
        table.insert(key, nextCode);
        // The code just stored no longer fits the width, so codes from here on are one bit wider:
        // 512 is the first to need 10 bits.
        if (nextCode == (1 << width))
            ++width;
        if (++nextCode == 4096) {
            stream.write(clearCode, width);
            table.clear();
            nextCode = endCode + 1;
            width = 9;
        }
        prefix = pixel;
    }
    if (prefix >= 0)
        stream.write(prefix, width);
    stream.write(endCode, width);
    return stream.finish();
}

} // namespace

GifWriter::GifWriter(QColor background, QColor foreground)
    : m_background(background)
    , m_foreground(foreground)
{
}

GifWriter::GifWriter()
    : m_twoColours(false)
{
}

int GifWriter::paletteIndex(QRgb pixel, int x, int y) const
{
    // The opacity is the index itself, as entry i of the two-colour table lies i/255 of the way
    // from background to foreground.
    if (m_twoColours)
        return qAlpha(pixel);
    // An ordered dither keeps gradients from breaking into bands.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double threshold = (bayer[y % 4][x % 4] + 0.5) / 16.0;
    // Red 128 of 5 steps is 2.51. Thresholds from 8.5/16 up lift it to level 3, the others leave
    // 2, so half of each 4 x 4 tile gets either level.
    auto level = [threshold](int value, int steps) {
        return qMin(steps, int(value * steps / 255.0 + threshold));
    };
    return (level(qRed(pixel), 5) * 7 + level(qGreen(pixel), 6)) * 6 + level(qBlue(pixel), 5);
}

void GifWriter::addFrame(const QImage& frame)
{
    // Gives encode() 32-bit pixels with colour not multiplied by alpha.
    m_frames.append(frame.convertToFormat(QImage::Format_ARGB32));
}

QByteArray GifWriter::encode(int delayCentiseconds) const
{
    if (m_frames.isEmpty())
        return QByteArray();
    // The first frame sets the size for all, so callers add frames of one size.
    const int width = m_frames.first().width();
    const int height = m_frames.first().height();

    QByteArray out("GIF89a");
    appendWord(out, width);
    appendWord(out, height);
    out.append(char(0xf7)); // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        QColor colour;
        if (m_twoColours) {
            const qreal t = i / 255.0;
            colour.setRgb(qRound(m_background.red() + t * (m_foreground.red() - m_background.red())),
                          qRound(m_background.green() + t * (m_foreground.green() - m_background.green())),
                          qRound(m_background.blue() + t * (m_foreground.blue() - m_background.blue())));
        } else if (i < 6 * 7 * 6) {
            // Undoes the index formula: 251 gives levels 5, 6, 5, which is white. Entries 252 to
            // 255 are never picked.
            colour.setRgb((i / 42) * 255 / 5, ((i / 6) % 7) * 255 / 6, (i % 6) * 255 / 5);
        } else {
            colour = Qt::black;
        }
        out.append(char(colour.red()));
        out.append(char(colour.green()));
        out.append(char(colour.blue()));
    }
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    appendWord(out, 0); // loop for ever
    out.append(char(0));

    for (const QImage& frame : m_frames) {
        out.append("\x21\xf9\x04", 3);
        out.append(char(0x04)); // keep the frame, no transparency
        appendWord(out, delayCentiseconds);
        out.append(char(0));
        out.append(char(0));

        out.append(char(0x2c));
        appendWord(out, 0);
        appendWord(out, 0);
        appendWord(out, width);
        appendWord(out, height);
        out.append(char(0));
        out.append(char(8)); // minimum code size

        QByteArray pixels;
        pixels.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x)
                pixels.append(char(paletteIndex(line[x], x, y)));
        }
        out.append(compress(pixels));
    }
    out.append(char(0x3b));
    return out;
}
