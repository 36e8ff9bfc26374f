// label: web
// timeout: 900
// The scene editor as a new user meets it: keys, style pop-ups, where new
// hotspots land and whether the windows fit a small screen.
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "abstracthotspot.h"
#include "abstracthotspotitem.h"
#include "hotspotcreator.h"
#include "hpinscenewidget.h"
#include "initanglewidget.h"
#include "newhotspotplacement.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "toursettingsdlg.h"
#include "zlvapplook.h"
#include "zlveditgroupdialog.h"
#include "zlvsceneeditdlg.h"
#include "zlvwebviewscene.h"
#include "planermapwgt.h"
#include "floorplanstore.h"
#include "groupmanger.h"
#include "radaritem.h"
#include "radarmapscene.h"
#include "radarmapview.h"
#include "radarview.h"
#include "scenelistwidget.h"
#include "tourwebview.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QWebEngineView>
#include <QWindow>
#include <QDir>
#include <QScreen>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QWidgetAction>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

// The hotspot pictures are coloured plates; a blank square has only the
// theme's greys.
int colouredPixelsOf(QWidget* widget)
{
    // Greys have saturation 0, and a tinted grey such as 100, 110, 120 has about 42 on the scale
    // to 255, so both stay under the limit of 100; a red of 200, 60, 60 has about 178 and counts.
    const QImage image = widget->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).hsvSaturation() > 100)
                ++coloured;
        }
    }
    return coloured;
}

// The search goes through all levels, so the fields inside spin boxes are found too. Disabled
// fields are left out since they take no keys, and the list holds only for the moment it is made.
QList<QLineEdit*> visibleLineEdits(QWidget* window)
{
    QList<QLineEdit*> edits;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->isEnabled())
            edits << edit;
    }
    return edits;
}

// What the screen shows of the window's rectangle; saved into
// $ZLV_SHOT_DIR when set, to be looked at.
QImage shownOnScreen(QWidget* window, const QRect& rect, const QString& name)
{
    // Grabbing the screen instead of the widget shows what was really drawn there, with the web
    // page and the widgets over it put together. The rectangle is given in the window's
    // coordinates and has to be mapped to the screen first.
    const QPoint at = window->mapToGlobal(rect.topLeft());
    const QImage image =
        window->screen()->grabWindow(0, at.x(), at.y(), rect.width(), rect.height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    const QString folder = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

// The channel differences are added up, so 8 in each of the three makes 24 and still counts as
// equal, while 25 does not. When the sizes differ, the common part alone is compared.
int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 24)
                ++differing;
        }
    }
    return differing;
}

QString nameOf(QWidget* widget)
{
    return widget->objectName() + QLatin1Char('/') + (widget->parentWidget() ? widget->parentWidget()->objectName()
                                                                             : QString());
}

// What a user can press, type into or drag: the controls of a window that
// are shown, enabled and take the pointer.
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A child dialog or pop-up is found by the search as well, but it is a window of its own
        // with its own coordinates, so it is left out.
        if (!w->isVisible() || !w->isEnabled() || w->window() != window)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QSlider*>(w)
            || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QTextEdit*>(w) || w->inherits("CircleSlider");
        // A box's own field is reached through the box.
        const bool part = qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        bool transparent = false;
        // Pointer transparency set on a parent takes its children out of reach too, so the chain
        // of parents is followed upwards until one has it.
        for (QWidget* p = w; p && !transparent; p = p->parentWidget())
            transparent = p->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (control && !part && !transparent)
            controls << w;
    }
    return controls;
}

// Scrolls each list or scroll area around the control so that its middle
// is in sight, as a user scrolls to it.
void scrollToSight(QWidget* control)
{
    // Goes from the innermost scroll area outwards and maps the control afresh at each one, since
    // scrolling an inner area has moved it.
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p);
        if (!area || !area->viewport()->isAncestorOf(control))
            continue;
        const QPoint middle = control->mapTo(area->viewport(), control->rect().center());
        if (!area->viewport()->rect().contains(middle)) {
            QScrollBar* bar = area->verticalScrollBar();
            // For a viewport 300 high and a middle at 450, the bar moves on by 450 - 150 = 300,
            // which puts the middle at 150. The bar keeps the value within its range, so near the
            // ends the control comes into sight off centre.
            bar->setValue(bar->value() + middle.y() - area->viewport()->height() / 2);
            QCoreApplication::processEvents();
        }
    }
}

// The first widget a press lands on; the press and its release go no
// further, so that reaching a control sets nothing off.
class PressCatcher : public QObject
{
public:
    // Null until a press is seen, and null again if the widget is destroyed meanwhile.
    QPointer<QWidget> pressed;
    bool armed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        // The press reaches the QWindow first and must pass there, or Qt would never hand it on to
        // a widget. Events other than presses, releases and double clicks pass as well, so
        // painting and layout go on.
        if (!armed || !watched->isWidgetType()
            || (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseButtonDblClick))
            return false;
        if (t == QEvent::MouseButtonPress && !pressed)
            pressed = static_cast<QWidget*>(watched);
        return true;
    }
};

