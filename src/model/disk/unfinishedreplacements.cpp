/*
 * Brings replacements that were cut off between old and new content to an end when a project is
 * opened, and answers for them around a save. The open runs three passes: stages inside scene
 * folders, work folders beside them, and plan copies left as ".part". For a work folder, the
 * record and what the project names are turned into a verdict, StagedReplacement does the moving,
 * and what cannot be settled is reported to the user. The path, subject and content helpers give
 * the strings that records are matched against. Work folders leave through the shared
 * delete-on-save list, which leaveWithNextSave fills and waitingAt reads.
 */
#include "unfinishedreplacements.h"

#include "deleteonsavelist.h"
#include "namedinproject.h"
#include "projectcontentdoor.h"
#include "stagedreplacement.h"
#include "userreports.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The pattern in workFolderName spells this suffix out again, so the two must change together or
// workFolderIds stops finding the folders workFolderIn names.
const char* const WorkSuffix = ".replacing";

// Id 7 in "<project>/Scene" gives "<project>/Scene/.7.replacing", next to the scene's own folder
// "7".
QString workFolderIn(const QString& parent, int id)
{
    return parent + QStringLiteral("/.") + QString::number(id) + QLatin1String(WorkSuffix);
}

// A work folder's name, ".<id>.replacing", with the id captured.
const QRegularExpression& workFolderName()
{
    // Nine digits at most keep the id below 1,000,000,000, so toInt() cannot overflow an int.
    // ".7.replacing" yields 7; a name with ten digits does not match and is left alone.
    static const QRegularExpression pattern(QStringLiteral("^\\.(\\d{1,9})\\.replacing$"));
    return pattern;
}

// The ids of the work folders in parent.
QList<int> workFolderIds(const QString& parent)
{
    const QRegularExpression& pattern = workFolderName();
    QList<int> ids;
    // A linked parent is not entered, since its work folders would lie somewhere else on the disk;
    // it yields no ids.
    if (QFileInfo(parent).isSymLink())
        return ids;
    // The names begin with a dot, so QDir::Hidden is needed to see them on Unix. NoSymLinks keeps
    // out a link that merely bears a work folder's name.
    const QStringList names =
        QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            ids << match.captured(1).toInt();
    }
    return ids;
}

// The entries of a scene's folder the open project names as its own: the
// panorama (its preview, thumbnail and tiles are made from it).
QStringList namedInSceneFolder(const NamedInProject& project, int sceneId)
{
    // A scene the project lacks and a scene without a picture both give an empty list, so callers
    // that must tell them apart ask sceneImage themselves.
    QString imageName;
    if (!project.sceneImage(sceneId, &imageName) || imageName.isEmpty())
        return QStringList();
    return {imageName};
}

// The files are all there; *missing the first that is not.
bool isOnDisk(const QStringList& files, QString* missing)
{
    for (const QString& file : files) {
        const QFileInfo entry(file);
        // exists() follows links and is false for a link whose target is gone; the second test
        // counts such a link as present.
        if (!entry.exists() && !entry.isSymLink()) {
            *missing = file;
            return false;
        }
    }
    return true;
}

// With a record from "a.jpg" to "b.jpg", a project naming "a.jpg" rolls back, one naming "b.jpg"
// completes, and one naming "c.jpg" leaves everything undecided.
StagedReplacement::Verdict verdictFor(const StagedReplacement::SwapRecord& record, bool found, const QString& named,
                                      bool recordsComplete)
{
    // In a damaged file, a missing scene or hotspot may just be unreadable, so its absence decides
    // nothing there.
    if (!found)
        return recordsComplete ? StagedReplacement::Verdict::RollBack : StagedReplacement::Verdict::Undecided;
    // The same on both sides: going back loses nothing.
    if (named == record.savedContent)
        return StagedReplacement::Verdict::RollBack;
    if (named == record.newContent)
        return StagedReplacement::Verdict::Complete;
    return StagedReplacement::Verdict::Undecided;
}

} // namespace

QString UnfinishedReplacements::sceneWorkFolder(const QString& projectDir, int sceneId)
{
    return workFolderIn(projectDir + QStringLiteral("/Scene"), sceneId);
}

QString UnfinishedReplacements::photoWorkFolder(const QString& projectDir, int hotspotId)
{
    return workFolderIn(projectDir + QStringLiteral("/Photo"), hotspotId);
}

// Kept out of tr() on purpose of matching: the text is stored in the record and compared exactly
// at a later open, possibly under another language. Changing the wording makes records already on
// disk untrusted.
QString UnfinishedReplacements::sceneSubject(int sceneId)
{
    return QStringLiteral("scene %1").arg(sceneId);
}

