#ifndef TOURMANIFEST_H
#define TOURMANIFEST_H

#include <QHash>
#include <QString>

// The list of every file a publish wrote into a tour: path relative to the
// tour's folder, size and checksum. What the next publish finds in the tour
// that still matches it was written by this program and may be removed;
// anything else may be the user's.
class TourManifest
{
public:
    // The file in the output folder that holds the list.
    static const QString kFileName;

    // Lists every file below folder; a link is not listed, nor followed.
    static TourManifest of(const QString& folder);
    // The list in file; an empty list when there is none or it cannot be
    // read. A name that is not a plain relative path inside the folder
    // ("..", absolute, empty parts) is dropped.
    static TourManifest read(const QString& file);
    // Writes the list whole, or leaves the old file; *error says why.
    bool write(const QString& file, QString* error) const;

    bool isEmpty() const { return m_files.isEmpty(); }
    int size() const { return m_files.size(); }
    // Whether the file at path, a plain file and no link, is the one listed
    // under relative, with the same size and checksum.
    bool matches(const QString& relative, const QString& path) const;

private:
    struct Listed
    {
        qint64 size = 0;
        QByteArray checksum; // hex
    };
    static bool isPlainRelativePath(const QString& relative);

    QHash<QString, Listed> m_files;
};

#endif // TOURMANIFEST_H
