/*
 * Connects a web page showing the scene map with the open project. Loading the page leads to
 * onLoadEnd, which defines the JavaScript callbacks and then hands the page its configuration file
 * and language. Edits come back through onInvokeMethodNotify, which sorts them by method name:
 * titles and targets go straight into the project, a request to edit opens the scene editor, and a
 * scene choice is kept in m_panoIndex. That index outlives a reload and is given back to the new
 * page.
 */
#include "zlvlogicconfirmwidget.h"

#include "abstracthotspot.h"
#include "pagescript.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "zlvsceneeditdlg.h"
#include "zlvtrace.h"

#include <QDebug>

namespace {

// The page's callbacks, defined in the page once it has loaded; each one
// forwards to the program.
const char* const kEditCallback =
    "function editCallback(obj) {"
    " if (obj.changeHot.type == 'changeScene')"
    "  QCefClient.invokeMethod('onEditCallback', obj.sceneId, obj.hotIndex, obj.changeHot.title,"
    " obj.changeHot.target.sceneId);"
    " else QCefClient.invokeMethod('onEditCallback', obj.sceneId, obj.hotIndex, obj.changeHot.title); }";
const char* const kEditEventCallback =
    "function editEventCallback(obj) { QCefClient.invokeMethod('onEditEventCallback', obj.id); }";
const char* const kPanoChangeCallback =
    "function panoChangeCallback(obj, index) { QCefClient.invokeMethod('onPanoChangeCallback', index); }";

// A script string literal: a quote or backslash in a folder name must not
// end the text early.
QString scriptString(const QString& text)
{
    // The quotes are added here, after escaping, so callers pass the bare text and put the result
    // into a script without quotes of their own.
    return QLatin1Char('"') + PageScript::quoted(text) + QLatin1Char('"');
}

} // namespace

ZLVLogicConfirmWidget::ZLVLogicConfirmWidget(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--ZLVLogicConfirmWidget--"));
    // The calls of the callbacks above; a switch's target comes only with a
    // switch to another scene.
    setPageMethods({{"onEditCallback", "iis"},
                    {"onEditCallback", "iisi"},
                    {"onEditEventCallback", "i"},
                    {"onPanoChangeCallback", "i"}});
}

ZLVLogicConfirmWidget::~ZLVLogicConfirmWidget() = default;

QString ZLVLogicConfirmWidget::pageUrl()
{
    return PageScript::playerPageUrl(QStringLiteral("logic.html"));
}

void ZLVLogicConfirmWidget::loadLogicPage()
{
    // Has to be set before loadUrl, since onLoadEnd leaves the page alone while it is false.
    m_setUpPending = true;
    loadUrl(pageUrl());
}

void ZLVLogicConfirmWidget::onLoadEnd(int httpStatusCode)
{
    CefWebView::onLoadEnd(httpStatusCode);
    if (!m_setUpPending)
        return;
    // The callbacks are defined before ajax hands over the configuration, so they exist by the
    // time the page has anything to edit. Each load starts with a fresh script context, which is
    // why they are sent again every time.
    executeJsScript(QLatin1String(kEditCallback));
    executeJsScript(QLatin1String(kEditEventCallback));
    executeJsScript(QLatin1String(kPanoChangeCallback));
    // The new page knows nothing of the earlier choice. Position 0 is not sent.
    if (m_panoIndex != 0)
        executeJsScript(QStringLiteral("setPanoIndex(%1)").arg(m_panoIndex));
    const QString config = PageScript::fileUrl(ProjectManger::instance()->m_projectDir + QStringLiteral("/Config/config.txt"));
    executeJsScript(QStringLiteral("ajax(%1,%2)")
                        .arg(scriptString(config), scriptString(RunTimeInfo::instance()->getLanguageCode())));
}

void ZLVLogicConfirmWidget::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                                 const QVariantList& arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    if (method == QLatin1String("onEditCallback")) {
        // Three arguments mean a plain title edit and pass 0 as the target. A call with 5, 2,
        // "Door", 7 sets the title of hotspot 2 in scene 5 and names scene 7 as its target.
        if (arguments.size() == 3 || arguments.size() == 4) {
            setHotspotTitle(arguments.at(0).toInt(), arguments.at(1).toInt(), arguments.at(2).toString(),
                            arguments.size() == 4 ? arguments.at(3).toInt() : 0);
        }
    } else if (method == QLatin1String("onEditEventCallback")) {
        if (!arguments.isEmpty())
            onEditEventCallback(arguments.at(0).toInt());
    } else if (method == QLatin1String("onPanoChangeCallback")) {
        if (!arguments.isEmpty())
            m_panoIndex = arguments.at(0).toInt();
    }
}

void ZLVLogicConfirmWidget::setHotspotTitle(int sceneId, int hotIndex, const QString& title, int target)
{
    ProjectManger::instance()->editHotspotOnMap(sceneId, hotIndex, title, target);
}

void ZLVLogicConfirmWidget::onEditEventCallback(int id)
{
    qCDebug(zlvTrace) << "ZLVLogicConfirmWidget::onEditEventCallback" << id;
    ProjectManger* project = ProjectManger::instance();
    const QList<SceneManage*> scenes = project->getAllScenes(true);
    // m_panoIndex came from the page and the project may have changed since, so it is checked
    // against the current list before use.
    SceneManage* scene = m_panoIndex >= 0 && m_panoIndex < scenes.size() ? scenes.at(m_panoIndex) : nullptr;
    AbstractHotspot* hotspot = scene ? scene->findHotspot(id) : nullptr;
    // The page's scene order need not be the project's: hotspot ids are
    // project-wide, so the hotspot is looked for in every scene.
    if (!hotspot)
        hotspot = project->findHotspot(id, &scene);
    if (!hotspot)
        return;
    qCDebug(zlvTrace) << "ZLVLogicConfirmWidget::onEditEventCallback scene" << scene->getSceneName();
    openSceneEditor(scene, hotspot);
}

void ZLVLogicConfirmWidget::openSceneEditor(SceneManage* scene, AbstractHotspot* hotspot)
{
    auto* editor = new ZLVSceneEditDlg(this);
    // Signal to signal and direct: the reload is asked for while the editor is still emitting
    // sigClose, not in a later turn of the event loop.
    connect(editor, &ZLVSceneEditDlg::sigClose, this, &ZLVLogicConfirmWidget::sigReload, Qt::DirectConnection);
    editor->setHotspot(scene, hotspot);
    editor->show();
}
