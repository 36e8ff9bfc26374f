/*
 * Writes a process identity as a JSON object and reads it back under strict checks. read() first
 * fetches the raw bytes through one file descriptor, then parses them and tests the fields, and
 * fills the caller's outputs only at the end, so a refused file leaves them untouched. Both
 * directions share the format string and the name length, so a change to either must suit reading
 * and writing alike.
 */
#include "projectlockrecord.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kFormat = "zelvano project lock 1";
constexpr int kLongestName = 255;

// The bytes of a small regular file, read without following a link or
// waiting on a pipe; false when path is anything else.
bool readSmallFile(const QString& path, QByteArray* bytes, bool* absent)
{
    *absent = false;
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, and O_NONBLOCK
    // keeps a pipe without a writer from stalling the program here.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Only ENOENT means that nothing is there. A refused link or a missing permission leaves
    // absent false, which read() turns into Unreadable.
    if (fd < 0) {
        *absent = errno == ENOENT;
        return false;
    }
    struct stat info;
    // Type and size are asked of the open descriptor, not of the path, so they describe the very
    // file that is read below.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= ProjectLockRecord::LargestRecord;
    if (ok) {
        // One byte more than the limit: a file that has grown past 4096 bytes brings total to 4097
        // and is refused after the loop, while one of exactly 4096 passes.
        bytes->resize(int(ProjectLockRecord::LargestRecord) + 1);
        qint64 total = 0;
        while (total < bytes->size()) {
            const ssize_t got = ::read(fd, bytes->data() + total, size_t(bytes->size() - total));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                ok = got == 0;
                break;
            }
            total += got;
        }
        // It grew while it was read.
        ok = ok && total <= ProjectLockRecord::LargestRecord;
        bytes->resize(int(total));
    }
    ::close(fd);
    return ok;
}

bool isShortText(const QJsonValue& value, int longest)
{
    return value.isString() && value.toString().size() <= longest;
}

bool matchesWhole(const QJsonValue& value, const char* pattern)
{
    if (!value.isString())
        return false;
    // \z matches only at the very end, whereas $ would also accept a trailing newline, such as
    // "12\n".
    const QRegularExpression whole(QStringLiteral("\\A(?:%1)\\z").arg(QLatin1String(pattern)));
    return whole.match(value.toString()).hasMatch();
}

} // namespace

ProjectLockRecord::Found ProjectLockRecord::read(const QString& path, ProcessIdentity* holder, QString* since)
{
    QByteArray bytes;
    bool absent = false;
    if (!readSmallFile(path, &bytes, &absent))
        return absent ? Found::Nothing : Found::Unreadable;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Found::Unreadable;
    const QJsonObject object = document.object();
    const QJsonValue pid = object.value(QStringLiteral("pid"));
    const double pidNumber = pid.toDouble(-1);
    // A pid that is no number became -1 above and fails the range. The range is tested before the
    // cast, so qint64 can hold the value; 12.5 is cast to 12, differs and is refused.
    if (object.value(QStringLiteral("format")).toString() != QLatin1String(kFormat)
        || !isShortText(object.value(QStringLiteral("host")), kLongestName)
        || object.value(QStringLiteral("host")).toString().isEmpty()
        || !isShortText(object.value(QStringLiteral("user")), kLongestName)
        || !isShortText(object.value(QStringLiteral("since")), kLongestName) || !pid.isDouble()
        || pidNumber < 1 || pidNumber > ProcessIdentity::HighestPid || pidNumber != double(qint64(pidNumber))
        || !matchesWhole(object.value(QStringLiteral("started")), "[0-9]{0,20}")
        || !matchesWhole(object.value(QStringLiteral("boot")), "[0-9a-fA-F-]{0,64}"))
        return Found::Unreadable;
    ProcessIdentity read;
    read.host = object.value(QStringLiteral("host")).toString();
    read.user = object.value(QStringLiteral("user")).toString();
    read.pid = qint64(pidNumber);
    read.started = object.value(QStringLiteral("started")).toString();
    read.boot = object.value(QStringLiteral("boot")).toString();
    *holder = read;
    *since = object.value(QStringLiteral("since")).toString();
    return Found::Record;
}

QByteArray ProjectLockRecord::textOf(const ProcessIdentity& holder)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), QLatin1String(kFormat));
    // Cut to the length that read() accepts, since a longer name would make the record Unreadable.
    object.insert(QStringLiteral("host"), holder.host.left(kLongestName));
    object.insert(QStringLiteral("user"), holder.user.left(kLongestName));
    object.insert(QStringLiteral("pid"), double(holder.pid));
    object.insert(QStringLiteral("started"), holder.started);
    object.insert(QStringLiteral("boot"), holder.boot);
    object.insert(QStringLiteral("since"), QDateTime::currentDateTime().toString(Qt::ISODate));
    return QJsonDocument(object).toJson();
}
