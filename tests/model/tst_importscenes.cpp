/*
 * Runs the panorama importer over pictures written into a temporary directory and checks three
 * kinds of result: the ordered event texts, the scene records and the files under Scene/<id>. A
 * test makes its sources, calls the importer on its own thread and then reads the recorder that
 * collected the signals. Two tests go through ProjectManger::importScenes instead, so they have to
 * wait in the event loop for queued signals. Project, directory and recorder are built anew before
 * a test row and released after it. Several tests predict the next scene id by drawing one from
 * the shared id counter first, so no other SCENE_DATA may be made between that draw and the
 * import.
 */
#include "filesizelimit.h"
#include "groupmanger.h"
#include "hostilepictures.h"
#include "panoramafixture.h"
#include "panoramaimporter.h"
#include "projectmanger.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using panoramafixture::ImportRecorder;

// The panorama import, run on the test's thread: files, sizes, names, ids,
// EXIF positions, progress and errors.
class TestImportScenes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each row of a data-driven test, so rows do not see
    // each other's files or events.
    void init();
    void cleanup();

    // Qt Test pairs a function with the one of the same name plus "_data"; renaming one without
    // the other leaves the test without its rows.
    void previewAndThumbnailSizes_data();
    void previewAndThumbnailSizes();
    void namesComeFromTheFileName_data();
    void namesComeFromTheFileName();
    void exifPositionIsTaken_data();
    void exifPositionIsTaken();
    void imageNamingChoosesTheFileNames_data();
    void imageNamingChoosesTheFileNames();
    void pictureNamedLikeTheScenesOwnFilesIsImportedWhole_data();
    void pictureNamedLikeTheScenesOwnFilesIsImportedWhole();
    void duplicateNameIsSkipped();
    void sameNameTwiceInOneImport();
    void badFilesAreReportedAndTheNextOneImports_data();
    void badFilesAreReportedAndTheNextOneImports();
    void unreachableFilesSayWhy_data();
    void unreachableFilesSayWhy();
    void aNameInAnotherEncodingImportsWhereQtCanReachIt_data();
    void aNameInAnotherEncodingImportsWhereQtCanReachIt();
    void aCopyThatFailsSaysWhy();
    void hostilePicturesAreRefusedWithTheirName_data();
    void hostilePicturesAreRefusedWithTheirName();
    void stretchedPictureImportsWithAWarning();
    void sceneIdsAvoidTakenAndQueuedIds_data();
    void sceneIdsAvoidTakenAndQueuedIds();
    void folderOnDiskIsNeverTakenByANewScene();
    void sourceInsideAStaleSceneFolderSurvives();
    void linkedSceneFolderIsNotEmptied();
    void failedSceneFolderIsReported();
    void noOpenProjectWritesNothing();
    void importJobRelaysThroughTheProject();
    void unwrittenPreviewIsAProblemOfTheImport();

private:
    // The default size is exactly 2:1 and narrower than the preview limit, so tests that do not
    // care about size get neither a warning nor a scaled preview.
    QString makePanorama(const QString& name, int width = 1024, int height = 512);
    void runImport(const QStringList& paths);
    QString sceneFolder(int id) const;

    // A pointer, because the directory has to be replaced for the next row; deleting it removes
    // the whole tree.
    QTemporaryDir* m_dir = nullptr;
    // Root of the open project; the importer is expected to write below its Scene folder.
    QString m_project;
    // Source pictures lie beside the project, not in it, so a file found in the project was put
    // there by the import.
    QString m_sources;
    // Collects events, records and thumbnails. Made last in init, so it is still null if an
    // earlier check there fails.
    ImportRecorder* m_recorder = nullptr;
};

void TestImportScenes::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_project = m_dir->path() + "/tour";
    m_sources = m_dir->path() + "/pictures";
    // The Scene folder exists before the import, so tests can list it and find it empty. Tests
    // about a linked or blocked Scene remove it first.
    QVERIFY(QDir().mkpath(m_project + "/Scene"));
    QVERIFY(QDir().mkpath(m_sources));
    scenefixture::resetProject(m_project);
    m_recorder = new ImportRecorder;
}

void TestImportScenes::cleanup()
{
    // The recorder goes before the project's scenes are released, and the directory goes last,
    // once nothing from the test is using its files.
    delete m_recorder;
    m_recorder = nullptr;
    scenefixture::releaseAll();
    delete m_dir;
    m_dir = nullptr;
}

QString TestImportScenes::makePanorama(const QString& name, int width, int height)
{
    const QString path = m_sources + "/" + name;
    // QVERIFY cannot be used here, since it leaves the function with a plain return and this one
    // returns a QString. A failed write is logged, and the path is returned all the same for the
    // test's own checks to trip over.
    if (!panoramafixture::writePanorama(path, width, height))
        qWarning() << "cannot write" << path;
    return path;
}

void TestImportScenes::runImport(const QStringList& paths)
{
    // The importer lives for one call, and its connections end with it. The recorder stays, so a
    // second call in the same test would append to the same event list.
    PanoramaImporter importer;
    m_recorder->listen(&importer);
    // Sender and receiver share a thread, so the slots run directly inside the emit. That is why
    // the recorder holds the events in the order they were emitted.
    connect(&importer, &PanoramaImporter::sigLoadSceneEnd, m_recorder, &ImportRecorder::onScene);
    connect(&importer, &PanoramaImporter::warning, m_recorder, [this](QString text) { m_recorder->events << "warning:" + text; });
    // Returns when the whole list is done; callers can read the recorder at once, without an event
    // loop.
    importer.importAll(paths);
}

