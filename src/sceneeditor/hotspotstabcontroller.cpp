/*
 * Keeps the scene model, the panorama page and the side panel in step. A kind button or a tile
 * dropped on the page adds a hotspot to the model first, and the page is then told where to draw
 * it. The page reports hotspots to onHotspotReported, which either moves a new one off an occupied
 * point or selects it in the panel. Panel edits are forwarded to the page, and model changes that
 * move the dots go out as hotspotsChanged. The page must exist before the panel, whose signals
 * connect to it.
 */
#include "hotspotstabcontroller.h"

#include "abstracthotspot.h"
#include "changescenetargetview.h"
#include "editedscene.h"
#include "hotspotmarkchange.h"
#include "hpinscenewidget.h"
#include "newhotspotplacement.h"
#include "pagescript.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "scenestripcontroller.h"
#include "trunsscenehotspot.h"
#include "zlvwebviewscene.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

using namespace editorlayout;

namespace {

// One button of the bar: name becomes its object name, toolTip is the key translated when the bar
// is filled, and type goes to addNewHotspot on a click.
struct KindButton
{
    const char* name;
    const char* toolTip;
    int type;
};

// In the bar's order, left to right.
const KindButton kKindButtons[] = {
    {"pbChangeSceneHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "trun scene"), HotspotTurnScene},
    {"pbPhotoHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "image photo"), HotspotAlbumPhoto},
    {"pbTextHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "text"), HotspotTextExplain},
    {"pbViedoHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "video"), HotspotVideoLink},
    {"pbModelHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "model"), HotspotModelShow},
    {"pbSlidingHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "door"), HotspotSlidingDoor},
    {"pbStreetViewHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "Street View Hotspot"), HotspotStreetView},
    {"pbWebHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "URL Hotspot"), HotspotWeb},
    {"pbPDFHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "PDF Hotspot"), HotspotPdf},
    {"pbPicMapHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "Picture Map Hotspot"), HotspotPicMap},
    {"pbCustomHP", QT_TRANSLATE_NOOP("ZLVSceneEditDlg", "custom"), HotspotCustom},
};

} // namespace

HotspotsTabController::HotspotsTabController(const EditorParts& parts)
    : TabController(parts)
{
    // Connected here and not with the page, so hotspotsChanged goes out even if the tab was never
    // opened.
    connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &HotspotsTabController::onModelChanged);
}

void HotspotsTabController::fillTypeBar(QFrame* bar)
{
    // The cast is unchecked, so the bar must already carry a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(bar->layout());
    for (const KindButton& kind : kKindButtons) {
        // A line goes before each button but the first: eleven buttons in an empty bar get ten
        // lines.
        if (row->count() > 0) {
            auto* line = new QFrame(bar);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            row->addWidget(line);
        }
        auto* button = new QPushButton(bar);
        button->setObjectName(QLatin1String(kind.name));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setToolTip(QCoreApplication::translate("ZLVSceneEditDlg", kind.toolTip));
        row->addWidget(button);
        const int type = kind.type;
        connect(button, &QPushButton::clicked, this, [this, type]() { addNewHotspot(type); });
    }
}

void HotspotsTabController::show()
{
    if (m_page)
        m_page->changeScene(scene(), false);
    else
        createPage(false);
    showPage(m_page);
    showPanel();
}

void HotspotsTabController::showOnHotspot(AbstractHotspot* hotspot)
{
    // Stored before the page is made, because the load handler reads it later. The QPointer turns
    // null if the hotspot is deleted in the meantime.
    m_openedHotspot = hotspot;
    if (!m_page)
        createPage(true);
    showPage(m_page);
    showPanel();
    if (hotspot)
        m_panel->selectHotspot(hotspot->getId());
}

void HotspotsTabController::createPage(bool onOpenedHotspot)
{
    m_page = new ZLVWebViewScene(window());
    // The handler is settled once, when the page is made, and runs at each load end. It is
    // connected before loadUrl so that the first load end is not missed.
    if (onOpenedHotspot)
        connect(m_page, &CefWebView::sigLoadEnd, this, [this]() { m_page->setHotspot(scene(), m_openedHotspot); });
    else
        connect(m_page, &CefWebView::sigLoadEnd, this, [this]() { m_page->changeScene(scene(), true); });
    connect(m_page, &ZLVWebViewScene::sigHPClicked, this, &HotspotsTabController::onHotspotReported);
    connect(m_page, &ZLVWebViewScene::sigAddHP, this, &HotspotsTabController::addDroppedSceneSwitch);
    m_page->loadUrl(PageScript::panoramaPageUrl(QStringLiteral("pic.html")));
    addPage(m_page);
}

void HotspotsTabController::createPanel()
{
    m_panel = new HPInSceneWidget(window());
    m_panel->setTargetView(
        [this](QWidget* parent) -> QWidget* {
            auto* view = new ChangeSceneTargetView(parent);
            view->setFixedSize(320, 198);
            connect(view, &CefWebView::sigLoadEnd, m_panel, &HPInSceneWidget::onTargetViewLoaded);
            connect(view, &ChangeSceneTargetView::sigHotspotAngle, m_panel, &HPInSceneWidget::onTargetHotspotAngle);
            view->loadUrl(PageScript::panoramaPageUrl(QStringLiteral("angle.html?tgt=true")));
            return view;
        },
        [](QWidget* view, AbstractHotspot* hotspot) {
            auto* target = static_cast<ChangeSceneTargetView*>(view);
            // The data may be cast only for a scene switch; another kind or a null hotspot gives
            // the view a null pointer.
            const bool sceneSwitch = hotspot && hotspot->getType() == HotspotTurnScene;
            target->setHotspot(sceneSwitch ? static_cast<const TrunsSceneHotspotData*>(hotspot->getHotspotData()) : nullptr);
            return target->hasScene();
        });

    connect(m_panel, &HPInSceneWidget::sigShrink, this, &HotspotsTabController::layoutPanels);
    connect(m_panel, &HPInSceneWidget::sigHPClickInLst, this, &HotspotsTabController::focusFromList);
    connect(m_panel, &HPInSceneWidget::sigStyleChanged, this, &HotspotsTabController::changeStyle);
    // The panel lives only beside the panorama page, which is made first.
    connect(m_panel, &HPInSceneWidget::sigChangeTitle, m_page, &ZLVWebViewScene::changePicTitle);
    connect(m_panel, &HPInSceneWidget::sigchangeSlidePicd, m_page, &ZLVWebViewScene::onChangeSlidePicd);
    connect(m_panel, &HPInSceneWidget::sigArea, this, [this](int hpId) { m_page->changeDomHotToArea(hpId, true); });
    connect(m_panel, &HPInSceneWidget::sigShowIndic, m_page, &ZLVWebViewScene::changeIndicator);
    connect(m_panel, &HPInSceneWidget::sigTextHPPicVisible, m_page, &ZLVWebViewScene::setHotPic);
}

void HotspotsTabController::showPanel()
{
    if (!m_panel)
        createPanel();
    // Set before reloadList, so the panel already holds the new id when it refills; -1 stands for
    // no scene.
    m_panel->sceneId = scene() ? scene()->getSceneId() : -1;
    layoutPanels();
    m_panel->show();
    m_panel->raise();
    m_panel->reloadList();
}

void HotspotsTabController::hidePanels()
{
    if (m_panel)
        m_panel->hide();
}

void HotspotsTabController::layoutPanels()
{
    if (m_panel)
        m_panel->setGeometry(sidePanelRect(m_panel->list()->isHidden()));
}

void HotspotsTabController::sceneChosen()
{
    // A page that is not shown is left as it is; show sends it the current scene when the tab is
    // opened again.
    if (!isShown(m_page))
        return;
    m_page->changeScene(scene(), false);
    if (m_panel) {
        m_panel->sceneId = scene()->getSceneId();
        m_panel->reloadList();
    }
}

void HotspotsTabController::addNewHotspot(int type)
{
    // Nothing is made for a window without a scene.
    if (!scene())
        return;
    // The window's middle, in its pixels, until the page reports its place.
    const QPointF middle(window()->width() * 0.5, int((kCaptionHeight + window()->height()) * 0.5));
    // The middle is that of the area under the caption: with a caption 40 high and a window 1000
    // by 840, it would be (500, 440).
    AbstractHotspot* hotspot = scene()->addNewHotspot(type, middle);
    if (!hotspot || !m_page)
        return;
    // Entered before the page is called, so the report that follows finds the hotspot still being
    // placed, with point 0 as the one tried.
    m_placing.insert(hotspot->getId(), 0);
    m_page->addHotspotAt(hotspot, NewHotspotPlacement::candidate(m_page->size(), 0));
}

void HotspotsTabController::addDroppedSceneSwitch(int sceneId, int targetId, QPointF point)
{
    // The drag began with a press on the dropped tile: the scene edited is
    // still the one shown when it began, and the drop is no click.
    strip()->endPress(false);
    // The page's points belong to the scene it shows, which is the edited one.
    if (!scene() || scene()->getSceneId() != sceneId || !m_page)
        return;
    // This hotspot is not entered in m_placing, so it stays where it was dropped, even on top of
    // another.
    AbstractHotspot* hotspot = scene()->addSceneSwitchAt(targetId, point);
    if (!hotspot)
        return;
    // The dynamic flag as the hotspot was made: a custom icon brings its own.
    m_page->addHotspotAt(hotspot, point);
}

void HotspotsTabController::onHotspotReported(AbstractHotspot* hp)
{
    if (!hp)
        return;
    // A hotspot that is moved aside is not selected yet; that waits for the report after which it
    // may stay.
    if (m_placing.contains(hp->getId()) && placeAside(hp))
        return;
    if (m_panel)
        m_panel->selectHotspot(hp->getId());
}

bool HotspotsTabController::placeAside(AbstractHotspot* hp)
{
    const int id = hp->getId();
    const AbstractHotspotData* d = hp->getHotspotData();
    // The stored number is the point tried last, so the first report makes attempt 1. If kAttempts
    // were 3, points 0, 1 and 2 would be tried, and the third report would leave the hotspot at
    // point 2 even if that is taken.
    const int attempt = m_placing.value(id) + 1;
    if (!m_page || attempt >= NewHotspotPlacement::kAttempts
        || !NewHotspotPlacement::isTaken(scene(), id, d->pan, d->tilt)) {
        // With the id forgotten, later reports of this hotspot only select it and do not move it
        // again.
        m_placing.remove(id);
        return false;
    }
    m_placing.insert(id, attempt);
    m_page->addHotspotAt(hp, NewHotspotPlacement::candidate(m_page->size(), attempt));
    return true;
}

void HotspotsTabController::focusFromList(int sceneId, int hpId, bool center)
{
    SceneManage* listed = ProjectManger::instance()->findScene(sceneId);
    if (!listed)
        return;
    if (listed != scene()) {
        // A sister, or a scene of a group shown as one tile, has no tile of
        // its own: the tile that stands for it is marked, and the scene edited.
        strip()->markTileStandingFor(listed);
        // The row is selected after the scene change, because sceneChosen refills the panel's
        // list.
        edited()->choose(listed);
        if (m_panel)
            m_panel->selectHotspot(hpId);
    }
    if (m_page)
        m_page->changeFocus(hpId, center);
}

void HotspotsTabController::changeStyle(int hpId, int style)
{
    AbstractHotspot* hotspot = scene() ? scene()->findHotspot(hpId) : nullptr;
    if (!hotspot)
        return;
    // The model takes the style first; the data and icon paths sent to the page are read after
    // that.
    hotspot->chooseIconStyle(style);
    const AbstractHotspotData* d = hotspot->getHotspotData();
    if (m_page) {
        m_page->changeHotPic(hpId, hotspot->getNormalIconPath(d->type, style, nullptr),
                             hotspot->getActiveIconPath(d->type, style, nullptr), d->dynamic);
    }
}

void HotspotsTabController::onModelChanged(const ModelChange& change)
{
    // A change of the pan field passes, while one of a field such as title stops here. A change
    // whose scene id finds no scene is dropped below without a signal.
    if (!movesHotspotMarks(change))
        return;
    if (SceneManage* holder = ProjectManger::instance()->findScene(change.sceneId))
        emit hotspotsChanged(holder);
}
