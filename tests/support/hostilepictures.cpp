/*
 * Builds picture bytes in memory: encoded() has Qt save a real picture, and the other makers patch
 * its header or cut its tail. The two claiming functions start from a 16 x 8 picture and change
 * only header fields, so the data stays tiny whatever size is claimed. The disk is touched only
 * when a caller passes the bytes to write().
 */
#include "hostilepictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace hostilepictures {

namespace {

// CRC-32 as PNG chunks use it, worked out bit by bit: it starts from all ones and is inverted at
// the end.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

QByteArray encoded(int width, int height, const char* format)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Detail in every row, so that a cut-off file lacks real data.
    for (int y = 0; y < height; y += 8)
        painter.fillRect(0, y, width, 8, QColor::fromHsv((y * 7) % 360, 200, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, 90);
    return bytes;
}

QByteArray jpegClaiming(int width, int height)
{
    QByteArray jpeg = encoded(16, 8, "JPG");
    // SOF0..SOF2: marker, length (2), precision (1), height (2), width (2).
    for (int i = 0; i + 9 < jpeg.size(); ++i) {
        // The first match ends the search. Height sits at i + 5, after two marker, two length and
        // one precision byte; the loop's bound keeps both fields inside the array.
        if (quint8(jpeg[i]) == 0xff && quint8(jpeg[i + 1]) >= 0xc0 && quint8(jpeg[i + 1]) <= 0xc2) {
            qToBigEndian<quint16>(quint16(height), jpeg.data() + i + 5);
            qToBigEndian<quint16>(quint16(width), jpeg.data() + i + 7);
            break;
        }
    }
    return jpeg;
}

QByteArray pngClaiming(int width, int height)
{
    QByteArray png = encoded(16, 8, "PNG");
    const int type = png.indexOf("IHDR");
    qToBigEndian<quint32>(quint32(width), png.data() + type + 4);
    qToBigEndian<quint32>(quint32(height), png.data() + type + 8);
    // The checksum covers the four type bytes and the 13 data bytes, so it is computed after both
    // sizes are patched, and is stored right behind them.
    qToBigEndian<quint32>(crc32(png.mid(type, 4 + 13)), png.data() + type + 4 + 13);
    return png;
}

QByteArray truncatedJpeg(int width, int height, int keepPercent)
{
    const QByteArray jpeg = encoded(width, height, "JPG");
    // The division rounds down: 50 percent of 1001 bytes keeps 500.
    return jpeg.left(jpeg.size() * keepPercent / 100);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace hostilepictures
