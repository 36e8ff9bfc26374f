// timeout: 900
#include "hostilepictures.h"
#include "panoramatiler.h"
#include "projectfilewriter.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "scenemanage.h"
#include "threadobject.h"
#include "tourmanifest.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QDirIterator>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

QString sceneFolder(const SceneManage* scene)
{
    return ProjectManger::instance()->m_projectDir + "/Scene/" + QString::number(scene->getSceneId());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tileNames(const QString& levelFolder)
{
    QStringList names = QDir(levelFolder).entryList({"*.jpg"}, QDir::Files);
    names.sort();
    return names;
}

QStringList expectedNames(int rows, int cols)
{
    QStringList names;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            names << QStringLiteral("%1_%2.jpg").arg(r).arg(c);
    names.sort();
    return names;
}

// After a run that wrote no tour: the scene's panorama is kept and the
// scene not marked; it has every tile or none, never part of them.
void verifyKeptWithWholeOrNoTiles(const SceneManage* scene, int tiles)
{
    const QString folder = sceneFolder(scene);
    const int tileCount = QDir(folder + "/1").entryList({"*.jpg"}, QDir::Files).size();
    QVERIFY(!scene->getData()->sliced);
    QVERIFY(QFile::exists(folder + "/pano.jpg"));
    QVERIFY2(tileCount == 0 || tileCount == tiles, qPrintable(QString::number(tileCount)));
}

// A damaged JPEG: its first half.
void writeTruncatedPanorama(const QString& path)
{
    QVERIFY(tourfixture::writePanorama(path, QSize(2048, 1024)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
}

// The progress values reported while the scenes are cut.
QList<int> slicingProgress(const QStringList& events)
{
    QList<int> values;
    for (const QString& event : events) {
        if (event == "message:The published files are being output.")
            break;
        if (event.startsWith("progress:"))
            values << event.mid(9).toInt();
    }
    return values;
}

QSize imageSize(const QString& path)
{
    return QImageReader(path).size();
}

} // namespace

class TestPublishWorker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void levelCount_data();
    void levelCount();
    void tileLevels_data();
    void tileLevels();
    void tilesComeFromTheRightPlace_data();
    void tilesComeFromTheRightPlace();

    void publishWritesOutputFolder();
    void laterRunsReuseTiles();
    void oldTilesAnotherProjectFileNamesAreNeverCutOver_data();
    void oldTilesAnotherProjectFileNamesAreNeverCutOver();
    void emptyPublishFolderMeansProjectOutput();
    void folderQuestion_data();
    void folderQuestion();
    void stopBeforeSlicing();
    void runThatWritesNoTourLeavesTheProjectAsItWas_data();
    void runThatWritesNoTourLeavesTheProjectAsItWas();
    void unsafeOutputFolderIsRefused_data();
    void unsafeOutputFolderIsRefused();
    void destinationsOutsideOutputAreSkipped();
    void sceneWithoutPictureIsReported();
    void unreadablePanoramaIsReported();
    void completeRunIsASuccess();
    void unwritableTileFolderFailsThePublish_data();
    void unwritableTileFolderFailsThePublish();
    void linkedFolderOutsideTheProjectIsRefused_data();
    void linkedFolderOutsideTheProjectIsRefused();
    void linksOutOfTheProjectAreLeftOutAndNamed_data();
    void linksOutOfTheProjectAreLeftOutAndNamed();
    void slicedPanoramaGoesOnlyWhenItIsTheScenesOwn_data();
    void slicedPanoramaGoesOnlyWhenItIsTheScenesOwn();
    void hostilePanoramasAreReported_data();
    void hostilePanoramasAreReported();
    void severalScenesAtOnceReportEachFailureByName();
    void stopDuringSeveralScenesLeavesNoSceneHalfCut();
    void tileFailureAmongSeveralScenesEndsTheRun();

private:
    QString projectDir() const { return m_dir->path() + "/project"; }
    QString publishDir() const { return m_dir->path() + "/publish"; }
    QString playerDir() const { return m_dir->path() + "/player"; }
    void setUp(PublishRun& run, const QString& name = QStringLiteral("tour"));
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestPublishWorker::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(projectDir());
    tourfixture::writePlayerFolder(playerDir());
}

void TestPublishWorker::cleanup()
{
    tourfixture::closeProject();
}

void TestPublishWorker::setUp(PublishRun& run, const QString& name)
{
    run.worker()->setTitle(QStringLiteral("Tour"));
    run.worker()->setOutputDir(publishDir());
    run.worker()->setFileName(name);
    run.worker()->setPlayerDir(playerDir());
}

void TestPublishWorker::levelCount_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("levels");
    QTest::newRow("2000") << 2000 << 1;
    QTest::newRow("8192") << 8192 << 1;
    QTest::newRow("8193") << 8193 << 2;
    QTest::newRow("16384") << 16384 << 2;
    QTest::newRow("16385") << 16385 << 3;
    QTest::newRow("32768") << 32768 << 3;
    QTest::newRow("32769 too wide") << 32769 << 0;
    QTest::newRow("0") << 0 << 0;
}

void TestPublishWorker::levelCount()
{
    QFETCH(int, width);
    QFETCH(int, levels);
    QCOMPARE(PanoramaTiler::levelCount(width), levels);
}

