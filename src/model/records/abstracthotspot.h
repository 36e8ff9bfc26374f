#ifndef ABSTRACTHOTSPOT_H
#define ABSTRACTHOTSPOT_H

#include "abstractdata.h"

#include <json/json.h>

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

class PublishFiles;

struct IconCustomData;

// Hotspot type codes; the same numbers are used in the project file, by the
// editor pages and in the tour configuration.
enum HotspotType {
    HotspotTurnScene = 0,
    HotspotAlbumPhoto = 1,
    HotspotTextExplain = 2,
    HotspotVideoLink = 3,
    HotspotModelShow = 4,
    HotspotCustom = 5,
    HotspotStreetView = 6,
    HotspotWeb = 7,
    HotspotPdf = 8,
    HotspotSlidingDoor = 9,
    HotspotPicMap = 10
};

// The values every hotspot kind shares. Each kind's record extends it.
// Ids come from one program-wide counter (the first is 10001) that only the
// record's constructor advances.
class AbstractHotspotData : public AbstractData
{
public:
    AbstractHotspotData();
    ~AbstractHotspotData() override;

    int type = HotspotTurnScene;
    int style = 1;              // -1: the custom icon below
    int sceneId = -1;
    double pan = 0;
    double tilt = 0;
    QString title;
    bool dynamic = true;
    bool noPic = false;
    bool area = false;
    QString areaData;           // comma-separated numbers
    QString index;              // comma-separated integers
    QString drawArray;          // comma-separated numbers
    QString uv;                 // comma-separated numbers
    bool indicator = false;
    QPoint indicatorPos;        // x = pan, y = tilt
    QPoint offset;
    int id = 0;
    IconCustomData* customIcon = nullptr;  // not owned: belongs to ConfigData

protected:
    int nextId() override;

private:
    AbstractHotspotData(const AbstractHotspotData&) = delete;
    AbstractHotspotData& operator=(const AbstractHotspotData&) = delete;

    static int s_lastId;
};

// A point or drawn area on a scene that the tour player shows and that does
// something when clicked. Owns its data record for its whole life.
class AbstractHotspot : public QObject
{
    Q_OBJECT

public:
    ~AbstractHotspot() override;

    // One-line JSON text for the web editor; empty for sliding doors and
    // picture maps.
    virtual QString editorJson();
    // The hotspot for the tour player. With a publish list, paths are relative
    // to the published tour and the files used are added to the list; null
    // builds it for the preview.
    virtual Json::Value hotJson(PublishFiles* publish);
    virtual QString editorDoorJson();
    virtual QString getNormalIconPath(int type, int style, PublishFiles* publish);
    virtual QString getActiveIconPath(int type, int style, PublishFiles* publish);
    // Preview picture of an icon style of this hotspot's kind.
    virtual QPixmap getStylePixmap(int style);
    virtual int getDefaultStyle() = 0;
    virtual void setDefaultStyle(int style) = 0;
    virtual void setStyle(int style);
    // The pictures of an album, object model, sliding door or picture map:
    // bare file names inside the hotspot's picture folder, in order. Other
    // kinds have none and ignore names given to them.
    QStringList getPhotoList();
    void addPhoto(const QString& name);
    // The user's new pictures: announced when the list changed.
    bool setPhotoList(const QStringList& names);
    // The kind group's remembered custom icon for new hotspots (none for the
    // sliding door and the picture map).
    virtual IconCustomData* getDefaultCustomIcon();
    // Files and folders of the open project that the hotspot shows: the
    // picture folder of the kinds with pictures, a local video or PDF.
    virtual QStringList projectMedia();

    int getType() const;
    int getId() const;
    // Views read the record; only the model writes it, through
    // editHotspotData() and the kinds' editData() (tst_modelroads keeps every
    // other folder off them).
    const AbstractHotspotData* getHotspotData() const { return m_data; }
    AbstractHotspotData* editHotspotData() const { return m_data; }

    static QString kindName(int type);
    // The word of the kind's own icons in file names ("photo" in
    // static/photo_1_normal.png): each kind has its own, so that no two kinds
    // look alike by default.
    static QString kindIconBase(int type);
    // Custom icons and default styles are kept per kind group: kinds 0 to 4
    // one group each, the link kinds 5 to 8 share group 5; -1 for the others.
    static int kindGroup(int type);
    static bool isDynamicStyle(int type, int style);
    // Position as fractions of an equirectangular picture (x = u, y = v).
    static QPointF panTiltToUv(double pan, double tilt);
    // The open project's folder of the hotspot's pictures: <project>/Photo/<id>.
    static QString photoFolderOf(int hotspotId);

    // The user's edits of the record: each changes only what differs,
    // announces the field it changed and says whether anything changed.
    bool setTitle(const QString& title);
    bool setIndicator(bool on);
    // The icon brings its own dynamic flag.
    bool useCustomIcon(IconCustomData* icon);
    bool placeAt(double pan, double tilt);
    // The drawn area as the page reports it; the hotspot becomes an area.
    bool drawArea(const QString& areaData, const QString& index, const QString& drawArray, const QString& uv);
    // The indicator's place as the page reports it; the indicator is shown.
    bool placeIndicator(const QPoint& position, const QPoint& offset);

    // The scene editor's choice of the hotspot's icon.
    // The icon style the user picked: a custom icon (-1) brings its own
    // dynamic flag, a numbered style's follows from its number and drops
    // the link to a custom icon, and a drawn area gives way to the icon.
    void chooseIconStyle(int style);

protected:
    // Tells the views which field of the record an edit changed.
    void announceEdit(const QString& field) const;

    // Takes ownership of the record, which must already carry a free id.
    explicit AbstractHotspot(AbstractHotspotData* data);

    // Makes records until one has an id no scene of the open project uses.
    template <class Record>
    static Record* newUniqueRecord()
    {
        Record* record = new Record;
        while (idInUse(record->id)) {
            delete record;
            record = new Record;
        }
        return record;
    }

    // The style whose icons are actually shown: style 1 replaces a custom
    // style whose icon record is missing.
    int effectiveStyle(int style) const;

    // "id", "type", "pic", "active", "title", "pan" and "tilt".
    void writeIconKeys(Json::Value& out, PublishFiles* publish);
    // Keys shared by most kinds' player JSON.
    void writeCommonKeys(Json::Value& out, PublishFiles* publish);
    void writeAreaKeys(Json::Value& out) const;
    void writeIndicatorKeys(Json::Value& out) const;
    // The address of one of the hotspot's pictures: "./Photo/<id>/<name>"
    // in the tour, its file URL in the preview and the pages.
    QString photoAddress(const QString& name, bool publish) const;
    // [{"src": address}, ...]; adds the folder to the publish list.
    Json::Value photoArray(const QStringList& photos, PublishFiles* publish);
    // Where the kinds with pictures keep their list; null for the others.
    virtual QStringList* photoStore();

    static QString projectFolder();
    static QString localFileUrl(const QString& path);
    static QString cleanEditorTitle(const QString& title);
    static QString fixed15(double value);

private:
    static bool idInUse(int id);
    // Appends name to photos when it is a bare file name.
    bool appendPhoto(QStringList& photos, const QString& name) const;
    QString iconPath(int type, int style, PublishFiles* publish, bool active);

    AbstractHotspotData* m_data;
};

#endif // ABSTRACTHOTSPOT_H
