#ifndef ZLVSCENEEDITDLG_H
#define ZLVSCENEEDITDLG_H

#include <QDialog>

class AbstractHotspot;
class AutoMapLoc;
class EditedScene;
class ExplainTextWidget;
class GuideTabController;
class HPInSceneWidget;
class HotspotsTabController;
class InitAngleWidget;
class MapsTabController;
class PlanerMapWgt;
class PropertyTabController;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class RadarView;
class SceneListWidget;
class SceneManage;
class SceneStripController;
class TabController;
class TourKeyPointsList;
class TourWebView;
class ZLVWebViewScene;

// The window in which one scene of the open project is edited: a strip of
// scene tiles on the left and three tabs, "Property" (initial view with the
// property panel, earth map, floor plan), "Hotspots" (the panorama editor
// page and the bar of eleven hotspot kinds) and "Guide". The window is the
// frame: it lays out the form and switches tabs; one controller per tab
// wires the tab's pages and panels, all sharing the edited scene. Every edit
// changes the project model at once through the model's methods; "Done" asks
// for the project to be saved (ProjectSaveRequest) and closes. A new window
// at every opening; it deletes itself when it closes.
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

    SceneManage* currentScene() const;
    // The tab new windows open on (shared by all windows of the run).
    static int lastPage();
    static void setLastPage(int page);

    // The pages and panels, once made (null before).
    SceneListWidget* sceneStrip() const;
    InitAngleWidget* initialViewPage() const;
    InitAngleWidget* mapPage() const;
    ExplainTextWidget* propertyPanel() const;
    ZLVWebViewScene* panoramaPage() const;
    HPInSceneWidget* hotspotPanel() const;
    RadarView* mapRadarView() const;
    AutoMapLoc* gpsBar() const;
    PlanerMapWgt* planPage() const;
    RadarView* planRadarView() const;
    TourWebView* guidePage() const;
    TourKeyPointsList* guideList() const;
    QLabel* playOverlay() const;
    QPushButton* pauseButton() const;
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Return and Enter end the edit of the field that has them; they never
    // close the window (only "Done" does, or Escape without saving).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildForm();
    void buildTabButtons();
    void buildSubTabButtons();
    void buildTypeBar();
    void createControllers();
    void layoutTypeBar();
    // The tab's panels come up; every other tab's make way.
    void enterTab(TabController* tab);
    // The bars over the pages: the Property tab's page buttons, the Hotspots
    // tab's kinds, or neither.
    void showBars(Page tab);
    // The tab buttons: the shown tab's is the one disabled.
    void markTab(Page tab);

    EditedScene* m_edited = nullptr;
    SceneStripController* m_strip = nullptr;
    PropertyTabController* m_property = nullptr;
    MapsTabController* m_maps = nullptr;
    HotspotsTabController* m_hotspots = nullptr;
    GuideTabController* m_guide = nullptr;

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
};

#endif // ZLVSCENEEDITDLG_H
