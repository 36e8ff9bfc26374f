/*
 * Holds an ordered list of picture names as one kind of hotspot and adds it to the JSON the base
 * class starts. The default look is static, so all instances share it: either a style number with
 * no icon, or an icon with style -1. Each save function sets both halves, which keeps the pair
 * consistent.
 */
#include "modelshowhotspot.h"

#include "projectmanger.h"

int ModelShowHotspot::s_defaultStyle = 6;
IconCustomData* ModelShowHotspot::s_defaultCustomIcon = nullptr;

ModelShowHotspotData::ModelShowHotspotData()
{
    type = HotspotModelShow;
}

ModelShowHotspot::ModelShowHotspot()
    : AbstractHotspot(newUniqueRecord<ModelShowHotspotData>())
{
}

ModelShowHotspotData* ModelShowHotspot::getData() const
{
    return static_cast<ModelShowHotspotData*>(getHotspotData());
}

Json::Value ModelShowHotspot::hotJson(PublishFiles* publish)
{
    Json::Value out(Json::objectValue);
    writeCommonKeys(out, publish);
    const Json::Value pictures = photoArray(getData()->photos, publish);
    // With a null result the key "value" is left out altogether.
    if (!pictures.isNull())
        out["value"] = pictures;
    return out;
}

int ModelShowHotspot::getDefaultStyle()
{
    return s_defaultStyle;
}

void ModelShowHotspot::setDefaultStyle(int style)
{
    saveDefaultStyle(style);
}

IconCustomData* ModelShowHotspot::getDefaultCustomIcon()
{
    return s_defaultCustomIcon;
}

void ModelShowHotspot::saveDefaultStyle(int style)
{
    s_defaultStyle = style;
    s_defaultCustomIcon = nullptr;
}

void ModelShowHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    s_defaultCustomIcon = icon;
    s_defaultStyle = -1;
}

QStringList* ModelShowHotspot::photoStore()
{
    return &getData()->photos;
}
