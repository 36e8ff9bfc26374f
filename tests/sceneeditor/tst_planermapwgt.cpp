// label: gui
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"

#include "floorplanstore.h"
#include "groupmanger.h"
#include "hostilepictures.h"
#include "hotspotfilechooser.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "mapdata.h"
#include "mapholder.h"
#include "modelchange.h"
#include "planermapwgt.h"
#include "projectmanger.h"
#include "radaritem.h"
#include "radarmapscene.h"
#include "radarmapview.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

// Answers the page's picture question with the file the test names.
class ChosenFile : public HotspotFileChooser
{
public:
    // Returns at once without opening a dialog and ignores the arguments it is given.
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override
    {
        ++asked;
        return next;
    }
    // An empty path stands for a cancelled dialog.
    QString next;
    int asked = 0;
};

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    // The scene finds the items under the mouse by the global position.
    const QPointF global = target->mapToGlobal(at);
    // A move has no button of its own, so the button that is still held is passed in buttons
    // alone. A release is sent with no buttons, since that value describes the state after the
    // event.
    QMouseEvent event(type, at, at, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    // The event is handled before this call returns, so the caller can check the result on its
    // next line.
    QApplication::sendEvent(target, &event);
}

// Mouse and drop positions are whole pixels, so a place reached through them may be off by up to
// one unit on each axis.
bool near(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) <= 1.0 && qAbs(a.y() - b.y()) <= 1.0;
}

} // namespace

// The floor plan page: a group's plan picture and the radars of its scenes.
class TestPlanerMapWgt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chooseAPlanThenDropMoveTurnAndDeleteRadars();
    void theSavedPlaceHoldsAtAnotherViewSize();
    void replaceKeepsTheRadarsAndQueuesTheOldPicture();
    void aReplacementThatCannotBeReadKeepsThePlan();
    void aPictureTooLargeIsRefusedWithTheReason();
    void aSavedPlanTooLargeIsNotReadAndTheReasonShown();
    void deleteThePlan();
    void aSceneMovedToAnotherGroupLeavesItsPlan();
    void wheelZoomsAndADoubleClickResets();
    void wheelZoomsAboutThePointUnderThePointer_data();
    void wheelZoomsAboutThePointUnderThePointer();

private:
    PlanerMapWgt* openPage(const QSize& viewSize);
    // A plan picture with a radar at fractions (0.6, 0.6) of it, as a user
    // would leave it.
    void preparePlanWithRadar();
    QString picture(const QString& name, int width, int height);

    QTemporaryDir m_dir;
    // A folder beside the project folder and not inside it, so a picture found in the project's
    // Map folder has been copied there.
    QString m_outside;
    ChosenFile m_chooser;
    QScopedPointer<SceneListWidget> m_strip;
    QScopedPointer<PlanerMapWgt> m_page;
    GroupManger* m_house = nullptr;
    SceneManage* m_hall = nullptr;
    SceneManage* m_attic = nullptr;
    SceneManage* m_cellar = nullptr;
};

void TestPlanerMapWgt::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Installed once for the whole run. The chooser is a member, so it lives as long as the tests
    // that use it.
    HotspotFileChooser::install(&m_chooser);
}

void TestPlanerMapWgt::init()
{
    const QString folder = m_dir.filePath(QLatin1String(QTest::currentTestFunction()));
    openProject(folder);
    m_outside = folder + QStringLiteral("-chosen");
    QVERIFY(QDir().mkpath(m_outside));
    // The hall is added without a group and so belongs to the root group, while the attic and the
    // cellar belong to the house. Several tests need a scene from outside the house.
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_house = addGroup(QStringLiteral("House"), 2);
    m_attic = addScene(QStringLiteral("Attic"), 2, m_house);
    m_cellar = addScene(QStringLiteral("Cellar"), 3, m_house);
    m_strip.reset(makeList(3));
    m_strip->addSceneItem(m_hall, -1, false);
    m_strip->addSceneItem(m_attic, -1, false);
    m_strip->addSceneItem(m_cellar, -1, false);
    // The path to answer with is not reset, so a test that presses a picture button has to set it
    // first.
    m_chooser.asked = 0;
}