QString TestImportScenes::sceneFolder(int id) const
{
    return m_project + "/Scene/" + QString::number(id);
}

void TestImportScenes::previewAndThumbnailSizes_data()
{
    // "stored" is the size of the source file, "preview" the size expected for the scaled picture
    // beside it.
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("preview");
    QTest::newRow("wide panorama decoded at preview size") << QSize(8192, 4096) << QSize(4096, 2048);
    QTest::newRow("preview width kept") << QSize(4096, 2048) << QSize(4096, 2048);
    // The limit is a width of 4096: at 4097 the preview is scaled down, at 4096 it keeps its size.
    QTest::newRow("one pixel too wide") << QSize(4097, 2048) << QSize(4096, 2048);
    // Keeping the ratio would give 4096 x 1365 (2000 * 4096 / 6000). The expected height of 2048
    // shows that the preview is drawn out to 2:1.
    QTest::newRow("aspect ratio not kept") << QSize(6000, 2000) << QSize(4096, 2048);
    // Pictures below the limit are not enlarged.
    QTest::newRow("small picture as it is") << QSize(1000, 500) << QSize(1000, 500);
}

void TestImportScenes::previewAndThumbnailSizes()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, preview);
    const QString source = makePanorama("hall.jpg", stored.width(), stored.height());
    runImport({ source });

    // (a picture not 2:1 comes with its warning, tested on its own)
    QStringList events = m_recorder->events;
    // The 6000 x 2000 row brings a warning between its scene and its progress step. Taking
    // warnings out lets one expected list serve every row.
    events.erase(std::remove_if(events.begin(), events.end(), [](const QString& e) { return e.startsWith("warning:"); }),
                 events.end());
    QCOMPARE(events, QStringList({ "scene:hall.jpg", "progress:1/1" }));
    // first() is valid here because the comparison above has already required one scene event.
    const SCENE_DATA* record = m_recorder->records.first();
    // The record keeps the size of the source, not that of the scaled preview.
    QCOMPARE(QSize(record->width, record->height), stored);

    const QString folder = sceneFolder(record->id);
    QFile original(source);
    QFile copy(folder + "/hall.jpg");
    QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    // Compared byte for byte: a copy that had been decoded and saved again would fail even if it
    // looked the same.
    QVERIFY(original.readAll() == copy.readAll());

    QImageReader previewReader(folder + "/preview.jpg");
    QCOMPARE(previewReader.format(), QByteArray("jpeg"));
    QCOMPARE(previewReader.size(), preview);
    // The thumbnail has one fixed size, whatever the size or shape of the source.
    QCOMPARE(QImageReader(folder + "/thumbnail.jpg").size(), QSize(232, 116));
    // The image sent along with the signal has the same size as the file on disk.
    QCOMPARE(m_recorder->thumbnails.first().size(), QSize(232, 116));

    // The preview shows the picture, not a crop: the first band is red at
    // the left edge, the gradient shows at an eighth of the width.
    const QImage previewImage(folder + "/preview.jpg");
    // Both samples lie at mid height, at 1/32 and 3/32 of the width: x = 128 and 384 for a preview
    // 4096 wide, 31 and 93 for one 1000 wide. A cropped preview would move the red band away from
    // the first point. The colours are tested by range because JPEG does not keep exact values.
    const QColor left = previewImage.pixelColor(preview.width() / 32, preview.height() / 2);
    const QColor gap = previewImage.pixelColor(preview.width() * 3 / 32, preview.height() / 2);
    QVERIFY2(left.red() > 150 && left.green() < 90, qPrintable(left.name()));
    QVERIFY2(!(gap.red() > 150 && gap.green() < 90), qPrintable(gap.name()));
}

void TestImportScenes::namesComeFromTheFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("sceneName");
    QTest::newRow("plain") << "lobby.jpg" << "lobby";
    // What follows the last dot is cut off, so "roof.top.jpeg" gives "roof.top" and not "roof".
    QTest::newRow("last extension only") << "roof.top.jpeg" << "roof.top";
    // Without a dot there is no name to take: the scene name stays empty, yet the picture is
    // imported under its file name.
    QTest::newRow("no extension, read by content") << "garden" << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8("庭院 全景.JPG") << QString::fromUtf8("庭院 全景");
}

void TestImportScenes::namesComeFromTheFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, sceneName);
    runImport({ makePanorama(fileName) });

    QCOMPARE(m_recorder->records.size(), 1);
    const SCENE_DATA* record = m_recorder->records.first();
    // The image name keeps the extension and its case; the scene name and the text below are the
    // part before the last dot.
    QCOMPARE(record->imageName, fileName);
    QCOMPARE(record->sceneName, sceneName);
    QCOMPARE(record->text, sceneName);
    // The importer leaves the position at 0. It gets a value when the scene joins a group, as
    // importJobRelaysThroughTheProject checks.
    QCOMPARE(record->scene_insert_local, 0);
    QVERIFY(QFileInfo::exists(sceneFolder(record->id) + "/" + fileName));
    // The image dialogs start where the last picture came from.
    QCOMPARE(ProjectManger::instance()->m_imagePath, m_sources + "/" + fileName);
}

