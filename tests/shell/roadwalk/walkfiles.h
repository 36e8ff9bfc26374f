#ifndef WALKFILES_H
#define WALKFILES_H

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace roadwalk {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// A file's digest, a link's target, or empty when there is no file.
inline QByteArray digestOfEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link:" + info.symLinkTarget().toUtf8();
    if (!info.isFile())
        return QByteArray();
    return digestOf(readAll(path));
}

// The lock a program holding the project keeps beside its file, and the
// drafts it writes it from: they come and go with the programs, and name
// nothing of the project.
inline bool isProjectLock(const QString& relative)
{
    return relative == QLatin1String(".zlv.lock") || relative.startsWith(QLatin1String(".zlv.lock."));
}

// Every entry below folder by its relative path: files by digest, links by
// target, folders as "dir"; the project's lock left out.
inline QMap<QString, QByteArray> contentOf(const QString& folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (isProjectLock(relative))
            continue;
        content.insert(relative, it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? QByteArray("dir")
                                                                                      : digestOfEntry(path));
    }
    return content;
}

// The entries of after that differ from before, the new ones marked so.
inline QStringList changedEntries(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed << it.key() + QStringLiteral(" (new)");
    }
    return changed;
}

} // namespace roadwalk

#endif // WALKFILES_H
