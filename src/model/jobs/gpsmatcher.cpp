/*
 * Turns the GPS positions stored with scenes into places on the earth map. apply() takes the
 * scenes of a scope, lets place() convert each position and records the outcome in isAutoMapLoc.
 * choose() and placedByHand() wrap this for the editor: they store the scope in the current
 * project, change the scenes and announce the change last, so that listeners find the new values.
 */
#include "gpsmatcher.h"

#include "coordinateconverter.h"
#include "exifreader.h"
#include "groupmanger.h"
#include "projectrecord.h"
#include "scenemanage.h"

QList<SceneManage*> GpsMatcher::scenesInScope(int scope, SceneManage* current)
{
    QList<SceneManage*> scenes;
    if (scope == AllScenes) {
        for (GroupManger* group : ProjectRecord::current()->m_groups)
            scenes += group->getScenes();
    } else if (scope == CurrentGroup) {
        // With no current scene, or one that is in no group, the result stays empty.
        GroupManger* group = current ? ProjectRecord::current()->lookup().findGroupOfScene(current->getSceneId()) : nullptr;
        if (group)
            scenes = group->getScenes();
    } else if (current) {
        scenes << current;
    }
    return scenes;
}

bool GpsMatcher::hasGpsPosition(const SceneManage* scene)
{
    // Only both values at 0 mean no position: longitude 0 with latitude 51.5 is a real place on
    // the Greenwich meridian.
    const SCENE_DATA* d = scene ? scene->getData() : nullptr;
    // A project may carry a position stored before pictures' values were checked.
    return d && (d->exifLng != 0.0 || d->exifLat != 0.0) && ExifReader::isValidPosition(d->exifLat, d->exifLng);
}

bool GpsMatcher::place(SceneManage* scene, int edition)
{
    if (!hasGpsPosition(scene))
        return false;
    SCENE_DATA* d = scene->editData();
    // Longitude goes in before latitude. The result is stored apart from the exif values, so
    // placing a scene again, perhaps for another edition, starts from the picture's position and
    // does not convert twice.
    const LngLat onMap = CoordinateConverter::toEditionMap(edition, d->exifLng, d->exifLat);
    d->lng = onMap.lng();
    d->lat = onMap.lat();
    d->RadarAngle = 0.0;
    d->exist_map = true;
    return true;
}

QList<SceneManage*> GpsMatcher::apply(bool checked, int scope, SceneManage* current, int edition)
{
    QList<SceneManage*> placed;
    for (SceneManage* scene : scenesInScope(scope, current)) {
        if (!scene->getData())
            continue;
        // When unchecked, place() is not called: the flag is cleared, but the scene keeps its
        // coordinates and its marker.
        const bool matched = checked && place(scene, edition);
        scene->editData()->isAutoMapLoc = matched;
        if (matched)
            placed << scene;
    }
    return placed;
}

// ---------------------------------------------------------------- the scene editor's choices

QList<SceneManage*> GpsMatcher::choose(bool checked, int scope, SceneManage* current, int edition)
{
    ProjectRecord* project = ProjectRecord::current();
    project->setAutoGPSScope(scope);
    // Without a current scene nothing is placed, even for AllScenes; the scope is still stored and
    // the change announced.
    const QList<SceneManage*> placed = current ? apply(checked, scope, current, edition) : QList<SceneManage*>();
    for (SceneManage* scene : placed)
        emit scene->sigMapFlag();
    project->announce(ModelChange::of(ModelChange::Subject::EarthMap, QStringLiteral("isAutoMapLoc")));
    return placed;
}

void GpsMatcher::placedByHand(SceneManage* current)
{
    ProjectRecord* project = ProjectRecord::current();
    project->setAutoGPSScope(0);
    // Only this scene's flag is cleared; other scenes placed automatically keep theirs.
    if (current && current->getData())
        current->editData()->isAutoMapLoc = false;
    project->announce(ModelChange::of(ModelChange::Subject::EarthMap, QStringLiteral("isAutoMapLoc")));
}
