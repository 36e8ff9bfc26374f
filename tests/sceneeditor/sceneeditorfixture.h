#ifndef SCENEEDITORFIXTURE_H
#define SCENEEDITORFIXTURE_H

#include "pagemethods.h"
#include "testwaits.h"

#include <json/value.h>

#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <utility>

class AbstractHotspot;
class ZLVSceneEditDlg;
class CefWebView;
class SceneManage;
class ListItemAbs;
class QWebEngineView;
class QWidget;

// Helpers of the scene-editor tests; projects come from the scene-list
// fixture (scenelistfixture.h).
namespace sceneeditorfixture {

// The project file as it is on disk now (null when unreadable).
Json::Value readProjectFile();

// One hotspot of each of the eleven kinds on the scene, in kind order, spread
// along the horizon 30 degrees apart; every kind's default style is set to 1
// first, so that none waits for a custom icon.
QList<AbstractHotspot*> addOneOfEachKind(SceneManage* scene);

// Whether the editor's page has placed the hotspot: until the page reports,
// pan and tilt are the window's pixels.
bool placedByThePage(const AbstractHotspot* hp);

// Answers the editor's request to save (its "Done") the way the program's
// project session starts it, for tests without the program's shell.
void saveOnRequest();

// A new scene editor on the scene, shown on the given page; the caller owns it.
ZLVSceneEditDlg* openSceneEditor(SceneManage* scene, int page);

// The page of this folder's data/ that records every call the editor makes
// into a page (window.calls: [name, [arguments...]]).
QString recorderPageUrl();
// The recorded calls, read back through the page bridge; each entry is
// [name, arguments]. Empty on timeout.
QVariantList recordedCalls(CefWebView* view);
// Calls into the page as the page itself would (script text run in it).
void pageCalls(CefWebView* view, const QString& script);

// The value of a script expression in the page's main frame; invalid when
// the page did not answer in time.
QVariant evaluate(QWebEngineView* view, const QString& script, int timeoutMs = zlvtest::kEventWaitMs);

// Waits until the page shows the scene (its body's data-state and
// data-scene), or only until it shows one.
// "<data-state>:<data-scene>" of the page's body; empty while it has none.
QString bodyState(QWebEngineView* view);
bool showsScene(QWebEngineView* view, int sceneId);
bool pageShown(QWebEngineView* view);

// Presses the element, moves the mouse by (dx, dy) in four steps and lets go,
// as the page's own pointer handling sees a drag (a click without moving).
bool dragInPage(QWebEngineView* view, const QString& selector, int dx, int dy);

// Drags the tiles onto target and drops them at the point, as a drag from
// the scene list does. False when target refused the drag.
bool dropTiles(QWidget* target, const QList<ListItemAbs*>& tiles, const QPoint& at);

// A view of the editor with every page call also reported as the browser
// view's signal, so that the recorder page's answers reach the test; the
// view takes the recorder page's own call beside its page's.
template <class View>
class Observed : public View
{
public:
    template <typename... Args>
    explicit Observed(Args&&... args)
        : View(std::forward<Args>(args)...)
    {
        PageMethods methods = this->pageMethods();
        methods.take(QStringLiteral("recorded"), QStringLiteral("v*"));
        this->setPageMethods(methods);
    }
    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override
    {
        View::onInvokeMethodNotify(browserId, frameId, method, arguments);
        emit this->sigInvokeMethodNotify(browserId, frameId, method, arguments);
    }
};

} // namespace sceneeditorfixture

#endif // SCENEEDITORFIXTURE_H
