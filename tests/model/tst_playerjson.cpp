/*
 * Checks the JSON that scenes, groups and the project hand to the player and editor pages, and the
 * list of files a publish gathers on the way. Each test builds a small model with the scene
 * fixture, sets fields straight on the records behind it, asks for the JSON and compares single
 * members. The model hangs on the one ProjectManger instance, so cleanup() releases it after each
 * row. Where pictures or tiles on disk decide the result, the test creates them in a temporary
 * folder; otherwise /tours/t1 serves only as a name to compare paths with.
 */
#include "groupmanger.h"
#include "guidepoint.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "textexplainhotspot.h"
#include "webmapjson.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

using namespace scenefixture;

namespace {
// QCOMPARE wants the same type on both sides, so JSON strings become QString before they meet a
// QStringLiteral or a QString field.
QString str(const Json::Value& v)
{
    return ZLVJson::toQString(v);
}
} // namespace

class TestPlayerJson : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row too, and also when a check has ended the row early, so
    // no scene or group reaches the next row.
    void cleanup() { releaseAll(); }

    void tileModel_data();
    void tileModel();
    void tileModelNamesEveryLevel_data();
    void tileModelNamesEveryLevel();
    void modesDifferInPathsTilesAndLittlePlanet();
    void previewShowsTheTilesOfAPublishedScene();
    void sistersAndHotspotsAppearOnlyWhenPresent();
    void initNotRotateFollowsProjectGroupAndScene_data();
    void initNotRotateFollowsProjectGroupAndScene();
    void oldImageNamingUsesTheOldFileNames();
    void namingOfAProjectJustReadComesFromItsPictures_data();
    void namingOfAProjectJustReadComesFromItsPictures();
    void editorJsonTakesTheGivenView();
    void publishRegistersSceneFolders();
    void webMapJsonNeedsAMarkedScene();
    void gpsPointsTextIsAJsonArray();
    void planeMapJsonCutsTheExtensionOfTheNameOnly();
};

// The rows stand around a width of 8192. Below it, level one keeps the picture's own size,
// 8191x4000. From 8192 on it is fixed at 8192x4096 whatever the picture's height, which is why
// 8192x3000 also expects 4096.
void TestPlayerJson::tileModel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("tileHeight");

    QTest::newRow("wide") << 12000 << 6000 << 8192 << 4096;
    QTest::newRow("just below the cap") << 8191 << 4000 << 8191 << 4000;
    QTest::newRow("at the cap") << 8192 << 3000 << 8192 << 4096;
}

// Asks tileJson() directly, without a mode or a publish list. The block size stays 1024x512 in
// each row, even for 8191x4000, which is no multiple of it.
void TestPlayerJson::tileModel()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, tileWidth);
    QFETCH(int, tileHeight);

    SceneManage* scene = makeScene("s");
    // The id is part of the folder name, so it is set by hand to let the expected path be spelled
    // out.
    scene->editData()->id = 1001;
    scene->editData()->width = width;
    scene->editData()->height = height;
    const Json::Value tiles = scene->tileJson();
    QCOMPARE(str(tiles["fileBlockDir"]), QStringLiteral("./Scene/1001/1/"));
    QCOMPARE(tiles["sceneWidth"].asInt(), tileWidth);
    QCOMPARE(tiles["sceneHeight"].asInt(), tileHeight);
    QCOMPARE(tiles["fileBlockWidth"].asInt(), 1024);
    QCOMPARE(tiles["fileBlockHeight"].asInt(), 512);
}

// Each expected entry is "folder widthxheight", in the form the test builds from the JSON. The
// lower levels double, 8192x4096 and then 16384x8192, and the last one has the picture's own size.
// An empty list means that no "levels" member may be there.
void TestPlayerJson::tileModelNamesEveryLevel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("levels");

    // One level needs no list: level one's fields say it all.
    QTest::newRow("one level") << 8192 << 4096 << QStringList();
    QTest::newRow("two levels") << 12000 << 6000
                                << QStringList{"./Scene/1001/1/ 8192x4096", "./Scene/1001/2/ 12000x6000"};
    QTest::newRow("two, at their widest") << 16384 << 8192
                                          << QStringList{"./Scene/1001/1/ 8192x4096", "./Scene/1001/2/ 16384x8192"};
    // 16448 is just past 16384, so a third level is needed. Only that last level takes the
    // picture's height of 1024; the two below it stay 2:1 and are taller than the picture itself.
    QTest::newRow("three levels, not 2:1") << 16448 << 1024
                                           << QStringList{"./Scene/1001/1/ 8192x4096", "./Scene/1001/2/ 16384x8192",
                                                          "./Scene/1001/3/ 16448x1024"};
    // 32769 is one past 32768, the next doubling after 16384. No levels are listed then, though
    // level one's own folder is still named.
    QTest::newRow("too wide to cut") << 32769 << 16384 << QStringList();
}

