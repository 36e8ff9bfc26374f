/*
 * Builds small project folders in a temporary directory, opens them through the shared
 * ProjectManger and checks what the open did to the disk and to the model. The helpers write a
 * project document and scene folders whose picture holds the folder's own id, so a test can tell
 * later whether a folder is still the one it made. Signal spies are set up before the load,
 * because they must catch what is sent during it. The project lives on between tests, so init()
 * empties it before each test and data row.
 */
#include "projectfilereader.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "scenemanage.h"
#include "serialisedtestlog.h"
#include "testwaits.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace projecttest;

namespace {

// Written by an older version of the program: opening it judges stale folders.
const char kOtherVersion[] = "1.9.170101";

// Puts the JSON together by hand: one group, 101, with a scene for each id. The name goes in
// unescaped, so it must not hold quotes or backslashes. For {1001} the group reads
// {"group_id":101,"scenesArr":[{"sceneId":1001,"imageName":"f.jpg"}]}; no ids give an empty
// scenesArr.
QByteArray projectDocument(const QString& name, const QList<int>& sceneIds)
{
    QByteArray scenes;
    for (const int id : sceneIds) {
        if (!scenes.isEmpty())
            scenes += ',';
        scenes += "{\"sceneId\":" + QByteArray::number(id) + ",\"imageName\":\"f.jpg\"}";
    }
    return "{\"project_name\":\"" + name.toUtf8() + "\",\"projectVersion\":\"" + kOtherVersion
        + "\",\"groups\":[{\"group_id\":101,\"scenesArr\":[" + scenes + "]}]}";
}

// mkpath() also creates projectDir and its Scene folder. The tests count on that: they write their
// project files only after the first scene folder exists.
bool makeSceneFolder(const QString& projectDir, const QString& id)
{
    const QString folder = projectDir + "/Scene/" + id;
    return QDir().mkpath(folder) && writeAll(folder + "/f.jpg", id.toUtf8());
}

// Sorted by name, so the result can be compared with a fixed list whatever order the file system
// returns.
QStringList sceneFolders(const QString& projectDir)
{
    return QDir(projectDir + "/Scene").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Sets an environment variable for its lifetime.
class EnvironmentValue
{
public:
    // The old value is read in the initialiser list, before the body overwrites it. The name is
    // kept as a pointer, so it must outlive the object; a string literal does.
    EnvironmentValue(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentValue() { qputenv(m_name, m_old); }

private:
    const char* m_name;
    QByteArray m_old;
};

} // namespace

// Opening a project: where it lives, and which scene folders the open may
// move away as stale.
class TestProjectOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void projectOpenedThroughALinkLivesWhereItsFileIs_data();
    void projectOpenedThroughALinkLivesWhereItsFileIs();
    void sceneFoldersOfAnotherProjectFileStay_data();
    void sceneFoldersOfAnotherProjectFileStay();
    void staleFolderTheTrashRefusesStaysAndIsTold();

private:
    ProjectManger* m_project = ProjectManger::instance();
};

void TestProjectOpen::initTestCase()
{
    zlvtest::SerialisedTestLog::install();
}

void TestProjectOpen::init()
{
    zlvtest::SerialisedTestLog::settle();
    resetProject();
}

void TestProjectOpen::projectOpenedThroughALinkLivesWhereItsFileIs_data()
{
    // How desktop/alpha.zlv leads to alpha/alpha.zlv.
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<bool>("throughSecondLink");
    // "<real>" is a placeholder: the temporary directory does not exist yet when the rows are
    // made, so the test puts the path in.
    QTest::newRow("absolute link") << "<real>" << false;
    // A relative target counts from the folder that holds the link, desktop, not from the working
    // directory.
    QTest::newRow("relative link") << "../alpha/alpha.zlv" << false;
    QTest::newRow("link to a link") << "<real>" << true;
}

void TestProjectOpen::projectOpenedThroughALinkLivesWhereItsFileIs()
{
    QFETCH(QString, linkTarget);
    QFETCH(bool, throughSecondLink);

    QTemporaryDir dir;
    // The temporary path may itself run through a link, as it does on macOS. Unless it is resolved
    // first, the comparison with m_projectDir could fail although the open worked.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QString real = root + "/alpha";
    const QString desktop = root + "/desktop";
    QVERIFY(QDir().mkpath(desktop));
    QVERIFY(makeSceneFolder(real, "1001"));
    QVERIFY(writeAll(real + "/alpha.zlv", projectDocument("alpha.zlv", {1001})));
    QString target = linkTarget == "<real>" ? real + "/alpha.zlv" : linkTarget;
    // Two steps then: desktop/alpha.zlv leads to shortcut.zlv, which leads to alpha/alpha.zlv.
    if (throughSecondLink) {
        QVERIFY(QFile::link(target, root + "/shortcut.zlv"));
        target = root + "/shortcut.zlv";
    }
    QVERIFY(QFile::link(target, desktop + "/alpha.zlv"));

    QVERIFY(loadAndWait(desktop + "/alpha.zlv"));
    QCOMPARE(m_project->m_projectDir, real);
    QCOMPARE(m_project->m_projectFilePath, real + "/alpha.zlv");
    SceneManage* scene = m_project->findScene(1001);
    QVERIFY(scene);
    QCOMPARE(readAll(m_project->m_projectDir + "/Scene/1001/f.jpg"), QByteArray("1001"));

    // A save writes the real file, and leaves the link a link.
    m_project->m_uuid = "{saved-through-the-link}";
    // The uuid set above is a marker: finding it in alpha/alpha.zlv proves that the save reached
    // that file.
    QVERIFY(saveAndWait(m_project->m_projectFilePath));
    QCOMPARE(ZLVJson::toQString(parseFile(real + "/alpha.zlv")["uuid"]), QString("{saved-through-the-link}"));
    QVERIFY(QFileInfo(desktop + "/alpha.zlv").isSymLink());
    // Hidden and system entries are listed too, so a temporary or backup file left beside the link
    // would show.
    QCOMPARE(QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"alpha.zlv"});
}

