/*
 * Runs the file helpers of ZLVFileUtils, and the folder names of ProjectFolders, against real
 * files. A test usually builds a small tree with writeFile in the temporary folder that init
 * makes, calls one helper, and then compares both its result and the disk. The copies on a full
 * disk or with unreadable entries run in a child process, so the limits never touch the test
 * program itself. The current folder, the edition and the project folder belong to the whole
 * process and outlast a test, so tests that depend on one of them set it first.
 */
#include "projectfolders.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "filesizelimit.h"
#include "plainuser.h"

#include <QtTest>

#include "zlvtestmain.h"

namespace {

// Makes missing parent folders and replaces earlier content. The result of mkpath is not looked
// at, because a folder that could not be made shows up as a failing open.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

// Returns the marker "<missing>" when the file cannot be opened, so a comparison with expected
// content also proves that the file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sets exactly the three read bits (0444) and drops the others. Given a link, it changes the file
// the link leads to.
void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace

class TestFileUtils : public QObject
{
    Q_OBJECT

private:
    // A pointer because the folder is renewed for each data row while the test object lives
    // through the whole run. It is null outside the span from init to cleanup, and so also while a
    // _data slot runs.
    QTemporaryDir* m_tmp = nullptr;
    // Joins the text and tidies nothing, so spellings such as "d/./pic.jpg" or "d//pic.jpg" reach
    // the tested helper as written.
    QString path(const QString& relative) const { return m_tmp->path() + QLatin1Char('/') + relative; }

private slots:
    // Qt Test calls this before each row, not just once per test function, so rows cannot see each
    // other's files.
    void init()
    {
        m_tmp = new QTemporaryDir;
        QVERIFY(m_tmp->isValid());
    }
    // Deleting the QTemporaryDir also deletes the folder on disk with what is in it.
    void cleanup()
    {
        delete m_tmp;
        m_tmp = nullptr;
    }

    // The suffix is compared exactly, slashes included: the skin image folder ends with one, the
    // HotPoint folder does not. Code that appends a file name depends on that difference.
    void applicationFolders_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("app") << "app" << "";
        QTest::newRow("hotpoint") << "hotpoint" << "/HotPoint";
        QTest::newRow("skin image") << "skin" << "/skin/image/";
        QTest::newRow("language") << "language" << "/language/English.qm";
    }
    void applicationFolders()
    {
        QFETCH(QString, which);
        QFETCH(QString, suffix);
        // Starts away from the program's folder, so that the last check can show a side effect of
        // these getters: each leaves the current folder set to the program's folder. A relative
        // path may therefore mean another file after such a call.
        QDir::setCurrent(m_tmp->path());
        QString result;
        if (which == QLatin1String("app"))
            result = ZLVFileUtils::getAppPath();
        else if (which == QLatin1String("hotpoint"))
            result = ZLVFileUtils::getAppHotPointPath();
        else if (which == QLatin1String("skin"))
            result = ZLVFileUtils::getSkinImagePath();
        else
            result = ZLVFileUtils::getLanguagePath(QStringLiteral("English.qm"));
        const QString appDir = QCoreApplication::applicationDirPath();
        QCOMPARE(result, appDir + suffix);
        QCOMPARE(QDir::currentPath(), appDir);
    }

