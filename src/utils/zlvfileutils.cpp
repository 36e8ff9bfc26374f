#include "zlvfileutils.h"
#include "checkedfilewriter.h"
#include "descriptortree.h"

#include "filenamesuffix.h"
#include "runtimeinfo.h"
#include "zlvskin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Reads in to its end into out. False on a read error (readError says why)
// or a write the target did not take.
[[nodiscard]] bool pump(QIODevice& in, qint64 size, QIODevice& out, QString* readError)
{
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer(int(qMin(chunk, qMax<qint64>(size, 1))), Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read == 0)
            return true;
        if (read < 0) {
            *readError = in.errorString();
            return false;
        }
        if (out.write(buffer.constData(), read) != read)
            return false;
    }
}

// A copy that lands whole or leaves nothing at target: QFile::copy closes
// its file without checking that the last buffered bytes reached the disk.
// Never writes over an entry already at target, nor through a link there.
[[nodiscard]] bool copyChecked(PinnedFile& in, const QString& target, QString* error = nullptr)
{
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("ZLVFileUtils", "something else is already there");
        return false;
    }
    QString readError;
    const bool copied = CheckedFileWriter::writeWith(target, [&in, &readError](QIODevice& out) {
        return pump(in.device(), in.size(), out, &readError);
    }, error);
    if (copied)
        QFile::setPermissions(target, in.permissions());
    else if (error && !readError.isEmpty())
        *error = readError;
    return copied;
}

// copyChecked of the regular file at source; a link there is followed: the
// caller chose it. What is read is what was checked to be a file.
[[nodiscard]] bool copyChecked(const QString& source, const QString& target, QString* error = nullptr)
{
    PinnedFile in;
    WalkRefusal refusal;
    if (!in.open(source, &refusal)) {
        if (error)
            *error = refusal.reason;
        return false;
    }
    return copyChecked(in, target, error);
}

// An unfinished copy must not pass for the file. QFile::remove() would
// keep it when closing fails to write the last buffered bytes, as on a
// full disk: the file is closed first and removed by name.
void discardUnfinished(QFile* out)
{
    out->close();
    if (!QFile::remove(out->fileName()))
        qWarning() << "copy: the unfinished copy" << out->fileName() << "could not be removed";
}

// A copy of a file that a later run writes again anyway (the published
// tour): the data is not forced to the disk file by file, as QFile::copy
// does, which costs milliseconds per tile. An unfinished copy is removed.
[[nodiscard]] bool copyUnsynced(PinnedFile& in, const QString& target, QString* error = nullptr)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QString readError;
    if (!pump(in.device(), in.size(), out, &readError) || !out.flush()) {
        if (error)
            *error = readError.isEmpty() ? out.errorString() : readError;
        discardUnfinished(&out);
        return false;
    }
    out.setPermissions(in.permissions());
    return true;
}

[[nodiscard]] bool copyUnsynced(const QString& source, const QString& target)
{
    PinnedFile in;
    WalkRefusal refusal;
    return in.open(source, &refusal) && copyUnsynced(in, target);
}

// Where a path leads once links, "." and ".." and doubled separators are
// resolved. A path that does not exist yet is resolved through its nearest
// existing ancestor.
QString resolvedPath(const QString& path)
{
    QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return absolute;
    const QString parent = resolvedPath(absolute.left(slash));
    return parent + (parent.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
        + absolute.mid(slash + 1);
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    if (path == folder)
        return true;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

// Two spellings of one existing file or folder.
bool isSameExistingEntry(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists()
        && first.canonicalFilePath() == second.canonicalFilePath();
}

void makeOwnerWritable(const QString& path)
{
    // chmod follows links: a link's target may lie outside the folder at hand.
    const QFileInfo info(path);
    if (info.isSymLink() || !info.exists())
        return;
    QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner);
}

// A copy into the folder itself, or into a folder inside it, would never end
// (and a same-folder copy would delete what it is about to copy).
bool refuseCopyIntoItself(const QString& sourceFolder, const QString& target, const char* function)
{
    if (!isSameOrInside(resolvedPath(target), resolvedPath(sourceFolder)))
        return false;
    qWarning() << function << ": target" << target << "lies inside the source" << sourceFolder;
    return true;
}

} // namespace

