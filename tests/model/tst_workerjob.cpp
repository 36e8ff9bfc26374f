/*
 * Runs WorkerJob's load, save and save-as against the one shared ProjectManger and checks what
 * ends up on disk, which signals come and what the open project still holds. A typical test builds
 * a small project in a temporary folder, gives a job its path, lets prepareSave() or
 * prepareSaveAs() take the snapshot on the test's thread, and hands the job to runJob(), which
 * starts it on its own thread and returns its signals as text. Other tests go through
 * ProjectManger::save() or call the job's slot directly. Because the project object outlives each
 * test, it is reset before every test and data row.
 */
#include "groupmanger.h"
#include "importmodelaccess.h"
#include "pdfhotspot.h"
#include "projectfilereader.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenefileformat.h"
#include "scenemanage.h"
#include "vediolinkhotspot.h"
#include "workerjob.h"
#include "filesizelimit.h"
#include "plainuser.h"
#include "zlvjson.h"
#include "serialisedtestlog.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using namespace projecttest;

class TestWorkerJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadOfMissingFileReportsAndEnds();
    void saveAsCopiesTheProject_data();
    void saveAsCopiesTheProject();
    void saveAsPointsTheCopyAtItsOwnFiles_data();
    void saveAsPointsTheCopyAtItsOwnFiles();
    void saveAsRefusesTargetsInsideTheProject_data();
    void saveAsRefusesTargetsInsideTheProject();
    void saveAsWithoutPathWritesNothing();
    void saveAsThatCannotCopyEverythingKeepsNoHalfCopy_data();
    void saveAsThatCannotCopyEverythingKeepsNoHalfCopy();
    void saveAsWritesOnlyIntoANewOrEmptyFolder_data();
    void saveAsWritesOnlyIntoANewOrEmptyFolder();
    void failedSaveIsReportedAndKeepsState();
    void successfulSaveRunsTheQueuedDeletions();
    void deletionsOfARunningSaveStayPending_data();
    void deletionsOfARunningSaveStayPending();
    void directSaveOnTheGuiThread();
    void concurrentSavesLeaveTheNewestSnapshot();
    void editsDuringASaveKeepTheProjectModified();
    void staleSceneFolders_data();
    void staleSceneFolders();
    void overlongNamesAreToldOncePerOpen_data();
    void overlongNamesAreToldOncePerOpen();

private:
    // Runs the job's slot the way every creator does and waits until job and
    // thread are gone. Returns the job's signals in the order they came.
    QStringList runJob(WorkerJob* job, const char* slot);
    // A small project in dir with a few sub-folders and files.
    void makeProject(const QString& dir);
    // The project is one instance shared by the whole process, so what a test changes here is also
    // what the job under test reads from its own thread. Nothing a test sets may be counted on in
    // the next one.
    ProjectManger* m_project = ProjectManger::instance();
};

// Qt Test calls this once, before the first init(), so the log is installed by the time init()
// settles it.
void TestWorkerJob::initTestCase()
{
    zlvtest::SerialisedTestLog::install();
}

// Qt Test calls this before each data row as well as before each plain test, so rows of one table
// start from an equally empty project and cannot lean on each other's order.
void TestWorkerJob::init()
{
    zlvtest::SerialisedTestLog::settle();
    resetProject();
}