void TestPlayerJson::tileModelNamesEveryLevel()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QStringList, levels);

    SceneManage* scene = makeScene("s");
    scene->editData()->id = 1001;
    scene->editData()->width = width;
    scene->editData()->height = height;
    // The value is const on purpose: JsonCpp's non-const operator[] adds a missing member as null,
    // and reading "levels" below would then make isMember() true. The const one returns null, over
    // which the loop runs zero times.
    const Json::Value tiles = scene->tileJson();
    // Flattening the levels to text lets one comparison cover their number, order, folders and
    // sizes.
    QStringList named;
    for (const Json::Value& level : tiles["levels"])
        named << QStringLiteral("%1 %2x%3").arg(str(level["fileBlockDir"])).arg(level["sceneWidth"].asInt()).arg(level["sceneHeight"].asInt());
    QCOMPARE(named, levels);
    // An empty array would give the same empty list as a missing member, so the absence is checked
    // separately.
    QCOMPARE(tiles.isMember("levels"), !levels.isEmpty());
    // Level one's own fields stay as players before the levels read them.
    QCOMPARE(str(tiles["fileBlockDir"]), QStringLiteral("./Scene/1001/1/"));
}

// Asks one scene for its JSON in the three modes. Publish names files relative to the published
// tour and adds the tiles; preview and edit name the project's own files as URLs. Only edit drops
// the little planet effect, though the scene has it switched on.
void TestPlayerJson::modesDifferInPathsTilesAndLittlePlanet()
{
    resetProject(QStringLiteral("/tours/t1"));
    SceneManage* scene = makeScene("s");
    scene->editData()->isLittlePlanetEffect = true;
    const int id = scene->getSceneId();

    const Json::Value preview = scene->playerJson(SceneManage::PreviewMode);
    const Json::Value publish = scene->playerJson(SceneManage::PublishMode);
    const Json::Value edit = scene->playerJson(SceneManage::EditMode);

    QVERIFY(preview["isLittlePlanetEffect"].asBool());
    QVERIFY(publish["isLittlePlanetEffect"].asBool());
    QVERIFY(!edit["isLittlePlanetEffect"].asBool());

    QVERIFY(publish.isMember("sceneBlockModel"));
    QVERIFY(!preview.isMember("sceneBlockModel"));
    QVERIFY(!edit.isMember("sceneBlockModel"));

    QCOMPARE(str(publish["sceneFilePath"]), QStringLiteral("./Scene/%1/preview.jpg").arg(id));
    QCOMPARE(str(publish["thumbnail"]), QStringLiteral("./Scene/%1/thumbnail.jpg").arg(id));
    // The URL is turned back into a local path, so the comparison does not depend on how the URL
    // is written.
    QCOMPARE(QUrl(str(preview["sceneFilePath"])).toLocalFile(),
             QStringLiteral("/tours/t1/Scene/%1/preview.jpg").arg(id));
    QCOMPARE(str(edit["sceneFilePath"]), str(preview["sceneFilePath"]));

    QCOMPARE(preview["sceneId"].asInt(), id);
    QCOMPARE(preview["sceneSpeed"].asInt(), 1);
    QCOMPARE(str(preview["sceneType"]), QStringLiteral("Image"));
    QCOMPARE(preview["miPan"].asInt(), 0);
    QCOMPARE(preview["maPan"].asInt(), 360);
    QCOMPARE(preview["miTilt"].asInt(), -90);
    QCOMPARE(preview["maTilt"].asInt(), 90);
    // JsonCpp's isDouble() also holds for whole numbers, so this asks for a number of either kind.
    // The editor's JSON is held to isInt() further down.
    QVERIFY(preview["initPan"].isDouble());
    QCOMPARE(preview["initFov"].asDouble(), 120.0);
    QCOMPARE(preview["group"].asInt(), 101);
}

