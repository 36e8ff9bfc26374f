#ifndef CUSTOMHOTSPOT_H
#define CUSTOMHOTSPOT_H

#include "abstracthotspot.h"

// Record of the link kinds: custom link, street view, web page and PDF.
class CustomHotspotData : public AbstractHotspotData
{
public:
    CustomHotspotData();

    bool isUrl = true;          // show link (true) or code (false)
    bool url_target = false;    // true: a new window, false: a pop-up window
    QString link;               // set through setLink
    QString code;               // embed code

    // An address is one line: the blanks and line breaks around it are dropped.
    void setLink(const QString& address);
};

// Opens a link or shows embed code. The street view, web page and PDF kinds
// derive from it and share its default style and custom icon.
class CustomHotspot : public AbstractHotspot
{
public:
    CustomHotspot();

    Json::Value hotJson(PublishFiles* publish) override;
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    IconCustomData* getDefaultCustomIcon() override;
    const CustomHotspotData* getData() const;
    CustomHotspotData* editData() const;

    // The user's edits; each announces the field it changed.
    bool setLink(const QString& address);
    bool setCode(const QString& code);
    // True: the link opens in a new window; false: in a pop-up window.
    bool setOpensInNewWindow(bool on);
    // True: the link is shown; false: the embed code.
    bool setShowsLink(bool on);

    static void saveDefaultStyle(int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(IconCustomData* icon);

protected:
    // For the kinds built on this one: sets their type code and isUrl.
    void becomeKind(int type);

private:
    static int s_defaultStyle;
    static IconCustomData* s_defaultCustomIcon;
};

#endif // CUSTOMHOTSPOT_H
