#ifndef ZLVWEBVIEWSCENE_H
#define ZLVWEBVIEWSCENE_H

#include "cefwebview.h"

#include <QPoint>
#include <QPointF>

class AbstractHotspot;
class SceneManage;
struct ModelChange;

// The panorama editor page ("pic.html") of the scene editor's Hotspots tab:
// shows one scene with its hotspots, places, changes and removes hotspots
// by script, and writes what the user does on the page (moved markers, drawn
// areas, indicators, door corners) into the hotspots of the scene it shows.
// A hotspot the model announces removed from that scene leaves the page.
// A scene tile dropped on it asks for a new scene switch (sigAddHP).
class ZLVWebViewScene : public CefWebView
{
    Q_OBJECT
public:
    explicit ZLVWebViewScene(QWidget* parent = nullptr);

    // The scene the page shows (-1 before the first).
    int sceneId() const { return m_sceneId; }

    void initScene(SceneManage* scene);
    void changeScene(SceneManage* scene, bool init);
    void setHotspot(SceneManage* scene, AbstractHotspot* hp);
    void changeFocus(int hpId, bool center);
    void setHotPic(int hpId, bool picVisible);
    void changeDomHotToArea(int hpId, bool area);
    void changeIndicator(int hpId, bool show);
    void changePicTitle(int hpId, const QString& title);
    void changeHotPic(int hpId, const QString& icon, const QString& activeIcon, bool dynamic);
    // Places a new hotspot near the middle of the view (see scatterPoint).
    void addHotspotByDrag(AbstractHotspot* hp);
    void addHotspotAt(AbstractHotspot* hp, const QPointF& at);
    void addNewHotByDrag(int hpId, const QString& icon, const QString& activeIcon, double x, double y,
                         const QString& title, bool dynamic, bool noPic, int iconSize);

    // Where a new hotspot goes in a view of that size: the middle less 0 to
    // 90 pixels each way, in steps of 10, drawn from a generator seeded with
    // the seconds of the day (two hotspots of one second share a point).
    static QPointF scatterPoint(const QSize& viewSize);

    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;
    void onLoadEnd(int httpStatusCode) override;

signals:
    void sigHPClicked(AbstractHotspot* hp, bool isMoved);
    void sigAddHP(int sceneId, int targetId, QPointF point);
    void sigUnactiveAllHotSpot();

public slots:
    void onChangeSlidePicd(int hpId);
    void onSetPos(int hpId, double pan, double tilt);
    void onGetPositionArr(int hpId, double pos0, double pos1, double pos2, double pos3, double pos4, double pos5,
                          double pos6, double pos7);
    void onChangeFocus(int hpId, QString strAreaData, QString strIndex, QString strDrawArray, QString strUV);
    void onIndicator(int hpId, QPoint ptIndicator, QPoint ptDom);
    void onUnActiveAllHotSpot();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void onModelChanged(const ModelChange& change);
    void removeMarkerOf(int hpId);
    // The hotspot of the shown scene; with report, says in the log what is missing.
    AbstractHotspot* shownHotspot(int hpId, bool report) const;

    int m_sceneId = -1;
};

#endif // ZLVWEBVIEWSCENE_H