// Where the window's point is pressed, the widget that gets the press.
QWidget* pressAt(QWidget* window, const QPoint& at)
{
    // The filter sits on the application, and the click goes to the native window, so Qt itself
    // picks the widget at that point. A click sent straight to the control would reach it even
    // when something lies on top. The filter is taken off before the catcher goes out of scope,
    // and the result is null when no widget got a press.
    PressCatcher catcher;
    catcher.armed = true;
    qApp->installEventFilter(&catcher);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&catcher);
    return catcher.pressed;
}

// A press on a part inside the control counts as reaching it, but one on its parent does not, and
// no hit at all is false.
bool isOrHolds(const QWidget* control, const QWidget* hit)
{
    return hit && (hit == control || control->isAncestorOf(hit));
}

// The points of a control that show whether it is whole in sight: its
// middle and, a little inside, its corners.
QList<QPoint> probesOf(const QRect& box)
{
    // A box 100 wide is inset by 3 and one 8 wide by 2, so the corners of a tiny box do not cross
    // over. The middle comes first because the callers press the first probe.
    const int dx = qMin(3, box.width() / 4);
    const int dy = qMin(3, box.height() / 4);
    const QRect inner = box.adjusted(dx, dy, -dx, -dy);
    return {box.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()};
}

// The page's own controls that are shown: their names and boxes in page
// pixels, and whether the page itself puts something else over any of the
// points that probesOf names (in the same order).
QVariantList pageControls(QWebEngineView* page)
{
    // The sums in the script follow QRect, whose right edge is left + width - 1: a box from 10
    // with width 100 has its middle at 10 + floor(99 / 2) = 59 in both. A point outside the page's
    // viewport hits no element and counts as covered, while a label over its own field counts as
    // clear, because a click on it goes to the field. Each entry is name, left, top, width, height
    // and the clear flag.
    return evaluate(page, QStringLiteral(
                              "[...document.querySelectorAll('input, button, select, textarea, a[href]')]"
                              ".filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')"
                              ".map((e) => { const r = e.getBoundingClientRect();"
                              " const b = { l: Math.round(r.left), t: Math.round(r.top), w: Math.round(r.width),"
                              "  h: Math.round(r.height) };"
                              " const dx = Math.min(3, Math.floor(b.w / 4)), dy = Math.min(3, Math.floor(b.h / 4));"
                              " const points = [[b.l + Math.floor((b.w - 1) / 2), b.t + Math.floor((b.h - 1) / 2)],"
                              "  [b.l + dx, b.t + dy], [b.l + b.w - 1 - dx, b.t + dy], [b.l + dx, b.t + b.h - 1 - dy],"
                              "  [b.l + b.w - 1 - dx, b.t + b.h - 1 - dy]];"
                              " const clear = points.every(([x, y]) => { const top = document.elementFromPoint(x, y);"
                              "  return !!top && (top === e || e.contains(top) || top.control === e); });"
                              " return [e.name || e.id || e.className || e.tagName, b.l, b.t, b.w, b.h, clear]; })"))
        .toList();
}

} // namespace

// Runs every test against a newly opened project with two scenes, the hall carrying a hotspot of
// each kind and the yard starting empty. The checks hold three things against each other: the
// model's angles, what the page says it shows, and what the window has at a given point.
class TestEditorReach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void returnInAFieldNeverClosesTheEditor();
    void everyStyleVariantShowsItsPicture();
    void styleBlocksShowWhole();
    void aNewHotspotLandsInTheMiddleOfTheView();
    void newHotspotsDoNotShareAPosition();
    void placementRingsStayInTheView();
    void windowsFitASmallScreen();
    void theTypeBarStaysAboveAHotspotNearTheTop();
    void aNewDoorOrPictureMapStandsClearOfTheHotspotThere();
    void everyControlOfEveryPageCanBeReached_data();
    void everyControlOfEveryPageCanBeReached();
    void theFloorPlanStandsClearOfItsRadarView_data();
    void theFloorPlanStandsClearOfItsRadarView();

private:
    ZLVSceneEditDlg* openEditor(SceneManage* scene, int page);

    QTemporaryDir m_dir;
    // Turns null when the editor is deleted after Done, so that cleanup does not delete it twice.
    QPointer<ZLVSceneEditDlg> m_dlg;
    // The scene pointers and the hotspots in m_kinds are good for one project; init sets them anew
    // before each test and data row.
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
    QList<AbstractHotspot*> m_kinds;
};

void TestEditorReach::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Signals carrying this pointer can then be recorded by a QSignalSpy or sent over a queued
    // connection, both of which need the type registered.
    qRegisterMetaType<SceneManage*>();
    // The program's own look: its sheet's paddings decide what a button has room for.
    ZLVAppLook::apply(qApp);
}