void TestProjectOpen::sceneFoldersOfAnotherProjectFileStay_data()
{
    // alpha.zlv lists 1001 and 1002; alpha-old.zlv, the user's older copy,
    // lists 1001 and 1003. The Scene folder holds 1001 to 1004.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("strangersBeside"); // damaged and foreign ".zlv" files naming 1004

    QTest::newRow("the older copy") << "alpha-old.zlv" << "alpha.zlv" << false;
    QTest::newRow("the current file") << "alpha.zlv" << "alpha-old.zlv" << false;
    QTest::newRow("damaged and foreign files beside") << "alpha-old.zlv" << "alpha.zlv" << true;
}

// With alpha-old.zlv opened, 1002 is not in the opened file, but alpha.zlv beside it lists it, so
// its folder stays. 1004 is in neither and goes. With alpha.zlv opened, 1003 takes the part of
// 1002 and the folders left are the same.
void TestProjectOpen::sceneFoldersOfAnotherProjectFileStay()
{
    QFETCH(QString, opened);
    QFETCH(QString, other);
    QFETCH(bool, strangersBeside);

    QTemporaryDir dir;
    const QString project = dir.path() + "/alpha";
    for (const QString id : {"1001", "1002", "1003", "1004"})
        QVERIFY(makeSceneFolder(project, id));
    QVERIFY(writeAll(project + "/alpha.zlv", projectDocument("alpha.zlv", {1001, 1002})));
    QVERIFY(writeAll(project + "/alpha-old.zlv", projectDocument("alpha.zlv", {1001, 1003})));
    if (strangersBeside) {
        // The first 120 bytes end inside the key imageName, after the 1004: the id still stands in
        // the text, but the JSON is broken.
        QVERIFY(writeAll(project + "/cut.zlv", projectDocument("cut.zlv", {1004}).left(120)));
        QVERIFY(writeAll(project + "/notes.zlv", "{\"sceneId\":1004,\"text\":\"not a project\"}"));
        // The length is given because the bytes include zeros, at which a plain literal would end.
        // The literal is split so that \x0d does not take the digits of 1004 as more hex digits.
        QVERIFY(writeAll(project + "/picture.zlv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0d" "1004", 16)));
        // Nesting this deep could exhaust the stack of a recursive parser that has no depth limit.
        QVERIFY(writeAll(project + "/deep.zlv", QByteArray(100000, '[') + "1004"));
        QVERIFY(QDir().mkpath(project + "/folder.zlv"));
        // Each call accounts for one message, and the test fails if that message does not come.
        // There are four calls for the four files above and none for the directory.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a project file, passed over"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a project file, passed over"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a project file, passed over"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a project file, passed over"));
    }

    QSignalSpy moved(m_project, &ProjectManger::sigMovedToTrash);
    QVERIFY(loadAndWait(project + "/" + opened));
    QCOMPARE(m_project->getSceneCount(), 2);
    // Only the folder that no project file lists went, to the trash.
    QCOMPARE(sceneFolders(project), (QStringList{"1001", "1002", "1003"}));
    // One signal for the whole load; the number of folders is in its text.
    QCOMPARE(moved.count(), 1);
    QVERIFY2(moved.first().first().toString().startsWith("1 scene folder"), qPrintable(moved.first().first().toString()));

    // The other file still opens with all its scenes in place.
    resetProject();
    QVERIFY(loadAndWait(project + "/" + other));
    QCOMPARE(sceneFolders(project), (QStringList{"1001", "1002", "1003"}));
    const QList<SceneManage*> scenes = m_project->getAllScenes(true);
    QCOMPARE(scenes.size(), 2);
    for (SceneManage* scene : scenes) {
        const QString id = QString::number(scene->getSceneId());
        QCOMPARE(readAll(project + "/Scene/" + id + "/f.jpg"), id.toUtf8());
    }
}

