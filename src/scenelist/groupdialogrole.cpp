#include "groupdialogrole.h"

#include "listitemscene.h"
#include "scenearrangement.h"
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

void GroupDialogRole::renumber(const QList<ListItemAbs*>& tiles) const
{
    QList<SceneManage*> scenes;
    for (ListItemAbs* tile : tiles) {
        if (tile->isSceneTile())
            scenes.append(static_cast<ListItemScene*>(tile)->scene());
    }
    SceneArrangement::keepOrderIndexes(scenes);
}