// Walks one scene folder through two states: tiles beside the panorama, then tiles alone. Only the
// second lets the preview name the tiles.
void TestPlayerJson::previewShowsTheTilesOfAPublishedScene()
{
    // A publish cut the tiles into the scene folder and removed the
    // panorama: the tiles are the finest the preview can show.
    QTemporaryDir dir;
    resetProject(dir.path());
    SceneManage* scene = makeScene("s");
    // A width of 20000 lies past 16384, so three levels are expected: 8192, 16384 and 20000 wide.
    scene->editData()->width = 20000;
    scene->editData()->height = 10000;
    const QString folder = dir.path() + QStringLiteral("/Scene/%1").arg(scene->getSceneId());
    // Only the folder of level one is made, and it stays empty. That is enough for the preview to
    // name all three levels, since their number follows from the scene's width and not from the
    // folders found.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/1")));
    QFile panorama(folder + QLatin1Char('/') + scene->getData()->imageName);
    QVERIFY(panorama.open(QIODevice::WriteOnly));
    panorama.close();
    // While the panorama is there, its tiles may be of a picture it replaced.
    QVERIFY(!scene->playerJson(SceneManage::PreviewMode).isMember("sceneBlockModel"));

    QVERIFY(panorama.remove());
    // The member is copied out, because the JSON it belongs to is a temporary that ends with this
    // statement.
    const Json::Value tiles = scene->playerJson(SceneManage::PreviewMode)["sceneBlockModel"];
    QCOMPARE(QUrl(str(tiles["fileBlockDir"])).toLocalFile(), folder + QStringLiteral("/1/"));
    QCOMPARE(tiles["levels"].size(), 3u);
    // The list counts from 0 and the folders from 1, so index 2 is folder 3.
    QCOMPARE(QUrl(str(tiles["levels"][2]["fileBlockDir"])).toLocalFile(), folder + QStringLiteral("/3/"));
    QCOMPARE(tiles["levels"][2]["sceneWidth"].asInt(), 20000);
    // The editor's pages keep to the scene's picture.
    QVERIFY(!scene->playerJson(SceneManage::EditMode).isMember("sceneBlockModel"));
}

// A bare scene must leave out both members altogether, not send them empty. With one sister and
// one hotspot added, both must be there in each mode, and only the sister's tiles depend on the
// mode.
void TestPlayerJson::sistersAndHotspotsAppearOnlyWhenPresent()
{
    SceneManage* head = makeScene("Hall");
    const Json::Value bare = head->playerJson(SceneManage::PreviewMode);
    QVERIFY(!bare.isMember("sisters"));
    QVERIFY(!bare.isMember("hots"));

    SceneManage* sister = makeScene("Night");
    // Wider than 8192, so the sister's level one must be cut to 8192 and cannot be mistaken for
    // its own width of 9000.
    sister->editData()->width = 9000;
    head->addSister(sister, false);
    head->addHotPoint(new TextExplainHotspot);

    for (int mode : {0, 1, 2}) {
        const Json::Value json = head->playerJson(mode);
        QCOMPARE(json["hots"].size(), 1u);
        const Json::Value& sisters = json["sisters"];
        QCOMPARE(str(sisters["normalName"]), QStringLiteral("Hall"));
        QCOMPARE(str(sisters["listName"]), head->getSisterSwitch());
        // The head's entry among the sisters repeats the picture path the scene itself got in this
        // mode.
        QCOMPARE(str(sisters["sceneFilePath"]), str(json["sceneFilePath"]));
        QCOMPARE(sisters["list"].size(), 1u);
        const Json::Value& item = sisters["list"][0];
        QCOMPARE(str(item["sceneName"]), QStringLiteral("Night"));
        QCOMPARE(item["scene"]["sceneId"].asInt(), sister->getSceneId());
        QCOMPARE(str(item["scene"]["sceneModel"]), QStringLiteral("Sphere"));
        // Like the scene's own, a sister's tiles are named only where they
        // are published; elsewhere the sister is shown from its picture.
        QCOMPARE(item["scene"].isMember("sceneBlockModel"), mode == SceneManage::PublishMode);
        QCOMPARE(item["scene"]["sceneFilePath"].asString().empty(), false);
        if (mode == SceneManage::PublishMode)
            QCOMPARE(item["scene"]["sceneBlockModel"]["sceneWidth"].asInt(), 8192);
    }
}

