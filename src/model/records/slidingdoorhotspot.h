#ifndef SLIDINGDOORHOTSPOT_H
#define SLIDINGDOORHOTSPOT_H

#include "abstracthotspot.h"

// Record of the sliding door and the picture map.
class SlidingDoorHotspotData : public AbstractHotspotData
{
public:
    SlidingDoorHotspotData();

    // Position number i (0 to 7) of pos0 ... pos7; 0 out of range.
    double position(int i) const;
    void setPosition(int i, double value);

    QStringList photos;  // bare file names inside Photo/<id>/, in order
    // Four corner points of the picture as (x, y) pairs.
    double pos0 = 0, pos1 = 0, pos2 = 0, pos3 = 0;
    double pos4 = 0, pos5 = 0, pos6 = 0, pos7 = 0;
    bool cyclic = false;
};

// A picture drawn onto four corner points of the panorama.
class SlidingDoorHotspot : public AbstractHotspot
{
public:
    SlidingDoorHotspot();

    Json::Value hotJson(PublishFiles* publish) override;
    QString editorDoorJson() override;
    // Always 1; the kind has no other style and no custom icon.
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    const SlidingDoorHotspotData* getData() const;
    SlidingDoorHotspotData* editData() const;
    // The door opens and closes again and again.
    bool setCyclic(bool on);
    // The picture's four corner points as the page reports them: x, y pairs.
    bool setCorners(const QList<double>& positions);

protected:
    QStringList* photoStore() override;
};

#endif // SLIDINGDOORHOTSPOT_H
