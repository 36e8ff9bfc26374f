/*
 * Converts guide points and guide settings between the model and the project file's JSON. Writing
 * a point is left to GuideJson, while reading takes the keys one by one through JsonField, so a
 * key renamed on one side must be renamed on the other. Settings travel as separate flags, not as
 * a record.
 */
#include "guidefileformat.h"

#include "guidejson.h"
#include "guidepoint.h"
#include "jsonfield.h"

Json::Value GuideFileFormat::writePoint(const GuidePoint* point)
{
    return GuideJson::pointJson(point);
}

GuidePoint* GuideFileFormat::readPoint(const Json::Value& object)
{
    // The caller takes ownership of the new point.
    auto* point = new GuidePoint; // draws an id, which the stored one replaces
    point->id = JsonField::toInt(object, "id", 0);
    point->title = JsonField::toString(object, "title");
    point->sceneId = JsonField::toString(object, "sceneId");
    const Json::Value& pos = JsonField::member(object, "pos");
    point->pos = {JsonField::toDouble(pos, "pan"), JsonField::toDouble(pos, "tilt"),
                  JsonField::toDouble(pos, "fov")};
    // Files of earlier versions may leave a point's time out: it stays the default.
    point->duration = JsonField::toInt(object, "duration", point->duration);
    return point;
}

Json::Value GuideFileFormat::writeSettings(bool initialDisplayMode, bool hideUI, bool loop, bool closeAudio)
{
    Json::Value out(Json::objectValue);
    out["InitialDisplayMode"] = initialDisplayMode;
    out["hideUI"] = hideUI;
    out["loop"] = loop;
    out["closeAudio"] = closeAudio;
    return out;
}

bool GuideFileFormat::readSettings(const Json::Value& object, bool* initialDisplayMode,
                                   bool* hideUI, bool* loop, bool* closeAudio)
{
    if (!object.isObject())
        return false;
    // Each output pointer may be null; that setting is then skipped. The fallback is written over
    // the caller's value when the key is missing.
    if (initialDisplayMode)
        *initialDisplayMode = JsonField::toBool(object, "InitialDisplayMode", true);
    if (hideUI)
        *hideUI = JsonField::toBool(object, "hideUI", false);
    if (loop)
        *loop = JsonField::toBool(object, "loop", false);
    if (closeAudio)
        *closeAudio = JsonField::toBool(object, "closeAudio", false);
    return true;
}