void TestPublishWorker::tileLevels_data()
{
    QTest::addColumn<QSize>("panorama");
    // Per level: rows, columns, size of the bottom-right tile.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("cols");
    QTest::addColumn<QList<QSize>>("lastTile");
    QTest::newRow("2000x1000 whole") << QSize(2000, 1000) << QList<int>{1} << QList<int>{1}
                                     << QList<QSize>{QSize(2000, 1000)};
    QTest::newRow("2048x1024") << QSize(2048, 1024) << QList<int>{2} << QList<int>{2}
                               << QList<QSize>{QSize(1024, 512)};
    QTest::newRow("5000x1000 edges") << QSize(5000, 1000) << QList<int>{2} << QList<int>{5}
                                     << QList<QSize>{QSize(904, 488)};
    QTest::newRow("8192x4096") << QSize(8192, 4096) << QList<int>{8} << QList<int>{8}
                               << QList<QSize>{QSize(1024, 512)};
    QTest::newRow("12000x6000 two levels") << QSize(12000, 6000) << QList<int>{8, 12} << QList<int>{8, 12}
                                           << QList<QSize>{QSize(1024, 512), QSize(736, 368)};
    QTest::newRow("9000x1000 scaled regardless of height")
        << QSize(9000, 1000) << QList<int>{8, 2} << QList<int>{8, 9} << QList<QSize>{QSize(1024, 512), QSize(808, 488)};
    QTest::newRow("20000x1000 three levels")
        << QSize(20000, 1000) << QList<int>{8, 16, 2} << QList<int>{8, 16, 20}
        << QList<QSize>{QSize(1024, 512), QSize(1024, 512), QSize(544, 488)};
}

void TestPublishWorker::tileLevels()
{
    QFETCH(QSize, panorama);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, cols);
    QFETCH(QList<QSize>, lastTile);

    const QString source = m_dir->path() + "/pano.jpg";
    QVERIFY(tourfixture::writePanorama(source, panorama));
    // Both roads: the picture read whole, and the JPEG cut while it is decoded.
    const QString wholeFolder = m_dir->path() + "/whole";
    const QString bandsFolder = m_dir->path() + "/bands";
    QVERIFY(QDir().mkpath(wholeFolder) && QDir().mkpath(bandsFolder));
    QImage image;
    QCOMPARE(PanoramaTiler::readPanorama(source, &image, nullptr), PanoramaTiler::ReadResult::Read);
    QCOMPARE(PanoramaTiler().slice(image, wholeFolder), PanoramaTiler::SliceResult::Done);
    QString error;
    QCOMPARE(PanoramaTiler().sliceFile(source, bandsFolder, PanoramaTiler::StopCheck(), &error),
             PanoramaTiler::FileResult::Done);

    for (const QString& folder : {wholeFolder, bandsFolder}) {
        QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), rows.size());
        for (int level = 1; level <= rows.size(); ++level) {
            const QString levelFolder = folder + "/" + QString::number(level) + "/";
            const int r = rows.at(level - 1), c = cols.at(level - 1);
            if (panorama.width() < 2048) {
                QCOMPARE(tileNames(levelFolder), QStringList{"1_1.jpg"});
                QCOMPARE(imageSize(levelFolder + "1_1.jpg"), panorama);
                continue;
            }
            QCOMPARE(tileNames(levelFolder), expectedNames(r, c));
            QCOMPARE(imageSize(levelFolder + "0_0.jpg"), QSize(1024, 512));
            QCOMPARE(imageSize(levelFolder + QStringLiteral("%1_%2.jpg").arg(r - 1).arg(c - 1)), lastTile.at(level - 1));
        }
    }
}

void TestPublishWorker::tilesComeFromTheRightPlace_data()
{
    QTest::addColumn<bool>("fromJpegFile");
    QTest::newRow("decoded image") << false;
    QTest::newRow("jpeg cut while decoding") << true;
}

void TestPublishWorker::tilesComeFromTheRightPlace()
{
    QFETCH(bool, fromJpegFile);
    // Red grows to the right and green downwards: each tile's middle colour
    // tells where it was cut from, at both levels of a two-level panorama.
    const QString folder = m_dir->path() + "/scene";
    QVERIFY(QDir().mkpath(folder));
    const QSize size(10000, 5000);
    const QString source = m_dir->path() + "/gradient.jpg";
    QVERIFY(tourfixture::writePanorama(source, size));
    if (fromJpegFile) {
        QString error;
        QCOMPARE(PanoramaTiler().sliceFile(source, folder, PanoramaTiler::StopCheck(), &error),
                 PanoramaTiler::FileResult::Done);
    } else {
        QImage image;
        QCOMPARE(PanoramaTiler::readPanorama(source, &image, nullptr), PanoramaTiler::ReadResult::Read);
        QCOMPARE(PanoramaTiler().slice(image, folder), PanoramaTiler::SliceResult::Done);
    }

    struct Probe { int level; int row; int col; int levelWidth; int levelHeight; };
    const QList<Probe> probes = {{1, 0, 0, 8192, 4096}, {1, 7, 7, 8192, 4096}, {1, 3, 5, 8192, 4096},
                                 {2, 9, 9, 10000, 5000}, {2, 4, 2, 10000, 5000}};
    for (const Probe& p : probes) {
        const QImage tile(folder + QStringLiteral("/%1/%2_%3.jpg").arg(p.level).arg(p.row).arg(p.col));
        QVERIFY(!tile.isNull());
        QCOMPARE(tile.size(), QSize(p.col == 9 ? 10000 - 9 * 1024 : 1024, p.row == 9 ? 5000 - 9 * 512 : 512));
        for (const QPoint& at : {QPoint(tile.width() / 2, tile.height() / 2), QPoint(2, 2),
                                 QPoint(tile.width() - 3, tile.height() - 3)}) {
            const QRgb colour = tile.pixel(at);
            const int x = p.col * 1024 + at.x();
            const int y = p.row * 512 + at.y();
            QVERIFY2(qAbs(qRed(colour) - x * 255 / (p.levelWidth - 1)) <= 6, qPrintable(QString::number(qRed(colour))));
            QVERIFY2(qAbs(qGreen(colour) - y * 255 / (p.levelHeight - 1)) <= 6,
                     qPrintable(QString::number(qGreen(colour))));
        }
    }
    QCOMPARE(QDir(folder + "/1").entryList(QDir::Files).size(), 64);
}

