/*
 * Encodes a whole picture through one JpegTileStream; a format the stream does not take is
 * converted and sent through the same method once more.
 */
#include "jpegtilewriter.h"

bool JpegTileWriter::write(const QImage& image, const QString& path, int quality)
{
    if (image.isNull())
        return false;
    if (!JpegTileStream::accepts(image.format()))
        return write(image.convertToFormat(image.format() == QImage::Format_Grayscale16 ? QImage::Format_Grayscale8
                                                                                       : QImage::Format_RGB32),
                     path, quality);
    JpegTileStream stream;
    if (!stream.begin(path, image.width(), image.height(), image.format(), quality))
        return false;
    // The result can be ignored: finish() fails if the stream failed or rows are missing.
    stream.writeRows(image.constBits(), image.bytesPerLine(), image.height());
    return stream.finish();
}
