/*
 * Builds a sliding door hotspot whose type code is HotspotPicMap.
 */
#include "picmaphotspot.h"

PicMapHotspot::PicMapHotspot()
{
    editData()->type = HotspotPicMap;
}
