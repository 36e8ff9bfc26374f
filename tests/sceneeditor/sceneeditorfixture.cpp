/*
 * Sets up scenes and an editor window for the tests, then asks the web pages inside that window
 * what they show. A script's answer comes back asynchronously, so evaluate runs the event loop
 * until it arrives or time is up. The waiting helpers poll the body's attributes through evaluate,
 * and the drag helper sends its mouse events the same way. The recorder page is read over the page
 * bridge instead, as JSON text. Scene data, saving and dropped tiles go straight to the program's
 * own objects.
 */
#include "sceneeditorfixture.h"

#include "abstracthotspot.h"
#include "cefwebview.h"
#include "hotspotcreator.h"
#include "hotspotkinds.h"
#include "scenemanage.h"
#include "mimedata4scenelstdrag.h"
#include "projectmanger.h"
#include "projectsaverequest.h"
#include "webtestsupport.h"
#include "zlvjson.h"
#include "zlvsceneeditdlg.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QSharedPointer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUrl>

namespace sceneeditorfixture {

void saveOnRequest()
{
    QObject::connect(ProjectSaveRequest::instance(), &ProjectSaveRequest::saveRequested,
                     ProjectManger::instance(), []() {
                         ProjectManger* project = ProjectManger::instance();
                         // The path is read when the request comes, not when the connection is
                         // made, so the save goes to the project open at that moment.
                         project->save(project->m_projectFilePath);
                     }, Qt::UniqueConnection);
}

Json::Value readProjectFile()
{
    QFile file(ProjectManger::instance()->m_projectFilePath);
    Json::Value root;
    if (!file.open(QIODevice::ReadOnly) || !ZLVJson::parse(file.readAll(), &root))
        return Json::Value();
    return root;
}

ZLVSceneEditDlg* openSceneEditor(SceneManage* scene, int page)
{
    ZLVSceneEditDlg::setLastPage(page);
    auto* dlg = new ZLVSceneEditDlg;
    dlg->setScene(scene);
    dlg->show();
    return dlg;
}

// Pixels such as 640, 360 fail because 640 is beyond 360 degrees, while pan 30 with tilt 0 passes;
// both ends of each range count as placed.
bool placedByThePage(const AbstractHotspot* hp)
{
    const AbstractHotspotData* d = hp->getHotspotData();
    return d->pan >= 0 && d->pan <= 360 && d->tilt >= -90 && d->tilt <= 90;
}

QList<AbstractHotspot*> addOneOfEachKind(SceneManage* scene)
{
    QList<AbstractHotspot*> added;
    for (int type = HotspotTurnScene; type <= HotspotPicMap; ++type) {
        HotspotKinds::saveDefaultStyle(type, 1);
        AbstractHotspot* hp = HotspotCreator::create(type, scene->getSceneId());
        // A type the creator gives nothing for is skipped, so the list can be shorter than the
        // range of types.
        if (!hp)
            continue;
        hp->editHotspotData()->pan = 30.0 * type;
        hp->editHotspotData()->tilt = 0;
        scene->addHotPoint(hp);
        added << hp;
    }
    return added;
}

QString recorderPageUrl()
{
    return QUrl::fromLocalFile(QStringLiteral(ZLV_TEST_DATA_DIR "/recorder.html")).toString();
}

QVariantList recordedCalls(CefWebView* view)
{
    const webtest::PageCall call = webtest::runAndWaitForCall(
        view, QStringLiteral("QCefClient.invokeMethod('recorded', JSON.stringify(window.calls))"),
        QStringLiteral("recorded"));
    // No arguments means that no answer came, and taking the first of an empty list is not
    // allowed.
    if (call.arguments.isEmpty())
        return QVariantList();
    return QJsonDocument::fromJson(call.arguments.first().toString().toUtf8()).array().toVariantList();
}

void pageCalls(CefWebView* view, const QString& script)
{
    view->executeJsScript(script);
}

QVariant evaluate(QWebEngineView* view, const QString& script, int timeoutMs)
{
    // The answer may come after this call gave up waiting for it (a busy
    // machine): it must then land in memory of its own, not on a stack frame
    // that is gone.
    struct Answer {
        QVariant value;
        bool done = false;
    };
    const auto answer = QSharedPointer<Answer>::create();
    view->page()->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->done = true;
    });
    QElapsedTimer clock;
    clock.start();
    // Plain sleeping would keep the callback from running, since it is delivered by the event loop
    // that qWait turns. On timeout the value is still the default, invalid QVariant.
    while (!answer->done && clock.elapsed() < timeoutMs)
        QTest::qWait(20);
    if (!answer->done)
        qWarning() << "the page gave no answer in" << timeoutMs << "ms to" << script.left(120);
    return answer->value;
}

namespace {
const int kPageTimeoutMs = 120000;
}

QString bodyState(QWebEngineView* view)
{
    // A page still loading may have no body yet.
    return evaluate(view, QStringLiteral("document.body && (document.body.getAttribute('data-state') + ':'"
                                         " + document.body.getAttribute('data-scene'))"))
        .toString();
}

bool showsScene(QWebEngineView* view, int sceneId)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPageTimeoutMs) {
        const QString state = bodyState(view);
        // Scene 3 must read exactly shown:3, so a page still showing scene 2 keeps the wait going.
        // An error state is logged and waited on like any other.
        if (state == QStringLiteral("shown:%1").arg(sceneId))
            return true;
        if (state.startsWith(QStringLiteral("error")))
            qWarning() << "page error" << evaluate(view, QStringLiteral("document.body.getAttribute('data-error')"));
        QTest::qWait(200);
    }
    return false;
}

bool pageShown(QWebEngineView* view)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPageTimeoutMs) {
        if (evaluate(view, QStringLiteral("document.body && document.body.getAttribute('data-state')")).toString()
            == QLatin1String("shown"))
            return true;
        QTest::qWait(200);
    }
    return false;
}

bool dragInPage(QWebEngineView* view, const QString& selector, int dx, int dy)
{
    // The selector lands between single quotes in the script, so it may hold double quotes but no
    // single ones. With dx 40 the moves go to 10, 20, 30 and 40 from the element's centre. An
    // unmatched selector gives false.
    const QString script = QStringLiteral(
        "(function(sel, dx, dy) {"
        " var el = document.querySelector(sel); if (!el) return false;"
        " var r = el.getBoundingClientRect(); var x = r.left + r.width / 2, y = r.top + r.height / 2;"
        " function ev(type, target, cx, cy) { target.dispatchEvent(new MouseEvent(type, {bubbles: true,"
        "   cancelable: true, button: 0, buttons: 1, clientX: cx, clientY: cy, view: window})); }"
        " ev('mousedown', el, x, y);"
        " for (var i = 1; i <= 4; ++i) ev('mousemove', window, x + dx * i / 4, y + dy * i / 4);"
        " ev('mouseup', window, x + dx, y + dy); return true; })('%1', %2, %3)")
                               .arg(selector, QString::number(dx), QString::number(dy));
    return evaluate(view, script).toBool();
}

bool dropTiles(QWidget* target, const QList<ListItemAbs*>& tiles, const QPoint& at)
{
    MimeData4SceneLstDrag payload;
    payload.m_lstItems = tiles;
    QDragEnterEvent enter(at, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the enter event gets no drop, as in a real drag. Both events are sent
    // synchronously, so the payload on the stack outlives them.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

} // namespace sceneeditorfixture
