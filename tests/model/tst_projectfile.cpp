/*
 * Checks how a project is written to disk and read back: key set, text layout, defaults, older
 * type codes, failed writes, damaged input and the clearing of scene folders. Tests share the one
 * ProjectManger instance, which is reset before each run. Most of them write a file in a temporary
 * folder, either through the project writer or as hand-made JSON, load it with loadAndWait and
 * then inspect the model or the folder. Tests with a _data partner run once per row of its table.
 * Order matters inside a test: expected state is captured or set before the save or load that
 * could change it.
 */
#include "configdata.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectfilereader.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "projecttextbuilder.h"
#include "projecttesthelpers.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <QThread>

using namespace projecttest;

namespace {

// The fixture's project of groups x scenesPerGroup scenes, in folder.
void populateShaped(ProjectManger* project, const QString& folder, int groups, int scenesPerGroup)
{
    // mkpath also creates the missing parents, so folder itself need not exist beforehand.
    QDir().mkpath(folder + "/Sound");
    projectfixture::Shape shape;
    shape.groups = groups;
    shape.scenesPerGroup = scenesPerGroup;
    projectfixture::populate(project, folder, shape);
}

} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTripKeepsTheWholeProject();
    void layoutIsStyledSortedAndRawUtf8();
    void copyDocumentIsTheSavedText_data();
    void copyDocumentIsTheSavedText();
    void rootKeys_data();
    void rootKeys();
    void guideSettingDefaults_data();
    void guideSettingDefaults();
    void guidePointIdsStayUniqueWhenLoaded();
    void olderFilesSwapKindCodes_data();
    void olderFilesSwapKindCodes();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void projectNameNeverLeavesTheFolder_data();
    void projectNameNeverLeavesTheFolder();
    void failedWriteNamesItsCause();
    void copiesBesideTheFileSurviveASave();
    void sceneFoldersSurviveDamagedFilesAndLinks_data();
    void sceneFoldersSurviveDamagedFilesAndLinks();
    void hostileProjectFilesNeverEndTheProgram_data();
    void hostileProjectFilesNeverEndTheProgram();

private:
    // A project file with one scene holding one hotspot of the given code.
    QString writeMinimalFile(const QString& folder, const QString& projectVersion, int hotspotType,
                             const char* extraRootJson = "");
    // The instance is shared by the whole process, so whatever one test leaves in it would reach
    // the next one without the reset in init.
    ProjectManger* m_project = ProjectManger::instance();
};

// Qt Test calls this before each test function and again before each data row, so a row does not
// see the project loaded by the row before it.
void TestProjectFile::init()
{
    resetProject();
}

