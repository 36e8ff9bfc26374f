// label: web
// timeout: 600
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "testwaits.h"
#include "webtestsupport.h"

#include "abstracthotspot.h"
#include "listitemscene.h"
#include "mimedata4scenelstdrag.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "trunsscenehotspot.h"
#include "zlvwebviewscene.h"

#include <QDropEvent>
#include <QScopedPointer>
#include <QTemporaryDir>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

// The arguments of the last recorded call of that name.
QVariantList lastCallOf(const QVariantList& calls, const QString& name)
{
    // The search runs backwards so that the newest entry wins when the page has recorded the same
    // function more than once. Each entry is a pair: the function's name, then the list of its
    // arguments.
    for (int i = calls.size() - 1; i >= 0; --i) {
        const QVariantList call = calls.at(i).toList();
        if (call.value(0).toString() == name)
            return call.value(1).toList();
    }
    // A name that was never recorded gives an empty list. Reading it with value() then yields an
    // invalid QVariant, so a missing call shows up as a failed comparison and not as an index out
    // of range.
    return QVariantList();
}

} // namespace

// The panorama editor page's bridge, on a page that records what it is told.
class TestWebViewScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sceneCallsAndFocus();
    void hostileTitlesAndFoldersArriveAsTheyAre();
    void newHotspotsNearTheMiddle();
    void markerMovesReachTheModel();
    void areasIndicatorsAndDoorCorners();
    void reportsAboutOtherScenesChangeNothing();
    void droppedSceneTileAsksForASwitch();

private:
    // Holds one project folder for each test function and is removed together with the test
    // object.
    QTemporaryDir m_dir;
    // Created afresh in init() and deleted in cleanup(), so no page state or recorded call carries
    // over between tests. The scene pointers below are likewise replaced in each init(), but are
    // not deleted here.
    ZLVWebViewScene* m_view = nullptr;
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
};

void TestWebViewScene::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The spies on sigHPClicked keep the hotspot pointer in a QVariant and the tests read it back
    // with value(), so the pointer type has to be known to the meta-object system before the first
    // spy is made.
    qRegisterMetaType<AbstractHotspot*>();
}

void TestWebViewScene::init()
{
    // The folder name carries an apostrophe, a space and double quotes, so paths handed to the
    // page contain characters that could end a script string. The test's name follows directly,
    // which keeps the projects apart.
    openProject(m_dir.path() + QStringLiteral("/O'Neil \"tour\"") + QLatin1String(QTest::currentTestFunction()));
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_yard = addScene(QStringLiteral("Yard"), 2);
    m_view = new Observed<ZLVWebViewScene>;
    // newHotspotsNearTheMiddle() counts on this size: its expected middle of 400, 300 is half of
    // it.
    m_view->resize(800, 600);
    m_view->show();
    QVERIFY(webtest::loadAndWait(m_view, recorderPageUrl()));
}

void TestWebViewScene::cleanup()
{
    // The view goes before the project closes, because it has been given scenes and hotspots that
    // belong to that project.
    delete m_view;
    m_view = nullptr;
    closeProject();
}

void TestWebViewScene::sceneCallsAndFocus()
{
    AbstractHotspot* door = addSwitch(m_hall, m_yard);
    m_view->changeScene(m_hall, true);
    QCOMPARE(m_view->sceneId(), m_hall->getSceneId());
    m_view->changeScene(m_yard, false);
    m_view->setHotspot(m_hall, door);
    m_view->changeFocus(door->getId(), false);
    const QVariantList calls = recordedCalls(m_view);
    // Four requests make five calls: setHotspot() on a scene other than the shown one sends
    // initScene first and then the focus call. Focus on and off travel as "1" and "0", with the id
    // as a string.
    QCOMPARE(calls.size(), 5);
    QCOMPARE(calls.at(0).toList().at(0).toString(), QStringLiteral("initScene"));
    QCOMPARE(calls.at(0).toList().at(1).toList().at(0).toMap().value("sceneId").toInt(), m_hall->getSceneId());
    QCOMPARE(calls.at(1).toList().at(0).toString(), QStringLiteral("changeScene"));
    QCOMPARE(calls.at(2).toList().at(0).toString(), QStringLiteral("initScene"));
    QCOMPARE(calls.at(3).toList().at(1).toList(), (QVariantList{QString::number(door->getId()), "1"}));
    QCOMPARE(calls.at(4).toList().at(1).toList(), (QVariantList{QString::number(door->getId()), "0"}));
    // No scene: nothing is sent.
    m_view->changeScene(nullptr, false);
    QCOMPARE(recordedCalls(m_view).size(), 5);
}

