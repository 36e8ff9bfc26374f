/*
 * Builds the script text that the hotspot page runs, and lists the methods that page may call
 * back. Outgoing calls are plain strings with the id, numbers and quoted texts filled in; nothing
 * is run here. The callback functions are JavaScript definitions whose invokeMethod calls must
 * agree in name and argument count with pageMethods.
 */
#include "picpagescript.h"

#include "pagescript.h"
#include "scenescript.h"

#include <QRegularExpression>

namespace {

QString id(int hpId)
{
    return QString::number(hpId);
}

} // namespace

QString PicPageScript::initScene(SceneManage* scene)
{
    return SceneScript::call(QStringLiteral("initScene"), scene);
}

QString PicPageScript::changeScene(SceneManage* scene)
{
    return SceneScript::call(QStringLiteral("changeScene"), scene);
}

QString PicPageScript::changeFocus(int hpId, bool center)
{
    // The flag stands in quotes, so the page receives a string; addNewHotByDrag and changeHotPic
    // pass theirs bare.
    return QStringLiteral("changeFocus('%1', '%2');").arg(id(hpId), PageScript::flag(center));
}

// The page's argument is the reverse of picVisible: setHotPic(7, true) yields setHotPic('7',
// false).
QString PicPageScript::setHotPic(int hpId, bool picVisible)
{
    return QStringLiteral("setHotPic('%1', %2)")
        .arg(id(hpId), picVisible ? QStringLiteral("false") : QStringLiteral("true"));
}

QString PicPageScript::changeDomHotToArea(int hpId, bool area)
{
    return QStringLiteral("changeDomHotToArea('%1', '%2')").arg(id(hpId), PageScript::flag(area));
}

QString PicPageScript::changeIndicator(int hpId, bool show)
{
    return QStringLiteral("changeIndicator('%1', '%2')").arg(id(hpId), PageScript::flag(show));
}

QString PicPageScript::changePicTitle(int hpId, const QString& title)
{
    return QStringLiteral("changePicTitle('%1', '%2')").arg(id(hpId), singleQuotedTitle(title));
}

QString PicPageScript::changeHotPic(int hpId, const QString& icon, const QString& activeIcon, bool dynamic)
{
    return QStringLiteral("changeHotPic('%1', '%2', '%3', %4)")
        .arg(id(hpId), PageScript::quoted(icon), PageScript::quoted(activeIcon), PageScript::flag(dynamic));
}

QString PicPageScript::addNewHotByDrag(int hpId, const QString& icon, const QString& activeIcon, double x, double y,
                                       const QString& title, bool dynamic, bool noPic, int iconSize)
{
    // One arg call fills all nine places in a single pass, so a title containing %1 stays as
    // typed; chained calls would replace it. The title alone stands in double quotes, which lets
    // it keep its apostrophes.
    return QStringLiteral("addNewHotByDrag('%1', '%2', '%3', '%4', '%5', \"%6\", %7, %8, '%9')")
        .arg(id(hpId), PageScript::quoted(icon), PageScript::quoted(activeIcon), PageScript::g6(x),
             PageScript::g6(y), doubleQuotedTitle(title), PageScript::flag(dynamic), PageScript::flag(noPic),
             QString::number(iconSize));
}

QString PicPageScript::addSlideDoorHotByDrag(int hpId, const QString& icon, double x, double y)
{
    return QStringLiteral("addSlideDoorHotByDrag('%1', '%2', '%3', '%4')")
        .arg(id(hpId), PageScript::quoted(icon), PageScript::g6(x), PageScript::g6(y));
}

QString PicPageScript::changeSlidePic(int hpId, const QString& pictureUrl)
{
    return QStringLiteral("changeSlidePic('%1', '%2')").arg(id(hpId), PageScript::quoted(pictureUrl));
}

QString PicPageScript::removeHot(int hpId)
{
    return QStringLiteral("removeHot('%1')").arg(id(hpId));
}

// The position is reported for each move; the indicator and the four pairs of corner values follow
// only for hotspots that have them.
QString PicPageScript::movePositionCallback()
{
    return QStringLiteral(
        "function movePositionCallback(obj){"
        "QCefClient.invokeMethod(\"onSetPos\", obj.id, obj.pan, obj.tilt);"
        "if(obj.indicator)QCefClient.invokeMethod(\"onIndicator\", obj.id, obj.indicatorPos.pan, "
        "obj.indicatorPos.tilt, obj.indicatorPos.offsetX, obj.indicatorPos.offsetY);"
        "if(obj.type==\"slideDoor\"||obj.type==\"pictureMap\")QCefClient.invokeMethod(\"onGetPositionArr\", obj.id, "
        "obj.positionArr[0], obj.positionArr[1], obj.positionArr[2], obj.positionArr[3], "
        "obj.positionArr[4], obj.positionArr[5], obj.positionArr[6], obj.positionArr[7]);}");
}

QString PicPageScript::unActiveAllHotSpotCallBack()
{
    return QStringLiteral("function unActiveAllHotSpotCallBack(){QCefClient.invokeMethod(\"onUnActiveAllHotSpot\");}");
}

// For an area, its data goes out before the position. The lists are sent as text: an array [1,2]
// arrives as "1,2".
QString PicPageScript::changeFocusCallback()
{
    return QStringLiteral(
        "function changeFocusCallback(obj) {if(obj.area)QCefClient.invokeMethod(\"onChangeFocus\", "
        "obj.id,obj.areaData.toString(), obj.index.toString(),obj.drawArray.toString(),obj.uv.toString());"
        "QCefClient.invokeMethod(\"onSetPos\",  obj.id, obj.pan, obj.tilt);}");
}

// Each signature has one letter per argument: onIndicator sends an id and four numbers, hence
// "idddd". An argument added to a callback above needs its letter here.
PageMethods PicPageScript::pageMethods()
{
    return {{"onSetPos", "idd"},
            {"onIndicator", "idddd"},
            {"onGetPositionArr", "idddddddd"},
            {"onUnActiveAllHotSpot", ""},
            {"onChangeFocus", "issss"}};
}

QString PicPageScript::singleQuotedTitle(const QString& title)
{
    // The two-character escapes come before the lone backslash, so a typed \n becomes one space:
    // C:\new gives "C: ew". With the order reversed the n would stay behind.
    static const QRegularExpression pattern(QStringLiteral("'|\"|\\\\[bfnrtu]|\\\\"));
    return PageScript::lineSafe(QString(title).replace(pattern, QStringLiteral(" ")));
}

// Differs from singleQuotedTitle in keeping apostrophes: it's stays whole here and becomes "it s"
// there.
QString PicPageScript::doubleQuotedTitle(const QString& title)
{
    static const QRegularExpression pattern(QStringLiteral("\"|\\\\[bfnrtu]|\\\\"));
    return PageScript::lineSafe(QString(title).replace(pattern, QStringLiteral(" ")));
}
