#ifndef TOURCONFIGSOURCES_H
#define TOURCONFIGSOURCES_H

#include <json/value.h>

#include <QString>

class PublishFiles;

// Where the tour configuration's fragments come from: the scene list, the
// publish settings and the skin. The program takes them from the model and
// the tour settings store (StoreTourConfigSources), never from a page.
// Builders given a publish list build the fragment for the published tour and
// add the files it refers to; with null they build it for the preview.
class TourConfigSources
{
public:
    virtual ~TourConfigSources() = default;

    // {"scenesArr", "groups"}; null when there is no scene list.
    virtual Json::Value sceneListJson(PublishFiles* publish) = 0;

    // Publish settings.
    virtual QString tourTitle() = 0;
    virtual Json::Value bgMusicJson(PublishFiles* publish) = 0;
    virtual Json::Value lazyAutoRotateJson() = 0;
    virtual Json::Value rightClickJson() = 0;

    // Skin.
    virtual Json::Value buttonJson() = 0;
    // Null leaves the "icons" member out.
    virtual Json::Value iconsJson(PublishFiles* publish) = 0;
    virtual int uiLayoutIndex() = 0;
    virtual Json::Value menuJson(PublishFiles* publish) = 0;
    virtual bool pcNavVisible() = 0;
    virtual bool phoneNavVisible() = 0;
    virtual bool padNavVisible() = 0;
};

#endif // TOURCONFIGSOURCES_H