void TestEditorReach::init()
{
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_yard = addScene(QStringLiteral("Yard"), 2);
    m_kinds = addOneOfEachKind(m_hall);
    addGuidePointOn(m_hall);
}

void TestEditorReach::cleanup()
{
    delete m_dlg.data();
    // The deleted editor's page may still send late calls; they are to find
    // the project as it was, not closed under them.
    QTest::qWait(50);
    closeProject();
}

ZLVSceneEditDlg* TestEditorReach::openEditor(SceneManage* scene, int page)
{
    // Kept in the member at once, so cleanup also removes the editor when a check fails and the
    // test returns early.
    m_dlg = sceneeditorfixture::openSceneEditor(scene, page);
    return m_dlg;
}

// Presses both keys in each visible field of the property page, the hotspot items and the guide,
// and checks after every press that the window is still there.
void TestEditorReach::returnInAFieldNeverClosesTheEditor()
{
    // addOneOfEachKind skips a kind that could not be made, so the count is checked before relying
    // on the list.
    QCOMPARE(m_kinds.size(), 11);
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::PropertyPage);
    QSignalSpy closed(dlg, &ZLVSceneEditDlg::sigClose);
    int pressed = 0;
    auto pressReturnInEveryField = [&](const QString& where) {
        // The fields are looked up on each call, because switching the page or unfolding another
        // item changes which are visible.
        for (QLineEdit* edit : visibleLineEdits(dlg)) {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(edit, key);
                // The check goes through m_dlg, which turns null if the editor was deleted; dlg
                // would be left dangling.
                QVERIFY2(!m_dlg.isNull() && m_dlg->isVisible(), qPrintable(where + QLatin1Char(' ') + nameOf(edit)));
                ++pressed;
            }
        }
    };

    pressReturnInEveryField(QStringLiteral("property"));
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbHotspots"), Qt::LeftButton);
    // Each kind's item unfolded in turn.
    for (AbstractHotspot* hp : m_kinds) {
        dlg->hotspotPanel()->selectHotspot(hp->getId());
        QCOMPARE(dlg->hotspotPanel()->unfoldedItem()->hotspotId(), hp->getId());
        pressReturnInEveryField(QStringLiteral("kind %1").arg(hp->getType()));
    }
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbTour"), Qt::LeftButton);
    pressReturnInEveryField(QStringLiteral("guide"));
    // The guide's key point name, the hints and addresses of the kinds, the scene name.
    QVERIFY2(pressed >= 2 * 12, qPrintable(QString::number(pressed)));
    QCOMPARE(closed.count(), 0);

    // Done still closes.
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_dlg.isNull(), zlvtest::kEventWaitMs);
}

