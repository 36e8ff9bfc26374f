#ifndef EDITORSTRIPROLE_H
#define EDITORSTRIPROLE_H

#include "scenelistrole.h"

// The scene editor's strip: every scene of the project in the project's
// order, the edited one selected; a tile is dragged out alone.
class EditorStripRole : public SceneListRole
{
public:
    ListType type() const override { return LT_SceneEdit; }
    void styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const override;
    bool followsEditedScene() const override { return true; }
    bool showsMapMarksAndGroupFrames() const override { return true; }
    QList<ListItemAbs*> tilesToDrag(SceneListWidget& list) const override;
    bool numbersTheOrder() const override { return true; }
};

#endif // EDITORSTRIPROLE_H