bool ZLVFileUtils::isBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

QString ZLVFileUtils::getAppPath()
{
    const QString appPath = QCoreApplication::applicationDirPath();
    QDir::setCurrent(appPath);
    return appPath;
}

QString ZLVFileUtils::getAppHotPointPath()
{
    return getAppPath() + QStringLiteral("/HotPoint");
}

QString ZLVFileUtils::getUserHotPointPath()
{
    return getConfigPath() + QStringLiteral("HotPoint");
}

QString ZLVFileUtils::getSkinImagePath()
{
    return getAppPath() + QStringLiteral("/skin/image/");
}

QString ZLVFileUtils::getLanguagePath(const QString& name)
{
    return getAppPath() + QStringLiteral("/language/") + name;
}

QString ZLVFileUtils::getConfigPath()
{
    const QString editionFolder = RunTimeInfo::instance()->getEdition() != 0
        ? QStringLiteral("VERSION_HOME") : QStringLiteral("VERSON_FOREIGN");
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QLatin1Char('/') + editionFolder + QLatin1Char('/');
    if (!QDir().mkpath(path))
        qDebug() << "mkpath failed:" << path;
    return path;
}

bool ZLVFileUtils::isDirExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool ZLVFileUtils::isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool ZLVFileUtils::isProjectFile(const QString& path)
{
    return FileNameSuffix::isProjectFile(path);
}

QString ZLVFileUtils::readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString ZLVFileUtils::loadQss(const QString& name)
{
    return ZLVSkin::styleSheet(name);
}

bool ZLVFileUtils::copyFile(const QString& source, const QString& target, bool overwrite)
{
    if (source == target)
        return true;
    if (!QFileInfo::exists(source))
        return false;
    if (isSameExistingEntry(source, target))
        return true;
    const QFileInfo targetInfo(target);
    if (overwrite && (targetInfo.exists() || targetInfo.isSymLink()))
        QFile::remove(target);
    return copyChecked(source, target);
}

namespace {

bool sameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!first.atEnd()) {
        if (first.read(chunk) != second.read(chunk))
            return false;
    }
    return true;
}

} // namespace

QString ZLVFileUtils::copyKeepingOthers(const QString& source, const QString& folder)
{
    const QFileInfo info(source);
    if (!info.isFile())
        return QString();
    QString name = info.fileName();
    QString target = folder + QLatin1Char('/') + name;
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
        if (isSameExistingEntry(source, target) || sameContent(source, target))
            return name;
        do {
            name = QStringLiteral("%1_%2.%3")
                       .arg(info.completeBaseName(),
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")),
                            info.suffix());
            target = folder + QLatin1Char('/') + name;
        } while (QFileInfo(target).exists() || QFileInfo(target).isSymLink());
    }
    return copyChecked(source, target) ? name : QString();
}

namespace {

// Copies a tree entry by entry, keeping to one folder: a link is followed
// only to something inside it, and never into a folder the copy is already
// inside (which would copy without end). The tree is walked by descriptor
// from that folder: no step follows a link or enters another file system
// mounted inside, and a file is read from the descriptor that was checked,
// so an entry swapped for a link meanwhile cannot bring in what it leads
// to. Every entry left out is recorded.
class TreeCopy
{
public:
    enum class Mode {
        KeepExisting, // copyDirectory: files the target has stay; copies are synced
        Replace,      // copyPathInside: target files are replaced; copies are not synced
    };

