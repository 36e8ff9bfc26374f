#ifndef LISTITEMABS_H
#define LISTITEMABS_H

#include <QByteArray>
#include <QPoint>
#include <QWidget>

class GroupManger;
class QLineEdit;
class SceneListWidget;
class SceneManage;
class QLabel;
class QDragEnterEvent;
class QMouseEvent;
class QResizeEvent;

// The role of a scene list, chosen once after construction.
enum ListType {
    LT_None = 0,
    LT_Manage = 1,     // scenes page
    LT_GroupEdit = 2,  // group dialog
    LT_SceneEdit = 3,  // scene editor's strip
    LT_GroupThumb = 4  // thumbnail mosaic inside a group tile
};

// The kind of a tile.
enum ItemType {
    IT_None = 0,
    IT_Add = 1,
    IT_Scene = 2,
    IT_Group = 3,
    IT_SisterScene = 4,
    IT_All = 5 // filter only, never a tile's kind
};

// One tile of a scene list. The list owns the tiles and keeps the
// selection; a tile reports clicks, drops and button presses by signals.
class ListItemAbs : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TileWidth = 236;
    static constexpr int TileHeight = 152;

    explicit ListItemAbs(QWidget* parent = nullptr);
    ~ListItemAbs() override;

    int itemType() const { return m_nType; }
    int itemId() const { return m_nId; }
    // What the tile stands for: a scene tile's scene, a group tile's group.
    virtual SceneManage* scene() const { return nullptr; }
    virtual GroupManger* group() const { return nullptr; }
    bool isSelected() const { return m_bSelected; }
    bool isRenaming() const { return m_bRenaming; }
    SceneListWidget* list() const { return m_pList; }
    void setList(SceneListWidget* list) { m_pList = list; }
    bool isSceneTile() const { return m_nType == IT_Scene || m_nType == IT_SisterScene; }

    // Written by the owning list only.
    void setSelectedFlag(bool selected) { m_bSelected = selected; }

    virtual void startRename() = 0;
    // Builds the tile's child widgets, the first time they are needed (a
    // tile that is always built has none to make).
    virtual void ensureForm() {}
    virtual int getInsertLocal() = 0;
    virtual int sceneCount() = 0;
    virtual QString itemName() = 0;

    // The style sheets of the three tile kinds ("ListItemAdd.qss",
    // "ListItemScene.qss", "ListItemGroup.qss") from the skin folder, read
    // once per run. The list that holds the tiles carries them.
    static QString allTileStyleSheets();

    // Looks of the tile's mask label.
    static QString unselectedLook();
    static QString selectedLook();
    static QString hoverLook();
    static QString mergeTargetLook();
    // The four looks as rules on the mask's "look" property ("unselected",
    // "selected", "hover", "merge"), for the sheet of the list that holds
    // the tiles: switching a look then re-polishes one label instead of
    // giving it a sheet, and so a style object, of its own.
    static QString lookStyleSheet();
    // The look the tile shows now (the mask's "look" property, once the
    // tile has a mask).
    QString currentLook() const;

signals:
    void sigTopItems();
    void sigDeleteItems();
    void sigShowMenu(QPoint ptMenuPos);
    void sigItemDblClick();
    void sigItemMoved();

public slots:
    virtual void onListTypeChanged(ListType listType) = 0;
    virtual void onSelectionChanged() = 0;

protected:
    // What the next left-button release does.
    enum PendingClick { PC_None = 0, PC_SelectOnly = 1, PC_Toggle = 2, PC_Range = 3 };

    ListType listType() const;
    void recordAsPressed();
    // Mouse handling shared by scene and group tiles. renameArea is the part
    // of the tile whose press ends renaming.
    void handlePress(QMouseEvent* event, const QRect& renameArea);
    void handleRelease(QMouseEvent* event);
    // Drag enter of a tile that may be a merge target; sets m_bDropArmed.
    void handleDragEnter(QDragEnterEvent* event, bool acceptOnlyInThisRole);
    // A left double-click ends renaming and reports the tile.
    void handleDoubleClick(QMouseEvent* event);
    // A resized tile shows its name elided anew and reports its new place.
    void handleResize(QResizeEvent* event);
    virtual void showStoredName() {}
    virtual void setRenaming(bool renaming) = 0;
    // Escape in field, while renaming, gives the tile back the name it had
    // when renaming began (names change as they are typed) and ends renaming.
    void cancelRenameOnEscape(QLineEdit* field);
    // Called when renaming begins, with the name it begins with.
    void rememberNameBeforeRename(const QString& name);
    virtual void restoreName(const QString& name) { Q_UNUSED(name) }
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual QLabel* maskLabel() const = 0;
    bool event(QEvent* event) override;
    void applySelectionLook();
    void applyLook(const char* look);

    int m_nType = IT_None;
    int m_nId = -1;
    QByteArray m_look;
    bool m_bSelected = false;
    bool m_bRenaming = false;
    QLineEdit* m_renameField = nullptr;
    QString m_nameBeforeRename;
    SceneListWidget* m_pList = nullptr;

    bool m_bDropArmed = false;
    int m_nPendingClick = PC_None;
    bool m_bRightPressed = false;
};

#endif // LISTITEMABS_H
