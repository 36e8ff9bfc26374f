#ifndef INITANGLEWIDGET_H
#define INITANGLEWIDGET_H

#include "cefwebview.h"

class SceneManage;

// Two pages of the scene editor in one web view, the mode fixed at making:
//   mode 0, "angle.html": the user turns the scene to its initial view,
//     switches the little-planet entry and renames sister scenes;
//   mode 1, "map.html" / "googlemap.html": the scenes of the current group
//     as markers on the earth map, placed by dropping a scene tile, moved,
//     turned and deleted on the page.
// What the page reports is written into the scenes and the project's map.
class InitAngleWidget : public CefWebView
{
    Q_OBJECT
public:
    enum Mode { InitialView = 0, EarthMap = 1 };

    InitAngleWidget(int mode, QWidget* parent = nullptr);

    // The earth-map page of the edition (1 home: "map.html", 0 foreign:
    // "googlemap.html"), on the tiles of the services' settings when they
    // name a tile server.
    static QString earthMapUrl(int edition);

    int mode() const { return m_mode; }
    int currentSceneId() const { return m_currentSceneId; }
    bool isAddingMarker() const { return m_addingMarker; }
    int pendingMarkers() const { return m_pendingMarkers; }

    // Makes the scene the page's scene: the initial-view page shows it, the
    // map focuses its marker (and recentres on it when asked). The
    // initial-view page's controls then show the scene's little-planet flag
    // and its family's names as the model holds them, whoever changes them.
    void setScene(SceneManage* scene, bool recentre);
    void changeFocusById(int sceneId, bool recentre);
    void createMarker(int sceneId, double x, double y);
    void getCreateMarkerByGPS(int sceneId, double lng, double lat, double angle);
    // Marker confirmations the GPS matching is about to cause.
    void setPendingMarkers(int count);
    void setLanguage(const QString& code);

    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;
    void onLoadEnd(int httpStatusCode) override;

signals:
    void sigViewArgChanged(SceneManage* scene);
    void sigClickedHotspot(int sceneId);
    void sigDelMapMark(int nSceneId);
    void sigAutoGpsFlag(bool bChecked);

public slots:
    void doChangeTiltRange(int min, int max);
    void doChangePanRange(int min, int max);
    void onChangeSceneAngle(int sceneId, double pan, double tilt, double fov);
    void onSceneAngle(double pan, double tilt, double fov);
    void onLittlePlanetChecked(bool checked);
    void onClickedHotspot(double lng, double lat, int id);
    void onDeleteScenePoint(int id);
    void onAddMarkerChangeLoacl(int id, double lng, double lat, double angle);
    void onChangeMapCenter(double lng, double lat, int zoom);
    void onHotUpdateCallback(int id, double angle, double lng, double lat);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onChangeSister(const QVariantList& arguments);
    void watchScene(SceneManage* scene);
    void showSceneSettings();
    void stepPendingMarkers();
    void sendFirstLoadOfInitialView();
    void sendFirstLoadOfMap();

    int m_mode;
    int m_currentSceneId = -1;
    bool m_loaded = false;
    bool m_addingMarker = false;
    bool m_sendingMarkers = false;
    int m_pendingMarkers = 0;
    // A page report being written into the model: the page hears the
    // outcome once, at its end.
    bool m_takingReport = false;
    QList<QMetaObject::Connection> m_watched;
};

#endif // INITANGLEWIDGET_H
