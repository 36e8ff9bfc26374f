/*
 * Keeps what the hotspot editor items share: the type, a pointer to the hotspot, the style button
 * records and the files waiting to be deleted. The hotspot is not deleted here.
 */
#include "abstracthotspotitem.h"

#include "abstracthotspot.h"

AbstractHotspotItem::AbstractHotspotItem()
    : QListWidgetItem(nullptr, QListWidgetItem::UserType)
{
}

AbstractHotspotItem::~AbstractHotspotItem()
{
    // Only the records are deleted; the buttons they point to belong to the form.
    qDeleteAll(m_styleButtons);
}

void AbstractHotspotItem::setHotspotType(int type)
{
    m_type = type;
}

int AbstractHotspotItem::hotspotType()
{
    return m_type;
}

void AbstractHotspotItem::setHotspot(AbstractHotspot* hotspot)
{
    m_hotspot = hotspot;
}

AbstractHotspot* AbstractHotspotItem::hotspot()
{
    return m_hotspot;
}

int AbstractHotspotItem::hotspotId()
{
    return m_hotspot ? m_hotspot->getId() : -1;
}

QStringList AbstractHotspotItem::takeMediaToDelete()
{
    QStringList media;
    // The swap empties the member, so a second call returns an empty list.
    media.swap(m_mediaToDelete);
    return media;
}

int AbstractHotspotItem::expandedHeight(int type)
{
    switch (type) {
    case HotspotTurnScene: return 726;
    case HotspotAlbumPhoto: return 486;
    case HotspotTextExplain: return 580;
    case HotspotVideoLink:
    case HotspotCustom: return 600;
    case HotspotModelShow:
    case HotspotSlidingDoor:
    case HotspotPicMap: return 466;
    case HotspotStreetView:
    case HotspotWeb: return 400;
    case HotspotPdf: return 460;
    default: return 440;
    }
}
