/*
 * Checks the script texts and page addresses that the editor hands to its web pages, as plain
 * strings and without opening a page. Short calls are compared whole, mostly from data tables, so
 * quotes, spaces and a closing semicolon all count. Calls that carry a scene are taken apart by
 * argumentOf and compared field by field. Tests that need scenes open a project in the shared
 * temporary directory and close it at their end. The map tile variable and the program's language
 * belong to the whole process, so the tests that change them also put them back or clear them.
 */
#include "anglepagescript.h"
#include "changescenetargetview.h"
#include "initanglewidget.h"
#include "pagescript.h"
#include "picpagescript.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenelistfixture.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvjson.h"

#include "zlvtestmain.h"

#include <QTemporaryDir>
#include <QUrlQuery>

using namespace scenelistfixture;

namespace {

// The JSON argument of "name(...);".
Json::Value argumentOf(const QString& script, const QString& name)
{
    // The text has to start with the name and "(" and end with ");". For changeScene the first 12
    // characters and the last 2 are cut off and the rest is parsed. Any other shape gives a null
    // value, so the caller's comparisons fail instead of reading half a script.
    const QString head = name + QLatin1Char('(');
    if (!script.startsWith(head) || !script.endsWith(QStringLiteral(");")))
        return Json::Value();
    Json::Value value;
    const QString body = script.mid(head.size(), script.size() - head.size() - 2);
    ZLVJson::parse(body.toUtf8(), &value);
    return value;
}

} // namespace

class TestPageScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs this slot with the one of the same name without _data: the table is filled
    // first and the test then runs once for each row. Renaming one of the two breaks the pair.
    void panoramaPageTexts_data();
    void panoramaPageTexts();
    void titlesLoseQuotesAndEscapesButKeepTheirText_data();
    void titlesLoseQuotesAndEscapesButKeepTheirText();
    void pathsAndFolderNamesStayInsideTheirStrings();
    void initialViewAndMapTexts_data();
    void initialViewAndMapTexts();
    void sisterCallbackCarriesOneNamePerSister();
    void sceneCallsCarryTheSelectedSistersEditorJson();
    void targetViewShowsTheSwitchTargetAtWholeNumbers();
    void radarViewReplacesOnlyTheShownView();
    void earthMapPageOfTheEditionOnTheSettingsTiles();
    void panoramaPagesCarryTheProgramsLanguage_data();
    void panoramaPagesCarryTheProgramsLanguage();

private:
    QTemporaryDir m_dir;
};

void TestPageScripts::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestPageScripts::panoramaPageTexts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    // The flag is sent as a quoted '1' or '0', and this call ends with a semicolon, unlike most of
    // the rows below.
    QTest::newRow("focus, centred") << PicPageScript::changeFocus(10001, true) << "changeFocus('10001', '1');";
    QTest::newRow("focus") << PicPageScript::changeFocus(10001, false) << "changeFocus('10001', '0');";
    // The flag is turned round on its way: a picture that is shown sends false, text only sends
    // true.
    QTest::newRow("picture shown") << PicPageScript::setHotPic(10002, true) << "setHotPic('10002', false)";
    QTest::newRow("text only") << PicPageScript::setHotPic(10002, false) << "setHotPic('10002', true)";
    QTest::newRow("area") << PicPageScript::changeDomHotToArea(10003, true) << "changeDomHotToArea('10003', '1')";
    QTest::newRow("indicator off") << PicPageScript::changeIndicator(10004, false) << "changeIndicator('10004', '0')";
    // Here the last flag is a bare 0 and not a quoted one, so the flag style has to be kept call
    // by call.
    QTest::newRow("icons") << PicPageScript::changeHotPic(10005, "../HotPoint/static/photo_2_normal.png",
                                                          "../HotPoint/static/photo_2_active.png", false)
                           << "changeHotPic('10005', '../HotPoint/static/photo_2_normal.png', "
                              "'../HotPoint/static/photo_2_active.png', 0)";
    // Positions have six significant digits, so 380.123456789 is sent as 380.123. The title stands
    // in double quotes while the other strings stand in single ones, which is why titles are
    // tested in both forms.
    QTest::newRow("new hotspot") << PicPageScript::addNewHotByDrag(10006, "a.png", "b.png", 620.5, 380.123456789,
                                                                   "Hall", true, false, 66)
                                 << "addNewHotByDrag('10006', 'a.png', 'b.png', '620.5', '380.123', \"Hall\", 1, 0, '66')";
    QTest::newRow("door") << PicPageScript::addSlideDoorHotByDrag(10007, "d.png", 700, 400)
                          << "addSlideDoorHotByDrag('10007', 'd.png', '700', '400')";
    QTest::newRow("remove") << PicPageScript::removeHot(10008) << "removeHot('10008')";
    QTest::newRow("door picture") << PicPageScript::changeSlidePic(10009, "file:///p/Photo/10009/a.jpg")
                                  << "changeSlidePic('10009', 'file:///p/Photo/10009/a.jpg')";
}

