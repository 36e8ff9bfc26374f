/*
 * Runs TourConfigWriter on small projects, then reads the written file back, decodes it and checks
 * its members and the list of files to publish. The write helper joins the store and a scene-list
 * function into a StoreTourConfigSources, does one write and keeps the writer's list in m_listed.
 * Project, store fields and edition are shared global state that the write reads, so a test has to
 * set them before it calls the helper. Before each test a new project is opened, the edition is
 * put back to 1 and the store is reset.
 */
#include "groupmanger.h"
#include "guidepoint.h"
#include "mapdata.h"
#include "mapholder.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "vediolinkhotspot.h"
#include "zlvfileutils.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The scenes page's fragment for one scene, registering its folder when publishing.
Json::Value oneSceneList(PublishFiles* publish)
{
    if (publish)
        publish->add(ProjectManger::instance()->m_projectDir, QStringLiteral("/Scene/1001"));
    Json::Value scene(Json::objectValue);
    scene["sceneId"] = 1001;
    Json::Value list(Json::objectValue);
    // Both members are made arrays explicitly. "groups" stays empty and is written as an empty
    // array, where a default Json::Value would be null.
    list["scenesArr"] = Json::Value(Json::arrayValue);
    list["scenesArr"].append(scene);
    list["groups"] = Json::Value(Json::arrayValue);
    return list;
}

// Text that cannot be parsed gives an empty object, so a broken file shows up in the tests as
// missing members and default values.
QJsonObject decodedConfig()
{
    return QJsonDocument::fromJson(tourfixture::readTourConfigText()).object();
}

} // namespace

class TestTourConfigWriter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewOfNewProject();
    void publishRebuildsIssuePathList();
    void rawUtf8TitleAndGuidePoints();
    void mapServiceFollowsEdition_data();
    void mapServiceFollowsEdition();
    void withoutSceneListParamsHoldsOnlyTheirOwnMembers();
    void sceneMapsAreEarthThenPlansOfGroupsWithScenes();
    void unwritableFileIsReportedAndLeftAlone();
    void videoAddressesTheServiceCannotTakeAreWrittenThemselves_data();
    void videoAddressesTheServiceCannotTakeAreWrittenThemselves();

private:
    // The written publish list goes to m_listed.
    bool write(bool publish, bool initPlay, StoreTourConfigSources::SceneListFunction list = oneSceneList);

    QTemporaryDir* m_dir = nullptr;
    // Not owned: this is the store singleton, valid from init until cleanup destroys it.
    MainDlgConfig* m_store = nullptr;
    // Replaced by every call of write, whether it succeeds or not.
    PublishFiles m_listed;
};

void TestTourConfigWriter::init()
{
    m_dir = new QTemporaryDir;
    tourfixture::openProject(m_dir->path() + QStringLiteral("/tour"));
    // The edition outlives a test, and some tests set it to 0, so it is put back here before each
    // one.
    RunTimeInfo::instance()->setEdition(1);
    m_store = MainDlgConfig::instance();
    m_store->resetDefaults();
}

void TestTourConfigWriter::cleanup()
{
    tourfixture::closeProject();
    MainDlgConfig::destroyInstance();
    delete m_dir;
    m_dir = nullptr;
}

// A null list function is allowed and stands for a tour without scene data. The result must be
// checked by the caller; the reason for a failure goes to the test log.
bool TestTourConfigWriter::write(bool publish, bool initPlay, StoreTourConfigSources::SceneListFunction list)
{
    StoreTourConfigSources sources(m_store, list);
    TourConfigWriter writer;
    const bool written = writer.write(sources, publish, initPlay);
    // The writer's list is complete only after the write. It is taken before the result is looked
    // at, so entries of an earlier call never stay behind.
    m_listed = writer.publishFiles();
    if (!written)
        qWarning() << writer.errorString();
    return written;
}

