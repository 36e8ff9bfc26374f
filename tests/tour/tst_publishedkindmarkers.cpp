// label: e2e
// timeout: 900
// Publishes a scene holding one new hotspot of each of the eleven kinds, as
// the scene editor makes them (the kinds' default styles), and shows the
// tour in headless chromium (player/e2e/tourkindmarkers.js): every marker's
// picture loads, and no two kinds show the same picture.
#include "abstracthotspot.h"
#include "hotspotcreator.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "scenemanage.h"
#include "storetourconfigsources.h"
#include "threadobject.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "tourscenelist.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Names three things that must agree: the store's file name, the publish worker's file name, and
// the folder and page the browser test is sent to (publish/kinds and kinds.html).
const QString kOutputName = QStringLiteral("kinds");


} // namespace

class TestPublishedKindMarkers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyKindShowsAMarkerOfItsOwn();

private:
    QString m_node;
    // QTemporaryDir deletes its folder when the test object is destroyed, which comes after
    // cleanupTestCase has closed the project kept inside it.
    QTemporaryDir m_dir;
};

void TestPublishedKindMarkers::initTestCase()
{
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    // A QSKIP in initTestCase skips the test functions too, so a machine without node reports a
    // skip and not a failure.
    if (m_node.isEmpty())
        QSKIP("node is not installed");
    if (!QFileInfo::exists(QStringLiteral(ZLV_APP_DIR "/player/index.html")))
        QSKIP("the player is not built");
    QVERIFY(m_dir.isValid());
}

void TestPublishedKindMarkers::cleanupTestCase()
{
    tourfixture::closeProject();
}

void TestPublishedKindMarkers::everyKindShowsAMarkerOfItsOwn()
{
    const QString projectDir = m_dir.path() + QStringLiteral("/project");
    tourfixture::openProject(projectDir);
    QVERIFY(tourfixture::giveDefaultLogo(projectDir));
    SceneManage* scene = tourfixture::addScene(QSize(2048, 1024));
    QVERIFY(scene);
    // Beside the panorama, its preview and thumbnail, as an import writes them.
    const QString sceneFolder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/%1/").arg(scene->getSceneId());
    // The panorama is read back from the scene's folder. A missing or unreadable pano.jpg gives a
    // null image, which stays null when scaled and cannot be saved, so the next check catches it.
    // Both smaller pictures keep the 2:1 shape.
    const QImage preview = QImage(sceneFolder + QStringLiteral("pano.jpg")).scaled(1024, 512);
    QVERIFY(preview.save(sceneFolder + QStringLiteral("preview.jpg"), "JPG"));
    QVERIFY(preview.scaled(200, 100).save(sceneFolder + QStringLiteral("thumbnail.jpg"), "JPG"));
    const SCENE_DATA* view = scene->getData();
    QJsonArray markers;
    // The loop takes in both ends of the enum range, so a kind numbered outside HotspotTurnScene
    // to HotspotPicMap is not covered until these bounds move.
    for (int type = HotspotTurnScene; type <= HotspotPicMap; ++type) {
        AbstractHotspot* hotspot = HotspotCreator::create(type, scene->getSceneId());
        QVERIFY2(hotspot, qPrintable(AbstractHotspot::kindName(type)));
        // Type 5 lands on the opening pan itself and its neighbours stand 9 degrees apart, so type
        // 7 is 18 degrees further on. Eleven in a row span 90 degrees.
        AbstractHotspotData* d = hotspot->editHotspotData();
        // In a row across the opening view, clear of each other.
        d->pan = view->initPan + (type - 5) * 9.0;
        d->tilt = view->initTilt;
        scene->addHotPoint(hotspot);
        // The id is read after the hotspot has joined the scene. The pair lets the browser test
        // find each marker and name its kind when two look alike.
        markers.append(QJsonObject{{QStringLiteral("id"), d->id},
                                   {QStringLiteral("kind"), AbstractHotspot::kindName(type)}});
    }

    MainDlgConfig* store = MainDlgConfig::instance();
    store->m_fileName = kOutputName;
    // Keeps the idle view from rotating, since the markers are placed around the opening view.
    store->m_lazyType = false;
    StoreTourConfigSources sources(store, [](PublishFiles* publish) { return TourSceneList::json(*ProjectManger::instance(), publish); });
    TourConfigWriter writer;
    // Writing comes before the publish run: the worker below is handed only folders and a name,
    // not these sources.
    QVERIFY2(writer.write(sources, true, false), qPrintable(writer.errorString()));
    QVERIFY(tourfixture::useAppIcons(writer.publishFiles(), QStringLiteral(ZLV_APP_DIR)));

    const QString publishDir = m_dir.path() + QStringLiteral("/publish");
    PublishRun run;
    run.worker()->setOutputDir(publishDir);
    run.worker()->setFileName(kOutputName);
    run.worker()->setPlayerDir(QStringLiteral(ZLV_APP_DIR "/player"));
    // The run must end and must also have reported no errors; these are checked apart, so that the
    // error texts appear in the failure message.
    QVERIFY(run.exec(300000));
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join(QLatin1Char('\n'))));

    const QJsonObject expected{{QStringLiteral("page"), kOutputName + QStringLiteral(".html")},
                               {QStringLiteral("scene"), scene->getSceneId()},
                               {QStringLiteral("markers"), markers}};
    const QString expectFile = m_dir.path() + QStringLiteral("/expect.json");
    QFile file(expectFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(expected).toJson());
    // Closing flushes the buffered text to disk before node opens the file.
    file.close();

    QStringList arguments{QStringLiteral("e2e/tourkindmarkers.js"), QStringLiteral("--root"),
                          publishDir + QLatin1Char('/') + kOutputName, QStringLiteral("--expect"), expectFile};
    // A picture of the markers for a person to look at, when asked for.
    const QString shot = qEnvironmentVariable("ZLV_KIND_MARKERS_SHOT");
    if (!shot.isEmpty())
        arguments << QStringLiteral("--shot") << shot << QStringLiteral("--shot-size")
                  << qEnvironmentVariable("ZLV_KIND_MARKERS_SHOT_SIZE", QStringLiteral("1280x720"));
    QProcess browserTest;
    // The script's path in the arguments is relative to the player's source folder.
    browserTest.setWorkingDirectory(QStringLiteral(ZLV_SOURCE_DIR "/player"));
    // What the script prints to stderr joins its stdout, so the failure message below shows both
    // in order.
    browserTest.setProcessChannelMode(QProcess::MergedChannels);
    browserTest.start(m_node, arguments);
    QVERIFY(browserTest.waitForStarted());
    QVERIFY2(browserTest.waitForFinished(600000), "the browser test did not end in time");
    const QByteArray output = browserTest.readAll();
    // Exit code 77 is the script's way of saying that there is no chromium to run.
    if (browserTest.exitCode() == 77)
        QSKIP("chromium is not installed");
    // An exit code means nothing after a crash, so the exit status is checked with it.
    QVERIFY2(browserTest.exitStatus() == QProcess::NormalExit && browserTest.exitCode() == 0, output.constData());
}

ZLV_TEST_MAIN(TestPublishedKindMarkers)
#include "tst_publishedkindmarkers.moc"
