#ifndef JPEGTILEWRITER_H
#define JPEGTILEWRITER_H

#include "jpegtilestream.h"

#include <QImage>
#include <QString>

// Writes a picture as a baseline JPEG file straight from its pixels. Tiles
// are views into a larger picture in Format_RGB32, ARGB32 or RGB888, which
// libjpeg reads as they lie in memory, without the row-by-row conversion
// that QImage::save makes; a picture in another format is converted to one
// of these first. The file is JpegTileStream's, written in one go.
class JpegTileWriter
{
public:
    static constexpr int kDefaultQuality = JpegTileStream::kDefaultQuality;

    // False when the file cannot be written to its last byte (a full disk,
    // a size limit); a partly written file is removed.
    [[nodiscard]] static bool write(const QImage& image, const QString& path, int quality = kDefaultQuality);
};

#endif // JPEGTILEWRITER_H
