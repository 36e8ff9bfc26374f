/*
 * Keeps a scene-switch hotspot's target (scene id, arrival view and little-planet flag) and writes
 * it out as player JSON. The setters compare first, then write through editData and announce the
 * field's key, so an unchanged value announces nothing. hotJson adds the target to the keys the
 * base class writes. The default style and default custom icon are static, shared by all hotspots
 * of this kind, and saving one displaces the other.
 */
#include "trunsscenehotspot.h"

#include "finitenumbers.h"
#include "projectrecord.h"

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
    ProjectRecord::current()->switchTargets().remove(this);
}

const TrunsSceneHotspotData* TrunsSceneHotspot::getData() const
{
    return static_cast<const TrunsSceneHotspotData*>(getHotspotData());
}

TrunsSceneHotspotData* TrunsSceneHotspot::editData() const
{
    return static_cast<TrunsSceneHotspotData*>(editHotspotData());
}

bool TrunsSceneHotspot::setTargetView(double pan, double tilt, double fov)
{
    // Checked before the record is asked for: a NaN never compares equal, so below it would count
    // as a change on every call.
    if (!allFinite({pan, tilt, fov}))
        return false;
    TrunsSceneHotspotData* d = editData();
    if (d->targetPan == pan && d->targetTilt == tilt && d->targetFov == fov)
        return false;
    d->targetPan = pan;
    d->targetTilt = tilt;
    d->targetFov = fov;
    announceEdit(QStringLiteral("hotpint_target_pan"));
    return true;
}

bool TrunsSceneHotspot::setLittlePlanet(bool on)
{
    TrunsSceneHotspotData* d = editData();
    // An id the lookup can't resolve refuses the change in both directions, so the flag can't be
    // switched off either once the target scene is gone.
    if (d->littlePlanet == on || !ProjectRecord::current()->lookup().findScene(d->targetId))
        return false;
    d->littlePlanet = on;
    announceEdit(QStringLiteral("hotpint_target_littlePlanet"));
    return true;
}

Json::Value TrunsSceneHotspot::hotJson(PublishFiles* publish)
{
    Json::Value out(Json::objectValue);
    writeCommonKeys(out, publish);
    const TrunsSceneHotspotData* d = getData();
    // A target that no longer resolves leaves out the whole "target" object, so the player gets no
    // dangling scene id.
    if (ProjectRecord::current()->lookup().findScene(d->targetId)) {
        Json::Value target(Json::objectValue);
        target["sceneId"] = d->targetId;
        target["pan"] = d->targetPan;
        target["tilt"] = d->targetTilt;
        target["fov"] = d->targetFov;
        target["littlePlanet"] = d->littlePlanet;
        out["target"] = std::move(target);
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

void TrunsSceneHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    s_defaultCustomIcon = icon;
    // Only the pointer is kept, so the icon has to outlive its time as the default.
    s_defaultStyle = -1;
}