QString UnfinishedReplacements::photoSubject(int hotspotId)
{
    return QStringLiteral("photos %1").arg(hotspotId);
}

// The order of the photos counts: the same pictures in another order make a different string, and
// verdictFor then takes them for different content.
QString UnfinishedReplacements::photoContent(const QStringList& photos)
{
    return photos.join(QLatin1Char('\n'));
}

int UnfinishedReplacements::settle(const NamedInProject& project, bool recordsComplete)
{
    const QString projectDir = project.projectDir();
    // Without a project folder the paths below would start at the root of the disk, as "/Scene"
    // and "/Map".
    if (projectDir.isEmpty())
        return 0;
    // C++ does not fix the order in which the operands of a sum run, so no pass may count on
    // another having run before it.
    return settleEarlierLayout(project) + settleWorkFolders(project, recordsComplete)
        + settlePlans(projectDir + QStringLiteral("/Map"));
}

int UnfinishedReplacements::settleEarlierLayout(const NamedInProject& project)
{
    // Earlier versions kept the stage inside the scene's folder, finished by its own markers.
    const QString projectDir = project.projectDir();
    // This door is built without the used content paths that settleWorkFolders hands over; the
    // open project's picture is passed through namedInSceneFolder instead.
    const ProjectContentDoor bare(projectDir);
    const QFileInfoList scenes =
        QDir(projectDir + QStringLiteral("/Scene")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    int settled = 0;
    for (const QFileInfo& scene : scenes) {
        const int id = scene.fileName().toInt();
        QString whyKept;
        // The result and whyKept are independent: a scene can count as settled and still be
        // reported, because part of its stage stays.
        if (StagedReplacement::recoverInFolder(scene.filePath(), bare, namedInSceneFolder(project, id), &whyKept))
            ++settled;
        if (!whyKept.isEmpty())
            tellKept(tr("the picture of scene %1").arg(scene.fileName()), scene.filePath(),
                     scene.filePath() + QLatin1Char('/') + QLatin1String(StagedReplacement::StageName), whyKept);
    }
    return settled;
}

int UnfinishedReplacements::settleWorkFolders(const NamedInProject& project, bool recordsComplete)
{
    const QString projectDir = project.projectDir();
    const ProjectContentDoor door(projectDir, project.usedContentPaths());
    int settled = 0;
    // Both loops below end here, so the count covers scenes and photos alike. Each call either
    // raises it or tells the user why the work folder stays.
    const auto settleOne = [&door, &settled](const QString& what, const QString& folder, const QString& work,
                                             StagedReplacement::Verdict verdict, const QStringList& named,
                                             const QStringList& namedFiles) {
        // Completing drops the old content: never while the new one the file names is gone.
        QString missing;
        // Only Complete needs this check. If the project names "b.jpg" and that file is gone, the
        // old picture set aside may be the last one left, so the work folder is kept and not
        // counted.
        if (verdict == StagedReplacement::Verdict::Complete && !isOnDisk(namedFiles, &missing)) {
            tellKept(what, folder, work,
                     tr("%1, which the project names, is not on disk").arg(QDir::toNativeSeparators(missing)));
            return;
        }
        QString whyKept;
        if (StagedReplacement::settle(folder, work, verdict, door, named, &whyKept))
            ++settled;
        else
            tellKept(what, folder, work, whyKept);
    };
    // The record, when there is one the open can trust; false when the work folder is left alone.
    const auto trustedRecord = [&door](const QString& what, const QString& work, const QString& subject,
                                       StagedReplacement::SwapRecord* record) {
        // A missing record and an untrusted one are treated differently: the first sends the work
        // folder to the trash, the second leaves it untouched. Either way the caller skips to the
        // next id.
        switch (StagedReplacement::readRecord(work, record)) {
        case StagedReplacement::RecordState::Missing:
            trashLeftover(work, door);
            return false;
        case StagedReplacement::RecordState::Untrusted:
            tellUntrusted(what, work);
            return false;
        case StagedReplacement::RecordState::Read:
            break;
        }
        // The subject ties the record to its folder. If ".8.replacing" holds a record for "scene
        // 7", for instance after being copied or renamed, acting on it would change the wrong
        // scene.
        if (record->subject != subject) {
            tellUntrusted(what, work);
            return false;
        }
        return true;
    };

    const QString sceneRoot = projectDir + QStringLiteral("/Scene");
    for (const int id : workFolderIds(sceneRoot)) {
        const QString work = workFolderIn(sceneRoot, id);
        const QString what = tr("the picture of scene %1").arg(id);
        StagedReplacement::SwapRecord record;
        if (!trustedRecord(what, work, sceneSubject(id), &record))
            continue;
        // For a scene, the swapped entries lie inside "Scene/<id>", so that is the folder to
        // settle; the photo loop passes the Photo folder itself.
        const QString folder = sceneRoot + QLatin1Char('/') + QString::number(id);
        if (!QFileInfo(folder).isDir()) {
            // The scene's folder left with a save: its swap may go too, where the user can still find it.
            trashLeftover(work, door);
            continue;
        }
        QString named;
        // found is kept apart from the name, because a scene without a picture and a scene that is
        // absent lead to different verdicts.
        const bool found = project.sceneImage(id, &named);
        const QStringList namedHere = namedInSceneFolder(project, id);
        QStringList namedFiles;
        // settle() wants bare entry names to protect, while isOnDisk needs full paths, hence the
        // two lists.
        for (const QString& name : namedHere)
            namedFiles << folder + QLatin1Char('/') + name;
        settleOne(what, folder, work, verdictFor(record, found, named, recordsComplete), namedHere,
                  namedFiles);
    }

    const QString photoRoot = projectDir + QStringLiteral("/Photo");
    for (const int id : workFolderIds(photoRoot)) {
        const QString work = workFolderIn(photoRoot, id);
        const QString what = tr("the pictures of hotspot %1").arg(id);
        StagedReplacement::SwapRecord record;
        if (!trustedRecord(what, work, photoSubject(id), &record))
            continue;
        // A photo swap moves its hotspot's folder and nothing else of the Photo folder.
        const QStringList own{QString::number(id)};
        const auto onlyOwn = [&own](const QStringList& names) {
            // all_of is true for an empty list, so a record that owns or leaves nothing passes.
            // For hotspot 12, the name "12" passes, while a single "13" anywhere refuses the whole
            // swap before another hotspot's photos can move.
            return std::all_of(names.cbegin(), names.cend(), [&own](const QString& name) { return own.contains(name); });
        };
        if (!onlyOwn(record.owned) || !onlyOwn(record.leaving) || !onlyOwn(StagedReplacement::keptAside(work))) {
            tellUntrusted(what, work);
            continue;
        }
        QStringList photos;
        const bool found = project.hotspotPhotos(id, &photos);
        // The list is joined just as the record holds it, so the verdict is a plain string
        // comparison. For a hotspot not found, verdictFor returns before it looks at this value.
        const QString named = found ? photoContent(photos) : QString();
        QStringList namedFiles;
        for (const QString& photo : photos)
            namedFiles << photoRoot + QLatin1Char('/') + QString::number(id) + QLatin1Char('/') + photo;
        // What is protected is an entry of the Photo folder, so it is the hotspot's folder name,
        // not the names of the photos in it.
        settleOne(what, photoRoot, work, verdictFor(record, found, named, recordsComplete),
                  found ? own : QStringList(), namedFiles);
    }
    return settled;
}

// A work folder is recognised by its path alone: ".7.replacing" under "Scene" belongs to folder
// "Scene/7", and ".12.replacing" under "Photo" to "Photo" itself. A matching name under any other
// parent is removed like an ordinary path.
bool UnfinishedReplacements::removeAfterSave(const QString& path, const ProjectContentDoor& door)
{
    const QFileInfo work(path);
    const QRegularExpressionMatch match = workFolderName().match(work.fileName());
    const QString parent = work.path();
    const QString kind = QFileInfo(parent).fileName();
    if (!match.hasMatch() || (kind != QLatin1String("Scene") && kind != QLatin1String("Photo")))
        return door.remove(path);
    const bool scene = kind == QLatin1String("Scene");
    const QString folder = scene ? parent + QLatin1Char('/') + match.captured(1) : parent;
    // This has to come before dropSettled, which removes the entries kept aside along with the
    // work folder.
    const QStringList held = StagedReplacement::returnNamedAside(folder, path, door);
    if (held.isEmpty())
        return StagedReplacement::dropSettled(path, door);
    const QString what = scene ? tr("the picture of scene %1").arg(match.captured(1))
                               : tr("the pictures of hotspot %1").arg(match.captured(1));
    tellKept(what, folder, path,
             tr("another project file of the folder names %1 of the old content, and the new content has its name")
                 .arg(held.join(QStringLiteral(", "))));
    // False tells the caller that the path is still on disk.
    return false;
}

// Without a record nothing tells whether the contents are old or new, so they go where the user
// can get them back instead of being deleted.
void UnfinishedReplacements::trashLeftover(const QString& workFolder, const ProjectContentDoor& door)
{
    QString where;
    // If the trash refuses, the folder stays where it is and the user is told so; there is no
    // fallback to deletion.
    if (!door.moveToTrash(workFolder, &where)) {
        tellKept(tr("an earlier replacement"), QFileInfo(workFolder).path(), workFolder,
                 tr("its record is gone, and the trash does not take what is left"));
        return;
    }
    qWarning() << "load: a replacement's work folder without a record went to the trash:" << workFolder << where;
    UserReports::later(
        tr("An earlier replacement left %1 without its record; what it held may still be needed and was moved to "
           "the trash: %2.")
            .arg(QDir::toNativeSeparators(workFolder), QDir::toNativeSeparators(where)));
}

// The message promises that nothing was moved or deleted, so call this before any step that
// changes the work folder or its target.
void UnfinishedReplacements::tellUntrusted(const QString& what, const QString& workFolder)
{
    qWarning() << "load: a replacement's record cannot be read or trusted, nothing of it moves:" << workFolder;
    UserReports::later(
        tr("The unfinished replacement of %1 cannot be settled: its record in %2 cannot be read, or names files "
           "that are not its own. Nothing was moved or deleted; the files in that folder stay there. Look through "
           "them, and remove the folder yourself once you no longer need them.")
            .arg(what, QDir::toNativeSeparators(workFolder)));
}

// why is set in the middle of a sentence and followed by a full stop, so pass a clause without
// closing punctuation.
void UnfinishedReplacements::tellKept(const QString& what, const QString& folder, const QString& workFolder,
                                      const QString& why)
{
    qWarning() << "load: a replacement stays unsettled:" << workFolder << why;
    // All four values go into one arg() call, which replaces them in a single pass; a "%1" inside
    // a file name is therefore not taken for a placeholder.
    UserReports::later(
        tr("The unfinished replacement of %1 could not be settled: %2. Nothing was deleted: the files in use stay "
           "in %3, and those set aside stay in %4.")
            .arg(what, why, QDir::toNativeSeparators(folder), QDir::toNativeSeparators(workFolder)));
}

int UnfinishedReplacements::settlePlans(const QString& mapFolder)
{
    // Earlier versions removed a plan picture before its complete copy
    // "<name>.part" took its name: the copy finishes the replacement.
    if (QFileInfo(mapFolder).isSymLink())
        return 0;
    int settled = 0;
    const QFileInfoList parts = QDir(mapFolder).entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& part : parts) {
        // Five characters are the length of ".part": "hall.png.part" becomes "hall.png".
        const QString plan = part.filePath().chopped(5);
        const QFileInfo planInfo(plan);
        // While the plan is there, even as a link with no target, its name is not free and the
        // copy stays untouched.
        if (part.isSymLink() || planInfo.exists() || planInfo.isSymLink())
            continue;
        if (QDir().rename(part.filePath(), plan)) {
            qWarning() << "load: the interrupted replacement of a floor plan is completed:" << plan;
            ++settled;
        }
    }
    return settled;
}