void TestPageScripts::panoramaPageTexts()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QCOMPARE(script, expected);
}

// A title goes into a single-quoted string in one call and a double-quoted one in another, so each
// row gives the text expected in both.
void TestPageScripts::titlesLoseQuotesAndEscapesButKeepTheirText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inSingleQuotes");
    QTest::addColumn<QString>("inDoubleQuotes");
    // Each double quote turns into a space in both forms, so the one before hi adds to the space
    // already there.
    QTest::newRow("double quote") << "say \"hi\"" << "say  hi " << "say  hi ";
    // An apostrophe would end a single-quoted string, so it is replaced there; between double
    // quotes it can stay.
    QTest::newRow("single quote") << "it's" << "it s" << "it's";
    // The title holds two characters here, a backslash and an n, and the pair turns into one
    // space. In the next row just the backslash is replaced and the x stays.
    QTest::newRow("backslash and n") << "a\\nb" << "a b" << "a b";
    QTest::newRow("lone backslash") << "a\\x" << "a x" << "a x";
    // Filled in one step: a marker in the title is never filled again.
    QTest::newRow("markers") << "50%1 off %7" << "50%1 off %7" << "50%1 off %7";
    // Line breaks stay in the title, written as escapes the string reads back.
    QTest::newRow("line breaks") << QString("a\nb\rc") + QChar(0x2028) << "a\\nb\\rc\\u2028" << "a\\nb\\rc\\u2028";
}

void TestPageScripts::titlesLoseQuotesAndEscapesButKeepTheirText()
{
    QFETCH(QString, title);
    QFETCH(QString, inSingleQuotes);
    QFETCH(QString, inDoubleQuotes);
    // The expected text is filled by a single arg call, so a title such as "50%1 off %7" is put in
    // as it stands and its markers are not touched.
    QCOMPARE(PicPageScript::changePicTitle(7, title), QStringLiteral("changePicTitle('7', '%1')").arg(inSingleQuotes));
    QCOMPARE(PicPageScript::addNewHotByDrag(7, "i", "a", 1, 2, title, false, true, 66),
             QStringLiteral("addNewHotByDrag('7', 'i', 'a', '1', '2', \"%1\", 0, 1, '66')").arg(inDoubleQuotes));
}

void TestPageScripts::pathsAndFolderNamesStayInsideTheirStrings()
{
    // Paths are escaped where titles lose characters, because a path must still name the same file
    // once the page has read the string. The apostrophe, the backslash and the double quote each
    // get a backslash in front, and the line break becomes \n.
    QCOMPARE(PageScript::quoted(QStringLiteral("/home/o'neil/a\\b\"c\nd")),
             QStringLiteral("/home/o\\'neil/a\\\\b\\\"c\\nd"));
    QCOMPARE(PicPageScript::changeHotPic(1, "../HotPoint/it's.png", "x", true),
             QStringLiteral("changeHotPic('1', '../HotPoint/it\\'s.png', 'x', 1)"));
    // A file URL of a folder with a quote in its name.
    const QString url = PageScript::fileUrl(QStringLiteral("/tmp/Bob's tour/Photo/1/a.jpg"));
    // The file URL keeps the apostrophe as it is and does not percent-encode it. The script call
    // therefore has to escape it, or the string would end after "Bob".
    QVERIFY(url.contains(QLatin1Char('\'')));
    QVERIFY(PicPageScript::changeSlidePic(1, url).contains(QStringLiteral("Bob\\'s")));
    // The points text is JSON inside a single-quoted string.
    QCOMPARE(AnglePageScript::addMarkerByArr(QStringLiteral("[{\"n\":\"a'b\\\\c\"}]")),
             QStringLiteral("addMarkerByArr('[{\\\"n\\\":\\\"a\\'b\\\\\\\\c\\\"}]')"));
}

