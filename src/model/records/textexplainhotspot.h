#ifndef TEXTEXPLAINHOTSPOT_H
#define TEXTEXPLAINHOTSPOT_H

#include "abstracthotspot.h"

class TextExplainHotspotData : public AbstractHotspotData
{
public:
    TextExplainHotspotData();

    QString describe;           // the text shown
    bool PopupMoreInfo = true;  // pop the text up in the tour
};

// Shows a text.
class TextExplainHotspot : public AbstractHotspot
{
public:
    TextExplainHotspot();

    Json::Value hotJson(PublishFiles* publish) override;
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    IconCustomData* getDefaultCustomIcon() override;
    const TextExplainHotspotData* getData() const;
    TextExplainHotspotData* editData() const;

    // The user's edits; each announces the field it changed.
    bool setDescription(const QString& text);
    // True: the hotspot shows no icon in the tour, only its text.
    bool setNoPicture(bool on);
    bool setPopsUpText(bool on);

    static void saveDefaultStyle(int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(IconCustomData* icon);

private:
    static int s_defaultStyle;
    static IconCustomData* s_defaultCustomIcon;
};

#endif // TEXTEXPLAINHOTSPOT_H
