/*
 * Collects the scenes' map markers and wraps them with the earth map's name, type, zoom and
 * position for the player.
 */
#include "webmapjson.h"

#include "mapdata.h"
#include "mapholder.h"
#include "scenemanage.h"
#include "zlvjson.h"


Json::Value WebMapJson::build(const MapHolder* earthMap, const QList<SceneManage*>& scenes, PublishFiles* publish)
{
    Json::Value markers(Json::arrayValue);
    for (const SceneManage* scene : scenes) {
        // Null scenes, and scenes whose marker is null, are passed over without leaving a gap in
        // the array.
        if (!scene)
            continue;
        const Json::Value marker = scene->webMapPointJson(publish);
        if (!marker.isNull())
            markers.append(marker);
    }
    // earthMap may be null; returning here also keeps the map's fields from being read in that
    // case.
    if (markers.empty() || !earthMap)
        return Json::Value();

    const MapData* map = earthMap->getMapData();
    Json::Value out(Json::objectValue);
    out["data"] = markers;
    out["type"] = ZLVJson::fromQString(map->typeWord);
    out["name"] = ZLVJson::fromQString(map->name);
    out["zoom"] = map->zoom;
    out["lng"] = map->lng;
    out["lat"] = map->lat;
    out["sceneMapId"] = ZLVJson::fromQString(map->sceneMapId);
    return out;
}
