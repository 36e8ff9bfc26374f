#include "groupfileformat.h"

#include "filereadcontext.h"
#include "groupmanger.h"
#include "jsonfield.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectrecord.h"
#include "scenefileformat.h"
#include "scenemanage.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDebug>
#include <QFileInfo>

namespace {
// Keys given as literals: the document then points at them instead of
// copying every key of every object (the project file has hundreds of
// thousands of members).
using JsonKey = Json::StaticString;
} // namespace

namespace {

// The music's file name in the project's Sound folder, as scenes store
// theirs: the project file names no folder of the machine it was saved on.
// A model value that is a path to an existing file elsewhere (set by older
// code) is copied there first.
QString storedMusicName(const QString& music, const QString& projectFolder)
{
    const QString name = GroupManger::musicFileName(music);
    if (name.isEmpty() || !ZLVFileUtils::isBareFileName(name))
        return QString();
    const QFileInfo source(music);
    if (music == name || projectFolder.isEmpty() || !source.isAbsolute() || !source.isFile())
        return name;
    const QString folder = projectFolder + QStringLiteral("/Sound");
    // Another file of that name in Sound may be another group's music: the
    // copy then takes a name of its own.
    const QString copied = ZLVFileUtils::copyKeepingOthers(music, folder);
    if (copied.isEmpty()) {
        qWarning() << "GroupFileFormat: could not copy the group music" << music << "into" << folder;
        return name;
    }
    return copied;
}

QString bareNameOrEmpty(const QString& name, const char* key, int groupId)
{
    if (name.isEmpty() || ZLVFileUtils::isBareFileName(name))
        return name;
    qWarning() << "group" << groupId << ": refused" << key << name << "(not a bare file name)";
    return QString();
}

// The group an element fills: the root group for the first element with id
// 101, otherwise a new group keeping the stored id when it is usable.
GroupManger* groupForElement(int storedId, FileReadContext* context)
{
    ProjectRecord* project = ProjectRecord::current();
    if (storedId == GROUP_DATA::RootGroupId && !context->rootFilled) {
        if (GroupManger* root = project->lookup().rootGroup()) {
            context->rootFilled = true;
            context->groupIds.insert(GROUP_DATA::RootGroupId);
            return root;
        }
    }

    auto* group = new GroupManger; // draws a fresh id
    while (context->groupIds.contains(group->getGroupId())) {
        delete group;
        group = new GroupManger;
    }
    const bool usable = storedId > 100 && storedId != GROUP_DATA::RootGroupId
        && !context->groupIds.contains(storedId) && !project->groupIdExists(storedId);
    if (usable) {
        group->editData()->id = storedId;
    } else {
        qWarning() << "GroupFileFormat: group element with invalid or repeated id" << storedId
                   << "gets the id" << group->getGroupId() << "and keeps its scenes";
    }
    context->groupIds.insert(group->getGroupId());
    return group;
}

} // namespace

Json::Value GroupFileFormat::write(const GroupManger* group, const QString& projectFolder)
{
    Json::Value out = writeRecord(group, projectFolder);
    if (out.isNull())
        return out;
    Json::Value& scenes = out[JsonKey("scenesArr")];
    const QList<SceneManage*> groupScenes = group->getScenes();
    for (const SceneManage* scene : groupScenes) {
        Json::Value sceneObject = SceneFileFormat::write(scene);
        if (!sceneObject.isNull())
            scenes.append(std::move(sceneObject));
    }
    return out;
}

Json::Value GroupFileFormat::writeRecord(const GroupManger* group, const QString& projectFolder)
{
    if (!group)
        return Json::Value();
    const GROUP_DATA* d = group->getData();
    const MapData* plan = group->getPlanMap()->getMapData();
    Json::Value out(Json::objectValue);
    out[JsonKey("group_id")] = d->id;
    out[JsonKey("group")] = d->parentId;
    out[JsonKey("group_insert_local")] = d->group_insert_local;
    out[JsonKey("group_name")] = ZLVJson::fromQString(d->group_name);
    out[JsonKey("isGlobalIntroduction")] = d->isGlobalIntroduction;
    out[JsonKey("introduction")] = ZLVJson::fromQString(d->introduction);
    out[JsonKey("initNotRotate")] = d->initNotRotate;
    out[JsonKey("back_music")] = ZLVJson::fromQString(storedMusicName(d->back_music, projectFolder));
    out[JsonKey("is_group_music")] = d->is_group_music;
    out[JsonKey("group_map_name")] = ZLVJson::fromQString(plan->name);
    out[JsonKey("src")] = ZLVJson::fromQString(plan->file);
    out[JsonKey("width")] = double(plan->width);
    out[JsonKey("height")] = double(plan->height);

    out[JsonKey("scenesArr")] = Json::Value(Json::arrayValue);
    return out;
}

GroupManger* GroupFileFormat::read(const Json::Value& object, FileReadContext* context)
{
    FileReadContext localContext;
    if (!context)
        context = &localContext;

    using F = JsonField;
    GroupManger* group = groupForElement(F::toInt(object, "group_id"), context);
    GROUP_DATA* d = group->editData();
    d->parentId = F::toInt(object, "group");
    d->group_insert_local = F::toInt(object, "group_insert_local");
    d->group_name = SceneFileFormat::readName(object, "group_name");
    d->isGlobalIntroduction = F::toBool(object, "isGlobalIntroduction");
    d->introduction = F::toString(object, "introduction");
    d->initNotRotate = F::toBool(object, "initNotRotate");
    // Older files store the music's full path; the model keeps its file name.
    d->back_music = bareNameOrEmpty(GroupManger::musicFileName(F::toString(object, "back_music")),
                                    "back_music", d->id);
    d->is_group_music = F::toBool(object, "is_group_music");

    MapData* plan = group->getPlanMap()->editMapData();
    plan->name = F::toString(object, "group_map_name");
    plan->file = bareNameOrEmpty(F::toString(object, "src"), "src", d->id);
    plan->width = F::toInt(object, "width");
    plan->height = F::toInt(object, "height");

    const Json::Value& scenes = F::member(object, "scenesArr");
    if (scenes.isArray()) {
        for (const Json::Value& sceneObject : scenes)
            group->addScene(SceneFileFormat::read(sceneObject, context));
    }
    group->relinkSisters();
    return group;
}
