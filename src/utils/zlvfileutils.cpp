#include "zlvfileutils.h"
#include "checkedfilewriter.h"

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

// A copy that lands whole or leaves nothing at target: QFile::copy closes
// its file without checking that the last buffered bytes reached the disk.
// Never writes over an entry already at target, nor through a link there.
[[nodiscard]] bool copyChecked(const QString& source, const QString& target, QString* error = nullptr)
{
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("ZLVFileUtils", "something else is already there");
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    QString readError;
    const bool copied = CheckedFileWriter::writeWith(target, [&in, &readError](QIODevice& out) {
        constexpr qint64 chunk = 1 << 20;
        QByteArray buffer(int(qMin(chunk, qMax<qint64>(in.size(), 1))), Qt::Uninitialized);
        for (;;) {
            const qint64 read = in.read(buffer.data(), buffer.size());
            if (read == 0)
                return true;
            if (read < 0) {
                readError = in.errorString();
                return false;
            }
            if (out.write(buffer.constData(), read) != read)
                return false;
        }
    }, error);
    if (copied)
        QFile::setPermissions(target, in.permissions());
    else if (error && !readError.isEmpty())
        *error = readError;
    return copied;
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
[[nodiscard]] bool copyUnsynced(const QString& source, const QString& target, QString* error = nullptr)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = in.isOpen() ? out.errorString() : in.errorString();
        return false;
    }
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer(int(qMin(chunk, qMax<qint64>(in.size(), 1))), Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read == 0)
            break;
        if (read < 0 || out.write(buffer.constData(), read) != read) {
            if (error)
                *error = read < 0 ? in.errorString() : out.errorString();
            discardUnfinished(&out);
            return false;
        }
    }
    if (!out.flush()) {
        if (error)
            *error = out.errorString();
        discardUnfinished(&out);
        return false;
    }
    out.setPermissions(in.permissions());
    return true;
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
    return path.endsWith(QLatin1String(".zlv"), Qt::CaseSensitive);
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
// inside (which would copy without end). Every entry left out is recorded.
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
    }

    void copyEntry(const QString& source, const QString& target)
    {
        const QFileInfo info(source);
        // Below the tree's top only a link can lead elsewhere.
        if (info.isSymLink() || (m_copying.isEmpty() && info.exists())) {
            const QString real = info.canonicalFilePath();
            if (real.isEmpty()) {
                notCopied(source, QCoreApplication::translate("ZLVFileUtils", "a link that leads nowhere"));
                return;
            }
            if (!isSameOrInside(real, m_within)) {
                m_problems.append({Kind::LinkOut, source, QString()});
                return;
            }
        }
        if (info.isDir())
            copyFolder(source, target);
        else if (info.isFile())
            copyFile(source, target);
        else if (info.exists())
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "neither a file nor a folder"));
        else
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "it does not exist"));
    }

    ZLVFileUtils::CopyProblems problems() const { return m_problems; }

private:
    using Kind = ZLVFileUtils::CopyProblem::Kind;

    void notCopied(const QString& source, const QString& reason)
    {
        m_problems.append({Kind::NotCopied, source, reason});
    }

    void copyFolder(const QString& source, const QString& target)
    {
        const QString real = QFileInfo(source).canonicalFilePath();
        for (const QString& inside : qAsConst(m_copying)) {
            if (isSameOrInside(inside, real)) {
                m_problems.append({Kind::LinkLoop, source, QString()});
                return;
            }
        }
        const QFileInfo targetInfo(target);
        if (!targetInfo.isDir() && !QDir().mkdir(target)) {
            notCopied(source, QCoreApplication::translate("ZLVFileUtils", "the folder %1 cannot be made")
                                  .arg(QDir::toNativeSeparators(target)));
            return;
        }
        m_copying.append(real);
        const QFileInfoList entries = QDir(source).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries)
            copyEntry(source + QLatin1Char('/') + entry.fileName(), target + QLatin1Char('/') + entry.fileName());
        m_copying.removeLast();
    }

    void copyFile(const QString& source, const QString& target)
    {
        QString reason;
        const QFileInfo targetInfo(target);
        const bool there = targetInfo.exists() || targetInfo.isSymLink();
        if (m_mode == Mode::Replace) {
            if (there && !QFile::remove(target))
                notCopied(source, QCoreApplication::translate("ZLVFileUtils", "%1 cannot be replaced")
                                      .arg(QDir::toNativeSeparators(target)));
            else if (!copyUnsynced(source, target, &reason))
                notCopied(source, reason);
            return;
        }
        if (m_writable)
            makeOwnerWritable(target);
        if (QFileInfo(source).fileName() == QLatin1String("config.txt") && targetInfo.isFile()) {
            makeOwnerWritable(target);
            if (!QFile::remove(target)) {
                notCopied(source, QCoreApplication::translate("ZLVFileUtils", "%1 cannot be replaced")
                                      .arg(QDir::toNativeSeparators(target)));
                return;
            }
        } else if (there) {
            return; // an existing target keeps its content
        }
        if (!copyChecked(source, target, &reason))
            notCopied(source, reason);
    }

    const Mode m_mode;
    const bool m_writable;
    const QString m_within;    // resolved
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
    copy.copyEntry(source, target);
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
    copy.copyEntry(source, target);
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
        return QFile::remove(path); // the link goes, never what it leads to
    if (!info.isDir())
        return true;
    // Entries of a folder that is not writable cannot be removed.
    if (!info.isWritable())
        QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    bool ok = true;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (!removeDirectory(entry.filePath()))
                ok = false;
        } else {
            makeOwnerWritable(entry.filePath());
            if (!QFile::remove(entry.filePath()))
                ok = false;
        }
    }
    if (!QDir().rmdir(info.absoluteFilePath()))
        ok = false;
    return ok;
}

bool ZLVFileUtils::removeFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !(info.isSymLink() || info.isFile()))
        return true;
    makeOwnerWritable(path);
    return QFile::remove(path);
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
    // Every folder on the way must be a real one: through a link the path
    // would lead out of folder. The folder given itself may be a link.
    const QStringList steps = cleanPath.mid(cleanFolder.size() + 1).split(QLatin1Char('/'));
    QString walked = cleanFolder;
    for (int i = 0; i + 1 < steps.size(); ++i) {
        walked += QLatin1Char('/') + steps.at(i);
        const QFileInfo step(walked);
        if (step.isSymLink()) {
            qWarning() << "remove: the path passes through the link" << walked << ", kept:" << path;
            return false;
        }
        if (!step.isDir())
            return true; // nothing can lie below it
    }
    const QFileInfo target(cleanPath);
    if (target.isDir() && !target.isSymLink())
        return removeDirectory(cleanPath);
    return removeFile(cleanPath);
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