void TestTourConfigWriter::previewOfNewProject()
{
    QVERIFY(write(false, true));

    QFile file(TourConfigWriter::configFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray base64 = file.readAll();
    // The file holds one unbroken line of Base64. A brace would mean plain JSON, because the
    // Base64 alphabet has none.
    QVERIFY(!base64.contains('\n'));
    QVERIFY(!base64.contains('{'));

    // The root's members in the writer's key order.
    const QByteArray text = tourfixture::readTourConfigText();
    // Starting at -1 also catches a missing key: indexOf then returns -1, and -1 > -1 fails.
    int last = -1;
    for (const char* key : {"button", "guide", "icons", "map", "nav", "params", "preview", "rightClick", "title",
                            "water"}) {
        // The line break and exactly three spaces tie the search to the root's members. Names such
        // as "guide" or "map" also occur deeper down, where the indentation is larger, and must
        // not be found instead.
        const int at = text.indexOf(QByteArray("\n   \"") + key + "\" :");
        QVERIFY2(at > last, key);
        last = at;
    }
    QVERIFY(text.endsWith("}\n"));

    const QJsonObject root = QJsonDocument::fromJson(text).object();
    QCOMPARE(root.value("title").toString(), QStringLiteral("tour"));
    QCOMPARE(root.value("preview").toObject().value("type").toBool(), true);
    QCOMPARE(root.value("water").toObject().value("type").toBool(), false);
    const QJsonObject guide = root.value("guide").toObject();
    QCOMPARE(guide.value("type").toBool(), true);
    QCOMPARE(guide.value("initPlay").toBool(), true);

    // Without a settings file the skin is what the skin page starts with.
    const QJsonObject nav = root.value("nav").toObject();
    QCOMPARE(nav.value("phone").toObject().value("height").toInt(), 50);
    QCOMPARE(nav.value("phone").toObject().value("picHeight").toInt(), 30);
    QCOMPARE(nav.value("pc").toObject().value("height").toInt(), 60);
    QCOMPARE(nav.value("pad").toObject().value("picHeight").toInt(), 40);
    QVERIFY(nav.value("pc").toObject().value("type").toBool());
    QVERIFY(root.value("button").toObject().value("pc").toObject().value("reset").toBool());
    QVERIFY(!root.value("button").toObject().value("phone").toObject().value("nextScene").toBool());
    QCOMPARE(root.value("icons").toObject().value("map").toObject().value("src").toString(),
             QStringLiteral("./assets/img/qvx/btn/zlv_bt01/map.png"));

    const QJsonObject params = root.value("params").toObject();
    QCOMPARE(params.value("scenesArr").toArray().size(), 1);
    QCOMPARE(params.value("styleIndex").toInt(), 4);
    // A project without guide points or maps leaves these members out of params. The guide checked
    // above is the settings object at the root, which is written even when there are no points.
    QVERIFY(!params.contains("guide"));
    QVERIFY(!params.contains("sceneMap"));
    QCOMPARE(params.value("lazyAutoRotate").toObject().value("lazyTime").toInt(), 3);
    QCOMPARE(params.value("lazyAutoRotate").toObject().value("changeSceneTime").toInt(), 40);
    const QJsonArray menu = params.value("menu").toObject().value("list").toArray();
    // The four default entries, shown without their stand-in addresses.
    QCOMPARE(menu.size(), 4);
    // In a preview the menu's picture is a file of the project.
    QCOMPARE(menu.at(0).toObject().value("title").toString(),
             QUrl::fromLocalFile(ProjectManger::instance()->m_projectDir + "/Logo/zlv_logo.png").toString());
    // A preview lists no files to publish.
    QVERIFY(m_listed.targets().isEmpty());
}

void TestTourConfigWriter::publishRebuildsIssuePathList()
{
    // Marks the store as loaded, so that the menu set below is used and not the skin page's
    // defaults.
    m_store->m_loaded = true;
    m_store->m_bgMusicSrc = QStringLiteral("song one.mp3");
    m_store->m_bgMusicLoop = true;
    m_store->m_menuList = QStringList{"./Logo/my logo.png", "pic", "example.org", "url"};
    ProjectManger* project = ProjectManger::instance();
    m_listed.add(QStringLiteral("/elsewhere"), QStringLiteral("/left/from/before"));

    // The comparison includes the order: configuration file, the two map pictures, what the scene
    // list registers, music, then menu pictures. The targets keep the spaces of the file names,
    // while the addresses in the JSON have %20.
    const QStringList expected{"/Config/config.txt",      "/HotPoint/map_01.png", "/HotPoint/map_02.png",
                               "/Scene/1001",             "/Sound/song one.mp3",  "/Logo/my logo.png"};
    // The second run must give the same six entries, not twelve: each write starts its list
    // afresh.
    for (int run = 0; run < 2; ++run) {
        QVERIFY(write(true, false));
        QCOMPARE(m_listed.targets(), expected);
        // Sources and targets run in parallel, entry by entry. The configuration comes from the
        // project folder, but the map pictures come from the program's own folder.
        QCOMPARE(m_listed.sources().first(), project->m_projectDir + "/Config/config.txt");
        QCOMPARE(m_listed.sources().at(1), ZLVFileUtils::getAppPath() + "/HotPoint/map_01.png");
    }

    const QJsonObject root = decodedConfig();
    QCOMPARE(root.value("preview").toObject().value("type").toBool(), false);
    QCOMPARE(root.value("guide").toObject().value("initPlay").toBool(), false);
    const QJsonObject params = root.value("params").toObject();
    QCOMPARE(params.value("bgMusic").toObject().value("src").toString(), QStringLiteral("./Sound/song%20one.mp3"));
    QCOMPARE(params.value("bgMusic").toObject().value("loop").toBool(), true);
    const QJsonObject entry = params.value("menu").toObject().value("list").toArray().at(0).toObject();
    QCOMPARE(entry.value("title").toString(), QStringLiteral("./Logo/my%20logo.png"));
    QCOMPARE(entry.value("url").toString(), QStringLiteral("http://example.org"));
}

void TestTourConfigWriter::rawUtf8TitleAndGuidePoints()
{
    // The title mixes Chinese characters with quotation marks: the first must be written as they
    // are, the second must be escaped.
    const QString title = QString::fromUtf8("全景 \"tour\"");
    m_store->m_roamingTitle = title;
    auto* point = new GuidePoint;
    point->title = QStringLiteral("hall");
    point->sceneId = QStringLiteral("1001");
    // The three numbers are pan, tilt and fov in this order, as the checks at the end show.
    point->pos = {10.5, -20.0, 90.0};
    point->duration = 7;
    // The point's id is compared after the write, so the point has to stay alive until then.
    ProjectManger::instance()->addGuidePoint(point);

    QVERIFY(write(false, false));
    const QByteArray text = tourfixture::readTourConfigText();
    // This is checked on the raw text because a JSON parser reads escaped and unescaped characters
    // alike and would hide the difference.
    QVERIFY(text.contains(QByteArray("\"title\" : \"") + QString::fromUtf8("全景 \\\"tour\\\"").toUtf8() + '"'));
    QVERIFY(!text.contains("\\u"));

    const QJsonObject root = QJsonDocument::fromJson(text).object();
    QCOMPARE(root.value("title").toString(), title);
    // Settings at the root, the points under params: two members named guide.
    QVERIFY(root.value("guide").isObject());
    const QJsonArray points = root.value("params").toObject().value("guide").toArray();
    QCOMPARE(points.size(), 1);
    const QJsonObject p = points.at(0).toObject();
    QCOMPARE(p.value("name").toString(), QStringLiteral("hall"));
    QCOMPARE(p.value("id").toInt(), point->id);
    // The test sets no id itself; the one the point has is negative, and it is written unchanged.
    QVERIFY(p.value("id").toInt() < 0);
    // A guide point names its scene by a string, whereas sceneId in the scene list above is a
    // number.
    QCOMPARE(p.value("sceneId").toString(), QStringLiteral("1001"));
    QCOMPARE(p.value("pos").toObject().value("pan").toDouble(), 10.5);
    QCOMPARE(p.value("pos").toObject().value("tilt").toDouble(), -20.0);
    QCOMPARE(p.value("pos").toObject().value("fov").toDouble(), 90.0);
    QCOMPARE(p.value("duration").toInt(), 7);
}

void TestTourConfigWriter::mapServiceFollowsEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("baidu");
    QTest::newRow("home") << 1 << true;
    QTest::newRow("foreign") << 0 << false;
}

