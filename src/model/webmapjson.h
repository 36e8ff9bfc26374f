#ifndef WEBMAPJSON_H
#define WEBMAPJSON_H

#include <json/json.h>

#include <QList>

class MapHolder;
class SceneManage;

// Player JSON of the project's earth map (ProjectManger::webMapJson uses it).
class WebMapJson
{
public:
    // The map with one "data" element per scene that has a marker, in the
    // order given; null when no scene has one.
    static Json::Value build(const MapHolder* earthMap, const QList<SceneManage*>& scenes, bool publish);
};

#endif // WEBMAPJSON_H
