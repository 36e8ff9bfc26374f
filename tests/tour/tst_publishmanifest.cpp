// timeout: 300
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "scenemanage.h"
#include "threadobject.h"
#include "tourfixture.h"
#include "tourfolderswap.h"
#include "tourmanifest.h"
#include "zlvtestmain.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Gives an empty array for a file that can't be opened, so comparing it with expected, non-empty
// content fails for a missing file too.
QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below folder with its content, by path relative to folder.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries are included so that no leftover goes unnoticed. Folders are not
    // listed themselves, so an empty one leaves no trace in the map, and links to folders are not
    // followed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readText(path));
    }
    return files;
}

// Follows XDG_DATA_HOME on Linux, so it is worked out at each call and not kept: one test changes
// that variable while it runs.
QString trashFiles()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
}

} // namespace

// A publish removes from its output folder only what a publish of this
// program wrote there and still holds as written; what it cannot prove it
// wrote goes to the trash.
class TestPublishManifest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void userFolderWithTheTourPageLosesNothing();
    void secondPublishRemovesOnlyWhatMatches_data();
    void secondPublishRemovesOnlyWhatMatches();
    void manifestNeverReachesOutside_data();
    void manifestNeverReachesOutside();
    void trashThatCannotBeMadeStopsThePublish();
    void aProvenFileIsProvenAgainAfterAnyWrite_data();
    void aProvenFileIsProvenAgainAfterAnyWrite();

private:
    QString projectDir() const { return m_dir->path() + "/project"; }
    QString publishDir() const { return m_dir->path() + "/publish"; }
    QString outputDir() const { return publishDir() + "/tour"; }
    // The output folder and the file name set here together make outputDir().
    void setUp(PublishRun& run) const;
    // Publishes and returns the question asked, if any.
    QString publish(QStringList* errors = nullptr) const;
    // The user's files of the tour folder, each in place or in the trash
    // with the content it had.
    void verifyKept(const QMap<QString, QByteArray>& files) const;

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestPublishManifest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The trash lies outside m_dir and would carry files from one test into the next. Removing a
    // folder that isn't there also counts as success.
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash").removeRecursively());
    tourfixture::openProject(projectDir());
    tourfixture::writePlayerFolder(m_dir->path() + "/player");
    SceneManage* scene = tourfixture::addScene(QSize(2048, 1024));
    // No window builds a configuration here, so a stand-alone file with known content is listed by
    // hand, followed by the scene's tiles.
    QVERIFY(tourfixture::writeFile(projectDir() + "/Config/config.txt", "CONFIG"));
    tourfixture::publishFiles().add(projectDir(), "/Config/config.txt");
    tourfixture::listSceneTiles(scene);
}

void TestPublishManifest::cleanup()
{
    tourfixture::closeProject();
    // The folder is deleted only once the project in it is closed.
    m_dir.reset();
}

void TestPublishManifest::setUp(PublishRun& run) const
{
    run.worker()->setTitle(QStringLiteral("Tour"));
    run.worker()->setOutputDir(publishDir());
    run.worker()->setFileName(QStringLiteral("tour"));
    run.worker()->setPlayerDir(m_dir->path() + "/player");
}

// Without an errors list, any error text is returned in place of the question. A test that
// compares the result with an empty string thus checks two things at once: nothing was asked and
// nothing failed.
QString TestPublishManifest::publish(QStringList* errors) const
{
    PublishRun run;
    setUp(run);
    QString question;
    QObject::connect(run.worker(), &ThreadObject::sigOverride, &run,
                     [&question](QString, QString asked) { question = asked; });
    // A run that does not finish gives a text that no test expects, so the caller's comparison
    // fails.
    if (!run.exec())
        return QStringLiteral("no end");
    if (errors)
        *errors = run.errors();
    else if (!run.errors().isEmpty())
        return run.errors().join('|');
    return question;
}

// Looks at the place in the tour folder first and searches the trash only for files that are
// missing or changed there.
void TestPublishManifest::verifyKept(const QMap<QString, QByteArray>& files) const
{
    const QMap<QString, QByteArray> trashed = filesBelow(trashFiles());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (readText(outputDir() + "/" + it.key()) == it.value())
            continue;
        // In the trash under its own name, or inside its folder's.
        bool found = false;
        // The trash keeps the moved item's own name, not the path to it. When the folder js is
        // moved, assets/js/player.js is found as js/player.js; a single Scene/mine.txt is found as
        // mine.txt. The content must match as well, since the ending alone could belong to another
        // file.
        for (auto t = trashed.cbegin(); t != trashed.cend() && !found; ++t)
            found = it.key().endsWith(t.key()) && t.value() == it.value();
        QVERIFY2(found, qPrintable(it.key() + " is lost; the trash holds " + QStringList(trashed.keys()).join(',')));
    }
}

