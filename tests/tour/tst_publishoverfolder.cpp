// timeout: 300
#include "panoramatiler.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "scenemanage.h"
#include "threadobject.h"
#include "tourfixture.h"
#include "tourfolderswap.h"
#include "zlvtestmain.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <quazip.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Every file and link below folder (hidden ones included) with its content
// or its target, by path relative to folder.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // A QMap sorts by key, so two snapshots compare equal whatever order the file system lists the
    // entries in. The iterator is not told to follow links, so a link to a folder is recorded but
    // what lies behind it is not walked.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(folder).relativeFilePath(path);
        // This has to come before isFile(), which looks through a link at its target. Without it,
        // Scene/linked would be recorded as an ordinary folder and a swapped link would go
        // unnoticed.
        if (info.isSymLink()) {
            files.insert(relative, "link to " + info.symLinkTarget().toUtf8());
        } else if (info.isFile()) {
            QFile file(path);
            // A file that cannot be opened gets a text of its own, so it does not compare equal to
            // an empty one.
            files.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        } else {
            // The trailing slash keeps a folder apart from a file of the same name, and the entry
            // makes an empty folder count in a comparison. The folder "mine" is stored as "mine/"
            // with no content.
            files.insert(relative + "/", QByteArray());
        }
    }
    return files;
}

// Callers pass paths whose folders do not exist yet, such as mine/draft.txt in a fresh tour, and
// check the result with QVERIFY.
bool writeText(const QString& path, const QByteArray& text)
{
    return tourfixture::writeFile(path, text);
}

// A missing or unreadable file gives the same empty array as an empty file, so comparing with
// non-empty text also proves that the file is there.
QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder this process cannot write in, whoever runs the test: without
// write permission for a user, immutable for the superuser. Undone when it goes.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        // Read and enter rights stay for everyone, so the folder can still be listed and
        // snapshotted while it is locked.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // The superuser passes the permission bits, so access() still reports the folder as
        // writable for that user. The immutable flag is tried in that case alone.
        if (::access(m_path.constData(), W_OK) == 0)
            m_immutable = setImmutable(true);
    }
    ~UnwritableFolder()
    {
        // The flag has to go before the permissions are changed, because Linux refuses a chmod on
        // an immutable folder. The folder must be writable again before QTemporaryDir can delete
        // what is in it.
        if (m_immutable)
            setImmutable(false);
        QFile::setPermissions(QFile::decodeName(m_path), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                             | QFileDevice::ExeGroup);
    }
    // Asks the system again instead of trusting the steps in the constructor. Setting the flag can
    // fail, for instance on a file system without such flags or in a container that lacks the
    // right to do it, and the test then has to skip.
    bool holds() const { return ::access(m_path.constData(), W_OK) != 0; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        // The current flags are read first and one bit is changed in them, because the set call
        // replaces the whole word. Writing the immutable bit alone would ask for the folder's
        // other flags to be cleared.
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    // True only when the flag was really set, so the destructor does not try to clear a flag this
    // object did not add.
    bool m_immutable = false;
};

} // namespace

// Publishing over a folder that holds an earlier tour and files of the user's own.
class TestPublishOverFolder : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row, not once per test function, so
    // every row starts with a new temporary folder, project and scene. A failed check in init()
    // keeps that row's test body from running.
    void init();
    void cleanup();

    void failedPublishKeepsOldTourAndUserFiles_data();
    void failedPublishKeepsOldTourAndUserFiles();
    void publishReplacesOldTourAndKeepsUserFiles_data();
    void publishReplacesOldTourAndKeepsUserFiles();
    void unwritableFolderIsSaidSo_data();
    void unwritableFolderIsSaidSo();
    void fileAtTheOutputPlaceIsLeftAlone();
    void abandonedSideFoldersGoAtTheNextPublish();
    void interruptedSwapGetsTheOldTourBack_data();
    void interruptedSwapGetsTheOldTourBack();
    void oldTourThatCannotGoBackIsKept();
    void tourBeingPublishedIsNotWrittenTwice();
    void userEntryWithATourNameIsNotReplaced();
    void uploadArchiveHoldsOnlyTheTour();
    void manyFailuresComeAsOneList();
    void unusablePanoramaIsReportedByScene_data();
    void unusablePanoramaIsReportedByScene();

