#ifndef HPINSCENEWIDGET_H
#define HPINSCENEWIDGET_H

#include "hotspotitemwidget.h"

#include <QWidget>

#include <functional>

class AbstractHotspot;
class GroupManger;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class SceneManage;
struct ModelChange;

// The column "Hotspot(s) in this scene" of the scene editor: one row per
// hotspot of the scene, or of every scene of its group, each row being the
// hotspot's editor item. At most one row is unfolded. Item edits travel on
// as the panel's signals; a confirmed delete request takes the hotspot out
// of its scene. Rows come and go as the model announces hotspots of the
// listed scenes added or removed.
class HPInSceneWidget : public QWidget
{
    Q_OBJECT

public:
    // Makes the target-view browser (a child of parent) laid over the
    // unfolded scene switch.
    using TargetViewMaker = std::function<QWidget*(QWidget* parent)>;
    // Gives the view the hotspot; true when its target scene exists.
    using TargetViewFeeder = std::function<bool(QWidget* view, AbstractHotspot* hotspot)>;

    explicit HPInSceneWidget(QWidget* parent = nullptr);
    ~HPInSceneWidget() override;

    int sceneId = -1;

    void reloadList();
    void selectHotspot(int hpId);

    // The editor sets how the target view is made and fed; without them the
    // panel shows none.
    void setTargetView(TargetViewMaker maker, TargetViewFeeder feeder);
    QWidget* targetView() const { return m_targetView; }

    AbstractHotspotItem* unfoldedItem() const { return m_unfolded; }
    QListWidget* list() const { return m_listWidget; }
    QComboBox* scopeBox() const { return m_comboScope; }
    int scope() const { return m_scope; }
    // Where the target view goes in the list (over the unfolded scene
    // switch's target area), and whether it is wholly in sight.
    QRect targetViewRect(bool* visible) const;

public slots:
    // Adds the hotspot's row, unfolded, or unfolds the row it has.
    void onAddHp(AbstractHotspot* hotspot);
    void onItemClicked(QListWidgetItem* item);
    void onDeleteItem(AbstractHotspotItem* item);
    void onCustomIconsChanged(CustomIconFlags arrChanged);
    void setTgtWebView();
    // The target view's page has loaded: it shows the unfolded scene switch.
    void onTargetViewLoaded();
    // The target view's report of the view on arrival for the scene switch
    // hpId: the one the view showed when the user turned it, unfolded or not.
    void onTargetHotspotAngle(int hpId, double pan, double tilt, double fov);

signals:
    void sigStyleChanged(int hpId, int style);
    void sigArea(int hpId);
    void sigShowIndic(int hpId, bool bShow);
    void sigChangeTitle(int hpId, QString title);
    void sigTextHPPicVisible(int hpId, bool bShow);
    void sigchangeSlidePicd(int hpId);
    void sigDelHP(int sceneId, int hpId);
    void sigHPClickInLst(int sceneId, int hpId, bool center);
    void sigShrink(bool bShrink);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_pbShrink_clicked();
    void oncomboScopecurrentIndexChanged(int index);

private:
    void onModelChanged(const ModelChange& change);
    AbstractHotspotItem* rowOf(int hpId) const;
    void removeRowOf(int hpId);
    // Whether the scene's hotspots have rows in the scope shown.
    bool lists(const SceneManage* scene) const;
    void loadSceneHotspots(SceneManage* scene);
    void loadGroupHotspots(GroupManger* group);
    AbstractHotspotItem* addRow(AbstractHotspot* hotspot);
    void connectItem(HotspotItemWidget* item);
    void openRow(AbstractHotspotItem* item);
    void clearRows();
    void hideTargetView();
    // Asks, and on confirmation takes the item's hotspot out of its scene and
    // queues media (those no other hotspot shows) for deletion at save.
    void removeHotspotOfItem(AbstractHotspotItem* item, const QStringList& media);

    QFrame* m_frameHeader = nullptr;
    QLabel* m_label = nullptr;
    QComboBox* m_comboScope = nullptr;
    QPushButton* m_pbShrink = nullptr;
    QListWidget* m_listWidget = nullptr;

    int m_scope = 0;
    AbstractHotspotItem* m_unfolded = nullptr;
    bool m_changed = false;
    QWidget* m_targetView = nullptr;
    AbstractHotspot* m_targetViewFirstHotspot = nullptr;
    TargetViewMaker m_makeTargetView;
    TargetViewFeeder m_feedTargetView;
};

#endif // HPINSCENEWIDGET_H