UnfinishedReplacements::Waiting UnfinishedReplacements::waitingAt(const QString& workFolder)
{
    const QFileInfo info(workFolder);
    // A link without a target still occupies the path, so it does not count as nothing.
    if (!info.exists() && !info.isSymLink())
        return Waiting::Nothing;
    const DeleteOnSaveList& deletions = DeleteOnSaveList::ofOpenProject();
    // Asked before pending(), so that a path found in both lists is reported as waiting for the
    // next save.
    if (deletions.isQueued(workFolder))
        return Waiting::ForSave;
    if (deletions.pending().contains(workFolder))
        return Waiting::SaveRunning;
    return Waiting::Unclaimed;
}

void UnfinishedReplacements::leaveWithNextSave(const QString& workFolder, const QStringList& leavingPaths)
{
    DeleteOnSaveList& deletions = DeleteOnSaveList::ofOpenProject();
    // Taking out an earlier entry lets the work folder move to the end: a queue of W, x with y
    // leaving becomes x, y, W. Left at its old place, the record would go before the entries it
    // tells of.
    deletions.queued().removeAll(workFolder);
    for (const QString& path : leavingPaths) {
        // A path queued by an earlier swap keeps its place and is not entered twice.
        if (!deletions.isQueued(path))
            deletions.add(path);
    }
    deletions.add(workFolder);
}
