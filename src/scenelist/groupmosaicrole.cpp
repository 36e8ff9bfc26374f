/*
 * Gives a small scene list a borderless scroll area on a dark ground and an add tile of fixed
 * size.
 */
#include "groupmosaicrole.h"

#include "listitemadd.h"
#include "scenelistwidget.h"

void GroupMosaicRole::styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const
{
    // The sheet on the list picks these widgets by object name, not by pointer.
    Q_UNUSED(scrollArea)
    Q_UNUSED(scrollContents)
    // A bar thin enough to leave two columns of thumbnails their room.
    list.setStyleSheet(QStringLiteral("SceneListWidget #scrollArea{border: none;}"
                                      "SceneListWidget #scrollAreaWidgetContents{background: #15171b;}"
                                      "SceneListWidget QScrollBar:vertical{width: 6px;}"));
}

void GroupMosaicRole::shapeAddTile(ListItemAdd* tile) const
{
    tile->setFixedSize(112, 56);
}
