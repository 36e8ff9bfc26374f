#ifndef SCENEMANAGE_H
#define SCENEMANAGE_H

#include "abstractdata.h"

#include <json/json.h>

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QString>

class AbstractHotspot;
class GroupManger;
class PublishFiles;

// Everything the project file and the player know of one scene.
class SCENE_DATA : public AbstractData
{
public:
    SCENE_DATA();

    int id = 0;
    int scene_insert_local = 0;
    int groupId = 101;
    int width = 0;
    int height = 0;
    QString sceneType = QStringLiteral("Image");
    QString text;
    QString imageName;           // bare file name inside Scene/<id>/
    QString sceneName;
    QString back_music;          // bare file name inside the project's Sound folder
    bool sliced = false;         // tiles cut by a publish in this run; not stored
    bool valid = true;           // false: left out of the project file; not stored
    bool isLittlePlanetEffect = false;
    int effect = -1;             // weather effect: -1 none, 0 rain, 1 snow; not stored
    int miTilt = -90;
    int maTilt = 90;
    int miPan = 0;
    int maPan = 360;
    bool initNotRotate = false;
    bool isAutoMapLoc = false;
    double initPan = 180.0;
    double initTilt = 0.0;
    double initFov = 120.0;
    double pan = 180.0;
    double tilt = 0.0;
    double fov = 120.0;
    bool littlePlanet = false;
    double x = 0.0;
    double y = 0.0;
    bool exit_flag = false;      // has a marker on its group's floor plan
    double scaleWidth = 1.0;
    double scaleHeight = 1.0;
    double mapWidthInZLV = 2000.0;
    double mapHeightInZLV = 2000.0;
    double scenePan = 180.0;
    double sceneTilt = 0.0;
    double sceneFov = 120.0;
    double scenePanWeb = 180.0;
    double sceneTiltWeb = 0.0;
    double sceneFovWeb = 120.0;
    double angleInPlan = 0.0;
    QString mapTitle;
    QString markerIcon = QStringLiteral("map_02.png");
    double lng = 121.48;
    double lat = 31.22;
    double RadarAngle = 0.0;
    int zoom = 8;
    bool exist_map = false;      // has a marker on the earth map
    double exifLng = 0.0;
    double exifLat = 0.0;

protected:
    int nextId() override;

private:
    static int s_counter;
};

// One scene: its record, its hotspots, its owner group and, for a head
// scene, its sister scenes (which are members of the group's list as well).
class SceneManage : public QObject
{
    Q_OBJECT

public:
    // Building modes of the player JSON.
    enum JsonMode {
        PreviewMode = 0,
        PublishMode = 1,
        EditMode = 2
    };

    SceneManage();
    // Destroys the record and the hotspots still in the list (scene
    // switches leave the project's switch-target index first).
    ~SceneManage() override;

    // Takes ownership of the record (a previous record is destroyed).
    void setData(SCENE_DATA* data);
    // Views read the record; only the model writes it, through editData()
    // (tst_modelroads keeps every other folder off it).
    const SCENE_DATA* getData() const { return m_pData; }
    SCENE_DATA* editData() const { return m_pData; }

    int getSceneId() const;
    QString getSceneName() const;
    // Renames the scene and tells the views; in a sister family the scene
    // is listed under its name, so its switch entry follows. False when the
    // name is unchanged, empty or blank (a scene always keeps a name), or
    // the scene has no record.
    bool setSceneName(const QString& name);
    bool isLittlePlanetEffect() const;
    // False when the flag is unchanged (or the scene has no record).
    bool setLittlePlanetEffect(bool on);
    int getInsertLocal() const;

    // "./Scene/<id>" when publishing, else the file URL of the scene folder.
    QString scenePath(bool publish) const;
    // Absolute path of the scene folder ("" while no project is open).
    QString sceneFolder() const;
    QPixmap getThumbnail() const;
    // The thumbnail's file under the project's image naming.
    QString thumbnailPath() const;
    static QString thumbnailPathOf(int sceneId);

    // Hotspots. Removing a hotspot does not destroy it; a scene switch that
    // leaves the list also leaves the project's switch-target index. A
    // removal is announced as the hotspot's record removed.
    void addHotPoint(AbstractHotspot* hp);
    bool removeHotspot(AbstractHotspot* hp);
    bool removeHotspotById(int id);
    void clearHotspots();
    AbstractHotspot* findHotspot(int id) const;
    bool hasHotspot(int id) const;
    QList<AbstractHotspot*> getHotspots() const { return m_lstHotspots; }
    int getHotspotCount() const { return m_lstHotspots.size(); }

    // Sister scenes.
    void addSister(SceneManage* sister, bool loading);
    void clearSisters();
    SceneManage* getSisterScene(int index) const;   // null outside the list
    QList<SceneManage*> getSisters() const { return m_lstSisterId; }
    int getSisterCount() const { return m_lstSisterId.size(); }
    bool hasSisters() const { return !m_lstSisterId.isEmpty(); }
    bool isMainScene() const { return m_nSisterMainId == 0; }
    SceneManage* currentSister();
    // Takes one scene out of the sister list (its texts are not touched).
    bool removeSister(SceneManage* sister);

