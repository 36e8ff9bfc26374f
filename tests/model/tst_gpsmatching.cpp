/*
 * Follows a GPS position from the picture it is stored in to a scene's place on the map and into
 * the saved project. Before each test, small JPEGs are written, read back with ExifReader and
 * attached to scenes in the root group and a house group. The tests then use CoordinateConverter
 * directly or place scenes through GpsMatcher, and compare the scene data. They rely on the order
 * of the shared list m_withGps: hall in the root comes first, then attic and loft in the house.
 * The edition is shared by the whole process, so it is saved once at the start and put back after
 * each test.
 */
#include "coordinateconverter.h"
#include "exifjpegwriter.h"
#include "gpsmatcher.h"
#include "groupmanger.h"
#include "exifreader.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "runtimeinfo.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "zlvtestmain.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <limits>

using namespace scenefixture;

// Scenes placed on the earth map from the GPS positions of their pictures.
class TestGpsMatching : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conversions_data();
    void conversions();
    void theEditionChoosesTheMapCoordinates();
    void applyTo_data();
    void applyTo();
    void uncheckingKeepsTheMarkers();
    void positionsOffTheGlobeAreNotPlaced_data();
    void positionsOffTheGlobeAreNotPlaced();
    void placedScenesReachTheSavedFile();

private:
    // A scene whose picture is a small JPEG, with a GPS position or none,
    // read by the EXIF reader as the import does.
    SceneManage* sceneFromPicture(const QString& name, GroupManger* group, bool withGps);

    QTemporaryDir m_dir;
    int m_edition = 1;
    GroupManger* m_house = nullptr;
    QList<SceneManage*> m_withGps;
    QList<SceneManage*> m_without;
};

void TestGpsMatching::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_edition = RunTimeInfo::instance()->getEdition();
}

void TestGpsMatching::init()
{
    resetProject(m_dir.path());
    // Without clearing, first() and at(1) would still give the scenes of the previous test.
    m_withGps.clear();
    m_without.clear();
    GroupManger* root = ProjectManger::instance()->getRootGroup();
    m_house = makeGroup();
    // Root: one with a position, one without; house: two with, one without.
    m_withGps << sceneFromPicture(QStringLiteral("hall"), root, true);
    m_without << sceneFromPicture(QStringLiteral("yard"), root, false);
    m_withGps << sceneFromPicture(QStringLiteral("attic"), m_house, true);
    m_without << sceneFromPicture(QStringLiteral("cellar"), m_house, false);
    m_withGps << sceneFromPicture(QStringLiteral("loft"), m_house, true);
}

void TestGpsMatching::cleanup()
{
    // Qt Test runs cleanup after a failed test too, so an edition set halfway through a test does
    // not leak into the next.
    RunTimeInfo::instance()->setEdition(m_edition);
    releaseAll();
}

SceneManage* TestGpsMatching::sceneFromPicture(const QString& name, GroupManger* group, bool withGps)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".jpg"));
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The group's size before the scene is added spreads the latitudes: in the house, attic gets
    // 31.2 as scene 0 and loft 31.202 as scene 2, with cellar between them.
    const double lat = 31.2 + 0.001 * group->getScenes().size();
    if (withGps)
        ExifJpegWriter::writeJpegWithGps(path, picture, lat, 121.5);
    else
        picture.save(path, "JPG");
    SceneManage* scene = makeScene(name);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        ExifReader exif;
        // Only a successful parse fills in the position; for a picture without one the fields keep
        // their starting values, which applyTo expects to be 0.
        if (exif.parseFrom(reinterpret_cast<const unsigned char*>(bytes.constData()), quint32(bytes.size()))
            == ExifReader::Parsed) {
            scene->editData()->exifLng = exif.longitude();
            scene->editData()->exifLat = exif.latitude();
        }
    }
    group->addScene(scene);
    return scene;
}

void TestGpsMatching::conversions_data()
{
    QTest::addColumn<bool>("bd09");
    QTest::addColumn<double>("lng");
    QTest::addColumn<double>("lat");
    // A negative expected longitude is a marker, not a coordinate: the row then checks that the
    // offset was added instead of comparing fixed numbers.
    QTest::addColumn<double>("expectedLng");
    QTest::addColumn<double>("expectedLat");
    QTest::newRow("GCJ-02 outside China stays") << false << 10.0 << 10.0 << 10.0 << 10.0;
    QTest::newRow("GCJ-02 Shanghai") << false << 121.5 << 31.2 << 121.504429 << 31.197967;
    QTest::newRow("BD-09 Shanghai") << true << 121.5 << 31.2 << 121.511018 << 31.203611;
    // The origin lies outside the GCJ-02 area, so only the BD-09 step moves it, to 0.0065, 0.006.
    // A scene without a position would land there if its zeros were converted, which applyTo
    // guards against.
    QTest::newRow("BD-09 at the origin: only its own step") << true << 0.0 << 0.0 << 0.0065 << 0.006;
    QTest::newRow("GCJ-02 north edge is inside") << false << 121.5 << 55.8271 << -1.0 << -1.0;
    QTest::newRow("GCJ-02 past the north edge stays") << false << 121.5 << 55.8272 << 121.5 << 55.8272;
}

