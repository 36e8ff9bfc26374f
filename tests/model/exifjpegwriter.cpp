/*
 * Turns a picture and a position into JPEG bytes with an EXIF block by chaining small steps:
 * encode, build the segment with ExifBlockBuilder, insert it, write the file. A step that fails
 * returns an empty array, which the next step rejects in turn, so writeJpegWithGps() needs to
 * check only the end of the chain. Nothing is kept between calls.
 */
#include "exifjpegwriter.h"

#include "exifblockbuilder.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>
#include <QtMath>

namespace {

// Seconds are kept to a ten-thousandth, well below a metre on the ground.
constexpr quint32 kSecondsDenominator = 10000;

// Splits the degrees into whole degrees, whole minutes and fractional seconds. 47.36 gives 47,
// then 0.36 * 60 = 21.6, so 21 minutes, then 0.6 * 60 = 36 seconds, stored as 360000/10000.
void addPosition(ExifBlockBuilder* builder, quint16 referenceTag, quint16 valueTag, double degrees,
                 char positiveReference, char negativeReference)
{
    const double magnitude = qAbs(degrees);
    const quint32 whole = quint32(qFloor(magnitude));
    const double minutesLeft = (magnitude - whole) * 60.0;
    const quint32 minutes = quint32(qFloor(minutesLeft));
    // Rounding can reach a full 60 seconds (600000/10000). Nothing is carried into the minutes,
    // and the sum of the three parts still gives the position.
    const quint32 seconds = quint32(qRound64((minutesLeft - minutes) * 60.0 * kSecondsDenominator));
    // The rationals are unsigned, so the sign survives only in the reference letter. Zero counts
    // as positive: N or E.
    builder->addReference(referenceTag, degrees < 0 ? negativeReference : positiveReference);
    builder->addRationals(valueTag, { { whole, 1 }, { minutes, 1 }, { seconds, kSecondsDenominator } });
}

} // namespace

QByteArray ExifJpegWriter::encodeJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG", quality)) {
        qWarning("ExifJpegWriter: cannot encode a %dx%d picture as JPEG", image.width(), image.height());
        return QByteArray();
    }
    return bytes;
}

QByteArray ExifJpegWriter::withApp1Segment(const QByteArray& jpeg, const QByteArray& app1Segment)
{
    if (!jpeg.startsWith(QByteArray("\xFF\xD8", 2))) {
        qWarning("ExifJpegWriter: the data does not start with a JPEG start-of-image marker");
        return QByteArray();
    }
    QByteArray out = jpeg;
    // Offset 2 is right behind FF D8. Segments already in the JPEG are kept and move back.
    out.insert(2, app1Segment);
    return out;
}

QByteArray ExifJpegWriter::gpsSegment(double latitude, double longitude, bool littleEndian)
{
    ExifBlockBuilder builder(littleEndian);
    addPosition(&builder, ExifBlockBuilder::LatitudeRef, ExifBlockBuilder::Latitude, latitude, 'N', 'S');
    addPosition(&builder, ExifBlockBuilder::LongitudeRef, ExifBlockBuilder::Longitude, longitude, 'E', 'W');
    return builder.app1Segment();
}

QByteArray ExifJpegWriter::orientedGpsSegment(int orientation, double latitude, double longitude,
                                              bool littleEndian)
{
    ExifBlockBuilder builder(littleEndian);
    // An orientation of 0 writes no entry, which gives the same bytes as gpsSegment().
    builder.setOrientation(quint16(orientation));
    addPosition(&builder, ExifBlockBuilder::LatitudeRef, ExifBlockBuilder::Latitude, latitude, 'N', 'S');
    addPosition(&builder, ExifBlockBuilder::LongitudeRef, ExifBlockBuilder::Longitude, longitude, 'E', 'W');
    return builder.app1Segment();
}

QByteArray ExifJpegWriter::withGps(const QByteArray& jpeg, double latitude, double longitude, bool littleEndian)
{
    return withApp1Segment(jpeg, gpsSegment(latitude, longitude, littleEndian));
}

bool ExifJpegWriter::writeJpegWithGps(const QString& path, const QImage& image, double latitude,
                                      double longitude, bool littleEndian, int quality)
{
    // A failed encoding gives empty bytes, which withApp1Segment() refuses for lack of a start
    // marker, so one check covers both failures.
    const QByteArray bytes = withGps(encodeJpeg(image, quality), latitude, longitude, littleEndian);
    if (bytes.isEmpty())
        return false;
    // QSaveFile replaces the target only in commit(), so a failed write leaves an earlier file at
    // path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning("ExifJpegWriter: cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}