    TreeCopy(Mode mode, bool writable, const QString& within)
        : m_mode(mode)
        , m_writable(writable)
        , m_within(resolvedPath(within))
    {
        // The walk starts at the folder within, or at the folder of a file.
        m_top = QFileInfo(m_within).isDir() ? m_within : QFileInfo(m_within).absolutePath();
        m_root = HeldFolder::open(m_top, &m_rootRefusal);
    }

    // The entry at source, which may be reached through links inside the folder.
    void copyTop(const QString& source, const QString& target)
    {
        const QFileInfo info(source);
        const QString real = info.canonicalFilePath();
        if (real.isEmpty()) {
            notCopied(source, info.isSymLink() ? QCoreApplication::translate("ZLVFileUtils", "a link that leads nowhere") : QCoreApplication::translate("ZLVFileUtils", "it does not exist"));
            return;
        }
        if (!isSameOrInside(real, m_within)) {
            m_problems.append({Kind::LinkOut, source, QString()});
            return;
        }
        copyReal(source, real, target);
    }

    ZLVFileUtils::CopyProblems problems() const { return m_problems; }

private:
    using Kind = ZLVFileUtils::CopyProblem::Kind;

    void notCopied(const QString& source, const QString& reason)
    {
        m_problems.append({Kind::NotCopied, source, reason});
    }

