/*
 * Builds a small project in the model, has the configuration writer turn it into text, and
 * compares what the player's own reading code makes of that text with the values put in. Nothing
 * is published and no browser starts: node runs a short script that takes the configuration on
 * stdin and prints the earth map, floor plans and guide as JSON. The project and the dialog
 * settings are singletons shared by the test, the fixture and the writer, so the model must be
 * complete before the writer runs. The three scenes are set up differently, so that each map has
 * to pick out its own two.
 */
#include "groupmanger.h"
#include "guidepoint.h"
#include "maindlgconfig.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// The floor plan, earth map and guided tour of a published configuration,
// written by the real configuration writer, read as the published tour reads
// them (player/src/tour/mapguideconfig.js run by node).
namespace {

// Reads the configuration text on stdin and prints what the tour makes of it.
const char* kReaderScript = R"(
import { readEarthMap, readFloorPlans, readGuide, sceneGroups } from '%1/player/src/tour/mapguideconfig.js';
let text = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => { text += chunk; });
process.stdin.on('end', () => {
    const config = JSON.parse(text);
    const groups = sceneGroups(config);
    const ids = new Set(groups.keys());
    const plans = readFloorPlans(config, groups).map((plan) => ({ ...plan, groups: [...plan.groups] }));
    console.log(JSON.stringify({ earth: readEarthMap(config, ids), plans, guide: readGuide(config, ids) }));
});
)";

// Appends the point to the open project's guide, so the order of calls is the order of the tour.
// The scene id is stored as text, though the reader is expected to give it back as a number. The
// view holds pan, tilt and field of view; an empty list stands for a point with no view of its
// own.
GuidePoint* addGuidePoint(const QString& title, const SceneManage* scene, const QList<double>& view, int duration)
{
    auto* point = new GuidePoint;
    point->title = title;
    point->sceneId = QString::number(scene->getSceneId());
    point->pos = view;
    point->duration = duration;
    ProjectManger::instance()->m_guidePoints << point;
    return point;
}

} // namespace

class TestPublishedMapsGuide : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void tourReadsTheWrittenMapsAndGuide();

private:
    QString m_node;
    QTemporaryDir m_dir;
};

// Only node is needed: the script imports the player's source modules, so no built player is
// looked for.
void TestPublishedMapsGuide::initTestCase()
{
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (m_node.isEmpty())
        QSKIP("node is not installed");
    QVERIFY(m_dir.isValid());
}

void TestPublishedMapsGuide::cleanupTestCase()
{
    tourfixture::closeProject();
}

