#include "abstracthotspot.h"
#include "filesizelimit.h"
#include "floorplanstore.h"
#include "groupmanger.h"
#include "hotspotfileuse.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "projecttesthelpers.h"
#include "workerjob.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace projecttest;

namespace {

// Runs work in a second process, as another instance of the program would.
bool inOtherProcess(const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another instance saves its own version of the file.
bool otherInstanceWrites(const QString& path, const QByteArray& bytes, bool keepTime)
{
    return inOtherProcess([&]() {
        const QDateTime time = QFileInfo(path).lastModified();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        return !keepTime || file.setFileTime(time, QFileDevice::FileModificationTime);
    });
}

// The saved project with its first byte changed: another version of the same size.
QByteArray sameSizeOtherVersion(const QByteArray& bytes)
{
    QByteArray other = bytes;
    const int at = other.indexOf("tour.zlv");
    other[at] = 'T';
    return other;
}

// What tells one written file from another: a save writes a new file and
// renames it over the old one.
struct FileIdentity
{
    ino_t inode = 0;
    timespec modified {};
    bool operator==(const FileIdentity& other) const
    {
        return inode == other.inode && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileIdentity identityOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_ino, info.st_mtim};
}

} // namespace

// A save writes the project file whole or not at all, and only over the file
// this program last read or wrote.
class TestProjectFileSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullDiskKeepsTheProjectFile_data();
    void fullDiskKeepsTheProjectFile();
    void changedFileIsNotWrittenOver_data();
    void removedFileIsWrittenAgain();
    void unchangedProjectIsNotWrittenAgain();
    void changedFileIsNotWrittenOver();
    void overwriteWritesOnlyOverTheVersionFound();
    void copyBesideLeavesTheirFileAlone();
    void copyNameKeepsPerCentSigns();
    void copyKeepsWhatTheirFileLists_data();
    void copyKeepsWhatTheirFileLists();

private:
    // Another instance has saved over the open project; this one's save is refused.
    void refusedAfterOtherSave();

    ProjectManger* m_project = ProjectManger::instance();
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_file;
    QString m_queued; // a folder queued for deletion at the next save
    QString m_uuidAsRead;
};

void TestProjectFileSave::init()
{
    resetProject();
    m_dir.reset(new QTemporaryDir);
    const QString folder = m_dir->path() + "/tour";
    for (const QString& sub : m_project->m_subDirs)
        QVERIFY(QDir().mkpath(folder + sub));
    projectfixture::Shape shape;
    shape.groups = 1;
    shape.scenesPerGroup = 2;
    projectfixture::populate(m_project, folder, shape);
    m_file = m_project->m_projectFilePath;
    QVERIFY(saveAndWait(m_file));
    // Opened as the user opens it.
    m_project->clearProject();
    QVERIFY(loadAndWait(m_file));
    QVERIFY(m_project->getSceneCount() > 0);
    m_queued = folder + "/Scene/99999";
    QVERIFY(QDir().mkpath(m_queued));
    m_project->addDeletePath(m_queued);
    m_uuidAsRead = m_project->m_uuid;
    m_project->m_uuid = QStringLiteral("{changed here}");
}

void TestProjectFileSave::cleanup()
{
    QVERIFY(QTest::qWaitFor([this]() { return !m_project->hasJobsRunning(); }, zlvtest::kEventWaitMs));
    resetProject();
    m_dir.reset();
}

void TestProjectFileSave::fullDiskKeepsTheProjectFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("half fits") << -2;
}

void TestProjectFileSave::fullDiskKeepsTheProjectFile()
{
    QFETCH(int, limit);
    const QByteArray before = readAll(m_file);
    if (limit < 0)
        limit = before.size() / -limit;
    // The save road of the program, in a child whose disk is full.
    const int exitCode = zlvtest::runWithFileSizeLimit(limit, [this]() {
        bool saved = false;
        QString cause;
        connect(m_project, &ProjectManger::sigSaveSuccess, [&saved]() { saved = true; });
        connect(m_project, &ProjectManger::sigSaveFailed,
                [&cause](const QString&, const QString& why) { cause = why; });
        WorkerJob job;
        job.m_savePath = m_file;
        job.prepareSave();
        job.onSaveProject();
        // Told as a failure with its reason; the project keeps its changes.
        return saved || cause.isEmpty() || !m_project->isModified();
    });
    QCOMPARE(exitCode, 1);
    QCOMPARE(readAll(m_file), before);
    QVERIFY(QDir(m_queued).exists());
}