void TestPublishWorker::publishWritesOutputFolder()
{
    SceneManage* small = tourfixture::addScene(QSize(2000, 1000));
    SceneManage* square = tourfixture::addScene(QSize(8192, 4096));
    SceneManage* wide = tourfixture::addScene(QSize(12000, 6000));
    QVERIFY(tourfixture::writeFile(projectDir() + "/Config/config.txt", "ENCODED"));
    tourfixture::publishFiles().add(projectDir(), "/Config/config.txt");
    for (SceneManage* scene : {small, square, wide})
        tourfixture::listSceneTiles(scene);
    tourfixture::publishFiles().add(projectDir(), "/Config/missing.png");

    PublishRun run;
    setUp(run);
    run.worker()->setTitle(QString::fromUtf8("展厅 <b>&</b>"));
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY2(run.errors() == QStringList{QDir::toNativeSeparators("Config/missing.png") + " could not be copied into the tour."},
             qPrintable(run.errors().join('|')));
    // A file that could not be copied is no success.
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QVERIFY(run.hasEvent("published:" + publishDir() + "/tour:with problems"));
    QVERIFY(run.hasEvent("progress:100"));
    QVERIFY(run.events.indexOf("published:" + publishDir() + "/tour:with problems") < run.events.indexOf("finished"));

    // Tiles in the project, sources gone, scenes marked.
    for (SceneManage* scene : {small, square, wide}) {
        QVERIFY(scene->getData()->sliced);
        QVERIFY(!QFile::exists(sceneFolder(scene) + "/pano.jpg"));
    }
    QCOMPARE(tileNames(sceneFolder(small) + "/1"), QStringList{"1_1.jpg"});
    QCOMPARE(tileNames(sceneFolder(square) + "/1").size(), 64);
    QCOMPARE(tileNames(sceneFolder(wide) + "/1").size(), 64);
    QCOMPARE(tileNames(sceneFolder(wide) + "/2").size(), 144);

    // The output: the listed files and the player's pages, nothing else;
    // of the tiles, the level the tour shows.
    const QString out = publishDir() + "/tour";
    QCOMPARE(QFile(out + "/Config/config.txt").size(), qint64(7));
    QCOMPARE(tileNames(out + "/Scene/" + QString::number(wide->getSceneId()) + "/1").size(), 64);
    QVERIFY(!QFileInfo::exists(out + "/Scene/" + QString::number(wide->getSceneId()) + "/2"));
    // Scripts for a tour opened from the disk: the configuration, and each
    // scene's level-1 tiles as data addresses.
    QFile configScript(out + "/Config/config.js");
    QVERIFY(configScript.open(QIODevice::ReadOnly));
    QCOMPARE(configScript.readAll(), QByteArray("window.zlvTourConfig = \"ENCODED\";\n"));
    for (SceneManage* scene : {small, wide}) {
        QFile tilesScript(out + "/Scene/" + QString::number(scene->getSceneId()) + "/1/tiles.js");
        QVERIFY(tilesScript.open(QIODevice::ReadOnly));
        const QByteArray tiles = tilesScript.readAll();
        QVERIFY(tiles.startsWith("(window.zlvTourTiles = window.zlvTourTiles || {})[document.currentScript.src] = {"));
        const QByteArray first = scene == small ? "\"1_1.jpg\": \"data:image/jpeg;base64,/9j/" : "\"0_0.jpg\": \"data:image/jpeg;base64,/9j/";
        QVERIFY(tiles.contains(first));
        QCOMPARE(tiles.count("data:image/jpeg;base64,"), scene == small ? 1 : 64);
    }
    QVERIFY(QFile::exists(out + "/readme.html"));
    QVERIFY(QFile::exists(out + "/video.html"));
    QVERIFY(QFile::exists(out + "/assets/js/player.js"));
    QVERIFY(!QFile::exists(out + "/pic.html"));
    QVERIFY(!QFile::exists(out + "/index.html"));
    QVERIFY(!QFile::exists(out + "/readme_en.html"));
    QFile page(out + "/tour.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The title is escaped; "<TITLE>" in another case is found but not filled.
    QVERIFY2(html.contains(QString::fromUtf8("<TITLE></TITLE><title>展厅 &lt;b&gt;&amp;&lt;/b&gt;</title>")),
             qPrintable(html));
    QVERIFY(html.contains("./readme.html"));
}

void TestPublishWorker::oldTilesAnotherProjectFileNamesAreNeverCutOver_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a backup beside names them") << false;
    QTest::newRow("a project file beside cannot be read") << true;
}

