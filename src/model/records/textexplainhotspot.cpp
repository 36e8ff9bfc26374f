/*
 * Holds a text hotspot's record, its edits and its tour JSON, along with the default look shared
 * by the whole class. A setter returns false without announcing when the value is already the
 * same; otherwise it writes the record first and announces the field afterwards. The default look
 * is either a style number or a custom icon, and saving one cancels the other.
 */
#include "textexplainhotspot.h"

#include "zlvjson.h"

int TextExplainHotspot::s_defaultStyle = 6;
IconCustomData* TextExplainHotspot::s_defaultCustomIcon = nullptr;

TextExplainHotspotData::TextExplainHotspotData()
{
    type = HotspotTextExplain;
}

TextExplainHotspot::TextExplainHotspot()
    : AbstractHotspot(newUniqueRecord<TextExplainHotspotData>())
{
}

const TextExplainHotspotData* TextExplainHotspot::getData() const
{
    return static_cast<const TextExplainHotspotData*>(getHotspotData());
}

TextExplainHotspotData* TextExplainHotspot::editData() const
{
    return static_cast<TextExplainHotspotData*>(editHotspotData());
}

bool TextExplainHotspot::setDescription(const QString& text)
{
    if (getData()->describe == text)
        return false;
    editData()->describe = text;
    announceEdit(QStringLiteral("hotpint_describe"));
    return true;
}

bool TextExplainHotspot::setNoPicture(bool on)
{
    if (getData()->noPic == on)
        return false;
    editData()->noPic = on;
    announceEdit(QStringLiteral("noPic"));
    return true;
}

bool TextExplainHotspot::setPopsUpText(bool on)
{
    if (getData()->PopupMoreInfo == on)
        return false;
    editData()->PopupMoreInfo = on;
    announceEdit(QStringLiteral("PopupMoreInfo"));
    return true;
}

Json::Value TextExplainHotspot::hotJson(PublishFiles* publish)
{
    const TextExplainHotspotData* d = getData();
    Json::Value out(Json::objectValue);
    writeIconKeys(out, publish);
    out["value"] = ZLVJson::fromQString(d->describe);
    // The tour's key has the opposite sense: PopupMoreInfo true is written as NoAlert false.
    out["NoAlert"] = !d->PopupMoreInfo;
    out["dynamic"] = d->dynamic;
    out["normalWidth"] = 66;
    out["noPic"] = d->noPic;
    writeAreaKeys(out);
    writeIndicatorKeys(out);
    return out;
}

int TextExplainHotspot::getDefaultStyle()
{
    return s_defaultStyle;
}

// Called on one hotspot, this changes the default of the whole class and also drops a remembered
// custom icon.
void TextExplainHotspot::setDefaultStyle(int style)
{
    saveDefaultStyle(style);
}

IconCustomData* TextExplainHotspot::getDefaultCustomIcon()
{
    return s_defaultCustomIcon;
}

void TextExplainHotspot::saveDefaultStyle(int style)
{
    s_defaultStyle = style;
    // Only the pointer is cleared; the icon itself is not destroyed here.
    s_defaultCustomIcon = nullptr;
}

// Keeps the pointer and makes no copy, so the icon must live for as long as it is the default. The
// style becomes -1 even when the icon is null.
void TextExplainHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    s_defaultCustomIcon = icon;
    s_defaultStyle = -1;
}
