#ifndef JPEGLOSSLESSTURN_H
#define JPEGLOSSLESSTURN_H

#include <QSize>
#include <QString>

// Writes a copy of a JPEG file turned or mirrored as its EXIF orientation
// asks, without decoding it: the coded blocks are moved, so the picture
// keeps its quality, and what is held is the file and its coefficients,
// never its pixels. Every marker segment of the file is kept (the GPS
// position among them), and the copy's orientation entry says upright, so
// nothing turns it a second time.
class JpegLosslessTurn
{
public:
    JpegLosslessTurn() = delete;

    // orientation: the EXIF orientation (2 to 8) the copy is turned by.
    // A block row or column at the edge that does not fill a whole coded
    // block cannot be moved losslessly; it is left out, so *writtenSize
    // (the copy's size) may be a few pixels smaller than the upright
    // picture. The copy is written through the checked writer. On failure
    // *error says why, for the user, and nothing is written. Whether the
    // picture data decodes whole is the caller's to check: the library's
    // warnings (stray bytes, an odd profile) are taken as harmless.
    [[nodiscard]] static bool write(const QString& source, int orientation, const QString& target,
                                    QSize* writtenSize, QString* error);
};

#endif // JPEGLOSSLESSTURN_H
