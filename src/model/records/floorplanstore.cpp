/*
 * Manages the plan picture of a scene group and the radars standing on it. setPicture checks the
 * picture, finds a free name, copies the file and only then changes the plan, so a failure on the
 * way leaves the plan untouched. Old pictures are not deleted here but queued for the next save,
 * and a picture that comes back into use is taken off that queue. Radar edits write into the
 * scene's record and then announce the changed field with the group and scene ids.
 */
#include "floorplanstore.h"

#include "checkedfilecopy.h"
#include "finitenumbers.h"
#include "groupmanger.h"
#include "mapdata.h"
#include "mapholder.h"
#include "picturecheck.h"
#include "projectcontentdoor.h"
#include "projectrecord.h"
#include "scenemanage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FloorPlanStore", text);
}

MapData* planOf(const GroupManger* group)
{
    // Null for a null group or one without a plan map. The plan can be edited even through a const
    // group.
    return group && group->getPlanMap() ? group->getPlanMap()->editMapData() : nullptr;
}

// A running save may still delete these: a name among them is not free.
bool isAboutToGo(const QString& path)
{
    ProjectRecord* project = ProjectRecord::current();
    QStringList inFlight = project->deleteOnSave().pending();
    // Takes off one entry for each queued path; what remains belongs to the running save. With a,
    // a, b pending and a, b queued, one a is left, so a still counts as about to go.
    for (const QString& queued : project->m_deletePaths)
        inFlight.removeOne(queued);
    return inFlight.contains(path);
}

void withdrawDeletion(const QString& path)
{
    ProjectRecord::current()->m_deletePaths.removeAll(path);
}

} // namespace

QString FloorPlanStore::mapFolder()
{
    return ProjectRecord::current()->m_projectDir + QStringLiteral("/Map");
}

QString FloorPlanStore::planPath(const GroupManger* group)
{
    const MapData* plan = planOf(group);
    if (!plan || plan->file.isEmpty())
        return QString();
    return mapFolder() + QLatin1Char('/') + plan->file;
}

bool FloorPlanStore::isNamedByAnotherGroup(const QString& fileName, const GroupManger* group)
{
    // With a null group no plan is excepted, so a name used by any plan counts.
    for (const GroupManger* other : ProjectRecord::current()->m_groups) {
        const MapData* plan = planOf(other);
        if (other != group && plan && plan->file == fileName)
            return true;
    }
    return false;
}

QString FloorPlanStore::targetName(const QString& fileName)
{
    // A new picture never takes a name already there, nor one a plan names:
    // the saved project keeps the picture it names until a save names
    // another, and anything else in the folder may be the user's.
    auto taken = [](const QString& name) {
        const QString path = mapFolder() + QLatin1Char('/') + name;
        const QFileInfo there(path);
        // exists() follows links and is false for a broken one, so isSymLink() is asked too.
        return isAboutToGo(path) || there.exists() || there.isSymLink() || isNamedByAnotherGroup(name, nullptr);
    };
    if (!taken(fileName))
        return fileName;
    const QFileInfo info(fileName);
    // The base ends at the first dot but the suffix starts after the last: "hall.v2.png" becomes
    // "hall_", the time stamp and ".png".
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    QString name;
    // The stamp counts milliseconds, so a taken name gives way to a new one on a later round.
    do {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
        name = QStringLiteral("%1_%2.%3").arg(base, stamp, info.suffix());
    } while (taken(name));
    return name;
}

bool FloorPlanStore::copyPicture(const QString& source, const QString& target, QString* error)
{
    // A picture used where it lies is its own target and needs no copy.
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return true;
    const QString folder = QFileInfo(target).path();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QString reason;
    if (!CheckedFileCopy::copy(source, target, &reason)) {
        if (error)
            *error = tr("it cannot be copied to %1: %2").arg(QDir::toNativeSeparators(target), reason);
        return false;
    }
    return true;
}