void TestEditorReach::everyStyleVariantShowsItsPicture()
{
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::HotspotsPage);
    dlg->hotspotPanel()->selectHotspot(m_kinds.at(HotspotTurnScene)->getId());
    AbstractHotspotItem* item = dlg->hotspotPanel()->unfoldedItem();
    QVERIFY(item);
    int menus = 0;
    for (const StyleButtonRecord* record : item->styleButtons()) {
        QMenu* menu = record->button->menu();
        if (!menu)
            continue;
        ++menus;
        QCOMPARE(menu->actions().size(), record->menuEntries);
        // popup returns at once, where exec would block until the menu closed. The position puts
        // the menu under the button's bottom left corner.
        menu->popup(record->button->mapToGlobal(QPoint(0, record->button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        for (QAction* action : menu->actions()) {
            // The static cast needs each action of these menus to be a QWidgetAction; the push
            // button inside it is checked by the next line.
            auto* entry = qobject_cast<QPushButton*>(static_cast<QWidgetAction*>(action)->defaultWidget());
            QVERIFY(entry);
            QVERIFY(entry->isVisible());
            QVERIFY2(colouredPixelsOf(entry) > 40, qPrintable(QStringLiteral("%1 entry %2: blank")
                                                           .arg(menu->objectName())
                                                           .arg(menu->actions().indexOf(action))));
        }
        menu->hide();
    }
    // Fixes the number of menus looked at, since the loop would also pass if no button had one.
    QCOMPARE(menus, 10);
}

void TestEditorReach::styleBlocksShowWhole()
{
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::HotspotsPage);
    for (AbstractHotspot* hp : m_kinds) {
        dlg->hotspotPanel()->selectHotspot(hp->getId());
        // One object is both the list row and a widget: the cast gives the widget, for the layout
        // and positions, and the row below gives the height the list reserves.
        auto* item = dynamic_cast<QWidget*>(dlg->hotspotPanel()->unfoldedItem());
        QVERIFY(item);
        const QListWidgetItem* row = dlg->hotspotPanel()->unfoldedItem();
        // The row is as tall as what the item holds.
        QVERIFY2(row->sizeHint().height() >= item->layout()->sizeHint().height(),
                 qPrintable(QStringLiteral("kind %1: row %2, needs %3")
                                .arg(hp->getType())
                                .arg(row->sizeHint().height())
                                .arg(item->layout()->sizeHint().height())));
        for (const StyleButtonRecord* record : dlg->hotspotPanel()->unfoldedItem()->styleButtons()) {
            if (record->button->isHidden())
                continue;
            // The button is mapped to the item, whose corner is the origin. In a row 200 high a
            // button from y 180 with height 30 ends beyond it and counts as cut off.
            const QRect inItem(record->button->mapTo(item, QPoint(0, 0)), record->button->size());
            QVERIFY2(QRect(QPoint(0, 0), row->sizeHint()).contains(inItem),
                     qPrintable(QStringLiteral("kind %1: %2 cut off").arg(hp->getType()).arg(record->button->objectName())));
        }
    }
}

void TestEditorReach::aNewHotspotLandsInTheMiddleOfTheView()
{
    ZLVSceneEditDlg* dlg = openEditor(m_yard, ZLVSceneEditDlg::HotspotsPage);
    QVERIFY(showsScene(dlg->panoramaPage(), m_yard->getSceneId()));
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbPhotoHP"), Qt::LeftButton);
    // The yard starts without hotspots, so the middle is free; the new one is in the list as soon
    // as the click returns, while its angles come later from the page.
    AbstractHotspot* photo = m_yard->getHotspots().last();
    QTRY_VERIFY_WITH_TIMEOUT(placedByThePage(photo), zlvtest::kEventWaitMs);
    const SCENE_DATA* view = m_yard->getData();
    const AbstractHotspotData* d = photo->getHotspotData();
    // An angle on the sphere is compared rather than pan and tilt apart, because pan wraps round
    // at 360 and counts for less towards the poles.
    QVERIFY2(NewHotspotPlacement::angleBetween(d->pan, d->tilt, view->initPan, view->initTilt) < 1.0,
             qPrintable(QStringLiteral("%1 %2").arg(d->pan).arg(d->tilt)));
}

void TestEditorReach::newHotspotsDoNotShareAPosition()
{
    ZLVSceneEditDlg* dlg = openEditor(m_yard, ZLVSceneEditDlg::HotspotsPage);
    QVERIFY(showsScene(dlg->panoramaPage(), m_yard->getSceneId()));
    // One stands in the middle of the view already.
    addHotspotAt(m_yard, m_yard->getData()->initPan, m_yard->getData()->initTilt);
    QSignalSpy changed(dlg, &ZLVSceneEditDlg::sigHpChanged);
    // Text is clicked twice so that two of one kind are covered as well. Nothing is awaited
    // between the clicks, so each new place must be found while earlier ones may still lack their
    // angles.
    for (const char* name : {"pbTextHP", "pbTextHP", "pbPhotoHP", "pbWebHP", "pbSlidingHP"})
        QTest::mouseClick(dlg->findChild<QPushButton*>(name), Qt::LeftButton);
    const QList<AbstractHotspot*> hotspots = m_yard->getHotspots();
    QCOMPARE(hotspots.size(), 6);
    auto apart = [&hotspots]() {
        for (int i = 0; i < hotspots.size(); ++i) {
            const AbstractHotspotData* a = hotspots.at(i)->getHotspotData();
            // Before the page reports, pan and tilt are pixels, and an angle worked out from them
            // would mean nothing.
            if (!placedByThePage(hotspots.at(i)))
                return false;
            for (int j = 0; j < i; ++j) {
                const AbstractHotspotData* b = hotspots.at(j)->getHotspotData();
                if (NewHotspotPlacement::angleBetween(a->pan, a->tilt, b->pan, b->tilt)
                    < NewHotspotPlacement::kMinSeparation)
                    return false;
            }
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(apart(), zlvtest::kEventWaitMs);
    // Each stands on the page where the model says.
    for (int i = 1; i < hotspots.size(); ++i) {
        // Index 0 is the hotspot put straight into the scene, so the loop looks at the five made
        // by the buttons.
        QVERIFY(evaluate(dlg->panoramaPage(),
                         QStringLiteral("!!document.querySelector('[data-hot=\"%1\"]')").arg(hotspots.at(i)->getId()))
                    .toBool());
    }
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 5, zlvtest::kEventWaitMs);
}

void TestEditorReach::placementRingsStayInTheView()
{
    const QSize view(900, 560);
    // Points are rounded to whole pixels, so the set reaches kAttempts only if no two attempts
    // fall on the same pixel.
    QSet<QPair<int, int>> points;
    for (int attempt = 0; attempt < NewHotspotPlacement::kAttempts; ++attempt) {
        const QPointF p = NewHotspotPlacement::candidate(view, attempt);
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(view)).contains(p));
        points.insert(qMakePair(qRound(p.x()), qRound(p.y())));
    }
    QCOMPARE(points.size(), NewHotspotPlacement::kAttempts);
    QCOMPARE(NewHotspotPlacement::candidate(view, 0), QPointF(450, 280));
    // Across the seam of the panorama and at the pole.
    QVERIFY(NewHotspotPlacement::angleBetween(359, 0, 1, 0) < 2.01);
    // Each point is half a degree from the pole and they face each other across it, so they are 1
    // degree apart although their pans differ by 180.
    QVERIFY(NewHotspotPlacement::angleBetween(0, 89.5, 180, 89.5) < 1.01);
    // The hall's kinds stand 30 degrees apart on the horizon.
    QVERIFY(NewHotspotPlacement::isTaken(m_hall, -1, 31, 1));
    // 45 lies 15 degrees from the hotspots at 30 and 60, which is far enough to be free.
    QVERIFY(!NewHotspotPlacement::isTaken(m_hall, -1, 45, 0));
    // The hotspot at 30 is itself the one named by the id, so it does not block its own place.
    QVERIFY(!NewHotspotPlacement::isTaken(m_hall, m_kinds.at(1)->getId(), 30, 0));
}