// Compares the project's JSON from before the save with its JSON after a reset and a load, then
// checks the pointers, indexes and thread ownership that JSON does not carry.
void TestProjectFile::roundTripKeepsTheWholeProject()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir().mkpath(dir.path() + "/Sound");
    projectfixture::populate(m_project, dir.path());
    // Taken before the save, with the project's own name passed in, so that project_name is
    // compared along with the rest. The same call after the load must give an equal tree.
    const Json::Value before = ProjectFileWriter::projectJson(
        *m_project, ProjectFileWriter::Variant::NormalSave, m_project->m_projectName);
    const int scenesBefore = m_project->getSceneCount();
    QCOMPARE(scenesBefore, 12);

    // The path is copied out because the load needs it after resetProject has emptied the model.
    const QString file = m_project->m_projectFilePath;
    QVERIFY(saveAndWait(file));
    QVERIFY(!m_project->isModified());

    // Without this reset, a load that did nothing would still pass, since the old model would be
    // compared with itself.
    resetProject();
    QVERIFY(loadAndWait(file));

    const Json::Value after = ProjectFileWriter::projectJson(
        *m_project, ProjectFileWriter::Variant::NormalSave, m_project->m_projectName);
    const QString difference = firstDifference(before, after, "root");
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // What the JSON comparison cannot show: links between the objects.
    QCOMPARE(m_project->m_projectDir, dir.path());
    QCOMPARE(m_project->m_projectFilePath, file);
    QCOMPARE(m_project->m_groups.size(), 3);
    QCOMPARE(m_project->getSceneCount(), scenesBefore);
    const QList<SceneManage*> scenes = m_project->getAllScenes(false);
    int sisters = 0;
    // Each scene reports its own sisters, so the total also covers scenes that should have none.
    for (SceneManage* scene : scenes)
        sisters += scene->getSisterCount();
    QCOMPARE(sisters, 6);
    QCOMPARE(scenes.at(0)->getSisterScene(0), scenes.at(1));

    // Every loaded scene switch is indexed under its target.
    for (SceneManage* scene : scenes) {
        for (AbstractHotspot* hp : scene->getHotspots()) {
            // Type 0 is the scene switch. The static_cast below does no check at run time, so this
            // test has to come before it.
            if (hp->getType() != 0)
                continue;
            auto* turn = static_cast<TrunsSceneHotspot*>(hp);
            // targetId comes straight from the file, while the lookup goes through the project's
            // index. Both agree only if loading has registered the hotspot under its target.
            QVERIFY(m_project->hotspotsToScene(turn->getData()->targetId).contains(turn));
            QCOMPARE(turn->getOwnerScene(), scene);
        }
    }
    // The custom icon hotspots refer to the user's icon record again.
    bool sawCustomIcon = false;
    for (SceneManage* scene : scenes) {
        for (AbstractHotspot* hp : scene->getHotspots()) {
            // Style -1 marks a hotspot whose picture is found through customIcon instead of a
            // built-in style number.
            if (hp->getHotspotData()->style == -1) {
                QVERIFY(ConfigData::instance()->m_iconCustoms.contains(hp->getHotspotData()->customIcon));
                sawCustomIcon = true;
            }
        }
    }
    // Without this flag the loop would also pass if no hotspot had come back with style -1, and
    // nothing would have been checked.
    QVERIFY(sawCustomIcon);

    // The model was built on the GUI thread, not on the finished job's thread.
    for (GroupManger* group : m_project->m_groups)
        QCOMPARE(group->thread(), QThread::currentThread());
    for (SceneManage* scene : scenes) {
        // A QObject belongs to the thread that created it unless it is moved, and queued slots run
        // there. Objects left with a finished worker thread would no longer receive queued events.
        QCOMPARE(scene->thread(), QThread::currentThread());
        for (AbstractHotspot* hp : scene->getHotspots())
            QCOMPARE(hp->thread(), QThread::currentThread());
    }
}

// Tests the saved bytes rather than parsed values, because a JSON parser would accept other
// indentation, key order and escapes without a difference.
void TestProjectFile::layoutIsStyledSortedAndRawUtf8()
{
    QTemporaryDir dir;
    populateShaped(m_project, dir.path(), 2, 2);
    QVERIFY(saveAndWait(m_project->m_projectFilePath));
    const QByteArray bytes = readAll(m_project->m_projectFilePath);

    // These three bytes are the UTF-8 byte order mark; the file has to begin with the brace
    // itself.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // AutoGPSScope comes first because capital letters precede small ones in byte order.
    QVERIFY(bytes.startsWith("{\n   \"AutoGPSScope\" : 2,\n"));
    QVERIFY(!bytes.contains("\\u"));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.contains(QStringLiteral("\"title\" : \"Halt 0 – 停\"").toUtf8()));
    // Escapes that JSON needs stay escapes.
    QVERIFY(bytes.contains("\\\"quoted\\\""));
    QVERIFY(bytes.contains("\\t"));
    QVERIFY(bytes.contains("Line one\\nline"));

    // Three blanks per level; keys of each object in ascending byte order.
    const QList<QByteArray> lines = bytes.split('\n');
    // Maps an indent to the last key seen in the object now open at that depth. Entries must be
    // dropped when an object opens or closes, or keys of two neighbouring objects would be
    // compared with each other.
    QMap<int, QByteArray> lastKeyAtIndent;
    // Group 2 is the key. A backslash is taken together with the character after it, so an escaped
    // quote does not end the key early. The anchor and the closing separator keep plain strings in
    // arrays from matching.
    const QRegularExpression keyLine(QStringLiteral("^( *)\"((?:[^\"\\\\]|\\\\.)*)\" : "));
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        int indent = 0;
        while (indent < line.size() && line.at(indent) == ' ')
            ++indent;
        QVERIFY2(indent % 3 == 0, line.constData());
        const QByteArray body = line.mid(indent);
        if (body.startsWith('}') || body.startsWith(']')) {
            // A bracket at indent n closes a block whose keys stand at n + 3. For example, a
            // closing brace at 6 clears the entry for 9, so the next object in the array starts
            // afresh.
            lastKeyAtIndent.remove(indent + 3);
            continue;
        }
        const QRegularExpressionMatch m = keyLine.match(QString::fromUtf8(line));
        if (m.hasMatch()) {
            const QByteArray key = m.captured(2).toUtf8();
            // The first key of an object has no predecessor to compare with. From the second on,
            // the comparison is strict, so a repeated key fails as well as a misplaced one.
            if (lastKeyAtIndent.contains(indent))
                QVERIFY2(lastKeyAtIndent.value(indent) < key,
                         (lastKeyAtIndent.value(indent) + " before " + key).constData());
            lastKeyAtIndent[indent] = key;
        }
        // Covers a bracket alone on its line as well as one that follows a key, since only the end
        // of the line is tested.
        if (body.endsWith('{') || body.endsWith('['))
            lastKeyAtIndent.remove(indent + 3);
    }
}

