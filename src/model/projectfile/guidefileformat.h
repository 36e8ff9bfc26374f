#ifndef GUIDEFILEFORMAT_H
#define GUIDEFILEFORMAT_H

#include <json/json.h>

class GuidePoint;

// The project file's guide points ("guide") and guide settings ("guideSetting").
class GuideFileFormat
{
public:
    // The same object as the player's guide point (GuideJson::pointJson).
    static Json::Value writePoint(const GuidePoint* point);
    // A new point with every field from the object; its view always has
    // three numbers (missing ones 0).
    static GuidePoint* readPoint(const Json::Value& object);

    static Json::Value writeSettings(bool initialDisplayMode, bool hideUI, bool loop, bool closeAudio);
    // False when the object is missing, null or no object: the settings are left alone.
    // Otherwise a missing "InitialDisplayMode" reads as true, the others as false.
    static bool readSettings(const Json::Value& object, bool* initialDisplayMode,
                             bool* hideUI, bool* loop, bool* closeAudio);
};

#endif // GUIDEFILEFORMAT_H
