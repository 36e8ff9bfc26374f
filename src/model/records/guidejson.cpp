/*
 * Turns guide points and tour settings into Json values. guideJson has pointJson build each entry
 * and wraps the list, while settingJson works on its four flags alone; the points are only read.
 */
#include "guidejson.h"

#include "guidepoint.h"
#include "zlvjson.h"

Json::Value GuideJson::pointJson(const GuidePoint* point)
{
    if (!point)
        return Json::Value();
    Json::Value out(Json::objectValue);
    out["id"] = point->id;
    out["title"] = ZLVJson::fromQString(point->title);
    out["sceneId"] = ZLVJson::fromQString(point->sceneId);
    // A point without a view gets no pos key at all. hasView asks for three entries, which keeps
    // at(0) to at(2) in range.
    if (point->hasView()) {
        Json::Value pos(Json::objectValue);
        pos["pan"] = point->pos.at(0);
        pos["tilt"] = point->pos.at(1);
        pos["fov"] = point->pos.at(2);
        out["pos"] = pos;
    }
    out["duration"] = point->duration;
    return out;
}

Json::Value GuideJson::guideJson(const QList<GuidePoint*>& points)
{
    if (points.isEmpty())
        return Json::Value();
    Json::Value list(Json::arrayValue);
    for (const GuidePoint* point : points) {
        // Null entries are skipped, so a list of nothing but nulls gives an empty "guide" array,
        // not null.
        if (point)
            list.append(pointJson(point));
    }
    Json::Value out(Json::objectValue);
    out["guide"] = list;
    return out;
}

Json::Value GuideJson::settingJson(bool initPlay, bool hideUI, bool loop, bool closeAudio)
{
    Json::Value out(Json::objectValue);
    out["type"] = true;
    out["initPlay"] = initPlay;
    out["hideUI"] = hideUI;
    out["loop"] = loop;
    out["closeAudio"] = closeAudio;
    return out;
}
