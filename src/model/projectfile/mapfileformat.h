#ifndef MAPFILEFORMAT_H
#define MAPFILEFORMAT_H

#include <json/json.h>

class MapHolder;

// The project file's earth map object ("sceneMap").
class MapFileFormat
{
public:
    // "type", "lng", "lat", "zoom"; null for no map.
    static Json::Value write(const MapHolder* map);
    // Reads the four fields into the map; the map's kind stays as it is.
    static void read(const Json::Value& object, MapHolder* map);
};

#endif // MAPFILEFORMAT_H
