#ifndef SCENELISTROLE_H
#define SCENELISTROLE_H

#include "listitemabs.h"

#include <QList>

#include <memory>

class ListItemAdd;
class QScrollArea;
class SceneListWidget;

// What one role of a scene list does its own way. The list keeps what all
// roles share (tiles, selection, scrolling, menu, drag and drop) and asks
// its role the rest; a list whose role is not chosen yet shows nothing.
class SceneListRole
{
public:
    virtual ~SceneListRole() = default;
    static std::unique_ptr<SceneListRole> forType(ListType type);

    virtual ListType type() const = 0;

    // Set-up: the look of the list and of its add tile.
    virtual void styleList(SceneListWidget& list, QScrollArea* scrollArea, QWidget* scrollContents) const;
    virtual void shapeAddTile(ListItemAdd* tile) const;
    // Panoramas the user imports (through the add tile) land in this list.
    virtual bool importsPanoramas() const { return false; }

    // Scenes show as bare thumbnails, not as tiles.
    virtual bool showsThumbnailsOnly() const { return false; }
    // The user arranges the tiles by hand: rubber band, drop indicator,
    // drops, the Delete and select-all keys, and drags of the selection.
    virtual bool arrangesByHand() const { return false; }
    // The list shows the scenes of one group: moves and removals are
    // reported, and the group ends when too few scenes are left.
    virtual bool showsOneGroup() const { return false; }
    // The list follows the scene being edited: setCurrentScene selects its
    // tile, a press on no tile keeps the selection, and changes of the
    // scroll range are told.
    virtual bool followsEditedScene() const { return false; }
    // Scene tiles show whether their scene is on a map, and a group's tiles
    // stand in a frame.
    virtual bool showsMapMarksAndGroupFrames() const { return false; }
    virtual bool editsSceneOnDoubleClick() const { return false; }
    virtual bool editsGroupOnDoubleClick() const { return false; }
    virtual bool offersNewGroup() const { return false; }

    // The tiles a drag started in the list carries.
    virtual QList<ListItemAbs*> tilesToDrag(SceneListWidget& list) const;
    // The layout position a drop on the given grid cell lands at.
    virtual int dropIndexForCell(int cell, int tileCount) const;
    // The tiles stand in the model's order, which the user arranges.
    virtual bool numbersTheOrder() const { return false; }

protected:
    // The look of a list of full tiles on a dark page.
    static void styleTilePage(SceneListWidget& list);
};

#endif // SCENELISTROLE_H
