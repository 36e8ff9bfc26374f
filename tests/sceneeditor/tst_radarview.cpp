// label: web
// timeout: 600
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "changescenetargetview.h"
#include "projectmanger.h"
#include "radarview.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"

#include <QLabel>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QWebEnginePage>

using namespace scenelistfixture;
using sceneeditorfixture::bodyState;
using sceneeditorfixture::evaluate;

// The radar view on the player's small view page ("angle.html?tgt=true").
class TestRadarView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, initTestCase first and cleanupTestCase
    // last; a slot ending in _data only supplies rows to the test of the same name.
    void initTestCase();
    void cleanupTestCase();
    void showsTheSceneAndPassesOnEveryView();
    void targetViewOfASceneSwitch();
    void loadingWordIsInTheUsersLanguage_data();
    void loadingWordIsInTheUsersLanguage();

private:
    QTemporaryDir m_dir;
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
};

void TestRadarView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    openProject(m_dir.path() + QStringLiteral("/tour"));
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_yard = addScene(QStringLiteral("Yard"), 2);
}

void TestRadarView::cleanupTestCase()
{
    closeProject();
}

void TestRadarView::showsTheSceneAndPassesOnEveryView()
{
    RadarView radar;
    QCOMPARE(radar.findChild<QLabel*>("lbTitle")->text(), QStringLiteral("Current radar viewport"));
    radar.resize(320, 228);
    radar.show();
    // A spy counts only what is emitted after it is made, so it has to exist before wait() lets
    // the event loop run the page load.
    QSignalSpy loaded(&radar, &RadarView::sigLoadEnd);
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    radar.setScene(m_hall, 45.5, -3, 80);
    QTRY_COMPARE_WITH_TIMEOUT(bodyState(radar.targetView()), QStringLiteral("shown:%1").arg(m_hall->getSceneId()),
                              120000);
    // The pan of 45.5 given to setScene is for the view alone: the Hall's own initPan still reads
    // 180, so looking at a scene here does not edit it.
    QCOMPARE(m_hall->getData()->initPan, 180.0);

    // Every report of the page, passed on unchanged.
    QSignalSpy angles(&radar, &RadarView::sigSceneAngle);
    radar.targetView()->executeJsScript(QStringLiteral("mouseCallback({pan: 12.5, tilt: -7.25, fov: 66})"));
    radar.targetView()->executeJsScript(QStringLiteral("mouseCallback({pan: 13.5, tilt: -7.25, fov: 66})"));
    // Scripts run asynchronously in the page, so the count is polled. The two calls differ in pan
    // alone, and both have to arrive.
    QTRY_COMPARE_WITH_TIMEOUT(angles.count(), 2, zlvtest::kEventWaitMs);
    QCOMPARE(angles.first(), (QList<QVariant>{12.5, -7.25, 66.0}));

    // A reload defines the callback again and says so.
    radar.targetView()->triggerPageAction(QWebEnginePage::Reload);
    // wait() returns true only for a signal that comes after it was called, so the first load,
    // already in the spy, cannot satisfy it.
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    radar.targetView()->executeJsScript(QStringLiteral("mouseCallback({pan: 1, tilt: 2, fov: 3})"));
    // The spy still holds the two earlier reports. One call after the reload makes exactly 3; a
    // callback connected twice would overshoot.
    QTRY_COMPARE_WITH_TIMEOUT(angles.count(), 3, zlvtest::kEventWaitMs);
}

void TestRadarView::targetViewOfASceneSwitch()
{
    ChangeSceneTargetView view;
    view.resize(320, 198);
    view.show();
    // The switch stands in the Hall and leads to the Yard, and the view has to show the Yard, the
    // target and not the owner.
    TrunsSceneHotspot* door = addSwitch(m_hall, m_yard);
    QSignalSpy loaded(&view, &CefWebView::sigLoadEnd);
    view.loadUrl(QUrl::fromLocalFile(zlvtest::appDir() + QStringLiteral("/player/angle.html")).toString()
                 + QStringLiteral("?tgt=true"));
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    view.setHotspot(door->getData());
    QVERIFY(view.hasScene());
    QTRY_COMPARE_WITH_TIMEOUT(bodyState(&view), QStringLiteral("shown:%1").arg(m_yard->getSceneId()), 120000);

    door->editData()->targetId = 99999;
    view.setHotspot(door->getData());
    // No scene of this project has the id 99999, so the hotspot data is there but its target
    // cannot be found. A null hotspot has to give the same answer.
    QVERIFY(!view.hasScene());
    view.setHotspot(nullptr);
    QVERIFY(!view.hasScene());
}

void TestRadarView::loadingWordIsInTheUsersLanguage_data()
{
    // Column names and types must match the QFETCH lines of the test, which look the values up by
    // name.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("word");
    QTest::newRow("Chinese") << 1 << QStringLiteral("加载中...");
    QTest::newRow("English") << 2 << QStringLiteral("Loading...");
    QTest::newRow("Japanese") << 3 << QStringLiteral("読み込み中...");
}

void TestRadarView::loadingWordIsInTheUsersLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, word);
    RunTimeInfo* info = RunTimeInfo::instance();
    const int before = info->getLanguage();
    // The language is set before the view is built, so that its page already loads with it.
    info->setLanguage(language);
    RadarView radar;
    radar.resize(320, 228);
    radar.show();
    QSignalSpy loaded(&radar, &RadarView::sigLoadEnd);
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    // What the page shows while a scene loads.
    const QString loaderText = QStringLiteral("document.querySelector('.psv-loader-text').textContent");
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(radar.targetView(), loaderText).toString(), word, zlvtest::kEventWaitMs);
    info->setLanguage(before);
}

ZLV_WEB_TEST_MAIN(TestRadarView)
#include "tst_radarview.moc"
#include "testwaits.h"
