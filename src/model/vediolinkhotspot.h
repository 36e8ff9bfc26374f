#ifndef VEDIOLINKHOTSPOT_H
#define VEDIOLINKHOTSPOT_H

#include "abstracthotspot.h"

class VedioLinkHotspotData : public AbstractHotspotData
{
public:
    VedioLinkHotspotData();

    QString link;              // address of an online video
    // Embed code of an online video; for a local video the inline frame that
    // names the file in the project's Video folder, or for a panoramic one
    // its file URL.
    QString code;
    bool localVideo = false;
    bool isPanoVideo = false;
};

// Plays a video.
class VedioLinkHotspot : public AbstractHotspot
{
public:
    VedioLinkHotspot();

    Json::Value hotJson(PublishFiles* publish) override;
    QStringList projectMedia() override;
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    IconCustomData* getDefaultCustomIcon() override;
    VedioLinkHotspotData* getData() const;

    static void saveDefaultStyle(int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(IconCustomData* icon);

private:
    Json::Value localVideoValue(PublishFiles& publish);

    static int s_defaultStyle;
    static IconCustomData* s_defaultCustomIcon;
};

#endif // VEDIOLINKHOTSPOT_H