void TestEditorReach::windowsFitASmallScreen()
{
    const QSize screen(1280, 720);
    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::HotspotsPage);
    auto* group = new ZLVEditGroupDialog(0);
    TourSettingsDlg settings(dlg);
    group->show();
    settings.show();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // Each dimension takes the larger of the window's own minimum and its layout's: 800 x 0
        // and 600 x 500 make 800 x 500.
        const QSize needed = window->minimumSize().expandedTo(window->layout() ? window->layout()->minimumSize()
                                                                                 : QSize());
        QVERIFY2(needed.width() <= screen.width() && needed.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3")
                                .arg(QString::fromLatin1(window->metaObject()->className()))
                                .arg(needed.width())
                                .arg(needed.height())));
    }

    group->close();
    settings.hide();

    // The editor at that size: the type bar stays clear of the right-hand panel.
    dlg->showNormal();
    dlg->resize(screen);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->size(), screen, zlvtest::kEventWaitMs);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbHotspots"), Qt::LeftButton);
    const QRect bar = dlg->findChild<QWidget*>("frameHotspotBtns")->geometry();
    QVERIFY2(!bar.intersects(dlg->hotspotPanel()->geometry()),
             qPrintable(QStringLiteral("bar right %1, panel left %2").arg(bar.right()).arg(dlg->hotspotPanel()->x())));
    // Every type button whole, at the size its sheet gives it.
    for (QPushButton* button : dlg->findChild<QWidget*>("frameHotspotBtns")->findChildren<QPushButton*>()) {
        QVERIFY2(QRect(QPoint(0, 0), bar.size()).contains(button->geometry()), qPrintable(button->objectName()));
        QCOMPARE(button->size(), QSize(32, 32));
    }
}

void TestEditorReach::theTypeBarStaysAboveAHotspotNearTheTop()
{
    ZLVSceneEditDlg* dlg = openEditor(m_yard, ZLVSceneEditDlg::HotspotsPage);
    dlg->showNormal();
    dlg->resize(1280, 720);
    // The window system may apply the new size later, and positions read before that would be
    // stale.
    QTRY_COMPARE_WITH_TIMEOUT(dlg->size(), QSize(1280, 720), zlvtest::kEventWaitMs);
    ZLVWebViewScene* page = dlg->panoramaPage();
    QVERIFY(showsScene(page, m_yard->getSceneId()));
    QWidget* bar = dlg->findChild<QWidget*>("frameHotspotBtns");
    QVERIFY(bar->isVisible());
    const QRect barRect = bar->geometry();
    // The bar's rounded corners show the page.
    const QRect inside = barRect.adjusted(4, 0, -4, 0);
    const QImage before = shownOnScreen(dlg, inside, QStringLiteral("type-bar-before"));

    // A titled hotspot right under the bar's middle.
    AbstractHotspot* hp = HotspotCreator::create(HotspotTextExplain, m_yard->getSceneId());
    QVERIFY(hp);
    hp->editHotspotData()->title = QStringLiteral("Up under the bar");
    m_yard->addHotPoint(hp);
    page->addHotspotAt(hp, page->mapFrom(dlg, barRect.center()));
    QTRY_VERIFY_WITH_TIMEOUT(placedByThePage(hp), zlvtest::kEventWaitMs);
    const QString marker = QStringLiteral("document.querySelector('[data-hot=\"%1\"]')").arg(hp->getId());
    const QRect underBar(page->mapFrom(dlg, barRect.topLeft()), barRect.size());
    // Drawn, two frames on: the page has shown it.
    evaluate(page, QStringLiteral("window.zlvFramesSince = 0; requestAnimationFrame(() => requestAnimationFrame("
                                  "() => { window.zlvFramesSince = 2; })); true"));
    // The inner request is made while the first frame is being prepared, so its callback comes
    // with the next frame, after the first has been drawn.
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.zlvFramesSince === 2")).toBool(),
                             zlvtest::kEventWaitMs);
    const QVariantList box = evaluate(page, QStringLiteral("(() => { const r = %1.getBoundingClientRect();"
                                                           " return [r.left, r.top, r.width, r.height]; })()")
                                                .arg(marker))
                                 .toList();
    QCOMPARE(box.size(), 4);
    const QRect hotspotRect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt());
    // Without this check the comparison below would also pass when the hotspot had landed away
    // from the bar.
    QVERIFY2(underBar.intersects(hotspotRect), "the hotspot is not under the bar");
    shownOnScreen(dlg, QRect(0, 0, 1280, 720), QStringLiteral("editor-with-a-hotspot-under-the-bar"));

    const QImage after = shownOnScreen(dlg, inside, QStringLiteral("type-bar-after"));
    // A visible part of the hotspot over the bar would show as pixels that differ by more than the
    // tolerance of differingPixels.
    QCOMPARE(differingPixels(before, after), 0);
}