void TestPlanerMapWgt::cleanup()
{
    // The page and the strip refer to scenes and groups of the project, so both go before it is
    // closed.
    m_page.reset();
    m_strip.reset();
    // Events the pages left behind are to find the project still open.
    QTest::qWait(20);
    closeProject();
}

QString TestPlanerMapWgt::picture(const QString& name, int width, int height)
{
    // Writes a picture of the given size among the files a user could choose. It gets into the
    // project only through the store or the page.
    const QString path = m_outside + QLatin1Char('/') + name;
    writePicture(path, width, height);
    return path;
}

PlanerMapWgt* TestPlanerMapWgt::openPage(const QSize& viewSize)
{
    // The page leaves the strip's 278 pixels free on its left.
    m_page.reset(new PlanerMapWgt);
    // A view of 1000 x 800 therefore needs a page of 1278 x 800.
    m_page->resize(viewSize.width() + 278, viewSize.height());
    m_page->show();
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer, so
    // the failure is recorded by hand.
    if (!QTest::qWaitForWindowExposed(m_page.data()))
        QTest::qFail("the page was not shown", __FILE__, __LINE__);
    // The size is given before the plan is loaded, because the picture is scaled to fit it. The
    // attic becomes the page's scene last, once its group is known.
    m_page->setMapSize(viewSize);
    m_page->initData(m_house);
    m_page->setScene(m_attic);
    return m_page.data();
}

void TestPlanerMapWgt::preparePlanWithRadar()
{
    // Works on the store without a page, so it has to run before openPage, which then finds the
    // plan and the radar as if loaded from a saved project.
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("plan.png"), 4000, 2000),
                                       FloorPlanStore::ChooseNaming));
    // On a picture shown at 1000 x 500 these fractions are the point (600, 300). The fractions are
    // what counts later, at other sizes.
    FloorPlanStore::placeRadar(m_attic, 0.6, 0.6, QSizeF(1000, 500));
    FloorPlanStore::turnRadar(m_attic, 30);
}

