#include "groupdialogrole.h"

#include "scenelistwidget.h"

void GroupDialogRole::styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const
{
    Q_UNUSED(scrollArea)
    Q_UNUSED(scrollContents)
    styleTilePage(list);
}

QList<ListItemAbs*> GroupDialogRole::tilesToDrag(SceneListWidget& list) const
{
    return list.selectedItems(IT_All);
}

int GroupDialogRole::dropIndexForCell(int cell, int tileCount) const
{
    // The dialog's add tile is hidden, yet holds the first place.
    return qMin(cell + 1, tileCount);
}
