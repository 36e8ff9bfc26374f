#ifndef TOURWEBVIEW_H
#define TOURWEBVIEW_H

#include "cefwebview.h"
#include "guidepoint.h"

class SceneManage;

// The page of the scene editor's Guide tab. In edit mode it shows the guide
// page ("guide.html"), where the author looks around a scene and records
// key points; the page reports new points and focus changes, which go into
// the project's guide list. In play mode it shows the preview page, pointed
// at the tour configuration, and plays the guided tour.
class TourWebView : public CefWebView
{
    Q_OBJECT
public:
    explicit TourWebView(QWidget* parent = nullptr);

    bool isEditMode() const { return m_editMode; }
    void setEditMode(bool edit) { m_editMode = edit; }
    // The page of each mode. Play mode takes the preview page, or the tour
    // player where the application has no preview page.
    static QString editPageUrl();
    static QString playPageUrl();

    SceneManage* scene() const { return m_scene; }

    void changeScene(SceneManage* scene);
    void changeGuideArr();
    // Shows the key point on the page, first switching the page to its
    // scene when it shows another one. Nothing for an id no point has.
    void changeFocus(int guideId);
    void setLanguage(const QString& code);
    void injectMovePositionCallback();
    void injectAddNewGuideCallback();
    void injectChangeFocusCallback();
    // Play mode: the tour configuration's address and the call to load it.
    void loadTourConfig();

    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;

signals:
    // The page made a key point; it is in the project's guide list already.
    void sigAddNewGuide(GuidePoint* pGuidePt);
    // The page focused the key point at this 1-based place of the guide list.
    void sigFocusGuide(int nKeyNo);

public slots:
    void onChangeFocus(int id, QString title, double pan, double tilt, double fov, int sceneId);

protected:
    void changeEvent(QEvent* event) override;

private:
    void onAddNewGuide(int id, const QString& title, double pan, double tilt, double fov, int sceneId);

    SceneManage* m_scene = nullptr;
    bool m_editMode = true;
};

#endif // TOURWEBVIEW_H
