/*
 * Connects the guide page with the project's guide list. Outward, the methods run scripts built by
 * GuidePageScript or PageScript in the page. Inward, the page's calls arrive in
 * onInvokeMethodNotify, which checks name and length, unpacks the values and passes them to
 * onAddNewGuide or onChangeFocus; these update the project first and signal afterwards. m_scene is
 * the scene last sent to the page, and changeFocus uses it to tell whether the page must switch.
 */
#include "tourwebview.h"

#include "guidepagescript.h"
#include "guidepoint.h"
#include "pagescript.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenemanage.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace {

// The six values every guide callback carries: id, title, pan, tilt, fov, scene id.
constexpr int kPointValues = 6;

} // namespace

TourWebView::TourWebView(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--TourWebView--"));
    setPageMethods(GuidePageScript::pageMethods());
}

QString TourWebView::editPageUrl()
{
    return PageScript::panoramaPageUrl(QStringLiteral("guide.html"));
}

QString TourWebView::playPageUrl()
{
    // The file is looked for in the player folder under the current working directory, so the
    // answer depends on where the process runs, and it is looked up anew at each call.
    const QString preview = QStringLiteral("preview.html");
    if (QFileInfo::exists(QDir::currentPath() + QStringLiteral("/player/") + preview))
        return PageScript::playerPageUrl(preview);
    return PageScript::playerPageUrl(QStringLiteral("index.html"));
}

void TourWebView::changeScene(SceneManage* scene)
{
    m_scene = scene;
    executeJsScript(GuidePageScript::changeScene(scene));
}

void TourWebView::changeGuideArr()
{
    executeJsScript(GuidePageScript::changeGuideArr());
}

void TourWebView::changeFocus(int guideId)
{
    ProjectManger* project = ProjectManger::instance();
    const GuidePoint* point = project->findGuidePoint(guideId, nullptr);
    if (!point)
        return;
    const int sceneId = point->sceneId.toInt();
    // The point stores its scene id as text, hence the conversion before comparing. With scene 3
    // on the page and a point of scene 5, the script for scene 5 goes out first and the focus
    // second; the other way round the page would be asked to focus while still on scene 3. If the
    // project has no such scene, the focus is sent alone.
    if (!m_scene || m_scene->getSceneId() != sceneId) {
        if (SceneManage* scene = project->findScene(sceneId))
            changeScene(scene);
    }
    executeJsScript(GuidePageScript::changeFocus(guideId));
}

void TourWebView::setLanguage(const QString& code)
{
    executeJsScript(GuidePageScript::setLanguage(code));
}

void TourWebView::injectMovePositionCallback()
{
    executeJsScript(GuidePageScript::movePositionCallback());
}

void TourWebView::injectAddNewGuideCallback()
{
    executeJsScript(GuidePageScript::addNewGuideCallback());
}

void TourWebView::injectChangeFocusCallback()
{
    executeJsScript(GuidePageScript::changeFocusCallback());
}

void TourWebView::loadTourConfig()
{
    executeJsScript(PageScript::tourConfigurationCall(ProjectManger::instance()->m_projectDir));
}

void TourWebView::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                       const QVariantList& arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    const bool known = method == QLatin1String("onAddNewGuide") || method == QLatin1String("onChangeFocus")
        || method == QLatin1String("onMovePosition");
    // Other calls of the page are dropped without a warning.
    if (!known)
        return;
    // The reads below go up to index 5, so a shorter list must not get past here. Extra values are
    // ignored.
    if (arguments.size() < kPointValues) {
        qWarning() << "TourWebView: the page's" << method << "came with" << arguments.size()
                   << "values instead of six; ignored";
        return;
    }
    // Script numbers may arrive as floating point; ids are rounded to whole numbers, not cut off.
    const int id = qRound(arguments.at(0).toDouble());
    const QString title = arguments.at(1).toString();
    const double pan = arguments.at(2).toDouble();
    const double tilt = arguments.at(3).toDouble();
    const double fov = arguments.at(4).toDouble();
    const int sceneId = qRound(arguments.at(5).toDouble());
    // onMovePosition passes the checks above but matches neither branch, so it changes nothing.
    if (method == QLatin1String("onAddNewGuide")) {
        onAddNewGuide(id, title, pan, tilt, fov, sceneId);
    } else if (method == QLatin1String("onChangeFocus")) {
        onChangeFocus(id, title, pan, tilt, fov, sceneId);
    }
}

void TourWebView::onAddNewGuide(int id, const QString& title, double pan, double tilt, double fov, int sceneId)
{
    ProjectManger* project = ProjectManger::instance();
    // A key point always names a scene of the project.
    if (!project->findScene(sceneId)) {
        qWarning() << "TourWebView: a key point of scene" << sceneId << "which the project does not hold; ignored";
        return;
    }
    bool renumbered = false;
    // The project may give the point another id than the page proposed and says so through
    // renumbered. The point is in the project before the signal goes out.
    GuidePoint* point = project->addPageGuidePoint(id, title, sceneId, pan, tilt, fov, &renumbered);
    emit sigAddNewGuide(point);
    // The page keeps the ids it knows; a point that had to take another id
    // is known there under the new one only after the page hears of it.
    if (renumbered)
        changeGuideArr();
}

void TourWebView::onChangeFocus(int id, QString title, double pan, double tilt, double fov, int sceneId)
{
    // Stays 0 as the place when the project has no point of that id. The signal is sent even then,
    // so receivers must cope with 0.
    int place = 0;
    if (ProjectManger::instance()->findGuidePoint(id, &place))
        ProjectManger::instance()->setGuidePointView(id, title, pan, tilt, fov);
    emit sigFocusGuide(place);
}

void TourWebView::changeEvent(QEvent* event)
{
    CefWebView::changeEvent(event);
    // Qt sends this event when the application's translators change. In play mode the page is not
    // told.
    if (event->type() == QEvent::LanguageChange && m_editMode)
        setLanguage(RunTimeInfo::instance()->getLanguageCode());
}
