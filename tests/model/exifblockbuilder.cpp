/*
 * Collects flags and GPS entries first and turns them into bytes in one pass in exifData(). No
 * position is stored: the accessors and the writer work out offsets from the same flags and entry
 * count, which keeps the links in IFD0 in step with the bytes that follow. A position therefore
 * holds only until the next setter or add call that changes a directory's size. GPS entries are
 * written in the order they were added, without sorting. app1Segment() wraps the finished data in
 * marker and length.
 */
#include "exifblockbuilder.h"

namespace {

// Tag 2, format 2, count 4 and value field 4 bytes.
constexpr int kEntrySize = 12;
constexpr quint16 kTagExifDirectory = 0x8769;
constexpr quint16 kTagGpsDirectory = 0x8825;
constexpr quint16 kTagExifVersion = 0x9000;
constexpr quint16 kTagOrientation = 0x0112;
constexpr quint16 kFormatAscii = 2;
constexpr quint16 kFormatShort = 3;
constexpr quint16 kFormatUndefined = 7;
constexpr quint16 kFormatLong = 4;

// Entry count, the entries and the four-byte link to the next directory: one entry takes 2 + 12 +
// 4 = 18 bytes.
int directorySize(int entries)
{
    return 2 + kEntrySize * entries + 4;
}

} // namespace

ExifBlockBuilder::ExifBlockBuilder(bool littleEndian)
    : m_littleEndian(littleEndian)
{
}

void ExifBlockBuilder::setExifSubDirectory(bool present)
{
    m_exifSubDirectory = present;
}

void ExifBlockBuilder::setGpsDirectory(bool present)
{
    m_gpsDirectory = present;
}

void ExifBlockBuilder::addReference(quint16 tag, char reference)
{
    // ASCII values of up to four bytes lie in the value field itself.
    QByteArray field(4, '\0');
    // The zero after the letter is the terminator that the count of 2 includes.
    field[0] = reference;
    m_gpsEntries.append({ tag, kFormatAscii, 2, field, QByteArray() });
}

// Each rational takes eight bytes, so three give a payload of 24. The format is only written into
// the entry and does not change the payload, which lets a test label rationals as another type.
void ExifBlockBuilder::addRationals(quint16 tag, const QVector<Rational>& values, quint16 format)
{
    QByteArray payload;
    for (const Rational& r : values) {
        append32(&payload, r.numerator);
        append32(&payload, r.denominator);
    }
    m_gpsEntries.append({ tag, format, quint32(values.size()), QByteArray(), payload });
}

void ExifBlockBuilder::addDegrees(quint16 tag, quint32 degrees, quint32 minutes, quint32 seconds)
{
    addRationals(tag, { { degrees, 1 }, { minutes, 1 }, { seconds, 1 } });
}

// The value is stored as one 32-bit number in the builder's byte order. A short must therefore sit
// in the upper half for big-endian data: 0x00010000 gives 00 01 00 00, while 1 would put zeros in
// the first two bytes.
void ExifBlockBuilder::addRawEntry(quint16 tag, quint16 format, quint32 count, quint32 valueField)
{
    QByteArray field;
    append32(&field, valueField);
    m_gpsEntries.append({ tag, format, count, field, QByteArray() });
}

void ExifBlockBuilder::setOrientation(quint16 orientation)
{
    m_orientation = orientation;
}

bool ExifBlockBuilder::hasGpsDirectory() const
{
    return m_gpsDirectory || !m_gpsEntries.isEmpty();
}

int ExifBlockBuilder::ifd0EntryCount() const
{
    return (m_orientation ? 1 : 0) + (m_exifSubDirectory ? 1 : 0) + (hasGpsDirectory() ? 1 : 0);
}

int ExifBlockBuilder::ifd0Position() const
{
    return tiffHeaderPosition() + 8;
}

// With a sub-directory and a GPS directory but no orientation, IFD0 takes 2 + 24 + 4 = 30 bytes
// from position 14, so this gives 44 and the GPS directory follows at 44 + 18 = 62.
int ExifBlockBuilder::exifDirectoryPosition() const
{
    if (!m_exifSubDirectory)
        return -1;
    return ifd0Position() + directorySize(ifd0EntryCount());
}

int ExifBlockBuilder::gpsDirectoryPosition() const
{
    if (!hasGpsDirectory())
        return -1;
    return ifd0Position() + directorySize(ifd0EntryCount()) + (m_exifSubDirectory ? directorySize(1) : 0);
}

