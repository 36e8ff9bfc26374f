/*
 * Checks how guide points get their ids, what JSON they turn into and how stored points and guide
 * settings are read back. Points come from the constructor, from a stored object or with an id set
 * by hand, and the one shared project takes them in through addGuidePoint or through
 * addGuidePointWithUniqueId, which renumbers a point whose id is taken. GuideJson builds the JSON
 * values, while GuideFileFormat reads and writes the stored form. The first test expects the id
 * counter at its start value, so no point may be made before it.
 */
#include "guidefileformat.h"
#include "guidejson.h"
#include "guidepoint.h"
#include "projectmanger.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QSet>

class TestGuidePoint : public QObject
{
    Q_OBJECT

private slots:
    // The project outlives the single test, so its points are dropped here; otherwise guideJson
    // would not be null at the start of a later test.
    void cleanup() { ProjectManger::instance()->clearProject(); }

    void constructorCountsDownAndSkipsIdsOfTheGuide();
    void pointJsonHasPosOnlyWithAView();
    void guideJsonIsNullWithoutPoints();
    void storedPointReadsBackWithThreeViewNumbers_data();
    void storedPointReadsBackWithThreeViewNumbers();
    void guideSettingsRules_data();
    void guideSettingsRules();
    void idsNeverRepeatWhetherMadeLoadedOrGiven();
};

void TestGuidePoint::constructorCountsDownAndSkipsIdsOfTheGuide()
{
    ProjectManger* project = ProjectManger::instance();
    auto* first = new GuidePoint;
    QCOMPARE(first->id, -20000);
    QVERIFY(first->title.isEmpty());
    QVERIFY(first->sceneId.isEmpty());
    QVERIFY(first->pos.isEmpty());
    QCOMPARE(first->duration, 5);
    project->addGuidePoint(first);

    // A loaded point already holds the next two values.
    auto* loaded = new GuidePoint;
    // The counter gives -20001, then the id is set to -20003. That leaves -20001 unused and puts a
    // taken id just ahead of the counter.
    QCOMPARE(loaded->id, -20001);
    loaded->id = -20003;
    project->addGuidePoint(loaded);
    auto* second = new GuidePoint;
    // The next value is -20002 and not the unused -20001, because the counter only moves down.
    QCOMPARE(second->id, -20002);
    project->addGuidePoint(second);
    // The turn of -20003 has come, but loaded holds it in the guide, so the constructor goes on to
    // -20004.
    auto* third = new GuidePoint;
    QCOMPARE(third->id, -20004);
    // This point was not handed to the project, so the test still owns it.
    delete third;
}

// A point without a view must not gain a pos of zeros, so the key is left out while the list is
// empty. The title holds quotes and an accent to show that both come through unchanged.
void TestGuidePoint::pointJsonHasPosOnlyWithAView()
{
    GuidePoint point;
    point.title = QStringLiteral("Entrée \"1\"");
    point.sceneId = "1001";
    point.duration = 8;
    Json::Value json = GuideJson::pointJson(&point);
    QCOMPARE(json["id"].asInt(), point.id);
    QCOMPARE(ZLVJson::toQString(json["title"]), point.title);
    QVERIFY(json["sceneId"].isString());
    QCOMPARE(json["duration"].asInt(), 8);
    QVERIFY(!json.isMember("pos"));

    // The list order is pan, tilt, fov. readPoint fills it in the same order.
    point.pos = {10.0, -5.5, 90.0};
    json = GuideJson::pointJson(&point);
    QCOMPARE(json["pos"]["pan"].asDouble(), 10.0);
    QCOMPARE(json["pos"]["tilt"].asDouble(), -5.5);
    QCOMPARE(json["pos"]["fov"].asDouble(), 90.0);
    // The stored form of this point equals the GuideJson form, so a key changed in one of them has
    // to change in the other.
    QCOMPARE(GuideFileFormat::writePoint(&point), json);
}

void TestGuidePoint::guideJsonIsNullWithoutPoints()
{
    ProjectManger* project = ProjectManger::instance();
    // An empty guide gives a null value, not an object with an empty array.
    QVERIFY(project->guideJson().isNull());
    auto* a = new GuidePoint;
    auto* b = new GuidePoint;
    project->addGuidePoint(a);
    project->addGuidePoint(b);
    const Json::Value guide = project->guideJson();
    QCOMPARE(guide["guide"].size(), 2u);
    // Points come out in the order in which they were added.
    QCOMPARE(guide["guide"][0]["id"].asInt(), a->id);
    QCOMPARE(guide["guide"][1]["id"].asInt(), b->id);

    // Four flags go in and five keys are checked: initPlay is expected to be true as well.
    const Json::Value settings = GuideJson::settingJson(true, false, true, false);
    QVERIFY(settings["type"].asBool());
    QVERIFY(settings["initPlay"].asBool());
    QVERIFY(!settings["hideUI"].asBool());
    QVERIFY(settings["loop"].asBool());
    QVERIFY(!settings["closeAudio"].asBool());
}

