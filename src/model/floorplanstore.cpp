/*
 * Sets and removes the floor plan picture of a group, keeping the file in the Map folder, the
 * group's MapData and the project's deletion list in step. setPicture checks the picture, finds a
 * usable name and copies the file before it touches the plan data, so a failure up to there leaves
 * the data unchanged. Replaced files are queued for deletion rather than deleted at once, and only
 * if no other group names them. The radar functions work on a scene's data alone.
 */
#include "floorplanstore.h"

#include "groupmanger.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

MapData* planOf(const GroupManger* group)
{
    return group && group->getPlanMap() ? group->getPlanMap()->getMapData() : nullptr;
}

// A running save may still delete these: a name among them is not free.
bool isAboutToGo(const QString& path)
{
    ProjectManger* project = ProjectManger::instance();
    // Taking the queued paths off the pending ones leaves those of a running save. removeOne drops
    // a single copy, so a path that is both queued and being deleted still counts as about to go.
    QStringList inFlight = project->pendingDeletePaths();
    for (const QString& queued : project->m_deletePaths)
        inFlight.removeOne(queued);
    return inFlight.contains(path);
}

void withdrawDeletion(const QString& path)
{
    ProjectManger::instance()->m_deletePaths.removeAll(path);
}

} // namespace

QString FloorPlanStore::mapFolder()
{
    return ProjectManger::instance()->m_projectDir + QStringLiteral("/Map");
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
    for (const GroupManger* other : ProjectManger::instance()->m_groups) {
        const MapData* plan = planOf(other);
        if (other != group && plan && plan->file == fileName)
            return true;
    }
    return false;
}

// An existing file blocks its name only if another group names it or a running save may delete it;
// otherwise the new picture replaces it.
QString FloorPlanStore::targetName(const QString& fileName, const GroupManger* group)
{
    auto taken = [group](const QString& name) {
        const QString path = mapFolder() + QLatin1Char('/') + name;
        return (QFileInfo::exists(path) && isNamedByAnotherGroup(name, group)) || isAboutToGo(path);
    };
    if (!taken(fileName))
        return fileName;
    const QFileInfo info(fileName);
    // The base ends at the first dot and the suffix starts after the last: "hall.v2.png" becomes
    // "hall_<stamp>.png".
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    QString name;
    do {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
        // A made-up name must not exist at all, which is stricter than taken(); the loop runs
        // until the millisecond stamp gives a free one.
        name = QStringLiteral("%1_%2.%3").arg(base, stamp, info.suffix());
    } while (QFileInfo::exists(mapFolder() + QLatin1Char('/') + name) || taken(name));
    return name;
}

bool FloorPlanStore::copyPicture(const QString& source, const QString& target, QString* error)
{
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return true;
    if (!QDir().mkpath(QFileInfo(target).path())) {
        if (error)
            *error = QStringLiteral("cannot make %1").arg(QFileInfo(target).path());
        return false;
    }
    // The copy is made aside, so that a failure leaves the file it would
    // replace as it was.
    const QString aside = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a leftover from an earlier attempt would make the copy
    // fail.
    QFile::remove(aside);
    QFile input(source);
    if (!input.copy(aside)) {
        if (error)
            *error = QStringLiteral("cannot copy %1: %2").arg(source, input.errorString());
        QFile::remove(aside);
        return false;
    }
    // QFile::rename does not overwrite either, so the old file must go first. If the program ends
    // between the two steps, only the ".part" copy is left, which
    // UnfinishedReplacements::settlePlans renames at the next open.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        if (error)
            *error = QStringLiteral("cannot replace %1").arg(target);
        QFile::remove(aside);
        return false;
    }
    if (!QFile::rename(aside, target)) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(target);
        QFile::remove(aside);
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
            *error = QStringLiteral("group can not find");
        return false;
    }
    // The whole picture is decoded, not just its header, so an unreadable file is refused before
    // anything is copied; the size stored below comes from this image.
    QImageReader reader(chosenPath);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("%1 cannot be read as a picture: %2").arg(chosenPath, reader.errorString());
        return false;
    }
    const QString fileName = QFileInfo(chosenPath).fileName();
    // If a running save may delete the chosen Map file, targetName finds its name taken, and the
    // picture is copied under a new one.
    const bool inMapFolder = QFileInfo(chosenPath).absolutePath() == QFileInfo(mapFolder()).absoluteFilePath();
    // A file chosen from the Map folder itself is used where it is.
    const QString name = inMapFolder && !isAboutToGo(chosenPath) ? fileName : targetName(fileName, group);
    const QString target = mapFolder() + QLatin1Char('/') + name;
    if (!copyPicture(chosenPath, target, error))
        return false;

    const QString oldName = plan->file;
    // With ChooseNaming the plan is called "hall" for "hall.png"; otherwise it keeps the full file
    // name.
    plan->name = naming == ChooseNaming ? name.section(QLatin1Char('.'), 0, 0) : name;
    plan->file = name;
    plan->width = picture.width();
    plan->height = picture.height();
    // With an unchanged name the old path now holds the new picture, and queueing it would delete
    // the picture in use.
    if (!oldName.isEmpty() && oldName != name)
        queueDeletionOf(oldName, group);
    // An earlier change may have queued this very path; left there, the next save would delete the
    // plan just set.
    withdrawDeletion(target);
    ProjectManger::instance()->m_modified = true;
    if (pictureSize)
        *pictureSize = picture.size();
    return true;
}

void FloorPlanStore::deletePlan(GroupManger* group)
{
    MapData* plan = planOf(group);
    if (!plan)
        return;
    // The name is copied first because the reset below clears the plan it comes from.
    const QString oldName = plan->file;
    for (SceneManage* scene : group->getScenes())
        removeRadar(scene);
    group->getPlanMap()->reset();
    if (!oldName.isEmpty())
        queueDeletionOf(oldName, group);
    ProjectManger::instance()->m_modified = true;
}

// Nothing is queued while another group shows the same file; the last group to let go of it queues
// it.
void FloorPlanStore::queueDeletionOf(const QString& fileName, const GroupManger* group)
{
    if (isNamedByAnotherGroup(fileName, group))
        return;
    const QString path = mapFolder() + QLatin1Char('/') + fileName;
    if (!ProjectManger::instance()->m_deletePaths.contains(path))
        ProjectManger::instance()->addDeletePath(path);
}

// The position is kept as fractions together with the size the plan was shown at. Setting
// exit_flag turns the radar on.
void FloorPlanStore::placeRadar(SceneManage* scene, double xFraction, double yFraction, const QSizeF& shownSize)
{
    SCENE_DATA* d = scene ? scene->getData() : nullptr;
    if (!d)
        return;
    d->exit_flag = true;
    d->scaleWidth = xFraction;
    d->scaleHeight = yFraction;
    d->mapWidthInZLV = shownSize.width();
    d->mapHeightInZLV = shownSize.height();
}

void FloorPlanStore::turnRadar(SceneManage* scene, double angle)
{
    if (scene && scene->getData())
        scene->getData()->angleInPlan = angle;
}

// Only the flag is cleared; position, size and angle stay in the scene's data.
void FloorPlanStore::removeRadar(SceneManage* scene)
{
    if (scene && scene->getData())
        scene->getData()->exit_flag = false;
}