void TestPlanerMapWgt::chooseAPlanThenDropMoveTurnAndDeleteRadars()
{
    // The steps below build on each other: the radar placed by the first drop is the one that is
    // moved, turned, dropped again and deleted.
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    QVERIFY(!page->showsPlan()); // no plan yet: the page asks for one

    m_chooser.next = picture(QStringLiteral("my.plan.png"), 4000, 2000);
    QTest::mouseClick(page->findChild<QPushButton*>("pbSelectFile"), Qt::LeftButton);
    QCOMPARE(m_chooser.asked, 1);
    QVERIFY(page->showsPlan());
    const MapData* plan = m_house->getPlanMap()->getMapData();
    QCOMPARE(plan->file, QStringLiteral("my.plan.png"));
    // For a chosen plan the name is the part of the file name before the first dot, so
    // "my.plan.png" gives "my".
    QCOMPARE(plan->name, QStringLiteral("my"));
    // The stored width is that of the picture file and not of the scaled picture on show.
    QCOMPARE(plan->width, 4000.0);
    QVERIFY(QFile::exists(ProjectManger::instance()->m_projectDir + QStringLiteral("/Map/my.plan.png")));
    QGraphicsPixmapItem* map = page->mapScene()->mapItem();
    QVERIFY(map);
    // The smaller of 1000 / 4000 = 0.25 and 800 / 2000 = 0.4 sets the scale, so the whole picture
    // fits: 4000 x 2000 is shown at 1000 x 500.
    QCOMPARE(map->pixmap().size(), QSize(1000, 500));
    // The picture is centred on the scene point (5000, 5000): 5000 - 500 = 4500 and 5000 - 250 =
    // 4750.
    QCOMPARE(map->pos(), QPointF(4500, 4750));

    // Dropped at the picture's centre.
    RadarMapView* view = page->mapView();
    // Brings the drop point into view, as drops are given in viewport pixels.
    view->centerOn(5000, 5000);
    QSignalSpy picked(page, &PlanerMapWgt::sigClickeHospotItem);
    QVERIFY(dropTiles(view->viewport(), {m_strip->findSceneItem(m_attic)}, view->mapFromScene(QPointF(5000, 5000))));
    RadarItem* radar = page->mapScene()->radarOf(m_attic->getSceneId());
    QVERIFY(radar);
    QVERIFY(radar->isSelected());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toInt(), m_attic->getSceneId());
    // This points at the scene's live data, so the checks further down see each change without
    // fetching it again.
    const SCENE_DATA* d = m_attic->getData();
    QVERIFY(d->exit_flag);
    // One pixel is 0.001 of the width of 1000 but 0.002 of the height of 500, so the height is
    // allowed the larger error.
    QVERIFY(qAbs(d->scaleWidth - 0.5) < 0.002 && qAbs(d->scaleHeight - 0.5) < 0.003);
    // The size the picture was shown at is stored along with the fractions.
    QCOMPARE(d->mapWidthInZLV, 1000.0);
    QCOMPARE(d->mapHeightInZLV, 500.0);

    // Two tiles at once, or a scene of another group, place nothing.
    QVERIFY(dropTiles(view->viewport(), {m_strip->findSceneItem(m_attic), m_strip->findSceneItem(m_cellar)},
                      view->mapFromScene(QPointF(4600, 4800))));
    QVERIFY(dropTiles(view->viewport(), {m_strip->findSceneItem(m_hall)}, view->mapFromScene(QPointF(4600, 4800))));
    // Both drops report success, so just the number of radars and the hall's flag show that
    // nothing was placed.
    QCOMPARE(page->mapScene()->radars().size(), 1);
    QVERIFY(!m_hall->getData()->exit_flag);

    // Moved: the fractions of the final place.
    const QPointF before = radar->radarPoint();
    radar->setPos(radar->pos() + QPointF(100, 50));
    // Moving the item is enough to store the new place; no mouse release is needed. The fraction
    // is the distance from the picture's corner divided by its shown size: from x = 5000 the move
    // gives (5100 - 4500) / 1000 = 0.6.
    QVERIFY(qAbs(d->scaleWidth - (before.x() + 100 - 4500) / 1000) < 1e-9);
    QVERIFY(qAbs(d->scaleHeight - (before.y() + 50 - 4750) / 500) < 1e-9);

    // Turned with the handle toward a point right of the radar: 90 degrees.
    const QPointF centre = radar->radarPoint();
    // The offset of (8, 10) puts the press inside the handle rather than on its corner, where
    // rounding to pixels could miss it.
    const QPoint handle = view->mapFromScene(radar->mapToScene(radar->rotateItem()->pos() + QPointF(8, 10)));
    sendMouse(view->viewport(), QEvent::MouseButtonPress, handle, Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseMove, view->mapFromScene(centre + QPointF(200, 0)), Qt::LeftButton);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, view->mapFromScene(centre + QPointF(200, 0)), Qt::NoButton);
    // The pointer moves in whole pixels, so the angle is held to one degree and not to an exact
    // 90.
    QVERIFY2(qAbs(d->angleInPlan - 90.0) < 1.0, qPrintable(QString::number(d->angleInPlan)));
    QVERIFY(near(radar->radarPoint(), centre)); // turned in place

    // A second tile dropped again moves its radar and keeps its angle.
    QVERIFY(dropTiles(view->viewport(), {m_strip->findSceneItem(m_attic)}, view->mapFromScene(QPointF(4700, 4900))));
    // The scene already has a radar, so the drop must not add another one.
    QCOMPARE(page->mapScene()->radars().size(), 1);
    QVERIFY(near(radar->radarPoint(), QPointF(4700, 4900)));
    // The item and the stored data have to agree on the angle after the new drop as well.
    QVERIFY(qAbs(radar->rotation() - d->angleInPlan) < 1e-9);

    // The Delete key takes the selected radar away.
    radar->setSelected(true);
    QTest::keyClick(page, Qt::Key_Delete);
    // The radar may go after the key event has been handled, so the test keeps looking until it is
    // gone or the time is up.
    QTRY_VERIFY_WITH_TIMEOUT(page->mapScene()->radars().isEmpty(), zlvtest::kEventWaitMs);
    QVERIFY(!d->exit_flag);
}

