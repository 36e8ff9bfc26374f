#ifndef LISTITEMSCENE_H
#define LISTITEMSCENE_H

#include "listitemabs.h"

#include <QFontMetrics>
#include <QList>
#include <QPixmap>
#include <QPoint>

class QLineEdit;
class QPushButton;
class SceneManage;

// The tile of one scene: thumbnail with hotspot dots, editable name, hotspot
// count, map and sister marks, and the top, delete, menu and move buttons.
//
// A project may hold thousands of scenes, and the form of a tile is a dozen
// styled widgets, each polished with the sheet and its pictures. So a tile
// in a list builds its form only when it is first needed: when the pointer
// comes over it, tiles are dragged onto it, it is renamed or its group is
// being edited. Until then it has no child widgets and paints itself with its
// list's stamp (SceneListWidget::sceneStamp), a tile with a form that takes
// on the resting state of the tile it is painted for, so both kinds of tile
// look the same.
class ListItemScene : public ListItemAbs
{
    Q_OBJECT

public:
    explicit ListItemScene(QWidget* parent = nullptr);

    void initUI(SceneManage* scene);
    SceneManage* scene() const override { return m_scene; }
    bool hasForm() const { return m_lbMask != nullptr; }
    void ensureForm() override;
    // Turns this unbound tile into its list's stamp: never seen nor reached
    // by the pointer, it lends its form to paint the tiles without one.
    void becomeStamp();

    void updateHpMarks();
    // Reads the scene's thumbnail anew (after its picture was replaced).
    void showThumbnail();
    void addHpMark(int x, int y);
    int hpMarkCount() const { return m_hpMarkPlaces.size(); }
    // The top-left corners of the hotspot dots on the tile.
    QList<QPoint> hpMarkPlaces() const { return m_hpMarkPlaces; }
    void setMapMark(bool show);
    bool hasMapMark() const { return m_bMapMark; }
    void setSisterMark(bool show);
    void setRenaming(bool renaming) override;
    // Asks for a picture and replaces the scene's panorama with it.
    void replaceImg();
    // Replaces the scene's panorama with the given file; false when nothing
    // changed, after sigPictureNotReplaced told why.
    bool replaceImgWith(const QString& file);

    void startRename() override;
    int getInsertLocal() override;
    int sceneCount() override;
    QString itemName() override;

    // The dot's top-left corner for a hotspot direction on a picture of the given size.
    static QPoint hpMarkPosition(double pan, double tilt, int width, int height);

signals:
    void sigMergeToGroup(ListItemAbs* pItem, QList<ListItemAbs*>& scenesToMerge);
    void sigSceneToRoot(ListItemAbs* pItem);
    void sigPictureNotReplaced(QString message);

public slots:
    void onListTypeChanged(ListType listType) override;
    void onSelectionChanged() override;
    void onGroupEdit(bool bGroupEditMode);
    void on_leName_returnPressed();
    void on_leName_editingFinished();
    void on_pbDel_clicked();
    void on_pbTop_clicked();
    void on_pbMenu_clicked();
    void on_pbMove_clicked();
    void on_leName_textChanged(const QString& text);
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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildForm();
    // The stamp takes on the resting state of the tile it paints.
    void showRestingState(const ListItemScene& tile);
    // The form's dots stand at the given places.
    void placeHpMarkLabels(const QList<QPoint>& places);
    void readThumbnail();
    void showHotspotCount(int count);
    QFontMetrics nameMetrics();
    void showStoredName() override;
    void restoreName(const QString& name) override;
    QString storedName() const;

    QLabel* m_lbMask = nullptr;
    QPushButton* m_pbTop = nullptr;
    QPushButton* m_pbMenu = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_leName = nullptr;
    QPushButton* m_pbDel = nullptr;
    QLabel* m_lbImage = nullptr;
    QPushButton* m_pbMove = nullptr;
    QLabel* m_lbMapMark = nullptr;
    QLabel* m_lbSisterMark = nullptr;

    SceneManage* m_scene = nullptr;
    QPoint m_pressPos;
    QList<QLabel*> m_lstHpMarks;

    // What the tile shows, kept while it has no form.
    QString m_shownName;
    QString m_hotspotCount = QStringLiteral("0");
    QPixmap m_thumbnail;
    QList<QPoint> m_hpMarkPlaces;
    bool m_bMapMark = false;
    bool m_bSisterMark = false;
    bool m_bCountAndMenuShown = true;
    bool m_bMoveShown = false;
};

#endif // LISTITEMSCENE_H
