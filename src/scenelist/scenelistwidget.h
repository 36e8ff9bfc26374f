#ifndef SCENELISTWIDGET_H
#define SCENELISTWIDGET_H

#include "listitemabs.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QWidget>

#include <memory>

class FlowLayout;
class GroupBkgWgt;
class GroupManger;
class ListItemAdd;
class ListItemGroup;
class ListItemScene;
class QHBoxLayout;
class QLabel;
class QMenu;
class QAction;
class QScrollArea;
class SCENE_DATA;
class SceneListRole;
class SceneManage;

// The scrolling panel of tiles through which the user sees and arranges the
// project's scenes and groups. It serves four roles (ListType): the scenes
// page, the group dialog, the scene editor's strip and the mosaic inside a
// group tile; what a role does its own way its SceneListRole tells. What the
// user arranges the model carries out (SceneArrangement); the list shows it.
class SceneListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SceneListWidget(QWidget* parent = nullptr);
    ~SceneListWidget() override;

    // Set-up, in this order: initFlowLayout, setListType, initList.
    void initFlowLayout(int margin, int hSpacing, int vSpacing);
    void setListType(ListType listType);
    ListType listType() const;
    void initList();

    // Contents. Indexes are layout positions (the add tile is position 0);
    // -1 appends.
    ListItemScene* addSceneItem(SceneManage* scene, int index, bool exact = true);
    ListItemGroup* addGroupItem(GroupManger* group, int index, bool exact = true);
    // Tiles added between these calls are laid out once, after the last one,
    // and shown together in their places; the calls nest.
    void beginAddingTiles();
    void endAddingTiles();
    void removeItem(ListItemAbs* item, bool deleteData);
    void clearItems(bool deleteData);
    void moveItem(int from, int to);
    void updateInsertLocal();
    void sortByInsertLocal();
    void sortByName(bool ascending);

    // Queries.
    QList<ListItemAbs*> allItems() const;
    ListItemScene* findSceneItem(SceneManage* scene) const;
    void sceneItemsOfGroup(GroupManger* group, QList<ListItemAbs*>& items) const;
    QList<ListItemAbs*> selectedItems(int kind);
    int firstSceneId() const;
    FlowLayout* flowLayout() const { return m_pLayout; }
    ListItemAdd* addItem() const { return m_pAddItem; }
    int layoutIndexOf(const ListItemAbs* item) const;
    QMap<int, QLabel*> thumbnails() const { return m_mapThumbs; }
    QLabel* dropIndicator() const { return m_pDropIndicator; }
    QLabel* rubberBand() const { return m_pRubberBand; }
    int insertionIndex() const { return m_nInsertIndex; }
    QWidget* scrollContents() const;
    // The group tile with a form with which the group tiles that have none
    // yet paint themselves (see ListItemGroup); made on first use.
    ListItemGroup* groupStamp();

    // Selection.
    void selectOnly(ListItemAbs* item);
    void toggleSelect(ListItemAbs* item);
    void selectRange(ListItemAbs* item);
    void setItemSelected(ListItemAbs* item, bool selected);
    void setCurrentScene(SceneManage* scene);
    void selectAll();
    ListItemAbs* rangeAnchor() const { return m_pRangeAnchor; }
    ListItemAbs* pressedItem() const { return m_pPressedItem; }
    void setPressedItem(ListItemAbs* item) { m_pPressedItem = item; }
    void setDragArmed(bool armed) { m_bDragArmed = armed; }
    bool isDragArmed() const { return m_bDragArmed; }

    // Scrolling.
    void scrollBy(int delta);
    void setScrollPosition(int position);

    // Group frames of the scene editor's strip.
    GroupBkgWgt* createGroupBkg();
    void setGroupBkg(GroupBkgWgt* frame, ListItemAbs* item);
    QList<GroupBkgWgt*> groupFrames() const { return m_lstGroupBkg; }

    // Context menu.
    QMenu* createContextMenu();
    // Refills the selected scenes, heads and groups and shows the entries
    // that apply to them (done each time the menu is about to show).
    void updateMenuActions();
    QList<QAction*> menuActions() const;

    // Drag and drop.
    void startDrag();
    static QImage buildDragImage(const QList<ListItemAbs*>& items);
    // The drop position for a point in list coordinates (a drag move).
    int computeInsertIndex(const QPoint& listPos);

    // Import of panoramas into the open project's root group.
    void importImages(const QStringList& files);

    // The scene's tile shows its hotspots anew (after an edit elsewhere).
    void refreshHotspotMarks(SceneManage* scene);

    // The tile most recently selected; the scene editor sets it directly.
    ListItemAbs* m_pCurrentItem = nullptr;

