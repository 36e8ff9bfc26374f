#include "exifreader.h"

#include <cmath>

namespace {

// TIFF offsets count from the TIFF header, which follows "Exif", 0, 0.
constexpr quint64 kTiffHeaderOffset = 6;
constexpr quint64 kDirectoryEntrySize = 12;
constexpr quint64 kMinimumApp1Length = 16;
constexpr quint64 kMinimumExifLength = 14;

constexpr quint16 kTagExifDirectory = 0x8769;
constexpr quint16 kTagGpsDirectory = 0x8825;
constexpr quint16 kTagLatitudeRef = 1;
constexpr quint16 kTagLatitude = 2;
constexpr quint16 kTagLongitudeRef = 3;
constexpr quint16 kTagLongitude = 4;
constexpr quint16 kFormatUnsignedRational = 5;

// The EXIF segment with its byte order. Every read is checked against the
// segment's length in 64-bit arithmetic, so no 32-bit offset from the file
// can wrap around; a read that does not fit gives 0.
class SegmentBytes
{
public:
    SegmentBytes(const unsigned char* data, quint64 length, bool littleEndian)
        : m_data(data), m_length(length), m_littleEndian(littleEndian)
    {
    }

    quint64 length() const { return m_length; }

    bool contains(quint64 position, quint64 count) const
    {
        return position <= m_length && count <= m_length - position;
    }

    quint8 u8(quint64 position) const { return contains(position, 1) ? m_data[position] : 0; }

    quint16 u16(quint64 position) const
    {
        if (!contains(position, 2))
            return 0;
        const unsigned char* p = m_data + position;
        return m_littleEndian ? quint16(p[0] | (p[1] << 8)) : quint16((p[0] << 8) | p[1]);
    }

    quint32 u32(quint64 position) const
    {
        if (!contains(position, 4))
            return 0;
        const unsigned char* p = m_data + position;
        if (m_littleEndian)
            return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    }

    double rational(quint64 position) const
    {
        const double numerator = u32(position);
        const double denominator = u32(position + 4);
        return denominator < 1e-20 ? 0.0 : numerator / denominator;
    }

    // Degrees, minutes and seconds as three rationals; false when they do not
    // lie wholly inside the segment.
    bool degrees(quint64 position, double* value) const
    {
        if (!contains(position, 24))
            return false;
        *value = rational(position) + rational(position + 8) / 60.0 + rational(position + 16) / 3600.0;
        return true;
    }

    // A directory of `count` entries at `position` fits when its count, its
    // entries and the following 4-byte link lie inside the segment.
    bool directoryFits(quint64 position, quint64 count) const
    {
        return position + 6 + kDirectoryEntrySize * count <= m_length;
    }

private:
    const unsigned char* m_data;
    quint64 m_length;
    bool m_littleEndian;
};

quint16 bigEndian16(const unsigned char* p)
{
    return quint16((p[0] << 8) | p[1]);
}

double signedDegrees(double magnitude, char reference, char negativeReference)
{
    return (reference == negativeReference && magnitude != 0.0) ? -magnitude : magnitude;
}

} // namespace

ExifReader::ExifReader() = default;

void ExifReader::reset()
{
    m_littleEndian = false;
    m_latitude = 0.0;
    m_longitude = 0.0;
    m_latitudeRef = 0;
    m_longitudeRef = 0;
}

int ExifReader::parseFrom(const unsigned char* data, quint32 length)
{
    reset();
    if (!data || length < 4)
        return NoExifSegment;
    if (data[0] != 0xFF || data[1] != 0xD8 || data[length - 2] != 0xFF || data[length - 1] != 0xD9)
        return NotJpeg;

    const quint64 size = length;
    quint64 marker = 0;
    while (marker + 1 < size && !(data[marker] == 0xFF && data[marker + 1] == 0xE1))
        ++marker;
    if (marker + 1 >= size || size - marker < 4)
        return NoExifSegment;

    // The segment length counts its own two bytes but not the marker.
    const quint64 app1Length = bigEndian16(data + marker + 2);
    if (marker + 2 + app1Length > size || app1Length < kMinimumApp1Length)
        return CorruptSegment;

    // The EXIF data ends where the APP1 segment ends: offsets that lead past
    // it would read the picture's other segments as directory entries.
    return parseExifSegment(data + marker + 4, app1Length - 2);
}