void TestEditorReach::aNewDoorOrPictureMapStandsClearOfTheHotspotThere()
{
    // A titled hotspot stands in the middle of the view, where new ones go.
    addHotspotAt(m_yard, m_yard->getData()->initPan, m_yard->getData()->initTilt);
    AbstractHotspot* there = m_yard->getHotspots().last();
    there->editHotspotData()->title = QStringLiteral("Front door of the yard");
    ZLVSceneEditDlg* dlg = openEditor(m_yard, ZLVSceneEditDlg::HotspotsPage);
    dlg->showNormal();
    dlg->resize(1280, 720);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->size(), QSize(1280, 720), zlvtest::kEventWaitMs);
    ZLVWebViewScene* page = dlg->panoramaPage();
    QVERIFY(showsScene(page, m_yard->getSceneId()));

    QTest::mouseClick(dlg->findChild<QPushButton*>("pbSlidingHP"), Qt::LeftButton);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbPicMapHP"), Qt::LeftButton);
    const QList<AbstractHotspot*> hotspots = m_yard->getHotspots();
    // One that was there and the two just made; index 0 is the old one, which the loop leaves out.
    QCOMPARE(hotspots.size(), 3);
    // The screen box of a marker of the page with all it holds.
    auto boxOf = [page](const QString& marker) {
        // The box is the union of the marker and everything inside it with a size, because a title
        // can reach beyond the marker's own box. Without such a marker the result is an empty
        // rectangle, which intersects nothing; the wait in the loop therefore asks for a box that
        // is not empty.
        const QVariantList box =
            evaluate(page, QStringLiteral("(() => { const e = document.getElementById('psv-marker-%1');"
                                          " if (!e) return [];"
                                          " const r = [e, ...e.querySelectorAll('*')].map((x) => x.getBoundingClientRect())"
                                          "  .filter((x) => x.width > 0 && x.height > 0);"
                                          " const l = Math.min(...r.map((x) => x.left)), t = Math.min(...r.map((x) => x.top));"
                                          " return [l, t, Math.max(...r.map((x) => x.right)) - l,"
                                          "  Math.max(...r.map((x) => x.bottom)) - t]; })()")
                               .arg(marker))
                .toList();
        return box.size() == 4 ? QRectF(box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(),
                                        box.at(3).toDouble())
                               : QRectF();
    };
    const QString taken = QStringLiteral("hot-%1").arg(there->getId());
    for (int i = 1; i < hotspots.size(); ++i) {
        const int id = hotspots.at(i)->getId();
        QTRY_VERIFY_WITH_TIMEOUT(placedByThePage(hotspots.at(i)) && !boxOf(QStringLiteral("door-%1").arg(id)).isEmpty(),
                                 zlvtest::kEventWaitMs);
        for (const QString& part : {QStringLiteral("door-%1"), QStringLiteral("hot-%1")}) {
            const QRectF box = boxOf(part.arg(id));
            const QRectF other = boxOf(taken);
            QVERIFY2(!box.intersects(other), qPrintable(QStringLiteral("%1 (%2, %3 %4 x %5) over the hotspot there "
                                                                       "(%6, %7 %8 x %9)")
                                                            .arg(part.arg(id))
                                                            .arg(box.x())
                                                            .arg(box.y())
                                                            .arg(box.width())
                                                            .arg(box.height())
                                                            .arg(other.x())
                                                            .arg(other.y())
                                                            .arg(other.width())
                                                            .arg(other.height())));
        }
    }
    shownOnScreen(dlg, QRect(0, 0, 1280, 720), QStringLiteral("editor-with-new-door-and-picture-map"));
}

// Two window sizes and five pages make ten rows, named such as hotspots 1280x720; the name also
// goes into the picture's file name.
void TestEditorReach::everyControlOfEveryPageCanBeReached_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("size");
    for (const QSize& size : {QSize(1280, 720), QSize(1920, 1080)}) {
        for (const char* page : {"initial view and limits", "earth map", "floor plan", "hotspots", "guide"}) {
            QTest::addRow("%s %dx%d", page, size.width(), size.height()) << QString::fromLatin1(page) << size;
        }
    }
}