private:
    // Project, publish and player folders lie side by side in the temporary folder, so a snapshot
    // of the publish folder holds no project files. The output folder is the publish folder plus
    // "tour", which must match the file name given in setUp().
    QString projectDir() const { return m_dir->path() + "/project"; }
    QString publishDir() const { return m_dir->path() + "/publish"; }
    QString outputDir() const { return publishDir() + "/tour"; }
    QString playerDir() const { return m_dir->path() + "/player"; }
    QString sceneFolder(const SceneManage* scene) const
    {
        return projectDir() + "/Scene/" + QString::number(scene->getSceneId());
    }
    void setUp(PublishRun& run);
    // A tour published into the output folder, with files of the user's own
    // beside it: a note, a folder, and a link into a folder outside.
    void publishOldTourWithUserFiles();
    void verifyNoSideFolderLeft();
    // Leaves the output folder as a run that was killed in its swap does:
    // the named entries of the old tour moved aside (all of them and its
    // list when names is empty), returning the folder they went to.
    QString moveOldTourAside(QStringList names = {});

    QScopedPointer<QTemporaryDir> m_dir;
    // Set by init() for each row and not deleted by this class. It must not be used after
    // cleanup() has closed the project.
    SceneManage* m_scene = nullptr;
};

void TestPublishOverFolder::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(projectDir());
    tourfixture::writePlayerFolder(playerDir());
    // The shared scene is listed with its tiles below, so a plain run has a complete tour to
    // publish without cutting a panorama first.
    m_scene = tourfixture::addScene(QSize(2048, 1024));
    QVERIFY(writeText(projectDir() + "/Config/config.txt", "NEW CONFIG"));
    tourfixture::publishFiles().add(projectDir(), "/Config/config.txt");
    tourfixture::listSceneTiles(m_scene);
}

void TestPublishOverFolder::cleanup()
{
    // The project lies inside the temporary folder, so it is closed before reset() deletes that
    // folder with everything in it.
    tourfixture::closeProject();
    m_dir.reset();
}

void TestPublishOverFolder::setUp(PublishRun& run)
{
    // Output folder and file name together give the place of the tour: <temp>/publish and "tour"
    // become <temp>/publish/tour, the same path as outputDir(). The list of files is not touched
    // here, since the run has taken it by the time it gets to this point.
    run.worker()->setTitle(QStringLiteral("Tour"));
    run.worker()->setOutputDir(publishDir());
    run.worker()->setFileName(QStringLiteral("tour"));
    run.worker()->setPlayerDir(playerDir());
}

void TestPublishOverFolder::publishOldTourWithUserFiles()
{
    // The config file has the same path in both tours and differs in its text alone, so reading it
    // from the output folder tells which tour is there.
    QVERIFY(writeText(projectDir() + "/Config/config.txt", "OLD CONFIG"));
    // An entry of the old tour that the new one does not have.
    QVERIFY(writeText(projectDir() + "/Logo/old_logo.png", "logo"));
    // This is a copy of the list, taken before the logo is added. Putting it back after the first
    // run gives the next run a list without the logo, while the old tour's own list still names
    // it.
    const PublishFiles newTour = tourfixture::publishFiles();
    tourfixture::publishFiles().add(projectDir(), "/Logo/old_logo.png");
    {
        // The block ends the first run before the list and the config text are changed for the
        // next one.
        PublishRun run;
        setUp(run);
        QVERIFY(run.exec());
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    }
    tourfixture::publishFiles() = newTour;
    QVERIFY(writeText(projectDir() + "/Config/config.txt", "NEW CONFIG"));
    // Makes sure the old tour really carries the old text. Without this, a later check for "NEW
    // CONFIG" could pass although nothing had been replaced.
    QCOMPARE(readText(outputDir() + "/Config/config.txt"), QByteArray("OLD CONFIG"));

    QVERIFY(writeText(outputDir() + "/notes.txt", "the user's own notes"));
    QVERIFY(writeText(outputDir() + "/mine/draft.txt", "draft"));
    QVERIFY(writeText(m_dir->path() + "/elsewhere/keep.txt", "outside"));
    // The link is put inside Scene, a folder that belongs to the tour, so replacing the tour has
    // to deal with it. Deleting through it would destroy elsewhere/keep.txt.
    QVERIFY(QFile::link(m_dir->path() + "/elsewhere", outputDir() + "/Scene/linked"));
}

