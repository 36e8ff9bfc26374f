#ifndef RADARVIEW_H
#define RADARVIEW_H

#include <QWidget>

class ChangeSceneTargetView;
class QFrame;
class QLabel;
class SceneManage;

// The panel "Current radar viewport" over the editor's earth map and floor
// plan: a small view of the scene in which the user turns to the direction
// of the scene's marker or radar.
class RadarView : public QWidget
{
    Q_OBJECT
public:
    explicit RadarView(QWidget* parent = nullptr);

    void setScene(SceneManage* scene, double pan, double tilt, double fov);
    ChangeSceneTargetView* targetView() const { return m_view; }

signals:
    void sigLoadEnd();
    void sigSceneAngle(double pan, double tilt, double fov);

private:
    QLabel* m_lbTitle = nullptr;
    QFrame* m_frameScene = nullptr;
    ChangeSceneTargetView* m_view = nullptr;
};

#endif // RADARVIEW_H