void TestEditorReach::everyControlOfEveryPageCanBeReached()
{
    QFETCH(QString, page);
    QFETCH(QSize, size);
    // A scene with a sister: the initial-view page shows the names to edit.
    SceneManage* upstairs = addScene(QStringLiteral("Hall upstairs"), 3);
    makeSisters(m_hall, {upstairs});

    const bool hotspots = page == QLatin1String("hotspots");
    const bool guide = page == QLatin1String("guide");
    // The first three pages share the property page; the earth map and the floor plan are then
    // opened by their buttons.
    ZLVSceneEditDlg* dlg = openEditor(m_hall, hotspots ? ZLVSceneEditDlg::HotspotsPage
                                              : guide  ? ZLVSceneEditDlg::GuidePage
                                                       : ZLVSceneEditDlg::PropertyPage);
    dlg->showNormal();
    dlg->resize(size);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->size(), size, zlvtest::kEventWaitMs);
    if (page == QLatin1String("earth map"))
        QTest::mouseClick(dlg->findChild<QPushButton*>("pbBdMap"), Qt::LeftButton);
    else if (page == QLatin1String("floor plan"))
        QTest::mouseClick(dlg->findChild<QPushButton*>("pbPlanerMap"), Qt::LeftButton);

    // Stays null for the floor plan, which is a widget and no web page; the checks inside a page
    // are left out then.
    QWebEngineView* web = nullptr;
    if (page == QLatin1String("initial view and limits")) {
        web = dlg->initialViewPage();
        QVERIFY(showsScene(web, m_hall->getSceneId()));
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(web, QStringLiteral("document.querySelectorAll('#panel input').length"))
                                         .toInt() >= 4,
                                 zlvtest::kEventWaitMs);
    } else if (page == QLatin1String("earth map")) {
        web = dlg->mapPage();
        QVERIFY(pageShown(web));
    } else if (hotspots) {
        web = dlg->panoramaPage();
        QVERIFY(showsScene(web, m_hall->getSceneId()));
    } else if (guide) {
        web = dlg->guidePage();
        QVERIFY(showsScene(web, m_hall->getSceneId()));
    }
    QCOMPARE(dlg->shownPage(), web ? static_cast<QWidget*>(web) : static_cast<QWidget*>(dlg->planPage()));
    const QString shot = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (!shot.isEmpty())
        dlg->grab().save(QDir(shot).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".png"));

    const QRect window = dlg->rect();
    const QList<QWidget*> controls = controlsOf(dlg);
    // Guards against a search that finds next to nothing, which would let the loop pass unchecked.
    QVERIFY(controls.size() > 5);
    for (QWidget* control : controls) {
        // Scrolling moves the control, so it comes before the probes are worked out.
        scrollToSight(control);
        const QString name = nameOf(control) + QLatin1Char(' ')
            + QString::fromLatin1(control->metaObject()->className());
        const QList<QPoint> probes = probesOf(QRect(control->mapTo(dlg, QPoint()), control->size()));
        for (const QPoint& at : probes) {
            // Probes are in the dialog's coordinates, but visibleRegion is in the control's own,
            // hence the mapping back. The region leaves out what a scroll area clips away, which
            // the window's rectangle alone would not tell.
            QVERIFY2(window.contains(at) && control->visibleRegion().contains(control->mapFrom(dlg, at)),
                     qPrintable(name + QStringLiteral(" out of sight")));
            // childAt gives the deepest widget at the point, which may be a part of the control,
            // so a part counts as the control.
            QWidget* onTop = dlg->childAt(at);
            QVERIFY2(isOrHolds(control, onTop), qPrintable(name + QStringLiteral(" under ")
                                                           + (onTop ? nameOf(onTop) : QString())));
        }
        // A real press at the middle confirms what childAt says; the catcher swallows it, so no
        // button changes the page under test.
        QVERIFY2(isOrHolds(control, pressAt(dlg, probes.first())), qPrintable(name + QStringLiteral(" not reached")));
    }

    if (!web)
        return;
    // The page's own controls, and then the page itself, stay clear of what
    // the window lays over it.
    const QVariantList inPage = pageControls(web);
    if (page == QLatin1String("initial view and limits"))
        QVERIFY2(inPage.size() >= 4, qPrintable(webtest::describe(inPage)));
    for (const QVariant& entry : inPage) {
        const QVariantList c = entry.toList();
        QCOMPARE(c.size(), 6);
        const QString name = c.at(0).toString();
        QVERIFY2(c.at(5).toBool(), qPrintable(name + QStringLiteral(" covered in the page")));
        // The page's pixels are moved by the view's place in the dialog: with the view at x 200, a
        // field at 10 stands at 210. This takes one page pixel as one widget pixel.
        const QRect box(web->mapTo(dlg, QPoint(c.at(1).toInt(), c.at(2).toInt())), QSize(c.at(3).toInt(), c.at(4).toInt()));
        const QList<QPoint> probes = probesOf(box);
        for (const QPoint& at : probes) {
            QVERIFY2(window.contains(at), qPrintable(name + QStringLiteral(" out of the window")));
            QWidget* onTop = dlg->childAt(at);
            // The press may go to a child widget of the view, so that counts as the view too.
            QVERIFY2(isOrHolds(web, onTop), qPrintable(name + QStringLiteral(" under ")
                                                       + (onTop ? nameOf(onTop) : QString())));
        }
        QVERIFY2(isOrHolds(web, pressAt(dlg, probes.first())), qPrintable(name + QStringLiteral(" not reached")));
    }
    // What the page shows near its left edge, hotspots and their titles too.
    const QRect pageRect(web->mapTo(dlg, QPoint()), web->size());
    const QRect strip(dlg->sceneStrip()->mapTo(dlg, QPoint()), dlg->sceneStrip()->size());
    QVERIFY2(!pageRect.intersects(strip), qPrintable(QStringLiteral("the page runs under the strip to x %1")
                                                         .arg(pageRect.left())));
}

