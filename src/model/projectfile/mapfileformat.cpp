/*
 * Converts the earth map's type word, position and zoom to and from one JSON object; without map
 * data, writing gives null and reading does nothing.
 */
#include "mapfileformat.h"

#include "jsonfield.h"
#include "mapdata.h"
#include "mapholder.h"
#include "zlvjson.h"

Json::Value MapFileFormat::write(const MapHolder* map)
{
    if (!map || !map->getMapData())
        return Json::Value();
    const MapData* data = map->getMapData();
    Json::Value out(Json::objectValue);
    out["type"] = ZLVJson::fromQString(data->typeWord);
    out["lng"] = data->lng;
    out["lat"] = data->lat;
    out["zoom"] = data->zoom;
    return out;
}

void MapFileFormat::read(const Json::Value& object, MapHolder* map)
{
    if (!map || !map->getMapData())
        return;
    MapData* data = map->editMapData();
    // All four fields are assigned, so a key absent from object still replaces the map's earlier
    // value.
    data->typeWord = JsonField::toString(object, "type");
    data->lng = JsonField::toDouble(object, "lng");
    data->lat = JsonField::toDouble(object, "lat");
    data->zoom = JsonField::toInt(object, "zoom");
}