// Takes a job made with new and leaves its deletion to the connections below, so a caller must not
// touch the job afterwards. Whatever the job needs, such as its path, its snapshot or further
// connections, has to be in place before the call. A job that does not end in time adds "still
// alive" to the list, which makes a comparison with the expected signals fail instead of hanging
// the test.
QStringList TestWorkerJob::runJob(WorkerJob* job, const char* slot)
{
    QStringList events;
    QThread* thread = new QThread;
    job->moveToThread(thread);
    // The slot comes in as the text made by SLOT(), so this connection has to use the string form.
    // The job already lives in the new thread at this point, and so started() runs the slot there.
    connect(thread, SIGNAL(started()), job, slot);
    // The teardown is a chain: the job's finished() schedules the job's deletion in its own thread
    // and asks the thread to quit, and the thread's finished() then schedules the deletion of the
    // thread object. Deleting either directly from here could pull it away while the slot is still
    // returning.
    connect(job, &WorkerJob::finished, job, &QObject::deleteLater);
    connect(job, &WorkerJob::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // With this object as context the lambdas run on the test's thread, through its event loop.
    // The list therefore needs no lock, and since the signals come from one thread to one receiver
    // they are listed in the order they were emitted.
    connect(job, &WorkerJob::sigLoadOver, this, [&events]() { events << "sigLoadOver"; });
    connect(job, &WorkerJob::finished, this, [&events]() { events << "finished"; });
    connect(job, &WorkerJob::error, this, [&events](const QString& e) { events << "error: " + e; });
    // Both objects delete themselves, so plain pointers would dangle. A QPointer turns null when
    // its object is destroyed, which is what the wait below looks for; the wait also runs the
    // event loop that the queued signals and the thread object's deletion depend on.
    QPointer<WorkerJob> jobAlive(job);
    QPointer<QThread> threadAlive(thread);
    thread->start();
    // A job ends its thread; neither remains afterwards.
    if (!QTest::qWaitFor([&]() { return !jobAlive && !threadAlive; }, zlvtest::kEventWaitMs))
        events << "still alive";
    return events;
}

// Gives the tests one known project: a panorama in Scene/1001 and a settings file to be copied,
// plus groups, scenes and hotspots in the shared project object. The panorama on disk is four
// bytes of text, which is enough because these tests compare bytes and never show a picture.
void TestWorkerJob::makeProject(const QString& dir)
{
    QVERIFY(QDir().mkpath(dir));
    // The entries are appended to the folder's path as they are, so each has to bring its own
    // leading separator.
    for (const QString& sub : m_project->m_subDirs)
        QVERIFY(QDir().mkpath(dir + sub));
    QVERIFY(QDir().mkpath(dir + "/Scene/1001"));
    QVERIFY(writeAll(dir + "/Scene/1001/pano.jpg", "jpeg"));
    QVERIFY(writeAll(dir + "/Config/config.txt", "cfg"));
    // This file lies directly in the project folder, outside the sub-folders, so that a save-as
    // can be seen to leave such files behind.
    QVERIFY(writeAll(dir + "/loose.txt", "not copied"));
    projectfixture::Shape shape;
    shape.groups = 2;
    shape.scenesPerGroup = 2;
    shape.hotspotsPerScene = 3;
    projectfixture::populate(m_project, dir, shape);
    // Written by this program: its saves may write over it.
    QVERIFY(ProjectFileWriter::writeFile(m_project->m_projectFilePath, "{}", ProjectFileWriter::nextTicket()));
}

// A load that finds no file must still send sigLoadOver before finished, or whoever waits for the
// end of a load would wait for ever. It sends no error signal here, and the project object stays
// as empty as init() left it.
void TestWorkerJob::loadOfMissingFileReportsAndEnds()
{
    auto* job = new WorkerJob;
    job->m_projectFile = "/nonexistent/folder/p.zlv";
    const QStringList events = runJob(job, SLOT(onLoadProject()));
    QCOMPARE(events, (QStringList{"sigLoadOver", "finished"}));
    QVERIFY(m_project->m_projectDir.isEmpty());
    QCOMPARE(m_project->getSceneCount(), 0);
}

// The target is taken below a folder "tours" that does not exist yet, so the job has to make the
// parent too. The rows with trailing separators guard the name of the copy: from "Copy//" it must
// still come out as "Copy", not as an empty name.
void TestWorkerJob::saveAsCopiesTheProject_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("snapshotFirst"); // false: the job takes its snapshot from its thread
    QTest::newRow("plain") << "Copy" << true;
    QTest::newRow("plain, job takes the snapshot") << "Copy" << false;
    QTest::newRow("trailing separator") << "Copy/" << true;
    QTest::newRow("trailing separators") << "Copy//" << false;
    QTest::newRow("non-ASCII") << QString("Kopie 複製") << true;
}

void TestWorkerJob::saveAsCopiesTheProject()
{
    QFETCH(QString, target);
    QFETCH(bool, snapshotFirst);
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    // The value is flipped, not set, so that it differs from before whatever the default is. This
    // makes the project count as modified, which the end of the test needs: a save-as must not
    // clear that mark, since the open project's own file has not been written.
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit
    const QString projectFile = m_project->m_projectFilePath;
    // All separators can be dropped because the targets have them only at the end. "Copy//" gives
    // "Copy", and the project file is then expected at tours/Copy/Copy.zlv.
    const QString name = QString(target).remove('/');

    auto* job = new WorkerJob;
    job->m_savePath = dir.path() + "/tours/" + target;
    if (snapshotFirst)
        job->prepareSaveAs();
    const QStringList events = runJob(job, SLOT(onSaveAsProject()));
    QCOMPARE(events, QStringList{"finished"});

    const QString copy = dir.path() + "/tours/" + name;
    QVERIFY(QFile::exists(copy + "/Scene/1001/pano.jpg"));
    QVERIFY(QFile::exists(copy + "/Config/config.txt"));
    QVERIFY(QDir(copy + "/Photo").exists());
    QVERIFY(!QFile::exists(copy + "/loose.txt"));
    // The copy's project file takes the name of its folder. If the original's file came along as
    // well, the copy would hold two project files.
    QVERIFY(!QFile::exists(copy + "/tour.zlv"));
    const QString file = copy + "/" + name + ".zlv";
    QVERIFY(QFile::exists(file));
    const Json::Value root = parseFile(file);
    QCOMPARE(ZLVJson::toQString(root["project_name"]), name + ".zlv");
    // The copy keeps the guided tour.
    QVERIFY(root.isMember("guideSetting"));
    QCOMPARE(root["groups"].size(), 2u);

    // The open project stays the open project.
    QCOMPARE(m_project->m_projectFilePath, projectFile);
    QVERIFY(m_project->isModified());
    // makeProject() wrote "{}" and not a real project, so any write to the original's file during
    // the save-as would show up here.
    QCOMPARE(readAll(projectFile), QByteArray("{}"));
}