void TestImportScenes::exifPositionIsTaken_data()
{
    QTest::addColumn<bool>("withGps");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // EXIF stores degrees without a sign, plus a letter for the hemisphere. The two rows differ in
    // that letter: -33.8568 is held as 33.8568 with S, and the reader has to put the sign back.
    QTest::newRow("north east") << true << 31.2304 << 121.4737;
    QTest::newRow("south west") << true << -33.8568 << -70.6483;
    // Zero for both values also stands for "no position", so a picture without EXIF must leave the
    // record at 0 / 0.
    QTest::newRow("no EXIF keeps the defaults") << false << 0.0 << 0.0;
}

void TestImportScenes::exifPositionIsTaken()
{
    QFETCH(bool, withGps);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const QString path = m_sources + "/spot.jpg";
    if (withGps)
        QVERIFY(panoramafixture::writePanoramaWithGps(path, 8192, 4096, latitude, longitude));
    else
        QVERIFY(panoramafixture::writePanorama(path, 8192, 4096));
    runImport({ path });

    QCOMPARE(m_recorder->records.size(), 1);
    const SCENE_DATA* record = m_recorder->records.first();
    // EXIF holds degrees, minutes and seconds as fractions, so 31.2304 travels as 31° 13' 49.44"
    // and may come back slightly rounded. A tolerance of 1e-6 degrees is about 0.1 m of latitude.
    QVERIFY2(qAbs(record->exifLat - latitude) < 1e-6, qPrintable(QString::number(record->exifLat, 'f', 8)));
    QVERIFY2(qAbs(record->exifLng - longitude) < 1e-6, qPrintable(QString::number(record->exifLng, 'f', 8)));
    // The size comes from the picture in the rows with and without EXIF alike.
    QCOMPARE(QSize(record->width, record->height), QSize(8192, 4096));
}

void TestImportScenes::imageNamingChoosesTheFileNames_data()
{
    // The number goes into m_imageNaming as it is; 0 is expected to give the same file names as 2.
    QTest::addColumn<int>("naming");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("thumbnail");
    QTest::newRow("not yet known") << 0 << "preview.jpg" << "thumbnail.jpg";
    // The spellings "priview.jpg" and "thumbail.jpg" are real file names on disk. Correcting them
    // here would break the test of the old naming.
    QTest::newRow("old names") << 1 << "priview.jpg" << "thumbail.jpg";
    QTest::newRow("new names") << 2 << "preview.jpg" << "thumbnail.jpg";
}

void TestImportScenes::imageNamingChoosesTheFileNames()
{
    QFETCH(int, naming);
    QFETCH(QString, preview);
    QFETCH(QString, thumbnail);
    // Set before the import, which picks the file names while it writes the scene folder.
    ProjectManger::instance()->m_imageNaming = naming;
    runImport({ makePanorama("deck.jpg") });

    QCOMPARE(m_recorder->records.size(), 1);
    QDir folder(sceneFolder(m_recorder->records.first()->id));
    QStringList expected({ "deck.jpg", preview, thumbnail });
    // entryList returns the names sorted, so the expected list is sorted as well. Comparing the
    // full list also catches an additional file left in the folder.
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
}

void TestImportScenes::pictureNamedLikeTheScenesOwnFilesIsImportedWhole_data()
{
    QTest::addColumn<int>("naming");
    QTest::addColumn<QString>("name");
    QTest::newRow("preview, new names") << 2 << "preview.jpg";
    QTest::newRow("thumbnail, new names") << 2 << "thumbnail.jpg";
    QTest::newRow("old preview name, old names") << 1 << "priview.jpg";
    QTest::newRow("old thumbnail name, old names") << 1 << "thumbail.jpg";
    // An old name under the new naming does not collide with a file the scene writes; it has to
    // import whole like the others.
    QTest::newRow("old thumbnail name, new names") << 2 << "thumbail.jpg";
    // On a file system that ignores case, "Preview.JPG" and "preview.jpg" are one file, so the
    // clash has to be found without regard to case.
    QTest::newRow("other case") << 2 << "Preview.JPG";
}

void TestImportScenes::pictureNamedLikeTheScenesOwnFilesIsImportedWhole()
{
    QFETCH(int, naming);
    QFETCH(QString, name);
    ProjectManger::instance()->m_imageNaming = naming;
    const QString source = makePanorama(name, 1024, 512);
    runImport({ source });

    QCOMPARE(m_recorder->records.size(), 1);
    const SCENE_DATA* record = m_recorder->records.first();
    const QString folder = sceneFolder(record->id);
    // The name helpers take a bool, and naming 1 alone means the old names.
    const bool old = naming == 1;
    // The test does not fix the replacement name; it requires that the name differ from both files
    // the scene writes, and reads the copy under whatever name the record holds.
    QVERIFY2(record->imageName.compare(PanoramaImporter::previewName(old), Qt::CaseInsensitive) != 0
                 && record->imageName.compare(PanoramaImporter::thumbnailName(old), Qt::CaseInsensitive) != 0,
             qPrintable(record->imageName));
    QFile copy(folder + "/" + record->imageName);
    QFile original(source);
    QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // If the preview or thumbnail had been written over the panorama, the bytes would differ here.
    QCOMPARE(copy.readAll(), original.readAll());
    QCOMPARE(QImageReader(folder + "/" + PanoramaImporter::thumbnailName(old)).size(), QSize(232, 116));
    // 1024 is below the preview limit, so the preview keeps the size of the source; together with
    // the thumbnail above it shows that three separate files exist.
    QCOMPARE(QImageReader(folder + "/" + PanoramaImporter::previewName(old)).size(), QSize(1024, 512));
}