// The scene's tiles were cut; a project file beside names them; then the
// scene gets a new panorama. The run never cuts the new tiles over the old:
// while the other file names them the scene is not sliced and says why;
// while a file beside cannot be read, the old tiles go to the trash first.
void TestPublishWorker::oldTilesAnotherProjectFileNamesAreNeverCutOver()
{
    QFETCH(bool, damaged);
    SceneManage* scene = tourfixture::addScene(QSize(2048, 1024));
    tourfixture::listSceneTiles(scene);
    {
        PublishRun run;
        setUp(run);
        QVERIFY(run.exec());
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    }
    const QString tile = sceneFolder(scene) + "/1/1_1.jpg";
    QFile oldTile(tile);
    QVERIFY(oldTile.open(QIODevice::ReadOnly));
    const QByteArray cut = oldTile.readAll();
    oldTile.close();
    std::string text = ProjectFileWriter::toText(
        ProjectFileWriter::projectJson(*ProjectManger::instance(), ProjectFileWriter::Variant::NormalSave, "backup.zlv"));
    if (damaged)
        text.resize(text.size() - 40);
    QVERIFY(tourfixture::writeFile(projectDir() + "/backup.zlv", QByteArray::fromStdString(text)));

    QVERIFY(tourfixture::writePanorama(sceneFolder(scene) + "/pano.jpg", QSize(2048, 1024)));
    scene->editData()->imageName = "pano.jpg";
    scene->editData()->sliced = false;
    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    if (damaged) {
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
        QDirIterator trashed(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files", {"1_1.jpg"}, QDir::Files,
                             QDirIterator::Subdirectories);
        bool kept = false;
        while (trashed.hasNext()) {
            QFile file(trashed.next());
            kept = kept || (file.open(QIODevice::ReadOnly) && file.readAll() == cut);
        }
        QVERIFY(kept);
        return;
    }
    QCOMPARE(run.errors().size(), 1);
    QVERIFY2(run.errors().at(0).contains("another project file"), qPrintable(run.errors().at(0)));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QVERIFY(oldTile.open(QIODevice::ReadOnly));
    QCOMPARE(oldTile.readAll(), cut);
}

void TestPublishWorker::laterRunsReuseTiles()
{
    SceneManage* scene = tourfixture::addScene(QSize(4096, 2048));
    tourfixture::listSceneTiles(scene);
    {
        PublishRun run;
        setUp(run);
        QVERIFY(run.exec());
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    }
    const QString tile = sceneFolder(scene) + "/1/1_3.jpg";
    const QDateTime cut = QFileInfo(tile).lastModified();

    // Same program run: a new source would be removed, not sliced again.
    QVERIFY(tourfixture::writePanorama(sceneFolder(scene) + "/pano.jpg", QSize(2048, 1024)));
    {
        PublishRun run;
        setUp(run);
        QVERIFY(run.exec());
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
        QCOMPARE(run.finishedCount(), 1);
    }
    QVERIFY(!QFile::exists(sceneFolder(scene) + "/pano.jpg"));
    QCOMPARE(QFileInfo(tile).lastModified(), cut);

    // Reopened project: the flag is gone, the source is missing, the tiles
    // are published as they are.
    scene->editData()->sliced = false;
    {
        PublishRun run;
        setUp(run);
        QVERIFY(run.exec());
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
        QVERIFY(run.hasEvent("message:Release success!!!"));
    }
    QCOMPARE(tileNames(publishDir() + "/tour/Scene/" + QString::number(scene->getSceneId()) + "/1").size(), 16);
}

void TestPublishWorker::emptyPublishFolderMeansProjectOutput()
{
    tourfixture::addScene(QSize(2000, 1000));
    PublishRun run;
    setUp(run, "named");
    run.worker()->setOutputDir(QString());
    QVERIFY(run.exec());
    QVERIFY(run.errors().isEmpty());
    QVERIFY(QFile::exists(projectDir() + "/Output/named/named.html"));
}

void TestPublishWorker::folderQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << int(PublishRun::FolderAnswer::Replace) << true;
    QTest::newRow("no") << int(PublishRun::FolderAnswer::Keep) << false;
    QTest::newRow("stop while asking") << int(PublishRun::FolderAnswer::Stop) << false;
}

void TestPublishWorker::folderQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    tourfixture::addScene(QSize(2000, 1000));
    QVERIFY(tourfixture::writeFile(publishDir() + "/tour/old.txt", "old"));

    PublishRun run;
    setUp(run);
    run.setFolderAnswer(PublishRun::FolderAnswer(answer));
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY(run.errors().isEmpty());
    QVERIFY(run.hasEvent("override:" + publishDir() + "/tour"));
    // A file the program did not write is the user's: it stays either way.
    QVERIFY(QFile::exists(publishDir() + "/tour/old.txt"));
    QCOMPARE(QFile::exists(publishDir() + "/tour/tour.html"), replaced);
    QCOMPARE(run.hasEvent("message:Release success!!!"), replaced);
}

void TestPublishWorker::stopBeforeSlicing()
{
    SceneManage* first = tourfixture::addScene(QSize(4096, 2048));
    SceneManage* second = tourfixture::addScene(QSize(2000, 1000));
    PublishRun run;
    setUp(run);
    // The stop comes in as the first scene begins: nothing is cut.
    run.onWorkerMessage([](ThreadObject* worker, const QString&) { worker->requestStop(); });
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY(run.errors().isEmpty());
    for (SceneManage* scene : {first, second}) {
        QVERIFY(QFile::exists(sceneFolder(scene) + "/pano.jpg"));
        QVERIFY(!scene->getData()->sliced);
        QVERIFY(!QFileInfo::exists(sceneFolder(scene) + "/1/0_0.jpg"));
    }
    QVERIFY(!QFileInfo::exists(publishDir() + "/tour"));
}

void TestPublishWorker::runThatWritesNoTourLeavesTheProjectAsItWas_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("stopped while the tour is written") << "stop";
    QTest::newRow("answered no at the folder question") << "no";
    QTest::newRow("stopped at the folder question") << "stop at question";
}

