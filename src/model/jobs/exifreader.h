#ifndef EXIFREADER_H
#define EXIFREADER_H

#include <QtGlobal>

// Reads the GPS position from the APP1 "Exif" segment of a JPEG file held in
// memory. Made on the stack for each picture; parseFrom() fills it in place.
//
// Every offset and count found in the file is checked against the segment
// before it is followed, so a damaged or hostile file gives a result code,
// never a read outside the data. A value whose bytes do not lie inside the
// segment stays 0.
class ExifReader
{
public:
    enum ResultCode {
        Parsed = 0,          // the GPS values are valid (0 and 0 without a GPS directory)
        NotJpeg = 1982,      // no FF D8 at the start or no FF D9 at the end
        NoExifSegment = 1983,
        BadByteOrder = 1984, // the TIFF header is neither "II" nor "MM"
        CorruptSegment = 1985
    };

    ExifReader();

    // data/length: the whole content of the file. The caller keeps the bytes.
    // Returns one of ResultCode. Only a result of Parsed makes the GPS values
    // meaningful; on any other result they may hold what was read so far.
    int parseFrom(const unsigned char* data, quint32 length);

    void reset();

    // Latitude within ±90 and longitude within ±180 degrees, both finite. A
    // file's position outside these is read as no position (0 and 0).
    static bool isValidPosition(double latitude, double longitude);

    bool isLittleEndian() const { return m_littleEndian; }
    // Decimal degrees, negative south of the equator / west of Greenwich.
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    // 'N'/'S' and 'E'/'W' as stored in the file, 0 when absent.
    char latitudeRef() const { return m_latitudeRef; }
    char longitudeRef() const { return m_longitudeRef; }

private:
    int parseExifSegment(const unsigned char* segment, quint64 length);
    void readGpsDirectory(const unsigned char* segment, quint64 length, quint64 position);

    bool m_littleEndian = false;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    char m_latitudeRef = 0;
    char m_longitudeRef = 0;
};

#endif // EXIFREADER_H