    // The folder names are compared letter for letter, "/VERSON_FOREIGN/" included. Another
    // spelling would make getConfigPath point to a different folder from the one holding settings
    // saved earlier.
    void settingsFolderPerEdition_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("folder");
        QTest::newRow("home") << 1 << "/VERSION_HOME/";
        QTest::newRow("foreign") << 0 << "/VERSON_FOREIGN/";
    }
    void settingsFolderPerEdition()
    {
        QFETCH(int, edition);
        QFETCH(QString, folder);
        RunTimeInfo::instance()->setEdition(edition);
        const QString configPath = ZLVFileUtils::getConfigPath();
        QCOMPARE(configPath, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + folder);
        // The folder has to exist by the time the path is returned, not just be named.
        QVERIFY(QFileInfo(configPath).isDir());
        // RunTimeInfo is one shared object, so the edition goes back to ZLV_EDITION for the tests
        // that follow.
        RunTimeInfo::instance()->setEdition(ZLV_EDITION);
    }

    void projectFolders()
    {
        // The project folder is set directly on the shared ProjectManger and put back at the end.
        // The getters are compared as text, for a folder this test never creates. Only the Config
        // path ends with a slash.
        const QString saved = ProjectManger::instance()->m_projectDir;
        ProjectManger::instance()->m_projectDir = QStringLiteral("/data/My Tour");
        QCOMPARE(ProjectFolders::getProjectHotPointPath(), QStringLiteral("/data/My Tour/HotPoint"));
        QCOMPARE(ProjectFolders::getProjectPdfPath(), QStringLiteral("/data/My Tour/PDF"));
        QCOMPARE(ProjectFolders::getProjectVideoPath(), QStringLiteral("/data/My Tour/Video"));
        QCOMPARE(ProjectFolders::getProjectConfigPath(), QStringLiteral("/data/My Tour/Config/"));
        ProjectManger::instance()->m_projectDir = saved;
    }

    // No row creates the file it names, so the answer rests on the name alone. Case is ignored and
    // only the very end counts: "tour.ZLV" passes, "tour.zlv.bak" does not, and a bare ".zlv" is
    // accepted.
    void isProjectFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plain") << "/t/tour.zlv" << true;
        QTest::newRow("capitals") << "/t/tour.ZLV" << true;
        QTest::newRow("mixed") << "/t/tour.Zlv" << true;
        QTest::newRow("other extension") << "/t/tour.zlv.bak" << false;
        QTest::newRow("bare extension") << ".zlv" << true;
        QTest::newRow("empty") << "" << false;
    }
    void isProjectFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(ZLVFileUtils::isProjectFile(name), expected);
    }

    void fileAndFolderTests()
    {
        QVERIFY(writeFile(path("f.txt"), "x"));
        QVERIFY(QDir().mkpath(path("d")));
        // Both helpers follow links: a link to a file counts as a file, and a link to a folder as
        // a folder.
        QVERIFY(QFile::link(path("f.txt"), path("link-to-file")));
        QVERIFY(QFile::link(path("d"), path("link-to-dir")));
        // Puts the current folder somewhere that surely exists. QDir takes an empty path for the
        // current folder, so without this the empty-path check at the end could pass for the wrong
        // reason.
        QDir::setCurrent(m_tmp->path());

        QVERIFY(ZLVFileUtils::isFile(path("f.txt")));
        QVERIFY(ZLVFileUtils::isFile(path("link-to-file")));
        QVERIFY(!ZLVFileUtils::isFile(path("d")));
        QVERIFY(!ZLVFileUtils::isFile(path("missing")));
        QVERIFY(!ZLVFileUtils::isFile(QString()));

        QVERIFY(ZLVFileUtils::isDirExists(path("d")));
        QVERIFY(ZLVFileUtils::isDirExists(path("link-to-dir")));
        QVERIFY(!ZLVFileUtils::isDirExists(path("f.txt")));
        QVERIFY(!ZLVFileUtils::isDirExists(path("missing")));
        // An empty path is no folder, even though the current one exists.
        QVERIFY(!ZLVFileUtils::isDirExists(QString()));
    }

    void readTextFileDecodesUtf8()
    {
        // Characters of two and three bytes show that the decoding is UTF-8, and the "\r\n" shows
        // that line ends come through unchanged.
        const QString text = QStringLiteral("全景 tour\r\nline two é");
        QVERIFY(writeFile(path("t.txt"), text.toUtf8()));
        QCOMPARE(ZLVFileUtils::readTextFile(path("t.txt")), text);
        QVERIFY(ZLVFileUtils::readTextFile(path("missing.txt")).isEmpty());
        // A folder given as a file reads as empty text, just as a missing file does. A caller
        // cannot tell either from a file that is really empty.
        QVERIFY(ZLVFileUtils::readTextFile(m_tmp->path()).isEmpty());
    }

    void loadQssReadsTheSkinStyleFolder()
    {
        const QString qssDir = QCoreApplication::applicationDirPath() + QStringLiteral("/skin/qss");
        // This sheet has to lie in the program's own folder, outside the temporary one. The
        // process id in its name keeps two runs of the same program from using one file, and the
        // test removes it at the end.
        const QString name = QStringLiteral("tst_fileutils_%1.qss").arg(QCoreApplication::applicationPid());
        QVERIFY(writeFile(qssDir + QLatin1Char('/') + name, "QWidget { color: red; }"));
        QDir::setCurrent(m_tmp->path());
        QCOMPARE(ZLVFileUtils::loadQss(name), QStringLiteral("QWidget { color: red; }"));
        // loadQss moves the current folder to the program's folder too, as the folder getters do.
        QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
        QVERIFY(ZLVFileUtils::loadQss(QStringLiteral("no-such-sheet.qss")).isEmpty());
        QFile::remove(qssDir + QLatin1Char('/') + name);
    }

    // A target that exists and may not be overwritten gives false, so "kept" is reported as a copy
    // that did not happen. The overwrite flag makes no difference when there is no target yet.
    void copyFile_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("targetAfter");
        QTest::newRow("new target") << false << false << true << QByteArray("new");
        QTest::newRow("new target, overwrite") << false << true << true << QByteArray("new");
        QTest::newRow("existing target kept") << true << false << false << QByteArray("old");
        QTest::newRow("existing target replaced") << true << true << true << QByteArray("new");
    }
    void copyFile()
    {
        QFETCH(bool, targetExists);
        QFETCH(bool, overwrite);
        QFETCH(bool, result);
        QFETCH(QByteArray, targetAfter);
        QVERIFY(writeFile(path("src.jpg"), "new"));
        if (targetExists) {
            QVERIFY(writeFile(path("dst.jpg"), "old"));
            // The old target is read-only, so the replacing row also proves that write protection
            // does not stop an allowed overwrite.
            makeReadOnly(path("dst.jpg"));
        }
        QCOMPARE(ZLVFileUtils::copyFile(path("src.jpg"), path("dst.jpg"), overwrite), result);
        QCOMPARE(readFile(path("dst.jpg")), targetAfter);
        QCOMPARE(readFile(path("src.jpg")), QByteArray("new"));
    }

    // A copy the disk cannot take whole leaves no cut-off file that would
    // later pass for the user's picture or film.
    void copiesOnAFullDiskLeaveNothing_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("copy") << "copy";
        QTest::newRow("copy keeping others") << "keeping";
        QTest::newRow("folder copy") << "folder";
    }
    void copiesOnAFullDiskLeaveNothing()
    {
        QFETCH(QString, road);
        QVERIFY(writeFile(path("in/photo.jpg"), QByteArray(3000, 'p')));
        QVERIFY(QDir().mkpath(path("out")));
        // The picture has 3000 bytes and a file may grow to 1000, so none of the copies can
        // finish. Each helper reports this in its own way: copyFile by false, copyDirectory by a
        // list that is not empty, copyKeepingOthers by an empty result. The callback turns each of
        // them into true, which becomes exit code 0.
        const int exitCode = zlvtest::runWithFileSizeLimit(1000, [&] {
            if (road == QLatin1String("copy"))
                return !ZLVFileUtils::copyFile(path("in/photo.jpg"), path("out/photo.jpg"), true);
            if (road == QLatin1String("folder"))
                return !ZLVFileUtils::copyDirectory(path("in"), path("out"), false, QString()).isEmpty();
            return ZLVFileUtils::copyKeepingOthers(path("in/photo.jpg"), path("out")).isEmpty();
        });
        QCOMPARE(exitCode, 0);
        // Hidden files are listed as well, so neither a cut-off picture nor a temporary file may
        // remain.
        QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void copyFileMissingSource()
    {
        QVERIFY(writeFile(path("dst.jpg"), "old"));
        // Overwriting is allowed here, yet the old target must survive: it may not be removed
        // before the source is known to be there.
        QVERIFY(!ZLVFileUtils::copyFile(path("missing.jpg"), path("dst.jpg"), true));
        QCOMPARE(readFile(path("dst.jpg")), QByteArray("old"));
    }

    // However the one file is spelled, copying it onto itself must not
    // delete it before the copy.
    void copyFileOntoItself_data()
    {
        // Comparing the two texts would catch only the first row. Tidying the path settles the
        // dot, double slash and parent rows, but the last two need the links resolved:
        // "dlink/pic.jpg" is "d/pic.jpg" because dlink leads to d.
        QTest::addColumn<QString>("target");
        QTest::newRow("same text") << "d/pic.jpg";
        QTest::newRow("dot folder") << "d/./pic.jpg";
        QTest::newRow("double slash") << "d//pic.jpg";
        QTest::newRow("parent folder") << "d/../d/pic.jpg";
        QTest::newRow("link to the file") << "link.jpg";
        QTest::newRow("through a linked folder") << "dlink/pic.jpg";
    }
    void copyFileOntoItself()
    {
        QFETCH(QString, target);
        QVERIFY(writeFile(path("d/pic.jpg"), "only copy"));
        QVERIFY(QFile::link(path("d/pic.jpg"), path("link.jpg")));
        QVERIFY(QFile::link(path("d"), path("dlink")));
        // Copying a file onto itself counts as success, with its content untouched. copyPath is
        // held to the same rule below.
        QVERIFY(ZLVFileUtils::copyFile(path("d/pic.jpg"), path(target), true));
        QCOMPARE(readFile(path("d/pic.jpg")), QByteArray("only copy"));
        QVERIFY(ZLVFileUtils::copyPath(path("d/pic.jpg"), path(target)));
        QCOMPARE(readFile(path("d/pic.jpg")), QByteArray("only copy"));
    }

    // Three names exist on both sides. The top-level config.txt takes the new content, while
    // index.html and sub/kept.txt keep the old. Names found only in the source are added, hidden
    // ones and those in sub-folders included.
    void copyDirectoryMergesKeepingExistingFiles()
    {
        QVERIFY(writeFile(path("src/config.txt"), "new config"));
        QVERIFY(writeFile(path("src/index.html"), "new index"));
        QVERIFY(writeFile(path("src/added.js"), "added"));
        QVERIFY(writeFile(path("src/.hidden"), "hidden"));
        QVERIFY(writeFile(path("src/sub/deep.txt"), "deep"));
        QVERIFY(writeFile(path("src/sub/kept.txt"), "new kept"));
        QVERIFY(writeFile(path("dst/config.txt"), "old config"));
        QVERIFY(writeFile(path("dst/index.html"), "old index"));
        QVERIFY(writeFile(path("dst/sub/kept.txt"), "old kept"));
        QVERIFY(writeFile(path("dst/sub/config.txt"), "nested old config"));
        // Both are made read-only for different reasons: config.txt must be replaced in spite of
        // it, and index.html must keep its content yet become writable for its owner.
        makeReadOnly(path("dst/config.txt"));
        makeReadOnly(path("dst/index.html"));

        QVERIFY(ZLVFileUtils::copyDirectory(path("src"), path("dst"), true, QString()).isEmpty());
        QCOMPARE(readFile(path("dst/config.txt")), QByteArray("new config"));
        QCOMPARE(readFile(path("dst/index.html")), QByteArray("old index"));
        QCOMPARE(readFile(path("dst/added.js")), QByteArray("added"));
        QCOMPARE(readFile(path("dst/.hidden")), QByteArray("hidden"));
        QCOMPARE(readFile(path("dst/sub/deep.txt")), QByteArray("deep"));
        QCOMPARE(readFile(path("dst/sub/kept.txt")), QByteArray("old kept"));
        // The writable flag opens existing target files for writing.
        QVERIFY(QFileInfo(path("dst/index.html")).permissions() & QFileDevice::WriteOwner);
        // Source untouched.
        QCOMPARE(readFile(path("src/config.txt")), QByteArray("new config"));
    }

    void copyDirectoryMakesTheTargetOneLevelDeep()
    {
        QVERIFY(writeFile(path("src/a.txt"), "a"));
        QVERIFY(ZLVFileUtils::copyDirectory(path("src"), path("out"), false, QString()).isEmpty());
        QCOMPARE(readFile(path("out/a.txt")), QByteArray("a"));
        // Only the last folder of the target may be new. "out" is made because its parent exists,
        // while "no/such/out" is refused, and "no" must not be left behind by the attempt.
        QVERIFY(!ZLVFileUtils::copyDirectory(path("src"), path("no/such/out"), false, QString()).isEmpty());
        QVERIFY(!QFileInfo::exists(path("no")));
    }

    void copyDirectoryRefusesWhatIsNoFolder_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("file") << "file.txt";
        QTest::newRow("missing") << "missing";
    }
    void copyDirectoryRefusesWhatIsNoFolder()
    {
        QFETCH(QString, source);
        QVERIFY(writeFile(path("file.txt"), "x"));
        QVERIFY(!ZLVFileUtils::copyDirectory(path(source), path("dst"), false, QString()).isEmpty());
        // The source is judged before the target is made, so a refused copy leaves no empty
        // folder.
        QVERIFY(!QFileInfo::exists(path("dst")));
        // QDir would read an empty source as the current folder and copy whatever lies there, so
        // it has to be refused as well.
        QVERIFY(!ZLVFileUtils::copyDirectory(QString(), path("dst"), false, QString()).isEmpty());
        QVERIFY(!QFileInfo::exists(path("dst")));
    }

    // A folder copied onto itself must keep its files; copied into one of
    // its own sub-folders it must stop instead of copying forever.
    void copyDirectoryIntoItself()
    {
        QVERIFY(writeFile(path("tour/config.txt"), "config"));
        QVERIFY(writeFile(path("tour/a/b.txt"), "b"));
        // "tour/." is the source itself under another spelling. That is no error, and the list of
        // problems stays empty.
        QVERIFY(ZLVFileUtils::copyDirectory(path("tour"), path("tour/."), false, QString()).isEmpty());
        QCOMPARE(readFile(path("tour/config.txt")), QByteArray("config"));

        // ignoreMessage swallows one matching warning and fails the test if none comes, so the
        // warning is required here. Each refused copy needs its own call, hence the second one
        // below.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lies inside the source")));
        QVERIFY(!ZLVFileUtils::copyDirectory(path("tour"), path("tour/a/copy"), false, QString()).isEmpty());
        // The target may not even be created: it would lie inside the tree being read and become
        // part of what is copied.
        QVERIFY(!QFileInfo::exists(path("tour/a/copy")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lies inside the source")));
        QVERIFY(!ZLVFileUtils::copyPath(path("tour"), path("tour/a/copy")));
        QVERIFY(!QFileInfo::exists(path("tour/a/copy")));
        QCOMPARE(readFile(path("tour/a/b.txt")), QByteArray("b"));
    }

    void copyPathReplacesFilesAndCopiesTrees()
    {
        QVERIFY(writeFile(path("src/a.txt"), "new a"));
        QVERIFY(writeFile(path("src/.h"), "hidden"));
        QVERIFY(writeFile(path("src/sub/b.txt"), "b"));
        QVERIFY(writeFile(path("dst/a.txt"), "old a"));
        QVERIFY(writeFile(path("dst/other.txt"), "other"));

        // Unlike copyDirectory, copyPath replaces a file that is already there, so a.txt becomes
        // "new a". It still merges and does not mirror: other.txt, found only in the target,
        // stays.
        QVERIFY(ZLVFileUtils::copyPath(path("src"), path("dst")));
        QCOMPARE(readFile(path("dst/a.txt")), QByteArray("new a"));
        QCOMPARE(readFile(path("dst/.h")), QByteArray("hidden"));
        QCOMPARE(readFile(path("dst/sub/b.txt")), QByteArray("b"));
        QCOMPARE(readFile(path("dst/other.txt")), QByteArray("other"));

        // A single file, over an existing one and into folders still missing.
        QVERIFY(writeFile(path("one.txt"), "one"));
        QVERIFY(ZLVFileUtils::copyPath(path("one.txt"), path("dst/a.txt")));
        QCOMPARE(readFile(path("dst/a.txt")), QByteArray("one"));
        // For copyPath the missing parents x and x/y are made, where copyDirectory makes one level
        // at most.
        QVERIFY(ZLVFileUtils::copyPath(path("one.txt"), path("x/y/z.txt")));
        QCOMPARE(readFile(path("x/y/z.txt")), QByteArray("one"));
        // With no source, the parent folder m must not appear either, so the source has to be
        // checked before any folder is made.
        QVERIFY(!ZLVFileUtils::copyPath(path("missing.txt"), path("m/z.txt")));
        QVERIFY(!QFileInfo::exists(path("m")));
    }

    void copyPathStopsAtTheFirstFailure()
    {
        QVERIFY(writeFile(path("src/f"), "file"));
        QVERIFY(QDir().mkpath(path("dst/f/occupied"))); // a folder where the file should go
        // A file cannot take the place of a folder. The copy reports failure and does not clear
        // the folder away to make room.
        QVERIFY(!ZLVFileUtils::copyPath(path("src"), path("dst")));
        QVERIFY(QFileInfo(path("dst/f/occupied")).isDir());
    }

    // Both copies of a tree land whole or name each entry they left out:
    // what could not be read or written, and every link that would take the
    // copy out of its folder or round in circles. Run in a child that obeys
    // file permissions (as any user but the superuser does) and, for the
    // full disk, whose files cannot grow past a limit.
    void treeCopiesNameEachEntryLeftOut_data()
    {
        // Names what stands in the way; the test below builds it. The empty name adds nothing to
        // the plain tree.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("leftOut"); // kind:entry
        QTest::addColumn<QStringList>("copied");  // files of the copy, with their content
        const QStringList plain{"a.jpg=a", "sub/b.txt=b"};
        QTest::newRow("nothing in the way") << "" << QStringList() << plain;
        QTest::newRow("unreadable file") << "unreadable" << QStringList{"not copied:sub/locked.jpg"} << plain;
        QTest::newRow("unreadable folder") << "unreadable folder" << QStringList{"not copied:sub/locked"} << plain;
        QTest::newRow("full disk") << "full disk" << QStringList{"not copied:big.jpg"} << plain;
        QTest::newRow("file link out") << "file link out" << QStringList{"link out:link.jpg"} << plain;
        QTest::newRow("folder link out") << "folder link out" << QStringList{"link out:sub/photos"} << plain;
        // A link that stays inside the source arrives as what it leads to: alias.jpg becomes a
        // file of its own with the content "a", and a linked folder becomes a second folder with
        // copies of its files.
        QTest::newRow("link to a file inside") << "file link inside" << QStringList()
                                               << plain + QStringList{"alias.jpg=a"};
        QTest::newRow("link to a folder inside") << "folder link inside" << QStringList()
                                                 << plain + QStringList{"again/b.txt=b"};
        // sub/up leads to src, which holds sub, so following it would never end. It is left out
        // and named, and the rest of the tree is still copied.
        QTest::newRow("link to a folder holding it") << "loop" << QStringList{"link loop:sub/up"} << plain;
        QTest::newRow("link leading nowhere") << "dangling" << QStringList{"not copied:gone"} << plain;
    }
    void treeCopiesNameEachEntryLeftOut()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, leftOut);
        QFETCH(QStringList, copied);
        QVERIFY(writeFile(path("src/a.jpg"), "a"));
        QVERIFY(writeFile(path("src/sub/b.txt"), "b"));
        QVERIFY(writeFile(path("outside/secret.jpg"), "secret"));
        QVERIFY(writeFile(path("outside/dir/x.txt"), "secret"));
        // One GiB, far above any file used here, so the limit plays a part only in the full disk
        // row.
        qint64 limit = 1 << 30;
        if (fixture == "unreadable") {
            QVERIFY(writeFile(path("src/sub/locked.jpg"), "locked"));
            // An empty set clears every permission bit, so even the owner cannot read the file.
            QVERIFY(QFile::setPermissions(path("src/sub/locked.jpg"), QFileDevice::Permissions()));
        } else if (fixture == "unreadable folder") {
            QVERIFY(writeFile(path("src/sub/locked/inside.jpg"), "locked"));
            // Without the read bit the folder can be entered but not listed. The copy therefore
            // names the folder itself, not the file inside it.
            QVERIFY(QFile::setPermissions(path("src/sub/locked"), QFileDevice::ExeOwner | QFileDevice::WriteOwner));
        } else if (fixture == "full disk") {
            QVERIFY(writeFile(path("src/big.jpg"), QByteArray(5000, 'p')));
            // Too little for the 5000 bytes of big.jpg, but enough for the small files and for
            // found.txt, which the child writes under the same limit.
            limit = 2000;
        } else if (fixture == "file link out") {
            QVERIFY(QFile::link(path("outside/secret.jpg"), path("src/link.jpg")));
        } else if (fixture == "folder link out") {
            QVERIFY(QFile::link(path("outside/dir"), path("src/sub/photos")));
        } else if (fixture == "file link inside") {
            QVERIFY(QFile::link(path("src/a.jpg"), path("src/alias.jpg")));
        } else if (fixture == "folder link inside") {
            QVERIFY(QFile::link(path("src/sub"), path("src/again")));
        } else if (fixture == "loop") {
            QVERIFY(QFile::link(path("src"), path("src/sub/up")));
        } else if (fixture == "dangling") {
            QVERIFY(QFile::link(path("src/nothing"), path("src/gone")));
        }

        const QStringList roads{"directory", "path"};
        const int exitCode = zlvtest::runWithFileSizeLimit(limit, [&] {
            // The superuser may read files whatever their bits say, which would leave the
            // unreadable rows with nothing to find. If the child cannot give that up, it returns
            // false and the row fails.
            if (!zlvtest::obeyFilePermissions())
                return false;
            QStringList found;
            for (const QString& road : roads) {
                const QString target = path("copy-" + road);
                // Both ways of copying get src as the folder that links may not lead out of, and
                // each writes to a target of its own, so the second never meets files of the
                // first.
                const ZLVFileUtils::CopyProblems problems = road == "directory"
                    ? ZLVFileUtils::copyDirectory(path("src"), target, false, path("src"))
                    : ZLVFileUtils::copyPathInside(path("src"), target, path("src"));
                for (const ZLVFileUtils::CopyProblem& problem : problems) {
                    // For links the kind already says why the entry was left out. An entry that
                    // was not copied must also carry a reason; without one, the added " (no
                    // reason)" makes its line differ from the expected one.
                    const bool toldWhy = problem.kind != ZLVFileUtils::CopyProblem::Kind::NotCopied
                        || !problem.reason.isEmpty();
                    // One line per problem, as road, kind number and path below src, such as
                    // "directory|0:sub/locked.jpg".
                    found << road + "|" + QString::number(int(problem.kind)) + ":"
                            + QDir(path("src")).relativeFilePath(problem.path) + (toldWhy ? "" : " (no reason)");
                }
            }
            // What the child collects in memory never reaches the parent, so the findings travel
            // through a file.
            return writeFile(path("found.txt"), found.join('\n').toUtf8());
        });
        QCOMPARE(exitCode, 0);
        // Gives the locked folder back to its owner so that cleanup can delete it. It comes before
        // the checks because a failing check leaves the function at once. In rows without that
        // folder the call changes nothing.
        QFile::setPermissions(path("src/sub/locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString foundText = QString::fromUtf8(readFile(path("found.txt")));
        // Splitting an empty text gives a list with one empty string, not an empty list, so the
        // case without problems is handled apart.
        const QStringList found = foundText.isEmpty() ? QStringList() : foundText.split('\n');

        // The position in this list is the number of the CopyProblem kind, so the order here must
        // follow that enum: "not copied" is 0, "link out" 1, "link loop" 2.
        const QStringList kinds{"not copied", "link out", "link loop"};
        for (const QString& road : roads) {
            QStringList expected;
            for (QString entry : leftOut) {
                const QString kind = entry.section(':', 0, 0);
                // For the road "path", the entry "link out:link.jpg" becomes "path|1:link.jpg".
                expected << road + "|" + QString::number(kinds.indexOf(kind)) + ":" + entry.section(':', 1);
            }
            QCOMPARE(found.filter(QRegularExpression("^" + road + "\\|")), expected);

            // The copy holds what it should, each file whole, and not one link.
            const QString target = path("copy-" + road);
            QStringList files;
            // The iterator does not go through links but does list them, broken ones included, so
            // a link that was copied as a link is caught below.
            QDirIterator it(target, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo entry(it.next());
                QVERIFY2(!entry.isSymLink(), qPrintable(entry.filePath()));
                if (entry.isFile())
                    files << QDir(target).relativeFilePath(entry.filePath()) + "=" + readFile(entry.filePath());
            }
            files.sort();
            // The rows append their extra files at the end, after "sub/b.txt=b", so both lists are
            // sorted before they are compared.
            QStringList expectedFiles = copied;
            expectedFiles.sort();
            QVERIFY2(files == expectedFiles, qPrintable(files.join(", ")));
        }
    }

    void removeDirectory()
    {
        QVERIFY(writeFile(path("gone/ro.txt"), "ro"));
        QVERIFY(writeFile(path("gone/.hidden/x"), "x"));
        QVERIFY(writeFile(path("gone/sub/deeper/y"), "y"));
        makeReadOnly(path("gone/ro.txt"));
        // QFileInfo::exists follows links and says no for a broken one. A removal that relied on
        // it would skip this entry and then fail on a folder that is not empty.
        QVERIFY(QFile::link(path("nowhere"), path("gone/broken-link")));
        QVERIFY(ZLVFileUtils::removeDirectory(path("gone")));
        QVERIFY(!QFileInfo::exists(path("gone")));
        QVERIFY(!QFileInfo(path("gone")).isSymLink());

        // A folder that was never there counts as removed.
        QVERIFY(ZLVFileUtils::removeDirectory(path("never-was")));
    }

    // Links inside the tree go as links; what they lead to stays.
    void removeDirectoryStaysInsideItsFolder()
    {
        QVERIFY(writeFile(path("outside/keep.txt"), "keep"));
        QVERIFY(writeFile(path("outside/single.txt"), "single"));
        // Write protection may be lifted to delete a file, but not through a link. The permission
        // check after the removal shows that this outside file is still read-only.
        makeReadOnly(path("outside/single.txt"));
        QVERIFY(writeFile(path("tree/own.txt"), "own"));
        QVERIFY(QFile::link(path("outside"), path("tree/linked-folder")));
        QVERIFY(QFile::link(path("outside/single.txt"), path("tree/linked-file")));

        QVERIFY(ZLVFileUtils::removeDirectory(path("tree")));
        QVERIFY(!QFileInfo::exists(path("tree")));
        QCOMPARE(readFile(path("outside/keep.txt")), QByteArray("keep"));
        QCOMPARE(readFile(path("outside/single.txt")), QByteArray("single"));
        QVERIFY(!(QFileInfo(path("outside/single.txt")).permissions() & QFileDevice::WriteOwner));

        // The folder given is itself a link: only the link goes.
        QVERIFY(QFile::link(path("outside"), path("alias")));
        // exists would still say yes or no for what the link leads to, so the check below asks for
        // the link itself.
        QVERIFY(ZLVFileUtils::removeDirectory(path("alias")));
        QVERIFY(!QFileInfo(path("alias")).isSymLink());
        QCOMPARE(readFile(path("outside/keep.txt")), QByteArray("keep"));

        // An empty path is no folder at all, not the current one.
        QDir::setCurrent(path("outside"));
        QVERIFY(ZLVFileUtils::removeDirectory(QString()));
        QCOMPARE(readFile(path("outside/keep.txt")), QByteArray("keep"));
        // Leaves the folder used for the empty-path check, so the current folder is the test's own
        // again.
        QDir::setCurrent(m_tmp->path());
    }

    void removeFile()
    {
        QVERIFY(writeFile(path("ro.txt"), "ro"));
        makeReadOnly(path("ro.txt"));
        QVERIFY(ZLVFileUtils::removeFile(path("ro.txt")));
        QVERIFY(!QFileInfo::exists(path("ro.txt")));

        // Nothing to remove is success, as with removeDirectory.
        QVERIFY(ZLVFileUtils::removeFile(path("missing.txt")));

        QVERIFY(QDir().mkpath(path("folder")));
        // A folder is left alone and the result is still true, so true does not promise that the
        // path is free afterwards.
        QVERIFY(ZLVFileUtils::removeFile(path("folder")));
        QVERIFY(QFileInfo(path("folder")).isDir());

        QVERIFY(writeFile(path("target.txt"), "t"));
        makeReadOnly(path("target.txt"));
        QVERIFY(QFile::link(path("target.txt"), path("link.txt")));
        // Only the link goes. The file behind it keeps its content and its read-only state, which
        // shows that permissions were not changed through the link.
        QVERIFY(ZLVFileUtils::removeFile(path("link.txt")));
        QVERIFY(!QFileInfo(path("link.txt")).isSymLink());
        QCOMPARE(readFile(path("target.txt")), QByteArray("t"));
        QVERIFY(!(QFileInfo(path("target.txt")).permissions() & QFileDevice::WriteOwner));
    }

    void dialogsStartInTheUsersFolders_data()
    {
        // The placeholders are needed because this slot runs before init, when there is no
        // temporary folder yet; the test puts the real paths in.
        QTest::addColumn<QString>("lastUsed"); // "<tmp>" stands for the test's folder
        QTest::addColumn<bool>("documentsExist");
        QTest::addColumn<QString>("expected"); // "<documents>", "<home>" or a path under <tmp>
        QTest::newRow("nothing used yet") << "" << true << "<documents>";
        QTest::newRow("nothing used, no Documents") << "" << false << "<home>";
        QTest::newRow("folder used last") << "<tmp>/tours" << true << "<tmp>/tours";
        QTest::newRow("file used last: its folder") << "<tmp>/tours/walk.zlv" << true << "<tmp>/tours";
        // Neither "deeper" nor "gone" exists, so the search climbs to the nearest folder that
        // does, "tours".
        QTest::newRow("folder since removed: its parent") << "<tmp>/tours/gone/deeper" << true << "<tmp>/tours";
        QTest::newRow("relative path: the program's folder is never taken") << "skin" << true << "<documents>";
    }
    void dialogsStartInTheUsersFolders()
    {
        QFETCH(QString, lastUsed);
        QFETCH(bool, documentsExist);
        QFETCH(QString, expected);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The row without Documents deletes that folder with all it holds. This check stops the
        // test first if the location is the home folder itself or does not start with its path.
        QVERIFY(documents.startsWith(QDir::homePath()) && documents != QDir::homePath());
        if (documentsExist)
            QVERIFY(QDir().mkpath(documents));
        else
            QVERIFY(!QFileInfo::exists(documents) || QDir(documents).removeRecursively());
        QVERIFY(QDir().mkpath(path("tours")));
        QVERIFY(writeFile(path("tours/walk.zlv"), "{}"));
        // Works on the fetched copies, so the row's own data stays as it was written.
        lastUsed.replace("<tmp>", m_tmp->path());
        expected.replace("<tmp>", m_tmp->path()).replace("<documents>", documents).replace("<home>", QDir::homePath());
        QCOMPARE(ZLVFileUtils::dialogStartFolder(lastUsed), expected);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after it, as the
// next line does.
ZLV_TEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