void TestPublishWorker::runThatWritesNoTourLeavesTheProjectAsItWas()
{
    QFETCH(QString, end);
    // One scene cut by an earlier run of this session, with a panorama put
    // back since, and two cut by this run: a panorama read whole, one cut in bands.
    SceneManage* earlier = tourfixture::addScene(QSize(2048, 1024));
    {
        PublishRun run;
        setUp(run, "first");
        QVERIFY(run.exec());
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    }
    QVERIFY(earlier->getData()->sliced);
    QVERIFY(tourfixture::writePanorama(sceneFolder(earlier) + "/pano.jpg", QSize(2048, 1024)));
    const QList<SceneManage*> fresh{tourfixture::addScene(QSize(1024, 512)), tourfixture::addScene(QSize(4096, 2048))};
    if (end != "stop")
        QVERIFY(tourfixture::writeFile(publishDir() + "/tour/old.txt", "old"));

    PublishRun run;
    setUp(run);
    if (end == "stop") {
        run.onWorkerMessage([](ThreadObject* worker, const QString& text) {
            if (text == "The published files are being output.")
                worker->requestStop();
        });
    } else {
        run.setFolderAnswer(end == "no" ? PublishRun::FolderAnswer::Keep : PublishRun::FolderAnswer::Stop);
    }
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    QVERIFY(!run.events.join('|').contains("published:"));
    QVERIFY(!QFileInfo::exists(publishDir() + "/tour/tour.html"));

    // Every panorama is there, the marks are as they were; the new tiles
    // are whole, for the next run to cut again.
    QVERIFY(QFile::exists(sceneFolder(earlier) + "/pano.jpg"));
    QVERIFY(earlier->getData()->sliced);
    for (SceneManage* scene : fresh) {
        QVERIFY(QFile::exists(sceneFolder(scene) + "/pano.jpg"));
        QVERIFY(!scene->getData()->sliced);
        QVERIFY(PanoramaTiler::hasLevelOneTiles(sceneFolder(scene)));
    }

    // The next run that writes its tour removes them all.
    PublishRun again;
    setUp(again);
    QVERIFY(again.exec());
    QVERIFY2(again.errors().isEmpty(), qPrintable(again.errors().join('|')));
    QVERIFY(again.hasEvent("published:" + publishDir() + "/tour:complete"));
    for (SceneManage* scene : {earlier, fresh.at(0), fresh.at(1)}) {
        QVERIFY(!QFile::exists(sceneFolder(scene) + "/pano.jpg"));
        QVERIFY(scene->getData()->sliced);
    }
}

void TestPublishWorker::unsafeOutputFolderIsRefused_data()
{
    QTest::addColumn<QString>("publishFolder");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty name") << QString("PUBLISH") << QString();
    QTest::newRow("dot") << QString("PUBLISH") << QString(".");
    QTest::newRow("dot dot") << QString("PUBLISH") << QString("..");
    QTest::newRow("separator") << QString("PUBLISH") << QString("a/b");
    QTest::newRow("backslash") << QString("PUBLISH") << QString("a\\b");
    QTest::newRow("the project folder") << QString("TEMP") << QString("project");
    QTest::newRow("holds the project") << QString("ABOVE TEMP") << QString("TEMP NAME");
    QTest::newRow("the application folder") << QFileInfo(QCoreApplication::applicationDirPath()).absolutePath()
                                            << QFileInfo(QCoreApplication::applicationDirPath()).fileName();
    // It would lie in whatever folder the program runs in.
    QTest::newRow("a relative folder") << QString("tours-relative") << QString("tour");
}

void TestPublishWorker::unsafeOutputFolderIsRefused()
{
    QFETCH(QString, publishFolder);
    QFETCH(QString, name);
    // The temporary folder is made by init(), after the data function.
    if (publishFolder == "PUBLISH")
        publishFolder = publishDir();
    else if (publishFolder == "TEMP")
        publishFolder = m_dir->path();
    else if (publishFolder == "ABOVE TEMP")
        publishFolder = QFileInfo(m_dir->path()).absolutePath();
    if (name == "TEMP NAME")
        name = QFileInfo(m_dir->path()).fileName();
    SceneManage* scene = tourfixture::addScene(QSize(2000, 1000));
    QVERIFY(tourfixture::writeFile(publishDir() + "/a/keep.txt", "keep"));

    PublishRun run;
    setUp(run, name);
    run.worker()->setOutputDir(publishFolder);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY2(run.errors().size() == 1, qPrintable(run.events.join('|')));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    for (const QString& event : qAsConst(run.events))
        QVERIFY(!event.startsWith("override:"));
    QVERIFY(QFile::exists(publishDir() + "/a/keep.txt"));
    // Refused before any work: the scene is not cut and keeps its panorama.
    QVERIFY(!scene->getData()->sliced);
    QVERIFY(QFileInfo(sceneFolder(scene) + "/" + scene->getData()->imageName).isFile());
    QVERIFY(!QFileInfo::exists(sceneFolder(scene) + "/1"));
    QVERIFY(QFileInfo(QCoreApplication::applicationFilePath()).isFile());
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("tours-relative"))));
}

void TestPublishWorker::destinationsOutsideOutputAreSkipped()
{
    tourfixture::addScene(QSize(2000, 1000));
    QVERIFY(tourfixture::writeFile(projectDir() + "/Config/a.txt", "a"));
    tourfixture::publishFiles().add(projectDir(), "/Config/a.txt");
    for (const char* target : {"/../escaped.txt", "/sub/../../../escaped2.txt", "/sub/../inside.txt"})
        tourfixture::publishFiles().addFile(projectDir() + "/Config/a.txt", QString::fromLatin1(target));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 2);
    QVERIFY(run.errors().at(0).contains("/../escaped.txt"));
    QVERIFY(!QFile::exists(publishDir() + "/escaped.txt"));
    QVERIFY(!QFile::exists(m_dir->path() + "/escaped2.txt"));
    QVERIFY(QFile::exists(publishDir() + "/tour/inside.txt"));
    QVERIFY(QFile::exists(publishDir() + "/tour/Config/a.txt"));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
}

