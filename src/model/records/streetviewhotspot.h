#ifndef STREETVIEWHOTSPOT_H
#define STREETVIEWHOTSPOT_H

#include "customhotspot.h"

// Shows a street view.
class StreetViewHotspot : public CustomHotspot
{
public:
    StreetViewHotspot();
};

#endif // STREETVIEWHOTSPOT_H
