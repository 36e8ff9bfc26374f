#ifndef PICTURESETHOTSPOT_H
#define PICTURESETHOTSPOT_H

#include "abstracthotspot.h"

class PictureSetData : public AbstractHotspotData
{
public:
    QStringList photos;  // bare file names inside Photo/<id>/, in order
};

// A hotspot that shows a list of pictures: an album, or an object seen from
// a sequence of pictures in turning order. The two kinds store and publish
// alike and differ only in their type code and in the look remembered for
// new hotspots, which each kind keeps on its own.
class PictureSetHotspot : public AbstractHotspot
{
    Q_OBJECT

public:
    // kind is HotspotAlbumPhoto or HotspotModelShow.
    explicit PictureSetHotspot(int kind);

    Json::Value hotJson(PublishFiles* publish) override;
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    IconCustomData* getDefaultCustomIcon() override;
    const PictureSetData* getData() const;
    PictureSetData* editData() const;

    static void saveDefaultStyle(int kind, int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(int kind, IconCustomData* icon);

protected:
    QStringList* photoStore() override;

private:
    struct RememberedLook
    {
        int style = 6;
        IconCustomData* customIcon = nullptr;
    };
    static RememberedLook& rememberedLook(int kind);

    const int m_kind;
};

// Shows a set of pictures.
class AlbumPhotoHotspot : public PictureSetHotspot
{
public:
    AlbumPhotoHotspot() : PictureSetHotspot(HotspotAlbumPhoto) {}
};

// Shows an object from a sequence of pictures, in turning order.
class ModelShowHotspot : public PictureSetHotspot
{
public:
    ModelShowHotspot() : PictureSetHotspot(HotspotModelShow) {}
};

#endif // PICTURESETHOTSPOT_H