void TestPublishWorker::sceneWithoutPictureIsReported()
{
    tourfixture::addScene(QSize(2000, 1000));
    SceneManage* empty = tourfixture::addScene(QSize());
    QVERIFY(tourfixture::writeFile(publishDir() + "/tour/old.txt", "old"));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 1);
    QVERIFY(run.errors().at(0).contains(QString::number(empty->getSceneId())));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    // The earlier output is left as it was.
    QVERIFY(QFile::exists(publishDir() + "/tour/old.txt"));
}

void TestPublishWorker::unreadablePanoramaIsReported()
{
    SceneManage* scene = tourfixture::addScene(QSize());
    QVERIFY(tourfixture::writeFile(sceneFolder(scene) + "/pano.jpg", QByteArray("\xff\xd8\xff\xe0") + " not really a jpeg"));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 2);
    QVERIFY2(run.errors().at(0).contains("pano.jpg of scene " + QString::number(scene->getSceneId())),
             qPrintable(run.errors().at(0)));
    // A scene left without tiles is no tour; the scene keeps its source for the next run.
    QVERIFY2(run.errors().at(1).contains("the tour is not published"), qPrintable(run.errors().at(1)));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QVERIFY(!run.events.join('|').contains("published:"));
    QVERIFY(QFile::exists(sceneFolder(scene) + "/pano.jpg"));
    QVERIFY(!scene->getData()->sliced);
}

void TestPublishWorker::completeRunIsASuccess()
{
    tourfixture::addScene(QSize(2000, 1000));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    QVERIFY(run.hasEvent("message:Release success!!!"));
    QVERIFY(run.hasEvent("published:" + publishDir() + "/tour:complete"));
}

void TestPublishWorker::unwritableTileFolderFailsThePublish_data()
{
    QTest::addColumn<QSize>("panorama");
    QTest::addColumn<QString>("blockedTile");
    QTest::newRow("narrow panorama stored whole") << QSize(1024, 512) << "1/1_1.jpg";
    QTest::newRow("panorama cut read whole") << QSize(2048, 1024) << "1/1_1.jpg";
    QTest::newRow("JPEG cut in bands") << QSize(4096, 2048) << "1/0_0.jpg";
    QTest::newRow("level below a JPEG cut in bands") << QSize(9000, 4500) << "1/0_0.jpg";
    QTest::newRow("tile folder is a file") << QSize(4096, 2048) << "1";
}

void TestPublishWorker::unwritableTileFolderFailsThePublish()
{
    QFETCH(QSize, panorama);
    QFETCH(QString, blockedTile);
    SceneManage* scene = tourfixture::addScene(panorama);
    // A folder where a tile (or a file where the level folder) must go: no
    // tile can be written there, whoever runs the test.
    const QString blocked = sceneFolder(scene) + "/" + blockedTile;
    if (blockedTile.endsWith(".jpg"))
        QVERIFY(QDir().mkpath(blocked));
    else
        QVERIFY(tourfixture::writeFile(blocked, "not a folder"));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 1);
    QVERIFY2(run.errors().at(0).contains("could not be written"), qPrintable(run.errors().at(0)));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QVERIFY(!run.events.join('|').contains("published:"));
    QVERIFY(!QFileInfo::exists(publishDir() + "/tour"));
    // The panorama stays for the next run.
    QVERIFY(QFile::exists(sceneFolder(scene) + "/pano.jpg"));
    QVERIFY(!scene->getData()->sliced);
}

void TestPublishWorker::linkedFolderOutsideTheProjectIsRefused_data()
{
    QTest::addColumn<QString>("linked");
    QTest::newRow("scene folder") << "scene";
    QTest::newRow("tile level folder") << "level";
    QTest::newRow("panorama file") << "panorama";
    QTest::newRow("all scenes") << "Scene";
}