namespace {

// Walks the whole tree, since hotspots lie several levels down in groups and scenes, and appends
// each value found under the key. A member that matches is taken as text and not searched further;
// values that are neither array nor object end the walk.
void collectValues(const Json::Value& value, const std::string& key, QStringList* found)
{
    if (value.isArray()) {
        for (const Json::Value& item : value)
            collectValues(item, key, found);
    } else if (value.isObject()) {
        for (const std::string& member : value.getMemberNames()) {
            if (member == key)
                *found << ZLVJson::toQString(value[member]);
            else
                collectValues(value[member], key, found);
        }
    }
}

} // namespace

// An address inside the project has to move with the copy, while one outside must stay. The last
// row guards against a bare prefix test: "/my tour2/Output" begins with the text "/my tour", yet
// it is a different folder. Doubled and trailing separators are expected to be gone from a
// rewritten address.
void TestWorkerJob::saveAsPointsTheCopyAtItsOwnFiles_data()
{
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("address"); // {orig}: the project, {tmp}: beside it
    QTest::addColumn<QString>("expected"); // {copy}: the copy
    QTest::newRow("publish folder inside") << "MainDlg_config.json" << "{orig}/Output" << "{copy}/Output";
    QTest::newRow("older projects' file") << "issue_config.json" << "{orig}/Output/" << "{copy}/Output";
    QTest::newRow("doubled separators") << "MainDlg_config.json" << "{orig}//Output" << "{copy}/Output";
    QTest::newRow("the project folder itself") << "MainDlg_config.json" << "{orig}" << "{copy}";
    QTest::newRow("outside the project") << "MainDlg_config.json" << "{tmp}/web/Output" << "{tmp}/web/Output";
    QTest::newRow("a sibling with a longer name") << "MainDlg_config.json" << "{orig}2/Output"
                                                  << "{orig}2/Output";
}

void TestWorkerJob::saveAsPointsTheCopyAtItsOwnFiles()
{
    QFETCH(QString, settingsFile);
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Blanks, which file URLs write as "%20".
    const QString original = dir.path() + "/my tour";
    const QString copy = dir.path() + "/tours/Copy";
    makeProject(original);
    // Takes its text by value, because replace() changes the string in place. For a temporary
    // folder /t, "{orig}//Output" becomes "/t/my tour//Output" and the expected "{copy}/Output"
    // becomes "/t/tours/Copy/Output".
    auto expand = [&](QString text) {
        return text.replace("{orig}", original).replace("{copy}", copy).replace("{tmp}", dir.path());
    };

    Json::Value settings(Json::objectValue);
    settings["issue_adress"] = ZLVJson::fromQString(expand(address));
    settings["roaming_title"] = "Tour 見学";
    const QString settingsPath = original + "/Config/" + settingsFile;
    QVERIFY(writeAll(settingsPath, ZLVJson::toStyledBytes(settings)));
    // The bytes are kept to show later that only the copy's settings were rewritten and the
    // original project still publishes where it did.
    const QByteArray originalSettings = readAll(settingsPath);

    QVERIFY(writeAll(original + "/PDF/menu.pdf", "%PDF-1.4"));
    const QString outside = dir.path() + "/shared/plan.pdf";
    QVERIFY(QDir().mkpath(dir.path() + "/shared"));
    QVERIFY(writeAll(outside, "%PDF-1.4"));
    SceneManage* scene = m_project->m_groups.first()->getScenes().first();
    // One link lies inside the project and one beside it, so the same run shows both that inner
    // links are rewritten and that outer ones are left alone.
    for (const QString& link : {original + "/PDF/menu.pdf", outside}) {
        auto* pdf = new PdfHotspot;
        pdf->editData()->isUrl = true;
        pdf->editData()->link = link;
        scene->addHotPoint(pdf);
    }
    auto* video = new VedioLinkHotspot;
    video->editData()->localVideo = true;
    video->editData()->isPanoVideo = true;
    // The address is a file URL in which the blank of "my tour" is written as "%20", so a search
    // for the plain folder path would not find it. The video itself is never created; this hotspot
    // tests the rewriting of the address, not the copying of a file.
    video->editData()->code = "file:///" + QString(original).replace(' ', "%20") + "/Video/walk.mp4";
    scene->addHotPoint(video);

    auto* job = new WorkerJob;
    job->m_savePath = copy;
    job->prepareSaveAs();
    QCOMPARE(runJob(job, SLOT(onSaveAsProject())), QStringList{"finished"});

    // The copy publishes into its own folder and keeps the other settings.
    const Json::Value copied = parseFile(copy + "/Config/" + settingsFile);
    QCOMPARE(ZLVJson::toQString(copied["issue_adress"]), expand(expected));
    QCOMPARE(ZLVJson::toQString(copied["roaming_title"]), QString("Tour 見学"));
    QCOMPARE(readAll(settingsPath), originalSettings);

    // Its PDF hotspot names the copy's file; a file outside stays where it is.
    QStringList links;
    collectValues(parseFile(copy + "/Copy.zlv"), "hotpint_vedio_link", &links);
    QVERIFY2(links.contains(copy + "/PDF/menu.pdf"), qPrintable(links.join(", ")));
    QVERIFY(links.contains(outside));
    // The trailing separator in the prefix keeps a folder with a merely longer name from counting
    // as inside. This loop also covers links of the hotspots the fixture made, not just the two
    // added above.
    for (const QString& link : links)
        QVERIFY2(!link.startsWith(original + "/"), qPrintable(link));
    QVERIFY(QFile::exists(copy + "/PDF/menu.pdf"));
    QStringList codes;
    const Json::Value copiedProject = parseFile(copy + "/Copy.zlv");
    collectValues(copiedProject, "hotpint_code", &codes);
    QVERIFY2(codes.contains("file:///" + QString(copy).replace(' ', "%20") + "/Video/walk.mp4"),
             qPrintable(codes.join(", ")));
}

