/*
 * Builds the JavaScript text exchanged with the angle and map pages. One group of methods returns
 * calls for the program to run in a page; the other returns functions to define there, which
 * report back through QCefClient.invokeMethod. initialViewMethods and mapMethods list the reported
 * methods with their argument types, so a callback and its entry must change together. Nothing is
 * run here and no state is kept.
 */
#include "anglepagescript.h"

#include "pagescript.h"
#include "scenemanage.h"
#include "scenescript.h"
#include "zlvjson.h"

#include <QStringList>

QString AnglePageScript::setLanguage(const QString& code)
{
    // Text passes through PageScript::quoted because it sits between single quotes in the script.
    return QStringLiteral("setLanguage('%1');").arg(PageScript::quoted(code));
}

QString AnglePageScript::initScene(SceneManage* scene)
{
    return SceneScript::call(QStringLiteral("initScene"), scene);
}

QString AnglePageScript::changeScene(SceneManage* scene)
{
    return SceneScript::call(QStringLiteral("changeScene"), scene);
}

QString AnglePageScript::showSceneSettings(SceneManage* scene)
{
    // Without a scene there is nothing to describe, and the caller gets an empty script.
    if (!scene)
        return QString();
    Json::Value settings(Json::objectValue);
    settings["littlePlanet"] = scene->isLittlePlanetEffect();
    if (scene->hasSisters()) {
        Json::Value sisters(Json::objectValue);
        sisters["listName"] = ZLVJson::fromQString(scene->getSisterSwitch());
        sisters["normalName"] = ZLVJson::fromQString(scene->getSceneName());
        // The names keep the order of getSisters(), so the page's list follows the scene's own.
        Json::Value names(Json::arrayValue);
        for (SceneManage* sister : scene->getSisters())
            names.append(ZLVJson::fromQString(sister->getSceneName()));
        sisters["names"] = names;
        settings["sisters"] = sisters;
    } else {
        // An explicit null keeps the "sisters" key present, so the page can tell a scene without
        // sisters from one that has them.
        settings["sisters"] = Json::Value(Json::nullValue);
    }
    return QStringLiteral("showSceneSettings(%1);").arg(PageScript::json(settings));
}

QString AnglePageScript::changeTiltRange(int min, int max)
{
    return QStringLiteral("changeTiltRange(%1,%2)").arg(QString::number(min), QString::number(max));
}

QString AnglePageScript::changePanRange(int min, int max)
{
    // A range that crosses the 0/360 seam arrives with min above max; taking a full turn off min
    // makes it ascend. From 350 to 10 becomes -10 to 10, while 30 to 90 stays as it is.
    const int from = min <= max ? min : min - 360;
    return QStringLiteral("changePanRange(%1,%2)").arg(QString::number(from), QString::number(max));
}

QString AnglePageScript::addMarkerByArr(const QString& pointsText)
{
    return QStringLiteral("addMarkerByArr('%1')").arg(PageScript::quoted(pointsText));
}

QString AnglePageScript::changeMapCenter(double lng, double lat, int zoom)
{
    return QStringLiteral("changeMapCenter('%1','%2','%3')")
        .arg(PageScript::g6(lng), PageScript::g6(lat), QString::number(zoom));
}

QString AnglePageScript::changeFocusById(int sceneId, bool recentre)
{
    // The id is passed as a quoted string, but the flag is a bare JavaScript boolean: the quoted
    // text 'false' would count as true.
    return QStringLiteral("changeFocusById('%1', %2)")
        .arg(QString::number(sceneId), recentre ? QStringLiteral("true") : QStringLiteral("false"));
}

QString AnglePageScript::createMarker(int sceneId, double x, double y)
{
    // The fourth argument is always 0 here; createMarkerByGPS passes an angle in that place.
    return QStringLiteral("createMarker('%1','%2','%3', %4)")
        .arg(QString::number(sceneId), PageScript::g6(x), PageScript::g6(y), QStringLiteral("0"));
}

