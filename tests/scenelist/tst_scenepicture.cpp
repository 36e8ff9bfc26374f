/*
 * Drives a scene tile's replaceImgWith() against a real project in a temporary directory and
 * checks the result on disk, in the scene's data and in the project's modified state. Before each
 * test a fresh project is opened with one scene, "hall", whose tile is the object under test;
 * afterwards the list is dropped before the project is closed. Refusals are read from the message
 * boxes that a BoxAnswerer collects. The last test also saves, closes and reopens the project,
 * because the saved file decides which picture survives.
 */
#include "scenelistfixture.h"

#include "listitemscene.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include "zlvtestmain.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMap>
#include <QScopedPointer>

#include <cerrno>
#include <cstring>

using namespace scenelistfixture;

namespace {

// Lists one level only, hidden entries included, so a leftover temporary file would show up. A
// tile tree such as 1/l1 appears just as "1". Sorting again with QStringList::sort() gives plain
// code-unit order, the same order sorted() and QMap keys have, so lists can be compared directly.
QStringList folderEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Encodes a plain JPEG in memory, so that a data row can carry a readable picture as bytes and the
// test decides where to write it.
QByteArray pictureBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Lets a test list expected names in any order when one of them, such as a name picked by the
// replacement, is known only at run time.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

// Giving a scene a new panorama: the scene's folder is rewritten, and a
// failure at any step leaves the old content in place.
class TestScenePicture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and again around each data row,
    // so rows never share a project. A slot ending in _data supplies the rows for the slot of the
    // same name.
    void init();
    void cleanup();
    void replacesFilesAndRecordsTheNewSize();
    void theAuthorsNameStaysWithTheNewPicture_data();
    void theAuthorsNameStaysWithTheNewPicture();
    void unreadablePictureChangesNothing_data();
    void unreadablePictureChangesNothing();
    void pictureFromTheSceneFolderIsKept();
    void pictureStoredOnItsSideIsStoredUpright();
    void linkedFolderKeepsTheUsersFiles_data();
    void linkedFolderKeepsTheUsersFiles();
    void widePictureIsPreviewedAt4096();
    void pictureAnotherSceneReachesStays();
    void pictureNamedLikeThePreviewIsKeptWhole();
    void theSavedFileDecidesAtTheNextOpen_data();
    void theSavedFileDecidesAtTheNextOpen();

private:
    // Members are destroyed in reverse order, so the list goes before the directory its project
    // lives in. The directory is not reset in cleanup(): it stays until the next init() replaces
    // it or the test object ends.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<SceneListWidget> m_list;
    // Plain pointers that this class does not delete. init() sets both anew, and they must not be
    // used once a test has closed the project itself.
    SceneManage* m_scene = nullptr;
    ListItemScene* m_tile = nullptr;
};

void TestScenePicture::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_list.reset(makeList(LT_Manage));
    m_scene = addScene("hall", 1);
    // Starts as sliced so that both outcomes are visible: a successful replacement has to clear
    // the flag, a refused one has to leave it set.
    m_scene->editData()->sliced = true;
    m_tile = m_list->addSceneItem(m_scene, -1);
    // Left over from an earlier publish.
    QDir().mkpath(m_scene->sceneFolder() + "/1/l1");
    // The setup above has already edited the project. From here on isModified() should answer only
    // for what the test itself does.
    ProjectManger::instance()->takeTextAsRead();
}

void TestScenePicture::cleanup()
{
    // The list goes first, while the project its tiles refer to is still open. A test that has
    // already reset the list is fine here, since resetting an empty pointer does nothing.
    m_list.reset();
    closeProject();
}

void TestScenePicture::replacesFilesAndRecordsTheNewSize()
{
    const QString picture = m_dir->path() + "/garden.v2.jpg";
    QVERIFY(writePicture(picture, 1000, 500, Qt::red));
    QVERIFY(m_tile->replaceImgWith(picture));

    // The old panorama stays until a save no longer names it.
    QCOMPARE(folderEntries(m_scene->sceneFolder()),
             (QStringList{"garden.v2.jpg", "hall.jpg", "preview.jpg", "thumbnail.jpg"}));
    const SCENE_DATA* d = m_scene->getData();
    QCOMPARE(d->imageName, QStringLiteral("garden.v2.jpg"));
    QCOMPARE(d->width, 1000);
    QCOMPARE(d->height, 500);
    // A new panorama has no tiles yet. The "1" folder made in init() is also missing from the
    // listing above.
    QVERIFY(!d->sliced);
    // The thumbnail is 232 wide and keeps the proportions: 500 * 232 / 1000 = 116. The preview is
    // not scaled up or down, as 1000 is below its 4096 limit.
    QCOMPARE(QImage(m_scene->sceneFolder() + "/thumbnail.jpg").size(), QSize(232, 116));
    QCOMPARE(QImage(m_scene->sceneFolder() + "/preview.jpg").size(), QSize(1000, 500));
    QCOMPARE(m_tile->itemName(), QStringLiteral("hall"));
    QCOMPARE(m_scene->getSceneName(), QStringLiteral("hall"));
    QCOMPARE(ProjectManger::instance()->m_imagePath, picture);
    QVERIFY(ProjectManger::instance()->isModified());
    QVERIFY(QFile::exists(picture)); // the chosen file stays where it was
}

