#ifndef EXIFBLOCKBUILDER_H
#define EXIFBLOCKBUILDER_H

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// Builds the EXIF data of an APP1 segment ("Exif", 0, 0, then a TIFF block)
// with an optional EXIF sub-directory and a GPS directory whose entries are
// given one by one, in either byte order. Tests use it to write good GPS
// blocks and, through the position accessors, to damage one field at a time.
//
// Layout: TIFF header, IFD0, EXIF sub-directory, GPS directory, then the
// rationals of the GPS entries in the order the entries were added.
class ExifBlockBuilder
{
public:
    struct Rational {
        quint32 numerator;
        quint32 denominator;
    };

    enum GpsTag : quint16 {
        LatitudeRef = 1,
        Latitude = 2,
        LongitudeRef = 3,
        Longitude = 4,
        Altitude = 6
    };

    explicit ExifBlockBuilder(bool littleEndian);

    // An EXIF sub-directory with one entry (the EXIF version), linked from IFD0.
    void setExifSubDirectory(bool present);
    // A GPS directory is written when it has entries or when asked for here.
    void setGpsDirectory(bool present);
    // An orientation entry (1 to 8) in IFD0; 0: none.
    void setOrientation(quint16 orientation);

    // ASCII entry of count 2 ("S", 0) with the text inside the value field.
    void addReference(quint16 tag, char reference);
    // Entry whose value field points at the rationals in the data area.
    void addRationals(quint16 tag, const QVector<Rational>& values, quint16 format = 5);
    // Degrees, minutes and seconds as three rationals.
    void addDegrees(quint16 tag, quint32 degrees, quint32 minutes, quint32 seconds);
    // Entry written exactly as given.
    void addRawEntry(quint16 tag, quint16 format, quint32 count, quint32 valueField);

    QByteArray exifData() const;   // what follows the APP1 length field
    QByteArray app1Segment() const; // FF E1, big-endian length, exifData()

    // Positions inside exifData(); the TIFF header starts at tiffHeaderPosition().
    static constexpr int tiffHeaderPosition() { return 6; }
    static constexpr int ifd0OffsetPosition() { return 10; }
    int ifd0Position() const;
    int exifDirectoryPosition() const; // -1 when absent
    int gpsDirectoryPosition() const;  // -1 when absent
    int gpsEntryPosition(int index) const;

    // Writes a 16/32-bit number into bytes at position in the given byte order.
    static void put16(QByteArray* bytes, int position, quint16 value, bool littleEndian);
    static void put32(QByteArray* bytes, int position, quint32 value, bool littleEndian);

private:
    struct Entry {
        quint16 tag;
        quint16 format;
        quint32 count;
        QByteArray valueField; // 4 bytes in file order; empty: points at payload
        QByteArray payload;    // placed in the data area
    };

    int ifd0EntryCount() const;
    bool hasGpsDirectory() const;
    void append16(QByteArray* bytes, quint16 value) const;
    void append32(QByteArray* bytes, quint32 value) const;

    bool m_littleEndian;
    bool m_exifSubDirectory = false;
    bool m_gpsDirectory = false;
    quint16 m_orientation = 0;
    QVector<Entry> m_gpsEntries;
};

#endif // EXIFBLOCKBUILDER_H