// A copy inside the project would be copied into itself. The last row names no sub-folder of the
// project as plain text; only when "/other/.." is resolved does "/other/../tour/Copy" turn out to
// be "/tour/Copy".
void TestWorkerJob::saveAsRefusesTargetsInsideTheProject_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a sub-folder") << "/tour/Output/Copy";
    QTest::newRow("a new folder inside") << "/tour/Copy/";
    QTest::newRow("the project itself") << "/tour";
    QTest::newRow("through dot-dot") << "/other/../tour/Copy";
}

void TestWorkerJob::saveAsRefusesTargetsInsideTheProject()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    const QStringList before = QDir(dir.path() + "/tour").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    auto* job = new WorkerJob;
    job->m_savePath = dir.path() + target;
    job->prepareSaveAs();
    const QStringList events = runJob(job, SLOT(onSaveAsProject()));

    QCOMPARE(events.size(), 2);
    QVERIFY(events.first().startsWith("error: "));
    QCOMPARE(events.last(), QString("finished"));
    QCOMPARE(QDir(dir.path() + "/tour").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The listing compared above shows just the top level, so a folder left behind by the
    // "/tour/Output/Copy" row would not appear in it. Output is therefore looked at separately.
    QVERIFY(QDir(dir.path() + "/tour/Output").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestWorkerJob::saveAsWritesOnlyIntoANewOrEmptyFolder_data()
{
    QTest::addColumn<QString>("there"); // what the target holds before
    QTest::addColumn<bool>("written");
    QTest::newRow("an empty folder") << "empty" << true;
    // The copy lives in the folder the link leads to.
    QTest::newRow("a link to an empty folder") << "link to empty" << true;
    QTest::newRow("a link to a folder holding files") << "link to full" << false;
    QTest::newRow("a link that leads nowhere") << "dangling link" << false;
    QTest::newRow("an older copy of the project") << "older copy" << false;
    QTest::newRow("a hidden file only") << "hidden" << false;
    QTest::newRow("a file, not a folder") << "file" << false;
}

// Builds what the row describes at the target and then saves there. Where writing is allowed the
// copy must be complete; otherwise there must be exactly one error before finished, and what was
// there must be unchanged.
void TestWorkerJob::saveAsWritesOnlyIntoANewOrEmptyFolder()
{
    QFETCH(QString, there);
    QFETCH(bool, written);
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    const QString target = dir.path() + "/Copy";
    const QString real = dir.path() + "/real";
    // Three rows contain the word "link" and share this branch. The dangling one differs by
    // leaving out the folder "real", so the link made below points at nothing.
    if (there.contains("link")) {
        if (there != "dangling link")
            QVERIFY(QDir().mkpath(real));
        if (there == "link to full")
            QVERIFY(writeAll(real + "/notes.txt", "the user's"));
        QVERIFY(QFile::link(real, target));
    } else if (there == "file") {
        QVERIFY(writeAll(target, "a file"));
    } else {
        QVERIFY(QDir().mkpath(target));
        if (there == "older copy") {
            QVERIFY(QDir().mkpath(target + "/Scene/1001"));
            QVERIFY(writeAll(target + "/Scene/1001/pano.jpg", "older picture"));
        }
        // An ordinary listing leaves out names that begin with a dot on Unix, so this folder looks
        // empty unless hidden entries are counted too.
        if (there == "hidden")
            QVERIFY(writeAll(target + "/.keep", ""));
    }

    auto* job = new WorkerJob;
    job->m_savePath = target;
    job->prepareSaveAs();
    const QStringList events = runJob(job, SLOT(onSaveAsProject()));

    if (written) {
        QCOMPARE(events, QStringList{"finished"});
        QCOMPARE(readAll(target + "/Scene/1001/pano.jpg"), QByteArray("jpeg"));
        QVERIFY(QFile::exists(target + "/Copy.zlv"));
        if (there == "link to empty") {
            // The link itself must survive. Replacing it with a real folder would also give a
            // readable copy at the target, but the files would not be in the folder the user
            // linked to, which the next check looks for.
            QVERIFY(QFileInfo(target).isSymLink());
            QVERIFY(QFile::exists(real + "/Copy.zlv"));
        }
        return;
    }
    if (there.contains("link")) {
        // Said for what it is: a link.
        QVERIFY2(events.first().contains("is a link"), qPrintable(events.first()));
        QVERIFY(QFileInfo(target).isSymLink());
        if (there == "link to full")
            QCOMPARE(QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"notes.txt"});
    }
    // Never "saved" over a copy that mixes old and new files.
    QCOMPARE(events.size(), 2);
    QVERIFY(events.first().startsWith("error: "));
    QVERIFY(!QFile::exists(target + "/Copy.zlv"));
    if (there == "older copy")
        QCOMPARE(readAll(target + "/Scene/1001/pano.jpg"), QByteArray("older picture"));
}

// With no path there is nothing to report to the user as an error: the job logs a critical message
// and still sends finished, so that its thread ends. The expected message is announced before the
// run, and Qt Test fails the test if it never comes.
void TestWorkerJob::saveAsWithoutPathWritesNothing()
{
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    auto* job = new WorkerJob;
    QTest::ignoreMessage(QtCriticalMsg, "save as path is empty");
    QCOMPARE(runJob(job, SLOT(onSaveAsProject())), QStringList{"finished"});
}

// Each row spoils one entry of an otherwise good project. The third column tells whether the
// target folder exists beforehand, because a folder the user made is emptied again while one the
// job made is removed.
void TestWorkerJob::saveAsThatCannotCopyEverythingKeepsNoHalfCopy_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("named"); // the entry the message must name
    QTest::addColumn<bool>("intoEmptyFolder");
    QTest::newRow("unreadable panorama") << "unreadable" << "Scene/1001/pano.jpg" << false;
    QTest::newRow("full disk") << "full disk" << "Scene/1001/preview.jpg" << false;
    QTest::newRow("full disk, into an empty folder") << "full disk" << "Scene/1001/preview.jpg" << true;
    QTest::newRow("a scene's file linked from outside") << "file link" << "Scene/1001/thumb.jpg" << false;
    QTest::newRow("a photo folder's sub-folder linked from outside")
        << "folder link" << "Photo/7/more" << true;
}

