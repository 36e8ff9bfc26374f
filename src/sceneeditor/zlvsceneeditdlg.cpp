/*
 * Builds the scene editor's window and switches between its tabs, leaving the work of each tab to
 * a controller. The controllers share one EditedScene and one scene strip, handed to them in
 * EditorParts. After construction, setScene or setHotspot opens a scene and enters a tab: the
 * other controllers' panels are hidden, the chosen one shows its own, and the bars and tab buttons
 * follow. The tab last chosen is kept outside the window, so that the next window can start there.
 */
#include "zlvsceneeditdlg.h"

#include "abstracthotspot.h"
#include "editedscene.h"
#include "guidetabcontroller.h"
#include "hotspotstabcontroller.h"
#include "mapstabcontroller.h"
#include "projectmanger.h"
#include "projectsaverequest.h"
#include "propertytabcontroller.h"
#include "scenemanage.h"
#include "scenestripcontroller.h"
#include "zlvfileutils.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>

using namespace editorlayout;

namespace {

// Outlives the window, and starts at the property tab with each run of the program. Choosing a map
// under the property tab does not change it, so a reopened editor starts with the initial angle
// there.
int s_lastPage = ZLVSceneEditDlg::PropertyPage;

// The bars over the pages. They leave the pages' top left corner free,
// where the earth map has its zoom buttons.
constexpr int kBarLeft = kStripWidth + 60;
// Measured from the top of the window, caption included, because the bars are children of the
// window and not of the pages.
constexpr int kBarTop = 70;
constexpr int kBarHeight = 42;
constexpr int kBarGap = 10;
constexpr int kTypeBarSpacing = 14;
constexpr int kTypeBarMinSpacing = 2;
const char* const kBarBackground = "border: rgba(26,26,26,60%);\nborder-radius: 4px;\nbackground: rgba(26,26,26,60%);";
// The hotspot kinds' bar covers the top of the panorama page, where hotspots
// may stand: nothing of the page shows through it, or their icons and titles
// would mix with its buttons.
const char* const kTypeBarBackground = "border: 1px solid #3a4048;\nborder-radius: 4px;\nbackground: #24282e;";

// Returns the widget so that making and naming fit in one expression. The names are more than
// labels: connectSlotsByName finds the on_pb..._clicked slots by them.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QHBoxLayout* row(QWidget* frame, int spacing)
{
    auto* layout = new QHBoxLayout(frame);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

ZLVSceneEditDlg::ZLVSceneEditDlg(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    // The controllers are given frames and the page stack, so the form has to exist before them.
    createControllers();
    QMetaObject::connectSlotsByName(this);
    m_stackedWidget->setCurrentWidget(m_page2);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("SceneEditDlg.qss")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The window deletes itself once closed, so it has to be created with new, and a pointer to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt applies a change of modality only when the window is next shown, so it is set before
    // showMaximized.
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
    // nothing they say on their way out may reach a tab or the half-destroyed
    // window.
    delete m_guide;
    delete m_hotspots;
    delete m_maps;
    delete m_property;
    // The tabs were given the strip through EditorParts, so it goes after them.
    delete m_strip;
    // The search covers all levels of children, so widgets deep inside a page or panel are cut off
    // from the window too.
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

void ZLVSceneEditDlg::buildForm()
{
    setObjectName(QStringLiteral("ZLVSceneEditDlg"));
    // A hidden widget gets its resize event only when it is shown. resizeEvent uses the
    // controllers, which do not exist yet here, so nothing before createControllers may show the
    // window.
    resize(1440, 900);

    // Stacking order, bottom to top, is the order of making.
    m_captionFrame = named(new QFrame(this), "captionFrame");
    auto* caption = row(m_captionFrame, 0);
    caption->setContentsMargins(30, 0, 30, 0);
    m_lbEdit = named(new QLabel(tr("Scence info editing"), m_captionFrame), "lbEdit");
    setWindowTitle(m_lbEdit->text());
    m_pbOver = named(new QPushButton(tr("Done"), m_captionFrame), "pbOver");
    caption->addWidget(m_lbEdit);
    caption->addStretch();
    caption->addWidget(m_pbOver, 0, Qt::AlignRight);

    buildTabButtons();

    m_stackedWidget = named(new QStackedWidget(this), "stackedWidget");
    m_page = named(new QWidget, "page");
    m_page2 = named(new QWidget, "page_2");
    m_stackedWidget->addWidget(m_page);
    m_stackedWidget->addWidget(m_page2);

    // Each bar is a pair: a label that paints the background and a frame made after it, thus above
    // it, that holds the buttons. The two must be given the same geometry and be shown and hidden
    // together.
    m_lbHotspotBtns = named(new QLabel(this), "lbHotspotBtns");
    m_lbHotspotBtns->setStyleSheet(QLatin1String(kTypeBarBackground));
    m_lbTabBtnBg = named(new QLabel(this), "lbTabBtnBg");
    m_lbTabBtnBg->setStyleSheet(QLatin1String(kBarBackground));

    // The hotspots tab fills it with the kinds' buttons.
    m_frameHotspotBtns = named(new QFrame(this), "frameHotspotBtns");
    row(m_frameHotspotBtns, kTypeBarSpacing)->setContentsMargins(14, 0, 14, 0);

    m_frameLst = named(new QFrame(this), "frameLst");
    row(m_frameLst, 0);

    buildSubTabButtons();
}

void ZLVSceneEditDlg::buildTabButtons()
{
    m_frameSceneEdit = named(new QFrame(this), "frameSceneEdit");
    auto* tabs = row(m_frameSceneEdit, 2);
    m_pbProperty = named(new QPushButton(tr("Property"), m_frameSceneEdit), "pbProperty");
    m_pbHotspots = named(new QPushButton(tr("Hotspots"), m_frameSceneEdit), "pbHotspots");
    m_pbTour = named(new QPushButton(tr("Guide"), m_frameSceneEdit), "pbTour");
    tabs->addWidget(m_pbProperty);
    tabs->addWidget(m_pbHotspots);
    tabs->addWidget(m_pbTour);
}

void ZLVSceneEditDlg::buildSubTabButtons()
{
    m_frameTabBtn = named(new QFrame(this), "frameTabBtn");
    auto* subTabs = row(m_frameTabBtn, 0);
    // Being exclusive, the group unchecks the previous button when another is checked, also when
    // code does it, and a click on the checked button leaves it checked.
    m_buttonGroupTabBtn = new QButtonGroup(this);
    m_buttonGroupTabBtn->setObjectName(QStringLiteral("buttonGroupTabBtn"));
    m_buttonGroupTabBtn->setExclusive(true);
    m_pbInitAngle = named(new QPushButton(tr("Initial angle"), m_frameTabBtn), "pbInitAngle");
    m_pbBdMap = named(new QPushButton(tr("Baidu maps"), m_frameTabBtn), "pbBdMap");
    m_pbPlanerMap = named(new QPushButton(tr("Floor Plan"), m_frameTabBtn), "pbPlanerMap");
    for (QPushButton* button : {m_pbInitAngle, m_pbBdMap, m_pbPlanerMap}) {
        button->setCheckable(true);
        m_buttonGroupTabBtn->addButton(button);
        // A line goes before each button except the first: the layout ends as button, line,
        // button, line, button.
        if (subTabs->count() > 0) {
            auto* line = new QFrame(m_frameTabBtn);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            subTabs->addWidget(line);
        }
        subTabs->addWidget(button);
    }
}

void ZLVSceneEditDlg::createControllers()
{
    // The strip is constructed with the edited scene, and the tabs with both, which fixes this
    // order.
    m_edited = new EditedScene(this);
    m_strip = new SceneStripController(m_frameLst, m_edited, this);
    const EditorParts parts{this, m_stackedWidget, m_edited, m_strip, m_frameTabBtn};
    m_property = new PropertyTabController(parts);
    m_maps = new MapsTabController(parts);
    m_hotspots = new HotspotsTabController(parts);
    m_guide = new GuideTabController(parts);
    // Has to be done before the window is first laid out, since layoutTypeBar measures the buttons
    // in this frame.
    m_hotspots->fillTypeBar(m_frameHotspotBtns);
    connect(m_hotspots, &HotspotsTabController::hotspotsChanged, this, &ZLVSceneEditDlg::sigHpChanged);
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
    // Centred in the window's width: at 1440 the left edge is 720 - 207 = 513.
    m_frameSceneEdit->setGeometry(w / 2 - 414 / 2, (kCaptionHeight - tabsHeight) / 2, 414, tabsHeight);
    // The pages take the full width below the caption. The strip and the bars lie over them
    // instead of beside them, which is why their stacking order matters.
    m_stackedWidget->setGeometry(0, kCaptionHeight, w, h - kCaptionHeight);
    // Never narrower than its buttons: squeezed, they would lie over one another.
    const QSize subTabs = m_frameTabBtn->sizeHint().expandedTo(QSize(416, kBarHeight));
    m_frameTabBtn->setGeometry(kBarLeft, kBarTop, subTabs.width(), subTabs.height());
    m_lbTabBtnBg->setGeometry(m_frameTabBtn->geometry());
    layoutTypeBar();
    m_frameLst->setGeometry(0, kCaptionHeight, kStripWidth, h - kCaptionHeight);
    for (TabController* tab : std::initializer_list<TabController*>{m_property, m_hotspots, m_guide})
        tab->layoutPanels();
}

void ZLVSceneEditDlg::layoutTypeBar()
{
    // All eleven buttons stay reachable: the bar is as wide as they need and
    // draws its gaps closer where the right-hand panel would cover its end.
    auto* buttons = static_cast<QHBoxLayout*>(m_frameHotspotBtns->layout());
    // The width between the bar's left edge and the right-hand panel, less a gap before the panel.
    const int room = width() - kSidePanelRight - kBarGap - kBarLeft;
    // Starts from the full spacing each time, or a bar once drawn closer would stay so after the
    // window grows.
    buttons->setSpacing(kTypeBarSpacing);
    int wanted = buttons->sizeHint().width();
    const int gaps = buttons->count() - 1;
    if (wanted > room && gaps > 0) {
        const int excess = wanted - room;
        // The excess is shared among the gaps and rounded up, so the shares cover it. With ten
        // gaps and 35 pixels too many, each gives (35 + 9) / 10 = 4 and the spacing falls to 10.
        // With 200 too many the share would be 20, so the minimum of 2 holds and the bar stays 80
        // wider than the room: buttons are not squeezed.
        buttons->setSpacing(qMax(kTypeBarMinSpacing, kTypeBarSpacing - (excess + gaps - 1) / gaps));
        wanted = buttons->sizeHint().width();
    }
    m_frameHotspotBtns->setGeometry(kBarLeft, kBarTop, wanted, kBarHeight);
    m_lbHotspotBtns->setGeometry(m_frameHotspotBtns->geometry());
}

void ZLVSceneEditDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Enter by clicking its default button, and push buttons in a dialog can
    // become that by themselves. Swallowing the key keeps Enter in a field from pressing one of
    // them. Other keys, Escape among them, keep QDialog's behaviour.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* ZLVSceneEditDlg::shownPage() const
{
    return m_stackedWidget->currentWidget();
}

// ---------------------------------------------------------------- opening

void ZLVSceneEditDlg::setScene(SceneManage* scene)
{
    // The scene is opened before the strip is built, because the strip works on the shared
    // EditedScene.
    m_edited->open(scene);
    m_strip->build();
    if (s_lastPage == HotspotsPage) {
        // The slots are called directly: a simulated click would do nothing on a tab button that
        // markTab has disabled.
        on_pbHotspots_clicked();
    } else if (s_lastPage == GuidePage) {
        on_pbTour_clicked();
    } else {
        on_pbProperty_clicked();
    }
}

void ZLVSceneEditDlg::setHotspot(SceneManage* scene, AbstractHotspot* hotspot)
{
    m_edited->open(scene);
    m_strip->build();
    // Follows the steps of on_pbHotspots_clicked but shows the given hotspot. It leaves the
    // remembered tab alone, so the next setScene still opens the one the user chose last.
    enterTab(m_hotspots);
    m_hotspots->showOnHotspot(hotspot);
    showBars(HotspotsPage);
    markTab(HotspotsPage);
}

// ---------------------------------------------------------------- tabs

void ZLVSceneEditDlg::enterTab(TabController* tab)
{
    // The element type is spelt out because the four pointers have different types. The tab being
    // entered is skipped, so its panels are left as they are.
    for (TabController* other : std::initializer_list<TabController*>{m_property, m_maps, m_hotspots, m_guide}) {
        if (other != tab)
            other->hidePanels();
    }
}

// The guide tab has neither bar, so GuidePage hides both pairs.
void ZLVSceneEditDlg::showBars(Page tab)
{
    m_frameHotspotBtns->setVisible(tab == HotspotsPage);
    m_lbHotspotBtns->setVisible(tab == HotspotsPage);
    m_frameTabBtn->setVisible(tab == PropertyPage);
    m_lbTabBtnBg->setVisible(tab == PropertyPage);
}

// The current tab's button is disabled, so the user cannot enter a tab again while on it.
void ZLVSceneEditDlg::markTab(Page tab)
{
    m_pbProperty->setEnabled(tab != PropertyPage);
    m_pbHotspots->setEnabled(tab != HotspotsPage);
    m_pbTour->setEnabled(tab != GuidePage);
}

void ZLVSceneEditDlg::on_pbProperty_clicked()
{
    s_lastPage = PropertyPage;
    showBars(PropertyPage);
    markTab(PropertyPage);
    // The property tab is entered by way of its first sub-tab, which does the hiding and showing
    // of panels.
    on_pbInitAngle_clicked();
}

void ZLVSceneEditDlg::on_pbInitAngle_clicked()
{
    // The sub-tab buttons stay enabled, so a click on the current one arrives here and must not
    // show the page again.
    if (m_property->isShown())
        return;
    // Needed when the call comes from on_pbProperty_clicked and nobody clicked this button.
    // setChecked does not emit clicked, so the slot does not run twice.
    m_pbInitAngle->setChecked(true);
    enterTab(m_property);
    m_property->show();
}

void ZLVSceneEditDlg::on_pbBdMap_clicked()
{
    if (m_maps->showsEarthMap())
        return;
    m_pbBdMap->setChecked(true);
    enterTab(m_maps);
    m_maps->showEarthMap();
}

void ZLVSceneEditDlg::on_pbPlanerMap_clicked()
{
    if (m_maps->showsFloorPlan())
        return;
    m_pbPlanerMap->setChecked(true);
    // Both maps belong to one controller, which enterTab leaves alone here. Changing from the
    // earth map to the plan is therefore up to showFloorPlan.
    enterTab(m_maps);
    m_maps->showFloorPlan();
}

void ZLVSceneEditDlg::on_pbHotspots_clicked()
{
    s_lastPage = HotspotsPage;
    enterTab(m_hotspots);
    m_hotspots->show();
    showBars(HotspotsPage);
    markTab(HotspotsPage);
}

void ZLVSceneEditDlg::on_pbTour_clicked()
{
    s_lastPage = GuidePage;
    // The other tabs' panels go before this tab shows its own, so two tabs' panels do not stand
    // over the pages together.
    enterTab(m_guide);
    m_guide->show();
    showBars(GuidePage);
    markTab(GuidePage);
}

void ZLVSceneEditDlg::on_pbOver_clicked()
{
    // The program's project session saves it, tour settings included, and
    // tells the user when the save fails: the edits stay in the model.
    if (ProjectManger::instance()->isProjectOpen())
        ProjectSaveRequest::instance()->request();
    // Sent before accept, which starts the window's deletion, so receivers still find it whole.
    emit sigClose();
    accept();
}

// ---------------------------------------------------------------- parts

SceneManage* ZLVSceneEditDlg::currentScene() const { return m_edited->scene(); }
// These accessors ask the controllers at each call and store nothing, so they must not be called
// once the destructor has begun to delete the controllers.
SceneListWidget* ZLVSceneEditDlg::sceneStrip() const { return m_strip->list(); }
InitAngleWidget* ZLVSceneEditDlg::initialViewPage() const { return m_property->page(); }
ExplainTextWidget* ZLVSceneEditDlg::propertyPanel() const { return m_property->panel(); }
InitAngleWidget* ZLVSceneEditDlg::mapPage() const { return m_maps->earthMap(); }
RadarView* ZLVSceneEditDlg::mapRadarView() const { return m_maps->earthMapRadar(); }
AutoMapLoc* ZLVSceneEditDlg::gpsBar() const { return m_maps->gpsBar(); }
PlanerMapWgt* ZLVSceneEditDlg::planPage() const { return m_maps->floorPlan(); }
RadarView* ZLVSceneEditDlg::planRadarView() const { return m_maps->floorPlanRadar(); }
ZLVWebViewScene* ZLVSceneEditDlg::panoramaPage() const { return m_hotspots->page(); }
HPInSceneWidget* ZLVSceneEditDlg::hotspotPanel() const { return m_hotspots->panel(); }
TourWebView* ZLVSceneEditDlg::guidePage() const { return m_guide->page(); }
TourKeyPointsList* ZLVSceneEditDlg::guideList() const { return m_guide->pointList(); }
QLabel* ZLVSceneEditDlg::playOverlay() const { return m_guide->playOverlay(); }
QPushButton* ZLVSceneEditDlg::pauseButton() const { return m_guide->pauseButton(); }
