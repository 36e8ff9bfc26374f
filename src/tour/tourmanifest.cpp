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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString TourManifest::kFileName = QStringLiteral(".zelvano-tour-files");

namespace {

constexpr int kFormat = 1;
// A list larger than this is not one a publish wrote.
constexpr qint64 kLargestList = 512 * 1024 * 1024;

// The checksum of the plain file at path, read without following a link;
// empty when it is no plain file or cannot be read whole.
QByteArray checksumOf(const QString& path, qint64* size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct stat status {};
    QFile file;
    QByteArray sum;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (hash.addData(&file) && file.error() == QFileDevice::NoError) {
            sum = hash.result().toHex();
            *size = qint64(status.st_size);
        }
        return sum;
    }
    ::close(fd);
    return sum;
}

} // namespace

TourManifest TourManifest::of(const QString& folder)
{
    TourManifest manifest;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isSymLink())
            continue;
        Listed listed;
        listed.checksum = checksumOf(path, &listed.size);
        if (!listed.checksum.isEmpty())
            manifest.m_files.insert(root.relativeFilePath(path), listed);
    }
    return manifest;
}

bool TourManifest::isPlainRelativePath(const QString& relative)
{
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
        listed.size = qint64(entry.value(QStringLiteral("size")).toDouble(-1));
        listed.checksum = entry.value(QStringLiteral("sha1")).toString().toLatin1();
        if (isPlainRelativePath(path) && listed.size >= 0 && !listed.checksum.isEmpty())
            manifest.m_files.insert(path, listed);
    }
    return manifest;
}

bool TourManifest::write(const QString& file, QString* error) const
{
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

bool TourManifest::matches(const QString& relative, const QString& path) const
{
    const auto listed = m_files.constFind(relative);
    if (listed == m_files.constEnd())
        return false;
    qint64 size = -1;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() != listed->size)
        return false;
    const QByteArray sum = checksumOf(path, &size);
    return !sum.isEmpty() && size == listed->size && sum == listed->checksum;
}