// Run in a child that obeys file permissions, whose files cannot grow past a
// limit: a save-as that cannot copy every entry says which, and leaves no
// copy that would open with blank scenes.
void TestWorkerJob::saveAsThatCannotCopyEverythingKeepsNoHalfCopy()
{
    QFETCH(QString, fixture);
    QFETCH(QString, named);
    QFETCH(bool, intoEmptyFolder);
    QTemporaryDir dir;
    const QString original = dir.path() + "/tour";
    makeProject(original);
    const QString outside = dir.path() + "/elsewhere";
    QVERIFY(QDir().mkpath(outside + "/more"));
    QVERIFY(QDir().mkpath(original + "/Photo/7"));
    QVERIFY(writeAll(outside + "/thumb.jpg", "not the project's"));
    QVERIFY(writeAll(outside + "/more/photo.jpg", "not the project's"));
    QVERIFY(writeAll(original + "/Photo/7/photo.jpg", "photo"));
    // The default of 1 GiB is far above any file here, so only the "full disk" row meets the
    // limit. There the picture has 1 << 20 = 1048576 bytes and the limit is 1 << 19 = 524288, so
    // the copy breaks off partway through the file.
    qint64 limit = 1 << 30;
    if (fixture == "unreadable") {
        QVERIFY(QFile::setPermissions(original + "/Scene/1001/pano.jpg", QFileDevice::Permissions()));
    } else if (fixture == "full disk") {
        QVERIFY(writeAll(original + "/Scene/1001/preview.jpg", QByteArray(1 << 20, 'p')));
        limit = 1 << 19;
    } else if (fixture == "file link") {
        QVERIFY(QFile::link(outside + "/thumb.jpg", original + "/Scene/1001/thumb.jpg"));
    } else {
        QVERIFY(QFile::link(outside + "/more", original + "/Photo/7/more"));
    }
    const QString target = dir.path() + "/tours/Copy";
    if (intoEmptyFolder)
        QVERIFY(QDir().mkpath(target));
    const QString projectFile = m_project->m_projectFilePath;

    // Variables changed in the child do not change here, so the collected errors come back through
    // errors.txt and the rest through the exit code. Giving up special rights first matters for
    // the unreadable panorama: root could read it in spite of its permissions.
    const int exitCode = zlvtest::runWithFileSizeLimit(limit, [&] {
        if (!zlvtest::obeyFilePermissions())
            return false;
        QStringList errors;
        // The job stays on the child's own thread and its slot is called directly, so the error
        // signal reaches the lambda during the call and no event loop is needed before the list is
        // written out.
        WorkerJob job;
        connect(&job, &WorkerJob::error, [&errors](const QString& error) { errors << error; });
        job.m_savePath = target;
        job.prepareSaveAs();
        job.onSaveAsProject();
        // The open project stays the open project.
        return m_project->m_projectFilePath == projectFile && writeAll(dir.path() + "/errors.txt", errors.join('\n').toUtf8());
    });
    QCOMPARE(exitCode, 0);

    // Splitting an empty text would otherwise give one empty entry, and a run without any error
    // would pass for a run with one.
    const QStringList errors = QString::fromUtf8(readAll(dir.path() + "/errors.txt")).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(named), qPrintable(errors.first()));
    QVERIFY2(errors.first().contains("removed"), qPrintable(errors.first()));
    // The copy is gone; an empty folder the user chose stays, empty.
    QCOMPARE(QFileInfo(target).isDir(), intoEmptyFolder);
    if (intoEmptyFolder)
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    // The original and what lies outside it are as they were.
    QVERIFY(QFileInfo(original + "/Scene/1001/pano.jpg").exists());
    QCOMPARE(readAll(original + "/Photo/7/photo.jpg"), QByteArray("photo"));
    QCOMPARE(readAll(outside + "/thumb.jpg"), QByteArray("not the project's"));
    QCOMPARE(readAll(outside + "/more/photo.jpg"), QByteArray("not the project's"));
}