    // Records why a step was not taken; a link met where none was is a change.
    void refused(const QString& source, const WalkRefusal& refusal)
    {
        switch (refusal.kind) {
        case WalkRefusal::Kind::Mounted:
            m_problems.append({Kind::Mounted, source, refusal.reason});
            break;
        case WalkRefusal::Kind::Gone:
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "it does not exist"));
            break;
        case WalkRefusal::Kind::Link:
        case WalkRefusal::Kind::Changed:
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "it changed while it was copied"));
            break;
        case WalkRefusal::Kind::None:
        case WalkRefusal::Kind::Failed:
            notCopied(source, refusal.reason);
            break;
        }
    }

    // The entry whose resolved path real lies inside the folder, reached
    // step by step from it. Any link on the way appeared after real was
    // resolved: it is not followed.
    void copyReal(const QString& source, const QString& real, const QString& target)
    {
        if (!m_root.isOpen()) {
            refused(source, m_rootRefusal);
            return;
        }
        QStringList steps;
        if (real != m_top)
            steps = real.mid(m_top.size() + (m_top.endsWith(QLatin1Char('/')) ? 0 : 1)).split(QLatin1Char('/'));
        if (steps.isEmpty()) {
            copyFolder(m_root, real, source, target);
            return;
        }
        const QString name = steps.takeLast();
        WalkRefusal refusal;
        const HeldFolder folder = m_root.descend(steps, &refusal);
        if (!folder.isOpen()) {
            refused(source, refusal);
            return;
        }
        // A folder's listed inode tells a folder mounted over it; a file's
        // would cost a reading of its folder for every file the publish names.
        const HeldFolder::Type type = folder.typeOf(name);
        const HeldFolder::Entry entry{name, type == HeldFolder::Type::Folder ? folder.entry(name).inode : 0, type};
        if (type == HeldFolder::Type::Link)
            refused(source, {WalkRefusal::Kind::Changed, QString()});
        else
            copyEntryIn(folder, entry, real, source, target);
    }

    void copyEntryIn(const HeldFolder& folder, const HeldFolder::Entry& entry, const QString& real,
                     const QString& source, const QString& target)
    {
        switch (entry.type) {
        case HeldFolder::Type::Link:
            copyTop(source, target); // resolved, and reached again from the folder
            return;
        case HeldFolder::Type::Folder: {
            WalkRefusal refusal;
            const HeldFolder inside = folder.child(entry.name, entry.inode, &refusal);
            if (inside.isOpen())
                copyFolder(inside, real, source, target);
            else
                refused(source, refusal);
            return;
        }
        case HeldFolder::Type::File:
            copyFile(folder, entry, source, target);
            return;
        case HeldFolder::Type::Other:
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "neither a file nor a folder"));
            return;
        case HeldFolder::Type::None:
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "it does not exist"));
            return;
        }
    }

    void copyFolder(const HeldFolder& folder, const QString& real, const QString& source, const QString& target)
    {
        for (const QString& inside : qAsConst(m_copying)) {
            if (isSameOrInside(inside, real)) {
                m_problems.append({Kind::LinkLoop, source, QString()});
                return;
            }
        }
        QVector<HeldFolder::Entry> entries;
        QString error;
        if (!folder.entries(&entries, &error)) {
            notCopied(source, error);
            return;
        }
        const QFileInfo targetInfo(target);
        if (!targetInfo.isDir() && !QDir().mkdir(target)) {
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "the folder %1 cannot be made").arg(QDir::toNativeSeparators(target)));
            return;
        }
        m_copying.append(real);
        for (const HeldFolder::Entry& entry : qAsConst(entries)) {
            const QString slash = QStringLiteral("/");
            copyEntryIn(folder, entry, real + (real.endsWith(slash) ? QString() : slash) + entry.name,
                        source + slash + entry.name, target + slash + entry.name);
        }
        m_copying.removeLast();
    }

    void copyFile(const HeldFolder& folder, const HeldFolder::Entry& entry, const QString& source,
                  const QString& target)
    {
        const QFileInfo targetInfo(target);
        const bool there = targetInfo.exists() || targetInfo.isSymLink();
        const bool replaced = m_mode == Mode::Replace
            || (entry.name == QLatin1String("config.txt") && targetInfo.isFile());
        if (m_mode == Mode::KeepExisting && m_writable)
            makeOwnerWritable(target);
        if (there && !replaced)
            return; // an existing target keeps its content
        PinnedFile in;
        WalkRefusal refusal;
        if (!in.openIn(folder, entry.name, entry.inode, &refusal)) {
            refused(source, refusal);
            return;
        }
        if (m_mode == Mode::KeepExisting && there)
            makeOwnerWritable(target);
        if (there && !QFile::remove(target)) {
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "%1 cannot be replaced").arg(QDir::toNativeSeparators(target)));
            return;
        }
        QString reason;
        const bool copied = m_mode == Mode::Replace ? copyUnsynced(in, target, &reason) : copyChecked(in, target, &reason);
        if (!copied)
            notCopied(source, reason);
    }

    const Mode m_mode;
    const bool m_writable;
    const QString m_within;    // resolved
    QString m_top;             // resolved: the folder the walk starts at
    HeldFolder m_root;         // m_top, held
    WalkRefusal m_rootRefusal; // why m_root could not be held
    QStringList m_copying;     // resolved folders on the way to the entry at hand
    ZLVFileUtils::CopyProblems m_problems;
};

} // namespace

ZLVFileUtils::CopyProblems ZLVFileUtils::copyDirectory(const QString& source, const QString& target, bool writable,
                                                       const QString& within)
{
    const auto refused = [&source](const QString& reason) {
        return CopyProblems{{CopyProblem::Kind::NotCopied, source, reason}};
    };
    if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isDir())
        return refused(QCoreApplication::translate("ZLVFileUtils", "not a folder"));
    if (isSameExistingEntry(source, target))
        return {}; // every file is already there
    if (refuseCopyIntoItself(source, target, "copyDirectory"))
        return refused(QCoreApplication::translate("ZLVFileUtils", "the copy would lie inside it"));

    TreeCopy copy(TreeCopy::Mode::KeepExisting, writable, within.isEmpty() ? source : within);
    copy.copyTop(source, target);
    return copy.problems();
}

