#ifndef SCENESPAGEROLE_H
#define SCENESPAGEROLE_H

#include "scenelistrole.h"

// The scenes page: every scene and group of the project, arranged, grouped
// and imported into by the user.
class ScenesPageRole : public SceneListRole
{
public:
    ListType type() const override { return LT_Manage; }
    void styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const override;
    bool importsPanoramas() const override { return true; }
    bool arrangesByHand() const override { return true; }
    bool editsSceneOnDoubleClick() const override { return true; }
    bool editsGroupOnDoubleClick() const override { return true; }
    bool offersNewGroup() const override { return true; }
    QList<ListItemAbs*> tilesToDrag(SceneListWidget& list) const override;
    bool numbersTheOrder() const override { return true; }
};

#endif // SCENESPAGEROLE_H
