#include "desktoptrash.h"
#include "descriptortree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The record the trash keeps beside an entry it holds at where.
QString recordOf(const QString& where)
{
    const QFileInfo entry(where);
    return QDir::cleanPath(entry.absolutePath() + QStringLiteral("/../info/") + entry.fileName()
                           + QStringLiteral(".trashinfo"));
}

} // namespace

bool DesktopTrash::move(const QString& path, QString* whereInTrash, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        setError(error, QCoreApplication::translate("DesktopTrash", "it is not there"));
        return false;
    }
    // The move is a rename: a mount inside would ride along into the trash,
    // and emptying the trash would then delete what lies on it.
    QString mounted;
    if (DescriptorTree::reachesAnotherFileSystem(info.absoluteFilePath(), &mounted)) {
        setError(error, QCoreApplication::translate("DesktopTrash", "it reaches onto another file system (%1)")
                            .arg(mounted));
        qWarning() << "move to the trash refused, kept:" << path << mounted;
        return false;
    }
    QFile entry(info.absoluteFilePath());
    if (!entry.moveToTrash()) {
        const QString reason = entry.errorString();
        setError(error, reason.isEmpty() ? QCoreApplication::translate("DesktopTrash", "no trash can take it") : reason);
        qWarning() << "move to the trash failed, kept:" << path << reason;
        return false;
    }
    const QString where = entry.fileName();
    if (QFileInfo(where).isRelative()) {
        // No trash folder could be made: the move went below the working
        // directory instead. It comes back, with the record written for it.
        const QFileInfo misplaced(where);
        QDir().rename(misplaced.absoluteFilePath(), info.absoluteFilePath());
        const QDir trash(misplaced.absolutePath() + QStringLiteral("/.."));
        QFile::remove(recordOf(misplaced.absoluteFilePath()));
        trash.rmdir(QStringLiteral("info"));
        trash.rmdir(QStringLiteral("files"));
        setError(error, QCoreApplication::translate("DesktopTrash", "no trash folder could be made for it"));
        qWarning() << "no trash folder to move to, kept:" << path;
        return false;
    }
    if (whereInTrash)
        *whereInTrash = where;
    return true;
}

bool DesktopTrash::putBack(const QString& whereInTrash, const QString& path)
{
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink() || !QDir().rename(whereInTrash, path))
        return false;
    QFile::remove(recordOf(whereInTrash));
    return true;
}
