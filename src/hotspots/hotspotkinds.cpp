/*
 * Passes the defaults for new hotspots on to the class that keeps them, and names the picture of
 * each kind. Both save functions first reduce the type with kindGroup, so types of one group share
 * a default; a group without a case is silently ignored.
 */
#include "hotspotkinds.h"

#include "customhotspot.h"
#include "picturesethotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"

namespace HotspotKinds {

void saveDefaultStyle(int type, int style)
{
    const int kind = AbstractHotspot::kindGroup(type);
    switch (kind) {
    case HotspotTurnScene: TrunsSceneHotspot::saveDefaultStyle(style); break;
    case HotspotAlbumPhoto:
    // Photos and models share one class, so the kind goes along to keep their defaults apart.
    case HotspotModelShow: PictureSetHotspot::saveDefaultStyle(kind, style); break;
    case HotspotTextExplain: TextExplainHotspot::saveDefaultStyle(style); break;
    case HotspotVideoLink: VedioLinkHotspot::saveDefaultStyle(style); break;
    case HotspotCustom: CustomHotspot::saveDefaultStyle(style); break;
    default: break;
    }
}

void saveDefaultIcon(int type, IconCustomData* icon)
{
    const int kind = AbstractHotspot::kindGroup(type);
    switch (kind) {
    case HotspotTurnScene: TrunsSceneHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotAlbumPhoto:
    case HotspotModelShow: PictureSetHotspot::saveDefaultCustomIcon(kind, icon); break;
    case HotspotTextExplain: TextExplainHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotVideoLink: VedioLinkHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotCustom: CustomHotspot::saveDefaultCustomIcon(icon); break;
    default: break;
    }
}

QString kindPicture(int type)
{
    // Whole names, so that the check of the skin finds each one built.
    static const char* const pictures[] = {
        "skin/image/sceneedit/hp_scene.png",  "skin/image/sceneedit/hp_photo.png",
        "skin/image/sceneedit/hp_text.png",   "skin/image/sceneedit/hp_video.png",
        "skin/image/sceneedit/hp_model.png",  "skin/image/sceneedit/hp_custom.png",
        "skin/image/sceneedit/hp_streetview.png", "skin/image/sceneedit/hp_web.png",
        "skin/image/sceneedit/hp_pdf.png",    "skin/image/sceneedit/hp_door.png",
        "skin/image/sceneedit/hp_picmap.png"};
    if (type < HotspotTurnScene || type > HotspotPicMap)
        return QString();
    return QLatin1String(pictures[type]);
}

} // namespace HotspotKinds