void TestScenePicture::theAuthorsNameStaysWithTheNewPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pictureName");
    QTest::newRow("name unlike the file's") << "Main hall" << "IMG_0042.jpg";
    QTest::newRow("file named like another scene") << "Library" << "porch.jpg";
    QTest::newRow("file with dots") << "Entrance" << "garden.v2.png";
}

void TestScenePicture::theAuthorsNameStaysWithTheNewPicture()
{
    QFETCH(QString, name);
    QFETCH(QString, pictureName);
    // Renames through the tile's own line edit, as a user would: selectAll() makes the typed text
    // replace "hall" instead of being added to it, and Return commits it.
    m_tile->startRename();
    auto* nameField = m_tile->findChild<QLineEdit*>(QStringLiteral("leName"));
    QVERIFY(nameField);
    nameField->selectAll();
    QTest::keyClicks(nameField, name);
    QTest::keyClick(nameField, Qt::Key_Return);
    QCOMPARE(m_scene->getSceneName(), name);

    const QString picture = m_dir->path() + "/" + pictureName;
    QVERIFY(writePicture(picture, 1000, 500, Qt::red));
    QVERIFY(m_tile->replaceImgWith(picture));
    QCOMPARE(m_scene->getData()->imageName, pictureName);
    QCOMPARE(m_scene->getSceneName(), name);
    QCOMPARE(nameField->text(), name);
    QCOMPARE(m_tile->itemName(), name);
    // Checks the written project too, not just the objects in memory. The quotes in the pattern
    // make it match a complete JSON string, so a longer name that merely contains this one does
    // not pass.
    const QString saved = QString::fromStdString(saveAndRead().toStyledString());
    QVERIFY2(saved.contains(QStringLiteral("\"%1\"").arg(name)), qPrintable(saved.left(400)));
}

void TestScenePicture::unreadablePictureChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("why");
    // A valid picture for the long-name row, so that the name is the only thing that can make that
    // row fail.
    const QByteArray picture = pictureBytes(1000, 500);
    QTest::newRow("not a picture") << "broken.jpg" << QByteArray("plain text, no image") << true
                                   << "it is not a picture the program can read";
    // The explicit length 10 is needed because the literal contains a zero byte, where the
    // constructor would otherwise stop. Only the start of the message is expected; the reason that
    // follows is left open.
    QTest::newRow("truncated jpeg") << "broken.jpg" << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) << true
                                    << "broken.jpg cannot be used: ";
    // Chosen, then deleted (or its disk unmounted) before the replacement.
    QTest::newRow("removed after the choice") << "broken.jpg" << QByteArray() << false << "the file is gone";
    // The name Qt hands out for bytes the locale cannot decode.
    QTest::newRow("name not in the locale's encoding")
        << QStringLiteral("caf%1.jpg").arg(QChar(QChar::ReplacementCharacter)) << QByteArray() << false
        << "its name cannot be read in this locale";
    // Its name is the panorama's: the new one takes "<name>_1.jpg", longer
    // than the file system takes.
    QTest::newRow("new name refused by the file system")
        << QString(251, QLatin1Char('n')) + ".jpg" << picture << true
        << QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
}

