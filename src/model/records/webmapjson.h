#ifndef WEBMAPJSON_H
#define WEBMAPJSON_H

#include <json/json.h>

#include <QList>

class MapHolder;
class PublishFiles;
class SceneManage;

// Player JSON of the project's earth map (ProjectManger::webMapJson uses it).
class WebMapJson
{
public:
    // The map with one "data" element per scene that has a marker, in the
    // order given; null when no scene has one. With a publish list the
    // marker icons are added to it.
    static Json::Value build(const MapHolder* earthMap, const QList<SceneManage*>& scenes, PublishFiles* publish);
};

#endif // WEBMAPJSON_H
