#include "hotspotmedia.h"

#include "abstracthotspot.h"
#include "projectmanger.h"
#include "zlvfileutils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace HotspotMedia {

QStringList photoFiles(AbstractHotspot* hotspot)
{
    const QString folder = AbstractHotspot::photoFolderOf(hotspot->getId());
    QStringList paths;
    for (const QString& name : hotspot->getPhotoList()) {
        const QString path = folder + QLatin1Char('/') + name;
        if (ZLVFileUtils::isFile(path))
            paths << path;
        else
            qCritical() << QStringLiteral("%1 not exist!").arg(path);
    }
    return paths;
}

QString clashName(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    return QStringLiteral("%1_%2.%3").arg(base, stamp, info.suffix());
}

namespace {

bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink(); // a link leading nowhere is someone's too
}

} // namespace

QString freeName(const QString& folder, const QString& fileName)
{
    if (!isThere(folder + QLatin1Char('/') + fileName))
        return fileName;
    QString name = clashName(fileName);
    while (isThere(folder + QLatin1Char('/') + name))
        name = clashName(fileName);
    return name;
}

QString freePathInProject(const QString& folder, const QString& fileName, QString* error)
{
    const QString path = folder + QLatin1Char('/') + freeName(folder, fileName);
    const ProjectContentDoor::Verdict verdict = ProjectContentDoor(ProjectManger::instance()->m_projectDir).check(path);
    if (verdict == ProjectContentDoor::ThroughLink || verdict == ProjectContentDoor::Outside) {
        if (error)
            *error = QCoreApplication::translate("HotspotMedia",
                                                 "%1 is a link to a folder outside the project, or lies outside it; "
                                                 "nothing is written there")
                         .arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    return path;
}

bool liesIn(const QString& path, const QString& folder)
{
    return QFileInfo(path).path() == folder;
}

QString copyInto(const QString& source, const QString& folder, QString* error)
{
    if (liesIn(source, folder))
        return source;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make %1").arg(folder);
        return QString();
    }
    const QString target = freePathInProject(folder, QFileInfo(source).fileName(), error);
    if (target.isEmpty())
        return QString();
    if (!ZLVFileUtils::copyFile(source, target, false)) {
        if (error)
            *error = QStringLiteral("cannot copy %1 to %2").arg(source, target);
        return QString();
    }
    return target;
}

ProjectContentDoor contentDoor()
{
    const ProjectManger* project = ProjectManger::instance();
    return ProjectContentDoor(project->m_projectDir, project->usedContentPaths());
}

void withdrawPendingDelete(const QString& path)
{
    ProjectManger::instance()->m_deletePaths.removeAll(path);
}

namespace {

bool fail(QString* error, const QString& message)
{
    qWarning() << "savePhotos:" << message;
    if (error)
        *error = message;
    return false;
}

} // namespace

bool savePhotos(AbstractHotspot* hotspot, const QStringList& files, QString* error)
{
    if (!hotspot || files.isEmpty())
        return true;
    const QString folder = AbstractHotspot::photoFolderOf(hotspot->getId());
    const QString staging = folder + QStringLiteral(".new");
    // Behind a link the folders below are the user's: their files are
    // neither renamed nor removed.
    const ProjectContentDoor door = contentDoor();
    const ProjectContentDoor::Verdict verdict = door.check(staging);
    if (verdict == ProjectContentDoor::ThroughLink || verdict == ProjectContentDoor::Outside)
        return fail(error, QStringLiteral("cannot replace %1: it lies behind a link or outside the project").arg(folder));
    if (!door.remove(staging) || !QDir().mkpath(staging))
        return fail(error, QStringLiteral("cannot make %1").arg(staging));
    const auto clearAway = [&door](const QString& path) {
        if (!door.remove(path))
            qWarning() << "hotspot media: left in place:" << path;
    };

    QStringList names;
    QSet<QString> taken;
    for (const QString& file : files) {
        QString name = QFileInfo(file).fileName();
        while (taken.contains(name))
            name = clashName(QFileInfo(file).fileName());
        if (!ZLVFileUtils::copyFile(file, staging + QLatin1Char('/') + name, false)) {
            clearAway(staging);
            return fail(error, QStringLiteral("cannot copy %1").arg(file));
        }
        taken.insert(name);
        names << name;
    }

    const QString old = folder + QStringLiteral(".old");
    clearAway(old);
    const bool hadFolder = QFileInfo(folder).isDir();
    if (hadFolder && !QDir().rename(folder, old)) {
        clearAway(staging);
        return fail(error, QStringLiteral("cannot replace %1").arg(folder));
    }
    if (!QDir().rename(staging, folder)) {
        if (hadFolder)
            QDir().rename(old, folder);
        clearAway(staging);
        return fail(error, QStringLiteral("cannot replace %1").arg(folder));
    }
    // A linked folder goes as a link; what it led to stays the user's.
    clearAway(old);
    withdrawPendingDelete(folder);
    hotspot->setPhotoList(names);
    return true;
}

} // namespace HotspotMedia
