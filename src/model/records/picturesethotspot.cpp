/*
 * Stores a list of picture names and writes it as the hotspot's JSON value; the kind given at
 * construction sets the type code and selects the remembered look. The looks are function statics
 * shared by the hotspots of a kind, and last until the program ends. A remembered style and a
 * remembered icon exclude each other: saving one resets the other.
 */
#include "picturesethotspot.h"

#include "projectrecord.h"

PictureSetHotspot::PictureSetHotspot(int kind)
    : AbstractHotspot(newUniqueRecord<PictureSetData>()), m_kind(kind)
{
    editData()->type = kind;
}

const PictureSetData* PictureSetHotspot::getData() const
{
    // The cast relies on the constructor having given the base a PictureSetData.
    return static_cast<const PictureSetData*>(getHotspotData());
}

PictureSetData* PictureSetHotspot::editData() const
{
    return static_cast<PictureSetData*>(editHotspotData());
}

Json::Value PictureSetHotspot::hotJson(PublishFiles* publish)
{
    Json::Value out(Json::objectValue);
    writeCommonKeys(out, publish);
    const Json::Value pictures = photoArray(getData()->photos, publish);
    if (!pictures.isNull())
        out["value"] = pictures;
    return out;
}

int PictureSetHotspot::getDefaultStyle()
{
    return rememberedLook(m_kind).style;
}

void PictureSetHotspot::setDefaultStyle(int style)
{
    saveDefaultStyle(m_kind, style);
}

IconCustomData* PictureSetHotspot::getDefaultCustomIcon()
{
    return rememberedLook(m_kind).customIcon;
}

void PictureSetHotspot::saveDefaultStyle(int kind, int style)
{
    RememberedLook& look = rememberedLook(kind);
    look.style = style;
    look.customIcon = nullptr;
}

void PictureSetHotspot::saveDefaultCustomIcon(int kind, IconCustomData* icon)
{
    RememberedLook& look = rememberedLook(kind);
    // Only the pointer is kept, so the icon must outlive its use here.
    look.customIcon = icon;
    look.style = -1;
}

PictureSetHotspot::RememberedLook& PictureSetHotspot::rememberedLook(int kind)
{
    static RememberedLook album;
    static RememberedLook objectModel;
    // Any kind other than HotspotModelShow shares the album's look.
    return kind == HotspotModelShow ? objectModel : album;
}

QStringList* PictureSetHotspot::photoStore()
{
    return &editData()->photos;
}