void TestProjectFile::copyDocumentIsTheSavedText_data()
{
    QTest::addColumn<double>("pan");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << 12.5 << "Hall";
    // The sum is 0.30000000000000004 as a double. With fewer than seventeen significant digits it
    // would be read back as a different number.
    QTest::newRow("seventeen digits") << 0.1 + 0.2 << "Hall";
    // JSON has no literal for this value, so the row checks that both ways of producing the
    // document settle on the same substitute.
    QTest::newRow("not a number") << std::nan("") << "Hall";
    // Negative zero tests whether the sign is kept. The name mixes a short escape, a control
    // character without one, quote and backslash, and a character that takes two UTF-16 units.
    QTest::newRow("escapes and wide characters")
        << -0.0 << QStringLiteral("tab\t, \u0001, \"quote\", back\\slash, 停, \U0001F600");
}

// A copy's document (Save As) is read back from the save's text: it must
// come out as that text, whatever the values, or a copy would differ from a
// save of the same project.
void TestProjectFile::copyDocumentIsTheSavedText()
{
    QFETCH(double, pan);
    QFETCH(QString, name);
    QTemporaryDir dir;
    populateShaped(m_project, dir.path(), 2, 2);
    SceneManage* scene = m_project->getAllScenes(false).first();
    // The values are set before either document is produced, so both are built from the same
    // model.
    scene->editData()->initPan = pan;
    scene->editData()->sceneName = name;

    ProjectTextBuilder builder(*m_project, "copy.zlv");
    QVERIFY(builder.build());
    std::string saved;
    // The builder hands its text over in parts, which make up the document only when joined in
    // order.
    for (const std::string& part : builder.takeText())
        saved += part;
    const Json::Value copy =
        ProjectFileWriter::projectJson(*m_project, ProjectFileWriter::Variant::SaveAsCopy, "copy.zlv");
    QVERIFY(copy.isObject());
    // Text is compared instead of JSON values because a numeric comparison would miss some
    // differences: -0.0 equals 0.0, for instance.
    QCOMPARE(QByteArray::fromStdString(ProjectFileWriter::toText(copy)), QByteArray::fromStdString(saved));
}

void TestProjectFile::rootKeys_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QStringList>("keys");
    const QStringList common = {"AutoGPSScope", "groups", "initNotRotate", "projectVersion",
                                "project_name", "sceneMap", "uuid", "version"};
    QTest::newRow("normal save") << false << (common + QStringList{"guide", "guideSetting"});
    // The copy keeps the guided tour: it is the user's work.
    QTest::newRow("save-as copy") << true << (common + QStringList{"guide", "guideSetting"});
}

// Checks the complete set of root keys, so an additional key fails the test just as a missing one
// does.
void TestProjectFile::rootKeys()
{
    QFETCH(bool, saveAs);
    QFETCH(QStringList, keys);
    QTemporaryDir dir;
    populateShaped(m_project, dir.path(), 1, 1);

    const Json::Value root = ProjectFileWriter::projectJson(
        *m_project, saveAs ? ProjectFileWriter::Variant::SaveAsCopy : ProjectFileWriter::Variant::NormalSave,
        "other.zlv");
    QStringList written;
    for (const std::string& key : root.getMemberNames())
        written << QString::fromStdString(key);
    // getMemberNames returns the keys in byte order. The expected list has guide and guideSetting
    // appended at its end and must be sorted to match.
    keys.sort();
    QCOMPARE(written, keys);
    QCOMPARE(root["version"].asInt(), RunTimeInfo::instance()->getEdition());
    QVERIFY(root["version"].isIntegral());
    QCOMPARE(ZLVJson::toQString(root["projectVersion"]), ProjectFileReader::runningAppVersion());
    // The name passed to projectJson is written, not the one held by the model.
    QCOMPARE(ZLVJson::toQString(root["project_name"]), QString("other.zlv"));
    QVERIFY(root["AutoGPSScope"].isIntegral());
    QVERIFY(root["initNotRotate"].isBool());
    QVERIFY(root["groups"].isArray());
}

