#ifndef EXIFORIENTATION_H
#define EXIFORIENTATION_H

#include <QtGlobal>

// The orientation entry of a JPEG's EXIF block (APP1 "Exif", first
// directory, tag 0x0112): how the stored picture must be turned or mirrored
// to stand upright. Every offset found in the file is checked against the
// segment before it is followed; a damaged block reads as upright.
class ExifOrientation
{
public:
    ExifOrientation() = delete;

    static constexpr int Upright = 1;

    // 1 to 8 as the entry says; Upright when there is no valid entry.
    static int read(const unsigned char* jpeg, qint64 length);
    // Sets an existing entry to Upright in place; true when there was one to
    // set (a file without the entry already reads as upright).
    static bool markUpright(unsigned char* jpeg, qint64 length);
    // 5 to 8 store the picture with its width and height swapped.
    static bool swapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }
};

#endif // EXIFORIENTATION_H