// A wide, a square and a tall plan at two window sizes make six rows, since how a plan fills the
// view depends on both shapes.
void TestEditorReach::theFloorPlanStandsClearOfItsRadarView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("plan");
    for (const QSize& size : {QSize(1280, 720), QSize(1920, 1080)}) {
        for (const QSize& plan : {QSize(4000, 2000), QSize(2000, 2000), QSize(1000, 3000)})
            QTest::addRow("%dx%d plan %dx%d", size.width(), size.height(), plan.width(), plan.height()) << size << plan;
    }
}

void TestEditorReach::theFloorPlanStandsClearOfItsRadarView()
{
    QFETCH(QSize, size);
    QFETCH(QSize, plan);
    // Radars in the plan's corners, the bottom right one under where the
    // radar view stands.
    const QString picture = m_dir.path() + QStringLiteral("/%1-plan.png").arg(QTest::currentDataTag()).replace(' ', '-');
    QVERIFY(writePicture(picture, plan.width(), plan.height()));
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    QVERIFY(FloorPlanStore::setPicture(root, picture, FloorPlanStore::ChooseNaming));
    FloorPlanStore::placeRadar(m_hall, 0.96, 0.95, QSizeF(1000, 500));
    FloorPlanStore::placeRadar(m_yard, 0.04, 0.05, QSizeF(1000, 500));

    ZLVSceneEditDlg* dlg = openEditor(m_hall, ZLVSceneEditDlg::PropertyPage);
    dlg->showNormal();
    dlg->resize(size);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->size(), size, zlvtest::kEventWaitMs);
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbPlanerMap"), Qt::LeftButton);
    PlanerMapWgt* page = dlg->planPage();
    QVERIFY(page && page->showsPlan());
    QWidget* radarView = dlg->planRadarView();
    QVERIFY(radarView->isVisible());
    // The radar view, the viewport and the picture are brought into the dialog's coordinates, so
    // that their rectangles can be compared directly.
    const QRect radarBox(radarView->mapTo(dlg, QPoint()), radarView->size());
    QWidget* viewport = page->mapView()->viewport();
    const QRect viewBox(viewport->mapTo(dlg, QPoint()), viewport->size());
    const QRectF onPlan = page->mapScene()->mapItem()->sceneBoundingRect();
    // The view maps the scene point to its viewport, and the viewport's place in the dialog is
    // added. The size is taken over from the scene as it is, which fits a view that shows the
    // scene unscaled.
    const QRect pictureBox(page->mapView()->mapFromScene(onPlan.topLeft()) + viewBox.topLeft(), onPlan.size().toSize());
    const QString shot = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (!shot.isEmpty())
        dlg->grab().save(QDir(shot).filePath(QStringLiteral("floor-plan-%1.png")
                                                 .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))));

    const auto text = [](const QRect& r) {
        return QStringLiteral("(%1, %2 %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(viewBox.contains(pictureBox), qPrintable(text(pictureBox) + QStringLiteral(" outside ") + text(viewBox)));
    QVERIFY2(!pictureBox.intersects(radarBox),
             qPrintable(text(pictureBox) + QStringLiteral(" under the radar view ") + text(radarBox)));
    // Still a plan to work on: at least a third of the room the view has.
    QVERIFY2(pictureBox.width() * 3 >= viewBox.width() || pictureBox.height() * 3 >= viewBox.height(),
             qPrintable(text(pictureBox)));
    for (SceneManage* scene : {m_hall, m_yard}) {
        RadarItem* radar = page->mapScene()->radarOf(scene->getSceneId());
        QVERIFY(radar);
        const QPoint at = page->mapView()->mapFromScene(radar->radarPoint()) + viewBox.topLeft();
        // Radars are drawn in the graphics scene and are no widgets of the dialog, so the viewport
        // is what childAt should find; another widget there covers the radar.
        QVERIFY2(isOrHolds(viewport, dlg->childAt(at)), qPrintable(scene->getSceneName() + QStringLiteral(" covered")));
    }
}

ZLV_WEB_TEST_MAIN(TestEditorReach)
#include "tst_editorreach.moc"
#include "testwaits.h"
