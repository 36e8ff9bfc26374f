/*
 * Fills a map record according to its type and later resets it by the same distinction. Ids come
 * from one counter shared by all types.
 */
#include "mapdata.h"

#include <QObject>

int MapData::s_counter = 0;

namespace {
const double DefaultEarthLng = 121.48;
const double DefaultEarthLat = 31.22;
const int DefaultZoom = 8;
} // namespace

MapData::MapData(int type)
{
    switch (type) {
    case BaiduMap:
        name = QObject::tr("baiduMap");
        typeWord = QStringLiteral("baidu");
        lng = DefaultEarthLng;
        lat = DefaultEarthLat;
        break;
    case GoogleMap:
        name = QObject::tr("googleMap");
        typeWord = QStringLiteral("google");
        lng = DefaultEarthLng;
        lat = DefaultEarthLat;
        break;
    // Every type other than 0 and 1 ends up here and becomes a floor plan.
    default:
        // A floor plan's centre is never used; these are the values it always had.
        name = QStringLiteral("planeMap");
        typeWord = QStringLiteral("plane");
        lng = 37.48;
        lat = 122.26;
        break;
    }
    id = MapData::nextId();
    // Needs name and id set first: a floor plan made as the very first map gets "planeMap1".
    sceneMapId = name + QString::number(id);
    zoom = DefaultZoom;
}

void MapData::reset()
{
    // typeWord survives the reset, so a second reset takes the same branch.
    if (isPlane()) {
        name.clear();
        file.clear();
        width = 0.0;
        height = 0.0;
    } else {
        zoom = DefaultZoom;
        lng = DefaultEarthLng;
        lat = DefaultEarthLat;
    }
}

int MapData::nextId()
{
    return ++s_counter;
}