void TestPlanerMapWgt::theSavedPlaceHoldsAtAnotherViewSize()
{
    preparePlanWithRadar();
    PlanerMapWgt* page = openPage(QSize(800, 640));
    QVERIFY(page->showsPlan());
    QGraphicsPixmapItem* map = page->mapScene()->mapItem();
    // The scale is the smaller of 800 / 4000 = 0.2 and 640 / 2000 = 0.32, which gives 800 x 400.
    // Centred on (5000, 5000), the corner is at (4600, 4800).
    QCOMPARE(map->pixmap().size(), QSize(800, 400));
    QCOMPARE(map->pos(), QPointF(4600, 4800));
    RadarItem* radar = page->mapScene()->radarOf(m_attic->getSceneId());
    QVERIFY(radar);
    // The radar was placed for a size of 1000 x 500 but follows its fractions: 0.6 of 800 is 480
    // and 0.6 of 400 is 240.
    QVERIFY(near(radar->radarPoint(), QPointF(4600 + 480, 4800 + 240)));
    QCOMPARE(radar->rotation(), 30.0);
    // The page's scene is selected without a word to the editor.
    QVERIFY(radar->isSelected());
    QVERIFY(radar->rotateItem()->isVisible());
    // The cellar belongs to the same group but was not placed, so it has no radar.
    QVERIFY(!page->mapScene()->radarOf(m_cellar->getSceneId()));

    // A radar moved here is stored at the fractions of this size.
    radar->setPos(radar->pos() + QPointF(80, -40));
    // 80 of 800 adds 0.1 to the fraction 0.6, and -40 of 400 takes 0.1 away from the other.
    QVERIFY(qAbs(m_attic->getData()->scaleWidth - 0.7) < 1e-9);
    QVERIFY(qAbs(m_attic->getData()->scaleHeight - 0.5) < 1e-9);
    // The stored size changes from 1000 to the width of this view, so it stays in step with the
    // new fractions.
    QCOMPARE(m_attic->getData()->mapWidthInZLV, 800.0);

    // Saves the project and reads it back, so the place is checked in the file and not just in
    // memory.
    const Json::Value attic = savedScene(saveAndRead(), m_attic->getSceneId());
    QVERIFY(attic["exit_flag"].asBool());
    QVERIFY(qAbs(attic["scaleWidth"].asDouble() - 0.7) < 1e-9);
    QVERIFY(qAbs(attic["scaleHeight"].asDouble() - 0.5) < 1e-9);
    QCOMPARE(attic["angleInPlan"].asDouble(), 30.0);
}

void TestPlanerMapWgt::replaceKeepsTheRadarsAndQueuesTheOldPicture()
{
    preparePlanWithRadar();
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    RadarItem* radar = page->mapScene()->radarOf(m_attic->getSceneId());
    const QPointF place = radar->radarPoint();
    m_chooser.next = picture(QStringLiteral("upper.floor.png"), 1000, 1000);
    QTest::mouseClick(page->findChild<QPushButton*>("pbTrun"), Qt::LeftButton);
    const MapData* plan = m_house->getPlanMap()->getMapData();
    QCOMPARE(plan->file, QStringLiteral("upper.floor.png"));
    // A replacement keeps the full file name as the plan's name, unlike a first choice, which cuts
    // it at the first dot.
    QCOMPARE(plan->name, QStringLiteral("upper.floor.png"));
    // The square picture is limited by the view's height of 800.
    QCOMPARE(page->mapScene()->mapItem()->pixmap().size(), QSize(800, 800));
    // The comparison is by pointer: the radar item itself is kept and not built again. Its place
    // in the scene and its stored fraction stay the same too.
    QCOMPARE(page->mapScene()->radarOf(m_attic->getSceneId()), radar);
    QCOMPARE(radar->radarPoint(), place);
    QCOMPARE(m_attic->getData()->scaleWidth, 0.6);
    const QString project = ProjectManger::instance()->m_projectDir;
    // The old picture is put on the project's list of files to delete.
    QCOMPARE(ProjectManger::instance()->m_deletePaths, QStringList{project + QStringLiteral("/Map/plan.png")});

    // Cancelled: nothing changes.
    m_chooser.next.clear();
    QTest::mouseClick(page->findChild<QPushButton*>("pbTrun"), Qt::LeftButton);
    QCOMPARE(plan->file, QStringLiteral("upper.floor.png"));
}

