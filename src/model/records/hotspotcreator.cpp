/*
 * Builds hotspots in layers: ofKind picks the class for a type number, create fills in the
 * record's style, dynamic flag and scene id, and createSceneSwitch adds a target on top of create.
 * A non-null result comes from new and is left to the caller to place or delete.
 */
#include "hotspotcreator.h"

#include "abstracthotspot.h"
#include "configdata.h"
#include "customhotspot.h"
#include "pdfhotspot.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "slidingdoorhotspot.h"
#include "streetviewhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"

namespace {

constexpr int kCustomIconStyle = -1;
constexpr int kIconDeleted = 3;

} // namespace

AbstractHotspot* HotspotCreator::ofKind(int type)
{
    switch (type) {
    case HotspotTurnScene: return new TrunsSceneHotspot;
    case HotspotAlbumPhoto: return new AlbumPhotoHotspot;
    case HotspotTextExplain: return new TextExplainHotspot;
    case HotspotVideoLink: return new VedioLinkHotspot;
    case HotspotModelShow: return new ModelShowHotspot;
    case HotspotCustom: return new CustomHotspot;
    case HotspotStreetView: return new StreetViewHotspot;
    case HotspotWeb: return new WebHotspot;
    case HotspotPdf: return new PdfHotspot;
    case HotspotSlidingDoor: return new SlidingDoorHotspot;
    case HotspotPicMap: return new PicMapHotspot;
    default: return nullptr;
    }
}

AbstractHotspot* HotspotCreator::create(int type, int sceneId)
{
    AbstractHotspot* hotspot = ofKind(type);
    if (!hotspot)
        return nullptr;
    AbstractHotspotData* d = hotspot->editHotspotData();
    d->style = hotspot->getDefaultStyle();
    d->dynamic = AbstractHotspot::isDynamicStyle(type, d->style);
    d->sceneId = sceneId;
    // Any other style is complete here. Past this point the style is -1, which needs an icon, and
    // the dynamic flag set above is replaced.
    if (d->style != kCustomIconStyle)
        return hotspot;

    IconCustomData* icon = hotspot->getDefaultCustomIcon();
    if (!icon) {
        delete hotspot;
        return nullptr;
    }
    // An icon with no entry in customIconStates counts as state 0 and is used; only state 3 leads
    // to the fall back to style 1, where customIcon is not assigned.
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
    // The cast relies on create making a TrunsSceneHotspot for this type. create can still give
    // null when no custom icon is remembered, and that null is passed on.
    if (hotspot)
        static_cast<TrunsSceneHotspotData*>(hotspot->editHotspotData())->targetId = targetId;
    return hotspot;
}
