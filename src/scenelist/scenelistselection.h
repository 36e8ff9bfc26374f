#ifndef SCENELISTSELECTION_H
#define SCENELISTSELECTION_H

#include <QList>
#include <QPoint>

class ListItemAbs;
class QLabel;
class SceneListWidget;
class SceneManage;

// Which tiles of one scene list are selected, and how clicks, Ctrl and Shift
// and the rubber band change that. It keeps the tiles a range starts from,
// the tile selected last and the tile last pressed; the list tells it when a
// tile leaves. Every change is told by the list's sigSelectionChanged.
class SceneListSelection
{
public:
    explicit SceneListSelection(SceneListWidget& list);
    ~SceneListSelection();

    void selectOnly(ListItemAbs* item);
    void toggle(ListItemAbs* item);
    // Selects from the range's start up to item (Shift and a click).
    void selectRange(ListItemAbs* item);
    void setSelected(ListItemAbs* item, bool selected);
    // Selects the tile of the scene alone; false when no tile shows it.
    bool selectSceneAlone(SceneManage* scene);
    void selectAll();
    // A menu or drag on a tile outside the selection takes that tile alone.
    void takePressedTile();
    void forgetTiles();

    ListItemAbs* rangeAnchor() const { return m_rangeAnchor; }
    ListItemAbs* currentItem() const { return m_current; }
    ListItemAbs* pressedItem() const { return m_pressed; }
    void setPressedItem(ListItemAbs* item) { m_pressed = item; }

    // The rubber band, drawn on the list's scroll contents from the press
    // to the pointer (both in list coordinates): it selects what it touches.
    void stretchBand(const QPoint& press, const QPoint& pointer);
    void dropBand();
    QLabel* rubberBand() const { return m_band; }

private:
    void told();

    SceneListWidget& m_list;
    ListItemAbs* m_rangeAnchor = nullptr;
    ListItemAbs* m_current = nullptr;
    ListItemAbs* m_pressed = nullptr;
    QLabel* m_band = nullptr;
};

#endif // SCENELISTSELECTION_H