void TestPlanerMapWgt::aReplacementThatCannotBeReadKeepsThePlan()
{
    preparePlanWithRadar();
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    QGraphicsPixmapItem* map = page->mapScene()->mapItem();
    const QString broken = m_outside + QStringLiteral("/broken.png");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file exists and has a picture's ending, so the failure can come only from reading its
    // content.
    file.write("no picture here");
    file.close();
    m_chooser.next = broken;
    // Has to exist before the click, because the message box opens during the click and would wait
    // for an answer.
    BoxAnswerer answer(1);
    QTest::mouseClick(page->findChild<QPushButton*>("pbTrun"), Qt::LeftButton);
    QCOMPARE(answer.asked, 1); // the user is told
    const MapData* plan = m_house->getPlanMap()->getMapData();
    QCOMPARE(plan->file, QStringLiteral("plan.png"));
    QCOMPARE(plan->width, 4000.0);
    // The same item is still on show, so a failed replacement does not clear or rebuild the plan.
    QCOMPARE(page->mapScene()->mapItem(), map);
    // The old picture must not be queued for deletion, nor the unreadable file left in the
    // project: nothing is changed until the new picture has been read.
    QVERIFY(ProjectManger::instance()->m_deletePaths.isEmpty());
    QVERIFY(!QFile::exists(ProjectManger::instance()->m_projectDir + QStringLiteral("/Map/broken.png")));
}

void TestPlanerMapWgt::aPictureTooLargeIsRefusedWithTheReason()
{
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    // A few hundred bytes on disk, 640 MB as pixels: refused from its header.
    m_chooser.next = m_outside + QStringLiteral("/huge.png");
    // The header claims 20000 x 8000 pixels, which at 4 bytes each are 640,000,000 bytes.
    QVERIFY(hostilepictures::write(m_chooser.next, hostilepictures::pngClaiming(20000, 8000)));
    BoxAnswerer answer(1);
    QTest::mouseClick(page->findChild<QPushButton*>("pbSelectFile"), Qt::LeftButton);
    QCOMPARE(answer.asked, 1);
    const QString told = answer.texts.join(QLatin1Char(' '));
    // The message has to name both the file and its size, so the user can tell which picture was
    // refused and why.
    QVERIFY2(told.contains(QStringLiteral("huge.png")) && told.contains(QStringLiteral("20000 x 8000")), qPrintable(told));
    QVERIFY(!page->showsPlan());
    QVERIFY(m_house->getPlanMap()->getMapData()->file.isEmpty());
    // The Map folder has to be free of files, so the refused picture was not copied either.
    QVERIFY(QDir(ProjectManger::instance()->m_projectDir + QStringLiteral("/Map")).entryList(QDir::Files).isEmpty());
}

void TestPlanerMapWgt::aSavedPlanTooLargeIsNotReadAndTheReasonShown()
{
    // A project from elsewhere names a plan picture no plan is read at.
    preparePlanWithRadar();
    // Overwrites the plan's file in place. The project data still name plan.png and the radar, as
    // they would after loading such a project. This has to come before openPage, which reads the
    // picture.
    QVERIFY(hostilepictures::write(FloorPlanStore::planPath(m_house), hostilepictures::pngClaiming(20000, 8000)));
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    QVERIFY(!page->showsPlan());
    // The reason stands on the page that asks for a plan, not in a message box.
    const QString shown = page->findChild<QLabel*>(QStringLiteral("label"))->text();
    QVERIFY2(shown.contains(QStringLiteral("plan.png")) && shown.contains(QStringLiteral("20000 x 8000")),
             qPrintable(shown));
    // The plan and its radars stay as the project names them.
    QCOMPARE(m_house->getPlanMap()->getMapData()->file, QStringLiteral("plan.png"));
    QVERIFY(m_attic->getData()->exit_flag);

    // Another picture chosen: the radars stand on it at their places.
    m_chooser.next = picture(QStringLiteral("ground.png"), 2000, 1000);
    // The page shows no plan, so the picture is chosen with the button for a first plan and not
    // with the one that replaces it.
    QTest::mouseClick(page->findChild<QPushButton*>("pbSelectFile"), Qt::LeftButton);
    QVERIFY(page->showsPlan());
    QCOMPARE(page->mapScene()->mapItem()->pixmap().size(), QSize(1000, 500));
    RadarItem* radar = page->mapScene()->radarOf(m_attic->getSceneId());
    QVERIFY(radar);
    // 2000 x 1000 is shown at 1000 x 500 with its corner at (4500, 4750), so the kept fractions of
    // 0.6 give 600 and 300.
    QVERIFY(near(radar->radarPoint(), QPointF(4500 + 600, 4750 + 300)));
    const QString project = ProjectManger::instance()->m_projectDir;
    // The picture that could not be shown still counts as the old plan and is queued for deletion.
    QCOMPARE(ProjectManger::instance()->m_deletePaths, QStringList{project + QStringLiteral("/Map/plan.png")});
}

