/*
 * Turns a type code into a new editor item. No parent is passed, so the caller has to place the
 * item in a widget or delete it.
 */
#include "hotspotitemfactory.h"

#include "abstracthotspot.h"
#include "changescenehpitem.h"
#include "customhpitem.h"
#include "modelhpitem.h"
#include "pdfhpitem.h"
#include "photohpitem.h"
#include "picmaphpitem.h"
#include "slidingdooritem.h"
#include "texthpitem.h"
#include "videophitem.h"

// Callers must check for null before using the item. A new kind needs its own case here to be
// editable.
HotspotItemWidget* createHotspotItem(int type)
{
    switch (type) {
    case HotspotTurnScene: return new ChangeSceneHpItem;
    case HotspotAlbumPhoto: return new PhotoHpItem;
    case HotspotTextExplain: return new TextPhItem;
    case HotspotVideoLink: return new VideoPhItem;
    case HotspotModelShow: return new ModelHpItem;
    case HotspotCustom: return new CustomHpItem;
    case HotspotStreetView: return new StreetViewHpItem;
    case HotspotWeb: return new WebHpItem;
    case HotspotPdf: return new PdfHpItem;
    case HotspotSlidingDoor: return new SlidingDoorItem;
    case HotspotPicMap: return new PicMapHpItem;
    default: return nullptr;
    }
}
