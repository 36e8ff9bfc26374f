/*
 * Builds the JavaScript for the guide page as plain text: calls that push state into the page, and
 * callback definitions through which the page reports a key point back. The callbacks share one
 * template, whose argument order pageMethods must repeat.
 */
#include "guidepagescript.h"

#include "pagescript.h"
#include "projectmanger.h"
#include "scenescript.h"

namespace {

// A callback of one argument that hands the key point's six values over.
QString pointCallback(const char* function, const char* method, const QString& more = QString())
{
    // The three-text form of arg fills the markers in one pass, so a percent sign in an inserted
    // text is not taken for a marker. The text in %3 runs after the report.
    return QStringLiteral("function %1(obj){QCefClient.invokeMethod(\"%2\", obj.id, obj.title, obj.pos.pan, "
                          "obj.pos.tilt, obj.pos.fov, obj.sceneId);%3}")
        .arg(QLatin1String(function), QLatin1String(method), more);
}

} // namespace

QString GuidePageScript::changeScene(SceneManage* scene)
{
    return SceneScript::call(QStringLiteral("changeScene"), scene);
}

QString GuidePageScript::changeGuideArr()
{
    const Json::Value guide = ProjectManger::instance()->guideJson();
    const QString points = guide.isNull() ? QStringLiteral("[]") : PageScript::json(guide["guide"]);
    return QStringLiteral("changeGuideArr(%1);").arg(points);
}

QString GuidePageScript::setLanguage(const QString& code)
{
    return QStringLiteral("setLanguage('%1');").arg(PageScript::quoted(code));
}

QString GuidePageScript::changeFocus(int guideId)
{
    return QStringLiteral("changeFocus(%1, true);").arg(guideId);
}

QString GuidePageScript::movePositionCallback()
{
    return pointCallback("movePositionCallback", "onMovePosition");
}

QString GuidePageScript::addNewGuideCallback()
{
    return pointCallback("addNewGuideCallback", "onAddNewGuide",
                         QStringLiteral("console.log(obj, \"增加新导览点成功\");"));
}

QString GuidePageScript::changeFocusCallback()
{
    return pointCallback("changeFocusCallback", "onChangeFocus");
}

PageMethods GuidePageScript::pageMethods()
{
    // One letter for each argument in pointCallback's order; a value added or moved there must
    // change here too.
    return {{"onMovePosition", "isdddi"}, {"onAddNewGuide", "isdddi"}, {"onChangeFocus", "isdddi"}};
}