void TestPublishOverFolder::verifyNoSideFolderLeft()
{
    // Side folders have names that begin with a dot, so they are listed only with QDir::Hidden. An
    // empty list is accepted as well, for a publish that left no tour behind.
    const QStringList entries =
        QDir(publishDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(entries == QStringList{"tour"} || entries.isEmpty(), qPrintable(entries.join('|')));
}

void TestPublishOverFolder::failedPublishKeepsOldTourAndUserFiles_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("a path in the new tour cannot be made") << "path";
    QTest::newRow("stopped while the tour is written") << "stop";
}

void TestPublishOverFolder::failedPublishKeepsOldTourAndUserFiles()
{
    QFETCH(QString, failure);
    publishOldTourWithUserFiles();
    const QMap<QString, QByteArray> before = snapshot(outputDir());
    // Guards the comparison at the end: two empty snapshots would be equal too and prove nothing.
    QVERIFY(before.contains("notes.txt") && before.contains("tour.html"));

    if (failure == "path") {
        // The second entry needs a folder where the first one put a file.
        QVERIFY(writeText(projectDir() + "/Config/a.txt", "a"));
        tourfixture::publishFiles().add(projectDir(), "/Config/a.txt");
        tourfixture::publishFiles().addFile(projectDir() + "/Config/a.txt", "/Config/a.txt/b.txt");
    }
    // The run takes the files to publish as they are listed when it is made.
    PublishRun run;
    setUp(run);
    if (failure == "stop") {
        run.onWorkerMessage([](ThreadObject* worker, const QString& text) {
            // The stop is tied to the exact text of this progress message. If the wording changes
            // in the worker, no stop is requested, the publish completes and this row fails.
            if (text == "The published files are being output.")
                worker->requestStop();
        });
    }
    QVERIFY(run.exec());
    // exec() is expected to return true for a failed or stopped publish as well, so the outcome
    // has to be read from the errors and events.
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QVERIFY(!run.events.join('|').contains("published:"));
    if (failure == "path") {
        QVERIFY2(run.errors().filter("a.txt").size() == 1, qPrintable(run.errors().join('|')));
        QVERIFY2(run.errors().last().contains("left as it was"), qPrintable(run.errors().join('|')));
    } else {
        // A stop that was asked for is not reported as an error.
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    }

    // The old tour, the user's files and what the link leads to, all as they were.
    QCOMPARE(snapshot(outputDir()), before);
    QCOMPARE(readText(m_dir->path() + "/elsewhere/keep.txt"), QByteArray("outside"));
    verifyNoSideFolderLeft();
}

void TestPublishOverFolder::publishReplacesOldTourAndKeepsUserFiles_data()
{
    QTest::addColumn<bool>("listed");
    QTest::newRow("tour with its list of entries") << true;
    // Written before the list existed: its pages and folders are known all the same.
    QTest::newRow("tour without the list") << false;
}

