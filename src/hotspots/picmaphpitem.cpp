/*
 * Runs the sliding door form with type HotspotPicMap, which isPictureMap tests.
 */
#include "picmaphpitem.h"

#include "abstracthotspot.h"

PicMapHpItem::PicMapHpItem(QWidget* parent)
    : SlidingDoorItem(HotspotPicMap, parent)
{
}
