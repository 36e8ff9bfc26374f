#ifndef MODELSHOWHOTSPOT_H
#define MODELSHOWHOTSPOT_H

#include "abstracthotspot.h"

class ModelShowHotspotData : public AbstractHotspotData
{
public:
    ModelShowHotspotData();

    QStringList photos;  // bare file names inside Photo/<id>/, in order
};

// Shows an object from a sequence of pictures, in turning order.
class ModelShowHotspot : public AbstractHotspot
{
public:
    ModelShowHotspot();

    Json::Value hotJson(PublishFiles* publish) override;
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    IconCustomData* getDefaultCustomIcon() override;
    ModelShowHotspotData* getData() const;

    static void saveDefaultStyle(int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(IconCustomData* icon);

protected:
    QStringList* photoStore() override;

private:
    static int s_defaultStyle;
    static IconCustomData* s_defaultCustomIcon;
};

#endif // MODELSHOWHOTSPOT_H