void TestPublishOverFolder::publishReplacesOldTourAndKeepsUserFiles()
{
    QFETCH(bool, listed);
    publishOldTourWithUserFiles();
    QVERIFY(QFile::exists(outputDir() + "/" + TourFolderSwap::kMarkerName));
    if (!listed)
        QVERIFY(QFile::remove(outputDir() + "/" + TourFolderSwap::kMarkerName));
    // The old tour's folders are replaced whole, not merged with the new ones. A file that neither
    // tour lists but that lies inside assets must be gone afterwards.
    QVERIFY(writeText(outputDir() + "/assets/stale.js", "stale"));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    QVERIFY(run.hasEvent("message:Release success!!!"));
    QVERIFY(run.hasEvent("published:" + outputDir() + ":complete"));

    // The new tour in place of the old one.
    QCOMPARE(readText(outputDir() + "/Config/config.txt"), QByteArray("NEW CONFIG"));
    QVERIFY(QFile::exists(outputDir() + "/tour.html"));
    QVERIFY(QFile::exists(outputDir() + "/assets/js/player.js"));
    QVERIFY(!QFile::exists(outputDir() + "/assets/stale.js"));
    QVERIFY(!QFileInfo(outputDir() + "/Scene/linked").isSymLink());
    QVERIFY(PanoramaTiler::hasLevelOneTiles(outputDir() + "/Scene/" + QString::number(m_scene->getSceneId())));
    // An entry only the old tour's list names goes with it; unlisted, it is taken for the user's.
    QCOMPARE(QFileInfo::exists(outputDir() + "/Logo/old_logo.png"), !listed);
    // The user's files stay, and the link was removed, not followed.
    QCOMPARE(readText(outputDir() + "/notes.txt"), QByteArray("the user's own notes"));
    QCOMPARE(readText(outputDir() + "/mine/draft.txt"), QByteArray("draft"));
    QCOMPARE(readText(m_dir->path() + "/elsewhere/keep.txt"), QByteArray("outside"));
    // The new tour gets its list also when the old one had none, so the next publish can go by the
    // list again.
    QVERIFY(readText(outputDir() + "/" + TourFolderSwap::kMarkerName).contains("tour.html"));
    verifyNoSideFolderLeft();
}

void TestPublishOverFolder::unwritableFolderIsSaidSo_data()
{
    QTest::addColumn<bool>("tourThere");
    QTest::newRow("the output folder with a tour") << true;
    QTest::newRow("the publish folder") << false;
}

void TestPublishOverFolder::unwritableFolderIsSaidSo()
{
    QFETCH(bool, tourThere);
    // The folder that has to be writable depends on what is there: with a tour in place it is the
    // output folder itself, without one it is the publish folder in which the tour would be made.
    QString locked = publishDir();
    if (tourThere) {
        publishOldTourWithUserFiles();
        QVERIFY(QFile::remove(outputDir() + "/Scene/linked"));
        locked = outputDir();
    } else {
        QVERIFY(QDir().mkpath(publishDir()));
    }
    // The snapshot covers the publish folder and not just the tour, so a side folder left beside
    // the tour would show up as a difference.
    const QMap<QString, QByteArray> before = snapshot(publishDir());
    // Gives the run a panorama that still has to be cut. Otherwise finding pano.jpg in place at
    // the end would not show that the run stopped early.
    m_scene->editData()->sliced = false;
    QVERIFY(tourfixture::writePanorama(sceneFolder(m_scene) + "/pano.jpg", QSize(2048, 1024)));
    {
        // Declared before the run, so it is destroyed after it and the folder stays locked for the
        // run's whole life. QSKIP returns from the function, which also runs the destructor and
        // unlocks the folder.
        UnwritableFolder unwritable(locked);
        if (!unwritable.holds())
            QSKIP("no folder can be made unwritable here");

        PublishRun run;
        setUp(run);
        QVERIFY(run.exec());
        QCOMPARE(run.finishedCount(), 1);
        QVERIFY2(run.errors() == QStringList{QString("The folder %1 cannot be written. Choose another publish folder.")
                                                 .arg(QDir::toNativeSeparators(locked))},
                 qPrintable(run.errors().join('|')));
        QVERIFY(!run.hasEvent("message:Release success!!!"));
    }
    QCOMPARE(snapshot(publishDir()), before);
    // Said before any work: the panorama is not cut.
    QVERIFY(QFile::exists(sceneFolder(m_scene) + "/pano.jpg"));
}

