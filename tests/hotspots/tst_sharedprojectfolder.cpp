#include "hotspotfixture.h"
#include "scenelistfixture.h"

#include "hotspotmedia.h"
#include "picturesethotspot.h"
#include "projectfileuses.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "scenepicturereplacer.h"
#include "testwaits.h"
#include "unfinishedreplacements.h"

#include "zlvtestmain.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace hotspotfixture;
using namespace projecttest;

namespace {

// True once the user was told something that names text.
bool toldAbout(const QSignalSpy& told, const QString& text)
{
    for (const QList<QVariant>& message : told) {
        if (message.first().toString().contains(text))
            return true;
    }
    return false;
}

} // namespace

// A folder holds more than one project file: a backup copied beside the
// project, or the copy "save mine as a copy" makes. Replacing a picture or
// a hotspot's photos, saving and opening either file keep every file the
// other one names; what an open cannot settle, or a record it cannot trust,
// stays where it is, and the user is told where.
class TestSharedProjectFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backupKeepsItsPanoramaAndPhotos();
    void openingEitherFileKeepsTheOthersPicture_data();
    void openingEitherFileKeepsTheOthersPicture();
    void unreadableSwapRecordKeepsTheSavedPhotos_data();
    void unreadableSwapRecordKeepsTheSavedPhotos();
    void swapTheOpenCannotSettleIsTold();
    void backupCopiedWhileASwapWaitsKeepsItsContent();
    void openPutsBackTheSavedContentThatABackupNamesToo();
    void newPhotoNeverTakesASavedNameWithOtherContent_data();
    void newPhotoNeverTakesASavedNameWithOtherContent();

private:
    QString project() const { return m_dir->path() + "/alpha"; }
    QString source(const QString& name) const { return m_dir->path() + "/src/" + name; }
    // Every file projectFile names that is on disk now, with its bytes.
    QMap<QString, QByteArray> namedFiles(const QString& projectFile) const;
    // A saved project: scene "hall" and its album of a.jpg and b.jpg.
    void makeSavedProject();

    QScopedPointer<QTemporaryDir> m_dir;
    ProjectManger* m_project = ProjectManger::instance();
    SceneManage* m_hall = nullptr;
    AlbumPhotoHotspot* m_album = nullptr;
};

void TestSharedProjectFolder::init()
{
    m_dir.reset(new QTemporaryDir);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        QVERIFY(writePicture(source(QLatin1String(name))));
    QVERIFY(scenelistfixture::writePicture(source("new1.jpg"), 600, 300, Qt::red));
    makeSavedProject();
}

void TestSharedProjectFolder::cleanup()
{
    QCoreApplication::sendPostedEvents(); // what this test's open had to say, told here
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scenelistfixture::closeProject();
}

void TestSharedProjectFolder::makeSavedProject()
{
    scenelistfixture::openProject(project());
    m_hall = scenelistfixture::addScene("hall", 1);
    m_album = addHotspot<AlbumPhotoHotspot>(m_hall);
    QVERIFY(HotspotMedia::savePhotos(m_album, {source("a.jpg"), source("b.jpg")}));
    QVERIFY(saveAndWait(m_project->m_projectFilePath));
}

QMap<QString, QByteArray> TestSharedProjectFolder::namedFiles(const QString& projectFile) const
{
    QMap<QString, QByteArray> files;
    for (const ProjectFileUses::Use& use : ProjectFileUses::of(parseFile(projectFile), project())) {
        if (QFileInfo(use.path).isFile())
            files.insert(use.path, readAll(use.path));
    }
    return files;
}