void TestPageScripts::initialViewAndMapTexts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    // A start greater than the end means the range crosses 0, so 300 becomes 300 - 360 = -60 and
    // the page gets a rising range. The full range from 0 to 360 is passed on unchanged.
    QTest::newRow("pan range across 0") << AnglePageScript::changePanRange(300, 60) << "changePanRange(-60,60)";
    QTest::newRow("whole pan range") << AnglePageScript::changePanRange(0, 360) << "changePanRange(0,360)";
    QTest::newRow("tilt range") << AnglePageScript::changeTiltRange(-45, 90) << "changeTiltRange(-45,90)";
    // The shift of 37 is added before the call; the script text just prints the sum, 237.
    QTest::newRow("dropped marker") << AnglePageScript::createMarker(1001, 100, 200 + 37)
                                    << "createMarker('1001','100','237', 0)";
    // The centre is cut to six significant digits, which gives 121.474 for 121.473925.
    QTest::newRow("map centre") << AnglePageScript::changeMapCenter(121.473925, 31.2304, 12)
                                << "changeMapCenter('121.474','31.2304','12')";
    QTest::newRow("focus") << AnglePageScript::changeFocusById(1002, false) << "changeFocusById('1002', false)";
    // GPS places are written with 15 decimals, unlike the map centre. The angle follows as a bare
    // number.
    QTest::newRow("gps marker") << AnglePageScript::createMarkerByGPS(1003, 121.5, -31.25, 45.5)
                                << "createMarkerByGPS('1003','121.500000000000000','-31.250000000000000', 45.5)";
    QTest::newRow("language") << AnglePageScript::setLanguage("en") << "setLanguage('en');";
}

void TestPageScripts::initialViewAndMapTexts()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QCOMPARE(script, expected);
}

void TestPageScripts::sisterCallbackCarriesOneNamePerSister()
{
    // The count is followed by one name per sister. With no sisters nothing follows the comma
    // after the 0.
    QVERIFY(AnglePageScript::changeSisterCallBack(0).endsWith(QStringLiteral("obj.normalName, 0, );}")));
    // Two sisters give the count 2 and then the entries 0 and 1 of the page's list, in that order.
    QVERIFY(AnglePageScript::changeSisterCallBack(2).endsWith(
        QStringLiteral("obj.normalName, 2, obj.list[0].sceneName,obj.list[1].sceneName);}")));
}

void TestPageScripts::sceneCallsCarryTheSelectedSistersEditorJson()
{
    // The folder name holds both kinds of quotes, so the scene's file path tests the escaping
    // inside the JSON.
    openProject(m_dir.path() + QStringLiteral("/Bob's \"tour\""));
    SceneManage* hall = addScene(QStringLiteral("Hall\u2028one"), 1);
    hall->editData()->initPan = 45;
    hall->editData()->isLittlePlanetEffect = true;
    // Without a scene there is no script at all, rather than a call with an empty argument.
    QCOMPARE(PicPageScript::initScene(nullptr), QString());

    const QString script = PicPageScript::changeScene(hall);
    // The line separator U+2028 may not appear raw in the script, because JavaScript engines can
    // take it as a line end inside a string. It is sent as an escape, and the parsed name below
    // still holds the character.
    QVERIFY2(!script.contains(QChar(0x2028)), qPrintable(script));
    const Json::Value json = argumentOf(script, QStringLiteral("changeScene"));
    QCOMPARE(json["sceneId"].asInt(), hall->getSceneId());
    QCOMPARE(ZLVJson::toQString(json["sceneName"]), QStringLiteral("Hall\u2028one"));
    QCOMPARE(json["initPan"].asDouble(), 45.0);
    QVERIFY(!json["isLittlePlanetEffect"].asBool()); // the editor form never plays it
    const QString path = ZLVJson::toQString(json["sceneFilePath"]);
    QVERIFY2(path.contains(QStringLiteral("Bob's")), qPrintable(path));
    QVERIFY(argumentOf(AnglePageScript::initScene(hall), QStringLiteral("initScene")).isObject());
    closeProject();
}