int ExifReader::parseExifSegment(const unsigned char* segment, quint64 length)
{
    static const unsigned char exifHeader[6] = { 'E', 'x', 'i', 'f', 0, 0 };
    if (length < 6)
        return NoExifSegment;
    for (int i = 0; i < 6; ++i) {
        if (segment[i] != exifHeader[i])
            return NoExifSegment;
    }
    if (length < kMinimumExifLength)
        return CorruptSegment;

    if (segment[6] == 'I' && segment[7] == 'I')
        m_littleEndian = true;
    else if (segment[6] == 'M' && segment[7] == 'M')
        m_littleEndian = false;
    else
        return BadByteOrder;

    const SegmentBytes bytes(segment, length, m_littleEndian);
    if (bytes.u16(8) != 42)
        return CorruptSegment;

    const quint64 ifd0 = quint64(bytes.u32(10)) + kTiffHeaderOffset;
    if (ifd0 >= length || !bytes.contains(ifd0, 2))
        return CorruptSegment;
    const quint64 ifd0Count = bytes.u16(ifd0);
    if (!bytes.directoryFits(ifd0, ifd0Count))
        return CorruptSegment;

    quint64 exifDirectory = length;
    quint64 gpsDirectory = length;
    for (quint64 i = 0; i < ifd0Count; ++i) {
        const quint64 entry = ifd0 + 2 + i * kDirectoryEntrySize;
        const quint16 tag = bytes.u16(entry);
        if (tag == kTagExifDirectory)
            exifDirectory = quint64(bytes.u32(entry + 8)) + kTiffHeaderOffset;
        else if (tag == kTagGpsDirectory)
            gpsDirectory = quint64(bytes.u32(entry + 8)) + kTiffHeaderOffset;
    }

    // Nothing of the EXIF sub-directory is used; it is only checked for sanity.
    if (exifDirectory + 4 <= length && !bytes.directoryFits(exifDirectory, bytes.u16(exifDirectory)))
        return CorruptSegment;

    if (gpsDirectory + 4 > length)
        return Parsed;
    if (!bytes.directoryFits(gpsDirectory, bytes.u16(gpsDirectory)))
        return CorruptSegment;

    readGpsDirectory(segment, length, gpsDirectory);
    return Parsed;
}

void ExifReader::readGpsDirectory(const unsigned char* segment, quint64 length, quint64 position)
{
    const SegmentBytes bytes(segment, length, m_littleEndian);
    const quint64 count = bytes.u16(position);

    // The sign is applied once the whole directory is read, so a reference may
    // come before or after its value and a repeated reference cannot flip the
    // sign twice.
    double latitude = 0.0;
    double longitude = 0.0;
    for (quint64 i = 0; i < count; ++i) {
        const quint64 entry = position + 2 + i * kDirectoryEntrySize;
        const quint16 tag = bytes.u16(entry);
        const quint16 format = bytes.u16(entry + 2);
        const quint32 valueCount = bytes.u32(entry + 4);
        const quint64 valueField = entry + 8;
        const bool isDegrees = format == kFormatUnsignedRational && valueCount == 3;
        const quint64 rationals = quint64(bytes.u32(valueField)) + kTiffHeaderOffset;

        switch (tag) {
        case kTagLatitudeRef:
            m_latitudeRef = char(bytes.u8(valueField));
            break;
        case kTagLatitude:
            if (isDegrees)
                bytes.degrees(rationals, &latitude);
            break;
        case kTagLongitudeRef:
            m_longitudeRef = char(bytes.u8(valueField));
            break;
        case kTagLongitude:
            if (isDegrees)
                bytes.degrees(rationals, &longitude);
            break;
        default:
            break;
        }
    }
    latitude = signedDegrees(latitude, m_latitudeRef, 'S');
    longitude = signedDegrees(longitude, m_longitudeRef, 'W');
    // A position off the globe says nothing about where the picture was
    // taken: it is taken as absent.
    if (!isValidPosition(latitude, longitude))
        return;
    m_latitude = latitude;
    m_longitude = longitude;
}

bool ExifReader::isValidPosition(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90.0
        && std::abs(longitude) <= 180.0;
}
