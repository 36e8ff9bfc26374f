#ifndef SCENELISTCOMMANDS_H
#define SCENELISTCOMMANDS_H

#include "scenearrangement.h"

#include <QHash>
#include <QList>
#include <QObject>

class ListItemAbs;
class ListItemGroup;
class ListItemScene;
class SceneListWidget;

// What the user asks of a scene list's tiles: move them, delete, group,
// dissolve, make sisters, send a scene back to the root group, open a group.
// Each command asks the user what needs asking, then hands the model one
// SceneArrangement operation with the places as the list shows them; the
// list redraws from the model's announcement. What a list of one group
// cannot settle itself it reports by the list's signals.
class SceneListCommands : public QObject
{
    Q_OBJECT

public:
    explicit SceneListCommands(SceneListWidget& list);

    // The selection moves before the tile at the layout position.
    void moveSelectionBefore(int index);
    void onTopItems();
    // Asks, then deletes the selection.
    void onDeleteItems();
    void deleteTiles(const QList<ListItemAbs*>& tiles);
    // Numbers the model's order as the tiles show it.
    void updateInsertLocal();
    void sortByName(bool ascending);

    void establishGroup(QList<ListItemAbs*> lstScene, QList<ListItemAbs*> lstSister);
    // The tiles dropped on a tile: on a scene they make a group with it in
    // its place, on a group they join it.
    void onMergeToGroup(ListItemAbs* pItemTgt, QList<ListItemAbs*>& scenesToMerge);
    void dissolveGroup(QList<ListItemAbs*> lstGroup);
    void onDissolveGroup(ListItemAbs* pItem);
    // The first scene becomes the head of the others; asks first when
    // hotspots would go.
    void establishSister(QList<ListItemAbs*> lstScene);
    void dissolveSister(QList<ListItemAbs*> lstSister);
    void onSceneToRoot(ListItemAbs* pSceneItem);
    void onSceneItemDblClick(ListItemScene* pItem);
    void onGroupItemDblClick(ListItemGroup* pItem);

private:
    QList<SceneArrangement::OrderPlace> shownPlaces() const;
    SceneArrangement::OrderScope orderScope() const;
    // Each tile's index in the list's layout, read once for a command.
    QHash<const QWidget*, int> layoutPositions() const;
    bool confirm(const QString& question, const QString& centre, const QString& right);
    // The question before the tiles are deleted, naming the sister scenes
    // that go with their heads.
    static QString deleteQuestion(const QList<ListItemAbs*>& tiles);

    SceneListWidget& m_list;
};

#endif // SCENELISTCOMMANDS_H