void TestTourConfigWriter::mapServiceFollowsEdition()
{
    QFETCH(int, edition);
    QFETCH(bool, baidu);
    // Must come before the write, as the map service is chosen from the edition. It overrides the
    // 1 set by init.
    RunTimeInfo::instance()->setEdition(edition);
    QVERIFY(write(false, false));
    const QJsonObject map = decodedConfig().value("map").toObject();
    // Exactly one of the two services is switched on: edition 1 gives true and false, edition 0
    // gives false and true.
    QCOMPARE(map.value("baiduMap").toObject().value("type").toBool(), baidu);
    QCOMPARE(map.value("googleMap").toObject().value("type").toBool(), !baidu);
}

void TestTourConfigWriter::withoutSceneListParamsHoldsOnlyTheirOwnMembers()
{
    // Without a scene-list function, "scenesArr" and "groups" are missing. The project is also
    // empty, so "guide" and "sceneMap" are missing too and only the four members from the settings
    // remain.
    QVERIFY(write(false, false, nullptr));
    QStringList keys = decodedConfig().value("params").toObject().keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"bgMusic", "lazyAutoRotate", "menu", "styleIndex"}));
}

void TestTourConfigWriter::sceneMapsAreEarthThenPlansOfGroupsWithScenes()
{
    ProjectManger* project = ProjectManger::instance();
    SceneManage* onEarth = tourfixture::addScene(QSize());
    // This scene stays in the root group and is the only one marked as being on the map, so it
    // alone should appear in the first map's data.
    onEarth->editData()->exist_map = true;

    // A group per case: plan picture and scenes; no picture; no scenes.
    struct PlanCase {
        const char* file;
        bool withScene;
        bool listed;
    };
    // A plan is listed only if its group has both a picture and a scene. The first case has both,
    // and each of the others lacks one of them.
    const PlanCase cases[] = {{"hall.png", true, true}, {"", true, false}, {"cellar.png", false, false}};
    QList<GroupManger*> groups;
    QStringList listedIds;
    for (const PlanCase& c : cases) {
        auto* group = new GroupManger;
        project->addGroup(group);
        groups << group;
        // The picture is only named, not created on disk; the expected map and publish entry
        // follow from the name alone.
        group->getPlanMap()->editMapData()->file = QString::fromLatin1(c.file);
        if (c.withScene) {
            // A new scene starts in the root group, so it is moved from there into the group under
            // test.
            SceneManage* scene = tourfixture::addScene(QSize());
            QVERIFY(project->getRootGroup()->moveFamilyTo(scene, group, false));
        }
        if (c.listed)
            listedIds << group->getPlanMap()->getMapData()->sceneMapId;
    }

    QVERIFY(write(true, false));
    const QJsonArray maps = decodedConfig().value("params").toObject().value("sceneMap").toArray();
    // One map for the earth plus one for the hall's plan makes two.
    QCOMPARE(maps.size(), 1 + listedIds.size());
    // The earth map comes first and is recognised by not being of type "plane"; its data has one
    // entry although the project holds three scenes.
    QVERIFY(maps.at(0).toObject().value("type").toString() != QLatin1String("plane"));
    QCOMPARE(maps.at(0).toObject().value("data").toArray().size(), 1);
    QCOMPARE(maps.at(1).toObject().value("sceneMapId").toString(), listedIds.at(0));
    QCOMPARE(maps.at(1).toObject().value("src").toString(), QStringLiteral("./Map/hall.png"));
    // The listed plan's picture goes into the tour.
    QVERIFY(m_listed.targets().contains(QStringLiteral("/Map/hall.png")));
    QVERIFY(!m_listed.targets().contains(QStringLiteral("/Map/cellar.png")));

    // The project is closed first because it still refers to the groups; deleting them earlier
    // would leave it with dangling pointers.
    tourfixture::closeProject();
    qDeleteAll(groups);
}