void TestImportScenes::duplicateNameIsSkipped()
{
    // A sister scene's image name counts as well.
    SceneManage* head = scenefixture::makeScene("first");
    // The scene named "taken" has "taken.jpg" as its image name, which the check further down
    // confirms before the import relies on it.
    SceneManage* sister = scenefixture::makeScene("taken");
    ProjectManger::instance()->getRootGroup()->addScene(head);
    ProjectManger::instance()->getRootGroup()->addScene(sister);
    // Makes "taken" a sister of the first scene, so the name check has to look past the head
    // scenes.
    head->addSister(sister, true);
    QVERIFY(ProjectManger::instance()->imageNameExists("taken.jpg"));

    const QStringList paths = { makePanorama("one.jpg"), makePanorama("taken.jpg"), makePanorama("three.jpg") };
    runImport(paths);

    // A skipped picture gives "exist" in place of "scene" but still counts as a step, so progress
    // reaches 3/3.
    QCOMPARE(m_recorder->events, QStringList({ "scene:one.jpg", "progress:1/3", "exist:taken.jpg",
                                               "progress:2/3", "scene:three.jpg", "progress:3/3" }));
    QCOMPARE(m_recorder->records.size(), 2);
    QVERIFY(m_recorder->records.at(0)->id != m_recorder->records.at(1)->id);
}

void TestImportScenes::sameNameTwiceInOneImport()
{
    // The first scene has not reached the model yet when the second file is
    // checked; it still counts as taken.
    QVERIFY(QDir().mkpath(m_sources + "/other"));
    const QString first = makePanorama("twin.jpg");
    const QString second = m_sources + "/other/twin.jpg";
    // Another folder and another size: the file name alone decides that this is a duplicate.
    QVERIFY(panoramafixture::writePanorama(second, 512, 256));
    runImport({ first, second });
    QCOMPARE(m_recorder->events, QStringList({ "scene:twin.jpg", "progress:1/2", "exist:twin.jpg",
                                               "progress:2/2" }));
}

void TestImportScenes::badFilesAreReportedAndTheNextOneImports_data()
{
    QTest::addColumn<QByteArray>("content");
    // "<unreadable>" is a marker of this test, not a text of the program. The test function swaps
    // it for the full message; other values are compared as the start of the message.
    QTest::addColumn<QString>("errorStart");
    // Messages name the file, not its whole path.
    QTest::newRow("not a picture") << QByteArray("just some text, no picture") << "<unreadable>";
    QTest::newRow("empty file") << QByteArray() << "<unreadable>";
    // A picture whose header reads well but whose data does not decode.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(&buffer, "PNG");
    // In a PNG the chunk's type is followed directly by its data, so 4 bytes past the start of
    // "IDAT" lies the first compressed byte.
    const int data = png.indexOf("IDAT") + 4;
    // Inverting the first 8 data bytes destroys the start of the zlib stream. The IHDR chunk
    // before it is untouched, so the size still reads well and the failure comes at decoding.
    for (int i = data; i < data + 8 && i < png.size(); ++i)
        png[i] = char(~png[i]);
    QTest::newRow("picture data broken") << png << "bad.jpg is not imported: ";
}

void TestImportScenes::badFilesAreReportedAndTheNextOneImports()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, errorStart);
    const QString bad = m_sources + "/bad.jpg";
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QString good = makePanorama("good.jpg");
    const QString missing = m_sources + "/missing.jpg";

    // The good picture stands between two failing ones, so the test shows that the import goes on
    // after an error and also ends properly on one.
    runImport({ bad, good, missing });

    const QStringList& events = m_recorder->events;
    // Three files with two events each: an outcome and a progress step.
    QCOMPARE(events.size(), 6);
    if (errorStart == "<unreadable>")
        QCOMPARE(events.at(0), QString("error:bad.jpg is not imported: it is not a picture the program can read."));
    else
        QVERIFY2(events.at(0).startsWith("error:" + errorStart), qPrintable(events.at(0)));
    // The temporary directory's path must not appear in what the user reads.
    QVERIFY2(!events.at(0).contains(m_sources), qPrintable(events.at(0)));
    QCOMPARE(events.mid(1), QStringList({ "progress:1/3", "scene:good.jpg", "progress:2/3",
                                          "error:missing.jpg is not imported: the file is gone.", "progress:3/3" }));
    // Nothing is left of the bad files in the project.
    QCOMPARE(QDir(m_project + "/Scene").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void TestImportScenes::unreachableFilesSayWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    // Chosen, then gone before the import reached it (deleted, or its disk unmounted).
    QTest::newRow("removed after the choice") << "removed" << "gone.jpg is not imported: the file is gone.";
    // The folder keeps the .jpg name, so the extension cannot be what tells the two apart.
    QTest::newRow("a folder") << "folder" << "gone.jpg is not imported: it is a folder, not a file.";
    // The name is the one Qt hands out for bytes the locale cannot decode.
    QTest::newRow("name not in the locale's encoding")
        << "undecodable" << "is not imported: its name cannot be read in this locale";
}