void TestScenePicture::unreadablePictureChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, why);
    const QString picture = m_dir->path() + "/" + name;
    if (exists) {
        QFile f(picture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), qint64(content.size()));
    }
    // True for the 255-character row only. Giving the scene a panorama of that name forces the
    // replacement to look for another one. The edit is then taken as read, or the isModified()
    // check at the end would fail because of this setup.
    if (name.size() > 200) {
        // The scene's panorama has the chosen file's name.
        QFile saved(m_scene->sceneFolder() + "/" + name);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        QCOMPARE(saved.write(content), qint64(content.size()));
        saved.close();
        m_scene->editData()->imageName = name;
        ProjectManger::instance()->takeTextAsRead();
    }
    const QString savedName = m_scene->getData()->imageName;
    const QStringList before = folderEntries(m_scene->sceneFolder());
    // Has to exist before the call, since it answers and records the boxes shown while
    // replaceImgWith() runs.
    BoxAnswerer answerer(1);
    QVERIFY(!m_tile->replaceImgWith(picture));
    QCOMPARE(answerer.asked, 1); // the failure is told, with its cause
    const QString told = answerer.texts.join(" ");
    QVERIFY2(told.contains(name) && told.contains(why), qPrintable(told));
    QCOMPARE(folderEntries(m_scene->sceneFolder()), before);
    QCOMPARE(m_scene->getData()->imageName, savedName);
    // 400 is the width of the panorama the scene started with; together with the flag below it
    // shows that no field was changed ahead of the failure.
    QCOMPARE(m_scene->getData()->width, 400);
    QVERIFY(m_scene->getData()->sliced);
    QVERIFY(!ProjectManger::instance()->isModified());
}

void TestScenePicture::pictureFromTheSceneFolderIsKept()
{
    const QString inFolder = m_scene->sceneFolder() + "/alternative.png";
    QVERIFY(writePicture(inFolder, 600, 300, Qt::blue));
    // The file already lies where the panorama belongs, so it is used in place: the listing below
    // has no second copy under another name.
    QVERIFY(m_tile->replaceImgWith(inFolder));
    QVERIFY(QFile::exists(inFolder));
    QCOMPARE(QImage(inFolder).size(), QSize(600, 300));
    QCOMPARE(folderEntries(m_scene->sceneFolder()),
             (QStringList{"alternative.png", "hall.jpg", "preview.jpg", "thumbnail.jpg"}));

    // The current picture itself chosen again.
    QVERIFY(m_tile->replaceImgWith(inFolder));
    QVERIFY(QFile::exists(inFolder));
    QCOMPARE(m_scene->getData()->width, 600);
}

void TestScenePicture::pictureStoredOnItsSideIsStoredUpright()
{
    // 256 x 512 as stored, with the EXIF orientation "turn a quarter clockwise".
    QImage stored(256, 512, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // Rows 0 to 255 of 512 turn red and the rest stays blue, so a turn in the wrong direction can
    // be told from the right one. The cast works because Format_RGB32 stores one QRgb per pixel.
    for (int y = 0; y < 256; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(stored.scanLine(y)), 256, qRgb(230, 20, 20)); // top half red
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && stored.save(&buffer, "JPG", 95));
    // The length is given because of the zero bytes inside. The literal is split after \x22 since
    // a hex escape takes in all hex digits that follow, and the E of "Exif" is one.
    const QByteArray orientation("\xFF\xE1\x00\x22"
                                 "Exif\0\0MM\0\x2A\0\0\0\x08"
                                 "\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                                 "\0\0\0\0",
                                 36);
    // Goes in right after the two-byte marker that opens a JPEG stream, ahead of the segments the
    // encoder wrote.
    jpeg.insert(2, orientation);
    const QString picture = m_dir->path() + "/side.jpg";
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
    file.close();

    QVERIFY(m_tile->replaceImgWith(picture));
    const SCENE_DATA* d = m_scene->getData();
    QCOMPARE(QSize(d->width, d->height), QSize(512, 256));
    QImageReader reader(m_scene->sceneFolder() + "/" + d->imageName);
    // Reads the pixels as they lie in the file. With the transform on, a picture still stored on
    // its side could pass as upright.
    reader.setAutoTransform(false);
    const QImage panorama = reader.read();
    QCOMPARE(panorama.size(), QSize(512, 256));
    // Turned a quarter clockwise, the red top half is the right half.
    QVERIFY(qRed(panorama.pixel(500, 128)) > 180 && qBlue(panorama.pixel(500, 128)) < 80);
    // A clockwise quarter turn moves stored row y to column 511 - y: red row 11 lands at x = 500,
    // blue row 501 at x = 10. The limits of 180 and 80 leave room for JPEG loss.
    QVERIFY(qBlue(panorama.pixel(10, 128)) > 180 && qRed(panorama.pixel(10, 128)) < 80);
    QCOMPARE(QImage(m_scene->sceneFolder() + "/preview.jpg").size(), QSize(512, 256));
}

