#ifndef HOTSPOTSTABCONTROLLER_H
#define HOTSPOTSTABCONTROLLER_H

#include "tabcontroller.h"

#include <QHash>
#include <QPointF>
#include <QPointer>

class AbstractHotspot;
class HPInSceneWidget;
class QFrame;
class ZLVWebViewScene;
struct ModelChange;

// The Hotspots tab: the panorama page on which hotspots are placed, the bar
// of the eleven kinds that adds them, and the panel that lists and edits them.
class HotspotsTabController : public TabController
{
    Q_OBJECT
public:
    explicit HotspotsTabController(const EditorParts& parts);

    ZLVWebViewScene* page() const { return m_page; }
    HPInSceneWidget* panel() const { return m_panel; }

    // Puts the eleven kinds' buttons into the bar.
    void fillTypeBar(QFrame* bar);
    void show();
    // Shows the tab with the hotspot focused once the page has loaded.
    void showOnHotspot(AbstractHotspot* hotspot);
    void hidePanels() override;
    void layoutPanels() override;

signals:
    // The model announced a hotspot of the scene added, moved or removed.
    void hotspotsChanged(SceneManage* scene);

protected:
    void sceneChosen() override;

private:
    void createPage(bool onOpenedHotspot);
    void createPanel();
    void showPanel();
    void addNewHotspot(int type);
    void addDroppedSceneSwitch(int sceneId, int targetId, QPointF point);
    // The page reported where a hotspot stands.
    void onHotspotReported(AbstractHotspot* hp);
    // A new hotspot that the page put where another stands is put on the
    // next free point; false when it may stay where it is.
    bool placeAside(AbstractHotspot* hp);
    void focusFromList(int sceneId, int hpId, bool center);
    void changeStyle(int hpId, int style);
    void onModelChanged(const ModelChange& change);

    ZLVWebViewScene* m_page = nullptr;
    HPInSceneWidget* m_panel = nullptr;
    QPointer<AbstractHotspot> m_openedHotspot;
    // New hotspots the page has not yet put on a free point, with the
    // number of the point tried last.
    QHash<int, int> m_placing;
};

#endif // HOTSPOTSTABCONTROLLER_H