void TestPublishedMapsGuide::tourReadsTheWrittenMapsAndGuide()
{
    tourfixture::openProject(m_dir.path() + QStringLiteral("/project"));
    ProjectManger* project = ProjectManger::instance();
    SceneManage* hall = tourfixture::addScene(QSize());
    SceneManage* stairs = tourfixture::addScene(QSize());
    SceneManage* roof = tourfixture::addScene(QSize());

    // The dot inside the name checks that the picture's path keeps its whole file name. The size
    // of 800 x 400 is what the radar fractions below are multiplied by.
    MapData* plan = project->getRootGroup()->getPlanMap()->editMapData();
    plan->name = QStringLiteral("ground.floor");
    plan->file = QStringLiteral("ground.floor.png");
    plan->width = 800;
    plan->height = 400;
    // The hall is on both maps. Its radar comes out at 0.25 * 800 = 200 across and 0.5 * 400 = 200
    // down. The two pans differ on purpose: the plan's radar must face scenePan (200) and the
    // earth map's place scenePanWeb (90).
    SCENE_DATA* h = hall->editData();
    h->exit_flag = true;
    h->scaleWidth = 0.25;
    h->scaleHeight = 0.5;
    h->angleInPlan = 45;
    h->scenePan = 200;
    h->exist_map = true;
    h->lng = 121.5;
    h->lat = 31.2;
    h->RadarAngle = 30;
    h->scenePanWeb = 90;
    // On the floor plan only, at 0.75 * 800 = 600 and 0.1 * 400 = 40. Its scenePan is left alone,
    // and the radar is expected to face 180.
    SCENE_DATA* s = stairs->editData();
    s->exit_flag = true;
    s->scaleWidth = 0.75;
    s->scaleHeight = 0.1;
    s->angleInPlan = 270;
    // On the earth map only, with a negative longitude to see that the sign is kept.
    roof->editData()->exist_map = true;
    roof->editData()->lng = -0.13;
    roof->editData()->lat = 51.51;

    // The stairs come first though they are the second scene, so the guide must keep its own order
    // and not that of the scenes.
    addGuidePoint(QStringLiteral("Stairs"), stairs, {100, 10, 90}, 3);
    addGuidePoint(QStringLiteral("Hall"), hall, {}, 0);
    project->m_guideSetting.hideUI = false;
    project->m_guideSetting.loop = true;
    project->m_guideSetting.closeAudio = true;

    MainDlgConfig* store = MainDlgConfig::instance();
    // Lists just these three scenes. A null publish asks for the preview form of each scene. The
    // lambda holds the local scene pointers by reference, so it must not be called after this
    // method returns.
    StoreTourConfigSources sources(store, [&](PublishFiles* publish) {
        Json::Value list(Json::objectValue);
        list["scenesArr"] = Json::Value(Json::arrayValue);
        for (SceneManage* scene : {hall, stairs, roof})
            list["scenesArr"].append(
                scene->playerJson(publish ? SceneManage::PublishMode : SceneManage::PreviewMode, publish));
        list["groups"] = Json::Value(Json::arrayValue);
        return list;
    });
    TourConfigWriter writer;
    QVERIFY2(writer.write(sources, true, true), qPrintable(writer.errorString()));

    QProcess reader;
    // Node takes import statements in an -e script only when told that the input is a module. The
    // source folder replaces %1 in the import path.
    reader.start(m_node, {QStringLiteral("--input-type=module"), QStringLiteral("-e"),
                          QString::fromLatin1(kReaderScript).arg(QStringLiteral(ZLV_SOURCE_DIR))});
    QVERIFY(reader.waitForStarted());
    reader.write(tourfixture::readTourConfigText());
    // The script parses its input when stdin ends. Without this close it would keep waiting until
    // the time limit below.
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished(60000));
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();

    const int hallId = hall->getSceneId();
    const int stairsId = stairs->getSceneId();
    const int roofId = roof->getSceneId();
    const QJsonObject earth = read.value("earth").toObject();
    QCOMPARE(earth.value("zoom").toInt(), project->m_earthMap->getMapData()->zoom);
    const QJsonArray places = earth.value("places").toArray();
    QCOMPARE(places.size(), 2);
    // Places follow the order of the scenes, so the hall is first and the roof second; the stairs
    // have no place here.
    QCOMPARE(places.at(0).toObject(),
             (QJsonObject{{"sceneId", hallId}, {"title", ""}, {"lng", 121.5}, {"lat", 31.2}, {"angle", 30},
                          {"facing", 90}, {"icon", "HotPoint/map_02.png"}}));
    QCOMPARE(places.at(1).toObject().value("sceneId").toInt(), roofId);

    // Radars stand at their fractions of the picture's own size.
    const QJsonArray plans = read.value("plans").toArray();
    QCOMPARE(plans.size(), 1);
    const QJsonObject floor = plans.at(0).toObject();
    QCOMPARE(floor.value("picture").toString(), QStringLiteral("Map/ground.floor.png"));
    QCOMPARE(floor.value("width").toDouble(), 800.0);
    QCOMPARE(floor.value("height").toDouble(), 400.0);
    QCOMPARE(floor.value("groups").toArray(), QJsonArray{hall->getData()->groupId});
    const QJsonArray radars{
        QJsonObject{{"sceneId", hallId}, {"title", hall->getSceneName()}, {"x", 200}, {"y", 200}, {"angle", 45},
                    {"facing", 200}},
        QJsonObject{{"sceneId", stairsId}, {"title", stairs->getSceneName()}, {"x", 600}, {"y", 40}, {"angle", 270},
                    {"facing", 180}}};
    QCOMPARE(floor.value("radars").toArray(), radars);

    const QJsonObject guide = read.value("guide").toObject();
    const QJsonObject settings{{"initPlay", true}, {"hideUI", false}, {"loop", true}, {"closeAudio", true}};
    // Settings are compared one by one because the guide object also holds the points, checked
    // next.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        QCOMPARE(guide.value(it.key()), it.value());
    // The hall's empty view must arrive as null, not as a view of zeros.
    const QJsonArray points{
        QJsonObject{{"id", project->m_guidePoints.at(0)->id}, {"name", "Stairs"}, {"sceneId", stairsId},
                    {"view", QJsonObject{{"pan", 100}, {"tilt", 10}, {"fov", 90}}}, {"duration", 3}},
        QJsonObject{{"id", project->m_guidePoints.at(1)->id}, {"name", "Hall"}, {"sceneId", hallId},
                    {"view", QJsonValue::Null}, {"duration", 0}}};
    QCOMPARE(guide.value("points").toArray(), points);
}

ZLV_TEST_MAIN(TestPublishedMapsGuide)
#include "tst_publishedmapsguide.moc"