void TestGuidePoint::storedPointReadsBackWithThreeViewNumbers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("sceneId");
    QTest::addColumn<QList<double>>("pos");
    QTest::addColumn<int>("duration");

    QTest::newRow("full") << QByteArray(R"({"id":-20007,"title":"t","sceneId":"1002",)"
                                        R"("pos":{"pan":1.5,"tilt":2,"fov":70},"duration":9})")
                          << -20007 << "1002" << QList<double>{1.5, 2, 70} << 9;
    // Without pos the reader fills in three zeros, while the constructor leaves the list empty.
    // The missing duration becomes 5.
    QTest::newRow("no pos") << QByteArray(R"({"id":-20008,"sceneId":"1003"})")
                            << -20008 << "1003" << QList<double>{0, 0, 0} << 5;
    // Missing view numbers are filled in one by one, so tilt 4 alone gives {0, 4, 0}.
    QTest::newRow("partial pos") << QByteArray(R"({"id":-1,"pos":{"tilt":4}})")
                                 << -1 << "" << QList<double>{0, 4, 0} << 5;
    // Values of the wrong type are replaced, not reported: the id "x" becomes 0, the array yields
    // no view numbers and so gives zeros, and "long" falls back to 5.
    QTest::newRow("wrong types") << QByteArray(R"({"id":"x","pos":[1,2,3],"duration":"long"})")
                                 << 0 << "" << QList<double>{0, 0, 0} << 5;
}

void TestGuidePoint::storedPointReadsBackWithThreeViewNumbers()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, id);
    QFETCH(QString, sceneId);
    QFETCH(QList<double>, pos);
    QFETCH(int, duration);

    Json::Value object;
    QVERIFY(ZLVJson::parse(stored, &object));
    // The caller owns the returned point; no guide holds it, so it is deleted below.
    GuidePoint* point = GuideFileFormat::readPoint(object);
    QCOMPARE(point->id, id);
    QCOMPARE(point->sceneId, sceneId);
    QCOMPARE(point->pos, pos);
    QCOMPARE(point->duration, duration);
    delete point;
}

void TestGuidePoint::guideSettingsRules_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QList<bool>>("settings");

    // The values the four flags hold before the read. When the read returns false, all of them
    // must still be like this.
    const QList<bool> before{false, true, true, true};
    QTest::newRow("missing") << QByteArray("null") << false << before;
    QTest::newRow("not an object") << QByteArray("[true]") << false << before;
    // An empty object can be read and sets the defaults. Each is the opposite of the value in
    // before, so a flag left unset would show.
    QTest::newRow("empty") << QByteArray("{}") << true << QList<bool>{true, false, false, false};
    QTest::newRow("full") << QByteArray(R"({"InitialDisplayMode":false,"hideUI":true,"loop":false,"closeAudio":true})")
                          << true << QList<bool>{false, true, false, true};
}

void TestGuidePoint::guideSettingsRules()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, read);
    QFETCH(QList<bool>, settings);

    Json::Value object;
    QVERIFY(ZLVJson::parse(stored, &object));
    bool mode = false, hideUI = true, loop = true, closeAudio = true;
    QCOMPARE(GuideFileFormat::readSettings(object, &mode, &hideUI, &loop, &closeAudio), read);
    QCOMPARE((QList<bool>{mode, hideUI, loop, closeAudio}), settings);

    const Json::Value written = GuideFileFormat::writeSettings(mode, hideUI, loop, closeAudio);
    // The second read starts from the opposite values, so a flag that was not written or not read
    // is noticed. In the "missing" row {false, true, true, true} is written and the read starts
    // from {true, false, false, false}.
    bool m2 = !mode, h2 = !hideUI, l2 = !loop, c2 = !closeAudio;
    QVERIFY(GuideFileFormat::readSettings(written, &m2, &h2, &l2, &c2));
    QCOMPARE((QList<bool>{m2, h2, l2, c2}), settings);
}

void TestGuidePoint::idsNeverRepeatWhetherMadeLoadedOrGiven()
{
    ProjectManger* project = ProjectManger::instance();
    // A file that holds an id twice, and ids the counter is about to give.
    Json::Value stored;
    QVERIFY(ZLVJson::parse(QByteArray(R"([{"id":-20050,"title":"a"},{"id":-20050,"title":"b"},)"
                                      R"({"id":-20051,"title":"c"}])"),
                           &stored));
    // One entry for each added point, true when its id had to be replaced.
    QList<bool> renewed;
    for (const Json::Value& element : stored)
        renewed << project->addGuidePointWithUniqueId(GuideFileFormat::readPoint(element));
    // Only the second -20050 is renewed. Its new id must not be -20051, or the third point, which
    // brings that id along, would have to change too.
    QCOMPARE(renewed, (QList<bool>{false, true, false}));
    QCOMPARE(project->m_guidePoints.at(0)->id, -20050);
    QCOMPARE(project->m_guidePoints.at(2)->id, -20051);

    // A point the page made with an id the guide already holds.
    auto* fromPage = new GuidePoint;
    // The third stored point has this id, so the page's point is the one that gets a new id.
    fromPage->id = -20051;
    QVERIFY(project->addGuidePointWithUniqueId(fromPage));
    // Constructed points after them all.
    for (int i = 0; i < 60; ++i)
        project->addGuidePoint(new GuidePoint);

    // A set drops duplicates, so equal sizes mean that no id occurs twice. Sixty constructed
    // points take the counter from about -20000 past -20050 and -20051, where it has to skip.
    QSet<int> ids;
    for (const GuidePoint* point : project->m_guidePoints)
        ids.insert(point->id);
    QCOMPARE(ids.size(), project->m_guidePoints.size());
    // The same point is not listed twice either.
    QVERIFY(!project->addGuidePointWithUniqueId(fromPage));
    QCOMPARE(project->m_guidePoints.count(fromPage), 1);
}

// The class with Q_OBJECT is declared in this .cpp, so the .moc output has to be included below
// it.
ZLV_TEST_GUILESS_MAIN(TestGuidePoint)
#include "tst_guidepoint.moc"
