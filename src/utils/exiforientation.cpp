/*
 * Locates the two bytes that hold a JPEG's EXIF orientation, then reads them or overwrites them in
 * place. Both public functions go through findOrientation, which walks the segments up to the
 * first Exif block, and findInExif, which searches that block's first directory. What comes back
 * is a position in the whole buffer plus the block's byte order. Nothing is kept between calls, so
 * each one walks the buffer again.
 */
#include "exiforientation.h"

#include <algorithm>

namespace {

constexpr quint16 kTagOrientation = 0x0112;
constexpr quint16 kFormatShort = 3;
constexpr qint64 kEntrySize = 12;

quint16 bigEndian16(const unsigned char* p)
{
    return quint16((p[0] << 8) | p[1]);
}

// Where the orientation's value lies in the file, and the block's byte
// order; position -1 when the file has no readable entry.
struct OrientationValue
{
    qint64 position = -1;
    bool littleEndian = false;
};

quint16 read16(const unsigned char* p, bool littleEndian)
{
    return littleEndian ? quint16(p[0] | (p[1] << 8)) : bigEndian16(p);
}

quint32 read32(const unsigned char* p, bool littleEndian)
{
    if (littleEndian)
        return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// tiff and end are positions in data, while offsets stored in the block count from tiff. A failed
// check returns with position still -1, even if littleEndian is already set.
OrientationValue findInExif(const unsigned char* data, qint64 tiff, qint64 end)
{
    OrientationValue found;
    if (end - tiff < 8)
        return found;
    if (data[tiff] == 'I' && data[tiff + 1] == 'I')
        found.littleEndian = true;
    else if (!(data[tiff] == 'M' && data[tiff + 1] == 'M'))
        return found;
    const bool little = found.littleEndian;
    if (read16(data + tiff + 2, little) != 42)
        return found;
    // Widened to 64 bits before the addition, so that a huge stored offset cannot wrap round and
    // fails the range check below instead.
    const qint64 directory = tiff + qint64(read32(data + tiff + 4, little));
    if (directory < tiff || end - directory < 2)
        return found;
    const qint64 count = read16(data + directory, little);
    // Whole entries that fit are compared with the count: 30 bytes left hold two entries of 12, so
    // a count of 3 rejects the directory.
    if ((end - directory - 2) / kEntrySize < count)
        return found;
    for (qint64 i = 0; i < count; ++i) {
        const unsigned char* entry = data + directory + 2 + i * kEntrySize;
        if (read16(entry, little) != kTagOrientation)
            continue;
        // A single SHORT lies in the entry itself, 8 bytes in: with the directory at 20 and i = 1,
        // at 20 + 2 + 12 + 8 = 42. The first orientation entry decides, even when its format or
        // count is wrong.
        if (read16(entry + 2, little) == kFormatShort && read32(entry + 4, little) == 1)
            found.position = directory + 2 + i * kEntrySize + 8;
        return found;
    }
    return found;
}

// The segments before the picture data, walked marker by marker: an
// "Exif" APP1 segment is searched for its orientation entry.
OrientationValue findOrientation(const unsigned char* data, qint64 length)
{
    if (!data || length < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return {};
    qint64 position = 2;
    while (length - position >= 4) {
        if (data[position] != 0xFF)
            return {};
        const unsigned char marker = data[position + 1];
        if (marker == 0xFF) {
            ++position; // fill byte
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return {};
        // The length counts its own two bytes but not the marker: a marker at 2 with length 16 has
        // its content at 6 and ends at 20.
        const qint64 segmentLength = bigEndian16(data + position + 2);
        if (segmentLength < 2 || length - position - 2 < segmentLength)
            return {};
        const qint64 content = position + 4;
        const qint64 end = position + 2 + segmentLength;
        static const unsigned char exifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
        if (marker == 0xE1 && end - content >= 6 && std::equal(exifHeader, exifHeader + 6, data + content))
            return findInExif(data, content + 6, end);
        position = end;
    }
    return {};
}

} // namespace

int ExifOrientation::read(const unsigned char* jpeg, qint64 length)
{
    const OrientationValue value = findOrientation(jpeg, length);
    if (value.position < 0)
        return Upright;
    const int orientation = read16(jpeg + value.position, value.littleEndian);
    return orientation >= 1 && orientation <= 8 ? orientation : Upright;
}

bool ExifOrientation::markUpright(unsigned char* jpeg, qint64 length)
{
    const OrientationValue value = findOrientation(jpeg, length);
    if (value.position < 0)
        return false;
    // The value 1 is stored as 01 00 in little-endian order and as 00 01 in big-endian order.
    jpeg[value.position] = value.littleEndian ? Upright : 0;
    jpeg[value.position + 1] = value.littleEndian ? 0 : Upright;
    return true;
}
