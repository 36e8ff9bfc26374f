/*
 * Gives the scene editor's strip its look and its drag rule: tiles leave it, but nothing can be
 * dropped on it.
 */
#include "editorstriprole.h"

#include "scenelistselection.h"
#include "scenelistwidget.h"

#include <QScrollArea>

void EditorStripRole::styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const
{
    scrollArea->setStyleSheet(QStringLiteral("border:none; background: transparent;"));
    scrollContents->setStyleSheet(QStringLiteral("*{border:none; background: rgba(35,35,36,60%);}")
                                  + ListItemAbs::allTileStyleSheets() + ListItemAbs::lookStyleSheet());
    list.setAcceptDrops(false);
}

// Takes the pressed tile, not the selection; with none pressed, the empty list leaves nothing to
// drag.
QList<ListItemAbs*> EditorStripRole::tilesToDrag(SceneListWidget& list) const
{
    if (ListItemAbs* pressed = list.selection().pressedItem())
        return {pressed};
    return {};
}
