#include "groupmanger.h"
#include "picturesethotspot.h"
#include "projectcontentdoor.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "stagedreplacement.h"
#include "testwaits.h"
#include "unfinishedreplacements.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <QFileInfo>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace projecttest;

// A swap record, and the list of new files of the earlier layout, are read
// at an open like any file on disk: what they name that is not a bare entry
// of their own folders, or that the project uses elsewhere, is never moved
// or deleted, and the user is told.
class TestSwapRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void forgedRecordMovesNothing_data();
    void forgedRecordMovesNothing();
    void swapNeverMovesAsideWhatAnotherFileNames();
    void earlierLayoutsDoneMarkerKeepsWhatTheProjectNames();
    void workFolderLinkedOutsideMovesNothing_data();
    void workFolderLinkedOutsideMovesNothing();

private:
    QString project() const { return m_dir->path() + "/alpha"; }
    QString projectFile() const { return project() + "/alpha.zlv"; }
    QString outsideFile() const { return m_dir->path() + "/outside.txt"; }
    SceneManage* addScene(int id, const QString& picture);

    QScopedPointer<QTemporaryDir> m_dir;
    ProjectManger* m_project = ProjectManger::instance();
};

SceneManage* TestSwapRecords::addScene(int id, const QString& picture)
{
    auto* data = new SCENE_DATA;
    data->id = id;
    data->imageName = picture;
    data->width = 400;
    data->height = 200;
    auto* scene = new SceneManage;
    scene->setData(data);
    m_project->getRootGroup()->addScene(scene);
    const QString folder = project() + "/Scene/" + QString::number(id);
    if (!QDir().mkpath(folder) || !writeAll(folder + "/" + picture, picture.toUtf8())
        || !writeAll(folder + "/preview.jpg", "preview") || !writeAll(folder + "/thumbnail.jpg", "thumbnail"))
        QTest::qFail("the scene's files cannot be written", __FILE__, __LINE__);
    return scene;
}

// Scenes 1001 and 1003, album photos of hotspots 10002 (in 1001) and
// 10005 (in 1003), saved; a file of the user's beside the project.
void TestSwapRecords::init()
{
    resetProject();
    m_dir.reset(new QTemporaryDir);
    m_project->m_projectDir = project();
    m_project->m_projectName = "alpha.zlv";
    m_project->m_projectFilePath = projectFile();
    QVERIFY(QDir().mkpath(project()));
    QVERIFY(m_project->createProjectDirs(project()));
    SceneManage* hall = addScene(1001, "hall.jpg");
    SceneManage* garden = addScene(1003, "f.jpg");
    for (const auto& [scene, id] : {std::make_pair(hall, 10002), std::make_pair(garden, 10005)}) {
        auto* album = new AlbumPhotoHotspot;
        album->editData()->id = id;
        album->editHotspotData()->sceneId = scene->getSceneId();
        scene->addHotPoint(album);
        album->setPhotoList({"a.jpg"});
        const QString photos = project() + "/Photo/" + QString::number(id);
        QVERIFY(QDir().mkpath(photos));
        QVERIFY(writeAll(photos + "/a.jpg", QByteArray::number(id)));
    }
    QVERIFY(writeAll(outsideFile(), "the user's"));
    QVERIFY(saveAndWait(projectFile()));
}

void TestSwapRecords::cleanup()
{
    QCoreApplication::sendPostedEvents(); // what this test's open had to say, told here
    resetProject();
}

void TestSwapRecords::forgedRecordMovesNothing_data()
{
    // Relative to the project folder: the record's file and its text, or
    // the earlier layout's list of new files.
    QTest::addColumn<QString>("recordFile");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("untrusted"); // it stays, and the user is told

    const QByteArray scene = R"({"subject": "scene 1001", "saved": "hall.jpg", "new": "new.jpg", )";
    const QByteArray photos = R"({"subject": "photos 10002", "saved": "a.jpg", "new": "b.jpg", )";
    QTest::newRow("owns another scene's folder")
        << "Scene/.1001.replacing/journal" << scene + R"("owned": ["../1003"], "leaving": []})" << true;
    QTest::newRow("owns a file outside the project")
        << "Scene/.1001.replacing/journal" << scene + R"("owned": ["../../../outside.txt"], "leaving": []})" << true;
    QTest::newRow("owns another hotspot's photos")
        << "Photo/.10002.replacing/journal" << photos + R"("owned": ["10005"], "leaving": []})" << true;
    // A bare name of its own folder: nothing tells it from a true record,
    // yet the project names that entry and nothing takes its place.
    QTest::newRow("owns the scene's own panorama")
        << "Scene/.1001.replacing/journal" << scene + R"("owned": ["hall.jpg"], "leaving": []})" << false;
    QTest::newRow("earlier layout, another scene and the project file")
        << "Scene/1001/.replacing/ready" << QByteArray("../1003\n../../alpha.zlv\n") << true;
}

