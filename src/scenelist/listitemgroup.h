#ifndef LISTITEMGROUP_H
#define LISTITEMGROUP_H

#include "listitemabs.h"

#include <QFontMetrics>

class GroupManger;
class QFrame;
class QLineEdit;
class QPushButton;
class SceneListWidget;
class SceneManage;

// The tile of one scene group: a mosaic of its scenes' thumbnails above the
// group's editable name.
//
// A project may hold thousands of groups, and the form of a tile is seven
// styled widgets. So a tile in a list builds its form only when it is first
// needed: when the pointer comes over it, something is dragged onto it, it is
// renamed or its group gets a scene. Until then it has no children and paints
// itself with its list's stamp (SceneListWidget::groupStamp), a tile with a
// form that shows the resting look, name and menu button of the tile it is
// painted for, so both kinds of tile look the same.
class ListItemGroup : public ListItemAbs
{
    Q_OBJECT

public:
    explicit ListItemGroup(QWidget* parent = nullptr);

    void initUI(GroupManger* group);
    bool hasForm() const { return m_frameList != nullptr; }
    void ensureForm() override;
    // Turns this unbound tile into its list's stamp: never seen nor reached
    // by the pointer, it lends its form to paint the tiles without one.
    void becomeStamp();
    GroupManger* group() const override { return m_group; }
    // The mosaic of the group's scenes; none until the group shows a scene.
    SceneListWidget* thumbList() const { return m_pThumbList; }

    void addSceneThumb(SceneManage* scene);
    // The mosaic shows the group's scenes as the model now holds them.
    void followGroup();
    // Reads the scene's thumbnail in the mosaic anew (after its picture was
    // replaced).
    void showThumbnailOf(SceneManage* scene);
    void setRenaming(bool renaming) override;

    void startRename() override;
    int getInsertLocal() override;
    int sceneCount() override;
    QString itemName() override;

signals:
    void sigMergeToGroup(ListItemAbs* pItem, QList<ListItemAbs*>& scenesToMerge);

public slots:
    void onListTypeChanged(ListType listType) override;
    void onSelectionChanged() override;
    void on_leName_returnPressed();
    void on_leName_editingFinished();
    void on_pbDel_clicked();
    void on_pbTop_clicked();
    void on_pbMenu_clicked();
    void on_leName_textEdited(const QString& text);

protected:
    QLabel* maskLabel() const override { return m_lbMask; }
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildForm();
    // The stamp takes on the resting state of the tile it paints.
    void showRestingState(const QByteArray& look, const QString& name, bool menuShown);
    QFontMetrics nameMetrics();
    SceneListWidget* ensureThumbList();
    void showStoredName() override;
    void restoreName(const QString& name) override;

    GroupManger* m_group = nullptr;
    QFrame* m_frameList = nullptr;
    QPushButton* m_pbDel = nullptr;
    QLabel* m_lbMask = nullptr;
    QPushButton* m_pbTop = nullptr;
    QLineEdit* m_leName = nullptr;
    QPushButton* m_pbMenu = nullptr;
    SceneListWidget* m_pThumbList = nullptr;
    // The name as shown, elided to the field; kept while there is no field.
    QString m_shownName;
    bool m_bMenuShown = true;
};

#endif // LISTITEMGROUP_H