void TestProjectFileSave::changedFileIsNotWrittenOver_data()
{
    QTest::addColumn<bool>("sameSizeAndTime");
    QTest::newRow("other size") << false;
    QTest::newRow("same size and time, other content") << true;
}

void TestProjectFileSave::changedFileIsNotWrittenOver()
{
    QFETCH(bool, sameSizeAndTime);
    const QByteArray ours = readAll(m_file);
    const QByteArray theirs = sameSizeAndTime ? sameSizeOtherVersion(ours) : ours + "\n\n";
    QVERIFY(otherInstanceWrites(m_file, theirs, sameSizeAndTime));

    // The autosave's road.
    QSignalSpy changed(m_project, &ProjectManger::sigFileChangedOnDisk);
    QSignalSpy saved(m_project, &ProjectManger::sigSaveSuccess);
    m_project->save(m_file);
    QVERIFY(changed.wait(zlvtest::kEventWaitMs));
    QCOMPARE(changed.first().first().toString(), m_file);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(readAll(m_file), theirs);
    // Nothing of this instance's is given up: the changes and the queued deletion wait.
    QVERIFY(m_project->isModified());
    QVERIFY(QDir(m_queued).exists());
    QCOMPARE(m_project->pendingDeletePaths(), QStringList{m_queued});
}

// A file another program removed is written anew by the autosave: nothing
// is written over, and the work is on disk again.
void TestProjectFileSave::removedFileIsWrittenAgain()
{
    QVERIFY(QFile::remove(m_file));
    QSignalSpy saved(m_project, &ProjectManger::sigSaveSuccess);
    m_project->save(m_file);
    QVERIFY(saved.wait(zlvtest::kEventWaitMs));
    QVERIFY(parseFile(m_file).isObject());
}

void TestProjectFileSave::unchangedProjectIsNotWrittenAgain()
{
    // Changed and changed back: the text is the one read, so an autosave or
    // a save of it leaves the file as it was, yet does the queued removal.
    m_project->m_uuid = m_uuidAsRead;
    QVERIFY(!m_project->isModified());
    const FileIdentity asRead = identityOf(m_file);
    QVERIFY(asRead.inode != 0);
    QVERIFY(saveAndWait(m_file));
    QVERIFY(identityOf(m_file) == asRead);
    QVERIFY(!QDir(m_queued).exists());

    // A real change is written.
    m_project->m_uuid = QStringLiteral("{changed here}");
    QVERIFY(m_project->isModified());
    QVERIFY(saveAndWait(m_file));
    QVERIFY(!(identityOf(m_file) == asRead));
    QCOMPARE(ZLVJson::toQString(parseFile(m_file)["uuid"]), QStringLiteral("{changed here}"));
    QVERIFY(!m_project->isModified());
}

void TestProjectFileSave::refusedAfterOtherSave()
{
    QVERIFY(otherInstanceWrites(m_file, readAll(m_file) + "\n", false));
    QSignalSpy changed(m_project, &ProjectManger::sigFileChangedOnDisk);
    m_project->save(m_file);
    QVERIFY(changed.wait(zlvtest::kEventWaitMs));
}

void TestProjectFileSave::overwriteWritesOnlyOverTheVersionFound()
{
    refusedAfterOtherSave();

    // Changed once more after the user was asked: still not written over.
    const QByteArray later = readAll(m_file) + "\n";
    QVERIFY(otherInstanceWrites(m_file, later, false));
    QSignalSpy changed(m_project, &ProjectManger::sigFileChangedOnDisk);
    m_project->saveOverwritingChange(m_file);
    QVERIFY(changed.wait(zlvtest::kEventWaitMs));
    QCOMPARE(readAll(m_file), later);

    // Over the version the user was told about.
    QSignalSpy saved(m_project, &ProjectManger::sigSaveSuccess);
    m_project->saveOverwritingChange(m_file);
    QVERIFY(saved.wait(zlvtest::kEventWaitMs));
    QCOMPARE(ZLVJson::toQString(parseFile(m_file)["uuid"]), QStringLiteral("{changed here}"));
    QVERIFY(!QDir(m_queued).exists());
    // This instance's own file again: the next save needs no question.
    m_project->m_uuid = QStringLiteral("{next}");
    QVERIFY(saveAndWait(m_file));
    QCOMPARE(ZLVJson::toQString(parseFile(m_file)["uuid"]), QStringLiteral("{next}"));
}

