#include "hotspotkinds.h"

#include "albumphotohotspot.h"
#include "customhotspot.h"
#include "modelshowhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"

namespace HotspotKinds {

void saveDefaultStyle(int type, int style)
{
    switch (AbstractHotspot::kindGroup(type)) {
    case HotspotTurnScene: TrunsSceneHotspot::saveDefaultStyle(style); break;
    case HotspotAlbumPhoto: AlbumPhotoHotspot::saveDefaultStyle(style); break;
    case HotspotTextExplain: TextExplainHotspot::saveDefaultStyle(style); break;
    case HotspotVideoLink: VedioLinkHotspot::saveDefaultStyle(style); break;
    case HotspotModelShow: ModelShowHotspot::saveDefaultStyle(style); break;
    case HotspotCustom: CustomHotspot::saveDefaultStyle(style); break;
    default: break;
    }
}

void saveDefaultIcon(int type, IconCustomData* icon)
{
    switch (AbstractHotspot::kindGroup(type)) {
    case HotspotTurnScene: TrunsSceneHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotAlbumPhoto: AlbumPhotoHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotTextExplain: TextExplainHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotVideoLink: VedioLinkHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotModelShow: ModelShowHotspot::saveDefaultCustomIcon(icon); break;
    case HotspotCustom: CustomHotspot::saveDefaultCustomIcon(icon); break;
    default: break;
    }
}

QString kindPicture(int type)
{
    static const char* const names[] = {"scene",   "photo", "text", "video", "model",  "custom",
                                        "streetview", "web", "pdf",  "door",  "picmap"};
    if (type < HotspotTurnScene || type > HotspotPicMap)
        return QString();
    return QStringLiteral("skin/image/sceneedit/hp_%1.png").arg(QLatin1String(names[type]));
}

} // namespace HotspotKinds
