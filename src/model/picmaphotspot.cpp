/*
 * Relabels the record it inherits as HotspotPicMap when constructed.
 */
#include "picmaphotspot.h"

PicMapHotspot::PicMapHotspot()
{
    getData()->type = HotspotPicMap;
}
