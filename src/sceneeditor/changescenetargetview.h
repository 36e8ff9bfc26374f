#ifndef CHANGESCENETARGETVIEW_H
#define CHANGESCENETARGETVIEW_H

#include "cefwebview.h"

#include <QMap>

class SceneManage;
class TrunsSceneHotspotData;

// A small view of one scene on "angle.html?tgt=true": shows a scene at a
// given view and reports every view the user turns it to (sigSceneAngle).
// Shows a scene switch's target scene at its target view, or any scene at a
// view the caller gives.
// Scripts and reports cross on their way: a report sent by the page before it
// took the latest scene is about the scene before. After every scene the view
// asks the page to echo a number; reports that come before the echo belong to
// what the page showed until then.
class ChangeSceneTargetView : public CefWebView
{
    Q_OBJECT
public:
    explicit ChangeSceneTargetView(QWidget* parent = nullptr);

    // The switch's target scene at its target view, each value cut to a
    // whole number; nothing shown without a switch or a known target.
    void setHotspot(const TrunsSceneHotspotData* data);
    // The scene at this view (its stored initial view stays as it is).
    void setScene(SceneManage* scene, double pan, double tilt, double fov);
    bool hasScene() const { return m_hasScene; }

    // The script texts the two calls run (empty when nothing is shown).
    static QString initSceneScript(SceneManage* target, const TrunsSceneHotspotData* data);
    static QString changeSceneScript(SceneManage* scene, double pan, double tilt, double fov);
    // The page's echo of the n-th scene sent.
    static QString sceneTakenScript(int n);

    void onLoadEnd(int httpStatusCode) override;
    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;
    bool takesHiddenCall(const QString& method) const override;

protected:
    // The page's own words follow the program's language.
    void changeEvent(QEvent* event) override;

signals:
    // The view the user turned the latest scene sent to.
    void sigSceneAngle(double pan, double tilt, double fov);
    // The view the user turned the target scene of that scene switch to
    // (the switch shown when the user turned it, maybe not the latest).
    void sigHotspotAngle(int hpId, double pan, double tilt, double fov);

private:
    void send(const QString& script, int hpId);

    const TrunsSceneHotspotData* m_hotspotData = nullptr;
    bool m_hasScene = false;
    int m_sent = 0;  // scenes sent
    int m_taken = 0; // the last of them the page has echoed
    QMap<int, int> m_hotspotOfSent; // scene number -> scene switch id (-1 none), not yet echoed
    int m_shownHotspot = -1;
};

#endif // CHANGESCENETARGETVIEW_H