// After a failed save the file on disk may still name the folders queued for deletion, so they
// must stay on disk and in the queue for a later save. The project must also remain modified, or
// the user could close it and lose the edit.
void TestWorkerJob::failedSaveIsReportedAndKeepsState()
{
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    const QString queued = dir.path() + "/tour/Scene/1001";
    m_project->addDeletePath(queued);
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit
    // A folder where the file should be: the file cannot be written.
    const QString path = dir.path() + "/tour/blocked.zlv";
    QVERIFY(QDir().mkpath(path));

    QSignalSpy success(m_project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failed(m_project, &ProjectManger::sigSaveFailed);
    m_project->m_projectFilePath = path;
    m_project->save(path);
    QVERIFY(failed.wait(zlvtest::kEventWaitMs));
    QCOMPARE(failed.first().first().toString(), path);
    QCOMPARE(success.count(), 0);
    QVERIFY(m_project->isModified());
    QVERIFY(QDir(queued).exists());
    QCOMPARE(m_project->pendingDeletePaths(), QStringList{queued});
}

// Of the two queued folders, only the one inside the project may be deleted. The one outside is
// left on disk but still leaves the queue, so it is not tried again with every later save.
void TestWorkerJob::successfulSaveRunsTheQueuedDeletions()
{
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    QVERIFY(QDir().mkpath(dir.path() + "/elsewhere"));
    m_project->addDeletePath(dir.path() + "/tour/Scene/1001");
    m_project->addDeletePath(dir.path() + "/elsewhere");
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit

    QVERIFY(saveAndWait(m_project->m_projectFilePath));
    QVERIFY(!m_project->isModified());
    QVERIFY(!QDir(dir.path() + "/tour/Scene/1001").exists());
    QVERIFY(QDir(dir.path() + "/elsewhere").exists());
    QVERIFY(m_project->pendingDeletePaths().isEmpty());
    QVERIFY(parseFile(m_project->m_projectFilePath).isMember("guideSetting"));
}

void TestWorkerJob::deletionsOfARunningSaveStayPending_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("save succeeds") << true;
    QTest::newRow("save fails") << false;
}

void TestWorkerJob::deletionsOfARunningSaveStayPending()
{
    QFETCH(bool, writable);
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    // The folder of the id the next new scene record would draw.
    const int nextId = SCENE_DATA().id + 1;
    // Constructing a SCENE_DATA draws an id, so the following record would get the next number.
    // Placing the doomed folder at exactly that number makes the collision certain unless pending
    // deletions are taken into account.
    const QString doomed = ImportModelAccess::sceneFolder(m_project->m_projectDir, nextId);
    QVERIFY(QDir().mkpath(doomed));
    QVERIFY(writeAll(doomed + "/pano.jpg", "jpeg"));
    m_project->addDeletePath(doomed);
    const QString path = writable ? m_project->m_projectFilePath : dir.path() + "/tour/blocked.zlv";
    if (!writable)
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be

    auto* job = new WorkerJob;
    job->m_savePath = path;
    job->prepareSave();
    // The save owns the deletion now, but has not run it yet.
    QCOMPARE(m_project->pendingDeletePaths(), QStringList{doomed});
    std::unique_ptr<SCENE_DATA> record(ImportModelAccess().newSceneRecord(dir.path() + "/new.jpg"));
    QVERIFY(record);
    // If the new scene took this id, its files would go into a folder that the running save is
    // about to delete.
    QVERIFY(record->id != nextId);

    if (!writable)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("the project file could not be written"));
    runJob(job, SLOT(onSaveProject()));
    // The folder goes only when the project file was written. When the save fails it must still be
    // there, since the deletion has merely been put off.
    QCOMPARE(QDir(doomed).exists(), !writable);
    // Listed once: done, or back in the queue for the next save.
    QCOMPARE(m_project->pendingDeletePaths(), writable ? QStringList() : QStringList{doomed});
}