void TestProjectOpen::staleFolderTheTrashRefusesStaysAndIsTold()
{
    QTemporaryDir dir;
    const QString project = dir.path() + "/alpha";
    for (const QString id : {"1001", "1002", "1003"})
        QVERIFY(makeSceneFolder(project, id));
    QVERIFY(writeAll(project + "/alpha.zlv", projectDocument("alpha.zlv", {1001})));
    // No trash can be made where a file stands in for the user's data folder.
    QVERIFY(writeAll(dir.path() + "/data", "a file"));
    // A named object, so that the variable holds until the end of the test. It is put back even
    // when a check returns early, and before dir, declared earlier, is removed.
    const EnvironmentValue noTrash("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));

    QSignalSpy moved(m_project, &ProjectManger::sigMovedToTrash);
    QSignalSpy kept(m_project, &ProjectManger::sigStaleFoldersKept);
    QSignalSpy reported(m_project, &ProjectManger::sigReportToUser);
    QVERIFY(loadAndWait(project + "/alpha.zlv"));

    QCOMPARE(sceneFolders(project), (QStringList{"1001", "1002", "1003"}));
    QCOMPARE(readAll(project + "/Scene/1002/f.jpg"), QByteArray("1002"));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(kept.count(), 1);
    const QString message = kept.first().first().toString();
    // Which folders, where, and why they stay.
    QVERIFY2(message.contains("1002, 1003") && message.contains(QDir::toNativeSeparators(project + "/Scene"))
                 && message.contains("trash did not take them"),
             qPrintable(message));
    // The model tells the user through the window: it shows no dialog itself.
    QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, zlvtest::kEventWaitMs);
    QCOMPARE(reported.first().first().toString(), message);
}

ZLV_TEST_GUILESS_MAIN(TestProjectOpen)
#include "tst_projectopen.moc"