// The backup names the scene's panorama and the album's photos: replacing
// them and saving takes none of them away.
void TestSharedProjectFolder::backupKeepsItsPanoramaAndPhotos()
{
    const QString backup = project() + "/tour-backup.zlv";
    QVERIFY(QFile::copy(m_project->m_projectFilePath, backup));
    const QMap<QString, QByteArray> before = namedFiles(backup);
    QVERIFY(before.contains(m_hall->sceneFolder() + "/hall.jpg"));
    QVERIFY(before.contains(AbstractHotspot::photoFolderOf(m_album->getId()) + "/b.jpg"));

    ScenePictureReplacer replacer(m_hall);
    if (!replacer.replaceWith(source("new1.jpg")))
        QVERIFY(!replacer.errorString().isEmpty());
    QString error;
    if (!HotspotMedia::savePhotos(m_album, {source("c.jpg")}, &error))
        QVERIFY(!error.isEmpty());
    QVERIFY(saveAndWait(m_project->m_projectFilePath));

    QCOMPARE(namedFiles(backup), before);
    // The open project has every file it names too.
    const QString own = m_project->m_projectFilePath;
    scenelistfixture::closeProject();
    QVERIFY(loadAndWait(own));
    for (const QString& name : m_project->findHotspot(m_album->getId())->getPhotoList())
        QVERIFY2(QFileInfo::exists(AbstractHotspot::photoFolderOf(m_album->getId()) + "/" + name), qPrintable(name));
    const SceneManage* hall = m_project->getAllScenes(false).first();
    QVERIFY(QFileInfo::exists(hall->sceneFolder() + "/" + hall->getData()->imageName));
}

void TestSharedProjectFolder::openingEitherFileKeepsTheOthersPicture_data()
{
    QTest::addColumn<bool>("copyFirst");
    QTest::newRow("the original first") << false;
    QTest::newRow("the copy first") << true;
}

// A replacement waits for a save when "save mine as a copy" writes the
// copy: the original names the old picture, the copy the new one. Opening
// either, then the other, keeps both pictures.
void TestSharedProjectFolder::openingEitherFileKeepsTheOthersPicture()
{
    QFETCH(bool, copyFirst);
    const QString original = m_project->m_projectFilePath;
    const QString folder = m_hall->sceneFolder();
    ScenePictureReplacer replacer(m_hall);
    QVERIFY2(replacer.replaceWith(source("new1.jpg")), qPrintable(replacer.errorString()));
    const QString newName = m_hall->getData()->imageName;
    QVERIFY(newName != "hall.jpg");
    const QString copy = m_project->switchToCopyBeside();
    QVERIFY(saveAndWait(copy));
    const QByteArray newPicture = readAll(folder + "/" + newName);
    QVERIFY(!newPicture.isEmpty());

    QSignalSpy told(m_project, &ProjectManger::sigReportToUser);
    for (const QString& file : copyFirst ? QStringList{copy, original} : QStringList{original, copy}) {
        scenelistfixture::closeProject();
        QVERIFY(loadAndWait(file));
        QCOMPARE(readAll(folder + "/" + newName), newPicture);
        QVERIFY(QFileInfo(folder + "/hall.jpg").isFile());
        const SceneManage* scene = m_project->getAllScenes(false).first();
        QVERIFY(QFileInfo(folder + "/" + scene->getData()->imageName).isFile());
    }
    // Both files name the preview and the thumbnail: the old ones wait
    // aside, and the user is told where.
    const QString work = UnfinishedReplacements::sceneWorkFolder(project(), m_project->getAllScenes(false).first()->getSceneId());
    QTRY_VERIFY_WITH_TIMEOUT(toldAbout(told, QDir::toNativeSeparators(work)), zlvtest::kEventWaitMs);
}

void TestSharedProjectFolder::unreadableSwapRecordKeepsTheSavedPhotos_data()
{
    QTest::addColumn<QByteArray>("record"); // "ID" stands for the hotspot's id
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{\"subject\": \"photos ID\", \"saved\": ");
    QTest::newRow("another subject") << QByteArray(R"({"subject": "photos 1", "saved": "a.jpg\nb.jpg", "new": "c.jpg"})");
    QTest::newRow("names that are no names")
        << QByteArray(R"({"subject": "photos ID", "saved": "a.jpg\nb.jpg", "new": "c.jpg", "owned": [7]})");
}