signals:
    void sigSelectionChanged();
    void sigListTypeChanged(ListType listType);
    void sigHpCountChange();
    void sigSceneCountChanged();
    void sigGroupEdit(bool bGroupEditMode);
    void sigSceneToRoot(int sceneId);
    void sigDelScene(int sceneId);
    void sigMoveItem(int indexOld, int indexNew);
    void sigDelGroup();
    void sigDissolveGroup();
    void sigDissolveSister();
    void sigSisterSceneToGroup(SceneManage* pScene, int nInsertIdx);
    void sigRangeChanged();
    void sigChangeLanguage();
    // The user asked to edit the scene (a double-click on its tile in list).
    // The list opens no editor itself: whoever owns the editor answers.
    void editRequested(SceneListWidget* list, SceneManage* scene);

public slots:
    void onAddItemClicked();
    void onMergeToGroup(ListItemAbs* pItemTgt, QList<ListItemAbs*>& scenesToMerge);
    void onDeleteItems();
    void onTopItems();
    void onShowContextMenu(QPoint ptMenuPos);
    void onDissolveGroup(ListItemAbs* pItem);
    void onSceneToRoot(ListItemAbs* pSceneItem);
    void delSceneInGroupItem(int sceneID);
    void onGroupItemDblClick(ListItemGroup* pItem);
    void onSceneItemDblClick(ListItemScene* pItem);
    void establishSister(QList<ListItemAbs*> lstScene);
    void dissolveSister(QList<ListItemAbs*> lstSister);
    void dissolveGroup(QList<ListItemAbs*> lstGroup);
    void establishGroup(QList<ListItemAbs*> lstScene, QList<ListItemAbs*> lstSister);

private slots:
    void onSceneImported(SCENE_DATA* data);
    void onImportProblems(QStringList problems);
    void onPictureNotReplaced(const QString& message);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A group's mosaic shows its scroll bar only when its thumbnails do not
    // fit at the mosaic's whole width.
    void fitMosaicScrollBar();
    void insertTile(ListItemAbs* tile, int index);
    void connectCommonTileSignals(ListItemAbs* tile);
    // Takes the tile out of the layout (destroyed later) and forgets it as
    // anchor, current and pressed tile; in the group dialog reports its id.
    void takeOutTile(ListItemAbs* item);
    void forgetTileRefs();
    void applyPressedRule();
    bool confirm(const QString& text, const QString& centre, const QString& right);
    void deleteTileData(ListItemAbs* item);
    void hideDragHelpers();
    void retranslateMenu();
    void updateRubberBand(const QPoint& pos);

    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pScrollContents = nullptr;
    FlowLayout* m_pLayout = nullptr;
    QLabel* m_pRubberBand = nullptr;
    QLabel* m_pDropIndicator = nullptr;
    QPoint m_ptPress;
    QMenu* m_pMenu = nullptr;
    std::unique_ptr<SceneListRole> m_role;
    int m_nDropMargin = 50;
    int m_nDropHSpacing = 25;
    int m_nDropVSpacing = 25;
    int m_nInsertIndex = -1;
    int m_nAddingDepth = 0;
    ListItemAbs* m_pRangeAnchor = nullptr;
    ListItemAbs* m_pPressedItem = nullptr;
    bool m_bDragArmed = false;
    ListItemAdd* m_pAddItem = nullptr;
    ListItemGroup* m_pGroupStamp = nullptr;
    QMap<int, QLabel*> m_mapThumbs;
    QList<ListItemAbs*> m_lstSelScenes;
    QList<ListItemAbs*> m_lstSelHeads;
    QList<ListItemAbs*> m_lstSelGroups;
    QList<GroupBkgWgt*> m_lstGroupBkg;

    QAction* m_actDissolveGroup = nullptr;
    QAction* m_actTop = nullptr;
    QAction* m_actReplace = nullptr;
    QAction* m_actRename = nullptr;
    QAction* m_actDelete = nullptr;
    QAction* m_actAddGroup = nullptr;
    QAction* m_actEstablishSister = nullptr;
    QAction* m_actDissolveSister = nullptr;
};

#endif // SCENELISTWIDGET_H
