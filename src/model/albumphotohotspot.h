#ifndef ALBUMPHOTOHOTSPOT_H
#define ALBUMPHOTOHOTSPOT_H

#include "abstracthotspot.h"

class AlbumPhotoData : public AbstractHotspotData
{
public:
    AlbumPhotoData();

    QStringList photos;  // bare file names inside Photo/<id>/, in order
};

// Shows a set of pictures.
class AlbumPhotoHotspot : public AbstractHotspot
{
    Q_OBJECT

public:
    AlbumPhotoHotspot();

    Json::Value hotJson(PublishFiles* publish) override;
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    IconCustomData* getDefaultCustomIcon() override;
    AlbumPhotoData* getData() const;

    static void saveDefaultStyle(int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(IconCustomData* icon);

protected:
    QStringList* photoStore() override;

private:
    static int s_defaultStyle;
    static IconCustomData* s_defaultCustomIcon;
};

#endif // ALBUMPHOTOHOTSPOT_H