// A photo swap waits for a save; its record is then damaged. The open
// leaves the saved photos where they are, the only copy of them, and says
// where.
void TestSharedProjectFolder::unreadableSwapRecordKeepsTheSavedPhotos()
{
    QFETCH(QByteArray, record);
    const int id = m_album->getId();
    const QString projectFile = m_project->m_projectFilePath;
    QVERIFY(HotspotMedia::savePhotos(m_album, {source("c.jpg")}));
    const QString work = UnfinishedReplacements::photoWorkFolder(project(), id);
    const QString aside = work + "/aside/" + QString::number(id);
    QCOMPARE(readAll(aside + "/a.jpg"), readAll(source("a.jpg")));
    QVERIFY(writeAll(work + "/journal", record.replace("ID", QByteArray::number(id))));

    QSignalSpy told(m_project, &ProjectManger::sigReportToUser);
    scenelistfixture::closeProject();
    QVERIFY(loadAndWait(projectFile));
    QCOMPARE(readAll(aside + "/a.jpg"), readAll(source("a.jpg")));
    QCOMPARE(readAll(aside + "/b.jpg"), readAll(source("b.jpg")));
    QTRY_VERIFY_WITH_TIMEOUT(toldAbout(told, QDir::toNativeSeparators(work)), zlvtest::kEventWaitMs);
}

// The saved file names neither the old photos nor the new ones (another
// program changed it): both stay, and the user is told what is where.
void TestSharedProjectFolder::swapTheOpenCannotSettleIsTold()
{
    const int id = m_album->getId();
    const QString projectFile = m_project->m_projectFilePath;
    QVERIFY(HotspotMedia::savePhotos(m_album, {source("c.jpg")}));
    const QString work = UnfinishedReplacements::photoWorkFolder(project(), id);
    QByteArray text = readAll(projectFile);
    QVERIFY(text.contains("\"b.jpg\""));
    QVERIFY(writeAll(projectFile, text.replace("\"b.jpg\"", "\"z.jpg\"")));

    QSignalSpy told(m_project, &ProjectManger::sigReportToUser);
    scenelistfixture::closeProject();
    QVERIFY(loadAndWait(projectFile));
    const QString folder = AbstractHotspot::photoFolderOf(id);
    QVERIFY(QFileInfo(folder + "/c.jpg").isFile());
    QVERIFY(QFileInfo(work + "/aside/" + QString::number(id) + "/a.jpg").isFile());
    // What was kept, and where: the photos in use and those set aside.
    QTRY_VERIFY_WITH_TIMEOUT(toldAbout(told, QDir::toNativeSeparators(work)), zlvtest::kEventWaitMs);
    QVERIFY(toldAbout(told, QDir::toNativeSeparators(QFileInfo(folder).path()) + ","));
}