// Each row but the first sets exactly one flag, which shows that any one of the three is enough on
// its own.
void TestPlayerJson::initNotRotateFollowsProjectGroupAndScene_data()
{
    QTest::addColumn<bool>("projectFlag");
    QTest::addColumn<bool>("groupFlag");
    QTest::addColumn<bool>("sceneFlag");
    QTest::addColumn<bool>("expected");

    QTest::newRow("none") << false << false << false << false;
    QTest::newRow("project") << true << false << false << true;
    QTest::newRow("group") << false << true << false << true;
    QTest::newRow("scene") << false << false << true << true;
}

void TestPlayerJson::initNotRotateFollowsProjectGroupAndScene()
{
    QFETCH(bool, projectFlag);
    QFETCH(bool, groupFlag);
    QFETCH(bool, sceneFlag);
    QFETCH(bool, expected);

    GroupManger* group = makeGroup();
    SceneManage* scene = makeScene("s");
    // The scene has to be in the group, or the group's flag would have no bearing on it.
    group->addScene(scene);
    ProjectManger::instance()->m_initNotRotate = projectFlag;
    group->editData()->initNotRotate = groupFlag;
    scene->editData()->initNotRotate = sceneFlag;
    QCOMPARE(scene->playerJson(SceneManage::PublishMode)["initNotRotate"].asBool(), expected);
}

// The odd spellings "priview.jpg" and "thumbail.jpg" are real file names of the old naming.
// Correcting them here would break the match with the pictures of such projects.
void TestPlayerJson::oldImageNamingUsesTheOldFileNames()
{
    resetProject(QStringLiteral("/tours/t1"));
    SceneManage* scene = makeScene("s");
    ProjectManger::instance()->m_imageNaming = ProjectManger::ImageNamingOld;
    Json::Value json = scene->playerJson(SceneManage::PreviewMode);
    QVERIFY(str(json["sceneFilePath"]).endsWith("/priview.jpg"));
    QVERIFY(str(json["thumbnail"]).endsWith("/thumbail.jpg"));
    // Unknown leaves the choice to what is found on disk; with no old picture there, the new names
    // apply.
    ProjectManger::instance()->m_imageNaming = ProjectManger::ImageNamingUnknown;
    json = scene->playerJson(SceneManage::PreviewMode);
    QVERIFY(str(json["sceneFilePath"]).endsWith("/preview.jpg"));
}

// Only a thumbnail is put on disk, yet the preview's name is expected to follow it: one picture
// found decides the naming of both.
void TestPlayerJson::namingOfAProjectJustReadComesFromItsPictures_data()
{
    QTest::addColumn<QString>("thumbnailOnDisk");
    QTest::addColumn<QString>("previewExpected");
    QTest::newRow("old names") << "thumbail.jpg" << "priview.jpg";
    QTest::newRow("new names") << "thumbnail.jpg" << "preview.jpg";
}

void TestPlayerJson::namingOfAProjectJustReadComesFromItsPictures()
{
    // A project just read does not know its pictures' names yet; the pages'
    // JSON must name the pictures that are there, whatever looked first.
    QFETCH(QString, thumbnailOnDisk);
    QFETCH(QString, previewExpected);
    QTemporaryDir dir;
    resetProject(dir.path());
    SceneManage* scene = makeScene("s");
    const QString folder = dir.path() + QStringLiteral("/Scene/%1").arg(scene->getSceneId());
    QVERIFY(QDir().mkpath(folder));
    QFile thumbnail(folder + QLatin1Char('/') + thumbnailOnDisk);
    QVERIFY(thumbnail.open(QIODevice::WriteOnly));
    // Set last before the JSON is asked for, so that a naming settled by an earlier call cannot
    // decide the result.
    ProjectManger::instance()->m_imageNaming = ProjectManger::ImageNamingUnknown;

    const Json::Value json = scene->playerJson(SceneManage::PreviewMode);
    QCOMPARE(QUrl(str(json["thumbnail"])).toLocalFile(), thumbnail.fileName());
    QVERIFY(str(json["sceneFilePath"]).endsWith(QLatin1Char('/') + previewExpected));
}

