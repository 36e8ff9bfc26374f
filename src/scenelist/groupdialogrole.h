#ifndef GROUPDIALOGROLE_H
#define GROUPDIALOGROLE_H

#include "scenelistrole.h"

// The group dialog: the scenes of one group, arranged by the user, whose
// order indexes stay those the group's scenes had.
class GroupDialogRole : public SceneListRole
{
public:
    ListType type() const override { return LT_GroupEdit; }
    void styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const override;
    bool arrangesByHand() const override { return true; }
    bool showsOneGroup() const override { return true; }
    bool editsSceneOnDoubleClick() const override { return true; }
    QList<ListItemAbs*> tilesToDrag(SceneListWidget& list) const override;
    int dropIndexForCell(int cell, int tileCount) const override;
    bool numbersTheOrder() const override { return true; }
};

#endif // GROUPDIALOGROLE_H
