#ifndef SCENELISTDRAGDROP_H
#define SCENELISTDRAGDROP_H

#include <QImage>
#include <QList>
#include <QPoint>

class ListItemAbs;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class SceneListWidget;

// Drags of tiles out of one scene list and drops of them between its tiles:
// the drag's picture, the grid a drop lands on and the indicator that shows
// where. A drop between tiles is handed to the list as one move of its
// selection; a drop on a tile is the tile's own (a merge).
class SceneListDragDrop
{
public:
    explicit SceneListDragDrop(SceneListWidget& list);
    ~SceneListDragDrop();

    // The drop grid follows the tiles' own grid.
    void setGrid(int margin, int hSpacing, int vSpacing);
    // The indicator of the lists the user arranges by hand.
    void makeIndicator();

    // A press on a tile arms a drag; the pointer moving far enough starts it.
    void setArmed(bool armed) { m_armed = armed; }
    bool isArmed() const { return m_armed; }
    void startDrag();

    // What the drag shows: the last tiles (up to four scenes and two
    // groups) and their count.
    static QImage buildDragImage(const QList<ListItemAbs*>& items);

    // The drop position for a point in list coordinates: a layout position,
    // never before the first tile.
    int computeInsertIndex(const QPoint& listPos) const;
    int insertionIndex() const { return m_insertIndex; }
    QLabel* dropIndicator() const { return m_indicator; }
    void hideIndicator();

    void dragEnter(QDragEnterEvent* event);
    void dragMove(QDragMoveEvent* event);
    void dragLeave();
    void drop(QDropEvent* event);

private:
    SceneListWidget& m_list;
    QLabel* m_indicator = nullptr;
    int m_margin = 50;
    int m_hSpacing = 25;
    int m_vSpacing = 25;
    int m_insertIndex = -1;
    bool m_armed = false;
};

#endif // SCENELISTDRAGDROP_H
