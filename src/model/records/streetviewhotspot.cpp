/*
 * Makes a custom hotspot that its constructor turns into the street view kind.
 */
#include "streetviewhotspot.h"

StreetViewHotspot::StreetViewHotspot()
{
    becomeKind(HotspotStreetView);
}