void TestGpsMatching::conversions()
{
    QFETCH(bool, bd09);
    QFETCH(double, lng);
    QFETCH(double, lat);
    QFETCH(double, expectedLng);
    QFETCH(double, expectedLat);
    const LngLat result = bd09 ? CoordinateConverter::wgs84ToBd09(lng, lat) : CoordinateConverter::wgs84ToGcj02(lng, lat);
    if (expectedLng < 0) {
        // Inside the box: the offset is added.
        const LngLat offset = CoordinateConverter::gcj02Offset(lng, lat);
        // An offset of zero would make the two sums below hold even for a point that was not
        // moved.
        QVERIFY(offset.lng() != 0.0);
        QCOMPARE(result.lng(), lng + offset.lng());
        QCOMPARE(result.lat(), lat + offset.lat());
        return;
    }
    // The expected values have six decimals, so half a unit of the last one, 5e-7, is allowed.
    // QCOMPARE is far stricter and would reject the rounded numbers.
    QVERIFY2(qAbs(result.lng() - expectedLng) < 5e-7, qPrintable(QString::number(result.lng(), 'f', 9)));
    QVERIFY2(qAbs(result.lat() - expectedLat) < 5e-7, qPrintable(QString::number(result.lat(), 'f', 9)));
}

void TestGpsMatching::theEditionChoosesTheMapCoordinates()
{
    SceneManage* hall = m_withGps.first();
    // Points at the scene's live data, so the values read after each call to place are the new
    // ones.
    const SCENE_DATA* d = hall->getData();
    // The same scene is placed twice, and the second result must again come from the raw EXIF
    // position, not from the coordinates of the first.
    for (int edition : {1, 0}) {
        RunTimeInfo::instance()->setEdition(edition);
        QVERIFY(GpsMatcher::place(hall, RunTimeInfo::instance()->getEdition()));
        const LngLat expected = edition == 1 ? CoordinateConverter::wgs84ToBd09(d->exifLng, d->exifLat)
                                             : CoordinateConverter::wgs84ToGcj02(d->exifLng, d->exifLat);
        QCOMPARE(d->lng, expected.lng());
        QCOMPARE(d->lat, expected.lat());
    }
}

void TestGpsMatching::applyTo_data()
{
    // A plain int, so that a row can also pass 7, which is none of the scopes.
    QTest::addColumn<int>("scope");
    QTest::addColumn<QStringList>("placed");
    QTest::newRow("current scene") << int(GpsMatcher::CurrentScene) << QStringList{"attic"};
    QTest::newRow("current group") << int(GpsMatcher::CurrentGroup) << QStringList{"attic", "loft"};
    // The order counts, as the test compares lists: the root's scene comes before those of the
    // house.
    QTest::newRow("all scenes") << int(GpsMatcher::AllScenes) << QStringList{"hall", "attic", "loft"};
    QTest::newRow("a scope out of range is the current scene") << 7 << QStringList{"attic"};
}

void TestGpsMatching::applyTo()
{
    QFETCH(int, scope);
    QFETCH(QStringList, placed);
    SceneManage* attic = m_withGps.at(1);
    const QList<SceneManage*> result = GpsMatcher::apply(true, scope, attic, 1);
    QStringList names;
    for (SceneManage* scene : result)
        names << scene->getData()->sceneName;
    QCOMPARE(names, placed);

    // Goes through all five scenes, so a scene with a position but outside the scope, such as hall
    // for the current group, must be untouched as well.
    for (SceneManage* scene : m_withGps + m_without) {
        const SCENE_DATA* d = scene->getData();
        const bool isPlaced = placed.contains(d->sceneName);
        QCOMPARE(d->exist_map, isPlaced);
        QCOMPARE(d->isAutoMapLoc, isPlaced);
        if (isPlaced) {
            const LngLat expected = CoordinateConverter::wgs84ToBd09(d->exifLng, d->exifLat);
            QCOMPARE(d->lng, expected.lng());
            QCOMPARE(d->lat, expected.lat());
            QCOMPARE(d->RadarAngle, 0.0);
        } else {
            // Never moved to the converted origin.
            QCOMPARE(d->lng, 121.48);
            QCOMPARE(d->lat, 31.22);
        }
    }
    // The scenes without a position really had none in their pictures.
    for (SceneManage* scene : m_without) {
        QCOMPARE(scene->getData()->exifLng, 0.0);
        QVERIFY(!GpsMatcher::hasGpsPosition(scene));
    }
}