bool FloorPlanStore::setPicture(GroupManger* group, const QString& chosenPath, Naming naming, QSize* pictureSize,
                                QString* error)
{
    MapData* plan = planOf(group);
    if (!plan) {
        if (error)
            *error = tr("the scene group is gone");
        return false;
    }
    const QString fileName = QFileInfo(chosenPath).fileName();
    // Kept as it is and shown later: a picture cut short is refused now.
    const QString refusal = PictureCheck::decodedProblem(chosenPath);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    QImageReader reader(chosenPath);
    // A picture with the wrong suffix still gives its size.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Only the folder itself matches; a picture in a subfolder of Map is copied like one from
    // elsewhere.
    const bool inMapFolder = QFileInfo(chosenPath).absolutePath() == QFileInfo(mapFolder()).absoluteFilePath();
    // A file chosen from the Map folder itself is used where it is.
    const QString name = inMapFolder && !isAboutToGo(chosenPath) ? fileName : targetName(fileName);
    const QString target = mapFolder() + QLatin1Char('/') + name;
    // Behind a linked Map folder lie the user's own files.
    const ProjectRecord* project = ProjectRecord::current();
    const ProjectContentDoor::Verdict verdict =
        ProjectContentDoor(project->m_projectDir, project->usedContentPaths()).check(target);
    // Only these two verdicts stop the copy; the others let it go on.
    if (verdict == ProjectContentDoor::ThroughLink || verdict == ProjectContentDoor::Outside) {
        if (error)
            *error = tr("the Map folder is a link to a folder outside the project, and nothing is written there: %1")
                         .arg(QDir::toNativeSeparators(target));
        return false;
    }
    if (!copyPicture(chosenPath, target, error))
        return false;

    const QString oldName = plan->file;
    // Built from the stored name, so after a name clash the display name carries the time stamp
    // too.
    plan->name = naming == ChooseNaming ? name.section(QLatin1Char('.'), 0, 0) : name;
    plan->file = name;
    plan->width = size.width();
    plan->height = size.height();
    if (!oldName.isEmpty() && oldName != name)
        queueDeletionOf(oldName, group);
    // The file may have been queued when a plan dropped it earlier. Left there, the next save
    // would delete the picture just chosen.
    withdrawDeletion(target);
    if (pictureSize)
        *pictureSize = size;
    return true;
}

void FloorPlanStore::deletePlan(GroupManger* group)
{
    MapData* plan = planOf(group);
    if (!plan)
        return;
    // Read before the reset, because the name is still needed for the deletion queue.
    const QString oldName = plan->file;
    for (SceneManage* scene : group->getScenes())
        removeRadar(scene);
    group->getPlanMap()->reset();
    if (!oldName.isEmpty())
        queueDeletionOf(oldName, group);
}

void FloorPlanStore::queueDeletionOf(const QString& fileName, const GroupManger* group)
{
    // The group's own plan is not counted, so the answer is the same before and after that plan
    // changes.
    if (isNamedByAnotherGroup(fileName, group))
        return;
    const QString path = mapFolder() + QLatin1Char('/') + fileName;
    if (!ProjectRecord::current()->m_deletePaths.contains(path))
        ProjectRecord::current()->deleteOnSave().add(path);
}

void FloorPlanStore::placeRadar(SceneManage* scene, double xFraction, double yFraction, const QSizeF& shownSize)
{
    if (!allFinite({xFraction, yFraction}))
        return;
    SCENE_DATA* d = scene ? scene->editData() : nullptr;
    if (!d)
        return;
    // Placing also makes the radar stand. One announcement, naming scaleWidth, covers the five
    // fields set here.
    d->exit_flag = true;
    d->scaleWidth = xFraction;
    d->scaleHeight = yFraction;
    d->mapWidthInZLV = shownSize.width();
    d->mapHeightInZLV = shownSize.height();
    announceRadar(d, QStringLiteral("scaleWidth"));
}

void FloorPlanStore::turnRadar(SceneManage* scene, double angle)
{
    if (!allFinite({angle}))
        return;
    if (scene && scene->getData()) {
        // Turning leaves exit_flag alone, so a radar that is not on the plan gets its angle but
        // does not appear.
        scene->editData()->angleInPlan = angle;
        announceRadar(scene->getData(), QStringLiteral("angleInPlan"));
    }
}

void FloorPlanStore::removeRadar(SceneManage* scene)
{
    if (scene && scene->getData()) {
        // Only the flag falls; place and angle stay in the record, where standRadar can bring them
        // back.
        scene->editData()->exit_flag = false;
        announceRadar(scene->getData(), QStringLiteral("exit_flag"));
    }
}

void FloorPlanStore::standRadar(SceneManage* scene)
{
    SCENE_DATA* d = scene ? scene->editData() : nullptr;
    // A radar that already stands is left as it is, without an announcement.
    if (!d || d->exit_flag)
        return;
    d->exit_flag = true;
    announceRadar(d, QStringLiteral("exit_flag"));
}

void FloorPlanStore::leavePlan(SceneManage* scene)
{
    // The test keeps scenes without a radar from announcing a change.
    if (scene && scene->getData() && scene->getData()->exit_flag)
        removeRadar(scene);
}

void FloorPlanStore::announceRadar(const SCENE_DATA* scene, const QString& field)
{
    ModelChange change = ModelChange::of(ModelChange::Subject::FloorPlan, field);
    // The group id comes from the scene's record, so a radar must be removed before its scene is
    // given to another group, or the wrong plan is named.
    change.groupId = scene->groupId;
    change.sceneId = scene->id;
    ProjectRecord::current()->announce(change);
}