void TestPublishWorker::linkedFolderOutsideTheProjectIsRefused()
{
    QFETCH(QString, linked);
    SceneManage* scene = tourfixture::addScene(QSize(2048, 1024));
    const QString elsewhere = m_dir->path() + "/elsewhere";
    QVERIFY(QDir().mkpath(elsewhere));
    QString link;
    if (linked == "scene") {
        link = sceneFolder(scene);
    } else if (linked == "level") {
        link = sceneFolder(scene) + "/1";
        QVERIFY(QDir().mkpath(link));
    } else if (linked == "panorama") {
        link = sceneFolder(scene) + "/pano.jpg";
    } else {
        link = projectDir() + "/Scene";
    }
    // What the link points at is the user's; it lies outside the project.
    QVERIFY(QFile::rename(link, elsewhere + "/target"));
    QVERIFY(QFile::link(elsewhere + "/target", link));
    QStringList before;
    QDirIterator it(elsewhere, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        before << it.next();
    before.sort();

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 1);
    QVERIFY2(run.errors().at(0).contains("leads outside the project folder"), qPrintable(run.errors().at(0)));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QStringList after;
    QDirIterator again(elsewhere, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (again.hasNext())
        after << again.next();
    after.sort();
    QCOMPARE(after, before);
    QVERIFY(!scene->getData()->sliced);
}

void TestPublishWorker::linksOutOfTheProjectAreLeftOutAndNamed_data()
{
    QTest::addColumn<QString>("link");   // in the project; {scene}: the scene's folder
    QTest::addColumn<QString>("leadsTo"); // outside the project
    QTest::addColumn<bool>("named");      // by the tour: the run names it
    QTest::newRow("a file in a scene folder") << "{scene}/extra.jpg" << "secret.jpg" << false;
    QTest::newRow("a scene's thumbnail") << "{scene}/thumbnail.jpg" << "secret.jpg" << true;
    QTest::newRow("a sub-folder of a photo hotspot's folder") << "Photo/7/more" << "photos" << false;
}

// Below the folders a tour names, a link that leads out of the project
// brings nothing of elsewhere into the tour: it is left out of the tour and
// its list of files, and the run names it.
void TestPublishWorker::linksOutOfTheProjectAreLeftOutAndNamed()
{
    QFETCH(QString, link);
    QFETCH(QString, leadsTo);
    QFETCH(bool, named);
    SceneManage* scene = tourfixture::addScene(QSize(2048, 1024));
    const QString sceneRelative = "Scene/" + QString::number(scene->getSceneId());
    QVERIFY(tourfixture::writeFile(sceneFolder(scene) + "/thumbnail.jpg", "thumbnail"));
    QVERIFY(tourfixture::writeFile(projectDir() + "/Photo/7/photo.jpg", "photo"));
    const QString elsewhere = m_dir->path() + "/elsewhere";
    QVERIFY(tourfixture::writeFile(elsewhere + "/secret.jpg", "secret"));
    QVERIFY(tourfixture::writeFile(elsewhere + "/photos/secret.jpg", "secret"));
    const QString relative = QString(link).replace("{scene}", sceneRelative);
    QVERIFY(QFile::remove(projectDir() + "/" + relative) || !QFileInfo::exists(projectDir() + "/" + relative));
    QVERIFY(QFile::link(elsewhere + "/" + leadsTo, projectDir() + "/" + relative));
    tourfixture::listSceneTiles(scene);
    tourfixture::publishFiles().add(projectDir(), "/" + sceneRelative + "/thumbnail.jpg");
    tourfixture::publishFiles().add(projectDir(), "/Photo/7/photo.jpg");

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    const QString out = publishDir() + "/tour";
    if (named) {
        QCOMPARE(run.errors(), QStringList{QDir::toNativeSeparators(relative)
                                           + " is a link that leads out of the project; it is left out of the tour."});
        QVERIFY(!run.hasEvent("message:Release success!!!"));
        QVERIFY(run.hasEvent("published:" + out + ":with problems"));
    } else {
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    }

    // The rest of the folders is there; nothing of elsewhere is.
    QCOMPARE(readAll(out + "/Photo/7/photo.jpg"), QByteArray("photo"));
    QVERIFY(!tileNames(out + "/" + sceneRelative + "/1").isEmpty());
    QVERIFY(!QFileInfo::exists(out + "/" + relative) && !QFileInfo(out + "/" + relative).isSymLink());
    QDirIterator it(out, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QVERIFY2(readAll(file) != "secret", qPrintable(file));
    }
    const QByteArray listed = readAll(out + "/" + TourManifest::kFileName);
    QVERIFY(listed.contains("Photo/7/photo.jpg"));
    QVERIFY2(!listed.contains(relative.toUtf8()), listed.constData());
}

void TestPublishWorker::slicedPanoramaGoesOnlyWhenItIsTheScenesOwn_data()
{
    QTest::addColumn<QString>("linked");
    QTest::addColumn<bool>("sourceRemoved");
    QTest::newRow("plain scene folder") << "none" << true;
    // The user keeps the originals in a folder of the project.
    QTest::newRow("scene folder linked") << "scene" << false;
    QTest::newRow("all scenes linked") << "Scene" << false;
    QTest::newRow("panorama shown by another scene too") << "shared" << false;
}

void TestPublishWorker::slicedPanoramaGoesOnlyWhenItIsTheScenesOwn()
{
    QFETCH(QString, linked);
    QFETCH(bool, sourceRemoved);
    SceneManage* scene = tourfixture::addScene(QSize(2048, 1024));
    QList<SceneManage*> scenes{scene};
    const QString originals = projectDir() + "/Originals";
    QString source = sceneFolder(scene) + "/pano.jpg";
    if (linked == "scene") {
        QVERIFY(QDir().mkpath(originals));
        QVERIFY(QDir().rename(sceneFolder(scene), originals + "/trip"));
        QVERIFY(QFile::link(originals + "/trip", sceneFolder(scene)));
        source = originals + "/trip/pano.jpg";
    } else if (linked == "Scene") {
        QVERIFY(QDir().mkpath(originals));
        QVERIFY(QDir().rename(projectDir() + "/Scene", originals + "/all"));
        QVERIFY(QFile::link(originals + "/all", projectDir() + "/Scene"));
        source = originals + "/all/" + QString::number(scene->getSceneId()) + "/pano.jpg";
    } else if (linked == "shared") {
        SceneManage* other = tourfixture::addScene(QSize());
        other->editData()->width = 2048;
        other->editData()->height = 1024;
        QVERIFY(QFile::link(source, sceneFolder(other) + "/pano.jpg"));
        scenes << other;
    }
    for (SceneManage* each : scenes)
        tourfixture::listSceneTiles(each);

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    QVERIFY(run.hasEvent("message:Release success!!!"));
    QCOMPARE(QFile::exists(source), !sourceRemoved);
    for (SceneManage* each : scenes) {
        QVERIFY(each->getData()->sliced);
        const QString id = QString::number(each->getSceneId());
        const QStringList tiles = tileNames(sceneFolder(each) + "/1");
        QVERIFY(!tiles.isEmpty());
        QCOMPARE(tileNames(publishDir() + "/tour/Scene/" + id + "/1"), tiles);
    }
}

void TestPublishWorker::severalScenesAtOnceReportEachFailureByName()
{
    QList<SceneManage*> scenes;
    for (int i = 0; i < 8; ++i)
        scenes << tourfixture::addScene(QSize(2048, 1024));
    const QList<SceneManage*> damaged = {scenes.at(2), scenes.at(5)};
    for (SceneManage* scene : damaged)
        writeTruncatedPanorama(sceneFolder(scene) + "/pano.jpg");

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    // Each damaged panorama, and then each scene it leaves without tiles.
    QCOMPARE(run.errors().size(), 2 * damaged.size());
    for (SceneManage* scene : damaged) {
        const QString name = "pano.jpg of scene " + QString::number(scene->getSceneId());
        QVERIFY2(run.errors().filter(name).size() == 1, qPrintable(run.errors().join('|')));
    }
    // The others are cut, but the run wrote no tour: their panoramas stay.
    for (SceneManage* scene : scenes) {
        verifyKeptWithWholeOrNoTiles(scene, 4);
        QCOMPARE(PanoramaTiler::hasLevelOneTiles(sceneFolder(scene)), !damaged.contains(scene));
    }
    QCOMPARE(run.events.count("message:The panorama section is being sliced."), scenes.size());
    QVERIFY(!run.events.join('|').contains("published:"));

    // Progress counts the scenes done, up to all of them.
    const QList<int> progress = slicingProgress(run.events);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), 100);
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY2(progress.at(i) > progress.at(i - 1), qPrintable(run.events.join('|')));
}

