/*
 * Works out where a hotspot's pictures lie, copies media into the project folder under names that
 * hit nothing already there, and replaces a hotspot's photo folder as a whole. Single copies run
 * from freePathInProject, which picks a name and asks ProjectContentDoor about the place, to the
 * copy itself. savePhotos takes another path: it fills a staging folder through StagedReplacement,
 * swaps that in, and only then changes the hotspot's list. The set of claimed paths is shared
 * state that ties claimFreePathInProject and releaseClaim to each name choice made in between.
 */
#include "hotspotmedia.h"

#include "abstracthotspot.h"
#include "projectmanger.h"
#include "stagedreplacement.h"
#include "unfinishedreplacements.h"
#include "zlvfileutils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace HotspotMedia {

QStringList photoPaths(AbstractHotspot* hotspot)
{
    const QString folder = AbstractHotspot::photoFolderOf(hotspot->getId());
    QStringList paths;
    for (const QString& name : hotspot->getPhotoList())
        paths << folder + QLatin1Char('/') + name;
    return paths;
}

// Keeps the order of paths but may return fewer entries, so an index into the result does not
// match an index into the hotspot's photo list.
QStringList filesOnDisk(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        if (ZLVFileUtils::isFile(path))
            files << path;
        else
            qCritical() << "picture missing:" << path;
    }
    return files;
}

QStringList photoFiles(AbstractHotspot* hotspot)
{
    return filesOnDisk(photoPaths(hotspot));
}

// The base ends at the first dot and the suffix starts after the last one, so "a.b.jpg" becomes
// "a_<stamp>.jpg" and the middle part is dropped. Nothing here checks that the result is free:
// callers loop until it is.
QString clashName(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // The three values go in with one arg call, so a "%1" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral("%1_%2.%3").arg(base, stamp, info.suffix());
}

namespace {

// Targets of copies still running (GUI thread only).
QSet<QString>& claimedPaths()
{
    static QSet<QString> claimed;
    return claimed;
}

bool isThere(const QString& path)
{
    // A claimed target may have no file on disk yet, so the set is asked before the disk. Paths
    // are cleaned here as they are on insert and remove, so that "a//b.jpg" and "a/b.jpg" count as
    // one.
    if (claimedPaths().contains(QDir::cleanPath(path)))
        return true;
    const QFileInfo info(path);
    return info.exists() || info.isSymLink(); // a link leading nowhere is someone's too
}

} // namespace

QString freeName(const QString& folder, const QString& fileName)
{
    if (!isThere(folder + QLatin1Char('/') + fileName))
        return fileName;
    QString name = clashName(fileName);
    // The stamp counts milliseconds, so a name that is taken gives way to another as soon as the
    // clock moves on; the loop simply asks again until then.
    while (isThere(folder + QLatin1Char('/') + name))
        name = clashName(fileName);
    return name;
}

QString freePathInProject(const QString& folder, const QString& fileName, QString* error)
{
    const QString path = folder + QLatin1Char('/') + freeName(folder, fileName);
    // The verdict is asked for the full target path, before anything is written to it. ThroughLink
    // and Outside are the two verdicts that refuse it.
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

// Each non-empty result needs one releaseClaim with the same path. The set lives as long as the
// program, so a claim left in it makes later copies of that name take a clash name even when no
// file is there.
QString claimFreePathInProject(const QString& folder, const QString& fileName, QString* error)
{
    const QString path = freePathInProject(folder, fileName, error);
    if (!path.isEmpty())
        claimedPaths().insert(QDir::cleanPath(path));
    return path;
}

void releaseClaim(const QString& path)
{
    claimedPaths().remove(QDir::cleanPath(path));
}

bool liesIn(const QString& path, const QString& folder)
{
    // Compares text and looks at the direct parent alone: "p/x/a.jpg" lies in "p/x", while
    // "p/x/sub/a.jpg" does not. The folder must come without a trailing slash, since path()
    // returns none.
    return QFileInfo(path).path() == folder;
}

QString copyInto(const QString& source, const QString& folder, QString* error)
{
    if (liesIn(source, folder))
        return source;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("HotspotMedia", "cannot make %1").arg(folder);
        return QString();
    }
    // No claim is taken, because the copy ends within this call.
    const QString target = freePathInProject(folder, QFileInfo(source).fileName(), error);
    if (target.isEmpty())
        return QString();
    if (!ZLVFileUtils::copyFile(source, target, false)) {
        if (error)
            *error = QCoreApplication::translate("HotspotMedia", "cannot copy %1 to %2").arg(source, target);
        return QString();
    }
    return target;
}

// Gathers the used paths at the moment of the call, so make a new door after scenes or hotspots
// have changed rather than keeping an old one.
ProjectContentDoor contentDoor()
{
    const ProjectManger* project = ProjectManger::instance();
    return ProjectContentDoor(project->m_projectDir, project->usedContentPaths());
}

void withdrawPendingDelete(const QString& path)
{
    ProjectManger::instance()->withdrawDeletePath(path);
}

namespace {

// Two files of the same bytes (read in full: photos are small).
bool sameContent(const QString& one, const QString& other)
{
    QFile first(one);
    QFile second(other);
    if (QFileInfo(other).isSymLink() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)
        || first.size() != second.size())
        return false;
    return first.readAll() == second.readAll();
}

