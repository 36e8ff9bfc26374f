#include "processidentity.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A small file of the system's, read whole; empty when it cannot be read.
QByteArray readSystemFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(4096);
}

// The fields of the process's stat line after its command name, which may
// hold spaces and parentheses: the first is its state (field 3).
QList<QByteArray> statFieldsOf(qint64 pid)
{
    const QByteArray stat = readSystemFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    return stat.mid(nameEnd + 1).simplified().split(' ');
}

// Field 22 of the stat line: when the process started.
constexpr int kStartAfterName = 22 - 3;

QString startOf(qint64 pid)
{
    const QList<QByteArray> fields = statFieldsOf(pid);
    return fields.size() > kStartAfterName ? QString::fromLatin1(fields.at(kStartAfterName)) : QString();
}

QString currentBoot()
{
    return QString::fromLatin1(readSystemFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
}

QString currentUser()
{
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(geteuid());
}

} // namespace

ProcessIdentity ProcessIdentity::current()
{
    ProcessIdentity self;
    self.host = QSysInfo::machineHostName();
    self.user = currentUser();
    self.pid = getpid();
    self.started = startOf(self.pid);
    self.boot = currentBoot();
    return self;
}

bool ProcessIdentity::isSameProcess(const ProcessIdentity& other) const
{
    return host == other.host && pid == other.pid && started == other.started && boot == other.boot;
}

ProcessIdentity::Liveness ProcessIdentity::livenessOf(const ProcessIdentity& holder)
{
    if (holder.host != QSysInfo::machineHostName())
        return Liveness::Running;
    if (holder.pid <= 0 || holder.pid > HighestPid)
        return Liveness::Gone;
    const QString boot = currentBoot();
    if (!boot.isEmpty() && !holder.boot.isEmpty() && boot != holder.boot)
        return Liveness::Gone;
    if (::kill(pid_t(holder.pid), 0) != 0 && errno == ESRCH)
        return Liveness::Gone;
    // A process of that id is there: it is the holder unless it has ended
    // (a zombie waits for its parent only) or started at another time.
    const QList<QByteArray> fields = statFieldsOf(holder.pid);
    if (!fields.isEmpty() && (fields.first() == "Z" || fields.first() == "X"))
        return Liveness::Gone;
    const QString started = fields.size() > kStartAfterName ? QString::fromLatin1(fields.at(kStartAfterName)) : QString();
    if (!started.isEmpty() && started != holder.started)
        return Liveness::Gone;
    return Liveness::Running;
}