void TestPlanerMapWgt::aSceneMovedToAnotherGroupLeavesItsPlan()
{
    // The hall stands on the root group's plan; the house has a plan of its own.
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    QVERIFY(FloorPlanStore::setPicture(root, picture(QStringLiteral("ground.png"), 2000, 1000),
                                       FloorPlanStore::ChooseNaming));
    FloorPlanStore::placeRadar(m_hall, 0.3, 0.4, QSizeF(1000, 500));
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("house.png"), 2000, 1000),
                                       FloorPlanStore::ChooseNaming));
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    // Choosing a scene of another group switches the page to that group's plan: openPage had shown
    // the house, the hall brings up the root group.
    page->setScene(m_hall);
    QCOMPARE(page->mapScene()->groupId(), root->getGroupId());
    QVERIFY(page->mapScene()->radarOf(m_hall->getSceneId()));

    // On the scenes page the hall's tile is dropped on the house's tile.
    QScopedPointer<SceneListWidget> scenesPage(makeList(LT_Manage));
    ListItemAbs* hallTile = scenesPage->addSceneItem(m_hall, -1);
    ListItemAbs* houseTile = scenesPage->addGroupItem(m_house, -1);
    // Connected after the setup, so the list holds only what the move and later steps report.
    QSignalSpy changes(ProjectManger::instance(), &ProjectManger::sigModelChanged);
    QVERIFY(dropTiles(houseTile, {hallTile}, QPoint(20, 20)));
    QVERIFY(m_house->containsScene(m_hall));
    // The place was given on the root group's plan and means nothing on another picture, so the
    // scene loses it with the move.
    QVERIFY(!m_hall->getData()->exit_flag);
    int leftRootPlan = 0;
    for (const QList<QVariant>& told : qAsConst(changes)) {
        const ModelChange change = told.first().value<ModelChange>();
        // Other changes may be reported along with the move. The one counted here names the group
        // that was left and not the new one, so a page showing the old plan can tell that it is
        // concerned.
        if (change.subject == ModelChange::Subject::FloorPlan && change.sceneId == m_hall->getSceneId()
            && change.groupId == root->getGroupId() && change.field == QLatin1String("exit_flag"))
            ++leftRootPlan;
    }
    QCOMPARE(leftRootPlan, 1);
    // The plan on show lets the radar go at once.
    QVERIFY(!page->mapScene()->radarOf(m_hall->getSceneId()));

    // The house's plan shows the hall only once the user places it there.
    page->setScene(m_hall);
    QCOMPARE(page->mapScene()->groupId(), m_house->getGroupId());
    QVERIFY(!page->mapScene()->radarOf(m_hall->getSceneId()));
    // The flag has to be off in the saved file as well, or the radar would come back on the
    // house's plan after loading.
    QVERIFY(!savedScene(saveAndRead(), m_hall->getSceneId())["exit_flag"].asBool());
    RadarMapView* view = page->mapView();
    // From here the hall is placed by hand on the house's plan, which is the way to get a radar
    // there.
    view->centerOn(5000, 5000);
    QVERIFY(dropTiles(view->viewport(), {m_strip->findSceneItem(m_hall)}, view->mapFromScene(QPointF(5000, 5000))));
    QVERIFY(page->mapScene()->radarOf(m_hall->getSceneId()));
    QVERIFY(m_hall->getData()->exit_flag);
}

