#ifndef PICMAPHOTSPOT_H
#define PICMAPHOTSPOT_H

#include "slidingdoorhotspot.h"

// A sliding door that shows a picture map.
class PicMapHotspot : public SlidingDoorHotspot
{
public:
    PicMapHotspot();
};

#endif // PICMAPHOTSPOT_H