void TestPublishManifest::userFolderWithTheTourPageLosesNothing()
{
    // A folder of the user's that only looks like a tour: its page has the tour's name.
    const QMap<QString, QByteArray> mine = {{"tour.html", "my own page"},
                                            {"readme.html", "my readme"},
                                            {"readme_jp.html", "mine too"},
                                            {"assets/style.css", "my style"},
                                            {"Config/settings.ini", "my settings"},
                                            {"Scene/photo.jpg", "my photo"},
                                            {"notes.txt", "my notes"}};
    for (auto it = mine.cbegin(); it != mine.cend(); ++it)
        QVERIFY(tourfixture::writeFile(outputDir() + "/" + it.key(), it.value()));

    // The names checked below are top-level entries of the new tour that already exist in the
    // folder. notes.txt and readme_jp.html have no counterpart in it, so they stay and must not be
    // mentioned.
    const QString question = publish();
    // Said truthfully before: what the tour takes the place of goes to the trash.
    for (const QString& name : {"tour.html", "readme.html", "assets", "Config", "Scene"})
        QVERIFY2(question.contains(name), qPrintable(question));
    QVERIFY2(question.contains("trash") && !question.contains("notes.txt") && !question.contains("readme_jp"),
             qPrintable(question));

    verifyKept(mine);
    QCOMPARE(readText(outputDir() + "/notes.txt"), QByteArray("my notes"));
    QCOMPARE(readText(outputDir() + "/readme_jp.html"), QByteArray("mine too"));
    QCOMPARE(readText(outputDir() + "/Config/config.txt"), QByteArray("CONFIG"));
    QVERIFY(readText(outputDir() + "/tour.html").contains("<title>Tour"));
    // The folders went to the trash whole, where the user finds them as they were.
    QCOMPARE(readText(trashFiles() + "/Config/settings.ini"), QByteArray("my settings"));
    QCOMPARE(readText(trashFiles() + "/Scene/photo.jpg"), QByteArray("my photo"));
}

// The trashed names are in the order of a case-sensitive sort, capitals first, because the test
// compares them with a sorted listing. Without a manifest nothing can be proven, so all of the
// tour's top-level entries go to the trash.
void TestPublishManifest::secondPublishRemovesOnlyWhatMatches_data()
{
    QTest::addColumn<QString>("change");       // what the user does to the published tour
    QTest::addColumn<QStringList>("trashed");  // what the second publish puts in the trash
    QTest::newRow("nothing") << "" << QStringList();
    // The only file of its folder: the folder goes whole.
    QTest::newRow("a file of the tour edited") << "edit" << QStringList{"js"};
    QTest::newRow("edited, same size") << "same size" << QStringList{"js"};
    QTest::newRow("a file added inside the tour") << "add" << QStringList{"mine.txt"};
    QTest::newRow("a folder added inside the tour") << "folder" << QStringList{"mine"};
    QTest::newRow("tour of an older version, no manifest")
        << "no manifest" << QStringList{"Config", "Logo", "Scene", "assets", "readme.html", "tour.html", "video.html"};
}