void TestPageScripts::targetViewShowsTheSwitchTargetAtWholeNumbers()
{
    openProject(m_dir.path() + QStringLiteral("/target"));
    SceneManage* hall = addScene(QStringLiteral("Hall"), 1);
    SceneManage* yard = addScene(QStringLiteral("Yard"), 2);
    TrunsSceneHotspot* door = addSwitch(hall, yard);
    // The fractions are cut off toward zero, not rounded: 123.9 becomes 123, -10.7 becomes -10 and
    // 89.5 becomes 89.
    door->editData()->targetPan = 123.9;
    door->editData()->targetTilt = -10.7;
    door->editData()->targetFov = 89.5;
    // The scene comes from the yard, but its starting view is taken from the switch that leads
    // there.
    const Json::Value json =
        argumentOf(ChangeSceneTargetView::initSceneScript(yard, door->getData()), QStringLiteral("initScene"));
    QCOMPARE(json["sceneId"].asInt(), yard->getSceneId());
    QCOMPARE(json["initPan"].asDouble(), 123.0);
    QCOMPARE(json["initTilt"].asDouble(), -10.0);
    QCOMPARE(json["initFov"].asDouble(), 89.0);
    QCOMPARE(ChangeSceneTargetView::initSceneScript(nullptr, door->getData()), QString());
    closeProject();
}

void TestPageScripts::radarViewReplacesOnlyTheShownView()
{
    openProject(m_dir.path() + QStringLiteral("/radar"));
    SceneManage* hall = addScene(QStringLiteral("Hall"), 1);
    const Json::Value json =
        argumentOf(ChangeSceneTargetView::changeSceneScript(hall, 45.5, -3.25, 70), QStringLiteral("changeScene"));
    // The view passed in keeps its fractions here, unlike the view of a switch target.
    QCOMPARE(json["initPan"].asDouble(), 45.5);
    QCOMPARE(json["initTilt"].asDouble(), -3.25);
    QCOMPARE(json["initFov"].asDouble(), 70.0);
    // The given view goes into the JSON alone. The scene keeps its own pan of 180, so showing a
    // radar view does not edit the project.
    QCOMPARE(hall->getData()->initPan, 180.0);
    closeProject();
}

void TestPageScripts::earthMapPageOfTheEditionOnTheSettingsTiles()
{
    // Cleared first, so that a value set in the environment of the test run cannot change the
    // plain addresses.
    qunsetenv("ZLV_MAP_TILE_URL");
    // The argument 1 picks map.html and 0 picks googlemap.html.
    QVERIFY(InitAngleWidget::earthMapUrl(1).endsWith(QStringLiteral("/player/map.html")));
    QVERIFY(InitAngleWidget::earthMapUrl(0).endsWith(QStringLiteral("/player/googlemap.html")));
    QVERIFY(InitAngleWidget::earthMapUrl(1).startsWith(QStringLiteral("file:///")));

    // The tile address has a query of its own. Unless its & is encoded within the page address,
    // the value would end at "key=a" and "b" would become a separate parameter.
    qputenv("ZLV_MAP_TILE_URL", "https://tiles.example.org/{z}/{x}/{y}.png?key=a&b");
    const QUrl url(InitAngleWidget::earthMapUrl(1));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("tiles"), QUrl::FullyDecoded),
             QStringLiteral("https://tiles.example.org/{z}/{x}/{y}.png?key=a&b"));
    qunsetenv("ZLV_MAP_TILE_URL");
}

void TestPageScripts::panoramaPagesCarryTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("target");
    QTest::newRow("hotspots page, Japanese") << "pic.html" << 3 << "/player/pic.html" << "jp" << QString();
    QTest::newRow("view page, Chinese") << "angle.html" << 1 << "/player/angle.html" << "cn" << QString();
    // This page name already carries a query. The language has to be added to it, so both tgt and
    // lang must be found, and the path must end before the question mark.
    QTest::newRow("target view, English") << "angle.html?tgt=true" << 2 << "/player/angle.html" << "en" << "true";
    QTest::newRow("guide page, Japanese") << "guide.html" << 3 << "/player/guide.html" << "jp" << QString();
}

void TestPageScripts::panoramaPagesCarryTheProgramsLanguage()
{
    QFETCH(QString, page);
    QFETCH(int, language);
    QFETCH(QString, path);
    QFETCH(QString, code);
    QFETCH(QString, target);
    RunTimeInfo* info = RunTimeInfo::instance();
    const int before = info->getLanguage();
    info->setLanguage(language);
    const QUrl url(PageScript::panoramaPageUrl(page));
    // The language is put back as soon as the address is built. A failing check returns from the
    // test at once, so restoring it after the checks could leave the wrong language for later
    // tests.
    info->setLanguage(before);
    QVERIFY(url.isLocalFile());
    QVERIFY2(url.path().endsWith(path), qPrintable(url.toString()));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), code);
    // For pages without tgt the expected value is an empty string, which is also what the query
    // gives for a missing item.
    QCOMPARE(query.queryItemValue(QStringLiteral("tgt")), target);
}

ZLV_TEST_MAIN(TestPageScripts)
#include "tst_pagescripts.moc"