// The scene is given a little planet effect, a sister and a hotspot so that their absence from the
// editor's JSON means something. The view comes from the arguments, not from the scene.
void TestPlayerJson::editorJsonTakesTheGivenView()
{
    SceneManage* scene = makeScene("s");
    scene->editData()->isLittlePlanetEffect = true;
    SceneManage* sister = makeScene("sister");
    scene->addSister(sister, false);
    scene->addHotPoint(new TextExplainHotspot);

    const Json::Value json = scene->editorJson(SceneManage::EditMode, 12, -7, 95);
    QCOMPARE(json["initPan"].asInt(), 12);
    QVERIFY(json["initPan"].isInt());
    QCOMPARE(json["initTilt"].asInt(), -7);
    QCOMPARE(json["initFov"].asInt(), 95);
    QVERIFY(!json["isLittlePlanetEffect"].asBool());
    for (const char* absent : {"initNotRotate", "sisters", "hots", "sceneBlockModel"})
        QVERIFY2(!json.isMember(absent), absent);
    // The tiles do come in publish mode, so it was the edit mode that kept them out above.
    QVERIFY(scene->editorJson(SceneManage::PublishMode, 0, 0, 90).isMember("sceneBlockModel"));
}

// Files are registered only in a list that is handed in: the preview and the marker asked for
// without one must leave it empty. Each target is a path inside the published tour, and each
// source is the file it is copied from.
void TestPlayerJson::publishRegistersSceneFolders()
{
    PublishFiles files;
    resetProject(QStringLiteral("/tours/t1"));
    SceneManage* head = makeScene("head");
    SceneManage* sister = makeScene("sister");
    head->addSister(sister, false);
    head->editData()->exist_map = true;

    head->playerJson(SceneManage::PreviewMode);
    head->webMapPointJson(nullptr);
    QVERIFY(files.targets().isEmpty());

    head->playerJson(SceneManage::PublishMode, &files);
    // The scene's own folder comes first, then its sister's; the whole folder is registered, not
    // single pictures.
    const QStringList expected{QStringLiteral("/Scene/%1").arg(head->getSceneId()),
                               QStringLiteral("/Scene/%1").arg(sister->getSceneId())};
    QCOMPARE(files.targets(), expected);
    QCOMPARE(files.sources().first(), QStringLiteral("/tours/t1") + expected.first());

    const Json::Value marker = head->webMapPointJson(&files);
    QCOMPARE(str(marker["icon"]["src"]), QStringLiteral("./HotPoint/map_02.png"));
    QCOMPARE(files.targets().last(), QStringLiteral("/HotPoint/map_02.png"));
    // The marker picture belongs to the program, so its source lies under the working directory
    // and not under the project's folder.
    QCOMPARE(files.sources().last(), QDir::currentPath() + "/HotPoint/map_02.png");
    QCOMPARE(str(head->webMapPointJson(nullptr)["icon"]["src"]), QStringLiteral("../HotPoint/map_02.png"));
}

// Without a marked scene the result is null, both from the project and from the builder called
// directly. Once one of two scenes is marked, only that one is listed.
void TestPlayerJson::webMapJsonNeedsAMarkedScene()
{
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    SceneManage* a = makeScene("a");
    SceneManage* b = makeScene("b");
    root->addScene(a);
    root->addScene(b);
    QVERIFY(project->webMapJson(nullptr).isNull());
    QVERIFY(WebMapJson::build(project->m_earthMap, {a, b}, nullptr).isNull());

    b->editData()->exist_map = true;
    b->editData()->lng = 10.5;
    b->editData()->RadarAngle = 30;
    const Json::Value map = project->webMapJson(nullptr);
    QCOMPARE(map["data"].size(), 1u);
    QCOMPARE(map["data"][0]["sceneId"].asInt(), b->getSceneId());
    // The scene's longitude travels under the name "pan" and its RadarAngle under "angle".
    QCOMPARE(map["data"][0]["pan"].asDouble(), 10.5);
    QCOMPARE(map["data"][0]["angle"].asDouble(), 30.0);
    const MapData* earth = project->m_earthMap->getMapData();
    QCOMPARE(str(map["type"]), earth->typeWord);
    QCOMPARE(str(map["sceneMapId"]), earth->sceneMapId);
    QCOMPARE(map["zoom"].asInt(), earth->zoom);
    QVERIFY(map.isMember("name") && map.isMember("lng") && map.isMember("lat"));
}

