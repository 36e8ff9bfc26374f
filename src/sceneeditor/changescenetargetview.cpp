/*
 * Sends scenes to the page as script text and sorts the angles it reports by the scene they belong
 * to. Both setters go through send, which numbers the scene and asks the page to echo that number.
 * onInvokeMethodNotify moves m_taken forward on an echo and uses it to decide which signals an
 * angle report may raise. A page load resets this bookkeeping, while the numbering runs on.
 */
#include "changescenetargetview.h"

#include "anglepagescript.h"
#include "pagescript.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"

#include <QEvent>

namespace {

const char* const kSceneTaken = "onSceneTaken";
const char* const kSceneAngle = "onSceneAngle";

} // namespace

ChangeSceneTargetView::ChangeSceneTargetView(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--ChangeSceneTargetView--"));
    // These must fit what onInvokeMethodNotify reads: one integer for the echo, three doubles for
    // pan, tilt and fov.
    setPageMethods({{kSceneTaken, "i"}, {kSceneAngle, "ddd"}});
}

QString ChangeSceneTargetView::initSceneScript(SceneManage* target, const TrunsSceneHotspotData* data)
{
    if (!target || !data)
        return QString();
    // The casts cut toward zero: 12.7 becomes 12 and -12.7 becomes -12.
    const Json::Value json = target->currentSister()->editorJson(SceneManage::EditMode, int(data->targetPan),
                                                                 int(data->targetTilt), int(data->targetFov));
    return QStringLiteral("initScene(%1);").arg(PageScript::json(json));
}

QString ChangeSceneTargetView::changeSceneScript(SceneManage* scene, double pan, double tilt, double fov)
{
    if (!scene)
        return QString();
    // The angles are overwritten in this local JSON value, which leaves the scene's own data
    // alone.
    Json::Value json = scene->currentSister()->playerJson(SceneManage::EditMode);
    json["initPan"] = pan;
    json["initTilt"] = tilt;
    json["initFov"] = fov;
    return QStringLiteral("changeScene(%1);").arg(PageScript::json(json));
}

QString ChangeSceneTargetView::sceneTakenScript(int n)
{
    return QStringLiteral("QCefClient.invokeMethod(\"%1\", %2);").arg(QLatin1String(kSceneTaken)).arg(n);
}

void ChangeSceneTargetView::send(const QString& script, int hpId)
{
    executeJsScript(script);
    // The id is stored under the new number before the echo is requested, so a returning echo
    // finds its entry.
    m_hotspotOfSent.insert(++m_sent, hpId);
    executeJsScript(sceneTakenScript(m_sent));
}

void ChangeSceneTargetView::setHotspot(const TrunsSceneHotspotData* data)
{
    m_hotspotData = data;
    SceneManage* target = data ? ProjectManger::instance()->findScene(data->targetId) : nullptr;
    m_hasScene = target != nullptr;
    if (m_hasScene)
        send(initSceneScript(target, data), data->id);
}

void ChangeSceneTargetView::setScene(SceneManage* scene, double pan, double tilt, double fov)
{
    m_hasScene = scene != nullptr;
    if (m_hasScene)
        send(changeSceneScript(scene, pan, tilt, fov), -1);
}

void ChangeSceneTargetView::onLoadEnd(int httpStatusCode)
{
    // A new page shows nothing yet, and nothing it reports is about what the
    // old one showed.
    m_taken = m_sent;
    m_hotspotOfSent.clear();
    m_shownHotspot = -1;
    // The angle page's own callback: this view reports the same call.
    executeJsScript(AnglePageScript::mouseCallback());
    executeJsScript(AnglePageScript::setLanguage(RunTimeInfo::instance()->getLanguageCode()));
    CefWebView::onLoadEnd(httpStatusCode);
}

void ChangeSceneTargetView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        executeJsScript(AnglePageScript::setLanguage(RunTimeInfo::instance()->getLanguageCode()));
    CefWebView::changeEvent(event);
}

bool ChangeSceneTargetView::takesHiddenCall(const QString& method) const
{
    // A view may be given its scene while hidden; the echo must not be lost.
    return method == QLatin1String(kSceneTaken);
}

void ChangeSceneTargetView::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                                 const QVariantList& arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    if (method == QLatin1String(kSceneTaken)) {
        // Echoes of scenes sent to a page that was then reloaded are no longer awaited.
        const int n = arguments.value(0).toInt();
        if (n > m_taken && m_hotspotOfSent.contains(n)) {
            m_taken = n;
            m_shownHotspot = m_hotspotOfSent.value(n);
            // The map is sorted by number, so an echo of 2 with 1, 2 and 3 waiting drops 1 and 2
            // and keeps 3. The id is read first because its entry goes too.
            while (!m_hotspotOfSent.isEmpty() && m_hotspotOfSent.firstKey() <= n)
                m_hotspotOfSent.erase(m_hotspotOfSent.begin());
        }
        return;
    }
    if (method != QLatin1String(kSceneAngle) || arguments.size() < 3)
        return;
    const double pan = arguments.at(0).toDouble();
    const double tilt = arguments.at(1).toDouble();
    const double fov = arguments.at(2).toDouble();
    // With 3 scenes sent and 2 echoed, an angle still belongs to scene 2: its switch is reported,
    // if it has one, but sigSceneAngle is held back until echo 3 arrives.
    if (m_shownHotspot >= 0)
        emit sigHotspotAngle(m_shownHotspot, pan, tilt, fov);
    if (m_taken == m_sent)
        emit sigSceneAngle(pan, tilt, fov);
}