void TestPublishManifest::secondPublishRemovesOnlyWhatMatches()
{
    QFETCH(QString, change);
    QFETCH(QStringList, trashed);
    // The first tour has an entry the second one lacks.
    QVERIFY(tourfixture::writeFile(projectDir() + "/Logo/old.png", "logo"));
    // A copy taken before old.png is listed. Putting it back after the first publish makes the
    // second tour lack the Logo folder.
    const PublishFiles secondTour = tourfixture::publishFiles();
    tourfixture::publishFiles().add(projectDir(), "/Logo/old.png");
    QCOMPARE(publish(), QString());
    QVERIFY(QFile::exists(outputDir() + "/" + TourManifest::kFileName));
    tourfixture::publishFiles() = secondTour;

    // Beside the tour in every row: its name is not among the tour's entries, so it must stay
    // where it is.
    QMap<QString, QByteArray> mine = {{"notes.txt", "beside the tour"}};
    if (change == "edit")
        mine.insert("assets/js/player.js", "// the user's own player");
    else if (change == "same size")
        mine.insert("assets/js/player.js", "// pla7er");
    else if (change == "add")
        mine.insert("Scene/mine.txt", "added");
    else if (change == "folder")
        mine.insert("Config/mine/a.txt", "added folder");
    else if (change == "no manifest")
        QVERIFY(QFile::remove(outputDir() + "/" + TourManifest::kFileName));
    // Written after the first publish, so the manifest still describes the files as they were
    // before the change.
    for (auto it = mine.cbegin(); it != mine.cend(); ++it)
        QVERIFY(tourfixture::writeFile(outputDir() + "/" + it.key(), it.value()));

    const QString question = publish();
    for (const QString& name : qAsConst(trashed))
        QVERIFY2(question.contains(name), qPrintable(question));
    if (trashed.isEmpty())
        QVERIFY2(!question.contains("trash"), qPrintable(question));

    // Compares the whole trash, so a file moved there without need fails the test just as a
    // missing one does.
    QStringList inTrash = QDir(trashFiles()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    inTrash.sort();
    QVERIFY2(inTrash == trashed, qPrintable(inTrash.join(',')));
    verifyKept(mine);
    QCOMPARE(readText(outputDir() + "/notes.txt"), QByteArray("beside the tour"));
    // What matched the list is gone for good, the new tour in its place.
    QVERIFY(!QFileInfo::exists(outputDir() + "/Logo"));
    QCOMPARE(readText(outputDir() + "/assets/js/player.js"), QByteArray("// player"));
    QVERIFY(QFile::exists(outputDir() + "/" + TourManifest::kFileName));
    // Whatever the publish set up beside the tour while replacing it must be gone again.
    const QStringList left =
        QDir(publishDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList{"tour"});
}

// Paths are resolved from publish/tour. "../victim.txt" leads to publish/victim.txt, and
// "Scene/../../victim.txt" first enters Scene, then climbs two levels to the same file. The link
// row has no ".." at all, and the last row stays inside the folder but names something that is not
// one of the tour's entries.
void TestPublishManifest::manifestNeverReachesOutside_data()
{
    QTest::addColumn<QString>("listed");  // as the manifest names the file
    QTest::addColumn<QString>("victim");  // where the file is, relative to the test folder
    QTest::newRow("up and out") << "../victim.txt" << "publish/victim.txt";
    QTest::newRow("up from inside") << "Scene/../../victim.txt" << "publish/victim.txt";
    QTest::newRow("absolute") << "ABSOLUTE" << "victim.txt";
    QTest::newRow("through a link") << "Scene/linked/victim.txt" << "elsewhere/victim.txt";
    QTest::newRow("beside the tour's entries") << "notes.txt" << "publish/tour/notes.txt";
}

void TestPublishManifest::manifestNeverReachesOutside()
{
    QFETCH(QString, listed);
    QFETCH(QString, victim);
    const QString victimPath = m_dir->path() + "/" + victim;
    // The absolute path depends on the temporary folder, so the table holds a placeholder that is
    // replaced here.
    if (listed == "ABSOLUTE")
        listed = victimPath;
    // The first publish supplies a genuine manifest, which is then extended by one entry.
    QCOMPARE(publish(), QString());
    const QByteArray content = "the user's, outside the tour's files";
    QVERIFY(tourfixture::writeFile(victimPath, content));
    if (listed.startsWith("Scene/linked"))
        QVERIFY(QFile::link(m_dir->path() + "/elsewhere", outputDir() + "/Scene/linked"));

    // A manifest that names the file with its right size and checksum.
    const QString manifestPath = outputDir() + "/" + TourManifest::kFileName;
    QJsonObject root = QJsonDocument::fromJson(readText(manifestPath)).object();
    QJsonArray files = root.value("files").toArray();
    // Size and checksum are right on purpose: if they were wrong, the file would be spared for not
    // matching, and the test would say nothing about where it lies.
    files.append(QJsonObject{{"path", listed},
                             {"size", double(content.size())},
                             {"sha1", QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex())}});
    root.insert("files", files);
    QVERIFY(tourfixture::writeFile(manifestPath, QJsonDocument(root).toJson()));

    QCOMPARE(publish().contains("victim"), false);
    // The file must still be in its place; having been moved to the trash would fail here too.
    QCOMPARE(readText(victimPath), content);
}