void TestProjectFile::guideSettingDefaults_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QList<bool>>("expected"); // InitialDisplayMode, hideUI, loop, closeAudio
    // The model holds false, false, false, true before the load.
    QTest::newRow("missing: model kept") << QByteArray() << QList<bool>{false, false, false, true};
    QTest::newRow("null: model kept") << QByteArray("null") << QList<bool>{false, false, false, true};
    // An object that is present but lacks keys does not keep the model's values: each missing key
    // takes its default, which turns InitialDisplayMode on and closeAudio off.
    QTest::newRow("empty object") << QByteArray("{}") << QList<bool>{true, false, false, false};
    QTest::newRow("all given")
        << QByteArray("{\"InitialDisplayMode\":false,\"hideUI\":true,\"loop\":true,\"closeAudio\":true}")
        << QList<bool>{false, true, true, true};
}

void TestProjectFile::guideSettingDefaults()
{
    QFETCH(QByteArray, setting);
    QFETCH(QList<bool>, expected);
    QTemporaryDir dir;
    // An empty setting leaves the key out altogether, which is a different case from the row that
    // stores null.
    const QByteArray extra = setting.isEmpty() ? QByteArray() : ",\"guideSetting\":" + setting;
    const QString file = writeMinimalFile(dir.path(), ProjectFileReader::runningAppVersion(), 2, extra.constData());
    // InitialDisplayMode and closeAudio are set to the opposite of what an empty object gives, so
    // a kept model and applied defaults cannot be confused.
    m_project->m_guideSetting = GuideSetting{false, false, false, true};
    QVERIFY(loadAndWait(file));
    const GuideSetting& s = m_project->m_guideSetting;
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QList<bool>{s.InitialDisplayMode, s.hideUI, s.loop, s.closeAudio}), expected);
}

// When ids repeat, the first point keeps its id and the later one gets a new one; order and titles
// stay as in the file.
void TestProjectFile::guidePointIdsStayUniqueWhenLoaded()
{
    QTemporaryDir dir;
    const QString file = writeMinimalFile(
        dir.path(), ProjectFileReader::runningAppVersion(), 2,
        ",\"guide\":[{\"id\":-20000,\"title\":\"a\"},{\"id\":-20000,\"title\":\"b\"},{\"id\":-20001}]");
    QVERIFY(loadAndWait(file));
    const QList<GuidePoint*>& points = m_project->m_guidePoints;
    QCOMPARE(points.size(), 3);
    QCOMPARE(points.at(0)->id, -20000);
    QCOMPARE(points.at(0)->title, QStringLiteral("a"));
    QCOMPARE(points.at(2)->id, -20001);
    QCOMPARE(points.at(1)->title, QStringLiteral("b"));
    // The new id must also avoid -20001, which stands later in the file. Taking the next number
    // down from -20000 without looking at the remaining points would collide with it.
    QVERIFY(points.at(1)->id != -20000 && points.at(1)->id != -20001);
    // Points made afterwards keep clear of them all.
    GuidePoint made;
    QVERIFY(!m_project->guidePointIdExists(made.id));
}

// In files older than 1.10.180604 the codes 3 and 4 are exchanged on loading, and so are 5 and 6.
// Version parts compare as numbers: 1.9 is older than 1.10, although as text it would sort after
// it.
void TestProjectFile::olderFilesSwapKindCodes_data()
{
    QTest::addColumn<QString>("projectVersion");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<int>("loadedType");
    QTest::newRow("old file, 3 is the object model") << "1.9.170101" << 3 << 4;
    QTest::newRow("old file, 4 is the video") << "1.9.170101" << 4 << 3;
    QTest::newRow("old file, 5 is street view") << "1.9.170101" << 5 << 6;
    QTest::newRow("old file, 6 is custom") << "1.9.170101" << 6 << 5;
    QTest::newRow("old file, others stay") << "1.9.170101" << 7 << 7;
    QTest::newRow("two-part old version") << "1.10" << 3 << 4;
    QTest::newRow("no version counts as old") << "" << 5 << 6;
    // A single number is not compared at all: 7 is greater than 1, yet the file is treated as old.
    QTest::newRow("one-part version counts as old") << "7" << 4 << 3;
    QTest::newRow("current file") << "1.30.201112" << 3 << 3;
    QTest::newRow("current file 5") << "1.30.201112" << 5 << 5;
    // The limit itself belongs to the current files, so nothing is exchanged here.
    QTest::newRow("exactly 1.10.180604") << "1.10.180604" << 4 << 4;
}