// Covers a save without a thread and without prepareSave(), so the slot has to take its own
// snapshot. No event loop runs between the call and the checks: the success signal and the cleared
// modified mark must both be there as soon as the job's scope ends.
void TestWorkerJob::directSaveOnTheGuiThread()
{
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit
    QSignalSpy success(m_project, &ProjectManger::sigSaveSuccess);
    {
        WorkerJob job;
        job.m_savePath = m_project->m_projectFilePath;
        job.onSaveProject();
    }
    QCOMPARE(success.count(), 1);
    QVERIFY(!m_project->isModified());
    QCOMPARE(ZLVJson::toQString(parseFile(m_project->m_projectFilePath)["uuid"]), m_project->m_uuid);
}

// Eight saves to the same file are started without waiting, each with its own uuid in the
// snapshot. Their threads may end in any order, yet the file must finish with "{snapshot-7}", and
// an older save that is overtaken still has to report success.
void TestWorkerJob::concurrentSavesLeaveTheNewestSnapshot()
{
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    QSignalSpy success(m_project, &ProjectManger::sigSaveSuccess);
    const int saves = 8;
    for (int i = 0; i < saves; ++i) {
        m_project->m_uuid = QStringLiteral("{snapshot-%1}").arg(i);
        m_project->save(m_project->m_projectFilePath);
    }
    QTRY_COMPARE_WITH_TIMEOUT(success.count(), saves, zlvtest::kEventWaitMs);
    const Json::Value root = parseFile(m_project->m_projectFilePath);
    QCOMPARE(ZLVJson::toQString(root["uuid"]), QStringLiteral("{snapshot-%1}").arg(saves - 1));
    // No temporary files are left beside it.
    QCOMPARE(QDir(dir.path() + "/tour").entryList({"*.zlv*"}, QDir::Files), QStringList{"tour.zlv"});
}

void TestWorkerJob::editsDuringASaveKeepTheProjectModified()
{
    QTemporaryDir dir;
    makeProject(dir.path() + "/tour");
    QSignalSpy success(m_project, &ProjectManger::sigSaveSuccess);
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit
    m_project->save(m_project->m_projectFilePath);
    // The second flip restores the value from before the first, but not the one that was saved. If
    // loop goes from false to true and back to false, the file holds true and the project false,
    // so it must still count as modified.
    m_project->m_guideSetting.loop = !m_project->m_guideSetting.loop; // an edit after the snapshot was taken
    QVERIFY(success.wait(zlvtest::kEventWaitMs));
    // The success signal can arrive before the job has wound up. Waiting for its end makes sure
    // that nothing the job still does can clear the modified mark after the check.
    QTRY_VERIFY_WITH_TIMEOUT(!m_project->hasJobsRunning(), zlvtest::kEventWaitMs); // the job and its thread end
    QVERIFY(m_project->isModified());
}

// Only "888888" may go, and only for a project of another version: its name is all digits and no
// scene in the file has that id. "12a", "x1001", "notes" and the hidden folder are not scene
// numbers and stay in each row. The lists are in name order because they are compared with a
// sorted listing.
void TestWorkerJob::staleSceneFolders_data()
{
    QTest::addColumn<QString>("projectVersion");
    QTest::addColumn<QStringList>("kept");
    const QStringList all = {".hidden", "1001", "1002", "12a", "888888", "notes", "x1001"};
    QTest::newRow("other version") << "1.9.170101"
                                   << QStringList{".hidden", "1001", "1002", "12a", "notes", "x1001"};
    // No version: perhaps an older copy of the project, it judges no folder.
    QTest::newRow("no version") << "" << all;
    QTest::newRow("same version") << ProjectFileReader::runningAppVersion() << all;
}