// Points at the tag; format, count and value field follow at +2, +4 and +8. Needs a GPS directory
// and an index below the number of entries, as neither is checked here.
int ExifBlockBuilder::gpsEntryPosition(int index) const
{
    return gpsDirectoryPosition() + 2 + kEntrySize * index;
}

QByteArray ExifBlockBuilder::exifData() const
{
    // The explicit length keeps the two zero bytes, at which a plain C string would end.
    QByteArray out("Exif\0\0", 6);
    out.append(m_littleEndian ? "II" : "MM");
    append16(&out, 42);
    append32(&out, quint32(ifd0Position() - tiffHeaderPosition()));

    // TIFF offsets count from the TIFF header, not from "Exif", so position 14 is written as 8.
    const auto tiffOffset = [](int position) { return quint32(position - tiffHeaderPosition()); };

    append16(&out, quint16(ifd0EntryCount()));
    // The three conditions must match ifd0EntryCount(), or the count and all later offsets go
    // wrong. The entries stand in rising tag order, as TIFF requires.
    if (m_orientation) {
        append16(&out, kTagOrientation);
        append16(&out, kFormatShort);
        append32(&out, 1);
        // A short value lies in the first two bytes of the field.
        append16(&out, m_orientation);
        append16(&out, 0);
    }
    if (m_exifSubDirectory) {
        append16(&out, kTagExifDirectory);
        append16(&out, kFormatLong);
        append32(&out, 1);
        append32(&out, tiffOffset(exifDirectoryPosition()));
    }
    if (hasGpsDirectory()) {
        append16(&out, kTagGpsDirectory);
        append16(&out, kFormatLong);
        append32(&out, 1);
        append32(&out, tiffOffset(gpsDirectoryPosition()));
    }
    append32(&out, 0); // no further image directory

    if (m_exifSubDirectory) {
        append16(&out, 1);
        append16(&out, kTagExifVersion);
        append16(&out, kFormatUndefined);
        append32(&out, 4);
        out.append("0230", 4);
        append32(&out, 0);
    }

    if (hasGpsDirectory()) {
        // With only a GPS directory of four entries it starts at 32 and takes 54 bytes, so the
        // first payload lies at 86 and is linked as 80. A payload of 24 bytes moves the next one
        // to 110.
        int dataPosition = gpsDirectoryPosition() + directorySize(m_gpsEntries.size());
        QByteArray dataArea;
        append16(&out, quint16(m_gpsEntries.size()));
        for (const Entry& entry : m_gpsEntries) {
            append16(&out, entry.tag);
            append16(&out, entry.format);
            append32(&out, entry.count);
            // An inline value is already in file order and is copied as it is; it takes no room in
            // the data area.
            if (!entry.valueField.isEmpty()) {
                out.append(entry.valueField);
            } else {
                append32(&out, entry.payload.isEmpty() ? 0 : tiffOffset(dataPosition));
                dataArea.append(entry.payload);
                dataPosition += entry.payload.size();
            }
        }
        append32(&out, 0);
        out.append(dataArea);
    }
    return out;
}

QByteArray ExifBlockBuilder::app1Segment() const
{
    const QByteArray data = exifData();
    QByteArray out("\xFF\xE1", 2);
    // The length counts its own two bytes but not the marker, and is big-endian whatever the TIFF
    // byte order. Its 16 bits leave room for at most 65533 bytes of data.
    const int length = data.size() + 2;
    out.append(char((length >> 8) & 0xFF));
    out.append(char(length & 0xFF));
    out.append(data);
    return out;
}

void ExifBlockBuilder::append16(QByteArray* bytes, quint16 value) const
{
    bytes->append(2, '\0');
    put16(bytes, bytes->size() - 2, value, m_littleEndian);
}

void ExifBlockBuilder::append32(QByteArray* bytes, quint32 value) const
{
    bytes->append(4, '\0');
    put32(bytes, bytes->size() - 4, value, m_littleEndian);
}

void ExifBlockBuilder::put16(QByteArray* bytes, int position, quint16 value, bool littleEndian)
{
    for (int i = 0; i < 2; ++i) {
        // 0x8769 becomes 69 87 in little-endian order (shifts 0, 8) and 87 69 in big-endian order
        // (shifts 8, 0).
        const int shift = littleEndian ? 8 * i : 8 * (1 - i);
        (*bytes)[position + i] = char((value >> shift) & 0xFF);
    }
}

void ExifBlockBuilder::put32(QByteArray* bytes, int position, quint32 value, bool littleEndian)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = littleEndian ? 8 * i : 8 * (3 - i);
        (*bytes)[position + i] = char((value >> shift) & 0xFF);
    }
}