void TestWebViewScene::hostileTitlesAndFoldersArriveAsTheyAre()
{
    // Each part can break a script call built from text: %1 and %7 look like QString::arg()
    // places, the line feed and U+2028 count as line ends in JavaScript, and the apostrophes could
    // close the string.
    const QString title = QStringLiteral("50%1 off %7\nline two") + QChar(0x2028) + QStringLiteral("end 'q'");
    m_view->changePicTitle(10001, title);
    m_view->addNewHotByDrag(10001, QStringLiteral("../HotPoint/it's.png"), QStringLiteral("a\\b.png"), 10, 20, title,
                            true, false, 66);
    auto* album = new AlbumPhotoHotspot;
    album->addPhoto(QStringLiteral("door's.jpg"));
    m_hall->addHotPoint(album);
    m_view->changeScene(m_hall, false);
    m_view->onChangeSlidePicd(album->getId());

    const QVariantList calls = recordedCalls(m_view);
    // changePicTitle gets each apostrophe as a space, so 'q' arrives as q between spaces. The rest
    // is unchanged, and addNewHotByDrag below delivers the same title with its apostrophes intact.
    QCOMPARE(lastCallOf(calls, "changePicTitle").value(1).toString(),
             QStringLiteral("50%1 off %7\nline two") + QChar(0x2028) + QStringLiteral("end  q "));
    const QVariantList added = lastCallOf(calls, "addNewHotByDrag");
    QCOMPARE(added.value(1).toString(), QStringLiteral("../HotPoint/it's.png"));
    QCOMPARE(added.value(2).toString(), QStringLiteral("a\\b.png"));
    QCOMPARE(added.value(5).toString(), title);
    const QString picture = lastCallOf(calls, "changeSlidePic").value(1).toString();
    // The album holds only a bare file name, yet the page must receive a full file URL, with the
    // apostrophes in folder and file name left as they are.
    QVERIFY2(picture.startsWith(QStringLiteral("file:///")) && picture.contains(QStringLiteral("O'Neil"))
                 && picture.endsWith(QStringLiteral("/door's.jpg")),
             qPrintable(picture));
}

