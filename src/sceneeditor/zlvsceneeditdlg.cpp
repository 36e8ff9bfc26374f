#include "zlvsceneeditdlg.h"

#include "abstracthotspot.h"
#include "automaploc.h"
#include "changescenetargetview.h"
#include "commonalitymessagedlg.h"
#include "configdata.h"
#include "explaintextwidget.h"
#include "gpsmatcher.h"
#include "groupbkgwgt.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "hotspotcreator.h"
#include "hpinscenewidget.h"
#include "initanglewidget.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "maindlgconfig.h"
#include "newhotspotplacement.h"
#include "pagescript.h"
#include "planermapwgt.h"
#include "projectmanger.h"
#include "projectsaverequest.h"
#include "radarmapscene.h"
#include "radarview.h"
#include "runtimeinfo.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourkeypointslist.h"
#include "toursettingsdlg.h"
#include "tourwebview.h"
#include "trunsscenehotspot.h"
#include "zlvfileutils.h"
#include "zlvwebviewscene.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

int s_lastPage = ZLVSceneEditDlg::PropertyPage;

constexpr int kCaptionHeight = 50;
constexpr int kStripWidth = 278;
constexpr int kSidePanelWidth = 340;
constexpr int kStripTileStep = 192;
constexpr int kStripTopMargin = 18;
// The bars over the pages, and the right-hand panels' distance from the
// window's right edge. The bars leave the pages' top left corner free,
// where the earth map has its zoom buttons.
constexpr int kBarLeft = kStripWidth + 60;
constexpr int kBarTop = 70;
constexpr int kBarHeight = 42;
constexpr int kBarGap = 10;
constexpr int kSidePanelRight = 350;
constexpr int kTypeBarSpacing = 14;
constexpr int kTypeBarMinSpacing = 2;
const char* const kBarBackground = "border: rgba(26,26,26,60%);\nborder-radius: 4px;\nbackground: rgba(26,26,26,60%);";
// The hotspot kinds' bar covers the top of the panorama page, where hotspots
// may stand: nothing of the page shows through it, or their icons and titles
// would mix with its buttons.
const char* const kTypeBarBackground = "border: 1px solid #3a4048;\nborder-radius: 4px;\nbackground: #24282e;";

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ZLVSceneEditDlg::ZLVSceneEditDlg(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_stackedWidget->setCurrentWidget(m_page2);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("SceneEditDlg.qss")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // The screen's whole working area also where no window manager
    // maximises: a window larger than a small screen hides its own controls.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

ZLVSceneEditDlg::~ZLVSceneEditDlg()
{
    // The widget base deletes the pages and panels after this destructor:
    // nothing they say on their way out may reach the half-destroyed window.
    const QList<QObject*> parts = findChildren<QObject*>();
    for (QObject* part : parts)
        part->disconnect(this);
}

int ZLVSceneEditDlg::lastPage()
{
    return s_lastPage;
}

void ZLVSceneEditDlg::setLastPage(int page)
{
    s_lastPage = page;
}

// ---------------------------------------------------------------- form

QPushButton* ZLVSceneEditDlg::addTypeButton(const char* name, const QString& toolTip)
{
    auto* button = named(new QPushButton(m_frameHotspotBtns), name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setToolTip(toolTip);
    auto* row = static_cast<QHBoxLayout*>(m_frameHotspotBtns->layout());
    if (row->count() > 0)
        row->addWidget(separator(m_frameHotspotBtns));
    row->addWidget(button);
    return button;
}

void ZLVSceneEditDlg::buildForm()
{
    setObjectName(QStringLiteral("ZLVSceneEditDlg"));
    resize(1440, 900);

    // Stacking order, bottom to top, is the order of making.
    m_captionFrame = named(new QFrame(this), "captionFrame");
    auto* caption = new QHBoxLayout(m_captionFrame);
    caption->setContentsMargins(30, 0, 30, 0);
    caption->setSpacing(0);
    m_lbEdit = named(new QLabel(tr("Scence info editing"), m_captionFrame), "lbEdit");
    setWindowTitle(m_lbEdit->text());
    m_pbOver = named(new QPushButton(tr("Done"), m_captionFrame), "pbOver");
    caption->addWidget(m_lbEdit);
    caption->addStretch();
    caption->addWidget(m_pbOver, 0, Qt::AlignRight);

    m_frameSceneEdit = named(new QFrame(this), "frameSceneEdit");
    auto* tabs = new QHBoxLayout(m_frameSceneEdit);
    tabs->setSpacing(2);
    tabs->setContentsMargins(0, 0, 0, 0);
    m_pbProperty = named(new QPushButton(tr("Property"), m_frameSceneEdit), "pbProperty");
    m_pbHotspots = named(new QPushButton(tr("Hotspots"), m_frameSceneEdit), "pbHotspots");
    m_pbTour = named(new QPushButton(tr("Guide"), m_frameSceneEdit), "pbTour");
    tabs->addWidget(m_pbProperty);
    tabs->addWidget(m_pbHotspots);
    tabs->addWidget(m_pbTour);

    m_stackedWidget = named(new QStackedWidget(this), "stackedWidget");
    m_page = named(new QWidget, "page");
    m_page2 = named(new QWidget, "page_2");
    m_stackedWidget->addWidget(m_page);
    m_stackedWidget->addWidget(m_page2);

    m_lbHotspotBtns = named(new QLabel(this), "lbHotspotBtns");
    m_lbHotspotBtns->setStyleSheet(QLatin1String(kTypeBarBackground));
    m_lbTabBtnBg = named(new QLabel(this), "lbTabBtnBg");
    m_lbTabBtnBg->setStyleSheet(QLatin1String(kBarBackground));

    m_frameHotspotBtns = named(new QFrame(this), "frameHotspotBtns");
    auto* types = new QHBoxLayout(m_frameHotspotBtns);
    types->setSpacing(kTypeBarSpacing);
    types->setContentsMargins(14, 0, 14, 0);
    addTypeButton("pbChangeSceneHP", tr("trun scene"));
    addTypeButton("pbPhotoHP", tr("image photo"));
    addTypeButton("pbTextHP", tr("text"));
    addTypeButton("pbViedoHP", tr("video"));
    addTypeButton("pbModelHP", tr("model"));
    addTypeButton("pbSlidingHP", tr("door"));
    addTypeButton("pbStreetViewHP", tr("Street View Hotspot"));
    addTypeButton("pbWebHP", tr("URL Hotspot"));
    addTypeButton("pbPDFHP", tr("PDF Hotspot"));
    addTypeButton("pbPicMapHP", tr("Picture Map Hotspot"));
    addTypeButton("pbCustomHP", tr("custom"));

    m_frameLst = named(new QFrame(this), "frameLst");
    auto* strip = new QHBoxLayout(m_frameLst);
    strip->setContentsMargins(0, 0, 0, 0);

    m_frameTabBtn = named(new QFrame(this), "frameTabBtn");
    auto* subTabs = new QHBoxLayout(m_frameTabBtn);
    subTabs->setSpacing(0);
    subTabs->setContentsMargins(0, 0, 0, 0);
    m_buttonGroupTabBtn = new QButtonGroup(this);
    m_buttonGroupTabBtn->setObjectName(QStringLiteral("buttonGroupTabBtn"));
    m_buttonGroupTabBtn->setExclusive(true);
    m_pbInitAngle = named(new QPushButton(tr("Initial angle"), m_frameTabBtn), "pbInitAngle");
    m_pbBdMap = named(new QPushButton(tr("Baidu maps"), m_frameTabBtn), "pbBdMap");
    m_pbPlanerMap = named(new QPushButton(tr("Floor Plan"), m_frameTabBtn), "pbPlanerMap");
    for (QPushButton* button : {m_pbInitAngle, m_pbBdMap, m_pbPlanerMap}) {
        button->setCheckable(true);
        m_buttonGroupTabBtn->addButton(button);
        if (subTabs->count() > 0)
            subTabs->addWidget(separator(m_frameTabBtn));
        subTabs->addWidget(button);
    }
}

void ZLVSceneEditDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_captionFrame->setGeometry(0, 0, w, kCaptionHeight);
    // As tall as the sheet makes the tab buttons: a lower frame would cut
    // off their bottom edge, where the current tab shows its mark.
    const int tabsHeight = qBound(32, m_frameSceneEdit->sizeHint().height(), kCaptionHeight);
    m_frameSceneEdit->setGeometry(w / 2 - 414 / 2, (kCaptionHeight - tabsHeight) / 2, 414, tabsHeight);
    m_stackedWidget->setGeometry(0, kCaptionHeight, w, h - kCaptionHeight);
    // Never narrower than its buttons: squeezed, they would lie over one another.
    const QSize subTabs = m_frameTabBtn->sizeHint().expandedTo(QSize(416, kBarHeight));
    m_frameTabBtn->setGeometry(kBarLeft, kBarTop, subTabs.width(), subTabs.height());
    m_lbTabBtnBg->setGeometry(m_frameTabBtn->geometry());
    layoutTypeBar();
    m_frameLst->setGeometry(0, kCaptionHeight, kStripWidth, h - kCaptionHeight);
    layoutPropertyPanel();
    layoutHotspotPanel();
    layoutGuidePanel();
    if (m_playOverlay)
        m_playOverlay->setGeometry(0, kCaptionHeight, w, h - kCaptionHeight);
}

void ZLVSceneEditDlg::layoutTypeBar()
{
    // All eleven buttons stay reachable: the bar is as wide as they need and
    // draws its gaps closer where the right-hand panel would cover its end.
    auto* row = static_cast<QHBoxLayout*>(m_frameHotspotBtns->layout());
    const int room = width() - kSidePanelRight - kBarGap - kBarLeft;
    row->setSpacing(kTypeBarSpacing);
    int wanted = row->sizeHint().width();
    const int gaps = row->count() - 1;
    if (wanted > room && gaps > 0) {
        const int excess = wanted - room;
        row->setSpacing(qMax(kTypeBarMinSpacing, kTypeBarSpacing - (excess + gaps - 1) / gaps));
        wanted = row->sizeHint().width();
    }
    m_frameHotspotBtns->setGeometry(kBarLeft, kBarTop, wanted, kBarHeight);
    m_lbHotspotBtns->setGeometry(m_frameHotspotBtns->geometry());
}

void ZLVSceneEditDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ZLVSceneEditDlg::layoutPropertyPanel()
{
    if (!m_propertyPanel)
        return;
    m_propertyPanel->setGeometry(width() - kSidePanelRight, kCaptionHeight + 10, kSidePanelWidth,
                                 m_propertyPanel->isFolded() ? 40 : height() - 70);
}

QWidget* ZLVSceneEditDlg::shownPage() const
{
    return m_stackedWidget->currentWidget();
}

void ZLVSceneEditDlg::showPage(QWidget* page)
{
    // The strip stays over the pages' left side: a page drawn under it would
    // hide its own controls and hotspots there. The floor plan leaves that
    // room itself.
    const int left = page == m_planPage ? 0 : kStripWidth;
    m_stackedWidget->setContentsMargins(left, 0, 0, 0);
    m_stackedWidget->setCurrentWidget(page);
}

// ---------------------------------------------------------------- scene strip

void ZLVSceneEditDlg::buildSceneList()
{
    if (!m_sceneList) {
        m_sceneList = new SceneListWidget(this);
        m_sceneList->initFlowLayout(20, 20, 40);
        m_sceneList->setListType(LT_SceneEdit);
        m_sceneList->initList();
        m_frameLst->layout()->addWidget(m_sceneList);
        connect(m_sceneList, &SceneListWidget::sigSelectionChanged, this, &ZLVSceneEditDlg::onSceneLstSelChanged);
        // A press reaches the tile under the pointer first; the window learns
        // of it, and of the button let go wherever that is, from the application.
        qApp->installEventFilter(this);
        connect(m_sceneList, &SceneListWidget::sigRangeChanged, this, [this]() {
            m_sceneList->setScrollPosition(m_tilesBeforeCurrent * kStripTileStep + kStripTopMargin);
        });
    }
    m_sceneList->clearItems(false);

    ProjectManger* project = ProjectManger::instance();
    GroupManger* currentGroup = m_scene ? m_scene->getOwner() : nullptr;
    GroupManger* previousGroup = nullptr;
    bool currentMet = false;
    m_tilesBeforeCurrent = 0;
    const QList<SceneManage*> scenes = project->getAllScenes(true);
    m_sceneList->beginAddingTiles();
    for (SceneManage* scene : scenes) {
        if (!scene->isMainScene())
            continue;
        GroupManger* group = scene->getOwner();
        const bool rootGroup = group && group->isRoot();
        if (group == currentGroup || rootGroup) {
            GroupBkgWgt* frame = nullptr;
            if (group != previousGroup && !rootGroup)
                frame = m_sceneList->createGroupBkg();
            ListItemScene* tile = m_sceneList->addSceneItem(scene, -1);
            if (tile) {
                tile->setAcceptDrops(false);
                if (scene == m_scene) {
                    currentMet = true;
                    m_sceneList->setItemSelected(tile, true);
                } else if (!currentMet) {
                    ++m_tilesBeforeCurrent;
                }
                if (frame)
                    m_sceneList->setGroupBkg(frame, tile);
            }
        } else if (group != previousGroup && group) {
            ListItemGroup* tile = m_sceneList->addGroupItem(group, -1);
            if (tile) {
                tile->setAcceptDrops(false);
                m_sceneList->setGroupBkg(m_sceneList->createGroupBkg(), tile);
            }
        }
        previousGroup = group;
    }
    m_sceneList->endAddingTiles();
}

void ZLVSceneEditDlg::refreshTileOf(SceneManage* scene)
{
    if (!m_sceneList || !scene)
        return;
    if (ListItemScene* tile = m_sceneList->findSceneItem(scene))
        tile->updateHpMarks();
}

// ---------------------------------------------------------------- opening

void ZLVSceneEditDlg::setScene(SceneManage* scene)
{
    m_scene = scene;
    buildSceneList();
    if (s_lastPage == HotspotsPage) {
        on_pbHotspots_clicked();
    } else if (s_lastPage == GuidePage) {
        on_pbTour_clicked();
    } else {
        on_pbProperty_clicked();
    }
}

void ZLVSceneEditDlg::setHotspot(SceneManage* scene, AbstractHotspot* hotspot)
{
    m_scene = scene;
    m_openedHotspot = hotspot;
    buildSceneList();
    if (!m_webScene)
        createPanoramaPage(true);
    showPage(m_webScene);
    if (m_propertyPanel)
        m_propertyPanel->hide();
    showHotspotPanel();
    showHotspotBars();
    m_pbProperty->setEnabled(true);
    m_pbHotspots->setEnabled(false);
    if (hotspot)
        m_hotspotPanel->selectHotspot(hotspot->getId());
}

// ---------------------------------------------------------------- tabs

void ZLVSceneEditDlg::showPropertyBars()
{
    m_frameHotspotBtns->hide();
    m_lbHotspotBtns->hide();
    m_frameTabBtn->show();
    m_lbTabBtnBg->show();
}

void ZLVSceneEditDlg::showHotspotBars()
{
    m_frameHotspotBtns->show();
    m_lbHotspotBtns->show();
    m_frameTabBtn->hide();
    m_lbTabBtnBg->hide();
}

void ZLVSceneEditDlg::hideSidePanels()
{
    if (m_propertyPanel)
        m_propertyPanel->hide();
    if (m_hotspotPanel)
        m_hotspotPanel->hide();
    hideMapOverlays();
}

void ZLVSceneEditDlg::hideMapOverlays()
{
    if (m_mapRadar)
        m_mapRadar->hide();
    if (m_planRadar)
        m_planRadar->hide();
    if (m_gpsBar)
        m_gpsBar->hide();
    hideGuidePanel();
}

void ZLVSceneEditDlg::on_pbProperty_clicked()
{
    s_lastPage = PropertyPage;
    showPropertyBars();
    m_pbProperty->setEnabled(false);
    m_pbHotspots->setEnabled(true);
    m_pbTour->setEnabled(true);
    on_pbInitAngle_clicked();
}

void ZLVSceneEditDlg::on_pbInitAngle_clicked()
{
    if (m_initAnglePage && shownPage() == m_initAnglePage)
        return;
    m_pbInitAngle->setChecked(true);
    if (!m_initAnglePage) {
        m_initAnglePage = new InitAngleWidget(InitAngleWidget::InitialView, this);
        m_initAnglePage->loadUrl(PageScript::panoramaPageUrl(QStringLiteral("angle.html")));
        m_stackedWidget->addWidget(m_initAnglePage);
    }
    if (!m_propertyPanel)
        createPropertyPanel();
    m_initAnglePage->setScene(m_scene, true);
    showPage(m_initAnglePage);
    m_propertyPanel->setScene(m_scene);
    m_propertyPanel->updateFromScene();
    layoutPropertyPanel();
    m_propertyPanel->show();
    m_propertyPanel->raise();
    if (m_hotspotPanel)
        m_hotspotPanel->hide();
    hideMapOverlays();
}

void ZLVSceneEditDlg::createPropertyPanel()
{
    m_propertyPanel = new ExplainTextWidget(this);
    connect(m_initAnglePage, &InitAngleWidget::sigViewArgChanged, m_propertyPanel, &ExplainTextWidget::initViewArgs);
    connect(m_propertyPanel, &ExplainTextWidget::sigShrink, this, &ZLVSceneEditDlg::layoutPropertyPanel);
    connect(m_propertyPanel, &ExplainTextWidget::sigLittlePlanetToggled, this, [this](bool checked) {
        if (m_scene)
            m_scene->setLittlePlanetEffect(checked);
    });
    connect(m_propertyPanel, &ExplainTextWidget::sigPanRangeChanged, m_initAnglePage,
            &InitAngleWidget::doChangePanRange);
    connect(m_propertyPanel, &ExplainTextWidget::sigTiltRangeChanged, m_initAnglePage,
            &InitAngleWidget::doChangeTiltRange);
}

void ZLVSceneEditDlg::createMapPage()
{
    m_mapPage = new InitAngleWidget(InitAngleWidget::EarthMap, this);
    m_mapPage->loadUrl(InitAngleWidget::earthMapUrl(RunTimeInfo::instance()->getEdition()));
    m_stackedWidget->addWidget(m_mapPage);
    connect(m_mapPage, &InitAngleWidget::sigClickedHotspot, this, &ZLVSceneEditDlg::selectSceneFromMap);
    connect(m_mapPage, &InitAngleWidget::sigDelMapMark, this, &ZLVSceneEditDlg::hideMapMark);
    connect(m_mapPage, &InitAngleWidget::sigAutoGpsFlag, this, [this](bool) {
        ProjectManger::instance()->setAutoGPSScope(0);
        if (m_scene && m_scene->getData())
            m_scene->getData()->isAutoMapLoc = false;
        if (m_gpsBar)
            m_gpsBar->setAutoMapLoc(false, 0);
    });
}

void ZLVSceneEditDlg::selectSceneFromMap(int sceneId)
{
    SceneManage* scene = ProjectManger::instance()->findScene(sceneId);
    if (!scene || !m_sceneList)
        return;
    m_bPickedOnMap = true;
    selectInStrip(scene);
}

void ZLVSceneEditDlg::hideMapMark(int sceneId)
{
    if (!m_sceneList)
        return;
    if (ListItemScene* tile = m_sceneList->findSceneItem(ProjectManger::instance()->findScene(sceneId)))
        tile->setMapMark(false);
}

void ZLVSceneEditDlg::on_pbBdMap_clicked()
{
    if (m_mapPage && shownPage() == m_mapPage)
        return;
    m_pbBdMap->setChecked(true);
    if (!m_mapPage)
        createMapPage();
    m_mapPage->setScene(m_scene, true);
    showPage(m_mapPage);
    if (m_propertyPanel)
        m_propertyPanel->hide();
    hideGuidePanel();
    if (m_planRadar)
        m_planRadar->hide();
    if (!m_mapRadar) {
        m_mapRadar = new RadarView(this);
        m_mapRadar->setGeometry(width() - 330, height() - 308, 320, 228);
        connect(m_mapRadar, &RadarView::sigLoadEnd, this, [this]() {
            if (!m_scene || !m_scene->getData())
                return;
            aimMapRadar();
            m_mapRadar->show();
        });
        connect(m_mapRadar, &RadarView::sigSceneAngle, this, &ZLVSceneEditDlg::storeMapRadarView);
    }
    m_mapRadar->show();
    m_mapRadar->raise();
    aimMapRadar();
    if (!m_gpsBar)
        createGpsBar();
    m_gpsBar->show();
    m_gpsBar->raise();
    showGpsState();
}

void ZLVSceneEditDlg::createGpsBar()
{
    m_gpsBar = new AutoMapLoc(this);
    m_gpsBar->setGeometry(298, height() - 60, width() - 308, 40);
    connect(m_gpsBar, &AutoMapLoc::sigAutoGPSChanged, this, &ZLVSceneEditDlg::onAutoGPSChanged);
}

void ZLVSceneEditDlg::showGpsState()
{
    if (m_gpsBar && m_scene && m_scene->getData())
        m_gpsBar->setAutoMapLoc(m_scene->getData()->isAutoMapLoc, ProjectManger::instance()->getAutoGPSScope());
}

void ZLVSceneEditDlg::onAutoGPSChanged(bool bChecked, int nScope)
{
    ProjectManger::instance()->setAutoGPSScope(nScope);
    if (!m_scene)
        return;
    const QList<SceneManage*> placed =
        GpsMatcher::apply(bChecked, nScope, m_scene, RunTimeInfo::instance()->getEdition());
    const bool wholeScope = nScope == GpsMatcher::CurrentGroup || nScope == GpsMatcher::AllScenes;
    if (!m_mapPage || (!wholeScope && placed.isEmpty()))
        return;
    // Only the markers really sent are awaited: a scene without a position
    // is not placed.
    if (!placed.isEmpty())
        m_mapPage->setPendingMarkers(placed.size());
    for (SceneManage* scene : placed) {
        const SCENE_DATA* d = scene->getData();
        m_mapPage->getCreateMarkerByGPS(scene->getSceneId(), d->lng, d->lat, 0);
    }
    m_mapPage->changeFocusById(m_scene->getSceneId(), true);
    for (SceneManage* scene : placed)
        emit scene->sigMapFlag();
}

void ZLVSceneEditDlg::aimMapRadar()
{
    if (!m_scene || !m_scene->getData())
        return;
    const SCENE_DATA* d = m_scene->getData();
    m_mapRadar->setScene(m_scene, d->scenePanWeb, d->sceneTiltWeb, d->sceneFovWeb);
}

void ZLVSceneEditDlg::storeMapRadarView(double pan, double tilt, double fov)
{
    if (!m_scene || !m_scene->getData())
        return;
    SCENE_DATA* d = m_scene->getData();
    d->scenePanWeb = pan;
    d->sceneTiltWeb = tilt;
    d->sceneFovWeb = fov;
}

void ZLVSceneEditDlg::on_pbPlanerMap_clicked()
{
    if (m_planPage && shownPage() == m_planPage)
        return;
    m_pbPlanerMap->setChecked(true);
    if (!m_planPage)
        createPlanPage();
    GroupManger* group = m_scene ? ProjectManger::instance()->findGroupOfScene(m_scene->getSceneId()) : nullptr;
    if (group && m_planPage->mapScene()->groupId() != group->getGroupId()) {
        m_planPage->setMapSize(QSize(m_stackedWidget->width() - m_frameLst->width(), m_stackedWidget->height()));
        m_planPage->initData(group);
    }
    m_planPage->setScene(m_scene);
    m_planPage->setFocus();
    showPage(m_planPage);
    if (m_propertyPanel)
        m_propertyPanel->hide();
    if (m_hotspotPanel)
        m_hotspotPanel->hide();
    if (m_mapRadar)
        m_mapRadar->hide();
    if (m_gpsBar)
        m_gpsBar->hide();
    hideGuidePanel();
    if (!m_planRadar)
        createPlanRadar();
    m_planRadar->show();
    m_planRadar->raise();
    aimPlanRadar();
}

void ZLVSceneEditDlg::createPlanPage()
{
    m_planPage = new PlanerMapWgt(this);
    m_stackedWidget->addWidget(m_planPage);
    connect(m_planPage, &PlanerMapWgt::sigClickeHospotItem, this, &ZLVSceneEditDlg::selectSceneFromMap);
}

void ZLVSceneEditDlg::createPlanRadar()
{
    m_planRadar = new RadarView(this);
    m_planRadar->setGeometry(width() - 330, height() - 308, 320, 228);
    connect(m_planRadar, &RadarView::sigLoadEnd, this, [this]() {
        if (!m_scene || !m_scene->getData())
            return;
        aimPlanRadar();
        m_planRadar->show();
    });
    connect(m_planRadar, &RadarView::sigSceneAngle, this, &ZLVSceneEditDlg::storePlanRadarView);
}

void ZLVSceneEditDlg::aimPlanRadar()
{
    if (!m_planRadar || !m_scene || !m_scene->getData())
        return;
    const SCENE_DATA* d = m_scene->getData();
    m_planRadar->setScene(m_scene, d->scenePan, d->sceneTilt, d->sceneFov);
}

void ZLVSceneEditDlg::storePlanRadarView(double pan, double tilt, double fov)
{
    if (!m_scene || !m_scene->getData())
        return;
    SCENE_DATA* d = m_scene->getData();
    d->scenePan = pan;
    d->sceneTilt = tilt;
    d->sceneFov = fov;
}

void ZLVSceneEditDlg::createPanoramaPage(bool onOpenedHotspot)
{
    m_webScene = new ZLVWebViewScene(this);
    if (onOpenedHotspot) {
        connect(m_webScene, &CefWebView::sigLoadEnd, this,
                [this]() { m_webScene->setHotspot(m_scene, m_openedHotspot); });
    } else {
        connect(m_webScene, &CefWebView::sigLoadEnd, this, [this]() { m_webScene->changeScene(m_scene, true); });
    }
    connect(m_webScene, &ZLVWebViewScene::sigHPClicked, this, &ZLVSceneEditDlg::onHotspotReported);
    connect(m_webScene, &ZLVWebViewScene::sigAddHP, this, &ZLVSceneEditDlg::addDroppedSceneSwitch);
    m_webScene->loadUrl(PageScript::panoramaPageUrl(QStringLiteral("pic.html")));
    m_stackedWidget->addWidget(m_webScene);
}

void ZLVSceneEditDlg::on_pbHotspots_clicked()
{
    s_lastPage = HotspotsPage;
    if (m_webScene)
        m_webScene->changeScene(m_scene, false);
    else
        createPanoramaPage(false);
    showPage(m_webScene);
    if (m_propertyPanel)
        m_propertyPanel->hide();
    showHotspotPanel();
    hideMapOverlays();
    showHotspotBars();
    m_pbProperty->setEnabled(true);
    m_pbTour->setEnabled(true);
    m_pbHotspots->setEnabled(false);
}

void ZLVSceneEditDlg::on_pbTour_clicked()
{
    s_lastPage = GuidePage;
    if (!m_tourWeb) {
        createTourPage();
        m_tourWeb->loadUrl(TourWebView::editPageUrl());
    } else if (m_tourWeb->isEditMode()) {
        m_tourWeb->changeScene(m_scene);
    }
    showPage(m_tourWeb);
    if (!m_tourLine)
        createTourLine();
    hideSidePanels();
    layoutGuidePanel();
    m_tourLine->setScene(m_scene);
    m_tourLine->show();
    m_tourLine->raise();
    m_frameHotspotBtns->hide();
    m_lbHotspotBtns->hide();
    m_frameTabBtn->hide();
    m_lbTabBtnBg->hide();
    m_pbProperty->setEnabled(true);
    m_pbHotspots->setEnabled(true);
    m_pbTour->setEnabled(false);
}

// ---------------------------------------------------------------- guided tour

void ZLVSceneEditDlg::createTourPage()
{
    m_tourWeb = new TourWebView;
    m_stackedWidget->addWidget(m_tourWeb);
    connect(m_tourWeb, &CefWebView::sigLoadEnd, this, &ZLVSceneEditDlg::onTourWebLoadEnd);
    connect(m_tourWeb, &TourWebView::sigAddNewGuide, this, &ZLVSceneEditDlg::addRecordedGuidePoint);
    connect(m_tourWeb, &TourWebView::sigFocusGuide, this, [this](int number) {
        if (m_tourLine)
            m_tourLine->checkKeyPoint(number);
    });
}

void ZLVSceneEditDlg::createTourLine()
{
    m_tourLine = new TourKeyPointsList(this);
    connect(m_tourLine, &TourKeyPointsList::sigShrink, this, &ZLVSceneEditDlg::layoutGuidePanel);
    connect(m_tourLine, &TourKeyPointsList::sigShowSettingDlg, this, &ZLVSceneEditDlg::showTourSettings);
    connect(m_tourLine, &TourKeyPointsList::sigPlay, this, &ZLVSceneEditDlg::playGuide);
    connect(m_tourLine, &TourKeyPointsList::sigEdit, this, &ZLVSceneEditDlg::editGuide);
    connect(m_tourLine, &TourKeyPointsList::sigGuideArrChanged, this, [this]() {
        if (m_tourWeb && m_tourWeb->isEditMode())
            m_tourWeb->changeGuideArr();
    });
    connect(m_tourLine, &TourKeyPointsList::sigChangeFocus, this, [this](int id) {
        if (m_tourWeb && m_tourWeb->isEditMode())
            m_tourWeb->changeFocus(id);
    });
}

void ZLVSceneEditDlg::layoutGuidePanel()
{
    if (!m_tourLine)
        return;
    m_tourLine->setGeometry(width() - kSidePanelRight, kCaptionHeight + 10, kSidePanelWidth,
                            m_tourLine->isShrunk() ? 40 : height() - 70);
}

void ZLVSceneEditDlg::hideGuidePanel()
{
    if (m_tourLine)
        m_tourLine->hide();
}

void ZLVSceneEditDlg::addRecordedGuidePoint(GuidePoint* point)
{
    // The first point after a scene was chosen only marks where the tour
    // arrives: it is held for a second.
    if (m_bSceneChangedForGuide) {
        point->duration = 1;
        m_bSceneChangedForGuide = false;
    }
    if (m_tourLine)
        m_tourLine->addKeyPoint(point);
}

void ZLVSceneEditDlg::playGuide()
{
    if (!m_tourWeb)
        createTourPage();
    m_tourWeb->setEditMode(false);
    m_tourWeb->loadUrl(TourWebView::playPageUrl());
    if (!m_playOverlay) {
        m_playOverlay = new QLabel(this);
        m_playOverlay->setObjectName(QStringLiteral("lbPlayOverlay"));
        m_playOverlay->setGeometry(0, kCaptionHeight, width(), height() - kCaptionHeight);
        m_pauseButton = new QPushButton(this);
        m_pauseButton->setObjectName(QStringLiteral("pbPauseGuide"));
        m_pauseButton->setToolTip(tr("Pause the preview"));
        connect(m_pauseButton, &QPushButton::clicked, this, [this]() {
            m_playOverlay->hide();
            m_pauseButton->hide();
            if (m_tourLine)
                m_tourLine->setPlayChecked(false);
        });
    }
    // The pause button covers the play button exactly, whatever the sheet's
    // padding would make of it, and leaves the settings gear beside it free.
    if (m_tourLine)
        m_pauseButton->setGeometry(QRect(m_tourLine->pos() + m_tourLine->playButtonPos(), m_tourLine->playButtonSize()));
    m_playOverlay->show();
    m_playOverlay->raise();
    m_pauseButton->show();
    m_pauseButton->raise();
}

void ZLVSceneEditDlg::editGuide()
{
    if (!m_tourWeb)
        createTourPage();
    m_tourWeb->setEditMode(true);
    m_tourWeb->loadUrl(TourWebView::editPageUrl());
}

void ZLVSceneEditDlg::onTourWebLoadEnd()
{
    if (m_tourWeb->isEditMode()) {
        m_tourWeb->injectMovePositionCallback();
        m_tourWeb->injectAddNewGuideCallback();
        m_tourWeb->injectChangeFocusCallback();
        m_tourWeb->changeScene(m_scene);
        m_tourWeb->changeGuideArr();
        m_tourWeb->setLanguage(RunTimeInfo::instance()->getLanguageCode());
        if (m_tourLine)
            m_tourLine->loadGuidePoints();
        return;
    }
    // The tour plays from the configuration as the project holds it now.
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
    TourConfigWriter writer;
    if (!writer.write(sources, false, true)) {
        qWarning() << "scene editor: the tour configuration could not be written; the guide does not play";
        auto* box = new CommonalityMessageDlg(tr("waring"), writer.errorString(), tr("sure"), this);
        box->exec();
        return;
    }
    m_tourWeb->loadTourConfig();
}

void ZLVSceneEditDlg::showTourSettings()
{
    TourSettingsDlg dialog(this);
    dialog.exec();
}

// ---------------------------------------------------------------- scene change

void ZLVSceneEditDlg::onSceneLstSelChanged()
{
    const QList<ListItemAbs*> selected = m_sceneList ? m_sceneList->selectedItems(IT_All) : QList<ListItemAbs*>();
    if (selected.isEmpty())
        return;
    ListItemAbs* tile = selected.first();
    SceneManage* scene = nullptr;
    if (tile->itemType() == IT_Group) {
        auto* group = tile->group();
        const QList<SceneManage*> scenes = group ? group->getScenes() : QList<SceneManage*>();
        scene = scenes.isEmpty() ? nullptr : scenes.first();
    } else if (tile->isSceneTile()) {
        scene = tile->scene();
    }
    if (!scene || m_markingTile)
        return;
    if (m_stripPressed) {
        m_pressedScene = scene;
        return;
    }
    editScene(scene);
}

void ZLVSceneEditDlg::editScene(SceneManage* scene)
{
    m_scene = scene;

    QWidget* page = shownPage();
    if (page && page == m_initAnglePage) {
        m_initAnglePage->setScene(m_scene, true);
        if (m_propertyPanel) {
            m_propertyPanel->setScene(m_scene);
            m_propertyPanel->updateFromScene();
        }
    } else if (page && page == m_mapPage) {
        m_mapPage->setScene(m_scene, !m_bPickedOnMap);
        if (m_mapRadar)
            aimMapRadar();
        showGpsState();
        m_bPickedOnMap = false;
    } else if (page && page == m_planPage) {
        m_planPage->setScene(m_scene);
        aimPlanRadar();
        m_bPickedOnMap = false;
    } else if (page && page == m_webScene) {
        m_webScene->changeScene(m_scene, false);
        if (m_hotspotPanel) {
            m_hotspotPanel->sceneId = m_scene->getSceneId();
            m_hotspotPanel->reloadList();
        }
    } else if (page && page == m_tourWeb) {
        if (m_tourWeb->isEditMode())
            m_tourWeb->changeScene(m_scene);
        if (m_tourLine)
            m_tourLine->setScene(m_scene);
    }
    m_bSceneChangedForGuide = true;
}

// ---------------------------------------------------------------- new hotspots

void ZLVSceneEditDlg::addHotspotOfType(int type)
{
    // Nothing is made for a window without a scene.
    if (!m_scene || !m_scene->getData())
        return;
    AbstractHotspot* hotspot = HotspotCreator::create(type, m_scene->getSceneId());
    if (!hotspot)
        return;
    AbstractHotspotData* d = hotspot->getHotspotData();
    // Dialog pixels until the page reports where it placed the hotspot.
    d->pan = width() * 0.5;
    d->tilt = int((kCaptionHeight + height()) * 0.5);
    if (type == HotspotTurnScene) {
        // The only scene of a project has no other to lead to.
        const int next = ProjectManger::instance()->nextSceneIdOf(m_scene);
        if (next != m_scene->getSceneId())
            static_cast<TrunsSceneHotspotData*>(d)->targetId = next;
    }
    m_scene->addHotPoint(hotspot);
    if (m_hotspotPanel)
        m_hotspotPanel->onAddHp(hotspot);
    if (m_webScene) {
        m_placingHotspots.insert(hotspot->getId(), 0);
        m_webScene->addHotspotAt(hotspot, NewHotspotPlacement::candidate(m_webScene->size(), 0));
    }
    refreshTileOf(m_scene);
    emit sigHpChanged(m_scene);
}

void ZLVSceneEditDlg::on_pbChangeSceneHP_clicked() { addHotspotOfType(HotspotTurnScene); }
void ZLVSceneEditDlg::on_pbPhotoHP_clicked() { addHotspotOfType(HotspotAlbumPhoto); }
void ZLVSceneEditDlg::on_pbTextHP_clicked() { addHotspotOfType(HotspotTextExplain); }
void ZLVSceneEditDlg::on_pbViedoHP_clicked() { addHotspotOfType(HotspotVideoLink); }
void ZLVSceneEditDlg::on_pbModelHP_clicked() { addHotspotOfType(HotspotModelShow); }
void ZLVSceneEditDlg::on_pbCustomHP_clicked() { addHotspotOfType(HotspotCustom); }
void ZLVSceneEditDlg::on_pbStreetViewHP_clicked() { addHotspotOfType(HotspotStreetView); }
void ZLVSceneEditDlg::on_pbWebHP_clicked() { addHotspotOfType(HotspotWeb); }
void ZLVSceneEditDlg::on_pbPDFHP_clicked() { addHotspotOfType(HotspotPdf); }
void ZLVSceneEditDlg::on_pbSlidingHP_clicked() { addHotspotOfType(HotspotSlidingDoor); }
void ZLVSceneEditDlg::on_pbPicMapHP_clicked() { addHotspotOfType(HotspotPicMap); }

void ZLVSceneEditDlg::addDroppedSceneSwitch(int sceneId, int targetId, QPointF point)
{
    // The drag began with a press on the dropped tile: the scene edited is
    // still the one shown when it began, and the drop is no click.
    endStripPress(false);
    // The page's points belong to the scene it shows, which is the edited one.
    if (!m_scene || m_scene->getSceneId() != sceneId || !m_webScene)
        return;
    AbstractHotspot* hotspot = HotspotCreator::createSceneSwitch(sceneId, targetId);
    if (!hotspot)
        return;
    AbstractHotspotData* d = hotspot->getHotspotData();
    d->pan = point.x();
    d->tilt = point.y();
    m_scene->addHotPoint(hotspot);
    if (m_hotspotPanel)
        m_hotspotPanel->onAddHp(hotspot);
    // The dynamic flag as the hotspot was made: a custom icon brings its own.
    m_webScene->addHotspotAt(hotspot, point);
    refreshTileOf(m_scene);
    emit sigHpChanged(m_scene);
}

void ZLVSceneEditDlg::selectInStrip(SceneManage* scene)
{
    endStripPress(false);
    if (m_sceneList)
        m_sceneList->setCurrentScene(scene);
}

void ZLVSceneEditDlg::endStripPress(bool chosen)
{
    SceneManage* pressed = m_pressedScene;
    const bool wasPressed = m_stripPressed;
    m_stripPressed = false;
    m_stripDragged = false;
    m_pressedScene = nullptr;
    if (!wasPressed || !pressed || pressed == m_scene)
        return;
    if (chosen) {
        editScene(pressed);
    } else if (m_sceneList && m_scene) {
        m_markingTile = true;
        m_sceneList->setCurrentScene(m_scene);
        m_markingTile = false;
    }
}

bool ZLVSceneEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!m_stripPressed && mouse->button() == Qt::LeftButton && m_sceneList && widget
            && m_sceneList->isAncestorOf(widget)) {
            m_stripPressed = true;
            m_stripDragged = false;
            m_stripPressAt = mouse->globalPos();
            m_pressedScene = nullptr;
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_stripPressed && (static_cast<QMouseEvent*>(event)->globalPos() - m_stripPressAt).manhattanLength()
                >= QApplication::startDragDistance())
            m_stripDragged = true;
        break;
    case QEvent::MouseButtonRelease:
        // A tile dragged and let go where nothing takes it chooses nothing.
        if (m_stripPressed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            endStripPress(!m_stripDragged);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ZLVSceneEditDlg::onHotspotReported(AbstractHotspot* hp, bool isMoved)
{
    if (hp && m_placingHotspots.contains(hp->getId())) {
        const bool movedAside = m_placingHotspots.value(hp->getId()) > 0;
        if (placeAside(hp))
            return;
        isMoved = isMoved || movedAside;
    }
    if (isMoved && m_scene) {
        refreshTileOf(m_scene);
        emit sigHpChanged(m_scene);
    }
    if (hp && m_hotspotPanel)
        m_hotspotPanel->selectHotspot(hp->getId());
}

bool ZLVSceneEditDlg::placeAside(AbstractHotspot* hp)
{
    const int id = hp->getId();
    const AbstractHotspotData* d = hp->getHotspotData();
    const int attempt = m_placingHotspots.value(id) + 1;
    if (!m_webScene || attempt >= NewHotspotPlacement::kAttempts
        || !NewHotspotPlacement::isTaken(m_scene, id, d->pan, d->tilt)) {
        m_placingHotspots.remove(id);
        return false;
    }
    m_placingHotspots.insert(id, attempt);
    m_webScene->addHotspotAt(hp, NewHotspotPlacement::candidate(m_webScene->size(), attempt));
    return true;
}

// ---------------------------------------------------------------- hotspot panel

void ZLVSceneEditDlg::createHotspotPanel()
{
    m_hotspotPanel = new HPInSceneWidget(this);
    m_hotspotPanel->sceneId = m_scene ? m_scene->getSceneId() : -1;
    m_hotspotPanel->setTargetView(
        [this](QWidget* parent) -> QWidget* {
            auto* view = new ChangeSceneTargetView(parent);
            view->setFixedSize(320, 198);
            connect(view, &CefWebView::sigLoadEnd, m_hotspotPanel, &HPInSceneWidget::onTargetViewLoaded);
            connect(view, &ChangeSceneTargetView::sigHotspotAngle, m_hotspotPanel,
                    &HPInSceneWidget::onTargetHotspotAngle);
            view->loadUrl(PageScript::panoramaPageUrl(QStringLiteral("angle.html?tgt=true")));
            return view;
        },
        [](QWidget* view, AbstractHotspot* hotspot) {
            auto* target = static_cast<ChangeSceneTargetView*>(view);
            const bool sceneSwitch = hotspot && hotspot->getType() == HotspotTurnScene;
            target->setHotspot(sceneSwitch ? static_cast<TrunsSceneHotspotData*>(hotspot->getHotspotData()) : nullptr);
            return target->hasScene();
        });

    connect(m_hotspotPanel, &HPInSceneWidget::sigShrink, this, &ZLVSceneEditDlg::layoutHotspotPanel);
    connect(m_hotspotPanel, &HPInSceneWidget::sigDelHP, this, &ZLVSceneEditDlg::onHotspotDeleted);
    connect(m_hotspotPanel, &HPInSceneWidget::sigHPClickInLst, this, &ZLVSceneEditDlg::focusHotspotFromList);
    connect(m_hotspotPanel, &HPInSceneWidget::sigStyleChanged, this, &ZLVSceneEditDlg::changeHotspotStyle);
    // The panel lives only beside the panorama page, which is made first.
    connect(m_hotspotPanel, &HPInSceneWidget::sigChangeTitle, m_webScene, &ZLVWebViewScene::changePicTitle);
    connect(m_hotspotPanel, &HPInSceneWidget::sigchangeSlidePicd, m_webScene, &ZLVWebViewScene::onChangeSlidePicd);
    connect(m_hotspotPanel, &HPInSceneWidget::sigArea, m_webScene,
            [this](int hpId) { m_webScene->changeDomHotToArea(hpId, true); });
    connect(m_hotspotPanel, &HPInSceneWidget::sigShowIndic, m_webScene, &ZLVWebViewScene::changeIndicator);
    connect(m_hotspotPanel, &HPInSceneWidget::sigTextHPPicVisible, m_webScene, &ZLVWebViewScene::setHotPic);
}

void ZLVSceneEditDlg::showHotspotPanel()
{
    if (!m_hotspotPanel)
        createHotspotPanel();
    m_hotspotPanel->sceneId = m_scene ? m_scene->getSceneId() : -1;
    layoutHotspotPanel();
    m_hotspotPanel->show();
    m_hotspotPanel->raise();
    m_hotspotPanel->reloadList();
}

void ZLVSceneEditDlg::layoutHotspotPanel()
{
    if (!m_hotspotPanel)
        return;
    const bool folded = m_hotspotPanel->list()->isHidden();
    m_hotspotPanel->setGeometry(width() - kSidePanelRight, kCaptionHeight + 10, kSidePanelWidth, folded ? 40 : height() - 70);
}

void ZLVSceneEditDlg::focusHotspotFromList(int sceneId, int hpId, bool center)
{
    SceneManage* scene = ProjectManger::instance()->findScene(sceneId);
    if (!scene)
        return;
    if (scene == m_scene) {
        if (m_webScene)
            m_webScene->changeFocus(hpId, center);
        return;
    }
    // A sister, or a scene of a group shown as one tile, has no tile of its
    // own: the tile that stands for it is marked, and the scene edited.
    endStripPress(false);
    if (m_sceneList) {
        m_markingTile = true;
        m_sceneList->selectOnly(tileStandingFor(scene));
        m_markingTile = false;
    }
    editScene(scene);
    if (m_hotspotPanel)
        m_hotspotPanel->selectHotspot(hpId);
    if (m_webScene)
        m_webScene->changeFocus(hpId, center);
}

ListItemAbs* ZLVSceneEditDlg::tileStandingFor(SceneManage* scene) const
{
    if (!m_sceneList || !scene)
        return nullptr;
    if (ListItemScene* tile = m_sceneList->findSceneItem(scene))
        return tile;
    if (!scene->isMainScene()) {
        SceneManage* head = ProjectManger::instance()->findScene(scene->getSisterMainId());
        if (ListItemScene* tile = head ? m_sceneList->findSceneItem(head) : nullptr)
            return tile;
    }
    for (ListItemAbs* tile : m_sceneList->allItems()) {
        if (tile->itemType() == IT_Group && tile->group() == scene->getOwner())
            return tile;
    }
    return nullptr;
}

void ZLVSceneEditDlg::changeHotspotStyle(int hpId, int style)
{
    AbstractHotspot* hotspot = m_scene ? m_scene->findHotspot(hpId) : nullptr;
    if (!hotspot)
        return;
    AbstractHotspotData* d = hotspot->getHotspotData();
    // A custom icon carries its own dynamic flag; the numbered styles' flag
    // follows from the number.
    const bool dynamic = style == -1 && d->customIcon ? d->customIcon->dynamic
                                                      : AbstractHotspot::isDynamicStyle(d->type, style);
    if (m_webScene) {
        m_webScene->changeHotPic(hpId, hotspot->getNormalIconPath(d->type, style, nullptr),
                                 hotspot->getActiveIconPath(d->type, style, nullptr), dynamic);
    }
    hotspot->setStyle(style);
    d->dynamic = dynamic;
    d->area = false;
}

void ZLVSceneEditDlg::onHotspotDeleted(int sceneId, int hpId)
{
    if (m_scene && sceneId == m_scene->getSceneId() && m_webScene)
        m_webScene->onDelHotPoint(hpId);
    SceneManage* scene = ProjectManger::instance()->findScene(sceneId);
    if (!scene)
        return;
    refreshTileOf(scene);
    emit sigHpChanged(scene);
}

void ZLVSceneEditDlg::on_pbOver_clicked()
{
    // The program's project session saves it, tour settings included, and
    // tells the user when the save fails: the edits stay in the model.
    if (ProjectManger::instance()->isProjectOpen())
        ProjectSaveRequest::instance()->request();
    emit sigClose();
    accept();
}