ZLVFileUtils::CopyProblems ZLVFileUtils::copyPathInside(const QString& source, const QString& target,
                                                        const QString& within)
{
    if (source.isEmpty() || target.isEmpty())
        return {{CopyProblem::Kind::NotCopied, source, QCoreApplication::translate("ZLVFileUtils", "no path")}};
    if (isSameExistingEntry(source, target))
        return {}; // replacing a file by itself would delete it
    if (QFileInfo(source).isDir() && refuseCopyIntoItself(source, target, "copyPath"))
        return {{CopyProblem::Kind::NotCopied, source,
                 QCoreApplication::translate("ZLVFileUtils", "the copy would lie inside it")}};

    TreeCopy copy(TreeCopy::Mode::Replace, false, within.isEmpty() ? source : within);
    copy.copyTop(source, target);
    return copy.problems();
}

bool ZLVFileUtils::copyPath(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
        return false;
    if (isSameExistingEntry(source, target))
        return true; // replacing a file by itself would delete it

    if (sourceInfo.isDir()) {
        if (refuseCopyIntoItself(source, target, "copyPath"))
            return false;
        const QFileInfo targetInfo(target);
        if (!targetInfo.isDir() && !targetInfo.dir().mkdir(targetInfo.fileName()))
            return false;
        const QFileInfoList entries = QDir(source).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (!copyPath(entry.filePath(), target + QLatin1Char('/') + entry.fileName()))
                return false;
        }
        return true;
    }

    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink())
        return QFile::remove(target) && copyUnsynced(source, target);
    if (copyUnsynced(source, target))
        return true;
    QDir().mkpath(targetInfo.absolutePath());
    return copyUnsynced(source, target);
}

bool ZLVFileUtils::removeDirectory(const QString& path)
{
    if (path.isEmpty())
        return true; // names no folder (QDir would take it for the current one)
    const QFileInfo info(path);
    if (info.isSymLink())
        return DescriptorTree::removeFileOrLink(path); // the link goes, never what it leads to
    if (!info.isDir())
        return true;
    return DescriptorTree::remove(path);
}

bool ZLVFileUtils::removeFile(const QString& path)
{
    return DescriptorTree::removeFileOrLink(path);
}

bool ZLVFileUtils::removeInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    const QString cleanPath = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
    if (!cleanPath.startsWith(cleanFolder + QLatin1Char('/')) || cleanPath.size() <= cleanFolder.size() + 1) {
        qWarning() << "remove: not inside" << folder << ", kept:" << path;
        return false;
    }
    // Every folder on the way must be a real one of folder's file system:
    // through a link or a mount the path would lead out of folder. The folder
    // given itself may be a link. Held step by step, so that no step can be
    // swapped for a link once it was looked at.
    QStringList steps = cleanPath.mid(cleanFolder.size() + 1).split(QLatin1Char('/'));
    const QString name = steps.takeLast();
    WalkRefusal refusal;
    const HeldFolder top = HeldFolder::open(cleanFolder, &refusal);
    const HeldFolder parent = top.isOpen() ? top.descend(steps, &refusal) : HeldFolder();
    if (!parent.isOpen()) {
        switch (refusal.kind) {
        case WalkRefusal::Kind::Gone:
        case WalkRefusal::Kind::Changed:
            return true; // nothing can lie below it
        case WalkRefusal::Kind::Link:
            qWarning() << "remove: the path passes through a link, kept:" << path;
            return false;
        default:
            qWarning() << "remove: kept" << path << ":" << refusal.reason;
            return false;
        }
    }
    return DescriptorTree::removeIn(parent, name);
}

QString ZLVFileUtils::dialogStartFolder(const QString& lastUsed)
{
    if (!lastUsed.trimmed().isEmpty()) {
        QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(lastUsed)));
        if (info.isAbsolute()) {
            if (info.isFile())
                return info.absolutePath();
            QString folder = info.absoluteFilePath();
            while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).absolutePath())
                folder = QFileInfo(folder).absolutePath();
            // The root of the file system is no folder the user worked in.
            if (QFileInfo(folder).isDir() && !QDir(folder).isRoot())
                return folder;
        }
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
