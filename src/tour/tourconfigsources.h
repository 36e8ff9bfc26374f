#ifndef TOURCONFIGSOURCES_H
#define TOURCONFIGSOURCES_H

#include <json/value.h>

#include <QString>

// Where the tour configuration's fragments come from: the scenes page, the
// skin page and the publish settings page each own some of them. Builders
// that take a publish argument append the files their fragment refers to
// onto the project's issue path list when it is true, so the writer calls
// them only after it has reset that list.
class TourConfigSources
{
public:
    virtual ~TourConfigSources() = default;

    // {"scenesArr", "groups"}; null when there is no scene list.
    virtual Json::Value sceneListJson(bool publish) = 0;

    // Publish settings.
    virtual QString tourTitle() = 0;
    virtual Json::Value bgMusicJson(bool publish) = 0;
    virtual Json::Value lazyAutoRotateJson() = 0;
    virtual Json::Value rightClickJson() = 0;

    // Skin.
    virtual Json::Value buttonJson() = 0;
    // Null leaves the "icons" member out.
    virtual Json::Value iconsJson(bool publish) = 0;
    virtual int uiLayoutIndex() = 0;
    virtual Json::Value menuJson(bool publish) = 0;
    virtual bool pcNavVisible() = 0;
    virtual bool phoneNavVisible() = 0;
    virtual bool padNavVisible() = 0;
};

#endif // TOURCONFIGSOURCES_H
