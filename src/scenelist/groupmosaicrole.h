#ifndef GROUPMOSAICROLE_H
#define GROUPMOSAICROLE_H

#include "scenelistrole.h"

// The mosaic inside a group tile: the group's scenes as small thumbnails.
class GroupMosaicRole : public SceneListRole
{
public:
    ListType type() const override { return LT_GroupThumb; }
    void styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const override;
    void shapeAddTile(ListItemAdd* tile) const override;
    bool showsThumbnailsOnly() const override { return true; }
};

#endif // GROUPMOSAICROLE_H