void TestTourConfigWriter::unwritableFileIsReportedAndLeftAlone()
{
    // A folder where the file should be: nothing can replace it.
    QVERIFY(QDir().mkpath(TourConfigWriter::configFilePath() + "/keep"));
    StoreTourConfigSources sources(m_store, oneSceneList);
    // The writer is used directly because the helper only logs the error text, and here the text
    // itself is checked.
    TourConfigWriter writer;
    QVERIFY(!writer.write(sources, false, false));
    QVERIFY(writer.errorString().contains(TourConfigWriter::configFilePath()));
    QVERIFY(QFileInfo(TourConfigWriter::configFilePath() + "/keep").isDir());
}


// "link" is the address as entered, "value" what the hotspot must carry, and "service" whether it
// is marked for the edition's video service. If an id can be taken from the link, only the id is
// written; otherwise the whole address is written and the mark is false.
void TestTourConfigWriter::videoAddressesTheServiceCannotTakeAreWrittenThemselves_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("service");

    const QString file = QStringLiteral("https://cdn.example.org/media/trailer.mp4");
    QTest::newRow("home: a video file") << 1 << file << file << false;
    // Only the part between "id_" and the closing "==.html" is kept as the id.
    QTest::newRow("home: the service's page")
        << 1 << QStringLiteral("https://v.example.org/v_show/id_XNDk2MTU2MDA4==.html")
        << QStringLiteral("XNDk2MTU2MDA4") << true;
    QTest::newRow("home: a bare id") << 1 << QStringLiteral("XNDk2MTU2MDA4") << QStringLiteral("XNDk2MTU2MDA4") << true;
    QTest::newRow("home: another site's page") << 1 << QStringLiteral("https://video.example.org/watch/123")
                                               << QStringLiteral("https://video.example.org/watch/123") << false;
    QTest::newRow("other edition: a video file") << 0 << QStringLiteral("https://cdn.example.org/a.WEBM")
                                                 << QStringLiteral("https://cdn.example.org/a.WEBM") << false;
    QTest::newRow("other edition: the service's page")
        << 0 << QStringLiteral("https://www.example.org/watch?v=dQw4w9WgXcQ") << QStringLiteral("dQw4w9WgXcQ") << true;
    QTest::newRow("other edition: a bare id") << 0 << QStringLiteral("dQw4w9WgXcQ") << QStringLiteral("dQw4w9WgXcQ")
                                              << true;
    // The extra "&t=30" keeps the address from being taken as an id, so it is written whole,
    // including that part.
    QTest::newRow("other edition: a page with more after the id")
        << 0 << QStringLiteral("https://www.example.org/watch?v=dQw4w9WgXcQ&t=30")
        << QStringLiteral("https://www.example.org/watch?v=dQw4w9WgXcQ&t=30") << false;
    // With no link at all, the embed code takes its place as the value.
    QTest::newRow("empty: the embed code") << 1 << QString() << QStringLiteral("<iframe src='x'></iframe>") << false;
}