void TestPublishOverFolder::abandonedSideFoldersGoAtTheNextPublish()
{
    publishOldTourWithUserFiles();
    // What a run that crashed leaves beside the tour, and entries of the
    // user's with names like them.
    QVERIFY(writeText(publishDir() + "/.tour.new-a1B2c3/Scene/1/tile.jpg", "half a tour"));
    QVERIFY(writeText(publishDir() + "/.tour.old-Zz9yX8/tour.html", "an old tour"));
    QVERIFY(writeText(publishDir() + "/.tour.new-mine/keep.txt", "the user's"));
    QVERIFY(writeText(publishDir() + "/.other.new-a1B2c3/keep.txt", "another tour's"));
    QVERIFY(QFile::link(m_dir->path() + "/elsewhere", publishDir() + "/.tour.new-q1w2e3"));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    QVERIFY(run.hasEvent("message:Release success!!!"));

    const QStringList left =
        QDir(publishDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // QDir sorts by name by default, so the expected entries are given in that order.
    QCOMPARE(left, (QStringList{".other.new-a1B2c3", ".tour.new-mine", ".tour.new-q1w2e3", "tour"}));
    QCOMPARE(readText(publishDir() + "/.tour.new-mine/keep.txt"), QByteArray("the user's"));
    QCOMPARE(readText(m_dir->path() + "/elsewhere/keep.txt"), QByteArray("outside"));
}

// Returns an empty string as soon as one move fails, leaving the entries moved so far aside.
// QVERIFY cannot be used here because it returns without a value, so the callers check the result.
QString TestPublishOverFolder::moveOldTourAside(QStringList names)
{
    if (names.isEmpty()) {
        // The list holds one entry name per line. It is read before anything is moved, and it is
        // added to the names by hand because it has to move as well.
        names = QString::fromUtf8(readText(outputDir() + "/" + TourFolderSwap::kMarkerName)).split('\n', Qt::SkipEmptyParts);
        names << TourFolderSwap::kMarkerName;
    }
    const QString aside = publishDir() + "/.tour.old-AbC123";
    QDir().mkpath(aside);
    for (const QString& name : qAsConst(names)) {
        if (!QDir().rename(outputDir() + "/" + name, aside + "/" + name))
            return QString();
    }
    return aside;
}

void TestPublishOverFolder::interruptedSwapGetsTheOldTourBack_data()
{
    QTest::addColumn<QStringList>("aside"); // empty: the whole old tour
    QTest::addColumn<QStringList>("newIn"); // entries of the new tour already in place
    QTest::newRow("whole old tour aside") << QStringList() << QStringList();
    // In this row the list of entries stays in the output folder, while in the others it is moved
    // aside with the rest.
    QTest::newRow("part of the old tour aside") << QStringList{"Config", "Scene"} << QStringList();
    QTest::newRow("part of the new tour in") << QStringList() << QStringList{"Config"};
    QTest::newRow("new tour in, its list not written") << QStringList()
                                                        << QStringList{"Config", "Scene", "tour.html", "assets"};
}

void TestPublishOverFolder::interruptedSwapGetsTheOldTourBack()
{
    QFETCH(QStringList, aside);
    QFETCH(QStringList, newIn);
    publishOldTourWithUserFiles();
    // Taken before the move, so it shows what the recovery has to bring back, with the user's
    // files included.
    const QMap<QString, QByteArray> before = snapshot(outputDir());
    QVERIFY(!moveOldTourAside(aside).isEmpty());
    // Each name becomes a folder holding new.txt, even tour.html, which is a file in the old tour.
    // The recovery therefore has to clear away entries of another kind before the old ones can
    // return.
    for (const QString& name : qAsConst(newIn))
        QVERIFY(writeText(outputDir() + "/" + name + "/new.txt", "half of the new tour"));
    // A folder of the user's with a name like the program's.
    QVERIFY(writeText(publishDir() + "/.tour.old-mine/keep.txt", "the user's"));

    {
        // The next publish's first step; it ends here.
        TourFolderSwap next(publishDir(), QStringLiteral("tour"));
        QString problem;
        QVERIFY2(next.begin(&problem), qPrintable(problem));
        // Equality shows both halves of the recovery: the old entries are back, and no new.txt of
        // the half-placed tour remains.
        QCOMPARE(snapshot(outputDir()), before);
    }
    QVERIFY(!QFileInfo::exists(publishDir() + "/.tour.old-AbC123"));
    QCOMPARE(readText(publishDir() + "/.tour.old-mine/keep.txt"), QByteArray("the user's"));

    // And a whole publish then replaces the old tour as usual.
    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join('|')));
    QCOMPARE(readText(outputDir() + "/Config/config.txt"), QByteArray("NEW CONFIG"));
    QCOMPARE(readText(outputDir() + "/notes.txt"), QByteArray("the user's own notes"));
    const QStringList left =
        QDir(publishDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, (QStringList{".tour.old-mine", "tour"}));
}