// Returns false so that a caller can log, report and leave in one statement; the message is logged
// even when the caller passed no error string.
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
    const int id = hotspot->getId();
    const QString folder = AbstractHotspot::photoFolderOf(id);
    const QString parent = QFileInfo(folder).path();
    const QString entry = QFileInfo(folder).fileName();
    const QString work = UnfinishedReplacements::photoWorkFolder(ProjectManger::instance()->m_projectDir, id);
    // Behind a link the folders below are the user's: their files are
    // neither renamed nor removed.
    const ProjectContentDoor door = contentDoor();
    const ProjectContentDoor::Verdict verdict = door.check(work);
    if (verdict == ProjectContentDoor::ThroughLink || verdict == ProjectContentDoor::Outside)
        return fail(error, QCoreApplication::translate("HotspotMedia", "cannot replace %1: it lies behind a link or outside the project").arg(folder));
    // The folder moves aside whole, and leaves with the save: what another
    // project file of the folder shows from it stays where that file names it.
    if (door.isNamedByAnotherProjectFile(folder))
        return fail(error, QCoreApplication::translate("HotspotMedia",
                                                       "The pictures of %1 are not replaced: another project file "
                                                       "in the project's folder shows them too.")
                               .arg(QDir::toNativeSeparators(folder)));
    switch (UnfinishedReplacements::waitingAt(work)) {
    case UnfinishedReplacements::Waiting::Nothing:
    case UnfinishedReplacements::Waiting::ForSave:
        break;
    case UnfinishedReplacements::Waiting::SaveRunning:
        return fail(error, QCoreApplication::translate("HotspotMedia", "cannot replace %1 while the project is being saved").arg(folder));
    case UnfinishedReplacements::Waiting::Unclaimed:
        return fail(error, QCoreApplication::translate("HotspotMedia", "cannot replace %1: %2 holds a replacement the saved project does not settle")
                               .arg(folder, work));
    }
    // The saved project's photos stay aside until a save names the new ones.
    StagedReplacement replacement(parent, work, door);
    QString reason;
    if (!replacement.begin(&reason))
        return fail(error, QCoreApplication::translate("HotspotMedia", "cannot replace %1: %2").arg(folder, reason));
    const QString staging = replacement.stagedPath(entry);
    if (!QDir().mkpath(staging)) {
        // From here to the commit, each failure abandons the staged files before returning. The
        // hotspot's folder and list have not been touched by then.
        replacement.abandon();
        return fail(error, QCoreApplication::translate("HotspotMedia", "cannot make %1").arg(staging));
    }
    // With a replacement already waiting, the hotspot's list holds unsaved names, so the saved
    // side comes from the waiting record. Saved A, replaced by B, then by C without a save
    // between: the new record goes from A to C.
    const QString savedContent = replacement.isWaiting() ? replacement.waitingRecord().savedContent
                                                         : UnfinishedReplacements::photoContent(hotspot->getPhotoList());

    QStringList names;
    QSet<QString> taken;
    for (const QString& file : files) {
        QString name = QFileInfo(file).fileName();
        // Settles clashes among the chosen files themselves: "x/p.jpg" and "y/p.jpg" give "p.jpg"
        // and "p_<stamp>.jpg". names stays parallel to files, index by index.
        while (taken.contains(name))
            name = clashName(QFileInfo(file).fileName());
        taken.insert(name);
        names << name;
    }
    // The saved file tells old from new by the list, and a name on both
    // sides is one picture: a new picture under a saved name takes a name of
    // its own, so that a project file naming it finds its own picture
    // whichever side is in place.
    const QStringList savedNames = savedContent.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Added after the loop above, not before it: otherwise a picture that is kept would clash with
    // its own saved name and be renamed each time.
    for (const QString& saved : savedNames)
        taken.insert(saved);
    // While a replacement waits, the saved pictures lie aside in the work folder and the photo
    // folder holds the newer ones, so the comparison must read from the right place.
    const auto savedPicture = [&](const QString& name) {
        return replacement.isWaiting() ? StagedReplacement::keptAsidePath(work, entry + QLatin1Char('/') + name)
                                       : folder + QLatin1Char('/') + name;
    };
    for (int i = 0; i < files.size(); ++i) {
        if (liesIn(files.at(i), folder) || !savedNames.contains(names.at(i))
            || sameContent(files.at(i), savedPicture(names.at(i))))
            continue; // the same picture, or a name of the new side alone
        QString name = clashName(names.at(i));
        while (taken.contains(name))
            name = clashName(names.at(i));
        taken.insert(name);
        names[i] = name;
    }
    // Sources may lie in the hotspot's own folder, which is still in place here; it moves aside in
    // the commit, after the last copy.
    for (int i = 0; i < files.size(); ++i) {
        if (!ZLVFileUtils::copyFile(files.at(i), staging + QLatin1Char('/') + names.at(i), false)) {
            replacement.abandon();
            return fail(error, QCoreApplication::translate("HotspotMedia", "cannot copy %1").arg(files.at(i)));
        }
    }

    StagedReplacement::SwapRecord record;
    record.subject = UnfinishedReplacements::photoSubject(id);
    record.savedContent = savedContent;
    record.newContent = UnfinishedReplacements::photoContent(names);
    const QFileInfo current(folder);
    // Without a folder so far there is nothing to move aside, and the list stays empty. A dangling
    // link still counts as an entry, though exists() denies it.
    const QStringList oldNames = current.exists() || current.isSymLink() ? QStringList{entry} : QStringList();
    if (!replacement.commit(record, oldNames, &reason))
        return fail(error, QCoreApplication::translate("HotspotMedia", "cannot replace %1: %2").arg(folder, reason));
    // A linked folder went aside as a link; what it led to stays the user's.
    if (replacement.isWaiting())
        UnfinishedReplacements::leaveWithNextSave(work, {});
    // The folder may have been put on the delete-on-save list earlier; left there, the next save
    // would remove the new pictures. The hotspot's list changes last, when the files it names are
    // in place.
    withdrawPendingDelete(folder);
    hotspot->setPhotoList(names);
    return true;
}

} // namespace HotspotMedia
