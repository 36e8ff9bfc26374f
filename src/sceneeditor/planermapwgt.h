#ifndef PLANERMAPWGT_H
#define PLANERMAPWGT_H

#include <QRectF>
#include <QSize>
#include <QWidget>

class GroupManger;
class QAction;
class QFrame;
class QImage;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class RadarMapScene;
class RadarMapView;
class SceneManage;
struct ModelChange;

// The "Floor Plan" page of the scene editor: the current group's plan
// picture with the radars of its scenes, or, while the group has no plan,
// the page that asks for one. The picture is chosen, replaced and deleted
// here; scene tiles dropped on it place radars.
class PlanerMapWgt : public QWidget
{
    Q_OBJECT
public:
    explicit PlanerMapWgt(QWidget* parent = nullptr);

    // The size new pictures are fitted into; set before initData.
    void setMapSize(const QSize& size) { m_mapSize = size; }
    // What the window lays over the plan's view, measured from the view's
    // edges: a band along its top (the bars of buttons) and its bottom right
    // corner (the radar view). Pictures are fitted into what they leave
    // free, so that no radar lies under them. Set before initData.
    void setCoveredAreas(int topBand, const QSize& corner);
    // Shows the group's plan with its radars.
    void initData(GroupManger* group);
    // Shows the scene's group (loading it when another is shown), selects
    // the scene's radar without telling anyone and takes the keyboard focus.
    void setScene(SceneManage* scene);

    RadarMapScene* mapScene() const { return m_scene; }
    RadarMapView* mapView() const { return m_view; }
    bool showsPlan() const;
    // Where the page's own buttons over the plan end, from its top.
    int buttonsBottom() const;

signals:
    void sigClickeHospotItem(int sceneID);

public slots:
    void on_pbSelectFile_clicked();
    void on_pbTrun_clicked();
    void on_pbDel_clicked();
    void on_pbAdd_clicked();
    void deleteItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void onModelChanged(const ModelChange& change);
    GroupManger* shownGroup() const;
    // Asks for a picture; empty when cancelled.
    QString askForPicture();
    // Makes the chosen picture the group's plan and shows it, read once at
    // the size the page shows it; false (the user told why) when it is
    // refused or could not be copied.
    bool takePicture(const QString& path, int naming);
    // The page that asks for a plan, saying why the group's plan is not
    // shown when there is a reason.
    void askForPlan(const QString& whyNotShown = QString());
    void showError(const QString& text);
    // The picture, already fitted to the whole view, made small enough for
    // the larger of the two rooms the covered areas leave (below the top
    // band: the column left of the corner, the band above it) when it would
    // reach under one of them; room is where it is to stand in the viewport
    // (empty: in its middle).
    QImage fitIntoFreeRoom(const QImage& fitted, const QSize& view, QRectF* room) const;
    // Shows the fitted picture in the middle of its room.
    void showPicture(const QImage& fitted, const QSize& view);
    void centreOnPicture();

    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* m_showMapPage = nullptr;
    QWidget* m_addMapPage = nullptr;
    QFrame* m_frameView = nullptr;
    QLabel* m_askLabel = nullptr;
    QLabel* m_lbTwoBtnBg = nullptr;
    QFrame* m_frameThreeBtn = nullptr;
    QAction* m_deleteAction = nullptr;
    QMenu* m_itemMenu = nullptr;
    RadarMapView* m_view = nullptr;
    RadarMapScene* m_scene = nullptr;
    QString m_mapFileName;
    QSize m_mapSize{0, 0};
    int m_coveredTop = 0;
    QSize m_coveredCorner;
    // Where in the viewport the picture is to stand; empty: in its middle.
    QRectF m_room;
};

#endif // PLANERMAPWGT_H