void TestGpsMatching::positionsOffTheGlobeAreNotPlaced_data()
{
    // Latitude comes first in these rows, the other way round from the conversion rows.
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    QTest::newRow("longitude -999") << 31.2 << -999.0;
    QTest::newRow("latitude 90.5") << 90.5 << 121.5;
    // Every comparison with NaN is false, so a check that only asks whether the value is above 90
    // or below -90 would let it through.
    QTest::newRow("latitude not a number") << std::numeric_limits<double>::quiet_NaN() << 121.5;
    QTest::newRow("longitude infinite") << 31.2 << std::numeric_limits<double>::infinity();
}

void TestGpsMatching::positionsOffTheGlobeAreNotPlaced()
{
    QFETCH(double, lat);
    QFETCH(double, lng);
    // As a project file written before values were checked may carry them.
    SceneManage* attic = m_withGps.at(1);
    attic->editData()->exifLat = lat;
    attic->editData()->exifLng = lng;
    QVERIFY(!GpsMatcher::hasGpsPosition(attic));
    // A refused placement must return false and also leave the marker flag and the longitude as
    // they were.
    QVERIFY(!GpsMatcher::place(attic, 1));
    QVERIFY(!attic->getData()->exist_map);
    QCOMPARE(attic->getData()->lng, 121.48);
    QVERIFY(!GpsMatcher::apply(true, GpsMatcher::CurrentScene, attic, 1).contains(attic));
}

void TestGpsMatching::uncheckingKeepsTheMarkers()
{
    SceneManage* attic = m_withGps.at(1);
    GpsMatcher::apply(true, GpsMatcher::AllScenes, attic, 1);
    // Copied before unchecking, to show afterwards that the marker has not moved.
    const double lng = attic->getData()->lng;
    // Unchecking places nothing, so the returned list is empty even though the scenes of the group
    // change their flag.
    QVERIFY(GpsMatcher::apply(false, GpsMatcher::CurrentGroup, attic, 1).isEmpty());
    for (SceneManage* scene : m_house->getScenes())
        QVERIFY(!scene->getData()->isAutoMapLoc);
    QVERIFY(m_withGps.first()->getData()->isAutoMapLoc); // another group: untouched
    QVERIFY(attic->getData()->exist_map);
    QCOMPARE(attic->getData()->lng, lng);
}

void TestGpsMatching::placedScenesReachTheSavedFile()
{
    ProjectManger* project = ProjectManger::instance();
    SceneManage* attic = m_withGps.at(1);
    // The scope is kept in the project apart from the apply call, so it is set on its own for the
    // save to carry it.
    project->setAutoGPSScope(GpsMatcher::CurrentGroup);
    GpsMatcher::apply(true, GpsMatcher::CurrentGroup, attic, 1);
    const QString file = m_dir.filePath(QStringLiteral("tour.zlv"));
    QVERIFY(projecttest::saveAndWait(file));
    const Json::Value saved = projecttest::parseFile(file);
    QCOMPARE(saved["AutoGPSScope"].asInt(), 1);
    int found = 0;
    for (const Json::Value& group : saved["groups"]) {
        for (const Json::Value& scene : group["scenesArr"]) {
            // Each saved scene is matched to its model by id, so the comparison does not depend on
            // the order in the file.
            SceneManage* model = project->findScene(scene["sceneId"].asInt());
            QVERIFY(model);
            const SCENE_DATA* d = model->getData();
            QCOMPARE(scene["exist_map"].asBool(), d->exist_map);
            QCOMPARE(scene["isAutoMapLoc"].asBool(), d->isAutoMapLoc);
            QCOMPARE(scene["lng"].asDouble(), d->lng);
            QCOMPARE(scene["lat"].asDouble(), d->lat);
            QCOMPARE(scene["exifLng"].asDouble(), d->exifLng);
            found += scene["isAutoMapLoc"].asBool() ? 1 : 0;
        }
    }
    // Attic and loft. Hall has a position too but is in the root group, outside the scope; the
    // count also fails if the loops find no scenes.
    QCOMPARE(found, 2);
}

ZLV_TEST_MAIN(TestGpsMatching)
#include "tst_gpsmatching.moc"
