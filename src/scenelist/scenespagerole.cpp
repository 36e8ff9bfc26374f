/*
 * Styles the list as a tile page without using its scroll widgets, and lets a drag take every
 * selected tile.
 */
#include "scenespagerole.h"

#include "scenelistwidget.h"

void ScenesPageRole::styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const
{
    Q_UNUSED(scrollArea)
    Q_UNUSED(scrollContents)
    styleTilePage(list);
}

QList<ListItemAbs*> ScenesPageRole::tilesToDrag(SceneListWidget& list) const
{
    return list.selectedItems(IT_All);
}