// The user copies the saved file while a replacement of the picture and
// of the photos waits, then saves the original: the save takes away nothing
// the copy names. What has a free name goes back in place; what the new
// content's name holds (the preview, the photo folder) stays set aside,
// and the user is told where.
void TestSharedProjectFolder::backupCopiedWhileASwapWaitsKeepsItsContent()
{
    const QString folder = m_hall->sceneFolder();
    const QString photos = AbstractHotspot::photoFolderOf(m_album->getId());
    const QByteArray hall = readAll(folder + "/hall.jpg");
    const QByteArray preview = readAll(folder + "/preview.jpg");
    const QByteArray photoA = readAll(photos + "/a.jpg");
    ScenePictureReplacer replacer(m_hall);
    QVERIFY2(replacer.replaceWith(source("new1.jpg")), qPrintable(replacer.errorString()));
    QVERIFY(HotspotMedia::savePhotos(m_album, {source("c.jpg")}));
    const QString backup = project() + "/tour-backup.zlv";
    QVERIFY(QFile::copy(m_project->m_projectFilePath, backup));

    QSignalSpy told(m_project, &ProjectManger::sigReportToUser);
    QVERIFY(saveAndWait(m_project->m_projectFilePath));
    QCOMPARE(readAll(folder + "/hall.jpg"), hall);
    const QString sceneWork = UnfinishedReplacements::sceneWorkFolder(project(), m_hall->getSceneId());
    const QString photoWork = UnfinishedReplacements::photoWorkFolder(project(), m_album->getId());
    QCOMPARE(readAll(sceneWork + "/aside/preview.jpg"), preview);
    QCOMPARE(readAll(photoWork + "/aside/" + QString::number(m_album->getId()) + "/a.jpg"), photoA);
    QTRY_VERIFY_WITH_TIMEOUT(toldAbout(told, QDir::toNativeSeparators(sceneWork)), zlvtest::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(toldAbout(told, QDir::toNativeSeparators(photoWork)), zlvtest::kEventWaitMs);
}

// The user copies the saved file while a replacement of the picture and of
// the photos waits, then opens the project without saving: both files name
// the saved picture and photos, so the open puts all of the saved content
// back, the preview and thumbnail of the saved picture included, and no
// work folder is left.
void TestSharedProjectFolder::openPutsBackTheSavedContentThatABackupNamesToo()
{
    const QString projectFile = m_project->m_projectFilePath;
    const QMap<QString, QByteArray> saved = namedFiles(projectFile);
    QVERIFY(saved.contains(m_hall->sceneFolder() + "/preview.jpg"));
    const int sceneId = m_hall->getSceneId();
    const int albumId = m_album->getId();
    ScenePictureReplacer replacer(m_hall);
    QVERIFY2(replacer.replaceWith(source("new1.jpg")), qPrintable(replacer.errorString()));
    QVERIFY(HotspotMedia::savePhotos(m_album, {source("c.jpg")}));
    const QString backup = project() + "/tour-backup.zlv";
    QVERIFY(QFile::copy(projectFile, backup));

    scenelistfixture::closeProject();
    QVERIFY(loadAndWait(projectFile));
    QCOMPARE(namedFiles(backup), saved);
    QCOMPARE(namedFiles(projectFile), saved);
    QVERIFY(!QFileInfo::exists(UnfinishedReplacements::sceneWorkFolder(project(), sceneId)));
    QVERIFY(!QFileInfo::exists(UnfinishedReplacements::photoWorkFolder(project(), albumId)));
}

void TestSharedProjectFolder::newPhotoNeverTakesASavedNameWithOtherContent_data()
{
    QTest::addColumn<bool>("samePicture");
    QTest::newRow("another picture called a.jpg") << false;
    QTest::newRow("the saved a.jpg chosen again") << true;
}

// The album's saved photos are a.jpg and b.jpg. New photos with a picture
// called a.jpg: another picture takes a name of its own, so that wherever
// a.jpg is, it is the saved one; the same picture keeps its name. A backup
// of the saved file copied meanwhile names a.jpg and b.jpg: after the save
// its files are either its own or kept aside, never another picture under
// its name.
void TestSharedProjectFolder::newPhotoNeverTakesASavedNameWithOtherContent()
{
    QFETCH(bool, samePicture);
    const QString other = m_dir->path() + "/other/a.jpg";
    QVERIFY(QDir().mkpath(QFileInfo(other).path()));
    QVERIFY(writePicture(other, 50, 20));
    QVERIFY(readAll(other) != readAll(source("a.jpg")));
    const QMap<QString, QByteArray> before = namedFiles(m_project->m_projectFilePath);
    const QString chosen = samePicture ? source("a.jpg") : other;
    QVERIFY(HotspotMedia::savePhotos(m_album, {chosen, source("c.jpg")}));
    const QString backup = project() + "/tour-backup.zlv";
    QVERIFY(QFile::copy(m_project->m_projectFilePath, backup));
    const QStringList names = m_album->getPhotoList();
    QCOMPARE(names.contains("a.jpg"), samePicture);
    const QString photos = AbstractHotspot::photoFolderOf(m_album->getId());
    QCOMPARE(readAll(photos + "/" + names.first()), readAll(chosen));

    QVERIFY(saveAndWait(m_project->m_projectFilePath));
    const QMap<QString, QByteArray> after = namedFiles(backup);
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QCOMPARE(it.value(), before.value(it.key()));
}

ZLV_TEST_MAIN(TestSharedProjectFolder)
#include "tst_sharedprojectfolder.moc"
