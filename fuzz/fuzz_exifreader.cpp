// libFuzzer entry point for the EXIF GPS reader: any byte string must give a
// result code without reading outside the buffer.
#include "exifreader.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > std::numeric_limits<quint32>::max())
        return 0;

    // A copy of exactly `size` bytes, so that the sanitizer catches a read
    // even one byte past the end.
    std::vector<unsigned char> bytes(data, data + size);
    ExifReader reader;
    const int result = reader.parseFrom(bytes.empty() ? nullptr : bytes.data(), quint32(size));
    switch (result) {
    case ExifReader::Parsed:
    case ExifReader::NotJpeg:
    case ExifReader::NoExifSegment:
    case ExifReader::BadByteOrder:
    case ExifReader::CorruptSegment:
        break;
    default:
        __builtin_trap();
    }
    if (result == ExifReader::Parsed) {
        // Three rationals of 32-bit parts stay finite.
        const double limit = 4294967295.0 * (1.0 + 1.0 / 60.0 + 1.0 / 3600.0);
        if (!(reader.latitude() >= -limit && reader.latitude() <= limit)
            || !(reader.longitude() >= -limit && reader.longitude() <= limit))
            __builtin_trap();
    }
    return 0;
}