void TestImportScenes::unreachableFilesSayWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QString path = makePanorama("gone.jpg");
    if (kind == "removed") {
        QVERIFY(QFile::remove(path));
    } else if (kind == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else {
        // U+FFFD is what decoding leaves in place of a byte it cannot read. No file with this name
        // is made, so the import has to recognise the character and blame the locale rather than
        // say the file is gone.
        path = m_sources + "/caf" + QChar(QChar::ReplacementCharacter) + ".jpg";
    }

    runImport({ path });

    QCOMPARE(m_recorder->events.size(), 2);
    // The message is searched for the reason, since the row about the encoding gives only part of
    // the text.
    QVERIFY2(m_recorder->events.at(0).startsWith("error:") && m_recorder->events.at(0).contains(why),
             qPrintable(m_recorder->events.at(0)));
    QCOMPARE(m_recorder->events.at(1), QString("progress:1/1"));
    QVERIFY(QDir(m_project + "/Scene").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestImportScenes::aNameInAnotherEncodingImportsWhereQtCanReachIt_data()
{
    QTest::addColumn<QByteArray>("localeCodec");
    // Whether the import succeeds under that codec; the file on disk has the same bytes in both
    // rows.
    QTest::addColumn<bool>("imported");
    // Qt 5 reads names as UTF-8 under the C locale too: a Latin-1 byte
    // cannot be decoded, and the file cannot be reached by its name.
    QTest::newRow("UTF-8 (and the C locale)") << QByteArray("UTF-8") << false;
    QTest::newRow("Latin-1 locale") << QByteArray("ISO-8859-1") << true;
}

void TestImportScenes::aNameInAnotherEncodingImportsWhereQtCanReachIt()
{
    QFETCH(QByteArray, localeCodec);
    QFETCH(bool, imported);
    // The locale codec belongs to the whole process. It is saved, and the guard set, before the
    // change, so a failing check cannot leave later tests with the wrong codec.
    QTextCodec* before = QTextCodec::codecForLocale();
    auto restore = qScopeGuard([before]() { QTextCodec::setCodecForLocale(before); });
    QTextCodec::setCodecForLocale(QTextCodec::codecForName(localeCodec));

    // "café.jpg" in Latin-1, made with the system's own call as another program would.
    const QString made = makePanorama("made.jpg");
    QFile picture(made);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QByteArray content = picture.readAll();
    // The folder goes through Qt's encoding, while the byte E9 is appended raw, so the name on
    // disk does not depend on the codec. The escape ends at the dot, which is no hex digit.
    const QByteArray rawName = QFile::encodeName(m_sources) + "/caf\xe9.jpg";
    const int fd = ::open(rawName.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    QVERIFY2(fd >= 0, std::strerror(errno));
    // The result is kept instead of checked at once, so the descriptor is closed even after a
    // short write.
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    QVERIFY(::close(fd) == 0 && written);
    // Removed by its raw bytes, since Qt may be unable to name it. Guards run in reverse order of
    // their making: first the copy in the project, then this file, and the codec last, so the copy
    // is deleted while the codec that can reach it is still set.
    auto removeRaw = qScopeGuard([&rawName]() { ::unlink(rawName.constData()); });
    // The copy in the project has the same bytes: only this codec reaches it.
    auto removeCopy = qScopeGuard([this]() { QDir(m_project + "/Scene").removeRecursively(); });

    // What a file dialog or a dropped address hands over.
    runImport({ QFile::decodeName(rawName) });

    if (imported) {
        // In Latin-1 the byte E9 is the character U+00E9, so the name comes back as "café.jpg".
        QCOMPARE(m_recorder->events, QStringList({ QString("scene:caf%1.jpg").arg(QChar(0xe9)), "progress:1/1" }));
        return;
    }
    // Under UTF-8 a lone E9 before a dot is not a valid sequence, so the decoded name no longer
    // leads to the file.
    QCOMPARE(m_recorder->events.size(), 2);
    QVERIFY2(m_recorder->events.at(0).contains("is not imported: its name cannot be read in this locale"),
             qPrintable(m_recorder->events.at(0)));
}

void TestImportScenes::aCopyThatFailsSaysWhy()
{
    // A hidden file is kept under "<name>_panorama.jpg" in its scene folder:
    // with a name as long as a name may be, that is longer than the file
    // system takes, and the user is told so.
    const QString path = makePanorama("." + QString(250, QLatin1Char('n')) + ".jpg");
    // The name has 1 + 250 + 4 = 255 characters, the usual limit on Linux. The source itself must
    // fit, so that the failure comes from the longer name of the copy.
    QVERIFY(QFileInfo::exists(path));

    runImport({ path });

    QCOMPARE(m_recorder->events.size(), 2);
    // The expected reason is taken from the system's own text for the error, so the test does not
    // depend on the language of the messages.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    QVERIFY2(m_recorder->events.at(0).contains("cannot be copied into") && m_recorder->events.at(0).contains(reason),
             qPrintable(m_recorder->events.at(0)));
    // The scene folder must be gone again after the failed copy.
    QVERIFY(QDir(m_project + "/Scene").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestImportScenes::hostilePicturesAreRefusedWithTheirName_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    // The header alone claims this size; at 4 bytes a pixel it would need about 8.6 GB. The size
    // has to be refused before memory is set aside, and the message must state it.
    QTest::newRow("tiny JPEG claiming 32768 x 65500") << hostilepictures::jpegClaiming(32768, 65500) << "32768 x 65500";
    QTest::newRow("PNG claiming 32768 x 60000") << hostilepictures::pngClaiming(32768, 60000) << "32768 x 60000";
    // This one is a proper 2:1, so its shape is no reason to refuse it. At 4 bytes a pixel it
    // takes 2,147,483,648 bytes, one more than a signed 32-bit int can hold.
    QTest::newRow("PNG too large to be read whole") << hostilepictures::pngClaiming(32768, 16384) << "32768 x 16384";
    // The claimed size is ordinary here; the missing end of the data is what has to be noticed.
    QTest::newRow("truncated JPEG") << hostilepictures::truncatedJpeg(2048, 1024) << "damaged or incomplete";
}

void TestImportScenes::hostilePicturesAreRefusedWithTheirName()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    // The extension names no picture format, so the importer has to go by the content.
    const QString hostile = m_sources + "/hostile.pic";
    QVERIFY(hostilepictures::write(hostile, content));

    runImport({ hostile });

    const QStringList& events = m_recorder->events;
    QCOMPARE(events.size(), 2);
    QVERIFY2(events.at(0).startsWith("error:hostile.pic is not imported: "), qPrintable(events.at(0)));
    QVERIFY2(events.at(0).contains(why), qPrintable(events.at(0)));
    QCOMPARE(events.at(1), QString("progress:1/1"));
    QVERIFY(QDir(m_project + "/Scene").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestImportScenes::stretchedPictureImportsWithAWarning()
{
    const QString square = makePanorama("square.jpg", 1024, 1024);
    const QString panorama = makePanorama("wide.jpg", 1024, 512);

    runImport({ square, panorama });

    // Two scenes, one warning and two progress steps.
    QCOMPARE(m_recorder->events.size(), 5);
    QCOMPARE(m_recorder->events.at(0), QString("scene:square.jpg"));
    QVERIFY2(m_recorder->events.at(1).startsWith("warning:square.jpg is 1024 x 1024 pixels"),
             qPrintable(m_recorder->events.at(1)));
    QVERIFY(m_recorder->events.at(1).contains("stretched"));
    // The warning falls between the square picture's scene and its progress step; the 2:1 picture
    // brings none.
    QCOMPARE(m_recorder->events.mid(2), QStringList({ "progress:1/2", "scene:wide.jpg", "progress:2/2" }));
}

void TestImportScenes::sceneIdsAvoidTakenAndQueuedIds_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::newRow("a scene of the project has the id") << "scene";
    QTest::newRow("the id's folder is queued for deletion") << "queued folder";
    QTest::newRow("a file in the id's folder is queued for deletion") << "queued file";
}

void TestImportScenes::sceneIdsAvoidTakenAndQueuedIds()
{
    QFETCH(QString, blocker);
    ProjectManger* project = ProjectManger::instance();
    SceneManage* existing = scenefixture::makeScene("existing");
    // Making a SCENE_DATA uses up an id. If the temporary one gets 41, the import would draw 42,
    // which is blocked, and must end at 43. The scene above is made before this line so that it
    // cannot shift the count.
    const int blockedId = SCENE_DATA().id + 1; // the id the import would draw next
    const QString blockedFolder = sceneFolder(blockedId);
    QVERIFY(QDir().mkpath(blockedFolder));
    QFile kept(blockedFolder + "/kept.jpg");
    // "old scene" is 9 bytes long, so a short write fails here.
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("old scene") == 9);
    kept.close();

    if (blocker == "scene") {
        // The id is replaced before the scene joins the root group, so the project holds it under
        // the blocked id from the start.
        existing->editData()->id = blockedId;
        project->getRootGroup()->addScene(existing);
    } else if (blocker == "queued folder") {
        project->addDeletePath(QDir::toNativeSeparators(blockedFolder + "/")); // spelled differently
    } else {
        // A single file waiting for deletion blocks the id of the folder it lies in, even though
        // the folder itself is not queued.
        project->addDeletePath(blockedFolder + "/kept.jpg");
    }

    runImport({ makePanorama("new.jpg") });

    QCOMPARE(m_recorder->records.size(), 1);
    // Exactly one id is passed over; a larger jump would fail as well.
    QCOMPARE(m_recorder->records.first()->id, blockedId + 1);
    QVERIFY(QFileInfo::exists(sceneFolder(blockedId + 1) + "/new.jpg"));
    // The blocked folder is left alone.
    QCOMPARE(QDir(blockedFolder).entryList(QDir::Files), QStringList({ "kept.jpg" }));
}

void TestImportScenes::folderOnDiskIsNeverTakenByANewScene()
{
    // The folder of a scene the model does not hold (a damaged file's entry).
    const int nextId = SCENE_DATA().id + 1;
    const QString folder = sceneFolder(nextId);
    // Nested folders, so a removal that works its way down the tree would be noticed at the
    // deepest file.
    QVERIFY(QDir().mkpath(folder + "/old/deeper"));
    QFile stale(folder + "/old/deeper/stale.jpg");
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    runImport({ makePanorama("fresh.jpg") });

    QCOMPARE(m_recorder->records.size(), 1);
    const int id = m_recorder->records.first()->id;
    // Here the test asks for a different id without saying which.
    QVERIFY(id != nextId);
    QVERIFY(QFileInfo::exists(folder + "/old/deeper/stale.jpg"));
    QStringList expected({ "fresh.jpg", "preview.jpg", "thumbnail.jpg" });
    // AllEntries takes in folders too, so anything carried over from the old scene would show up
    // beside the three new files.
    QCOMPARE(QDir(sceneFolder(id)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), expected);
}

void TestImportScenes::sourceInsideAStaleSceneFolderSurvives()
{
    // Importing a picture out of the very folder the next id would empty.
    const int nextId = SCENE_DATA().id + 1;
    QVERIFY(QDir().mkpath(sceneFolder(nextId)));
    const QString source = sceneFolder(nextId) + "/inside.jpg";
    // Emptying the folder before copying would destroy the source, and with it the picture being
    // imported.
    QVERIFY(panoramafixture::writePanorama(source, 512, 256));

    runImport({ source });

    QCOMPARE(m_recorder->records.size(), 1);
    QVERIFY(m_recorder->records.first()->id != nextId);
    // Both files must exist afterwards: the source where it was and the copy in the new scene's
    // folder.
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(QFileInfo::exists(sceneFolder(m_recorder->records.first()->id) + "/inside.jpg"));
}

void TestImportScenes::linkedSceneFolderIsNotEmptied()
{
    // "Scene" leads out of the project: what lies behind it is the user's.
    const QString outside = m_dir->path() + "/elsewhere";
    const int nextId = SCENE_DATA().id + 1;
    // The folder behind the link carries the very id the import would draw next, so careless
    // clearing would strike it.
    QVERIFY(QDir().mkpath(outside + "/" + QString::number(nextId)));
    QFile kept(outside + "/" + QString::number(nextId) + "/keep.txt");
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    // The real folder has to go first, since a link cannot be made under a name that exists.
    QVERIFY(QDir(m_project + "/Scene").removeRecursively());
    QVERIFY(QFile::link(outside, m_project + "/Scene"));

    runImport({ makePanorama("fresh.jpg") });

    // The test is about the user's file alone and does not fix how the import itself ends.
    QVERIFY(QFileInfo::exists(outside + "/" + QString::number(nextId) + "/keep.txt"));
}

void TestImportScenes::failedSceneFolderIsReported()
{
    // "Scene" is a file: no scene folder can be made.
    QVERIFY(QDir(m_project + "/Scene").removeRecursively());
    QFile blocker(m_project + "/Scene");
    // Opening for writing creates the empty file that takes the folder's name.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QString first = makePanorama("a.jpg");
    const QString second = makePanorama("b.jpg");
    // Two pictures show that the error is reported for each and does not end the import after the
    // first.
    runImport({ first, second });

    QCOMPARE(m_recorder->records.size(), 0);
    const QStringList& events = m_recorder->events;
    // An error and a progress step for each of the two files.
    QCOMPARE(events.size(), 4);
    QVERIFY2(events.at(0).startsWith("error:a.jpg is not imported: "), qPrintable(events.at(0)));
    QCOMPARE(events.at(1), QString("progress:1/2"));
    QVERIFY2(events.at(2).startsWith("error:b.jpg is not imported: "), qPrintable(events.at(2)));
    QCOMPARE(events.at(3), QString("progress:2/2"));
}

void TestImportScenes::noOpenProjectWritesNothing()
{
    scenefixture::resetProject(QString());
    const QString path = makePanorama("lost.jpg");
    // Listed after the source is written, so a difference later on comes from the import.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    runImport({ path });

    QCOMPARE(m_recorder->records.size(), 0);
    QCOMPARE(m_recorder->events.size(), 2);
    QCOMPARE(m_recorder->events.at(0), QString("error:lost.jpg is not imported: no project is open."));
    QCOMPARE(m_recorder->events.at(1), QString("progress:1/1"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // With an empty project path, path + "/Scene" would be a folder at the root of the file
    // system; this makes sure none was made there.
    QVERIFY(!QFileInfo::exists("/Scene"));
}

void TestImportScenes::importJobRelaysThroughTheProject()
{
    // The real road: ProjectManger starts the job on its own thread; the
    // records come back on this thread, queued.
    ProjectManger* project = ProjectManger::instance();
    // The second picture is wider than 4096, so its scaled preview can be checked after the trip
    // through the thread.
    const QStringList paths = { makePanorama("east.jpg"), makePanorama("west.jpg", 5000, 2500) };
    QList<QThread*> sceneThreads;
    // The recorder is the context object, so the lambda runs on the recorder's thread although the
    // work is done on another. The thread noted inside is what the later check compares.
    connect(project, &ProjectManger::sigAddScene, m_recorder, [this, &sceneThreads](SCENE_DATA* data, QImage image) {
        sceneThreads << QThread::currentThread();
        m_recorder->onScene(data, image);
    });
    connect(project, &ProjectManger::sigProgressStepOnly, m_recorder, [this](int count, int total) {
        m_recorder->events << QStringLiteral("progress:%1/%2").arg(count).arg(total);
    });
    // The project's scenes own the records it reports.
    const auto handBack = qScopeGuard([this]() { m_recorder->records.clear(); });
    project->importScenes(paths);

    // The QTRY macros keep the event loop turning while they wait; without it the queued signals
    // would not arrive.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->records.size(), 2, zlvtest::kEventWaitMs);
    // Waited for separately, because the last progress step may arrive after the second scene.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events.filter(QRegularExpression("^progress:")).size(), 2,
        zlvtest::kEventWaitMs);
    QCOMPARE(m_recorder->events.filter("progress:"), QStringList({ "progress:1/2", "progress:2/2" }));
    QCOMPARE(sceneThreads, QList<QThread*>({ QThread::currentThread(), QThread::currentThread() }));
    QCOMPARE(m_recorder->records.at(1)->width, 5000);
    // 5000 x 2500 comes down to 4096 x 2048.
    QCOMPARE(QImageReader(sceneFolder(m_recorder->records.at(1)->id) + "/preview.jpg").size(), QSize(4096, 2048));
    QCOMPARE(project->m_imagePath, paths.last());
    // With no scene list to show them, the scenes join the root group, each after the last.
    for (int i = 0; i < 2; ++i) {
        // Looked up by id in the project itself, which shows that the scene reached the model and
        // not just the recorder.
        const SceneManage* scene = project->findScene(m_recorder->records.at(i)->id);
        QVERIFY(scene);
        QCOMPARE(scene->getOwner(), project->getRootGroup());
        // Positions count from 1 in the order of import: east gets 1, west gets 2.
        QCOMPARE(scene->getData()->scene_insert_local, i + 1);
    }
}

void TestImportScenes::unwrittenPreviewIsAProblemOfTheImport()
{
    // Noise stored at a low quality: a small file whose preview, at the
    // usual quality, is several times larger. Under a file size limit between
    // the two, the panorama is copied and the thumbnail written, the preview not.
    QImage noise(1024, 512, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same file sizes, on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        // Format_RGB32 stores a pixel in 32 bits, so a line can be written as QRgb values; the top
        // byte is set to ff, as the format expects.
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    const QString source = m_sources + "/noisy hall.jpg";
    QVERIFY(noise.save(source, "JPG", 5));
    // The source is narrower than 4096, so its preview has the same pixel size. Saving the noise
    // at the default quality therefore shows how large the preview file would be.
    QBuffer preview;
    QVERIFY(preview.open(QIODevice::WriteOnly) && noise.save(&preview, "JPG"));
    // If the source took 100 kB, the limit would be 200 kB and the preview would have to exceed
    // 400 kB. The copy then fits with room to spare, and the preview clearly does not.
    const qint64 limit = 2 * QFileInfo(source).size();
    QVERIFY2(preview.size() > 2 * limit, qPrintable(QString::number(preview.size())));

    // The real road, in a child that meets the limit; it leaves what the
    // project reported in a file for this test to read.
    const int id = SCENE_DATA().id + 1; // the id the import draws next
    // The child is a process of its own, so what its lambda changes in memory does not come back.
    // A file in the shared temporary directory carries the result.
    const QString reportPath = m_dir->path() + "/report.txt";
    const int exitCode = zlvtest::runWithFileSizeLimit(limit, [&]() {
        ProjectManger* project = ProjectManger::instance();
        // The spy is set up before the import starts, so the signal cannot be missed.
        QSignalSpy problems(project, &ProjectManger::sigImportProblems);
        int added = 0;
        connect(project, &ProjectManger::sigAddScene, m_recorder, [&added](SCENE_DATA*, QImage) {
            ++added;
        });
        project->importScenes({source});
        // The scenes come before the problems, queued on this thread.
        if (!problems.wait(zlvtest::kEventWaitMs))
            return false;
        QFile report(reportPath);
        // The count of added scenes stands on the first line, followed by one line for each
        // problem. The text is short and stays far below the limit that also applies to this file.
        const QByteArray text =
            QByteArray::number(added) + '\n' + problems.first().first().toStringList().join('\n').toUtf8();
        return report.open(QIODevice::WriteOnly) && report.write(text) == text.size();
    });
    // Checked before the report is read: a child that timed out or could not write the report
    // would leave nothing useful there.
    QCOMPARE(exitCode, 0);

    QFile report(reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(report.readAll()).split('\n');
    // The scene is added: its panorama is there whole.
    QCOMPARE(lines.first(), QString("1"));
    const QString folder = sceneFolder(id);
    QFile original(source);
    QFile copy(folder + "/noisy hall.jpg");
    QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    // The panorama must be complete although a later file of the same scene failed.
    QVERIFY(original.readAll() == copy.readAll());
    QVERIFY(!QFileInfo::exists(folder + "/preview.jpg"));
    QCOMPARE(QImageReader(folder + "/thumbnail.jpg").size(), QSize(232, 116));

    // One problem, naming the file, the scene, the picture not written and why.
    QCOMPARE(lines.size(), 2);
    const QString problem = lines.at(1);
    // Upper and lower case are ignored, since the last part comes from the system's wording of the
    // error, such as "File too large".
    for (const QString& part : {QString("noisy hall.jpg"), QString("scene %1 \"noisy hall\"").arg(id),
                                QString("preview.jpg cannot be written"), QString("too large")})
        QVERIFY2(problem.contains(part, Qt::CaseInsensitive), qPrintable(problem));
    // The thumbnail was written, so it must not be named as a problem.
    QVERIFY2(!problem.contains("thumbnail.jpg"), qPrintable(problem));
}

// Supplies the main function that runs the class. The moc file included after it is needed because
// a class with Q_OBJECT is defined in this source file and not in a header.
ZLV_TEST_GUILESS_MAIN(TestImportScenes)

#include "tst_importscenes.moc"
