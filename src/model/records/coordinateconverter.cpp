/*
 * Shifts GPS positions, in degrees, onto the grid of either map edition. The BD-09 route runs
 * through the GCJ-02 one, which adds an offset computed in metres and turned back into degrees. No
 * state is kept, so the functions can be called in any order.
 */
#include "coordinateconverter.h"

#include <cmath>

namespace {

const double Pi = 3.141592653589793;
// Krasovsky 1940 ellipsoid.
const double SemiMajorAxis = 6378245.0;
const double EccentricitySquared = 0.006693421622965943;
// One degree times this is 3000 degrees in radians, so the sine and cosine it feeds repeat after
// 0.12 degrees.
const double XPi = Pi * 3000.0 / 180.0;

} // namespace

bool CoordinateConverter::isOutsideChina(double lng, double lat)
{
    // The edges count as inside: a longitude of exactly 72.004 is still converted.
    return lng < 72.004 || lng > 137.8347 || lat < 0.8293 || lat > 55.8271;
}

LngLat CoordinateConverter::gcj02Offset(double lng, double lat)
{
    // The series is centred on 105 east, 35 north. There x and y are 0 and the sines vanish,
    // leaving 300 metres for rawLng and -100 for rawLat.
    const double x = lng - 105.0;
    const double y = lat - 35.0;
    const double shared = (20.0 * std::sin(6.0 * x * Pi) + 20.0 * std::sin(2.0 * x * Pi)) * 2.0 / 3.0;

    double rawLng = 300.0 + x + 2.0 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::fabs(x)) + shared;
    rawLng += (20.0 * std::sin(x * Pi) + 40.0 * std::sin(x / 3.0 * Pi)) * 2.0 / 3.0;
    rawLng += (150.0 * std::sin(x / 12.0 * Pi) + 300.0 * std::sin(x / 30.0 * Pi)) * 2.0 / 3.0;

    double rawLat = -100.0 + 2.0 * x + 3.0 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::fabs(x)) + shared;
    rawLat += (20.0 * std::sin(y * Pi) + 40.0 * std::sin(y / 3.0 * Pi)) * 2.0 / 3.0;
    rawLat += (160.0 * std::sin(y / 12.0 * Pi) + 320.0 * std::sin(y * Pi / 30.0)) * 2.0 / 3.0;

    const double radLat = lat / 180.0 * Pi;
    const double sinLat = std::sin(radLat);
    const double magic = 1.0 - EccentricitySquared * sinLat * sinLat;
    const double sqrtMagic = std::sqrt(magic);
    const double dLng = (rawLng * 180.0) / (SemiMajorAxis / sqrtMagic * std::cos(radLat) * Pi);
    const double dLat = (rawLat * 180.0) / ((SemiMajorAxis * (1.0 - EccentricitySquared)) / (magic * sqrtMagic) * Pi);
    return LngLat(dLng, dLat);
}

LngLat CoordinateConverter::wgs84ToGcj02(double lng, double lat)
{
    if (isOutsideChina(lng, lat))
        return LngLat(lng, lat);
    const LngLat offset = gcj02Offset(lng, lat);
    return LngLat(lng + offset.lng(), lat + offset.lat());
}

LngLat CoordinateConverter::wgs84ToBd09(double lng, double lat)
{
    const LngLat gcj = wgs84ToGcj02(lng, lat);
    const double x = gcj.lng();
    const double y = gcj.lat();
    // Radius and angle each get a small ripple before the fixed shift is added.
    const double z = std::sqrt(x * x + y * y) + 0.00002 * std::sin(y * XPi);
    const double theta = std::atan2(y, x) + 0.000003 * std::cos(x * XPi);
    return LngLat(z * std::cos(theta) + 0.0065, z * std::sin(theta) + 0.006);
}

LngLat CoordinateConverter::toEditionMap(int edition, double lng, double lat)
{
    return edition != 0 ? wgs84ToBd09(lng, lat) : wgs84ToGcj02(lng, lat);
}
