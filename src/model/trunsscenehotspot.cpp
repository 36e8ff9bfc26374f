/*
 * Provides the hotspot that leads to another scene: its data record, its JSON for the tour, and
 * the default look, which is static and so shared by all hotspots of this type.
 */
#include "trunsscenehotspot.h"

#include "projectmanger.h"

int TrunsSceneHotspot::s_defaultStyle = 31;
IconCustomData* TrunsSceneHotspot::s_defaultCustomIcon = nullptr;

TrunsSceneHotspotData::TrunsSceneHotspotData()
{
    type = HotspotTurnScene;
}

TrunsSceneHotspot::TrunsSceneHotspot()
    : AbstractHotspot(newUniqueRecord<TrunsSceneHotspotData>())
{
}

TrunsSceneHotspot::~TrunsSceneHotspot()
{
    // The switch-target index must never point at a destroyed hotspot.
    ProjectManger::instance()->removeHpFromTgtIndex(this);
}

// The cast relies on the constructor, which hands the base class a TrunsSceneHotspotData record.
TrunsSceneHotspotData* TrunsSceneHotspot::getData() const
{
    return static_cast<TrunsSceneHotspotData*>(getHotspotData());
}

// A target scene that is no longer in the project leaves out "target" altogether, so the common
// keys stand alone.
Json::Value TrunsSceneHotspot::hotJson(PublishFiles* publish)
{
    Json::Value out(Json::objectValue);
    writeCommonKeys(out, publish);
    const TrunsSceneHotspotData* d = getData();
    if (ProjectManger::instance()->findScene(d->targetId)) {
        Json::Value target(Json::objectValue);
        target["sceneId"] = d->targetId;
        target["pan"] = d->targetPan;
        target["tilt"] = d->targetTilt;
        target["fov"] = d->targetFov;
        target["littlePlanet"] = d->littlePlanet;
        out["target"] = target;
    }
    return out;
}

int TrunsSceneHotspot::getDefaultStyle()
{
    return s_defaultStyle;
}

void TrunsSceneHotspot::setDefaultStyle(int style)
{
    saveDefaultStyle(style);
}

IconCustomData* TrunsSceneHotspot::getDefaultCustomIcon()
{
    return s_defaultCustomIcon;
}

void TrunsSceneHotspot::saveDefaultStyle(int style)
{
    s_defaultStyle = style;
    s_defaultCustomIcon = nullptr;
}

// The pointer is stored as it is, without a copy. Style and custom icon exclude each other: -1
// marks the icon as the default, and saveDefaultStyle() clears the icon.
void TrunsSceneHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    s_defaultCustomIcon = icon;
    s_defaultStyle = -1;
}
