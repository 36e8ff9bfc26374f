#ifndef TOURARCHIVER_H
#define TOURARCHIVER_H

#include <QString>
#include <QStringList>

// Packs a published tour's folder into a zip archive for the upload: every
// file under its path relative to the folder, and an entry for every
// sub-folder. Pictures, sound and video are already compressed and are
// stored as they are; the other files (pages, scripts, the configuration)
// are deflated, side by side on the thread pool, and written in order.
class TourArchiver
{
public:
    // False, with the reason in *error, when the archive could not be
    // written whole; a partly written archive is removed. A link is never
    // followed: it could lead out of the tour. Each one left out is named
    // in *leftOut (its path in the folder).
    [[nodiscard]] static bool write(const QString& folder, const QString& archive, QString* error,
                                    QStringList* leftOut = nullptr);

    // Whether a file of this name is stored rather than deflated.
    static bool isStored(const QString& fileName);
};

#endif // TOURARCHIVER_H
