#ifndef LNGLAT_H
#define LNGLAT_H

// A position in degrees: longitude, latitude.
class LngLat
{
public:
    LngLat() = default;
    LngLat(double lng, double lat) : m_lng(lng), m_lat(lat) {}

    double lng() const { return m_lng; }
    double lat() const { return m_lat; }

private:
    double m_lng = 0.0;
    double m_lat = 0.0;
};

#endif // LNGLAT_H