void TestProjectFileSave::copyBesideLeavesTheirFileAlone()
{
    refusedAfterOtherSave();
    const QByteArray theirs = readAll(m_file);

    const QString copy = m_project->switchToCopyBeside();
    QCOMPARE(copy, m_dir->path() + "/tour/tour (copy).zlv");
    QCOMPARE(m_project->m_projectFilePath, copy);
    QVERIFY(saveAndWait(copy));
    QCOMPARE(readAll(m_file), theirs);
    const Json::Value root = parseFile(copy);
    QCOMPARE(ZLVJson::toQString(root["uuid"]), QStringLiteral("{changed here}"));
    QCOMPARE(ZLVJson::toQString(root["project_name"]), QStringLiteral("tour (copy).zlv"));
    // Their file may still list it.
    QVERIFY(QDir(m_queued).exists());

    // A file of that name appears before the copy is written: it is not written over.
    const QString second = m_project->switchToCopyBeside();
    QCOMPARE(second, m_dir->path() + "/tour/tour (copy) (copy).zlv");
    QVERIFY(writeAll(second, "someone's"));
    QSignalSpy changed(m_project, &ProjectManger::sigFileChangedOnDisk);
    m_project->save(second);
    QVERIFY(changed.wait(zlvtest::kEventWaitMs));
    QCOMPARE(readAll(second), QByteArray("someone's"));
}

// A project named as people name things: a per-cent sign and a digit are
// part of the name, never a place for the copy's number.
void TestProjectFileSave::copyNameKeepsPerCentSigns()
{
    const QString folder = m_dir->path() + "/tour/";
    m_project->m_projectName = QStringLiteral("50%2 off %1.zlv");
    QVERIFY(writeAll(folder + "50%2 off %1 (copy).zlv", "someone's"));
    QCOMPARE(m_project->switchToCopyBeside(), folder + "50%2 off %1 (copy 2).zlv");
}

namespace {

enum class Dropped { Scene, HotspotPhotos, FloorPlan };

// Takes the thing out of the open project the way the editor does, files
// queued for the next save; the path it leaves, with a file in it.
QString dropFromProject(ProjectManger* project, Dropped what)
{
    GroupManger* group = project->getRootGroup();
    SceneManage* scene = group->getScenes().first();
    switch (what) {
    case Dropped::Scene: {
        const QString folder = scene->sceneFolder();
        group->deleteScene(scene, true, false);
        return folder + "/preview.jpg";
    }
    case Dropped::HotspotPhotos:
        for (AbstractHotspot* hotspot : scene->getHotspots()) {
            if (hotspot->getPhotoList().isEmpty())
                continue;
            const QStringList media = hotspot->projectMedia();
            scene->removeHotspot(hotspot);
            HotspotFileUse::queueFilesOfRemovedHotspot(media, hotspot);
            return media.first() + "/" + hotspot->getPhotoList().first();
        }
        return QString();
    case Dropped::FloorPlan: {
        const QString picture = FloorPlanStore::planPath(group);
        FloorPlanStore::deletePlan(group);
        return picture;
    }
    }
    return QString();
}

} // namespace

// "Save mine as a copy" leaves their file beside the copy, sharing the
// folders: what their file lists stays when the copy gives it up.
void TestProjectFileSave::copyKeepsWhatTheirFileLists_data()
{
    QTest::addColumn<int>("dropped");
    QTest::newRow("scene folder") << int(Dropped::Scene);
    QTest::newRow("hotspot photos") << int(Dropped::HotspotPhotos);
    QTest::newRow("floor plan picture") << int(Dropped::FloorPlan);
}

void TestProjectFileSave::copyKeepsWhatTheirFileLists()
{
    QFETCH(int, dropped);
    const QString copy = m_project->switchToCopyBeside();
    const QString theirs = dropFromProject(m_project, Dropped(dropped));
    QVERIFY(!theirs.isEmpty());
    QVERIFY(QDir().mkpath(QFileInfo(theirs).absolutePath()));
    QVERIFY(writeAll(theirs, "theirs"));

    QVERIFY(saveAndWait(copy));
    QCOMPARE(readAll(theirs), QByteArray("theirs"));
    // Given up for good: not tried again at every save.
    QVERIFY(m_project->pendingDeletePaths().isEmpty());
    QVERIFY(saveAndWait(copy));
    QCOMPARE(readAll(theirs), QByteArray("theirs"));
}

ZLV_TEST_GUILESS_MAIN(TestProjectFileSave)
#include "tst_projectfilesave.moc"
