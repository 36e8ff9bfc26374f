#ifndef GUIDEJSON_H
#define GUIDEJSON_H

#include <json/json.h>

#include <QList>

class GuidePoint;

// Player JSON of the guided tour (ProjectManger's guide builders use it).
class GuideJson
{
public:
    // {"id", "title", "sceneId", "pos" {"pan","tilt","fov"} when it has a view, "duration"}.
    static Json::Value pointJson(const GuidePoint* point);
    // {"guide": [points]}; null when there are none.
    static Json::Value guideJson(const QList<GuidePoint*>& points);
    static Json::Value settingJson(bool initPlay, bool hideUI, bool loop, bool closeAudio);
};

#endif // GUIDEJSON_H
