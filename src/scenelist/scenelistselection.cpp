/*
 * Changes the selection by setting a flag on the tiles themselves, then has told() send the list's
 * signal. Clicks and the rubber band both rewrite the flags of the list's tiles, while the range
 * start outlives one Shift click so that the next can stretch from it. The remembered tiles are
 * plain pointers, so forgetTiles has to run when tiles leave the list.
 */
#include "scenelistselection.h"

#include "listitemabs.h"
#include "scenelistwidget.h"

#include <QLabel>

SceneListSelection::SceneListSelection(SceneListWidget& list)
    : m_list(list)
{
}

SceneListSelection::~SceneListSelection() = default;

void SceneListSelection::told()
{
    emit m_list.sigSelectionChanged();
}

void SceneListSelection::selectOnly(ListItemAbs* item)
{
    const QList<ListItemAbs*> items = m_list.allItems();
    for (ListItemAbs* tile : items) {
        if (tile != item)
            tile->setSelectedFlag(false);
    }
    m_rangeAnchor = nullptr;
    m_current = item;
    if (item)
        item->setSelectedFlag(true);
    told();
}

void SceneListSelection::toggle(ListItemAbs* item)
{
    if (!item)
        return;
    m_rangeAnchor = nullptr;
    if (!item->isSelected())
        m_current = item;
    item->setSelectedFlag(!item->isSelected());
    told();
}

void SceneListSelection::selectRange(ListItemAbs* item)
{
    if (!item)
        return;
    // The start stays fixed while the current tile moves. With tile 2 current, Shift and a click
    // on 5 selects 2 to 5; another on 1 then selects 1 and 2.
    if (!m_rangeAnchor)
        m_rangeAnchor = m_current ? m_current : item;
    m_current = item;
    item->setSelectedFlag(true);
    told();
    // With one tile as both ends, inside would flip only once and select everything after it.
    if (item == m_rangeAnchor)
        return;
    bool inside = false;
    const QList<ListItemAbs*> items = m_list.allItems();
    for (ListItemAbs* tile : items) {
        const bool isEnd = (tile == m_rangeAnchor || tile == item);
        if (isEnd)
            inside = !inside;
        tile->setSelectedFlag(inside || isEnd);
    }
    told();
}

void SceneListSelection::setSelected(ListItemAbs* item, bool selected)
{
    m_rangeAnchor = nullptr;
    if (item) {
        if (selected)
            m_current = item;
        item->setSelectedFlag(selected);
    } else {
        m_current = nullptr;
    }
    told();
}

bool SceneListSelection::selectSceneAlone(SceneManage* scene)
{
    ListItemAbs* found = nullptr;
    const QList<ListItemAbs*> items = m_list.allItems();
    for (ListItemAbs* tile : items) {
        if (tile->isSceneTile() && tile->scene() == scene)
            found = tile;
        else
            tile->setSelectedFlag(false);
    }
    if (!found)
        return false;
    // The pressed tile moves along too; otherwise takePressedTile could bring an earlier pressed
    // tile back into the selection.
    m_pressed = m_current = found;
    m_rangeAnchor = nullptr;
    found->setSelectedFlag(true);
    told();
    return true;
}

void SceneListSelection::selectAll()
{
    const QList<ListItemAbs*> items = m_list.allItems();
    for (ListItemAbs* tile : items)
        tile->setSelectedFlag(true);
    told();
}

void SceneListSelection::takePressedTile()
{
    if (m_pressed && !m_pressed->isSelected() && m_list.layoutIndexOf(m_pressed) >= 0)
        selectOnly(m_pressed);
}

void SceneListSelection::forgetTiles()
{
    m_rangeAnchor = nullptr;
    m_current = nullptr;
    m_pressed = nullptr;
}

void SceneListSelection::stretchBand(const QPoint& press, const QPoint& pointer)
{
    QWidget* contents = m_list.scrollContents();
    if (!m_band) {
        m_band = new QLabel(contents);
        m_band->setStyleSheet(QStringLiteral("background: rgba(176, 196, 222, 50%);border: 1px solid #4169e1"));
        m_band->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Tiles are placed in the scroll contents, so both corners are mapped there. A drag up or to
    // the left gives a negative size, which normalized() turns round before the intersection test.
    const QRect band = QRect(contents->mapFrom(&m_list, press), contents->mapFrom(&m_list, pointer)).normalized();
    m_band->setGeometry(band);
    m_band->show();
    m_band->raise();
    const QList<ListItemAbs*> items = m_list.allItems();
    for (ListItemAbs* tile : items)
        tile->setSelectedFlag(tile->isVisible() && tile->geometry().intersects(band));
    told();
}

void SceneListSelection::dropBand()
{
    if (!m_band)
        return;
    // The label is deleted only later by the event loop, so it is hidden now; the null pointer
    // makes the next band start with a new one.
    m_band->hide();
    m_band->deleteLater();
    m_band = nullptr;
}