void TestPlanerMapWgt::deleteThePlan()
{
    preparePlanWithRadar();
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    {
        // The block ends this answerer before the next one is made, so the second question is not
        // answered by the first. Here 0 stands for cancel and 1 further down for confirm.
        BoxAnswerer cancel(0);
        QTest::mouseClick(page->findChild<QPushButton*>("pbDel"), Qt::LeftButton);
        QCOMPARE(cancel.asked, 1);
    }
    QVERIFY(page->showsPlan());
    QVERIFY(m_attic->getData()->exit_flag);

    BoxAnswerer confirm(1);
    QTest::mouseClick(page->findChild<QPushButton*>("pbDel"), Qt::LeftButton);
    // The plan may go after the click has returned, so the test waits for it before checking the
    // rest.
    QTRY_VERIFY_WITH_TIMEOUT(!page->showsPlan(), zlvtest::kEventWaitMs);
    QVERIFY(page->mapScene()->radars().isEmpty());
    QVERIFY(!page->mapScene()->mapItem());
    // Deleting the plan also takes the scenes off it; otherwise they would be marked as placed on
    // a plan that is gone.
    QVERIFY(!m_attic->getData()->exit_flag);
    QVERIFY(m_house->getPlanMap()->getMapData()->file.isEmpty());
    const QString path = ProjectManger::instance()->m_projectDir + QStringLiteral("/Map/plan.png");
    // The file is queued once for deletion, under the path it has in the project.
    QCOMPARE(ProjectManger::instance()->m_deletePaths, QStringList{path});

    // The Delete key on the page that asks for a plan deletes nothing.
    QTest::keyClick(page, Qt::Key_Delete);
    QVERIFY(!page->showsPlan());
}

void TestPlanerMapWgt::wheelZoomsAndADoubleClickResets()
{
    preparePlanWithRadar();
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    RadarMapView* view = page->mapView();
    auto wheel = [view](int delta) {
        const QPoint at(200, 200);
        // The event goes to the viewport and carries both the local and the global position of the
        // same point. A delta of 120 is one notch of a common wheel.
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(120);
    // One notch in scales by 1.125.
    QVERIFY(qAbs(view->transform().m11() - 1.125) < 1e-9);
    wheel(-120);
    wheel(-120);
    // One notch in and two out leave 1.125 / 1.125 / 1.125, which is 1 / 1.125 or about 0.889.
    QVERIFY(qAbs(view->transform().m22() - 1 / 1.125) < 1e-9);
    // The double click is sent to the page and not to the view, and it brings the scale back to 1.
    QTest::mouseDClick(page, Qt::LeftButton);
    QVERIFY(view->transform().isIdentity());
}

// The entries are wheel deltas: positive zooms in, negative zooms out, and 240 is two notches in a
// single event. The points lie away from the middle of the view, since the middle would hardly
// move under a zoom about the centre and could not show the difference.
void TestPlanerMapWgt::wheelZoomsAboutThePointUnderThePointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QList<int>>("notches");

    QTest::newRow("in, upper left") << QPoint(150, 120) << QList<int>{120};
    QTest::newRow("in twice, lower right") << QPoint(880, 690) << QList<int>{120, 240};
    QTest::newRow("out, near the left edge") << QPoint(20, 400) << QList<int>{-120};
    QTest::newRow("in then out, off the middle") << QPoint(640, 260) << QList<int>{360, -120};
}

void TestPlanerMapWgt::wheelZoomsAboutThePointUnderThePointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QList<int>, notches);
    preparePlanWithRadar();
    PlanerMapWgt* page = openPage(QSize(1000, 800));
    RadarMapView* view = page->mapView();
    // Taken once before the first notch, so errors that add up over several notches are seen as
    // well.
    const QPointF underPointer = view->mapToScene(pointer);
    for (int delta : notches) {
        QWheelEvent event(pointer, view->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
        const QPoint now = view->mapFromScene(underPointer);
        // Positions are rounded to whole pixels, so the sum of both offsets may reach 2. It is
        // checked after each notch and not just at the end.
        QVERIFY2((now - pointer).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("the point under the pointer moved to %1, %2").arg(now.x()).arg(now.y())));
    }
    // Without a zoom the point would stay put and the checks above would pass for nothing. The
    // last row ends zoomed in because a delta of 360 counts for more than the -120 takes back.
    QVERIFY(!view->transform().isIdentity());
}

ZLV_TEST_MAIN(TestPlanerMapWgt)
#include "tst_planermapwgt.moc"
