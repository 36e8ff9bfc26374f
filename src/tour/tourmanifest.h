#ifndef TOURMANIFEST_H
#define TOURMANIFEST_H

#include <QHash>
#include <QString>

#include <optional>

struct stat;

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
    [[nodiscard]] bool write(const QString& file, QString* error) const;

    bool isEmpty() const { return m_files.isEmpty(); }
    int size() const { return m_files.size(); }
    // Whether the file at path, a plain file and no link, is the one listed
    // under relative, with the same size and checksum. A file this list
    // proved before is read again only when it is no longer the same file
    // on the disk, or was written since (moved within its file system, it
    // stays the same).
    bool matches(const QString& relative, const QString& path) const;
    // Reads every listed file below folder, several at once, so that
    // matches() need not read those that stay as they are.
    void proveFilesIn(const QString& folder) const;

private:
    struct Listed
    {
        qint64 size = 0;
        QByteArray checksum; // hex
    };
    // What the disk says of a file without reading it.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;
        bool operator==(const Identity& other) const;
    };
    static bool isPlainRelativePath(const QString& relative);
    static Identity identityOf(const struct stat& status);
    // What the disk said of the file at path when it was read and found to
    // be the one listed under relative; nothing when it is not.
    std::optional<Identity> provenIdentity(const QString& relative, const QString& path) const;

    QHash<QString, Listed> m_files;
    // By relative path: the files proved to match, as they were then.
    mutable QHash<QString, Identity> m_proven;
};

#endif // TOURMANIFEST_H
