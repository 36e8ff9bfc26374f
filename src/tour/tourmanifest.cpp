/*
 * Records files as relative path, size and SHA-1, and later tells whether a file on disk is still
 * the one recorded. of() builds the record from a folder, write() and read() carry it through a
 * JSON file, and matches() answers for one file. To avoid hashing again, matches() compares what
 * the disk says of a file with what it said when the file was last proved; those identities are
 * kept in m_proven. proveFilesIn() fills that store ahead of time with parallel reads. The
 * parallel workers only read m_files, and the calling thread stores their results once all are
 * done.
 */
#include "tourmanifest.h"

#include "checkedfilewriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString TourManifest::kFileName = QStringLiteral(".zelvano-tour-files");

namespace {

// read() takes a list with any other number as empty. That covers broken JSON too, as a missing
// "format" reads as 0.
constexpr int kFormat = 1;
// A list larger than this is not one a publish wrote.
constexpr qint64 kLargestList = 512 * 1024 * 1024;

// The checksum of the plain file at path, read without following a link;
// empty when it is no plain file or cannot be read whole. *status is what
// the disk said of the file before it was read.
QByteArray checksumOf(const QString& path, qint64* size, struct stat* status = nullptr)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a link; links among the
    // parent folders are still followed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct stat own {};
    struct stat& before = status ? *status : own;
    QFile file;
    QByteArray sum;
    // fstat() asks about the open descriptor, not the path, so the type check and the hash concern
    // the same file even if the path is renamed meanwhile.
    if (::fstat(fd, &before) == 0 && S_ISREG(before.st_mode)
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (hash.addData(&file) && file.error() == QFileDevice::NoError) {
            sum = hash.result().toHex();
            *size = qint64(before.st_size);
        }
        // Here file owns the descriptor and closes it. The close below serves only the cases where
        // file did not take it over.
        return sum;
    }
    ::close(fd);
    return sum;
}

} // namespace

TourManifest TourManifest::of(const QString& folder)
{
    const QDir root(folder);
    QStringList paths;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // QDir::Files also yields links to files, so they are dropped here. Linked folders are not
        // entered, because the iterator is not given FollowSymlinks.
        if (!it.fileInfo().isSymLink())
            paths << path;
    }
    // A tour is thousands of tiles: read side by side, as they were written.
    const std::function<Listed(const QString&)> list = [](const QString& path) {
        Listed listed;
        listed.checksum = checksumOf(path, &listed.size);
        return listed;
    };
    // The results come back in the order of paths, so listed.at(i) belongs to paths.at(i)
    // whichever read ends first.
    const QVector<Listed> listed = QtConcurrent::blockingMapped<QVector<Listed>>(paths, list);
    TourManifest manifest;
    for (int i = 0; i < paths.size(); ++i) {
        // A file that could not be read is left out without a message; matches() then answers
        // false for it.
        if (!listed.at(i).checksum.isEmpty())
            manifest.m_files.insert(root.relativeFilePath(paths.at(i)), listed.at(i));
    }
    return manifest;
}

void TourManifest::proveFilesIn(const QString& folder) const
{
    const QStringList relatives = m_files.keys();
    const std::function<std::optional<Identity>(const QString&)> prove = [this, &folder](const QString& relative) {
        return provenIdentity(relative, folder + QLatin1Char('/') + relative);
    };
    // The workers return their findings instead of storing them, because QHash does not allow
    // inserts from several threads at once.
    const QVector<std::optional<Identity>> proven =
        QtConcurrent::blockingMapped<QVector<std::optional<Identity>>>(relatives, prove);
    for (int i = 0; i < relatives.size(); ++i) {
        if (proven.at(i))
            m_proven.insert(relatives.at(i), *proven.at(i));
    }
}

bool TourManifest::isPlainRelativePath(const QString& relative)
{
    // Whole parts are compared below, so "a/..b" passes, while "a/../b", "a//b" and "a/" (its last
    // part is empty) do not.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.contains(QLatin1Char('\\'))
        || relative.contains(QChar(0)))
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

