/*
 * Walks, reads and removes folder trees one name at a time, starting from a held parent folder. On
 * Unix a HeldFolder keeps a descriptor with its device and mount id, and child() and
 * PinnedFile::openIn compare what they opened with these, so links and mounts are noticed on the
 * way. On other systems the same methods check by path, and m_fd only marks a folder as open. The
 * DescriptorTree functions at the end serve both variants: they split a path, hold the parent and
 * work on the name in it, recursing into folders.
 */
#include "descriptortree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The reason may stay empty where the kind alone says enough, as for a link.
void refuse(WalkRefusal* refusal, WalkRefusal::Kind kind, const QString& reason = QString())
{
    if (refusal)
        *refusal = {kind, reason};
}

QString mountedText()
{
    return QCoreApplication::translate("DescriptorTree", "another file system is mounted there");
}

// The root already ends in a slash: "/" and "tmp" give "/tmp", while "/a" and "b" give "/a/b".
QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

#ifdef Q_OS_UNIX

// Only descriptor calls of POSIX here: the helpers of this folder sit below
// the one that speaks to the system, and a walk by path cannot be made safe.
namespace {

QByteArray nameBytes(const QString& name)
{
    return QFile::encodeName(name);
}

// Reads errno, so it must run before any other call that could change it. That is why the failure
// branches below report first and close the descriptor afterwards.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Link can only come out for a mode read without following links. Pipes, sockets and devices are
// Other.
HeldFolder::Type typeOfMode(mode_t mode)
{
    if (S_ISLNK(mode))
        return HeldFolder::Type::Link;
    if (S_ISDIR(mode))
        return HeldFolder::Type::Folder;
    if (S_ISREG(mode))
        return HeldFolder::Type::File;
    return HeldFolder::Type::Other;
}

// The owner bits set both the Owner and the User flags, whoever runs the program. Mode 0644 gives
// read and write for owner and user, and read for group and others; the set-id and sticky bits are
// dropped.
QFileDevice::Permissions permissionsOf(mode_t mode)
{
    QFileDevice::Permissions permissions;
    if (mode & S_IRUSR)
        permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IXUSR)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & S_IRGRP)
        permissions |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        permissions |= QFileDevice::WriteGroup;
    if (mode & S_IXGRP)
        permissions |= QFileDevice::ExeGroup;
    if (mode & S_IROTH)
        permissions |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        permissions |= QFileDevice::WriteOther;
    if (mode & S_IXOTH)
        permissions |= QFileDevice::ExeOther;
    return permissions;
}

// The inode the folder lists for name: 0 when it lists none.
quint64 listedInodeOf(int folder, const QString& name)
{
    // Opening "." gives the listing a read position of its own, so the caller's descriptor is not
    // moved. After a successful fdopendir() the stream owns fd and closedir() closes it; before
    // that it must be closed by hand.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    const QByteArray wanted = nameBytes(name);
    quint64 inode = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (wanted == entry->d_name) {
            // For a mount point this is the inode that lies under the mount, which is what makes
            // the comparison in isTheListedEntry possible.
            inode = entry->d_ino;
            break;
        }
    }
    ::closedir(dir);
    return inode;
}

// The kernel's id of the mount that holds what fd is (name empty) or what
// the folder fd holds under name, without following a link; 0 where the
// kernel does not tell.
quint64 mountIdOf(int fd, const QByteArray& name)
{
#ifdef STATX_MNT_ID
    struct statx info;
    // With an empty name the question is about fd itself. AT_NO_AUTOMOUNT keeps the mere look from
    // mounting something. The mask is tested afterwards because a kernel that does not know the
    // field leaves its bit unset.
    const int flags = (name.isEmpty() ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW) | AT_NO_AUTOMOUNT;
    if (::statx(fd, name.constData(), flags, STATX_MNT_ID, &info) == 0 && (info.stx_mask & STATX_MNT_ID))
        return quint64(info.stx_mnt_id);
#else
    Q_UNUSED(fd)
    Q_UNUSED(name)
#endif
    return 0;
}