void TestTourConfigWriter::videoAddressesTheServiceCannotTakeAreWrittenThemselves()
{
    QFETCH(int, edition);
    QFETCH(QString, link);
    QFETCH(QString, value);
    QFETCH(bool, service);

    RunTimeInfo::instance()->setEdition(edition);
    SceneManage* scene = tourfixture::addScene(QSize());
    auto* video = new VedioLinkHotspot;
    video->editData()->link = link;
    // The code is set in every row, so the rows with a link also prove that the link goes before
    // the code.
    video->editData()->code = QStringLiteral("<iframe src='x'></iframe>");
    scene->addHotPoint(video);
    // The scene list here holds the real scene's JSON, as the hotspot is written by playerJson.
    // The mode passed to it follows from the list pointer: null means preview.
    QVERIFY(write(true, false, [scene](PublishFiles* publish) {
        Json::Value list(Json::objectValue);
        list["scenesArr"] = Json::Value(Json::arrayValue);
        list["scenesArr"].append(
            scene->playerJson(publish ? SceneManage::PublishMode : SceneManage::PreviewMode, publish));
        return list;
    }));

    // QJsonArray::at gives an undefined value for an index out of range, so a missing scene or
    // hotspot fails in the comparisons below and does not crash.
    const QJsonObject hot =
        decodedConfig().value("params").toObject().value("scenesArr").toArray().at(0).toObject().value("hots")
            .toArray().at(0).toObject();
    QCOMPARE(hot.value("type").toString(), QStringLiteral("video"));
    QCOMPARE(hot.value("value").toString(), value);
    // The mark has a different name in each edition. A missing member also reads as false, so the
    // rows expecting false accept it being left out.
    QCOMPARE(hot.value(edition == 1 ? "isYouku" : "isYouTube").toBool(), service);
}

ZLV_TEST_GUILESS_MAIN(TestTourConfigWriter)
#include "tst_tourconfigwriter.moc"
