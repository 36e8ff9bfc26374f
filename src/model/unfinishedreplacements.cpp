/*
 * Settles the file replacements that were left unfinished in a project's Scene, Photo and Map
 * folders, and ties the work folders of new ones to the next save. settle() finds each work folder
 * by its name, reads its record, compares what the loaded project names with both sides and hands
 * the verdict to StagedReplacement. It therefore needs the project's scenes and hotspots to be
 * loaded first. The subject and content strings are built here so that records and checks use the
 * same form.
 */
#include "unfinishedreplacements.h"

#include "abstracthotspot.h"
#include "projectcontentdoor.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "stagedreplacement.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The same ending is spelled out in the pattern of workFolderIds(); a change to one needs the
// other, or the folders are no longer found.
const char* const WorkSuffix = ".replacing";

QString workFolderIn(const QString& parent, int id)
{
    return parent + QStringLiteral("/.") + QString::number(id) + QLatin1String(WorkSuffix);
}

// The ids of the work folders in parent: ".<id>.replacing".
QList<int> workFolderIds(const QString& parent)
{
    // At most nine digits keep the number within an int: 999999999 fits, while ten digits could
    // overflow.
    static const QRegularExpression pattern(QStringLiteral("^\\.(\\d{1,9})\\.replacing$"));
    QList<int> ids;
    if (QFileInfo(parent).isSymLink())
        return ids;
    const QStringList names =
        QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            ids << match.captured(1).toInt();
    }
    return ids;
}

StagedReplacement::Verdict verdictFor(const StagedReplacement::SwapRecord& record, bool found, const QString& named,
                                      bool recordsComplete)
{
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

QString UnfinishedReplacements::sceneSubject(int sceneId)
{
    return QStringLiteral("scene %1").arg(sceneId);
}

QString UnfinishedReplacements::photoSubject(int hotspotId)
{
    return QStringLiteral("photos %1").arg(hotspotId);
}

// The order of the photos is part of the text, so the same pictures in another order count as
// different content.
QString UnfinishedReplacements::photoContent(const QStringList& photos)
{
    return photos.join(QLatin1Char('\n'));
}

// Returns how many replacements were settled, over all three kinds. Without a project folder there
// is nothing to look at, and the paths below would start at the root.
int UnfinishedReplacements::settle(const ProjectManger& project, bool recordsComplete)
{
    const QString projectDir = project.m_projectDir;
    if (projectDir.isEmpty())
        return 0;
    int settled = 0;
    // Earlier versions kept the stage inside the scene's folder, finished by its own markers.
    const ProjectContentDoor bare(projectDir);
    const QFileInfoList scenes =
        QDir(projectDir + QStringLiteral("/Scene")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& scene : scenes) {
        if (StagedReplacement::recoverInFolder(scene.filePath(), bare))
            ++settled;
    }
    return settled + settleWorkFolders(project, recordsComplete) + settlePlans(projectDir + QStringLiteral("/Map"));
}

int UnfinishedReplacements::settleWorkFolders(const ProjectManger& project, bool recordsComplete)
{
    const QString projectDir = project.m_projectDir;
    // This door knows the paths the project uses, unlike the one for the earlier layout.
    const ProjectContentDoor door(projectDir, project.usedContentPaths());
    int settled = 0;
    const auto settleOne = [&door, &settled](const QString& folder, const QString& work,
                                             StagedReplacement::Verdict verdict) {
        if (StagedReplacement::settle(folder, work, verdict, door))
            ++settled;
    };
    const auto dropUnreadable = [&door](const QString& work) {
        // The record goes last of all: without one the rest is what a landed
        // save or a finished settling had already let go.
        if (!door.remove(work))
            qWarning() << "load: a replacement's work folder without a record stays:" << work;
    };

    const QString sceneRoot = projectDir + QStringLiteral("/Scene");
    for (const int id : workFolderIds(sceneRoot)) {
        const QString work = workFolderIn(sceneRoot, id);
        StagedReplacement::SwapRecord record;
        // The subject has to match the id in the folder's name, so that a record belonging to
        // something else is not applied to this scene.
        if (!StagedReplacement::readRecord(work, &record) || record.subject != sceneSubject(id)) {
            dropUnreadable(work);
            continue;
        }
        const QString folder = sceneRoot + QLatin1Char('/') + QString::number(id);
        if (!QFileInfo(folder).isDir()) {
            dropUnreadable(work); // the scene's folder left with a save: so does its swap
            continue;
        }
        const SceneManage* scene = project.findScene(id);
        // A scene without data names nothing and gives an empty string, which is compared like any
        // other content.
        const QString named = scene && scene->getData() ? scene->getData()->imageName : QString();
        settleOne(folder, work, verdictFor(record, scene != nullptr, named, recordsComplete));
    }

    const QString photoRoot = projectDir + QStringLiteral("/Photo");
    for (const int id : workFolderIds(photoRoot)) {
        const QString work = workFolderIn(photoRoot, id);
        StagedReplacement::SwapRecord record;
        if (!StagedReplacement::readRecord(work, &record) || record.subject != photoSubject(id)) {
            dropUnreadable(work);
            continue;
        }
        AbstractHotspot* hotspot = project.findHotspot(id);
        const QString named = hotspot ? photoContent(hotspot->getPhotoList()) : QString();
        // Photos lie directly in the Photo folder, so the swap's folder is that root itself and no
        // folder per hotspot is looked for.
        settleOne(photoRoot, work, verdictFor(record, hotspot != nullptr, named, recordsComplete));
    }
    return settled;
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
        // The five characters of ".part" are cut off: "plan.png.part" becomes "plan.png".
        const QString plan = part.filePath().chopped(5);
        // Where the plan is there, even as a dangling link, the copy is not needed to fill its
        // place and stays untouched.
        const QFileInfo planInfo(plan);
        if (part.isSymLink() || planInfo.exists() || planInfo.isSymLink())
            continue;
        if (QDir().rename(part.filePath(), plan)) {
            qWarning() << "load: the interrupted replacement of a floor plan is completed:" << plan;
            ++settled;
        }
    }
    return settled;
}

// The open project's own list is asked before that of the running save, so a work folder in both
// counts as waiting for the next save. Unclaimed means that it exists but neither list has it.
UnfinishedReplacements::Waiting UnfinishedReplacements::waitingAt(const QString& workFolder)
{
    const QFileInfo info(workFolder);
    if (!info.exists() && !info.isSymLink())
        return Waiting::Nothing;
    const ProjectManger* project = ProjectManger::instance();
    if (project->m_deletePaths.contains(workFolder))
        return Waiting::ForSave;
    if (project->pendingDeletePaths().contains(workFolder))
        return Waiting::SaveRunning;
    return Waiting::Unclaimed;
}

// The work folder is taken off the list and added again after the leaving paths, so it does not
// keep an earlier place ahead of them. Paths already listed are not added twice.
void UnfinishedReplacements::leaveWithNextSave(const QString& workFolder, const QStringList& leavingPaths)
{
    ProjectManger* project = ProjectManger::instance();
    project->m_deletePaths.removeAll(workFolder);
    for (const QString& path : leavingPaths) {
        if (!project->m_deletePaths.contains(path))
            project->addDeletePath(path);
    }
    project->addDeletePath(workFolder);
}
