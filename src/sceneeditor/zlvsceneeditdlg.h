#ifndef ZLVSCENEEDITDLG_H
#define ZLVSCENEEDITDLG_H

#include <QDialog>
#include <QHash>
#include <QPointF>
#include <QPointer>

class AbstractHotspot;
class AutoMapLoc;
class ExplainTextWidget;
class GuidePoint;
class HPInSceneWidget;
class InitAngleWidget;
class ListItemAbs;
class PlanerMapWgt;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class RadarView;
class SceneListWidget;
class SceneManage;
class TourKeyPointsList;
class TourWebView;
class ZLVWebViewScene;

// The window in which one scene of the open project is edited: a strip of
// scene tiles on the left and three tabs, "Property" (initial view with the
// property panel, earth map, floor plan), "Hotspots" (the panorama editor
// page and the bar of eleven hotspot kinds) and "Guide". Every edit changes
// the project model at once; "Done" asks for the project to be saved
// (ProjectSaveRequest) and closes. A new window at every opening; it
// deletes itself when it closes.
class ZLVSceneEditDlg : public QDialog
{
    Q_OBJECT
public:
    enum Page { PropertyPage = 0, HotspotsPage = 1, GuidePage = 2 };

    explicit ZLVSceneEditDlg(QWidget* parent = nullptr);
    ~ZLVSceneEditDlg() override;

    // Edits the scene on the tab the last editor window showed.
    void setScene(SceneManage* scene);
    // Edits the scene on the Hotspots tab with the hotspot focused.
    void setHotspot(SceneManage* scene, AbstractHotspot* hotspot);

    SceneManage* currentScene() const { return m_scene; }
    // The tab new windows open on (shared by all windows of the run).
    static int lastPage();
    static void setLastPage(int page);

    // The pages and panels, once made (null before).
    SceneListWidget* sceneStrip() const { return m_sceneList; }
    InitAngleWidget* initialViewPage() const { return m_initAnglePage; }
    InitAngleWidget* mapPage() const { return m_mapPage; }
    ExplainTextWidget* propertyPanel() const { return m_propertyPanel; }
    ZLVWebViewScene* panoramaPage() const { return m_webScene; }
    HPInSceneWidget* hotspotPanel() const { return m_hotspotPanel; }
    RadarView* mapRadarView() const { return m_mapRadar; }
    AutoMapLoc* gpsBar() const { return m_gpsBar; }
    PlanerMapWgt* planPage() const { return m_planPage; }
    RadarView* planRadarView() const { return m_planRadar; }
    TourWebView* guidePage() const { return m_tourWeb; }
    TourKeyPointsList* guideList() const { return m_tourLine; }
    QLabel* playOverlay() const { return m_playOverlay; }
    QPushButton* pauseButton() const { return m_pauseButton; }
    QWidget* shownPage() const;

signals:
    void sigHpChanged(SceneManage* scene);
    void sigClose();

public slots:
    void on_pbOver_clicked();
    void on_pbProperty_clicked();
    void on_pbHotspots_clicked();
    void on_pbTour_clicked();
    void on_pbInitAngle_clicked();
    void on_pbBdMap_clicked();
    void on_pbPlanerMap_clicked();
    void on_pbChangeSceneHP_clicked();
    void on_pbPhotoHP_clicked();
    void on_pbTextHP_clicked();
    void on_pbViedoHP_clicked();
    void on_pbModelHP_clicked();
    void on_pbCustomHP_clicked();
    void on_pbStreetViewHP_clicked();
    void on_pbWebHP_clicked();
    void on_pbPDFHP_clicked();
    void on_pbSlidingHP_clicked();
    void on_pbPicMapHP_clicked();
    void onSceneLstSelChanged();
    // The GPS bar's request: the scope's scenes are placed on the map from
    // their pictures' GPS positions (checked) or lose their automatic flag.
    void onAutoGPSChanged(bool bChecked, int nScope);
    void onTourWebLoadEnd();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Follows a press on the scene strip until its button is let go.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return and Enter end the edit of the field that has them; they never
    // close the window (only "Done" does, or Escape without saving).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildForm();
    void layoutTypeBar();
    QPushButton* addTypeButton(const char* name, const QString& toolTip);
    void buildSceneList();
    void createPropertyPanel();
    void createMapPage();
    void createPanoramaPage(bool onOpenedHotspot);
    void layoutPropertyPanel();
    void createHotspotPanel();
    void layoutHotspotPanel();
    void showHotspotPanel();
    void focusHotspotFromList(int sceneId, int hpId, bool center);
    void changeHotspotStyle(int hpId, int style);
    void onHotspotDeleted(int sceneId, int hpId);
    void showPropertyBars();
    void showHotspotBars();
    void hideSidePanels();
    void addHotspotOfType(int type);
    void addDroppedSceneSwitch(int sceneId, int targetId, QPointF point);
    // Makes the scene the one edited, on every page made.
    void editScene(SceneManage* scene);
    // Marks the tile of the scene in the strip as chosen, and it edited.
    void selectInStrip(SceneManage* scene);
    // The strip's tile of the scene, else of its head scene, else of its group.
    ListItemAbs* tileStandingFor(SceneManage* scene) const;
    // A press on a strip tile may start a drag of the tile onto a page: the
    // tile's scene becomes the edited one only when the button is let go
    // without a drop (chosen true), else the edited scene's tile is marked again.
    void endStripPress(bool chosen);
    void onHotspotReported(AbstractHotspot* hp, bool isMoved);
    // A new hotspot that the page put where another stands is put on the
    // next free point; false when it may stay where it is.
    bool placeAside(AbstractHotspot* hp);
    void refreshTileOf(SceneManage* scene);
    // Shows the current scene in the radar at its stored map view.
    void aimMapRadar();
    void storeMapRadarView(double pan, double tilt, double fov);
    void createGpsBar();
    // Shows the current scene's automatic flag and the project's scope.
    void showGpsState();
    void hideMapOverlays();
    void createPlanPage();
    void createPlanRadar();
    void aimPlanRadar();
    void storePlanRadarView(double pan, double tilt, double fov);
    void showPage(QWidget* page);
    void selectSceneFromMap(int sceneId);
    void hideMapMark(int sceneId);
    // The guided-tour recorder.
    void createTourPage();
    void createTourLine();
    void layoutGuidePanel();
    void hideGuidePanel();
    void addRecordedGuidePoint(GuidePoint* point);
    void playGuide();
    void editGuide();
    void showTourSettings();

