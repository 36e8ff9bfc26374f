/*
 * Checks what HotspotCreator::create() gives a new hotspot for a type code and scene id: its
 * style, dynamic flag and custom icon. These come from defaults saved through static functions and
 * from the shared customIconStates table, so a change outlives the test that makes it. The tests
 * alter that state, create a hotspot and compare its data, and cleanup() then puts the values back
 * for the next test.
 */
#include "abstracthotspot.h"
#include "configdata.h"
#include "customhotspot.h"
#include "hotspotcreator.h"
#include "picturesethotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"

#include <QScopedPointer>
#include <QtTest>

#include "zlvtestmain.h"

// The hotspots the scene editor's type buttons make.
class TestHotspotCreator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void newHotspotsTakeTheirKindsDefaultStyle_data();
    void newHotspotsTakeTheirKindsDefaultStyle();
    void linkKindsShareOneDefault();
    void customStyleWithoutARememberedIconMakesNothing();
    void rememberedIconGivesItsDynamicFlag();
    void deletedIconResetsTheKindToStyleOne();
    void unknownTypeMakesNothing();
};

void TestHotspotCreator::cleanup()
{
    // Qt Test runs this after each test and each data row. The values must match the expected
    // styles in the default style table.
    TrunsSceneHotspot::saveDefaultStyle(31);
    PictureSetHotspot::saveDefaultStyle(HotspotAlbumPhoto, 6);
    TextExplainHotspot::saveDefaultStyle(6);
    CustomHotspot::saveDefaultStyle(1);
    // The keys are addresses of icons local to a test, so they must not stay behind once it has
    // returned.
    customIconStates.clear();
}

void TestHotspotCreator::newHotspotsTakeTheirKindsDefaultStyle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("dynamic");
    QTest::newRow("scene switch") << int(HotspotTurnScene) << 31 << true;
    QTest::newRow("album") << int(HotspotAlbumPhoto) << 6 << true;
    QTest::newRow("video") << int(HotspotVideoLink) << 6 << true;
    QTest::newRow("pdf") << int(HotspotPdf) << 1 << false;
    QTest::newRow("sliding door") << int(HotspotSlidingDoor) << 1 << false;
    QTest::newRow("picture map") << int(HotspotPicMap) << 1 << false;
}

void TestHotspotCreator::newHotspotsTakeTheirKindsDefaultStyle()
{
    QFETCH(int, type);
    QFETCH(int, style);
    QFETCH(bool, dynamic);
    QScopedPointer<AbstractHotspot> hp(HotspotCreator::create(type, 1001));
    QVERIFY(hp);
    QCOMPARE(hp->getType(), type);
    QCOMPARE(hp->getHotspotData()->style, style);
    QCOMPARE(hp->getHotspotData()->dynamic, dynamic);
    QCOMPARE(hp->getHotspotData()->sceneId, 1001);
    QVERIFY(!hp->getHotspotData()->customIcon);
}

void TestHotspotCreator::linkKindsShareOneDefault()
{
    // 3 differs from the usual 1, so a kind that ignored the shared default would fail.
    CustomHotspot::saveDefaultStyle(3);
    for (int type : {HotspotCustom, HotspotStreetView, HotspotWeb, HotspotPdf}) {
        QScopedPointer<AbstractHotspot> hp(HotspotCreator::create(type, 1001));
        QCOMPARE(hp->getHotspotData()->style, 3);
        QVERIFY(!hp->getHotspotData()->dynamic);
    }
}

void TestHotspotCreator::customStyleWithoutARememberedIconMakesNothing()
{
    // Saving a null icon still selects the custom style, -1, but leaves no icon to use, so
    // create() returns null.
    TextExplainHotspot::saveDefaultCustomIcon(nullptr);
    QCOMPARE(TextExplainHotspot().getDefaultStyle(), -1);
    QVERIFY(!HotspotCreator::create(HotspotTextExplain, 1001));
}

void TestHotspotCreator::rememberedIconGivesItsDynamicFlag()
{
    IconCustomData icon(0, QStringLiteral("IconCustom_1.png"), QStringLiteral("IconCustom_2.png"), true);
    customIconStates.insert(&icon, 1);
    TrunsSceneHotspot::saveDefaultCustomIcon(&icon);
    QScopedPointer<AbstractHotspot> hp(HotspotCreator::create(HotspotTurnScene, 1001));
    QVERIFY(hp);
    QCOMPARE(hp->getHotspotData()->style, -1);
    QCOMPARE(hp->getHotspotData()->customIcon, &icon);
    QVERIFY(hp->getHotspotData()->dynamic);
}

void TestHotspotCreator::deletedIconResetsTheKindToStyleOne()
{
    IconCustomData icon(1, QStringLiteral("IconCustom_3.png"), QStringLiteral("IconCustom_4.png"), true);
    // State 3 marks the icon as deleted here, while state 1 in the test above keeps it usable.
    customIconStates.insert(&icon, 3);
    PictureSetHotspot::saveDefaultCustomIcon(HotspotAlbumPhoto, &icon);
    QScopedPointer<AbstractHotspot> hp(HotspotCreator::create(HotspotAlbumPhoto, 1001));
    QVERIFY(hp);
    QCOMPARE(hp->getHotspotData()->style, 1);
    QVERIFY(!hp->getHotspotData()->dynamic);
    QVERIFY(!hp->getHotspotData()->customIcon);
    // The fallback also replaces the saved default, so later album hotspots start at style 1 too.
    QCOMPARE(hp->getDefaultStyle(), 1);
    QVERIFY(!hp->getDefaultCustomIcon());
}

void TestHotspotCreator::unknownTypeMakesNothing()
{
    // The codes run from 0 to 10, so these lie just outside both ends.
    QVERIFY(!HotspotCreator::create(11, 1001));
    QVERIFY(!HotspotCreator::create(-1, 1001));
}

ZLV_TEST_GUILESS_MAIN(TestHotspotCreator)
#include "tst_hotspotcreator.moc"
