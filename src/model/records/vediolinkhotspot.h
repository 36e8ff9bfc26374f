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
    const VedioLinkHotspotData* getData() const;
    VedioLinkHotspotData* editData() const;

    // The user's edits; each announces the field it changed.
    bool setLink(const QString& text);
    bool setCode(const QString& text);
    bool setLocalVideo(bool on);
    // The code built for a local file (non-empty localFile) follows the
    // flag; a typed embed code is the user's and stays.
    bool setPanoVideo(bool on, const QString& localFile);
    // The code that shows the local file, built for the hotspot's flag.
    bool useLocalFile(const QString& path);
    // The code as it was before, after a copy failed.
    bool restoreCode(const QString& code);
    // The local video's code pointed at the file of its name in videoFolder
    // (a moved project); the file's path, or empty.
    QString settleLocalFile(const QString& videoFolder);

    static void saveDefaultStyle(int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(IconCustomData* icon);

private:
    Json::Value localVideoValue(PublishFiles* publish);

    static int s_defaultStyle;
    static IconCustomData* s_defaultCustomIcon;
};

#endif // VEDIOLINKHOTSPOT_H
