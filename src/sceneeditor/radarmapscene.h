#ifndef RADARMAPSCENE_H
#define RADARMAPSCENE_H

#include <QGraphicsScene>
#include <QImage>

class QGraphicsPixmapItem;
class QMenu;
class RadarItem;
class SceneManage;

// A group's floor plan: its picture, fitted into the page, and one radar per
// scene placed on it. A scene tile dropped on the picture places (or moves)
// that scene's radar; every move and turn is stored in the scene at once, as
// fractions of the shown picture so that another page size shows it at the
// same place.
class RadarMapScene : public QGraphicsScene
{
    Q_OBJECT
public:
    static constexpr int Centre = 5000;

    RadarMapScene(QMenu* contextMenu, QObject* parent = nullptr);

    // Shows the plan's picture, already fitted to the page, centred on the plan.
    void addMapItem(const QImage& picture);
    // The scene's radar at its stored place and angle (when it has one).
    void addHotspotItem(SceneManage* scene);
    // Selects the scene's radar without telling anyone.
    void selectRadar(SceneManage* scene);
    // Takes every item off the plan.
    void clearMap();
    // Takes the picture off the plan; the radars stay.
    void removeMapItem();

    QGraphicsPixmapItem* mapItem() const { return m_mapItem; }
    RadarItem* radarOf(int sceneId) const;
    QList<RadarItem*> radars() const;
    int groupId() const { return m_groupId; }
    void setGroupId(int id) { m_groupId = id; }

signals:
    void sigSelScene(int sceneId);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    RadarItem* makeRadar(int sceneId, const QPointF& point, bool selected);
    void storePosition(RadarItem* radar);
    void storeAngle(RadarItem* radar);
    // The radar's point as fractions of the shown picture.
    void storeFractions(SceneManage* scene, const QPointF& point);

    QMenu* m_contextMenu = nullptr;
    QGraphicsPixmapItem* m_mapItem = nullptr;
    int m_groupId = -1;
};

#endif // RADARMAPSCENE_H
