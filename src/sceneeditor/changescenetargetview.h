#ifndef CHANGESCENETARGETVIEW_H
#define CHANGESCENETARGETVIEW_H

#include "cefwebview.h"

class SceneManage;
class TrunsSceneHotspotData;

// A small view of one scene on "angle.html?tgt=true": shows a scene at a
// given view and reports every view the user turns it to (sigSceneAngle).
// Shows a scene switch's target scene at its target view, or any scene at a
// view the caller gives.
class ChangeSceneTargetView : public CefWebView
{
    Q_OBJECT
public:
    explicit ChangeSceneTargetView(QWidget* parent = nullptr);

    // The switch's target scene at its target view, each value cut to a
    // whole number; nothing shown without a switch or a known target.
    void setHotspot(TrunsSceneHotspotData* data);
    // The scene at this view (its stored initial view stays as it is).
    void setScene(SceneManage* scene, double pan, double tilt, double fov);
    bool hasScene() const { return m_hasScene; }

    // The script texts the two calls run (empty when nothing is shown).
    static QString initSceneScript(SceneManage* target, const TrunsSceneHotspotData* data);
    static QString changeSceneScript(SceneManage* scene, double pan, double tilt, double fov);

    void onLoadEnd(int httpStatusCode) override;
    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;

signals:
    void sigSceneAngle(double pan, double tilt, double fov);

private:
    TrunsSceneHotspotData* m_hotspotData = nullptr;
    bool m_hasScene = false;
};

#endif // CHANGESCENETARGETVIEW_H