void TestPublishManifest::trashThatCannotBeMadeStopsThePublish()
{
    QVERIFY(tourfixture::writeFile(outputDir() + "/tour.html", "my own page"));
    QVERIFY(tourfixture::writeFile(outputDir() + "/Config/settings.ini", "my settings"));
    QVERIFY(tourfixture::writeFile(outputDir() + "/assets/style.css", "my style"));
    // Taken before the publish, so that the end of the test can compare names and contents of the
    // whole folder.
    const QMap<QString, QByteArray> before = filesBelow(outputDir());

    // A home and data folder that are plain files: no trash can be made there.
    const QByteArray home = qgetenv("HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QString blocked = m_dir->path() + "/home-file";
    // No folder can be made below a plain file, even with full rights, which a write-protected
    // folder would not ensure.
    QVERIFY(tourfixture::writeFile(blocked, "x"));
    qputenv("HOME", blocked.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (blocked + "/share").toLocal8Bit());
    QStringList errors;
    // The list is passed so that the failure can be examined; the returned question doesn't matter
    // here.
    publish(&errors);
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", data);

    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("could not be moved to the trash") && errors.first().contains("Nothing is replaced"),
             qPrintable(errors.first()));
    // Three entries had to be moved aside; a publish that stops must leave all of them where they
    // were, with nothing of the new tour among them.
    QCOMPARE(filesBelow(outputDir()), before);
    const QStringList left =
        QDir(publishDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList{"tour"});
}

// "proven" is what the second look at the file must give. Being written again does no harm if the
// content is the same; other content, or a link in the file's place, must not pass.
void TestPublishManifest::aProvenFileIsProvenAgainAfterAnyWrite_data()
{
    QTest::addColumn<QString>("change"); // what happens to the file once it was proven
    QTest::addColumn<bool>("proven");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("moved aside and back") << "move" << true;
    QTest::newRow("written again, same content") << "same" << true;
    QTest::newRow("written again, same size") << "same size" << false;
    // Another file that even claims the old time is still another file.
    QTest::newRow("replaced, same size and time") << "replace keeping time" << false;
    QTest::newRow("replaced by a link") << "link" << false;
}

void TestPublishManifest::aProvenFileIsProvenAgainAfterAnyWrite()
{
    QFETCH(QString, change);
    QFETCH(bool, proven);
    const QString tour = m_dir->path() + "/listed";
    const QString file = tour + "/assets/a.js";
    QVERIFY(tourfixture::writeFile(file, "the tour's own"));
    const TourManifest manifest = TourManifest::of(tour);
    // The first look proves the file. The same manifest object is asked again at the end, so a
    // result it remembered must not outlive a change to the file.
    QVERIFY(manifest.matches("assets/a.js", file));

    const QString other = m_dir->path() + "/other.js";
    if (change == "move") {
        // A rename leaves content and modification time as they were, which is what happens to a
        // file moved aside and put back.
        QVERIFY(QFile::rename(file, other));
        QVERIFY(QFile::rename(other, file));
    } else if (change == "same") {
        QVERIFY(QFile::remove(file));
        QVERIFY(tourfixture::writeFile(file, "the tour's own"));
    } else if (change == "same size") {
        // "the user's own" and "the tour's own" are both 14 characters long, so only the content
        // differs.
        QVERIFY(tourfixture::writeFile(file, "the user's own"));
    } else if (change == "replace keeping time") {
        QVERIFY(tourfixture::writeFile(other, "the user's own"));
        QFile copy(other);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        // Gives the replacement the listed file's modification time. Size and time then both
        // agree, and neither can show that this is another file. setFileTime() needs the file
        // open.
        QVERIFY(copy.setFileTime(QFileInfo(file).fileTime(QFileDevice::FileModificationTime),
                                 QFileDevice::FileModificationTime));
        copy.close();
        // QFile::rename() does not overwrite, so the old file has to go first.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(other, file));
    } else if (change == "link") {
        // Reading through the link gives the very same content, so a check of the bytes alone
        // would accept it; the entry in the tour is nevertheless no longer the file that was
        // listed.
        QVERIFY(QFile::rename(file, other));
        QVERIFY(QFile::link(other, file));
    }
    QCOMPARE(manifest.matches("assets/a.js", file), proven);
}

ZLV_TEST_GUILESS_MAIN(TestPublishManifest)
#include "tst_publishmanifest.moc"