    SceneManage* m_scene = nullptr;
    bool m_bPickedOnMap = false;
    bool m_bSceneChangedForGuide = false;
    int m_tilesBeforeCurrent = 0;
    // A left press on the strip, and the scene of the tile it chose meanwhile.
    bool m_stripPressed = false;
    QPoint m_stripPressAt;
    bool m_stripDragged = false;
    SceneManage* m_pressedScene = nullptr;
    bool m_markingTile = false;
    QPointer<AbstractHotspot> m_openedHotspot;
    // New hotspots the page has not yet put on a free point, with the
    // number of the point tried last.
    QHash<int, int> m_placingHotspots;

    // Form.
    QFrame* m_captionFrame = nullptr;
    QLabel* m_lbEdit = nullptr;
    QPushButton* m_pbOver = nullptr;
    QFrame* m_frameSceneEdit = nullptr;
    QPushButton* m_pbProperty = nullptr;
    QPushButton* m_pbHotspots = nullptr;
    QPushButton* m_pbTour = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* m_page = nullptr;
    QWidget* m_page2 = nullptr;
    QFrame* m_frameHotspotBtns = nullptr;
    QLabel* m_lbHotspotBtns = nullptr;
    QFrame* m_frameTabBtn = nullptr;
    QLabel* m_lbTabBtnBg = nullptr;
    QPushButton* m_pbInitAngle = nullptr;
    QPushButton* m_pbBdMap = nullptr;
    QPushButton* m_pbPlanerMap = nullptr;
    QButtonGroup* m_buttonGroupTabBtn = nullptr;
    QFrame* m_frameLst = nullptr;

    // Pages and panels, made when first needed.
    SceneListWidget* m_sceneList = nullptr;
    InitAngleWidget* m_initAnglePage = nullptr;
    InitAngleWidget* m_mapPage = nullptr;
    ExplainTextWidget* m_propertyPanel = nullptr;
    ZLVWebViewScene* m_webScene = nullptr;
    HPInSceneWidget* m_hotspotPanel = nullptr;
    RadarView* m_mapRadar = nullptr;
    AutoMapLoc* m_gpsBar = nullptr;
    PlanerMapWgt* m_planPage = nullptr;
    RadarView* m_planRadar = nullptr;
    TourWebView* m_tourWeb = nullptr;
    TourKeyPointsList* m_tourLine = nullptr;
    QLabel* m_playOverlay = nullptr;
    QPushButton* m_pauseButton = nullptr;
};

#endif // ZLVSCENEEDITDLG_H