void TestProjectFile::olderFilesSwapKindCodes()
{
    QFETCH(QString, projectVersion);
    QFETCH(int, storedType);
    QFETCH(int, loadedType);
    QTemporaryDir dir;
    const QString file = writeMinimalFile(dir.path(), projectVersion, storedType);
    QVERIFY(loadAndWait(file));
    SceneManage* scene = m_project->findScene(1001);
    QVERIFY(scene);
    QCOMPARE(scene->getHotspotCount(), 1);
    QCOMPARE(scene->getHotspots().first()->getType(), loadedType);
    // Loading converts the type codes but leaves the stored version string in the model as it was
    // read.
    QCOMPARE(m_project->m_projectVersion, projectVersion);
}

void TestProjectFile::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    // This content is a marker: the test then writes no file, so the load meets a path that does
    // not exist.
    QTest::newRow("missing file") << QByteArray("<missing>");
    QTest::newRow("not JSON") << QByteArray("{\"groups\": [");
    QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
}

void TestProjectFile::unreadableFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString file = dir.path() + "/broken.zlv";
    if (content != "<missing>")
        QVERIFY(writeAll(file, content));
    // A recognisable value that a load would replace if it cleared or filled the model before
    // finding the file unusable.
    m_project->m_uuid = "{keep}";
    // loadAndWait returns true here too, so its result does not tell whether a project was opened;
    // the checks below do.
    QVERIFY(loadAndWait(file));
    QCOMPARE(m_project->m_uuid, QString("{keep}"));
    QVERIFY(m_project->m_projectDir.isEmpty());
    // A reset project already holds one group and no scenes, and this must still be so.
    QCOMPARE(m_project->m_groups.size(), 1);
    QCOMPARE(m_project->getSceneCount(), 0);
}

void TestProjectFile::projectNameNeverLeavesTheFolder_data()
{
    QTest::addColumn<QByteArray>("storedName");
    QTest::newRow("path") << QByteArray("../../elsewhere.zlv");
    // No file can have a name of 300 bytes: it is not kept.
    QTest::newRow("overlong") << QByteArray(300, 'n');
}

void TestProjectFile::projectNameNeverLeavesTheFolder()
{
    QFETCH(QByteArray, storedName);
    QTemporaryDir dir;
    const QByteArray extra = ",\"project_name\":\"" + storedName + "\"";
    const QString file = writeMinimalFile(dir.path(), ProjectFileReader::runningAppVersion(), 2, extra.constData());
    QVERIFY(loadAndWait(file));
    // A stored name that is not usable gives way to the name of the file that was opened.
    QCOMPARE(m_project->m_projectName, QString("t.zlv"));
    QCOMPARE(m_project->m_projectDir, dir.path());
}

// Writes t.zlv with scene 1001 in group 101 and returns its path. The arguments go into the JSON
// as they are, so extraRootJson must be empty or start with a comma and continue with valid
// members.
QString TestProjectFile::writeMinimalFile(const QString& folder, const QString& projectVersion, int hotspotType,
                                          const char* extraRootJson)
{
    const QString file = folder + "/t.zlv";
    QByteArray json = "{\"version\":" + QByteArray::number(RunTimeInfo::instance()->getEdition())
        + ",\"projectVersion\":\"" + projectVersion.toUtf8() + "\",\"uuid\":\"{u}\","
        + "\"groups\":[{\"group_id\":101,\"group\":0,\"group_name\":\"root\",\"scenesArr\":["
        + "{\"sceneId\":1001,\"group\":101,\"imageName\":\"p.jpg\",\"sceneName\":\"s\","
        + "\"hots\":[{\"hotpint_id\":10500,\"type\":" + QByteArray::number(hotspotType)
        + ",\"hotpint_sceneId\":1001,\"style\":2,\"pan\":1.0,\"tilt\":2.0,\"title\":\"h\"}]}]}]"
        + extraRootJson + "}";
    // Position 1 is just behind the opening brace. The default name is left out when the caller
    // brings its own project_name, so that the object does not hold the key twice.
    if (!QByteArray(extraRootJson).contains("project_name"))
        json.insert(1, "\"project_name\":\"t.zlv\",");
    writeAll(file, json);
    return file;
}