    int getSisterMainId() const { return m_nSisterMainId; }
    void setSisterMainId(int id) { m_nSisterMainId = id; }
    QString getSisterSwitch() const { return m_strSisterSwitch; }
    // As stored; the user's renames go through renameSisterSwitch.
    void setSisterSwitch(const QString& text) { m_strSisterSwitch = text; }
    // The head scene's switch caption as the user renames it and tells the
    // views; false when unchanged, empty or blank (the visitor's button
    // would have no caption).
    bool renameSisterSwitch(const QString& text);
    QString getSisterItem() const { return m_strSisterItem; }
    void setSisterItem(const QString& text) { m_strSisterItem = text; }

    // Group membership (set by GroupManger::addScene / addScenes).
    GroupManger* getOwner() const;
    void setOwner(GroupManger* owner);
    // Moves the scene, with its whole sister family, into target. The move
    // keeps the hotspots aimed at the scene and its guide points.
    bool moveToGroup(GroupManger* target);

    // Player JSON. In PublishMode the files it names are added to
    // publishFiles when one is given.
    Json::Value playerJson(int mode, PublishFiles* publishFiles = nullptr);
    Json::Value editorJson(int mode, int pan, int tilt, int fov, PublishFiles* publishFiles = nullptr);
    // Where the scene's tiles are, level by level: inside the tour ("./Scene/..."),
    // or for the preview the project's own scene folder by its file address.
    Json::Value tileJson(bool publish = true) const;
    // Whether the preview shows the scene from its tiles: a publish cut them
    // and removed the panorama, so they are the scene's finest picture.
    bool showsTilesInPreview() const;
    // With a publish list the marker icon is added to it.
    Json::Value webMapPointJson(PublishFiles* publish) const;
    Json::Value planeMapJson(int width, int height, bool publish) const;

    // Preview and thumbnail files of the scene, following the project's image naming.
    QString previewFile(bool publish) const;
    QString thumbnailFile(bool publish) const;

    // The scene editor panels' edits: each applies the model's rules,
    // changes only what differs, announces one ModelChange and says whether
    // anything changed.
    enum class RotationScope { Scene, Group, Project };
    bool setInitialView(double pan, double tilt, double fov);
    bool setTiltLimits(int min, int max);
    bool setPanLimits(int lower, int upper);
    // The scene's introduction; a group that shares one introduction among
    // its scenes takes the text as its own.
    bool setIntroduction(const QString& text);
    // The scene's own music, by the file-name part of path; empty: none.
    bool setMusic(const QString& path);
    // -1 none, 0 rain, 1 snow.
    bool setEffect(int effect);
    // The opening view does not rotate, for this scene, its group or the
    // whole project; the flags of the other scopes stay.
    bool keepInitialViewStill(RotationScope scope);
    // The opening view rotates again: the flag goes at all three scopes.
    bool letInitialViewRotate();
    // A marker placed on the earth map (the scene is marked), or moved.
    bool placeOnEarthMap(double lng, double lat, double angle);
    bool moveOnEarthMap(double lng, double lat, double angle);
    // A marker put on or taken off by hand: no longer the place the
    // pictures' GPS gave.
    bool setEarthMapMark(bool on);
    // A hotspot made with a type button, added to the scene. Its place is
    // provisional, in the editor's pixels, until the page reports where it
    // stands; a scene switch leads to the next scene, unless the scene is the
    // project's only one. Null when nothing could be made (see HotspotCreator).
    AbstractHotspot* addNewHotspot(int type, const QPointF& provisionalPlace);
    // A scene switch dropped on the page at place (pan, tilt), leading to the
    // target; null for a switch that would lead to the scene itself.
    AbstractHotspot* addSceneSwitchAt(int targetId, const QPointF& place);

    // The scene editor's views of the scene on its maps.
    // Where the scene's marker looks on the earth map (its radar's view).
    void setEarthMapView(double pan, double tilt, double fov);
    // Where the scene's radar looks on its group's floor plan.
    void setFloorPlanView(double pan, double tilt, double fov);

    // What the scene lists change: each applies the edit and announces it.
    // The scene's panorama is now the file imageName of the given size; its
    // tiles are to be cut anew.
    void takeReplacedPicture(const QString& imageName, int width, int height);

    // The publish run's mark, set from its thread: the scene's tiles are cut.
    // Not stored, so it announces nothing.
    void markSliced() { m_pData->sliced = true; }

signals:
    void sigHPCountChange();
    void sigSceneNameChanged(QString sceneName);
    void sigLittlePlanetChanged(bool on);
    void sigSisterSwitchChanged(QString text);
    void sigMapFlag();
    void sigUpdateAllHpMarks();

private:
    bool inSisterFamily() const { return m_nSisterMainId != 0 || !m_lstSisterId.isEmpty(); }
    void leaveSwitchIndex(AbstractHotspot* hp);
    Json::Value sisterJson(PublishFiles* publish, bool previewTiles);
    static void registerSceneFolder(int sceneId, PublishFiles& publish);

    SCENE_DATA* m_pData = nullptr;
    QList<AbstractHotspot*> m_lstHotspots;
    QPointer<GroupManger> m_pOwner;
    QList<SceneManage*> m_lstSisterId;
    int m_nSisterMainId = 0;
    QString m_strSisterSwitch;
    QString m_strSisterItem;
    int m_nCurrentSister = 0;
};

#endif // SCENEMANAGE_H
