#ifndef DESCRIPTORTREE_H
#define DESCRIPTORTREE_H

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// Why a step of a walk by descriptor was not taken.
struct WalkRefusal
{
    enum class Kind {
        None,
        Gone,    // nothing of that name
        Link,    // a link where a file or folder was looked for
        Mounted, // another file system, or a folder or file mounted over the entry
        Changed, // the entry became something else between two looks
        Failed,  // the system refused; reason says why
    };
    Kind kind = Kind::None;
    QString reason;
};

// A folder held open by its descriptor. Every step from it is asked of the
// descriptor, never of a path: a name swapped for a link or a mount after
// one look cannot lead the next step elsewhere. A step never follows a
// link and never leaves the file system of the folder it starts from.
class HeldFolder
{
public:
    enum class Type { None, File, Folder, Link, Other };
    struct Entry
    {
        QString name;
        quint64 inode; // as the folder lists it: a mount over the entry shows another
        Type type;
    };

    HeldFolder();
    ~HeldFolder();
    HeldFolder(HeldFolder&& other) noexcept;
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // The folder at path; links on the way, and at path itself, are followed:
    // path is the caller's own.
    static HeldFolder open(const QString& path, WalkRefusal* refusal);

    bool isOpen() const;
    // How it was reached, for messages.
    QString path() const { return m_path; }

    // The folder name in this one: not through a link, on this folder's file
    // system, and, with a listed inode (0: none), the entry the listing
    // showed rather than something mounted over it.
    HeldFolder child(const QString& name, quint64 listedInode, WalkRefusal* refusal) const;
    // child() step by step, each step checked against the listing.
    HeldFolder descend(const QStringList& steps, WalkRefusal* refusal) const;

    // The entries but "." and "..", sorted by name; false when they cannot be read.
    [[nodiscard]] bool entries(QVector<Entry>* out, QString* error) const;
    // The entry name without following a link; its listed inode is 0 when absent.
    Entry entry(const QString& name) const;
    // The type of name, without following a link.
    Type typeOf(const QString& name) const;
    // Whether something else is mounted over the entry: it shows another
    // file system, or another inode than the folder lists for it.
    bool isMountedOver(const Entry& entry) const;

    // Removes the entry name: a file or a link (as a link), or an empty
    // folder. Never follows a link; the system refuses a mount point.
    [[nodiscard]] bool removeEntry(const QString& name, bool folder, QString* error) const;
    // Its entries can be removed and listed even when its owner took that away.
    void makeOwnerWritable() const;

    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_mountId = 0; // the kernel's id of the folder's mount; 0 where it tells none
    QString m_path;

    friend class PinnedFile;
};

// A regular file held open by its descriptor and checked on that
// descriptor: what is read is the file that was checked, whatever the name
// leads to meanwhile.
class PinnedFile
{
public:
    PinnedFile();
    ~PinnedFile();
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;

    // The regular file name in folder: not a link, on folder's file system,
    // and, with a listed inode (0: none), not something mounted over it.
    [[nodiscard]] bool openIn(const HeldFolder& folder, const QString& name, quint64 listedInode,
                              WalkRefusal* refusal);
    // The regular file at path; a link at path is followed: path is the caller's own.
    [[nodiscard]] bool open(const QString& path, WalkRefusal* refusal);

    // Reads from the checked descriptor.
    QIODevice& device() { return *m_file; }
    QFileDevice::Permissions permissions() const { return m_permissions; }
    qint64 size() const { return m_size; }

private:
    [[nodiscard]] bool take(int fd, const QString& path, WalkRefusal* refusal);

    std::unique_ptr<QFile> m_file;
    QFileDevice::Permissions m_permissions;
    qint64 m_size = 0;
#ifdef Q_OS_UNIX
    quint64 m_device = 0;
    quint64 m_inode = 0;
    friend class HeldFolder;
#endif
};

// Removals that stay on the file system they start on and follow no link.
class DescriptorTree
{
public:
    DescriptorTree() = delete;

    // Removes the file, link (as a link) or folder tree at path; links on
    // the way to path are followed, none below it. A folder mounted there or
    // anywhere below, and what lies on it, stays: false, as for any entry
    // that could not be removed. True when there is nothing at path.
    [[nodiscard]] static bool remove(const QString& path);
    // remove() of the entry name in parent.
    [[nodiscard]] static bool removeIn(const HeldFolder& parent, const QString& name);
    // Removes the file or link (as a link) at path, never a folder; true when
    // there is none.
    [[nodiscard]] static bool removeFileOrLink(const QString& path);
    // True when path, or anything in the folder tree at path, is another
    // file system or something mounted there; also when the tree cannot be
    // read to its end to tell. why names it.
    [[nodiscard]] static bool reachesAnotherFileSystem(const QString& path, QString* why);
};

#endif // DESCRIPTORTREE_H