// A failed write must return false, report the system's reason, keep the earlier content and leave
// no partial file. SIGXFSZ is ignored because by default it ends the process; ignored, the
// oversized write fails with EFBIG instead.
void TestProjectFile::failedWriteNamesItsCause()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/walk.zlv";
    QVERIFY(ProjectFileWriter::writeFile(path, "{ \"old\": true }\n", ProjectFileWriter::nextTicket()));
    // A file size limit stands in for a full disk: the write stops short.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards. The 100000 bytes written below cannot fit into 4096.
    small.rlim_cur = 4096;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString cause;
    // The result is kept and checked only after the limit is restored: a failing QVERIFY returns
    // at once and would leave the small limit in force for the tests that follow.
    const bool written =
        ProjectFileWriter::writeFile(path, std::string(100000, ' '), ProjectFileWriter::nextTicket(), &cause);
    ::setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!written);
    QCOMPARE(cause, QString::fromLocal8Bit(strerror(EFBIG)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{ \"old\": true }\n"));
    // Hidden files are listed too, so a temporary file with a leading dot would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"walk.zlv"});
}

void TestProjectFile::copiesBesideTheFileSurviveASave()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/walk.zlv";
    // The user's copies, and what a killed save may have left: no name tells
    // them apart, so all stay.
    const QStringList beside{"walk.zlv.241213", "walk.zlv.Backup", "walk.zlv.copy01", "walk.zlv.Ab3xQz",
                             "walk.zlv.ZZ0099", "walk.zlv.backup"};
    for (const QString& name : beside)
        QVERIFY(writeAll(dir.path() + "/" + name, "{ \"groups\": [] }"));

    QVERIFY(ProjectFileWriter::writeFile(path, "{}\n", ProjectFileWriter::nextTicket()));

    // The whole folder is compared, which reveals a removed copy as well as a leftover of this
    // save.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = beside + QStringList{"walk.zlv"};
    expected.sort();
    QCOMPARE(left, expected);
    for (const QString& name : beside)
        QCOMPARE(readAll(dir.path() + "/" + name), QByteArray("{ \"groups\": [] }"));
}

namespace {

// Collects the messages that tell the user a loaded file is damaged.
class DamageMessages
{
public:
    // The list is static and outlives the object, so it is emptied for each data row. Only one
    // instance may exist at a time: a second would store handle as its own predecessor, and
    // forwarding would call itself without end.
    DamageMessages() { s_seen.clear(); s_previous = qInstallMessageHandler(&DamageMessages::handle); }
    // Runs on an early return from a failed check too, so the handler does not stay installed for
    // later tests.
    ~DamageMessages() { qInstallMessageHandler(s_previous); }
    int count() const { return s_seen.size(); }

private:
    // Qt takes a plain function pointer without a context argument, which is why the function and
    // its data are static.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Damage messages are counted and held back. Everything else goes to the previous handler,
        // so the test's own output still appears.
        if (type == QtCriticalMsg && text.contains("is damaged"))
            s_seen << text;
        else if (s_previous)
            s_previous(type, context, text);
    }
    static QStringList s_seen;
    static QtMessageHandler s_previous;
};
QStringList DamageMessages::s_seen;
QtMessageHandler DamageMessages::s_previous = nullptr;

} // namespace

