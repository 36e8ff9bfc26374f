/*
 * Walks a folder, compresses files in parallel on the thread pool and writes everything into one
 * zip through QuaZip. write() takes a sorted list from entriesOf(), hands the files to deflate to
 * deflateFile() as tasks, then goes through the list one entry at a time, since a zip can have
 * only one entry open for writing. An entry is a folder marker, a finished deflate stream or a
 * plain copy made by copyInto(). The first failure ends the loop, and the archive is removed once
 * the tasks have ended.
 */
#include "tourarchiver.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

#include <algorithm>
#include <functional>

namespace {

// Deflating a file larger than this side by side would hold it whole in
// memory; it is deflated while it is written instead.
constexpr qint64 kLargestDeflatedAhead = 64 * 1024 * 1024;

struct Entry
{
    QString path;     // absolute
    QString name;     // in the archive
    bool folder = false;
    bool stored = false;
    // Stays -1 for folders and stored files, which write() uses to choose how the entry is
    // written.
    int deflatedAhead = -1; // index among the files deflated on the pool
};

struct Deflated
{
    bool ok = false;
    QByteArray bytes; // a raw deflate stream
    quint32 crc = 0;
    qint64 size = 0;
};

// Runs on a pool thread and works on its own data alone. A failure leaves ok false, which makes
// write() give up when it comes to this file's entry.
Deflated deflateFile(const QString& path)
{
    Deflated out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return out;
    out.size = data.size();
    // A zip records the checksum and size of the uncompressed data. QuaZip cannot derive them from
    // a stream that is already deflated, so they are taken here.
    out.crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));

    z_stream stream {};
    // Negative window bits leave out the zlib header and trailer, which a zip entry does not have.
    // With deflateBound() bytes of room, one deflate() call with Z_FINISH can take the whole
    // input, so any result but Z_STREAM_END is a failure.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return out;
    out.bytes.resize(int(deflateBound(&stream, uLong(data.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.bytes.data());
    stream.avail_out = uInt(out.bytes.size());
    const int result = deflate(&stream, Z_FINISH);
    out.bytes.resize(int(stream.total_out));
    deflateEnd(&stream);
    out.ok = result == Z_STREAM_END;
    return out;
}

QList<Entry> entriesOf(const QString& folder, QStringList* links)
{
    const QDir root(folder);
    QList<Entry> entries;
    // Without FollowSymlinks a linked folder is listed but not entered, so skipping the link below
    // leaves out its contents too.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A link could lead out of the tour: only what lies in it is packed.
        if (info.isSymLink()) {
            links->append(root.relativeFilePath(info.absoluteFilePath()));
            continue;
        }
        Entry entry;
        entry.path = info.absoluteFilePath();
        entry.name = root.relativeFilePath(entry.path);
        entry.folder = info.isDir();
        // The trailing slash marks a folder in a zip. It also makes the sort put "img/" before
        // "img/a.jpg", so a folder comes before what it holds.
        if (entry.folder)
            entry.name += QLatin1Char('/');
        else
            entry.stored = TourArchiver::isStored(info.fileName()) || info.size() > kLargestDeflatedAhead;
        entries << entry;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

[[nodiscard]] bool copyInto(QuaZipFile* target, const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(buffer.data(), buffer.size());
        if (read < 0)
            return false;
        // Zero is the end of the file, so an empty file succeeds without a write.
        if (read == 0)
            return true;
        if (target->write(buffer.constData(), read) != read)
            return false;
    }
}

} // namespace

bool TourArchiver::isStored(const QString& fileName)
{
    // Only the last suffix counts, in either case: "A.JPG" and "b.tar.gz" are stored, "c.js" is
    // not.
    static const QStringList compressed = {"jpg", "jpeg", "png", "gif", "webp", "mp3", "mp4", "m4a",
                                           "aac", "ogg", "webm", "zip", "gz", "woff", "woff2"};
    return compressed.contains(QFileInfo(fileName).suffix().toLower());
}

bool TourArchiver::write(const QString& folder, const QString& archive, QString* error, QStringList* leftOut)
{
    QStringList links;
    QList<Entry> entries = entriesOf(folder, &links);
    links.sort();
    if (leftOut)
        *leftOut = links;
    QStringList aheadPaths;
    for (Entry& entry : entries) {
        if (!entry.folder && !entry.stored) {
            // The index counts only deflated files: for "a.html", "b/", "b/c.jpg" and "d.js" it is
            // 0 for a.html and 1 for d.js.
            entry.deflatedAhead = aheadPaths.size();
            aheadPaths << entry.path;
        }
    }
    const std::function<Deflated(const QString&)> deflateOne = deflateFile;
    // The tasks start at once, and results keep the order of aheadPaths whatever order they finish
    // in.
    QFuture<Deflated> deflated = QtConcurrent::mapped(aheadPaths, deflateOne);

    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdCreate)) {
        // Waiting here, as at the end, means no task still reads the folder after the return.
        deflated.waitForFinished();
        if (error)
            *error = QCoreApplication::translate("TourArchiver", "cannot create %1").arg(archive);
        return false;
    }
    QString problem;
    for (const Entry& entry : qAsConst(entries)) {
        QuaZipNewInfo info(entry.name, entry.path);
        QuaZipFile file(&zip);
        bool ok = false;
        if (entry.folder) {
            ok = file.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0);
        } else if (entry.deflatedAhead >= 0) {
            // Blocks until this file is deflated; later ones may still be in work. The raw open
            // below takes the size and checksum as given and writes the bytes unchanged.
            const Deflated result = deflated.resultAt(entry.deflatedAhead);
            info.uncompressedSize = quint64(result.size);
            ok = result.ok && file.open(QIODevice::WriteOnly, info, nullptr, result.crc, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, true)
                && file.write(result.bytes) == result.bytes.size();
        } else {
            ok = file.open(QIODevice::WriteOnly, info, nullptr, 0, entry.stored ? 0 : Z_DEFLATED,
                           entry.stored ? 0 : Z_DEFAULT_COMPRESSION)
                && copyInto(&file, entry.path);
        }
        // Closed before the check, because finishing an entry can fail too and getZipError() then
        // tells.
        if (file.isOpen())
            file.close();
        if (!ok || file.getZipError() != UNZ_OK) {
            problem = QCoreApplication::translate("TourArchiver", "%1 could not be packed").arg(QDir::toNativeSeparators(entry.path));
            break;
        }
    }
    deflated.waitForFinished();
    zip.close();
    // Closing writes the zip's central directory, so an archive with good entries can still fail
    // here.
    if (problem.isEmpty() && zip.getZipError() != UNZ_OK)
        problem = QCoreApplication::translate("TourArchiver", "%1 could not be written").arg(archive);
    if (problem.isEmpty())
        return true;
    QFile::remove(archive);
    if (error)
        *error = problem;
    return false;
}
