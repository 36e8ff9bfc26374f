/*
 * Remembers a file's size, time and checksum and later compares them with the disk. The factories
 * build present, absent and unknown stamps; a default one has no path and matches nothing. The
 * size and time test runs first, so the whole file is read only when that passes.
 */
#include "projectfilestamp.h"

#include "savedtextdigest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

QString spelling(const QString& path)
{
    const QFileInfo info(path);
    // Empty for a file that does not exist; the absolute path then lets absent stamps be compared
    // too.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

ProjectFileStamp ProjectFileStamp::ofFile(const QString& path)
{
    const QFileInfo info(path);
    // A folder or nothing in the file's place is no file another program saved.
    if (!info.isFile())
        return absent(path);
    ProjectFileStamp stamp;
    stamp.m_path = path;
    stamp.m_present = true;
    stamp.m_size = info.size();
    stamp.m_modified = info.lastModified();
    stamp.m_checksum = checksumOfFile(path);
    return stamp;
}

ProjectFileStamp ProjectFileStamp::ofWritten(const QString& path, const char* data, qint64 size)
{
    const QFileInfo info(path);
    ProjectFileStamp stamp;
    stamp.m_path = path;
    stamp.m_present = true;
    // Size and checksum come from the written bytes and only the time from the disk, so call this
    // right after the write.
    stamp.m_size = size;
    stamp.m_modified = info.lastModified();
    stamp.m_checksum = SavedTextDigest::of(data, size);
    return stamp;
}

ProjectFileStamp ProjectFileStamp::absent(const QString& path)
{
    ProjectFileStamp stamp;
    stamp.m_path = path;
    return stamp;
}

ProjectFileStamp ProjectFileStamp::unknown(const QString& path)
{
    ProjectFileStamp stamp;
    stamp.m_path = path;
    stamp.m_present = true;
    stamp.m_size = -1;
    return stamp;
}

bool ProjectFileStamp::isFor(const QString& path) const
{
    return !m_path.isEmpty() && !path.isEmpty() && spelling(m_path) == spelling(path);
}

bool ProjectFileStamp::stillOnDisk() const
{
    // Size and time tell most changes at once; the checksum the rest.
    if (!sizeAndTimeStillOnDisk())
        return false;
    return !m_present || checksumOfFile(m_path) == m_checksum;
}

bool ProjectFileStamp::sizeAndTimeStillOnDisk() const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo info(m_path);
    if (!info.isFile())
        return !m_present;
    // A present stamp without a checksum must fail here: a later failed read also gives an empty
    // checksum, and stillOnDisk() would take the two as equal.
    if (!m_present || m_checksum.isEmpty())
        return false;
    return info.size() == m_size && info.lastModified() == m_modified;
}

QByteArray ProjectFileStamp::checksumOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}
