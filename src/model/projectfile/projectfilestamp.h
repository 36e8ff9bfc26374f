#ifndef PROJECTFILESTAMP_H
#define PROJECTFILESTAMP_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The project file as this program last read or wrote it: its size, time and
// checksum. Another program's save changes at least one of them, so a save
// that finds the file on disk still matching may write over it.
class ProjectFileStamp
{
public:
    ProjectFileStamp() = default;

    // The file at path as it is now; no file there gives an absent stamp.
    static ProjectFileStamp ofFile(const QString& path);
    // The file at path just written with data.
    static ProjectFileStamp ofWritten(const QString& path, const char* data, qint64 size);
    // No file at path: only a new file may be written there.
    static ProjectFileStamp absent(const QString& path);
    // A file whose content is not known: nothing on disk matches it.
    static ProjectFileStamp unknown(const QString& path);

    QString path() const { return m_path; }
    // The SHA-1 of the file's bytes (SavedTextDigest); empty when not known.
    QByteArray checksum() const { return m_checksum; }
    // True when this stamp describes the file at path (another spelling of
    // the same file included).
    bool isFor(const QString& path) const;
    // True when the disk still holds what this stamp describes.
    bool stillOnDisk() const;
    // stillOnDisk by size and time alone, without reading the file.
    bool sizeAndTimeStillOnDisk() const;

private:
    static QByteArray checksumOfFile(const QString& path);

    QString m_path;
    bool m_present = false;
    qint64 m_size = 0;
    QDateTime m_modified;
    QByteArray m_checksum; // empty for a present file: content not known
};

#endif // PROJECTFILESTAMP_H