QString AnglePageScript::createMarkerByGPS(int sceneId, double lng, double lat, double angle)
{
    // Fixed notation with 15 decimals keeps the coordinates fine-grained and free of exponents,
    // whatever their size.
    return QStringLiteral("createMarkerByGPS('%1','%2','%3', %4)")
        .arg(QString::number(sceneId), QString::number(lng, 'f', 15), QString::number(lat, 'f', 15),
             PageScript::g6(angle));
}

QString AnglePageScript::mouseCallback()
{
    return QStringLiteral(
        "function mouseCallback(obj){QCefClient.invokeMethod(\"onSceneAngle\",obj.pan, obj.tilt, obj.fov);}");
}

QString AnglePageScript::toggleLittlePlanetCallback()
{
    return QStringLiteral("function toggleLittlePlanetCallback(checked){"
                          "QCefClient.invokeMethod(\"onLittlePlanetChecked\",checked);}");
}

// The sister names are spread into separate arguments after their count. For sisterCount 2 the
// call ends in 2, obj.list[0].sceneName,obj.list[1].sceneName. The function is therefore tied to
// that count and must be built again for a scene with another number of sisters.
QString AnglePageScript::changeSisterCallBack(int sisterCount)
{
    QStringList names;
    for (int i = 0; i < sisterCount; ++i)
        names << QStringLiteral("obj.list[%1].sceneName").arg(i);
    return QStringLiteral("function changeSisterCallBack(obj){QCefClient.invokeMethod(\"onChangeSister\","
                          "obj.listName, obj.normalName, %1, %2);}")
        .arg(QString::number(sisterCount), names.join(QLatin1Char(',')));
}

// The letters follow the order in which the callbacks pass their arguments. In onChangeSister,
// "ssi" covers the list name, the normal name and the count, and "s*" the names, whose number
// varies.
PageMethods AnglePageScript::initialViewMethods()
{
    return {{"onSceneAngle", "ddd"}, {"onLittlePlanetChecked", "b"}, {"onChangeSister", "ssis*"}};
}

// The angle comes last here, after lng and lat, whereas hotUpdateCallback sends it straight after
// the id.
QString AnglePageScript::addMarkerCallback()
{
    return QStringLiteral("function api_addMarkerCallback(params){QCefClient.invokeMethod(\"onAddMarkerChangeLoacl\","
                          "params.id, params.lng, params.lat, params.angle);}");
}

QString AnglePageScript::changeMapCenterCallback()
{
    return QStringLiteral("function api_changeMapCenterCallback(lng,lat,zoom){"
                          "QCefClient.invokeMethod(\"onChangeMapCenter\",lng, lat, zoom);}");
}

QString AnglePageScript::deleteMarkerCallback()
{
    return QStringLiteral("function deleteMarkerCallback(id){QCefClient.invokeMethod(\"onDeleteScenePoint\",id);}");
}

// The order is id, angle, lng, lat. It shares the signature "iddd" with onAddMarkerChangeLoacl, so
// the types would not reveal a mix-up of the two orders.
QString AnglePageScript::hotUpdateCallback()
{
    return QStringLiteral("function hotUpdateCallback(params){QCefClient.invokeMethod(\"onHotUpdateCallback\","
                          "params.id, params.angle, params.lng, params.lat);}");
}

// The function defined in the page is called changeFocusCallback, without the "map" of this
// method's name. It passes the id last, which is why its signature is "ddi".
QString AnglePageScript::mapChangeFocusCallback()
{
    return QStringLiteral("function changeFocusCallback(params){QCefClient.invokeMethod(\"onClickedHotspot\", "
                          "params.lng, params.lat ,params.id);}");
}

// The names must match the invokeMethod strings above letter for letter, including the spelling of
// onAddMarkerChangeLoacl.
PageMethods AnglePageScript::mapMethods()
{
    return {{"onAddMarkerChangeLoacl", "iddd"},
            {"onChangeMapCenter", "ddi"},
            {"onDeleteScenePoint", "i"},
            {"onHotUpdateCallback", "iddd"},
            {"onClickedHotspot", "ddi"}};
}
