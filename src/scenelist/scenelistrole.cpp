#include "scenelistrole.h"

#include "editorstriprole.h"
#include "groupdialogrole.h"
#include "groupmosaicrole.h"
#include "scenelistwidget.h"
#include "scenespagerole.h"

namespace {

// A list set up before its role was chosen.
class NoRole : public SceneListRole
{
public:
    ListType type() const override { return LT_None; }
};

} // namespace

std::unique_ptr<SceneListRole> SceneListRole::forType(ListType type)
{
    switch (type) {
    case LT_Manage:
        return std::make_unique<ScenesPageRole>();
    case LT_GroupEdit:
        return std::make_unique<GroupDialogRole>();
    case LT_SceneEdit:
        return std::make_unique<EditorStripRole>();
    case LT_GroupThumb:
        return std::make_unique<GroupMosaicRole>();
    default:
        return std::make_unique<NoRole>();
    }
}

void SceneListRole::styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const
{
    Q_UNUSED(list)
    Q_UNUSED(scrollArea)
    Q_UNUSED(scrollContents)
}

void SceneListRole::shapeAddTile(ListItemAdd* tile) const
{
    Q_UNUSED(tile)
}

QList<ListItemAbs*> SceneListRole::tilesToDrag(SceneListWidget& list) const
{
    Q_UNUSED(list)
    return {};
}

int SceneListRole::dropIndexForCell(int cell, int tileCount) const
{
    return qMin(cell, tileCount);
}

void SceneListRole::styleTilePage(SceneListWidget& list)
{
    // The tiles' own sheets are given once to the widget that holds them:
    // Qt builds a style object for every widget that carries a sheet, which
    // a list of thousands of tiles cannot afford tile by tile.
    list.setStyleSheet(QStringLiteral("SceneListWidget #scrollArea{border: none;}"
                                      "SceneListWidget #scrollAreaWidgetContents{background: #1c1f24;}")
                       + ListItemAbs::allTileStyleSheets() + ListItemAbs::lookStyleSheet());
}
