#ifndef ZLVLOGICCONFIRMWIDGET_H
#define ZLVLOGICCONFIRMWIDGET_H

#include "cefwebview.h"

class AbstractHotspot;
class SceneManage;

// The relationship-map page of the main window: the web player's map of the
// tour's scenes and switches, read from the tour configuration that the main
// window writes just before the page loads; scenes no switch reaches and
// switches that lead to their own scene are shown as problems. Titles and targets edited on the
// page go into the project; a switch can be opened in the scene editor, after
// which the page asks to be reloaded (sigReload).
class ZLVLogicConfirmWidget : public CefWebView
{
    Q_OBJECT
public:
    explicit ZLVLogicConfirmWidget(QWidget* parent = nullptr);
    ~ZLVLogicConfirmWidget() override;

    // (Re)loads the map page; every end of a load from then on sets the page up.
    void loadLogicPage();
    // An edit from the page: the title of the hotspot at hotIndex of the
    // scene, and for a scene switch its target when target names a scene.
    void setHotspotTitle(int sceneId, int hotIndex, const QString& title, int target);

    // The scene the user chose on the page last (its position in the tour).
    int panoIndex() const { return m_panoIndex; }

    static QString pageUrl();

signals:
    void sigReload();

public slots:
    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;
    void onLoadEnd(int httpStatusCode) override;
    // Opens the scene editor on the hotspot with that id.
    void onEditEventCallback(int id);

private:
    void openSceneEditor(SceneManage* scene, AbstractHotspot* hotspot);

    bool m_setUpPending = false;
    int m_panoIndex = 0;
};

#endif // ZLVLOGICCONFIRMWIDGET_H