void TestPublishOverFolder::oldTourThatCannotGoBackIsKept()
{
    publishOldTourWithUserFiles();
    const QString aside = moveOldTourAside();
    QVERIFY(!aside.isEmpty());
    const QMap<QString, QByteArray> oldTour = snapshot(aside);
    // The output place is now taken by something the tour cannot go into.
    QVERIFY(QDir(outputDir()).removeRecursively());
    QVERIFY(writeText(outputDir(), "a file of the user's"));

    TourFolderSwap next(publishDir(), QStringLiteral("tour"));
    QString problem;
    // begin() succeeds although the old tour could not be put back. The folder set aside is then
    // the last copy of that tour, so it must not be cleared away like the abandoned ones.
    QVERIFY2(next.begin(&problem), qPrintable(problem));
    QCOMPARE(snapshot(aside), oldTour);
    QCOMPARE(readText(outputDir()), QByteArray("a file of the user's"));
}

void TestPublishOverFolder::tourBeingPublishedIsNotWrittenTwice()
{
    publishOldTourWithUserFiles();
    const QMap<QString, QByteArray> before = snapshot(outputDir());
    TourFolderSwap running(publishDir(), QStringLiteral("tour"));
    QString problem;
    // The swap has begun and stays alive to the end of the function, so the run below meets a tour
    // that is being written. Both are in one process, so the refusal has to work there too.
    QVERIFY2(running.begin(&problem), qPrintable(problem));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QVERIFY2(run.errors() == QStringList{QString("Another publish is writing the tour %1 now. Wait until it has ended.")
                                             .arg(QDir::toNativeSeparators(outputDir()))},
             qPrintable(run.errors().join('|')));
    QCOMPARE(snapshot(outputDir()), before);
    // The running one's side folder is left to it.
    QVERIFY(QFileInfo(running.sideFolder()).isDir());
}

void TestPublishOverFolder::fileAtTheOutputPlaceIsLeftAlone()
{
    QVERIFY(writeText(outputDir(), "a file of the user's where the tour would go"));
    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 1);
    QVERIFY2(run.errors().first().contains("is not a folder"), qPrintable(run.errors().first()));
    QCOMPARE(readText(outputDir()), QByteArray("a file of the user's where the tour would go"));
}

void TestPublishOverFolder::userEntryWithATourNameIsNotReplaced()
{
    // A folder of the user's, no tour: its Config folder is not the program's to replace.
    QVERIFY(writeText(outputDir() + "/Config/mine.txt", "mine"));
    QVERIFY(writeText(outputDir() + "/notes.txt", "notes"));
    // Holds a Config folder and notes, with neither a list nor a tour.html, unlike the tour
    // without its list in the replacing test.
    const QMap<QString, QByteArray> before = snapshot(outputDir());

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.errors().size(), 1);
    // The message has to begin with the name of the entry in the way, so the user can tell what to
    // move.
    QVERIFY2(run.errors().first().startsWith("Config in the folder") && run.errors().first().contains("nothing is replaced"),
             qPrintable(run.errors().first()));
    QVERIFY(!run.events.join('|').contains("published:"));
    QCOMPARE(snapshot(outputDir()), before);
    verifyNoSideFolderLeft();
}

