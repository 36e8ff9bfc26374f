#ifndef HOSTILEPICTURES_H
#define HOSTILEPICTURES_H

#include <QByteArray>
#include <QString>

// Pictures made to attack the program's readers: tiny files whose headers
// claim huge sizes, and damaged JPEGs.
namespace hostilepictures {

// A sound picture of width x height in format ("JPG", "PNG", ...), with
// detail in every row.
QByteArray encoded(int width, int height, const char* format);
// A small JPEG whose frame header is patched to claim width x height.
QByteArray jpegClaiming(int width, int height);
// A small PNG whose header (with a correct checksum) claims width x height.
QByteArray pngClaiming(int width, int height);
// A JPEG of width x height cut off after keepPercent of its bytes.
QByteArray truncatedJpeg(int width, int height, int keepPercent = 50);

bool write(const QString& path, const QByteArray& bytes);

} // namespace hostilepictures

#endif // HOSTILEPICTURES_H
