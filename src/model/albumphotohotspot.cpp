/*
 * Holds an album hotspot's picture names, writes them into its JSON and keeps the default look
 * shared by the whole class. The default is either a style number or a custom icon, and setting
 * one resets the other.
 */
#include "albumphotohotspot.h"

#include "projectmanger.h"

int AlbumPhotoHotspot::s_defaultStyle = 6;
IconCustomData* AlbumPhotoHotspot::s_defaultCustomIcon = nullptr;

AlbumPhotoData::AlbumPhotoData()
{
    type = HotspotAlbumPhoto;
}

AlbumPhotoHotspot::AlbumPhotoHotspot()
    : AbstractHotspot(newUniqueRecord<AlbumPhotoData>())
{
}

AlbumPhotoData* AlbumPhotoHotspot::getData() const
{
    return static_cast<AlbumPhotoData*>(getHotspotData());
}

Json::Value AlbumPhotoHotspot::hotJson(PublishFiles* publish)
{
    Json::Value out(Json::objectValue);
    writeCommonKeys(out, publish);
    const Json::Value pictures = photoArray(getData()->photos, publish);
    // Without pictures the "value" key is left out altogether.
    if (!pictures.isNull())
        out["value"] = pictures;
    return out;
}

int AlbumPhotoHotspot::getDefaultStyle()
{
    return s_defaultStyle;
}

void AlbumPhotoHotspot::setDefaultStyle(int style)
{
    saveDefaultStyle(style);
}

IconCustomData* AlbumPhotoHotspot::getDefaultCustomIcon()
{
    return s_defaultCustomIcon;
}

void AlbumPhotoHotspot::saveDefaultStyle(int style)
{
    s_defaultStyle = style;
    s_defaultCustomIcon = nullptr;
}

void AlbumPhotoHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    // Only the pointer is kept, so the icon must live as long as it is the default.
    s_defaultCustomIcon = icon;
    s_defaultStyle = -1;
}

QStringList* AlbumPhotoHotspot::photoStore()
{
    // Callers edit the hotspot's own list through this pointer.
    return &getData()->photos;
}