void TestWebViewScene::newHotspotsNearTheMiddle()
{
    auto* door = new SlidingDoorHotspot;
    auto* album = new AlbumPhotoHotspot;
    album->editHotspotData()->title = QStringLiteral("Album");
    m_hall->addHotPoint(door);
    m_hall->addHotPoint(album);
    m_view->addHotspotByDrag(door);
    m_view->addHotspotByDrag(album);
    const QVariantList calls = recordedCalls(m_view);
    const QVariantList doorCall = lastCallOf(calls, "addSlideDoorHotByDrag");
    QCOMPARE(doorCall.size(), 4);
    QVERIFY(doorCall.value(1).toString().endsWith(QStringLiteral("slidingdoor_1_normal.png")));
    const QVariantList albumCall = lastCallOf(calls, "addNewHotByDrag");
    QCOMPARE(albumCall.size(), 9);
    QCOMPARE(albumCall.value(5).toString(), QStringLiteral("Album"));
    QCOMPARE(albumCall.value(8).toString(), QStringLiteral("66"));
    // The two calls place the position differently: x and y are arguments 2 and 3 for the door,
    // but 3 and 4 for the album.
    for (const QVariantList& call : {doorCall, albumCall}) {
        const double x = call.value(albumCall == call ? 3 : 2).toDouble();
        const double y = call.value(albumCall == call ? 4 : 3).toDouble();
        const double dx = 400 - x;
        const double dy = 300 - y;
        // A new hotspot may sit up to 90 pixels left of and above the middle, never beyond it.
        // Horizontally it moves in steps of ten: x = 370 gives dx = 30 and passes, x = 365 fails.
        QVERIFY2(dx >= 0 && dx <= 90 && dy >= 0 && dy <= 90, qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
        QCOMPARE(std::fmod(dx, 10.0), 0.0);
    }
    // The scatter must be repeatable: the same view size gives the same point on two calls in a
    // row.
    QCOMPARE(ZLVWebViewScene::scatterPoint(QSize(800, 600)), ZLVWebViewScene::scatterPoint(QSize(800, 600)));
}

void TestWebViewScene::markerMovesReachTheModel()
{
    AbstractHotspot* door = addSwitch(m_hall, m_yard);
    // These match the first report below, which therefore counts as no move: the signal still
    // comes, but with false as its second argument. Only the second report, with new angles, gives
    // true.
    door->editHotspotData()->pan = 10;
    door->editHotspotData()->tilt = 5;
    m_view->changeScene(m_hall, true);
    QSignalSpy reported(m_view, &ZLVWebViewScene::sigHPClicked);
    const QString id = QString::number(door->getId());
    pageCalls(m_view, QStringLiteral("movePositionCallback({id: %1, pan: 10, tilt: 5})").arg(id));
    QVERIFY(reported.wait(zlvtest::kEventWaitMs));
    QCOMPARE(reported.last().at(1).toBool(), false);
    pageCalls(m_view, QStringLiteral("movePositionCallback({id: %1, pan: 42.25, tilt: -7.5})").arg(id));
    QVERIFY(reported.wait(zlvtest::kEventWaitMs));
    QCOMPARE(reported.last().at(0).value<AbstractHotspot*>(), door);
    QCOMPARE(reported.last().at(1).toBool(), true);
    QCOMPARE(door->getHotspotData()->pan, 42.25);
    QCOMPARE(door->getHotspotData()->tilt, -7.5);
}

void TestWebViewScene::areasIndicatorsAndDoorCorners()
{
    AbstractHotspot* spot = addSwitch(m_hall, m_yard);
    auto* door = new SlidingDoorHotspot;
    m_hall->addHotPoint(door);
    m_view->changeScene(m_hall, true);
    QSignalSpy reported(m_view, &ZLVWebViewScene::sigHPClicked);
    // Arrays from the page are stored as comma-separated text, so [1.5, 2] becomes "1.5,2" with no
    // space and no trailing zeros.
    pageCalls(m_view, QStringLiteral("changeFocusCallback({id: %1, area: true, areaData: [1.5, 2], index: [0, 1],"
                                     " drawArray: [3, 4.25], uv: [0.5, 0.25], pan: 1, tilt: 2})")
                          .arg(spot->getId()));
    QVERIFY(reported.wait(zlvtest::kEventWaitMs));
    const AbstractHotspotData* d = spot->getHotspotData();
    QVERIFY(d->area);
    QCOMPARE(d->areaData, QStringLiteral("1.5,2"));
    QCOMPARE(d->index, QStringLiteral("0,1"));
    QCOMPARE(d->drawArray, QStringLiteral("3,4.25"));
    QCOMPARE(d->uv, QStringLiteral("0.5,0.25"));

    pageCalls(m_view, QStringLiteral("movePositionCallback({id: %1, pan: 3, tilt: 4, indicator: true,"
                                     " indicatorPos: {pan: 12.5, tilt: -3.5, offsetX: 7.4, offsetY: -2.6},"
                                     " type: 'slideDoor', positionArr: [1, 2, 3, 4, 5, 6, 7, 8.5]})")
                          .arg(door->getId()));
    QVERIFY(reported.wait(zlvtest::kEventWaitMs));
    // The signal alone is not taken as proof that the corners are stored, so the last one is
    // polled for. The eight numbers of positionArr fill pos0 to pos7 in order.
    QTRY_VERIFY_WITH_TIMEOUT(door->getData()->pos7 == 8.5, zlvtest::kEventWaitMs);
    QVERIFY(door->getHotspotData()->indicator);
    // Fractions are rounded to whole numbers, with halves going upwards: 12.5 becomes 13 and -3.5
    // becomes -3, while the offsets 7.4 and -2.6 become 7 and -3.
    QCOMPARE(door->getHotspotData()->indicatorPos, QPoint(13, -3));
    QCOMPARE(door->getHotspotData()->offset, QPoint(7, -3));
    QCOMPARE(door->getData()->pos0, 1.0);
    QCOMPARE(door->getData()->pos3, 4.0);

    QSignalSpy unselected(m_view, &ZLVWebViewScene::sigUnactiveAllHotSpot);
    pageCalls(m_view, QStringLiteral("unActiveAllHotSpotCallBack()"));
    QVERIFY(unselected.wait(zlvtest::kEventWaitMs));
}

void TestWebViewScene::reportsAboutOtherScenesChangeNothing()
{
    AbstractHotspot* onYard = addSwitch(m_yard, m_hall);
    m_view->changeScene(m_hall, true);
    QSignalSpy reported(m_view, &ZLVWebViewScene::sigHPClicked);
    // The message is required as well as silenced: QTest fails the test if it never appears.
    QTest::ignoreMessage(QtDebugMsg, "hotspot is not found");
    // The slot is called directly, without the page, so its effects can be checked straight away.
    // The hotspot exists in the project but belongs to Yard, while the view shows Hall.
    m_view->onInvokeMethodNotify(0, 0, QStringLiteral("onChangeFocus"),
                                 {onYard->getId(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4")});
    m_view->onInvokeMethodNotify(0, 0, QStringLiteral("onSetPos"), {onYard->getId(), 1.0, 2.0});
    // An unknown method name has to pass without a signal too, which the count below covers.
    m_view->onInvokeMethodNotify(0, 0, QStringLiteral("noSuchMethod"), {});
    QVERIFY(!onYard->getHotspotData()->area);
    QCOMPARE(reported.count(), 0);
}

void TestWebViewScene::droppedSceneTileAsksForASwitch()
{
    // The strip has to outlive both drops, since they use its tiles.
    QScopedPointer<SceneListWidget> strip(makeList(LT_SceneEdit));
    ListItemScene* yardTile = strip->addSceneItem(m_yard, -1);
    ListItemScene* hallTile = strip->addSceneItem(m_hall, -1);
    m_view->changeScene(m_hall, true);
    QSignalSpy asked(m_view, &ZLVWebViewScene::sigAddHP);
    QVERIFY(dropTiles(m_view, {yardTile}, QPoint(120, 80)));
    QCOMPARE(asked.count(), 1);
    // The shown scene comes first as the one to receive the switch, then the dropped tile's scene
    // as its target, then the drop point unchanged.
    QCOMPARE(asked.last().at(0).toInt(), m_hall->getSceneId());
    QCOMPARE(asked.last().at(1).toInt(), m_yard->getSceneId());
    QCOMPARE(asked.last().at(2).toPointF(), QPointF(120, 80));
    // Two tiles at once are refused as a whole, although the first was accepted alone, so the
    // count stays at one.
    dropTiles(m_view, {yardTile, hallTile}, QPoint(10, 10));
    QCOMPARE(asked.count(), 1);
}

ZLV_WEB_TEST_MAIN(TestWebViewScene)
#include "tst_webviewscene.moc"