// Whether what was opened as name is the entry the folder lists, on the
// folder's file system. Where the kernel names mounts, what is mounted over
// a name lies in another mount than the folder. Elsewhere the listing
// tells: it shows what lies under a mount, a look through the name shows
// what is mounted there, and an entry only replaced since it was listed
// shows the same inode both ways. The listing reads the whole folder, so a
// walk of a folder of thousands would read it thousands of times.
bool isTheListedEntry(int folder, quint64 folderDevice, quint64 folderMount, const QString& name,
                      const struct stat& opened, quint64 openedMount, quint64 listedInode)
{
    // Another device is another file system. The same device proves nothing yet, since a bind
    // mount can show a folder of the same file system under this name.
    if (quint64(opened.st_dev) != folderDevice)
        return false;
    if (folderMount != 0 && openedMount != 0)
        return openedMount == folderMount;
    // A listed inode of 0 means that the caller has none to compare, and the entry is then
    // accepted on its device alone.
    if (listedInode == 0 || quint64(opened.st_ino) == listedInode)
        return true;
    // Example: the listing said 40, but 57 was opened. If the entry was merely replaced, a new
    // look and a new listing both say 57 and it is accepted. If a folder is mounted there, the
    // look says 57 while the listing still says 40, and it is refused.
    struct stat now;
    if (::fstatat(folder, nameBytes(name).constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return quint64(now.st_dev) == folderDevice && listedInodeOf(folder, name) == quint64(now.st_ino);
}

} // namespace

HeldFolder::HeldFolder() = default;

HeldFolder::~HeldFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The source gives up its descriptor, so that two destructors do not close the same one.
HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : m_fd(other.m_fd)
    , m_device(other.m_device)
    , m_mountId(other.m_mountId)
    , m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept
{
    // Without this test, assigning an object to itself would close the descriptor it goes on
    // using.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_device = other.m_device;
        m_mountId = other.m_mountId;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

// Start of a walk. A link in path, even as its last part, is followed here, unlike in child(). On
// failure the returned folder is not open but still carries the path for messages.
HeldFolder HeldFolder::open(const QString& path, WalkRefusal* refusal)
{
    HeldFolder folder;
    folder.m_path = path;
    const int fd = ::open(nameBytes(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status;
    if (fd < 0) {
        refuse(refusal, errno == ENOENT ? WalkRefusal::Kind::Gone : WalkRefusal::Kind::Failed, systemReason());
        return folder;
    }
    if (::fstat(fd, &status) != 0) {
        refuse(refusal, WalkRefusal::Kind::Failed, systemReason());
        ::close(fd);
        return folder;
    }
    folder.m_fd = fd;
    folder.m_device = quint64(status.st_dev);
    folder.m_mountId = mountIdOf(fd, QByteArray());
    return folder;
}

bool HeldFolder::isOpen() const
{
    return m_fd >= 0;
}

// Opens the entry first and judges the descriptor afterwards, so the checks concern exactly what
// is held, even if the name changes in between. listedInode comes from entries() or entry() of
// this same folder. A refused entry gives a folder that is not open, with the cause in refusal.
HeldFolder HeldFolder::child(const QString& name, quint64 listedInode, WalkRefusal* refusal) const
{
    HeldFolder folder;
    folder.m_path = joined(m_path, name);
    const int fd = ::openat(m_fd, nameBytes(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // errno is kept because typeOf() below makes a system call of its own. That look is needed
        // since a link opened with O_DIRECTORY and O_NOFOLLOW may be answered with ENOTDIR instead
        // of ELOOP, and it must be reported as a link, not as a changed entry.
        const int cause = errno;
        if (cause == ENOENT)
            refuse(refusal, WalkRefusal::Kind::Gone);
        else if (cause == ELOOP || typeOf(name) == Type::Link)
            refuse(refusal, WalkRefusal::Kind::Link);
        else if (cause == ENOTDIR)
            refuse(refusal, WalkRefusal::Kind::Changed, QCoreApplication::translate("DescriptorTree", "not a folder"));
        else
            refuse(refusal, WalkRefusal::Kind::Failed, QString::fromLocal8Bit(std::strerror(cause)));
        return folder;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        refuse(refusal, WalkRefusal::Kind::Failed, systemReason());
        ::close(fd);
        return folder;
    }
    const quint64 mountId = mountIdOf(fd, QByteArray());
    if (!isTheListedEntry(m_fd, m_device, m_mountId, name, status, mountId, listedInode)) {
        refuse(refusal, WalkRefusal::Kind::Mounted, mountedText());
        ::close(fd);
        return folder;
    }
    folder.m_fd = fd;
    folder.m_device = quint64(status.st_dev);
    folder.m_mountId = mountId;
    return folder;
}

// Follows the steps one child() at a time, so a link or a mount at any of them ends the walk. It
// starts from a duplicate of the descriptor, which leaves this folder open for its owner; with no
// steps the duplicate itself is the result.
HeldFolder HeldFolder::descend(const QStringList& steps, WalkRefusal* refusal) const
{
    HeldFolder here;
    here.m_path = m_path;
    here.m_device = m_device;
    here.m_mountId = m_mountId;
    here.m_fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (here.m_fd < 0) {
        refuse(refusal, WalkRefusal::Kind::Failed, systemReason());
        return here;
    }
    for (const QString& step : steps) {
        const quint64 listed = here.entry(step).inode;
        // The child is opened through the old descriptor before the assignment closes it, so at
        // most two are open per walk. After a refusal the path of here names the step that failed.
        here = here.child(step, listed, refusal);
        if (!here.isOpen())
            break;
    }
    return here;
}

// Lists the folder without "." and "..", sorted by name. On a failure midway it returns false, and
// out holds the entries read so far, unsorted.
bool HeldFolder::entries(QVector<Entry>* out, QString* error) const
{
    out->clear();
    // A descriptor of its own: the listing must not move this one's offset.
    const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (error)
            *error = systemReason();
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // readdir() returns null both at the end and on a failure and sets errno only for the latter,
    // hence the clearing before the first call.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        Type type = Type::Other;
        switch (entry->d_type) {
        case DT_DIR:
            type = Type::Folder;
            break;
        case DT_REG:
            type = Type::File;
            break;
        case DT_LNK:
            type = Type::Link;
            break;
        // Some file systems give no type in the listing; the entry is then looked at by itself,
        // without following a link.
        case DT_UNKNOWN:
            type = typeOf(name);
            break;
        default:
            break;
        }
        out->append({name, quint64(entry->d_ino), type});
    }
    // Taken at once, since closedir() may change errno.
    const int cause = errno;
    ::closedir(dir);
    if (cause != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(cause));
        return false;
    }
    // The system lists in no particular order; sorting makes each walk of the same tree take the
    // same course.
    std::sort(out->begin(), out->end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

HeldFolder::Entry HeldFolder::entry(const QString& name) const
{
    // Where the kernel names mounts, no listing is needed to tell one.
    return {name, m_mountId != 0 ? 0 : listedInodeOf(m_fd, name), typeOf(name)};
}

// Looks at the entry itself, not at what a link leads to. Any failed look gives None, not only a
// missing name.
HeldFolder::Type HeldFolder::typeOf(const QString& name) const
{
    struct stat status;
    if (::fstatat(m_fd, nameBytes(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return Type::None;
    return typeOfMode(status.st_mode);
}

// Asks by name without opening the entry, so it also works for files that may not be read. An
// entry that can no longer be looked at counts as not mounted over.
bool HeldFolder::isMountedOver(const Entry& entry) const
{
    struct stat status;
    if (::fstatat(m_fd, nameBytes(entry.name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return !isTheListedEntry(m_fd, m_device, m_mountId, entry.name, status,
                             mountIdOf(m_fd, nameBytes(entry.name)), entry.inode);
}

// An entry that is already gone counts as removed. A link is removed itself, its destination
// stays. With folder set the folder must be empty, which is why removeFolderIn clears the contents
// first.
bool HeldFolder::removeEntry(const QString& name, bool folder, QString* error) const
{
    if (::unlinkat(m_fd, nameBytes(name).constData(), folder ? AT_REMOVEDIR : 0) == 0 || errno == ENOENT)
        return true;
    // EBUSY is what the system answers for a mount point, so that case gets the clearer text.
    if (error)
        *error = errno == EBUSY ? mountedText() : systemReason();
    return false;
}

// Removing an entry needs write and search permission on the folder that holds it, not on the
// entry. A folder of mode 0555 becomes 0755; one that has both bits already is left alone. A
// failed change is not reported here and shows when the entries are removed.
void HeldFolder::makeOwnerWritable() const
{
    struct stat status;
    if (::fstat(m_fd, &status) == 0 && (status.st_mode & (S_IWUSR | S_IXUSR)) != (S_IWUSR | S_IXUSR))
        ::fchmod(m_fd, (status.st_mode & 07777) | S_IWUSR | S_IXUSR);
}

PinnedFile::PinnedFile() = default;

PinnedFile::~PinnedFile() = default;

// Takes over fd in every case: a failure closes it, and after success the QFile does so when it is
// destroyed. Callers must not use or close fd afterwards.
bool PinnedFile::take(int fd, const QString& path, WalkRefusal* refusal)
{
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        refuse(refusal, WalkRefusal::Kind::Failed, systemReason());
        ::close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        // A folder is reported as Changed, because a file was expected under this name; a pipe, a
        // socket or a device is reported as Failed.
        refuse(refusal, S_ISDIR(status.st_mode) ? WalkRefusal::Kind::Changed : WalkRefusal::Kind::Failed,
               QCoreApplication::translate("DescriptorTree", "neither a file nor a folder"));
        ::close(fd);
        return false;
    }
    // Opened without waiting for a writer (a pipe would block); a file reads as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_file = std::make_unique<QFile>();
    if (!m_file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        refuse(refusal, WalkRefusal::Kind::Failed, m_file->errorString());
        ::close(fd);
        m_file.reset();
        return false;
    }
    Q_UNUSED(path)
    m_permissions = permissionsOf(status.st_mode);
    // Size, permissions and identity all come from the one fstat() above and describe the file as
    // it was when opened; a file that grows later does not change them.
    m_size = qint64(status.st_size);
    m_device = quint64(status.st_dev);
    m_inode = quint64(status.st_ino);
    return true;
}

// O_NOFOLLOW makes a link fail with ELOOP instead of being opened, and O_NOCTTY keeps a terminal
// device from becoming the program's controlling terminal.
bool PinnedFile::openIn(const HeldFolder& folder, const QString& name, quint64 listedInode, WalkRefusal* refusal)
{
    const int fd = ::openat(folder.m_fd, nameBytes(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int cause = errno;
        if (cause == ENOENT)
            refuse(refusal, WalkRefusal::Kind::Gone, QCoreApplication::translate("DescriptorTree", "it does not exist"));
        else if (cause == ELOOP)
            refuse(refusal, WalkRefusal::Kind::Link);
        else
            refuse(refusal, WalkRefusal::Kind::Failed, QString::fromLocal8Bit(std::strerror(cause)));
        return false;
    }
    // Must come before take(), which may close fd.
    const quint64 mountId = mountIdOf(fd, QByteArray());
    if (!take(fd, joined(folder.m_path, name), refusal))
        return false;
    // Only these two fields are filled, as isTheListedEntry reads no others of opened.
    struct stat opened;
    opened.st_dev = dev_t(m_device);
    opened.st_ino = ino_t(m_inode);
    if (!isTheListedEntry(folder.m_fd, folder.m_device, folder.m_mountId, name, opened, mountId, listedInode)) {
        // Dropping the QFile closes the descriptor, so a refused file does not stay open.
        m_file.reset();
        refuse(refusal, WalkRefusal::Kind::Mounted, mountedText());
        return false;
    }
    return true;
}

// Opens a path as it is given: links are followed and mounts are not checked, unlike in openIn.
bool PinnedFile::open(const QString& path, WalkRefusal* refusal)
{
    const int fd = ::open(nameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        refuse(refusal, errno == ENOENT ? WalkRefusal::Kind::Gone : WalkRefusal::Kind::Failed, systemReason());
        return false;
    }
    return take(fd, path, refusal);
}

#else // a system without descriptor calls: each step checked by path

HeldFolder::HeldFolder() = default;
HeldFolder::~HeldFolder() = default;
// No descriptor changes hands in this variant; the -1 only marks the source as no longer open.
HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : m_fd(other.m_fd)
    , m_device(other.m_device)
    , m_mountId(other.m_mountId)
    , m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}
HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept
{
    m_fd = other.m_fd;
    m_device = other.m_device;
    m_path = std::move(other.m_path);
    other.m_fd = -1;
    return *this;
}

HeldFolder HeldFolder::open(const QString& path, WalkRefusal* refusal)
{
    HeldFolder folder;
    folder.m_path = path;
    // 0 stands for "open" and is never used as a descriptor here.
    if (QFileInfo(path).isDir())
        folder.m_fd = 0;
    else
        refuse(refusal, QFileInfo::exists(path) ? WalkRefusal::Kind::Failed : WalkRefusal::Kind::Gone,
               QCoreApplication::translate("DescriptorTree", "not a folder"));
    return folder;
}

bool HeldFolder::isOpen() const
{
    return m_fd >= 0;
}

// The listed inode is ignored, as this variant has none; the type is asked for by name just before
// the folder counts as open.
HeldFolder HeldFolder::child(const QString& name, quint64, WalkRefusal* refusal) const
{
    HeldFolder folder;
    folder.m_path = joined(m_path, name);
    switch (typeOf(name)) {
    case Type::Folder:
        folder.m_fd = 0;
        break;
    case Type::Link:
        refuse(refusal, WalkRefusal::Kind::Link);
        break;
    case Type::None:
        refuse(refusal, WalkRefusal::Kind::Gone);
        break;
    default:
        refuse(refusal, WalkRefusal::Kind::Changed, QCoreApplication::translate("DescriptorTree", "not a folder"));
        break;
    }
    return folder;
}

// With no descriptor to duplicate, the walk opens its own path anew and so fails at once if the
// folder has gone meanwhile.
HeldFolder HeldFolder::descend(const QStringList& steps, WalkRefusal* refusal) const
{
    HeldFolder here = open(m_path, refusal);
    for (const QString& step : steps) {
        if (!here.isOpen())
            break;
        here = here.child(step, 0, refusal);
    }
    return here;
}

bool HeldFolder::entries(QVector<Entry>* out, QString*) const
{
    out->clear();
    // Hidden and system entries are included because one left out of the list would later keep the
    // folder from being removed as empty.
    const QStringList names = QDir(m_path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        out->append({name, 0, typeOf(name)});
    return true;
}

HeldFolder::Entry HeldFolder::entry(const QString& name) const
{
    return {name, 0, typeOf(name)};
}

HeldFolder::Type HeldFolder::typeOf(const QString& name) const
{
    const QFileInfo info(joined(m_path, name));
    // The link test comes first, since exists() and isDir() follow links: a link to a folder would
    // pass for a folder, and one that leads nowhere for nothing at all.
    if (info.isSymLink())
        return Type::Link;
    if (!info.exists())
        return Type::None;
    if (info.isDir())
        return Type::Folder;
    return info.isFile() ? Type::File : Type::Other;
}

bool HeldFolder::isMountedOver(const Entry&) const
{
    return false;
}

bool HeldFolder::removeEntry(const QString& name, bool folder, QString* error) const
{
    const QString path = joined(m_path, name);
    // A link that leads nowhere does not exist for exists() but is still there to be removed,
    // hence the second test.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    // Windows refuses to delete a read-only file, so write permission is given first.
    if (!folder)
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    const bool removed = folder ? QDir().rmdir(path) : QFile::remove(path);
    if (!removed && error)
        *error = QCoreApplication::translate("DescriptorTree", "it cannot be removed");
    return removed;
}

void HeldFolder::makeOwnerWritable() const
{
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

PinnedFile::PinnedFile() = default;
PinnedFile::~PinnedFile() = default;

// The first argument is unused, as the file is opened by its path; callers pass 0.
bool PinnedFile::take(int, const QString& path, WalkRefusal* refusal)
{
    if (!QFileInfo(path).isFile()) {
        refuse(refusal, WalkRefusal::Kind::Failed, QCoreApplication::translate("DescriptorTree", "neither a file nor a folder"));
        return false;
    }
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly)) {
        refuse(refusal, WalkRefusal::Kind::Failed, m_file->errorString());
        m_file.reset();
        return false;
    }
    m_permissions = m_file->permissions();
    m_size = m_file->size();
    return true;
}

bool PinnedFile::openIn(const HeldFolder& folder, const QString& name, quint64, WalkRefusal* refusal)
{
    // Must precede take(), whose isFile() would follow the link.
    if (folder.typeOf(name) == HeldFolder::Type::Link) {
        refuse(refusal, WalkRefusal::Kind::Link);
        return false;
    }
    return take(0, joined(folder.path(), name), refusal);
}

bool PinnedFile::open(const QString& path, WalkRefusal* refusal)
{
    return take(0, path, refusal);
}

#endif

namespace {

// Empties and removes the folder name in parent, staying on parent's file
// system. Goes on past an entry it must leave, so that as much goes as may.
bool removeFolderIn(const HeldFolder& parent, const HeldFolder::Entry& entry)
{
    WalkRefusal refusal;
    const HeldFolder folder = parent.child(entry.name, entry.inode, &refusal);
    if (!folder.isOpen()) {
        switch (refusal.kind) {
        // Somebody else removed it first, which is the wanted outcome.
        case WalkRefusal::Kind::Gone:
            return true;
        case WalkRefusal::Kind::Link: // it became a link: the link goes, not what it leads to
        case WalkRefusal::Kind::Changed:
            return parent.removeEntry(entry.name, false, nullptr);
        default:
            qWarning() << "remove: kept" << joined(parent.path(), entry.name) << ":" << refusal.reason;
            return false;
        }
    }
    // Done before the contents are touched, because a read-only folder would refuse to let its
    // entries go.
    folder.makeOwnerWritable();
    QVector<HeldFolder::Entry> entries;
    QString error;
    if (!folder.entries(&entries, &error)) {
        qWarning() << "remove: cannot read" << folder.path() << ":" << error;
        return false;
    }
    // If a folder holds a, b and c and b cannot go, a and c are still removed, but the folder
    // itself stays and the result is false. The callers above then keep their folders in the same
    // way.
    bool whole = true;
    for (const HeldFolder::Entry& inside : qAsConst(entries)) {
        if (inside.type == HeldFolder::Type::Folder) {
            if (!removeFolderIn(folder, inside))
                whole = false;
        } else if (!folder.removeEntry(inside.name, false, &error)) {
            qWarning() << "remove: kept" << joined(folder.path(), inside.name) << ":" << error;
            whole = false;
        }
    }
    // No message here: whatever was kept has already been logged at its own level.
    if (!whole)
        return false;
    // This fails when something was added to the folder since it was listed; the new entry then
    // stays.
    if (!parent.removeEntry(entry.name, true, &error)) {
        qWarning() << "remove: kept" << folder.path() << ":" << error;
        return false;
    }
    return true;
}

// The folder that holds path, and path's name in it.
bool splitPath(const QString& path, QString* parent, QString* name)
{
    // "/data/tour/" gives "/data" and "tour", and "/tour" gives "/" and "tour". absoluteFilePath()
    // does not resolve links, so a link as the last part keeps its own name and is handled as a
    // link.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == clean.size() - 1)
        return false; // the root of the file system
    *parent = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    *name = clean.mid(slash + 1);
    return *name != QLatin1String(".") && *name != QLatin1String("..");
}

// Searches depth first and stops at the first find. True also means "could not be ruled out": a
// folder that cannot be read counts like a mount, with the cause in why.
bool mountInside(const HeldFolder& folder, QString* why)
{
    QVector<HeldFolder::Entry> entries;
    QString error;
    if (!folder.entries(&entries, &error)) {
        if (why)
            *why = QCoreApplication::translate("DescriptorTree", "%1 cannot be read: %2").arg(QDir::toNativeSeparators(folder.path()), error);
        return true;
    }
    for (const HeldFolder::Entry& entry : qAsConst(entries)) {
        // A link is not followed, so whatever is mounted at its destination does not matter.
        if (entry.type == HeldFolder::Type::Link)
            continue;
        const QString path = joined(folder.path(), entry.name);
        // Asked before the type test below, because a single file can be mounted over as well as a
        // folder.
        if (folder.isMountedOver(entry)) {
            if (why)
                *why = QCoreApplication::translate("DescriptorTree", "another file system is mounted at %1").arg(QDir::toNativeSeparators(path));
            return true;
        }
        if (entry.type != HeldFolder::Type::Folder)
            continue;
        WalkRefusal refusal;
        const HeldFolder inside = folder.child(entry.name, entry.inode, &refusal);
        if (!inside.isOpen()) {
            // An entry that vanished since the listing can hold no mount.
            if (refusal.kind == WalkRefusal::Kind::Gone)
                continue;
            if (why)
                *why = refusal.kind == WalkRefusal::Kind::Mounted
                    ? QCoreApplication::translate("DescriptorTree", "another file system is mounted at %1").arg(QDir::toNativeSeparators(path))
                    : QCoreApplication::translate("DescriptorTree", "%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), refusal.reason);
            return true;
        }
        // The inner call has already filled why.
        if (mountInside(inside, why))
            return true;
    }
    return false;
}

} // namespace

bool DescriptorTree::remove(const QString& path)
{
    QString parentPath;
    QString name;
    if (path.isEmpty() || !splitPath(path, &parentPath, &name)) {
        qWarning() << "remove: no entry to remove:" << path;
        return false;
    }
    WalkRefusal refusal;
    const HeldFolder parent = HeldFolder::open(parentPath, &refusal);
    // If the parent folder is gone, so is path, and the removal counts as done. A parent that
    // cannot be opened for another reason is a failure.
    if (!parent.isOpen())
        return refusal.kind == WalkRefusal::Kind::Gone;
    return removeIn(parent, name);
}

// A missing entry is a success and a folder is emptied recursively. Everything else, links and
// devices included, goes by its name alone, without being opened.
bool DescriptorTree::removeIn(const HeldFolder& parent, const QString& name)
{
    const HeldFolder::Entry entry = parent.entry(name);
    switch (entry.type) {
    case HeldFolder::Type::None:
        return true;
    case HeldFolder::Type::Folder:
        return removeFolderIn(parent, entry);
    default: {
        QString error;
        if (parent.removeEntry(name, false, &error))
            return true;
        qWarning() << "remove: kept" << joined(parent.path(), name) << ":" << error;
        return false;
    }
    }
}

// True means that no file or link had to be kept at path. A folder there is left untouched and
// also gives true, as do an empty path and the root.
bool DescriptorTree::removeFileOrLink(const QString& path)
{
    QString parentPath;
    QString name;
    if (path.isEmpty() || !splitPath(path, &parentPath, &name))
        return true;
    WalkRefusal refusal;
    const HeldFolder parent = HeldFolder::open(parentPath, &refusal);
    if (!parent.isOpen())
        return refusal.kind == WalkRefusal::Kind::Gone;
    const HeldFolder::Type type = parent.typeOf(name);
    if (type == HeldFolder::Type::None || type == HeldFolder::Type::Folder)
        return true;
    QString error;
    if (parent.removeEntry(name, false, &error))
        return true;
    qWarning() << "remove: kept" << path << ":" << error;
    return false;
}

// Changes nothing on disk. The entry itself is checked first and then, for a folder, everything
// below it; why is set only where the answer is true.
bool DescriptorTree::reachesAnotherFileSystem(const QString& path, QString* why)
{
    QString parentPath;
    QString name;
    if (!splitPath(path, &parentPath, &name)) {
        if (why)
            *why = QCoreApplication::translate("DescriptorTree", "the root of a file system");
        return true;
    }
    WalkRefusal refusal;
    const HeldFolder parent = HeldFolder::open(parentPath, &refusal);
    if (!parent.isOpen())
        return false; // nothing there to reach anywhere
    const HeldFolder::Entry entry = parent.entry(name);
    // A link ends the question here, even if it leads to another file system, because it is not
    // followed.
    if (entry.type == HeldFolder::Type::None || entry.type == HeldFolder::Type::Link)
        return false;
    if (parent.isMountedOver(entry)) {
        if (why)
            *why = mountedText();
        return true;
    }
    if (entry.type != HeldFolder::Type::Folder)
        return false;
    const HeldFolder folder = parent.child(name, entry.inode, &refusal);
    if (!folder.isOpen()) {
        if (refusal.kind == WalkRefusal::Kind::Gone)
            return false;
        // A folder that cannot be opened counts as reaching elsewhere, since its contents cannot
        // be checked.
        if (why)
            *why = refusal.kind == WalkRefusal::Kind::Mounted ? mountedText() : refusal.reason;
        return true;
    }
    return mountInside(folder, why);
}