void TestScenePicture::linkedFolderKeepsTheUsersFiles_data()
{
    QTest::addColumn<bool>("wholeSceneFolder"); // Scene/ itself is the link, not Scene/<id>
    QTest::newRow("the scene's folder is a link") << false;
    QTest::newRow("Scene is a link") << true;
}

void TestScenePicture::linkedFolderKeepsTheUsersFiles()
{
    QFETCH(bool, wholeSceneFolder);
    // The user keeps raw files and notes in a folder of their own and
    // linked it into the project.
    const QString linked = wholeSceneFolder ? QFileInfo(m_scene->sceneFolder()).absolutePath()
                                            : m_scene->sceneFolder();
    const QString usersFolder = m_dir->path() + "/mine";
    // Moves the real folder away and puts a link at its old path, so sceneFolder() keeps working
    // but now leads into the user's folder. In the second row it is the parent, Scene, that is
    // moved and linked.
    QVERIFY(QDir().rename(linked, usersFolder));
    QVERIFY(QFile::link(usersFolder, linked));
    QFile notes(m_scene->sceneFolder() + "/notes.txt");
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QStringList before = folderEntries(m_scene->sceneFolder());
    // Proves that the link resolves and the listing sees the user's file; without this, two empty
    // listings would compare equal below.
    QVERIFY(before.contains("notes.txt"));

    const QString picture = m_dir->path() + "/garden.jpg";
    QVERIFY(writePicture(picture, 1000, 500, Qt::red));
    BoxAnswerer answerer(1);
    QVERIFY(!m_tile->replaceImgWith(picture));
    // The user is told what was refused, and why.
    QCOMPARE(answerer.asked, 1);
    const QString told = answerer.texts.join(" ");
    QVERIFY2(told.contains("hall") && told.contains("garden.jpg") && told.contains(QDir::toNativeSeparators(m_scene->sceneFolder()))
                 && told.contains("link"),
             qPrintable(told));

    QCOMPARE(folderEntries(m_scene->sceneFolder()), before);
    QCOMPARE(m_scene->getData()->imageName, QStringLiteral("hall.jpg"));
    QVERIFY(!ProjectManger::instance()->isModified());
}

void TestScenePicture::widePictureIsPreviewedAt4096()
{
    const QString picture = m_dir->path() + "/wide.jpg";
    QVERIFY(writePicture(picture, 5000, 2500));
    QVERIFY(m_tile->replaceImgWith(picture));
    // Both sides shrink by 4096 / 5000: 2500 * 0.8192 = 2048. The recorded width and height stay
    // those of the full panorama.
    QCOMPARE(QImage(m_scene->sceneFolder() + "/preview.jpg").size(), QSize(4096, 2048));
    QCOMPARE(m_scene->getData()->width, 5000);
    QCOMPARE(m_scene->getData()->height, 2500);
}

void TestScenePicture::pictureAnotherSceneReachesStays()
{
    // Another scene shows this scene's panorama through a link.
    SceneManage* other = addScene("porch", 2);
    const QString linked = other->sceneFolder() + "/hall.jpg";
    QVERIFY(QFile::remove(other->sceneFolder() + "/porch.jpg"));
    QVERIFY(QFile::link(m_scene->sceneFolder() + "/hall.jpg", linked));
    other->editData()->imageName = "hall.jpg";
    // Confirms that the link works before the replacement, so the same check afterwards really
    // shows that the target survived.
    QCOMPARE(QImage(linked).size(), QSize(400, 200));

    const QString picture = m_dir->path() + "/garden.jpg";
    QVERIFY(writePicture(picture, 1000, 500, Qt::red));
    QVERIFY(m_tile->replaceImgWith(picture));
    QCOMPARE(m_scene->getData()->imageName, QStringLiteral("garden.jpg"));
    QCOMPARE(QImage(linked).size(), QSize(400, 200));
    QCOMPARE(QImage(m_scene->sceneFolder() + "/preview.jpg").size(), QSize(1000, 500));
}

void TestScenePicture::pictureNamedLikeThePreviewIsKeptWhole()
{
    const QString picture = m_dir->path() + "/preview.jpg";
    QVERIFY(writePicture(picture, 1000, 500, Qt::red));
    QVERIFY(m_tile->replaceImgWith(picture));
    const QString imageName = m_scene->getData()->imageName;
    // Both names belong to files generated beside the panorama. Stored under either, the picture
    // would be overwritten by its own preview or thumbnail.
    QVERIFY(imageName != "preview.jpg" && imageName != "thumbnail.jpg");
    // Compares bytes, not dimensions: at 1000 x 500 the generated preview is as large as the
    // picture, so its dimensions could not reveal a mix-up.
    QCOMPARE(QFile(m_scene->sceneFolder() + "/" + imageName).size(), QFile(picture).size());
    QCOMPARE(QImage(m_scene->sceneFolder() + "/thumbnail.jpg").size(), QSize(232, 116));
}

