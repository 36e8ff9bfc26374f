#ifndef EXIFJPEGWRITER_H
#define EXIFJPEGWRITER_H

#include <QByteArray>
#include <QString>

class QImage;

// Writes JPEG files that carry an EXIF GPS block, for tests and benchmarks
// that need pictures taken "somewhere". Qt writes the picture; the APP1
// segment is put right after the start-of-image marker, where cameras put it.
class ExifJpegWriter
{
public:
    // The picture as JPEG bytes; empty when Qt cannot encode it.
    static QByteArray encodeJpeg(const QImage& image, int quality = 90);

    // jpeg with app1Segment (marker and length included) inserted after its
    // start-of-image marker; empty when jpeg does not start with one.
    static QByteArray withApp1Segment(const QByteArray& jpeg, const QByteArray& app1Segment);

    // APP1 segment with a GPS directory for the position in decimal degrees
    // (negative: south, west), written as degrees, minutes and seconds.
    static QByteArray gpsSegment(double latitude, double longitude, bool littleEndian = false);
    // The same with an orientation entry (1 to 8) before the GPS directory.
    static QByteArray orientedGpsSegment(int orientation, double latitude, double longitude,
                                         bool littleEndian = false);

    static QByteArray withGps(const QByteArray& jpeg, double latitude, double longitude,
                              bool littleEndian = false);

    // Writes the picture with the position to path; false on any failure.
    static bool writeJpegWithGps(const QString& path, const QImage& image, double latitude,
                                 double longitude, bool littleEndian = false, int quality = 90);
};

#endif // EXIFJPEGWRITER_H
