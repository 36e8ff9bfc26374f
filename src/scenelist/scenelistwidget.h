#ifndef SCENELISTWIDGET_H
#define SCENELISTWIDGET_H

#include "listitemabs.h"

#include <QList>
#include <QMultiHash>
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
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class SCENE_DATA;
class SceneListCommands;
class SceneListDragDrop;
class SceneListMenu;
class SceneListRole;
class SceneListSelection;
class SceneManage;
class StripGroupFrames;
struct ModelChange;

// The scrolling panel of tiles through which the user sees and arranges the
// project's scenes and groups. It serves four roles (ListType): the scenes
// page, the group dialog, the scene editor's strip and the mosaic inside a
// group tile; what a role does its own way its SceneListRole tells. What the
// user arranges the list hands to the model once (SceneArrangement) and
// redraws when the model announces the new order (SceneListFollower); the
// selection, drag and drop, the menu and the strip's group frames are
// classes of their own.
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
    const SceneListRole& role() const { return *m_role; }
    void initList();

    // Contents. Indexes are layout positions (the add tile is position 0);
    // -1 appends.
    ListItemScene* addSceneItem(SceneManage* scene, int index, bool exact = true);
    ListItemGroup* addGroupItem(GroupManger* group, int index, bool exact = true);
    // Tiles added between these calls are laid out once, after the last one,
    // and shown together in their places; the calls nest.
    void beginAddingTiles();
    void endAddingTiles();
    // Takes the tile out of the list; the model keeps what it shows.
    void removeItem(ListItemAbs* item);
    // Takes the tiles out together, in one pass over the list: a deletion of
    // thousands does not look for each tile among thousands.
    void removeItems(const QList<ListItemAbs*>& items);
    void clearItems(bool deleteData = false);
    void sortByInsertLocal();
    // The mosaic shows thumbnails of these scenes, in this order.
    void showThumbnailsOf(const QList<SceneManage*>& scenes);
    // The group whose scenes a list of one group shows; -1 when none.
    int shownGroupId() const { return m_shownGroupId; }

    // Queries.
    QList<ListItemAbs*> allItems() const;
    ListItemScene* findSceneItem(SceneManage* scene) const;
    void sceneItemsOfGroup(GroupManger* group, QList<ListItemAbs*>& items) const;
    QList<ListItemAbs*> selectedItems(int kind);
    // Whether a tile is selected; unlike selectedItems, it selects nothing.
    bool hasSelection() const;
    int firstSceneId() const;
    FlowLayout* flowLayout() const { return m_pLayout; }
    ListItemAdd* addItem() const { return m_pAddItem; }
    int layoutIndexOf(const ListItemAbs* item) const;
    QMap<int, QLabel*> thumbnails() const { return m_mapThumbs; }
    QWidget* scrollContents() const;
    int scrollPosition() const;
    // The group tile with a form with which the group tiles that have none
    // yet paint themselves (see ListItemGroup); made on first use.
    ListItemGroup* groupStamp();
    // The same for the scene tiles (see ListItemScene).
    ListItemScene* sceneStamp();

    SceneListSelection& selection() const { return *m_selection; }
    SceneListDragDrop& dragDrop() const { return *m_dragDrop; }
    // What the scene editor selects.
    void selectOnly(ListItemAbs* item);
    void setItemSelected(ListItemAbs* item, bool selected);
    void setCurrentScene(SceneManage* scene);
    void selectAll();

    // Scrolling.
    void scrollBy(int delta);
    void setScrollPosition(int position);

    // Group frames of the scene editor's strip.
    GroupBkgWgt* createGroupBkg();
    void setGroupBkg(GroupBkgWgt* frame, ListItemAbs* item);

    // Context menu.
    QMenu* createContextMenu();
    void updateMenuActions();
    QList<QAction*> menuActions() const;

    // Import of panoramas into the open project's root group.
    void importImages(const QStringList& files);

    // The scene's tile shows its hotspots anew (after an edit elsewhere).
    void refreshHotspotMarks(SceneManage* scene);

    // What the user asks of the tiles; each command hands the model one
    // arrangement.
    SceneListCommands& commands() const { return *m_commands; }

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
    void onShowContextMenu(QPoint ptMenuPos);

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
    void hideDragHelpers();
    // Tells the user why the pictures they chose were not imported.
    void tellNotImported(const QString& why);
    // Redraws after a new arrangement or a record added or removed.
    void onModelChanged(const ModelChange& change);
    // The earth map mark of the scene's tile, placed or taken off by hand.
    void followMapMark(int sceneId);
    // The scene's new picture, on its own tile or in its group's mosaic.
    void followPicture(int sceneId);

    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pScrollContents = nullptr;
    FlowLayout* m_pLayout = nullptr;
    QPoint m_ptPress;
    std::unique_ptr<SceneListRole> m_role;
    std::unique_ptr<SceneListSelection> m_selection;
    std::unique_ptr<SceneListDragDrop> m_dragDrop;
    std::unique_ptr<StripGroupFrames> m_frames;
    SceneListCommands* m_commands = nullptr;
    SceneListMenu* m_menu = nullptr;
    int m_nAddingDepth = 0;
    // A selected tile left while tiles were added or removed together: the
    // selection's change is told once they are all in place.
    bool m_selectionLeft = false;
    int m_shownGroupId = -1;
    ListItemAdd* m_pAddItem = nullptr;
    ListItemGroup* m_pGroupStamp = nullptr;
    ListItemScene* m_pSceneStamp = nullptr;
    QMap<int, QLabel*> m_mapThumbs;
    // The tile of each scene the list shows, for the model's changes of one
    // scene among thousands.
    QMultiHash<const SceneManage*, ListItemScene*> m_sceneTiles;
};

#endif // SCENELISTWIDGET_H
