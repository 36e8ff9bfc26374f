/*
 * Builds a hotspot of the requested type and fills in its default look and its scene, giving null
 * when the type or its custom icon is not available. createSceneSwitch() relies on create() for
 * all of that and adds only the target scene.
 */
#include "hotspotcreator.h"

#include "abstracthotspot.h"
#include "configdata.h"
#include "hotspotfileformat.h"
#include "trunsscenehotspot.h"

namespace {

constexpr int kCustomIconStyle = -1;
constexpr int kIconDeleted = 3;

} // namespace

AbstractHotspot* HotspotCreator::create(int type, int sceneId)
{
    AbstractHotspot* hotspot = HotspotFileFormat::create(type);
    if (!hotspot)
        return nullptr;
    AbstractHotspotData* d = hotspot->editHotspotData();
    d->style = hotspot->getDefaultStyle();
    d->dynamic = AbstractHotspot::isDynamicStyle(type, d->style);
    d->sceneId = sceneId;
    if (d->style != kCustomIconStyle)
        return hotspot;

    IconCustomData* icon = hotspot->getDefaultCustomIcon();
    if (!icon) {
        delete hotspot;
        return nullptr;
    }
    // An icon with no recorded state counts as 0, so it stays usable. For a deleted one the
    // default moves to style 1 too, and dynamic is worked out again because the earlier value
    // belonged to style -1.
    if (customIconStates.value(icon, 0) == kIconDeleted) {
        hotspot->setDefaultStyle(1);
        d->style = 1;
        d->dynamic = AbstractHotspot::isDynamicStyle(type, 1);
        return hotspot;
    }
    d->customIcon = icon;
    d->dynamic = icon->dynamic;
    return hotspot;
}

AbstractHotspot* HotspotCreator::createSceneSwitch(int sceneId, int targetId)
{
    if (sceneId == targetId)
        return nullptr;
    AbstractHotspot* hotspot = create(HotspotTurnScene, sceneId);
    if (hotspot)
        static_cast<TrunsSceneHotspotData*>(hotspot->editHotspotData())->targetId = targetId;
    return hotspot;
}
