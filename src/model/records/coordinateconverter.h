#ifndef COORDINATECONVERTER_H
#define COORDINATECONVERTER_H

#include "lnglat.h"

// The published conversions from GPS positions (WGS-84) to the coordinates
// of the two earth maps: GCJ-02 (the foreign edition's map) and BD-09 (the
// home edition's map).
class CoordinateConverter
{
public:
    // Positions outside the box around China come back unchanged.
    static LngLat wgs84ToGcj02(double lng, double lat);
    // GCJ-02 first, then the BD-09 step, which applies everywhere.
    static LngLat wgs84ToBd09(double lng, double lat);
    // The GCJ-02 offset (dLng, dLat) at a WGS-84 position.
    static LngLat gcj02Offset(double lng, double lat);
    // The conversion of the edition's map (1 home: BD-09, 0 foreign: GCJ-02).
    static LngLat toEditionMap(int edition, double lng, double lat);
    static bool isOutsideChina(double lng, double lat);
};

#endif // COORDINATECONVERTER_H