void TestProjectFile::sceneFoldersSurviveDamagedFilesAndLinks_data()
{
    // The project's Scene folder holds 1001, 1002 and 5000, which the file
    // does not list. "<none>" leaves "projectVersion" out of the file.
    QTest::addColumn<QString>("projectVersion");
    QTest::addColumn<QByteArray>("scenes");   // the elements of "scenesArr"
    QTest::addColumn<QString>("links");       // "Scene", "stale folder" or ""
    // True when loading must report the damage, exactly once.
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QStringList>("kept");

    const QString other = "1.9.170101";
    const QStringList all{"1001", "1002", "5000"};
    const QStringList listed{"1001", "1002"};
    // The intact list. It leaves out 5000, the folder that may be cleared when the other
    // conditions hold.
    const QByteArray sound = "{\"sceneId\":1001},{\"sceneId\":1002}";

    QTest::newRow("ids as strings, no version")
        << "<none>" << QByteArray("{\"sceneId\":\"1001\"},{\"sceneId\":\"1002\"}") << "" << true << all;
    QTest::newRow("ids as strings, other version")
        << other << QByteArray("{\"sceneId\":\"1001\"},{\"sceneId\":\"1002\"}") << "" << true << all;
    // In the damaged rows 1002 cannot be read as a scene id. Clearing by such a list would delete
    // the folder of a scene the user still has, so even the unlisted 5000 stays.
    QTest::newRow("negative id") << other << QByteArray("{\"sceneId\":1001},{\"sceneId\":-1002}") << "" << true << all;
    QTest::newRow("zero id") << other << QByteArray("{\"sceneId\":1001},{\"sceneId\":0}") << "" << true << all;
    // 3000000000 exceeds the largest 32-bit int, 2147483647, and must count as damage instead of
    // being wrapped into another id.
    QTest::newRow("id beyond int") << other << QByteArray("{\"sceneId\":1001},{\"sceneId\":3000000000}") << ""
                                   << true << all;
    QTest::newRow("id with a fraction") << other << QByteArray("{\"sceneId\":1001},{\"sceneId\":1002.5}") << ""
                                        << true << all;
    QTest::newRow("id missing") << other << QByteArray("{\"sceneId\":1001},{\"imageName\":\"b.jpg\"}") << ""
                                << true << all;
    QTest::newRow("id twice") << other << QByteArray("{\"sceneId\":1001},{\"sceneId\":1001}") << "" << true << all;
    QTest::newRow("scene not an object") << other << QByteArray("{\"sceneId\":1001},1002") << "" << true << all;
    // With Scene itself a link, the folders lie outside the project, so nothing is cleared
    // although the list is intact and the version differs.
    QTest::newRow("Scene folder is a link") << other << sound << "Scene" << false << all;
    // Here the entry 5000 is a link. The link goes, but the folder it points to has to keep its
    // content.
    QTest::newRow("stale scene folder is a link") << other << sound << "stale folder" << false << listed;
    // A sound list of another version still clears what it does not name.
    QTest::newRow("sound, other version") << other << sound << "" << false << listed;
    // A file that does not say which program wrote it judges no folder.
    QTest::newRow("sound, no version") << "<none>" << sound << "" << false << all;
    // A file from the running version clears nothing: 5000 stays although it is not listed.
    QTest::newRow("sound, same version") << ProjectFileReader::runningAppVersion() << sound << "" << false << all;
}

// Builds a project folder next to an outside folder that serves as link target, loads the project,
// then checks both the scene folders that remain and the outside files.
void TestProjectFile::sceneFoldersSurviveDamagedFilesAndLinks()
{
    QFETCH(QString, projectVersion);
    QFETCH(QByteArray, scenes);
    QFETCH(QString, links);
    QFETCH(bool, damaged);
    QFETCH(QStringList, kept);

    QTemporaryDir dir;
    const QString project = dir.path() + "/p";
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(project));
    QVERIFY(QDir().mkpath(outside + "/pano"));
    QVERIFY(writeAll(outside + "/keep.jpg", "keep"));
    QVERIFY(writeAll(outside + "/pano/f.jpg", "pano"));

    // Where the scene folders really are: behind the link when Scene is one.
    const QString sceneFolders = links == "Scene" ? outside + "/scenes" : project + "/Scene";
    QVERIFY(QDir().mkpath(sceneFolders));
    if (links == "Scene")
        QVERIFY(QFile::link(sceneFolders, project + "/Scene"));
    for (const QString id : {"1001", "1002", "5000"}) {
        if (id == QLatin1String("5000") && links == "stale folder") {
            QVERIFY(QFile::link(outside + "/pano", sceneFolders + "/5000"));
            continue;
        }
        QVERIFY(QDir().mkpath(sceneFolders + "/" + id));
        // Each file contains its folder's id, so the later check notices a folder whose content
        // was lost or exchanged, not only one that is missing.
        QVERIFY(writeAll(sceneFolders + "/" + id + "/f.jpg", id.toUtf8()));
    }

    QByteArray json = "{\"project_name\":\"p.zlv\",";
    if (projectVersion != "<none>")
        json += "\"projectVersion\":\"" + projectVersion.toUtf8() + "\",";
    json += "\"groups\":[{\"group_id\":101,\"scenesArr\":[" + scenes + "]}]}";
    QVERIFY(writeAll(project + "/p.zlv", json));

    // Has to exist before the load starts, or the message would go to the normal handler
    // uncounted.
    DamageMessages messages;
    QVERIFY(loadAndWait(project + "/p.zlv"));
    QCOMPARE(messages.count(), damaged ? 1 : 0);

    QCOMPARE(QDir(project + "/Scene").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), kept);
    for (const QString& id : kept) {
        if (!QFileInfo(project + "/Scene/" + id).isSymLink())
            QCOMPARE(readAll(project + "/Scene/" + id + "/f.jpg"), id.toUtf8());
    }
    if (links == "Scene")
        QVERIFY(QFileInfo(project + "/Scene").isSymLink());
    // Deleting through a link instead of removing the link would have destroyed these two files.
    QCOMPARE(readAll(outside + "/keep.jpg"), QByteArray("keep"));
    QCOMPARE(readAll(outside + "/pano/f.jpg"), QByteArray("pano"));
}

