/*
 * Makes a custom hotspot of the web kind through becomeKind.
 */
#include "webhotspot.h"

WebHotspot::WebHotspot()
{
    becomeKind(HotspotWeb);
}