void TestScenePicture::theSavedFileDecidesAtTheNextOpen_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("published"); // a publish sliced the panorama and removed it: tiles only
    QTest::newRow("closed without saving") << false << false;
    QTest::newRow("saved, then closed") << true << false;
    QTest::newRow("published scene, closed without saving") << false << true;
    QTest::newRow("published scene, saved, then closed") << true << true;
}

// The saved project file is the commit point: until a save names the new
// picture, the old one, its preview, thumbnail and tiles can come back.
void TestScenePicture::theSavedFileDecidesAtTheNextOpen()
{
    QFETCH(bool, saved);
    QFETCH(bool, published);
    ProjectManger* project = ProjectManger::instance();
    // The path, id and folder are copied now because the project, and the scene with it, is closed
    // before they are needed again.
    const QString projectFile = project->m_projectFilePath;
    const int id = m_scene->getSceneId();
    const QString folder = m_scene->sceneFolder();
    QVERIFY(projecttest::writeAll(folder + "/1/l1/0_0.jpg", "a tile of the old picture"));
    if (published)
        QVERIFY(QFile::remove(folder + "/hall.jpg"));
    // This save makes hall.jpg the name in the project file, also for a published scene whose
    // hall.jpg is gone. The content recorded next is what an unsaved close must bring back.
    QVERIFY(!saveAndRead().isNull());
    const QMap<QString, QByteArray> before = projecttest::contentOf(folder);

    // Named as the saved panorama is: the saved file must still tell them apart.
    const QString picture = m_dir->path() + "/hall.jpg";
    QVERIFY(writePicture(picture, 1000, 500, Qt::red));
    QVERIFY(m_tile->replaceImgWith(picture));
    const QString newName = m_scene->getData()->imageName;
    QVERIFY2(newName != "hall.jpg", qPrintable(newName));
    // In the published rows the map has no such key and value() returns empty bytes, so there must
    // be nothing to read under that name either.
    QCOMPARE(projecttest::readAll(folder + "/hall.jpg"), before.value("hall.jpg"));
    // A second replacement before any save: the saved content is still what comes back.
    QVERIFY(writePicture(picture, 800, 400, Qt::green));
    QVERIFY(m_tile->replaceImgWith(picture));
    const QString secondName = m_scene->getData()->imageName;
    QVERIFY(secondName != "hall.jpg");
    // The first replacement was never saved, so its file must not pile up beside the second one.
    // hall.jpg stays only where it existed before, and the old tiles are out of the folder.
    QCOMPARE(folderEntries(folder), published ? sorted({secondName, "preview.jpg", "thumbnail.jpg"})
                                              : sorted({secondName, "hall.jpg", "preview.jpg", "thumbnail.jpg"}));
    if (saved) {
        QVERIFY(!saveAndRead().isNull());
        QCOMPARE(folderEntries(folder), sorted({secondName, "preview.jpg", "thumbnail.jpg"}));
    }

    // Same order as in cleanup(), which later runs again and closes the reopened project.
    m_list.reset();
    closeProject();
    QVERIFY(projecttest::loadAndWait(projectFile));
    // Looked up by id, since m_scene belonged to the project that was closed.
    const SceneManage* reopened = project->findScene(id);
    QVERIFY(reopened);
    const QMap<QString, QByteArray> after = projecttest::contentOf(folder);
    if (saved) {
        QCOMPARE(reopened->getData()->imageName, secondName);
        QCOMPARE(QStringList(after.keys()), sorted({secondName, "preview.jpg", "thumbnail.jpg"}));
        QCOMPARE(after.value(secondName), projecttest::readAll(picture));
        QCOMPARE(QImage(folder + "/preview.jpg").size(), QSize(800, 400));
    } else {
        QCOMPARE(reopened->getData()->imageName, QStringLiteral("hall.jpg"));
        QCOMPARE(after, before); // panorama, preview, thumbnail and tiles, byte for byte
    }
    // Nothing of the swap is left, in the folder the tour is published from nor beside it.
    QCOMPARE(QDir(QFileInfo(folder).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QString::number(id)});
}

// The moc output is included below because a class with Q_OBJECT is defined in this .cpp and not
// in a header.
ZLV_TEST_MAIN(TestScenePicture)
#include "tst_scenepicture.moc"
