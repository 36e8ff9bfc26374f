// The guided tour's key points keep their times from the project file to
// the tour's configuration; a file of an earlier version that leaves a
// point's time out gives that point the default time, never none.
#include "guidepoint.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// Each data row gets its own temporary project and a fresh settings instance, so no time can carry
// over from the row before.
class TestGuideTimes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storedTimesReachTheTour_data();
    void storedTimesReachTheTour();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestGuideTimes::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(m_dir->path() + QStringLiteral("/tour"));
    MainDlgConfig::instance()->resetDefaults();
}

void TestGuideTimes::cleanup()
{
    // The project is closed and the settings instance destroyed while the folder is still there;
    // the folder goes last.
    tourfixture::closeProject();
    MainDlgConfig::destroyInstance();
    m_dir.reset();
}

void TestGuideTimes::storedTimesReachTheTour_data()
{
    QTest::addColumn<QList<int>>("stored");     // -1: the file has no time for the point
    QTest::addColumn<QList<int>>("inTheTour");
    QTest::newRow("every time stored") << QList<int>{2, 1, 9} << QList<int>{2, 1, 9};
    QTest::newRow("earlier version: no time for the last point") << QList<int>{2, 1, -1} << QList<int>{2, 1, 5};
    QTest::newRow("earlier version: no times at all") << QList<int>{-1, -1} << QList<int>{5, 5};
}

void TestGuideTimes::storedTimesReachTheTour()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, inTheTour);
    ProjectManger* project = ProjectManger::instance();
    for (int i = 0; i < stored.size(); ++i) {
        auto* point = new GuidePoint;
        point->title = QStringLiteral("point %1").arg(i + 1);
        point->sceneId = QStringLiteral("1001");
        point->pos = {10.0 * i, 0, 90};
        // The -1 of a row is a mark for this test, not a time: such a point is saved with 0 and
        // its member is cut out of the file further down.
        point->duration = qMax(0, stored.at(i));
        project->addGuidePoint(point);
    }
    const QString projectFile = project->m_projectFilePath;
    QVERIFY(projecttest::saveAndWait(projectFile));

    // The file as an earlier version left it.
    Json::Value root = projecttest::parseFile(projectFile);
    // Checked before the loop below, because indexing a JSON array past its end would add an empty
    // entry instead of failing.
    QCOMPARE(int(root["guide"].size()), stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        if (stored.at(i) < 0)
            root["guide"][i].removeMember("duration");
    }
    QVERIFY(projecttest::writeAll(projectFile, QByteArray::fromStdString(ZLVJson::toStyledString(root))));
    // The points made above are dropped, so the times checked at the end can come from the file
    // alone.
    project->clearProject();
    QVERIFY(projecttest::loadAndWait(projectFile));
    QCOMPARE(project->m_guidePoints.size(), stored.size());

    // The function returns an empty array for its part of the configuration, as this test reads
    // nothing but params.guide.
    StoreTourConfigSources sources(MainDlgConfig::instance(), [](PublishFiles*) { return Json::Value(Json::arrayValue); });
    TourConfigWriter writer;
    QVERIFY2(writer.write(sources, false, true), qPrintable(writer.errorString()));
    const QJsonObject config = QJsonDocument::fromJson(tourfixture::readTourConfigText()).object();
    const QJsonArray points = config.value("params").toObject().value("guide").toArray();
    QList<int> times;
    // A duration that is missing or not a number becomes -1, which no expected list holds, so a
    // left-out time fails the comparison.
    for (const QJsonValue& point : points)
        times << point.toObject().value("duration").toInt(-1);
    // For the row {2, 1, -1} the third point is saved with 0, loses its member, and must come out
    // here as 5, not 0.
    QCOMPARE(times, inTheTour);
}

ZLV_TEST_MAIN(TestGuideTimes)
#include "tst_guidetimes.moc"