void TestSwapRecords::forgedRecordMovesNothing()
{
    QFETCH(QString, recordFile);
    QFETCH(QByteArray, record);
    QFETCH(bool, untrusted);
    const QString path = project() + "/" + recordFile;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeAll(path, record));
    const QMap<QString, QByteArray> scenes = contentOf(project() + "/Scene/1003");
    const QMap<QString, QByteArray> hall = contentOf(project() + "/Scene/1001");
    const QMap<QString, QByteArray> photos = contentOf(project() + "/Photo/10005");
    const QByteArray projectText = readAll(projectFile());

    QSignalSpy told(m_project, &ProjectManger::sigReportToUser);
    resetProject();
    QVERIFY(loadAndWait(projectFile()));
    QVERIFY(m_project->findScene(1001));

    QCOMPARE(contentOf(project() + "/Scene/1003"), scenes);
    QCOMPARE(contentOf(project() + "/Photo/10005"), photos);
    QCOMPARE(readAll(projectFile()), projectText);
    QCOMPARE(readAll(outsideFile()), QByteArray("the user's"));
    QVERIFY(!QFileInfo::exists(project() + "/outside.txt"));
    for (auto it = hall.cbegin(); it != hall.cend(); ++it) {
        if (!it.key().startsWith(".replacing"))
            QVERIFY2(readAll(project() + "/Scene/1001/" + it.key()) == it.value(), qPrintable(it.key()));
    }
    if (!untrusted)
        return;
    // The record stays for the user to look at, and the user is told where.
    QVERIFY(QFileInfo::exists(path));
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).path());
    const auto toldWhere = [&told, &folder]() {
        return std::any_of(told.cbegin(), told.cend(),
                           [&folder](const QList<QVariant>& message) { return message.first().toString().contains(folder); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(toldWhere(), zlvtest::kEventWaitMs);
}

// Whoever asks for a swap, the old entries another project file of the
// folder names stay where that file names them.
void TestSwapRecords::swapNeverMovesAsideWhatAnotherFileNames()
{
    QVERIFY(QFile::copy(projectFile(), project() + "/alpha-backup.zlv"));
    const QString photos = project() + "/Photo";
    const QMap<QString, QByteArray> before = contentOf(photos + "/10002");
    const ProjectContentDoor door(project());
    const QString work = UnfinishedReplacements::photoWorkFolder(project(), 10002);
    StagedReplacement swap(photos, work, door);
    QString error;
    QVERIFY(swap.begin(&error));
    QVERIFY(QDir().mkpath(swap.stagedPath("10002")));
    QVERIFY(writeAll(swap.stagedPath("10002") + "/b.jpg", "new"));
    StagedReplacement::SwapRecord record;
    record.subject = UnfinishedReplacements::photoSubject(10002);
    record.savedContent = "a.jpg";
    record.newContent = "b.jpg";
    QVERIFY(!swap.commit(record, {"10002"}, &error));
    QVERIFY2(error.contains("10002"), qPrintable(error));
    QCOMPARE(contentOf(photos + "/10002"), before);
    QVERIFY(!QFileInfo::exists(work));
}

// The earlier layout's "done" says its old entries may go; the panorama
// the project names, found only among them, comes back instead.
void TestSwapRecords::earlierLayoutsDoneMarkerKeepsWhatTheProjectNames()
{
    const QString folder = project() + "/Scene/1001";
    const QByteArray panorama = readAll(folder + "/hall.jpg");
    QVERIFY(QDir().mkpath(folder + "/.replaced"));
    QVERIFY(QDir().mkpath(folder + "/.replacing"));
    QVERIFY(QDir().rename(folder + "/hall.jpg", folder + "/.replaced/hall.jpg"));
    QVERIFY(writeAll(folder + "/.replaced/old-preview.jpg", "old"));
    QVERIFY(writeAll(folder + "/.replacing/done", ""));

    resetProject();
    QVERIFY(loadAndWait(projectFile()));
    QCOMPARE(readAll(folder + "/hall.jpg"), panorama);
    QVERIFY(!QFileInfo::exists(folder + "/.replaced"));
    QVERIFY(!QFileInfo::exists(folder + "/.replacing"));
}

void TestSwapRecords::workFolderLinkedOutsideMovesNothing_data()
{
    // Relative to the project folder.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("recordFile");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("the aside of a work folder")
        << "Scene/.1001.replacing/aside" << "Scene/.1001.replacing/journal"
        << QByteArray(R"({"subject": "scene 1001", "saved": "hall.jpg", "new": "new.jpg", "owned": [], "leaving": []})");
    QTest::newRow("the earlier layout's set-aside folder")
        << "Scene/1001/.replaced" << "Scene/1001/.replacing/ready" << QByteArray("preview.jpg\n");
}

// A true record whose set-aside folder is a link to the user's folder: its
// files are not brought into the scene, nor is anything moved out for them.
void TestSwapRecords::workFolderLinkedOutsideMovesNothing()
{
    QFETCH(QString, link);
    QFETCH(QString, recordFile);
    QFETCH(QByteArray, record);
    const QString users = m_dir->path() + "/pictures";
    QVERIFY(QDir().mkpath(users));
    QVERIFY(writeAll(users + "/preview.jpg", "the user's"));
    QVERIFY(QDir().mkpath(QFileInfo(project() + "/" + recordFile).path()));
    QVERIFY(QFile::link(users, project() + "/" + link));
    QVERIFY(writeAll(project() + "/" + recordFile, record));
    const QString work = QFileInfo(project() + "/" + recordFile).path();
    const QMap<QString, QByteArray> hall = contentOf(project() + "/Scene/1001");

    QSignalSpy told(m_project, &ProjectManger::sigReportToUser);
    resetProject();
    QVERIFY(loadAndWait(projectFile()));
    QCOMPARE(contentOf(project() + "/Scene/1001"), hall);
    QCOMPARE(readAll(users + "/preview.jpg"), QByteArray("the user's"));
    QVERIFY(QFileInfo(project() + "/" + link).isSymLink());
    const QString where = QDir::toNativeSeparators(work);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(told.cbegin(), told.cend(),
                                         [&where](const QList<QVariant>& m) { return m.first().toString().contains(where); }),
                             zlvtest::kEventWaitMs);
}

ZLV_TEST_GUILESS_MAIN(TestSwapRecords)
#include "tst_swaprecords.moc"