void TestProjectFile::hostileProjectFilesNeverEndTheProgram_data()
{
    const QByteArray edition = QByteArray::number(RunTimeInfo::instance()->getEdition());
    const QByteArray scene = "{\"sceneId\":1001,\"imageName\":\"a.jpg\",\"hots\":[%HOT%]}";
    // Puts hot into the scene's hotspot list and rootExtra behind the version, so rootExtra must
    // be empty or begin with a comma. The template is copied because replace changes the array it
    // is called on.
    const auto project = [&](const QByteArray& rootExtra, const QByteArray& hot) {
        QByteArray s = scene;
        return "{\"project_name\":\"h.zlv\",\"version\":" + edition + rootExtra
            + ",\"groups\":[{\"group_id\":101,\"scenesArr\":[" + s.replace("%HOT%", hot) + "]}]}";
    };
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opens");       // openRefusal is empty
    QTest::addColumn<bool>("sameEdition");
    QTest::addColumn<int>("scenes");       // after loading

    // Together with the root object this is 1002 levels deep. The file is refused and no scene is
    // loaded, yet isSameEdition is expected to be true.
    QTest::newRow("1001 nested arrays")
        << project(",\"guide\":" + QByteArray("[").repeated(1001) + QByteArray("]").repeated(1001), "")
        << false << true << 0;
    // The hotspot already sits six levels down (root, groups, group, scenesArr, scene, hots), so
    // the depth reaches 1006.
    QTest::newRow("1000 nested objects in a hotspot")
        << project("", QByteArray("{\"a\":").repeated(1000) + "1" + QByteArray("}").repeated(1000))
        << false << true << 0;
    // A version that does not fit into an int is no reason to refuse the file, but it must not
    // match the running edition.
    QTest::newRow("version beyond int")
        << QByteArray("{\"project_name\":\"h.zlv\",\"version\":3000000000,\"groups\":[]}") << true << false << 0;
    QTest::newRow("version far beyond int")
        << QByteArray("{\"project_name\":\"h.zlv\",\"version\":-1e300,\"groups\":[]}") << true << false << 0;
    // The numbers exceed int on both sides; the style is the largest unsigned 64-bit value. The
    // scene must load all the same.
    QTest::newRow("ints out of range")
        << project(",\"AutoGPSScope\":3000000000,\"initNotRotate\":1e300",
                   "{\"type\":3000000000},{\"type\":0,\"hotpint_id\":-9000000000,\"hotpint_targetId\":1e30,"
                   "\"style\":18446744073709551615}")
        << true << true << 1;
    // Nearly every member has a type the reader does not expect, and the last hotspot is a bare
    // number. The scene around them still counts.
    QTest::newRow("wrong types")
        << project(",\"uuid\":[1],\"guideSetting\":\"x\",\"guide\":{\"id\":\"x\"},\"sceneMap\":[]",
                   "{\"type\":\"0\",\"pan\":{},\"title\":[],\"hotpint_image\":{\"src\":1}},"
                   "{\"type\":1,\"hotpint_image\":[1,\"x\",{\"src\":[]}]},{\"type\":9,\"pos\":\"12\"},7")
        << true << true << 1;
}

void TestProjectFile::hostileProjectFilesNeverEndTheProgram()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    QFETCH(bool, sameEdition);
    QFETCH(int, scenes);
    QTemporaryDir dir;
    const QString file = dir.path() + "/h.zlv";
    QVERIFY(writeAll(file, content));

    // Both questions are asked by path before loading, so they are answered from the file while
    // the model is still empty.
    QCOMPARE(m_project->openRefusal(file).isEmpty(), opens);
    QCOMPARE(m_project->isSameEdition(file), sameEdition);
    // Loading is run even for refused files: it must finish normally and leave the scene count at
    // 0.
    QVERIFY(loadAndWait(file));
    QCOMPARE(m_project->getSceneCount(), scenes);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc file has to be included here, after
// the declaration.
ZLV_TEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
