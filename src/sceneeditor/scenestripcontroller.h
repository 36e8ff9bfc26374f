#ifndef SCENESTRIPCONTROLLER_H
#define SCENESTRIPCONTROLLER_H

#include <QObject>
#include <QPoint>

class EditedScene;
class ListItemAbs;
class QFrame;
class SceneListWidget;
class SceneManage;
struct ModelChange;

// The editor window's strip of scene tiles on its left: the root group's
// scenes, the edited scene's group unfolded and every other group as one
// tile. A tile clicked chooses its scene; a tile dragged onto a page chooses
// nothing.
class SceneStripController : public QObject
{
    Q_OBJECT
public:
    SceneStripController(QFrame* frame, EditedScene* edited, QObject* parent);

    SceneListWidget* list() const { return m_list; }
    QFrame* frame() const { return m_frame; }

    // Makes the tiles anew around the edited scene, whose tile is chosen.
    void build();
    // Marks the scene's tile as chosen, and the scene edited.
    void select(SceneManage* scene);
    // Marks the tile that stands for the scene (its own, its head scene's,
    // or its group's) without choosing through the strip.
    void markTileStandingFor(SceneManage* scene);
    // A press on a tile may start a drag onto a page: the tile's scene is
    // chosen only when the button is let go without a drop (chosen true);
    // else the edited scene's tile is marked again.
    void endPress(bool chosen);

protected:
    // Follows a press on the strip until its button is let go.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSelectionChanged();
    // The tiles' hotspot marks follow the model's announcements.
    void onModelChanged(const ModelChange& change);
    void refreshHotspotMarks(SceneManage* scene);
    void markSilently(ListItemAbs* tile);
    ListItemAbs* tileStandingFor(SceneManage* scene) const;

    QFrame* m_frame;
    EditedScene* m_edited;
    SceneListWidget* m_list = nullptr;
    int m_tilesBeforeCurrent = 0;
    // A left press on the strip, and the scene of the tile it chose meanwhile.
    bool m_pressed = false;
    QPoint m_pressAt;
    bool m_dragged = false;
    SceneManage* m_pressedScene = nullptr;
    bool m_marking = false;
};

#endif // SCENESTRIPCONTROLLER_H