void TestWorkerJob::staleSceneFolders()
{
    QFETCH(QString, projectVersion);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString scenes = dir.path() + "/p/Scene";
    for (const QString name : {".hidden", "1001", "1002", "12a", "888888", "notes", "x1001"}) {
        QVERIFY(QDir().mkpath(scenes + "/" + name));
        QVERIFY(writeAll(scenes + "/" + name + "/f.jpg", "x"));
    }
    const QString file = dir.path() + "/p/p.zlv";
    // The file is written by hand so that its version can be chosen freely. It names scenes 1001
    // and 1002, which makes their folders the ones in use and leaves 888888 without an owner.
    QVERIFY(writeAll(file, "{\"project_name\":\"p.zlv\",\"projectVersion\":\"" + projectVersion.toUtf8()
                               + "\",\"groups\":[{\"group_id\":101,\"scenesArr\":["
                                 "{\"sceneId\":1001,\"imageName\":\"a.jpg\"},"
                                 "{\"sceneId\":1002,\"imageName\":\"b.jpg\"}]}]}"));
    QSignalSpy told(m_project, &ProjectManger::sigMovedToTrash);
    QVERIFY(loadAndWait(file));
    QCOMPARE(m_project->getSceneCount(), 2);
    QStringList present = QDir(scenes).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(present, kept);

    // A stale folder is never deleted: it lies in the (sandboxed) trash, and
    // the user is told how many went where.
    QCOMPARE(told.count(), kept.contains("888888") ? 0 : 1);
    if (told.isEmpty())
        return;
    const QString message = told.first().first().toString();
    const QString trashFiles = QDir::homePath() + "/.local/share/Trash/files";
    QVERIFY2(message.contains(QDir::toNativeSeparators(trashFiles)), qPrintable(message));
    // The trash may give a folder another name when one of that name is already there, hence the
    // wildcard. Every such folder from this test holds the same "x", so it does not matter which
    // of them is read.
    const QStringList trashed = QDir(trashFiles).entryList({"888888*"}, QDir::Dirs);
    QVERIFY(!trashed.isEmpty());
    QCOMPARE(readAll(trashFiles + "/" + trashed.last() + "/f.jpg"), QByteArray("x"));
}

// The third number counts names that are too long, not characters. A name of exactly the limit is
// still allowed and limit + 1 is the shortest that is cut; the 50 MiB name shows that a huge one
// is cut in the same way and does not stop the load.
void TestWorkerJob::overlongNamesAreToldOncePerOpen_data()
{
    QTest::addColumn<int>("sceneNameLength");
    QTest::addColumn<int>("groupNameLength");
    QTest::addColumn<int>("overlong");

    const int limit = SceneFileFormat::NameLengthLimit;
    QTest::newRow("names at the limit") << limit << limit << 0;
    QTest::newRow("a long scene name") << 50 * 1024 * 1024 << 5 << 1;
    QTest::newRow("a long group name") << 5 << limit + 1 << 1;
    QTest::newRow("both") << limit + 1 << 2 * limit << 2;
}

void TestWorkerJob::overlongNamesAreToldOncePerOpen()
{
    QFETCH(int, sceneNameLength);
    QFETCH(int, groupNameLength);
    QFETCH(int, overlong);

    QTemporaryDir dir;
    const QString file = dir.path() + "/p/p.zlv";
    QVERIFY(QDir().mkpath(dir.path() + "/p"));
    const QByteArray sceneName(sceneNameLength, 's');
    const QByteArray groupName(groupNameLength, 'g');
    QVERIFY(writeAll(file, "{\"project_name\":\"p.zlv\",\"projectVersion\":\""
                               + ProjectFileReader::runningAppVersion().toUtf8()
                               + "\",\"groups\":[{\"group_id\":101,\"scenesArr\":[],\"group_name\":\"root\"},"
                                 "{\"group_id\":140,\"group_name\":\"" + groupName + "\",\"scenesArr\":["
                                 "{\"sceneId\":1001,\"imageName\":\"a.jpg\",\"sceneName\":\"" + sceneName + "\"}]}]}"));
    // One warning is expected in the log for each name that is cut, so the row with two long names
    // announces two. The user, in contrast, gets a single notice for the whole open.
    for (int i = 0; i < overlong; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cut to"));
    auto* job = new WorkerJob;
    job->m_projectFile = file;
    QStringList notices;
    // runJob() does not record this signal, so it is collected separately. The connection must be
    // made before the job starts, and with this object as context the notices arrive on the test's
    // thread while runJob() waits.
    connect(job, &WorkerJob::sigFileDamaged, this, [&notices](const QString& message) { notices << message; });
    const QStringList events = runJob(job, SLOT(onLoadProject()));
    QVERIFY(!events.contains("still alive"));

    const int limit = SceneFileFormat::NameLengthLimit;
    SceneManage* scene = m_project->findScene(1001);
    QVERIFY(scene);
    // The name is filled with one letter, so comparing it with a string of the expected length
    // checks both that it was cut at the limit and that nothing was appended to mark the cut. A
    // name within the limit comes through whole.
    QCOMPARE(scene->getData()->sceneName, QString(qMin(sceneNameLength, limit), QChar('s')));
    GroupManger* group = m_project->findGroup(140);
    QVERIFY(group);
    QCOMPARE(group->getData()->group_name, QString(qMin(groupNameLength, limit), QChar('g')));
    if (overlong == 0) {
        QVERIFY2(notices.isEmpty(), qPrintable(notices.join('\n')));
    } else {
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QString::number(overlong)) && notices.first().contains("p.zlv")
                     && notices.first().contains(QString::number(limit)),
                 qPrintable(notices.first()));
    }
}

ZLV_TEST_GUILESS_MAIN(TestWorkerJob)
#include "tst_workerjob.moc"
