/*
 * Holds the record of a link hotspot, edits it and writes it out as JSON. The editing setters
 * announce a field and return true only when its stored value changed. The default style and
 * default custom icon are static, so the kinds derived from this class share one pair, and saving
 * either one resets the other.
 */
#include "customhotspot.h"

#include "zlvjson.h"

// The four link kinds share their default style. Their dynamic styles are
// the common pictures, the same for the custom link and the street view, so
// they start at style 1, where each of the four shows a picture of its own.
int CustomHotspot::s_defaultStyle = 1;
// Not owned here: the record belongs to the settings' icon list.
IconCustomData* CustomHotspot::s_defaultCustomIcon = nullptr;

CustomHotspotData::CustomHotspotData()
{
    type = HotspotCustom;
}

void CustomHotspotData::setLink(const QString& address)
{
    link = address.trimmed();
}

CustomHotspot::CustomHotspot()
    : AbstractHotspot(newUniqueRecord<CustomHotspotData>())
{
}

const CustomHotspotData* CustomHotspot::getData() const
{
    // The cast is unchecked; it relies on the constructor having created the record as a
    // CustomHotspotData.
    return static_cast<const CustomHotspotData*>(getHotspotData());
}

CustomHotspotData* CustomHotspot::editData() const
{
    return static_cast<CustomHotspotData*>(editHotspotData());
}

bool CustomHotspot::setLink(const QString& address)
{
    // The record trims what it stores, so the comparison comes after storing: an address that
    // differs only by surrounding blanks is no change.
    const QString before = getData()->link;
    editData()->setLink(address);
    if (getData()->link == before)
        return false;
    announceEdit(QStringLiteral("hotpint_vedio_link"));
    return true;
}

bool CustomHotspot::setCode(const QString& code)
{
    if (getData()->code == code)
        return false;
    editData()->code = code;
    announceEdit(QStringLiteral("hotpint_code"));
    return true;
}

bool CustomHotspot::setOpensInNewWindow(bool on)
{
    if (getData()->url_target == on)
        return false;
    editData()->url_target = on;
    announceEdit(QStringLiteral("url_target"));
    return true;
}

bool CustomHotspot::setShowsLink(bool on)
{
    if (getData()->isUrl == on)
        return false;
    editData()->isUrl = on;
    announceEdit(QStringLiteral("isUrl"));
    return true;
}

Json::Value CustomHotspot::hotJson(PublishFiles* publish)
{
    const CustomHotspotData* d = getData();
    Json::Value out(Json::objectValue);
    writeCommonKeys(out, publish);
    out["isUrl"] = d->isUrl;
    out["url_target"] = d->url_target;
    // One text is written, and isUrl tells the reader which. The link is a public field that can
    // be set without setLink, hence the second trim.
    out["value"] = ZLVJson::fromQString(d->isUrl ? d->link.trimmed() : d->code);
    return out;
}

int CustomHotspot::getDefaultStyle()
{
    return s_defaultStyle;
}

void CustomHotspot::setDefaultStyle(int style)
{
    saveDefaultStyle(style);
}

IconCustomData* CustomHotspot::getDefaultCustomIcon()
{
    return s_defaultCustomIcon;
}

void CustomHotspot::saveDefaultStyle(int style)
{
    s_defaultStyle = style;
    s_defaultCustomIcon = nullptr;
}

void CustomHotspot::saveDefaultCustomIcon(IconCustomData* icon)
{
    s_defaultCustomIcon = icon;
    s_defaultStyle = -1;
}

void CustomHotspot::becomeKind(int type)
{
    // Changes the record without announcing anything.
    editData()->type = type;
    editData()->isUrl = true;
}