TourManifest TourManifest::read(const QString& file)
{
    TourManifest manifest;
    QFile in(file);
    const QFileInfo info(file);
    // The size is checked before readAll() takes the whole file into memory. Each failure returns
    // the empty list, with which nothing matches.
    if (info.isSymLink() || !info.isFile() || info.size() > kLargestList || !in.open(QIODevice::ReadOnly))
        return manifest;
    const QJsonObject root = QJsonDocument::fromJson(in.readAll()).object();
    if (root.value(QStringLiteral("format")).toInt() != kFormat)
        return manifest;
    const QJsonArray files = root.value(QStringLiteral("files")).toArray();
    for (const QJsonValue& value : files) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(QStringLiteral("path")).toString();
        Listed listed;
        // A missing size, or one that is no number, becomes -1 and fails the check below. When a
        // path is listed twice, the later entry replaces the earlier one.
        listed.size = qint64(entry.value(QStringLiteral("size")).toDouble(-1));
        listed.checksum = entry.value(QStringLiteral("sha1")).toString().toLatin1();
        if (isPlainRelativePath(path) && listed.size >= 0 && !listed.checksum.isEmpty())
            manifest.m_files.insert(path, listed);
    }
    return manifest;
}

bool TourManifest::write(const QString& file, QString* error) const
{
    // QHash has no fixed order; sorting makes the same set of files give the same text.
    QStringList paths = m_files.keys();
    paths.sort();
    QJsonArray files;
    for (const QString& path : qAsConst(paths)) {
        const Listed& listed = m_files[path];
        files.append(QJsonObject{{QStringLiteral("path"), path},
                                 {QStringLiteral("size"), double(listed.size)},
                                 {QStringLiteral("sha1"), QString::fromLatin1(listed.checksum)}});
    }
    const QJsonObject root{{QStringLiteral("format"), kFormat}, {QStringLiteral("files"), files}};
    return CheckedFileWriter::write(file, QJsonDocument(root).toJson(QJsonDocument::Compact), error);
}

bool TourManifest::Identity::operator==(const Identity& other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
}

TourManifest::Identity TourManifest::identityOf(const struct stat& status)
{
    Identity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedSeconds = qint64(status.st_mtim.tv_sec);
    identity.modifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    return identity;
}

bool TourManifest::matches(const QString& relative, const QString& path) const
{
    const auto listed = m_files.constFind(relative);
    if (listed == m_files.constEnd())
        return false;
    // lstat() looks at a link itself, so a link fails the plain file test. A different size
    // settles the answer without reading the content.
    struct stat now {};
    if (::lstat(QFile::encodeName(path).constData(), &now) != 0 || !S_ISREG(now.st_mode)
        || qint64(now.st_size) != listed->size)
        return false;
    const auto proven = m_proven.constFind(relative);
    if (proven != m_proven.constEnd() && *proven == identityOf(now))
        return true;
    // Either the file was never proved or its identity has changed. A file that was only touched
    // has a new modification time but the same content, so it is hashed once more and passes.
    const std::optional<Identity> identity = provenIdentity(relative, path);
    if (!identity)
        return false;
    // This writes to a mutable member of a const method, so one manifest must not be asked from
    // several threads at once.
    m_proven.insert(relative, *identity);
    return true;
}

std::optional<TourManifest::Identity> TourManifest::provenIdentity(const QString& relative, const QString& path) const
{
    const auto listed = m_files.constFind(relative);
    if (listed == m_files.constEnd())
        return std::nullopt;
    qint64 size = -1;
    struct stat read {};
    const QByteArray sum = checksumOf(path, &size, &read);
    // The checksums are compared byte by byte and toHex() gives lower case, so a listed checksum
    // in upper case does not match.
    if (sum.isEmpty() || size != listed->size || sum != listed->checksum)
        return std::nullopt;
    // This identity was taken before the content was read. A write during the read that changes
    // the size or modification time makes the next comparison fail, and the file is read again.
    return identityOf(read);
}