void TestPublishWorker::stopDuringSeveralScenesLeavesNoSceneHalfCut()
{
    QList<SceneManage*> scenes;
    for (int i = 0; i < 10; ++i)
        scenes << tourfixture::addScene(QSize(2048, 1024));
    PublishRun run;
    setUp(run);
    // The stop comes as the fourth scene is announced: it and the later ones are not cut.
    int announced = 0;
    run.onWorkerMessage([&announced](ThreadObject* worker, const QString& text) {
        if (text == "The panorama section is being sliced." && ++announced == 4)
            worker->requestStop();
    });
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    QCOMPARE(announced, 4);
    for (int i = 0; i < scenes.size(); ++i) {
        verifyKeptWithWholeOrNoTiles(scenes.at(i), 4);
        if (i >= 3)
            QVERIFY(!PanoramaTiler::hasLevelOneTiles(sceneFolder(scenes.at(i))));
    }
    QVERIFY(!QFileInfo::exists(publishDir() + "/tour"));
}

void TestPublishWorker::tileFailureAmongSeveralScenesEndsTheRun()
{
    QList<SceneManage*> scenes;
    for (int i = 0; i < 6; ++i)
        scenes << tourfixture::addScene(QSize(2048, 1024));
    SceneManage* blocked = scenes.at(1);
    QVERIFY(QDir().mkpath(sceneFolder(blocked) + "/1/0_0.jpg"));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 1);
    QVERIFY2(run.errors().at(0).contains("scene " + QString::number(blocked->getSceneId()))
                 && run.errors().at(0).contains("could not be written"),
             qPrintable(run.errors().at(0)));
    QVERIFY(!run.events.join('|').contains("published:"));
    QVERIFY(!QFileInfo::exists(publishDir() + "/tour"));
    QVERIFY(!blocked->getData()->sliced);
    QVERIFY(QFile::exists(sceneFolder(blocked) + "/pano.jpg"));
    for (SceneManage* scene : scenes) {
        if (scene != blocked)
            verifyKeptWithWholeOrNoTiles(scene, 4);
    }
}

void TestPublishWorker::hostilePanoramasAreReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    QTest::newRow("tiny JPEG claiming 32768 x 65500") << hostilepictures::jpegClaiming(32768, 65500) << "32768 x 65500";
    QTest::newRow("PNG claiming 32768 x 60000") << hostilepictures::pngClaiming(32768, 60000) << "32768 x 60000";
    QTest::newRow("PNG too large to be read whole") << hostilepictures::pngClaiming(32768, 16384) << "32768 x 16384";
    QTest::newRow("truncated JPEG cut in bands") << hostilepictures::truncatedJpeg(4096, 2048) << "damaged";
    // Its lower level's tiles are written while it is decoded: those of the rows before the damage go too.
    QTest::newRow("truncated JPEG cut in bands, with a level below") << hostilepictures::truncatedJpeg(9000, 4500)
                                                                      << "damaged";
    QTest::newRow("truncated JPEG read whole") << hostilepictures::truncatedJpeg(1024, 512) << "damaged";
}

void TestPublishWorker::hostilePanoramasAreReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    tourfixture::addScene(QSize(2000, 1000));
    SceneManage* scene = tourfixture::addScene(QSize());
    QVERIFY(QDir().mkpath(sceneFolder(scene)));
    QVERIFY(tourfixture::writeFile(sceneFolder(scene) + "/pano.jpg", content));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    // Reported with the picture's name and why; no grey tiles.
    QVERIFY2(run.errors().size() >= 1, qPrintable(run.events.join('|')));
    QVERIFY2(run.errors().at(0).contains("pano.jpg") && run.errors().at(0).contains(why),
             qPrintable(run.errors().at(0)));
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QVERIFY(!PanoramaTiler::hasLevelOneTiles(sceneFolder(scene)));
    QVERIFY(QFile::exists(sceneFolder(scene) + "/pano.jpg"));
}

ZLV_TEST_GUILESS_MAIN(TestPublishWorker)
#include "tst_publishworker.moc"