void TestPublishOverFolder::uploadArchiveHoldsOnlyTheTour()
{
    publishOldTourWithUserFiles();
    PublishRun run;
    setUp(run);
    // Without an account the run ends before the upload, the archive written.
    run.worker()->setUpload(true);
    QVERIFY(run.exec());
    QCOMPARE(run.errors(), QStringList{"please login VR"});

    // The path comes from the run's own worker, so the archive is opened while the run still
    // exists.
    QuaZip zip(run.worker()->archivePath());
    QVERIFY(zip.open(QuaZip::mdUnzip));
    const QStringList names = zip.getFileNameList();
    // Names in the archive start at the tour's root: "Config/config.txt", with no leading "tour/".
    QVERIFY2(names.contains("tour.html") && names.contains("Config/config.txt"), qPrintable(names.join(',')));
    // The user's files beside the tour are not sent anywhere.
    QVERIFY2(names.filter("notes.txt").isEmpty() && names.filter("mine/").isEmpty() && names.filter("keep.txt").isEmpty(),
             qPrintable(names.join(',')));
    zip.close();
    QCOMPARE(readText(outputDir() + "/notes.txt"), QByteArray("the user's own notes"));
}

void TestPublishOverFolder::manyFailuresComeAsOneList()
{
    // These pictures are listed but not written, so each gives one failure.
    for (int i = 0; i < 30; ++i)
        tourfixture::publishFiles().add(projectDir(), QStringLiteral("/HotPoint/missing%1.png").arg(i));

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    QCOMPARE(run.problemListCount(), 1);
    QCOMPARE(run.errors().size(), 30);
    // Together with the total of 30, one match for each number means no failure is lost or
    // reported twice. The ".png" after the number keeps 1 from matching missing11.png.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(run.errors().filter(QStringLiteral("missing%1.png ").arg(i)).size(), 1);
    // A picture missing from the project leaves a tour with problems, not a failed one.
    QVERIFY(run.hasEvent("published:" + outputDir() + ":with problems"));
    QVERIFY(run.events.indexOf("problems:30") < run.events.indexOf("finished"));
}

void TestPublishOverFolder::unusablePanoramaIsReportedByScene_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    QTest::newRow("zero bytes") << QByteArray() << "the file is empty";
    QTest::newRow("text, not a picture") << QByteArray("just some text") << "not a picture";
}

void TestPublishOverFolder::unusablePanoramaIsReportedByScene()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    // The scene is added without a size, and its panorama is written by hand below so that its
    // content can be unusable.
    SceneManage* broken = tourfixture::addScene(QSize());
    broken->setSceneName(QStringLiteral("Lobby"));
    QVERIFY(writeText(sceneFolder(broken) + "/pano.jpg", content));
    tourfixture::listSceneTiles(broken);

    PublishRun run;
    setUp(run);
    QVERIFY(run.exec());
    QCOMPARE(run.finishedCount(), 1);
    const QString errors = run.errors().join('|');
    // Two errors name the scene. The quotes are part of the search, so the name has to appear
    // quoted in the message.
    QVERIFY2(run.errors().filter("\"Lobby\"").size() == 2, qPrintable(errors));
    QVERIFY2(errors.contains("pano.jpg") && errors.contains(why), qPrintable(errors));
    QVERIFY2(errors.contains("the tour is not published"), qPrintable(errors));
    // No success, and no tour whose page would have to guess why a scene is empty.
    QVERIFY(!run.hasEvent("message:Release success!!!"));
    QVERIFY(!run.events.join('|').contains("published:"));
    // Unlike a missing picture, which still leaves a tour with problems, an unusable panorama
    // means that not even the output folder is made.
    QVERIFY(!QFileInfo::exists(outputDir()));
    QVERIFY(QFile::exists(sceneFolder(broken) + "/pano.jpg"));
    // The scene must not be marked as cut, and its panorama stays in the project, so the user can
    // replace the picture and publish again.
    QVERIFY(!broken->getData()->sliced);
}

ZLV_TEST_GUILESS_MAIN(TestPublishOverFolder)
#include "tst_publishoverfolder.moc"