// The text is empty both for a group without scenes and for one whose scenes are all unmarked; it
// is not "[]".
void TestPlayerJson::gpsPointsTextIsAJsonArray()
{
    GroupManger* group = makeGroup();
    QVERIFY(group->gpsPointsText().isEmpty());
    SceneManage* a = makeScene("a");
    SceneManage* b = makeScene("b");
    group->addScene(a);
    group->addScene(b);
    QVERIFY(group->gpsPointsText().isEmpty());

    b->editData()->exist_map = true;
    b->editData()->RadarAngle = 1.23456789;
    const QString text = group->gpsPointsText();
    QVERIFY(!text.contains(' '));
    QVERIFY(!text.contains('\n'));
    // It goes into a single-quoted page call.
    QVERIFY(!text.contains('\''));
    Json::Value parsed;
    QVERIFY(ZLVJson::parse(text.toUtf8(), &parsed));
    QVERIFY(parsed.isArray());
    QCOMPARE(parsed.size(), 1u);
    QCOMPARE(parsed[0]["id"].asInt(), b->getSceneId());
    // The test sets neither coordinate, so these are the values the scene came with from
    // makeScene().
    QCOMPARE(parsed[0]["lng"].asDouble(), 121.48);
    QCOMPARE(parsed[0]["lat"].asDouble(), 31.22);
    // 1.23456789 was set above and comes back rounded to 1.234568.
    QCOMPARE(parsed[0]["angle"].asDouble(), 1.234568);
}

// Covers the plan's name, its picture path and its markers, first without and then with a publish
// list.
void TestPlayerJson::planeMapJsonCutsTheExtensionOfTheNameOnly()
{
    PublishFiles files;
    resetProject(QStringLiteral("/tours/t1"));
    GroupManger* group = makeGroup();
    MapData* plan = group->getPlanMap()->editMapData();
    // Two dots tell a cut at the last one, "hall.level1", from a cut at the first, "hall".
    plan->name = "hall.level1.png";
    plan->file = "hall.png";
    plan->width = 1000;
    plan->height = 500;
    SceneManage* onPlan = makeScene("on plan");
    SceneManage* offPlan = makeScene("off plan");
    group->addScene(onPlan);
    group->addScene(offPlan);
    onPlan->editData()->exit_flag = true;
    onPlan->editData()->scaleWidth = 0.5;
    onPlan->editData()->scaleHeight = 0.2;

    // Asked twice because the cut must stay in the JSON: had it been written back to the record,
    // the second call would cut "hall.level1" down to "hall".
    const Json::Value first = group->planeMapJson(nullptr);
    const Json::Value second = group->planeMapJson(nullptr);
    QCOMPARE(str(first["name"]), QStringLiteral("hall.level1"));
    QCOMPARE(str(second["name"]), QStringLiteral("hall.level1"));
    QCOMPARE(plan->name, QStringLiteral("hall.level1.png"));
    QCOMPARE(str(first["type"]), QStringLiteral("plane"));
    QCOMPARE(QUrl(str(first["src"])).toLocalFile(), QStringLiteral("/tours/t1/Map/hall.png"));
    QCOMPARE(first["data"].size(), 1u);
    // Scenes store their place as a share of the plan's size: 0.5 of 1000 is 500, and 0.2 of 500
    // is 100.
    QCOMPARE(first["data"][0]["pan"].asDouble(), 500.0);
    QCOMPARE(first["data"][0]["tilt"].asDouble(), 100.0);
    QCOMPARE(str(first["data"][0]["title"]), QStringLiteral("on plan"));

    const Json::Value published = group->planeMapJson(&files);
    QCOMPARE(str(published["src"]), QStringLiteral("./Map/hall.png"));
    QCOMPARE(files.targets(), QStringList{"/Map/hall.png"});
    QCOMPARE(files.sources(), QStringList{"/tours/t1/Map/hall.png"});

    // A plan without picture registers nothing and has no markers without placed scenes.
    plan->file.clear();
    onPlan->editData()->exit_flag = false;
    const Json::Value empty = group->planeMapJson(&files);
    // The one target is left from the publish above; this call added none.
    QCOMPARE(files.targets().size(), 1);
    QVERIFY(!empty.isMember("data"));
}

ZLV_TEST_MAIN(TestPlayerJson)
#include "tst_playerjson.moc"
