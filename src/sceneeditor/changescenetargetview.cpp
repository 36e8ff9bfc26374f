#include "changescenetargetview.h"

#include "anglepagescript.h"
#include "pagescript.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"

ChangeSceneTargetView::ChangeSceneTargetView(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--ChangeSceneTargetView--"));
}

QString ChangeSceneTargetView::initSceneScript(SceneManage* target, const TrunsSceneHotspotData* data)
{
    if (!target || !data)
        return QString();
    const Json::Value json = target->currentSister()->editorJson(SceneManage::EditMode, int(data->targetPan),
                                                                 int(data->targetTilt), int(data->targetFov));
    return QStringLiteral("initScene(%1);").arg(PageScript::json(json));
}

QString ChangeSceneTargetView::changeSceneScript(SceneManage* scene, double pan, double tilt, double fov)
{
    if (!scene)
        return QString();
    Json::Value json = scene->currentSister()->playerJson(SceneManage::EditMode);
    json["initPan"] = pan;
    json["initTilt"] = tilt;
    json["initFov"] = fov;
    return QStringLiteral("changeScene(%1);").arg(PageScript::json(json));
}

void ChangeSceneTargetView::setHotspot(TrunsSceneHotspotData* data)
{
    m_hotspotData = data;
    SceneManage* target = data ? ProjectManger::instance()->findScene(data->targetId) : nullptr;
    m_hasScene = target != nullptr;
    if (m_hasScene)
        executeJsScript(initSceneScript(target, data));
}

void ChangeSceneTargetView::setScene(SceneManage* scene, double pan, double tilt, double fov)
{
    m_hasScene = scene != nullptr;
    if (m_hasScene)
        executeJsScript(changeSceneScript(scene, pan, tilt, fov));
}

void ChangeSceneTargetView::onLoadEnd(int httpStatusCode)
{
    // The angle page's own callback: this view reports the same call.
    executeJsScript(AnglePageScript::mouseCallback());
    CefWebView::onLoadEnd(httpStatusCode);
}

void ChangeSceneTargetView::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                                 const QVariantList& arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    Q_UNUSED(method)
    if (arguments.size() < 3)
        return;
    emit sigSceneAngle(arguments.at(0).toDouble(), arguments.at(1).toDouble(), arguments.at(2).toDouble());
}
