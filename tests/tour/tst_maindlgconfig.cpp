/*
 * Drives the tour settings object against real files in a temporary project. Tests set its members
 * or write a settings file by hand, then save or load and compare members, bytes, signals and the
 * loaded flag. The open project matters throughout, since its folder decides where the settings
 * lie and its version whether a default menu is added. Later tests cover failed writes, another
 * program's changes on disk, the edit rules with their announcements, and the settling that brings
 * loaded values into the range the pages can show.
 */
#include "maindlgconfig.h"
#include "modelchange.h"

#include "filesizelimit.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "tourfixture.h"
#include "workerjob.h"
#include "zlvfileutils.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// The check returns from this helper only: when the file cannot be opened the test is marked
// failed but its caller runs on. An existing file is emptied first.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A missing file and an empty one both read as empty bytes.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Which file is at path, and when it was last written to the nanosecond: a
// rewrite with the same bytes still changes one of them.
QPair<quint64, qint64> identityOf(const QString& path)
{
    struct stat info{};
    // A file that cannot be examined gives {0, 0}; two such results are equal, so a caller must
    // first rule that out.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {0, 0};
    // Widened to 64 bits before multiplying: 5 s and 7 ns become 5000000007, which would not fit
    // 32 bits.
    return {quint64(info.st_ino), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace

// Every test function, and each data row, starts between init and cleanup with a new folder, an
// open project and default settings.
class TestMainDlgConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultsWithoutSettingsFile();
    void saveAndLoadKeepEveryValue();
    void savedFileLayout();
    void missingKeysReadAsEmptyNotDefault();
    void iconStyleName_data();
    void iconStyleName();
    void olderFilesAreStillRead();
    void olderSkinFileAloneIsNotLoaded();
    void brokenFileLeavesDefaults();
    void defaultMenuForOldProjects();
    void oldProjectKeepsItsOwnLogo_data();
    void oldProjectKeepsItsOwnLogo();
    void copyPublishesIntoItsOwnFolder();
    void placesInsideTheProjectMoveWithIt_data();
    void placesInsideTheProjectMoveWithIt();
    void unwritableFileIsReported();
    void fullDiskKeepsTheSettingsFile_data();
    void fullDiskKeepsTheSettingsFile();
    void anotherWritersSettingsAreNotWrittenOver();
    void unchangedSettingsAreNotWrittenAgain();
    void editsApplyTheRulesAndSayWhatChanged();
    void settlingANewProjectGivesThePagesDefaults();
    void settlingStoredSettingsKeepsWhatThePagesCanShow();

private:
    // Ends with a slash, so file names are appended directly.
    QString configDir() const { return m_dir->path() + QStringLiteral("/Config/"); }
    // Borrowed from the singleton: cleanup destroys the object, and init fetches the new one
    // before the next test uses it.
    MainDlgConfig* m_config = nullptr;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestMainDlgConfig::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(m_dir->path());
    // A project without a version is treated as an old one and gets the default menu on load, so a
    // recent version is set here. Tests of old projects set their own.
    ProjectManger::instance()->m_projectVersion = QStringLiteral("1.30.201112");
    m_config = MainDlgConfig::instance();
    // Cleared by hand, because resetDefaults leaves this name as it is.
    m_config->m_iconStyleName.clear();
    m_config->resetDefaults();
}

void TestMainDlgConfig::cleanup()
{
    // The folder itself stays until init replaces m_dir or the test object goes.
    MainDlgConfig::destroyInstance();
    tourfixture::closeProject();
}

void TestMainDlgConfig::defaultsWithoutSettingsFile()
{
    // Moved away from the defaults, so the values checked below prove that loading resets them
    // even when there is no file.
    m_config->m_iconStyleName = QStringLiteral("s02");
    m_config->m_lazyTime = 9;
    m_config->m_pc.map = true;
    QSignalSpy loadEnd(m_config, &MainDlgConfig::sigLoadEnd);
    m_config->loadConfig();
    // The end of loading is announced without a file too; m_loaded tells the two cases apart.
    QCOMPARE(loadEnd.count(), 1);
    QVERIFY(!m_config->m_loaded);
    QVERIFY(!m_config->m_pc.map);
    QCOMPARE(m_config->m_lazyTime, 3);
    QCOMPARE(m_config->m_changeSceneTime, 40);
    QVERIFY(m_config->m_openOutput && m_config->m_lazyType && m_config->m_changeTilt);
    QVERIFY(!m_config->m_issueToVR && !m_config->m_bgMusicLoop);
    // The reset keeps the icon-style name.
    QCOMPARE(m_config->m_iconStyleName, QStringLiteral("s02"));
}

void TestMainDlgConfig::saveAndLoadKeepEveryValue()
{
    // Many values here differ from the defaults, such as 7 against 3 for m_lazyTime, so a member
    // left out of the file shows up as a difference.
    m_config->m_pc.autoRotate = true;
    m_config->m_pc.down = true;
    m_config->m_phone.VRModel = true;
    m_config->m_phone.littlePlanet = true;
    m_config->m_pad.previousScene = true;
    m_config->m_pad.nextScene = false;
    m_config->m_pad.littlePlanet = true;
    m_config->m_iconStyle = 4;
    m_config->m_iconStyleName = "s04";
    m_config->m_uiLayout = 2;
    m_config->m_menuPos = 1;
    m_config->m_menuStyle = 3;
    // The menu is a flat list with four strings to an entry: title, kind of title, link, kind of
    // link. These are two entries.
    m_config->m_menuList = QStringList{"./Logo/a.png", "pic", "https://a.example/", "url",
                                       QString::fromUtf8("联系我们"), "text", "123", "tel"};
    m_config->m_logoPosition = "left";
    m_config->m_logoSrc = "./Logo/a.png";
    m_config->m_logoHref = "https://a.example/";
    m_config->m_unitName = QString::fromUtf8("单位");
    m_config->m_unitLink = "https://unit.example/";
    // Quotes, angle brackets and Chinese characters must survive the escaping on the way out and
    // back.
    m_config->m_roamingTitle = QString::fromUtf8("展厅 <Tour> \"1\"");
    m_config->m_issueAddress = "/tmp/out";
    m_config->m_fileName = "tour";
    m_config->m_bgMusicSrc = "music.mp3";
    m_config->m_bgMusicLoop = true;
    m_config->m_useWebsite = "site";
    m_config->m_initAsteroid = true;
    m_config->m_issueToVR = true;
    m_config->m_openOutput = false;
    m_config->m_lazyType = false;
    m_config->m_lazyTime = 7;
    m_config->m_changeTilt = false;
    m_config->m_changeFov = false;
    m_config->m_changeScene = false;
    m_config->m_changeSceneTime = 12;
    const Json::Value saved = m_config->toJson();
    QVERIFY(m_config->saveConfig());

    // Without this reset the checks after the load could pass on values still in memory.
    m_config->resetDefaults();
    m_config->loadConfig();
    QVERIFY(m_config->m_loaded);
    QVERIFY(m_config->m_pad.previousScene);
    QVERIFY(!m_config->m_pad.nextScene);
    QCOMPARE(m_config->m_menuList.size(), 8);
    QCOMPARE(m_config->m_roamingTitle, QString::fromUtf8("展厅 <Tour> \"1\""));
    // Loaded and saved again, the document is the same.
    QVERIFY(m_config->toJson() == saved);
    const QByteArray first = readFile(configDir() + "MainDlg_config.json");
    QVERIFY(m_config->saveConfig());
    QCOMPARE(readFile(configDir() + "MainDlg_config.json"), first);
}

void TestMainDlgConfig::savedFileLayout()
{
    m_config->m_roamingTitle = QString::fromUtf8("展厅");
    QVERIFY(m_config->saveConfig());
    const QByteArray text = readFile(configDir() + "MainDlg_config.json");
    QVERIFY(text.contains(QString::fromUtf8("\"roaming_title\" : \"展厅\"").toUtf8()));
    QVERIFY(!text.contains("\\u"));
    QVERIFY(text.endsWith("}\n"));
    // Three spaces of indentation and a space on both sides of the colon. The test with a second
    // writer edits the file as text and depends on this form.
    QVERIFY(text.contains("\n   \"OpenOutput\" : true,"));
    // No menu entries: no "menu_list" member at all.
    QVERIFY(!text.contains("menu_list"));
    // Keys in byte order: capitals first.
    QVERIFY(text.indexOf("\"OpenOutput\"") < text.indexOf("\"bgMusic\""));
    QVERIFY(text.indexOf("\"bgMusic\"") < text.indexOf("\"changeFov\""));
    QVERIFY(text.indexOf("\"use_website\"") > text.indexOf("\"ui_layout\""));
}

void TestMainDlgConfig::missingKeysReadAsEmptyNotDefault()
{
    // Written by hand with few members. The first menu entry has no linkType, and two values have
    // the wrong type on purpose.
    writeFile(configDir() + "MainDlg_config.json",
              "{ \"pad\": { \"previousScene\": true },\n"
              "  \"menu_list\": [ { \"title\": \"A\", \"titleType\": \"text\", \"url\": \"u\" },\n"
              "                  { \"title\": \"B\", \"titleType\": \"text\", \"url\": \"m\", \"linkType\": \"mail\" } ],\n"
              "  \"roaming_title\": 5, \"lazyType\": \"yes\" }\n");
    m_config->loadConfig();
    QVERIFY(m_config->m_loaded);
    QVERIFY(m_config->m_pad.previousScene);
    QVERIFY(!m_config->m_pad.nextScene);
    // The first entry's missing linkType is read as "url"; the second keeps its "mail".
    QCOMPARE(m_config->m_menuList,
             (QStringList{"A", "text", "u", "url", "B", "text", "m", "mail"}));
    // Missing members of the new file read as 0 / false, not as the defaults.
    QCOMPARE(m_config->m_lazyTime, 0);
    QCOMPARE(m_config->m_changeSceneTime, 0);
    QVERIFY(!m_config->m_openOutput);
    QVERIFY(!m_config->m_changeTilt);
    // Values of another type are converted as the JSON library does, and
    // what it cannot convert reads as empty instead of throwing.
    QCOMPARE(m_config->m_roamingTitle, QStringLiteral("5"));
    // "yes" cannot be converted to a boolean, so it reads as false although the default is true.
    QVERIFY(!m_config->m_lazyType);
}

void TestMainDlgConfig::iconStyleName_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    // Without icon_style the stored name is taken as it stands.
    QTest::newRow("no icon_style") << QByteArray("{\"icon_style_overview\": \"s05\"}") << "s05" << 0;
    // With icon_style the name is built from the number, 3 giving "s03", and the stored "s05"
    // loses.
    QTest::newRow("icon_style 3") << QByteArray("{\"icon_style\": 3, \"icon_style_overview\": \"s05\"}") << "s03" << 3;
    QTest::newRow("neither") << QByteArray("{}") << "" << 0;
}

void TestMainDlgConfig::iconStyleName()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, name);
    QFETCH(int, style);
    writeFile(configDir() + "MainDlg_config.json", json);
    m_config->loadConfig();
    QCOMPARE(m_config->m_iconStyleName, name);
    QCOMPARE(m_config->m_iconStyle, style);
}

void TestMainDlgConfig::olderFilesAreStillRead()
{
    // The old format splits the settings in two: this file gives the skin, issue_config.json the
    // publishing values. A tour title in here must not win over the one there.
    writeFile(configDir() + "make_config.json",
              "{ \"pc\": { \"map\": true }, \"ui_layout\": 2, \"logoSrc\": \"./Logo/x.png\",\n"
              "  \"roaming_title\": \"ignored here\", \"menu_list\": [ { \"title\": \"M\" } ] }");
    writeFile(configDir() + "issue_config.json",
              "{ \"roaming_title\": \"Old tour\", \"file_name\": \"old\", \"issue_to_VR\": true,\n"
              "  \"bgMusic\": { \"src\": \"a.mp3\", \"loop\": true }, \"OpenOutput\": false }");
    QSignalSpy loadEnd(m_config, &MainDlgConfig::sigLoadEnd);
    m_config->loadConfig();
    QCOMPARE(loadEnd.count(), 1);
    QVERIFY(m_config->m_loaded);
    QVERIFY(m_config->m_pc.map);
    // From the skin file, while the title and file name below come from the publish file.
    QCOMPARE(m_config->m_uiLayout, 2);
    QCOMPARE(m_config->m_logoSrc, QStringLiteral("./Logo/x.png"));
    QCOMPARE(m_config->m_roamingTitle, QStringLiteral("Old tour"));
    QCOMPARE(m_config->m_fileName, QStringLiteral("old"));
    QVERIFY(m_config->m_issueToVR && m_config->m_bgMusicLoop);
    QCOMPARE(m_config->m_bgMusicSrc, QStringLiteral("a.mp3"));
    // Not part of the old format: the defaults stay.
    QVERIFY(m_config->m_openOutput);
    // The old publish file has no auto-rotation member at all, so the defaults remain; compare the
    // end of this test.
    QCOMPARE(m_config->m_lazyTime, 3);
    QCOMPARE(m_config->m_changeSceneTime, 40);

    // The next save writes the new file, which wins from then on.
    m_config->m_roamingTitle = QStringLiteral("New tour");
    QVERIFY(m_config->saveConfig());
    // Both old files are still in the folder, so "New tour" shows that the new file is preferred.
    m_config->loadConfig();
    QCOMPARE(m_config->m_roamingTitle, QStringLiteral("New tour"));
    // Came from the old skin file and was carried into the new one by the save.
    QCOMPARE(m_config->m_uiLayout, 2);

    // An old publish file with the auto-rotation members takes them.
    QFile::remove(configDir() + "MainDlg_config.json");
    writeFile(configDir() + "issue_config.json", "{ \"lazyType\": false, \"changeSceneTime\": 9 }");
    m_config->loadConfig();
    QVERIFY(!m_config->m_lazyType);
    QCOMPARE(m_config->m_changeSceneTime, 9);
    // This old file has some of the auto-rotation members, so the one it lacks reads as 0 and not
    // as the default 3.
    QCOMPARE(m_config->m_lazyTime, 0);
}

void TestMainDlgConfig::olderSkinFileAloneIsNotLoaded()
{
    writeFile(configDir() + "make_config.json", "{ \"ui_layout\": 2 }");
    QSignalSpy loadEnd(m_config, &MainDlgConfig::sigLoadEnd);
    m_config->loadConfig();
    QCOMPARE(loadEnd.count(), 1);
    // The skin values are taken over, but without the publish file the settings do not count as
    // loaded.
    QVERIFY(!m_config->m_loaded);
    QCOMPARE(m_config->m_uiLayout, 2);
}

void TestMainDlgConfig::brokenFileLeavesDefaults()
{
    // Cut off after a complete member: the 2 must not be taken from a document that does not
    // parse.
    writeFile(configDir() + "MainDlg_config.json", "{ \"ui_layout\": 2, ");
    QSignalSpy loadEnd(m_config, &MainDlgConfig::sigLoadEnd);
    m_config->loadConfig();
    QCOMPARE(loadEnd.count(), 1);
    QVERIFY(!m_config->m_loaded);
    QCOMPARE(m_config->m_uiLayout, 0);
    QCOMPARE(m_config->m_lazyTime, 3);

    // Valid JSON, but an array where an object is needed; this counts as not loaded too, and the
    // end is still announced.
    writeFile(configDir() + "MainDlg_config.json", "[1, 2]");
    m_config->loadConfig();
    QVERIFY(!m_config->m_loaded);
    QCOMPARE(loadEnd.count(), 2);
}

void TestMainDlgConfig::defaultMenuForOldProjects()
{
    writeFile(configDir() + "MainDlg_config.json", "{ \"ui_layout\": 1 }");
    // Set before loading, because the load decides by the version whether a missing menu is filled
    // in.
    ProjectManger::instance()->m_projectVersion = QStringLiteral("1.1.0.180101");
    m_config->loadConfig();
    // Four default entries of four strings, so entry n has its title at index 4 * n: "Contact Us"
    // at 4, "About Us" at 8, with the first one's link kind at 7.
    QCOMPARE(m_config->m_menuList.size(), 16);
    QCOMPARE(m_config->m_menuList.mid(0, 2), (QStringList{"./Logo/zlv_logo.png", "pic"}));
    QCOMPARE(m_config->m_menuList.at(4), QStringLiteral("Contact Us"));
    QCOMPARE(m_config->m_menuList.at(7), QStringLiteral("tel")); // home edition
    QCOMPARE(m_config->m_menuList.at(8), QStringLiteral("About Us"));
    QCOMPARE(m_config->m_menuList.at(12), QStringLiteral("About ZLV"));
    // The first default entry points into this folder, so loading has to create it.
    QVERIFY(QFileInfo(m_dir->path() + "/Logo").isDir());

    // A current project keeps an empty menu.
    ProjectManger::instance()->m_projectVersion = QStringLiteral("1.30.201112");
    m_config->loadConfig();
    // The same file gives no menu now; the one filled in by the load before must not linger
    // either.
    QVERIFY(m_config->m_menuList.isEmpty());
}

void TestMainDlgConfig::oldProjectKeepsItsOwnLogo_data()
{
    QTest::addColumn<QString>("projectVersion");
    QTest::addColumn<bool>("ownLogo");
    QTest::newRow("no version, own logo") << QString() << true;
    QTest::newRow("older version, own logo") << "1.1.0.180101" << true;
    QTest::newRow("no version, no logo: the default one") << QString() << false;
}

void TestMainDlgConfig::oldProjectKeepsItsOwnLogo()
{
    QFETCH(QString, projectVersion);
    QFETCH(bool, ownLogo);
    const QString defaultLogo = ZLVFileUtils::getSkinImagePath() + "zlv_logo.png";
    // If the default logo could not be found there would be nothing to copy, and the rows with an
    // own logo would pass without proving anything.
    QVERIFY2(QFile::exists(defaultLogo), "without the default logo beside the test it could not be written over");
    // The project's logo has the very name of the default one, which is what puts it at risk when
    // the default menu is added.
    const QString logo = m_dir->path() + "/Logo/zlv_logo.png";
    if (ownLogo) {
        QVERIFY(QDir().mkpath(m_dir->path() + "/Logo"));
        writeFile(logo, "the user's own logo");
    }
    // An old project's settings: no menu_list.
    writeFile(configDir() + "MainDlg_config.json", "{ \"ui_layout\": 1 }");
    ProjectManger::instance()->m_projectVersion = projectVersion;
    m_config->loadConfig();

    QCOMPARE(m_config->m_menuList.size(), 16);
    // An own logo keeps its bytes; without one, the file must be a copy of the default.
    QCOMPARE(readFile(logo), ownLogo ? QByteArray("the user's own logo") : readFile(defaultLogo));
}

void TestMainDlgConfig::copyPublishesIntoItsOwnFolder()
{
    const QString original = m_dir->path();
    m_config->m_issueAddress = original + "/Output";
    m_config->m_roamingTitle = "Garden";
    QVERIFY(m_config->saveConfig());

    QTemporaryDir elsewhere;
    const QString copy = elsewhere.path() + "/Copy";
    WorkerJob job;
    job.m_savePath = copy;
    QSignalSpy errors(&job, &WorkerJob::error);
    // The preparation comes before the copy itself. Both are called directly, with no worker
    // thread started by the test.
    job.prepareSaveAs();
    job.onSaveAsProject();
    QCOMPARE(errors.count(), 0);

    tourfixture::openProject(copy);
    m_config->loadConfig();
    // Saved with the original's Output folder, read in the copy as the copy's own: publishing from
    // the copy must not write into the original.
    QCOMPARE(m_config->m_issueAddress, copy + "/Output");
    QCOMPARE(m_config->m_roamingTitle, QString("Garden"));

    tourfixture::openProject(original);
    m_config->loadConfig();
    // Saving the copy leaves the original's address alone.
    QCOMPARE(m_config->m_issueAddress, original + "/Output");
}

void TestMainDlgConfig::placesInsideTheProjectMoveWithIt_data()
{
    QTest::addColumn<QString>("stored"); // {proj}: the project folder as it was
    QTest::addColumn<QString>("read");   // {proj}: the project folder where it is now
    QTest::addColumn<QString>("written");
    QTest::newRow("its Output folder, as this version keeps it") << "./Output" << "{proj}/Output" << "./Output";
    // Older versions kept the full path; it still reads as the same folder.
    QTest::newRow("its Output folder, as a full path") << "{proj}/Output" << "{proj}/Output" << "./Output";
    QTest::newRow("a folder outside, as a full path") << "{out}/tours" << "{out}/tours" << "{out}/tours";
    // The path begins with the project's as text but names a sibling folder, so it must stay a
    // full path.
    QTest::newRow("a sibling with a longer name") << "{proj}2/Output" << "{proj}2/Output" << "{proj}2/Output";
}

void TestMainDlgConfig::placesInsideTheProjectMoveWithIt()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QFETCH(QString, written);
    const QString project = m_dir->path();
    QTemporaryDir outside;
    // The text is taken by value because replace changes it. The project folder is a parameter, so
    // one row can be expanded for the old place and for the new one.
    const auto expand = [&](QString text, const QString& proj) {
        return text.replace("{proj}", proj).replace("{out}", outside.path());
    };

    // Saved where the project is now.
    m_config->m_issueAddress = expand(read, project);
    // A full path in memory; the saved file must hold it relative to the project.
    m_config->m_logoSrc = project + "/Logo/brand.png";
    QVERIFY(m_config->saveConfig());
    Json::Value saved;
    // Read as raw JSON, not through loadConfig, which would turn the relative path back into a
    // full one and hide what was stored.
    QVERIFY(ZLVJson::parse(readFile(configDir() + "MainDlg_config.json"), &saved));
    QCOMPARE(ZLVJson::toQString(saved["issue_adress"]), expand(written, project));
    // No folder of this computer in the project's settings.
    QCOMPARE(ZLVJson::toQString(saved["logoSrc"]), QStringLiteral("./Logo/brand.png"));
    // What is stored reads as the same folder where the project is.
    Json::Value settings(Json::objectValue);
    // The key is spelled with one d in the settings files; another spelling would no longer find
    // stored values.
    settings["issue_adress"] = ZLVJson::fromQString(expand(stored, project));
    writeFile(configDir() + "MainDlg_config.json", ZLVJson::toStyledBytes(settings));
    m_config->loadConfig();
    QCOMPARE(m_config->m_issueAddress, expand(read, project));

    // The folder moved: what was stored reads against where it is now.
    QTemporaryDir moved;
    const QString now = moved.path() + "/Moved tour";
    QVERIFY(QDir().mkpath(now + "/Config"));
    writeFile(now + "/Config/MainDlg_config.json", ZLVJson::toStyledBytes(settings));
    tourfixture::openProject(now);
    m_config->loadConfig();
    // Just the "./" form follows the move: "./Output" becomes the Output folder at the new place,
    // while a full path still names the folder where the project was.
    const QString expected = stored.startsWith("./") ? expand(read, now) : expand(stored, project);
    QCOMPARE(m_config->m_issueAddress, expected);
    // The moved folder is deleted when this function returns, so the first project is opened again
    // for cleanup to close.
    tourfixture::openProject(project);
}

void TestMainDlgConfig::unwritableFileIsReported()
{
    // The settings file's place is taken by a folder: the write fails as a
    // whole, is reported, and leaves no temporary file behind.
    QVERIFY(QDir().mkpath(configDir() + "MainDlg_config.json"));
    QSignalSpy failed(m_config, &MainDlgConfig::sigSaveFailed);
    // The failure comes back in three ways: the return value, the signal with the file's path, and
    // the text of saveError.
    QVERIFY(!m_config->saveConfig());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), configDir() + "MainDlg_config.json");
    QVERIFY(!m_config->saveError().isEmpty());
    QCOMPARE(QDir(configDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"MainDlg_config.json"});

    // No Config folder at all.
    QVERIFY(QDir(configDir()).removeRecursively());
    writeFile(m_dir->path() + "/Config", "not a folder");
    QVERIFY(!m_config->saveConfig());
    QCOMPARE(failed.count(), 2);
}

void TestMainDlgConfig::fullDiskKeepsTheSettingsFile_data()
{
    QTest::addColumn<int>("limit");
    // The limit is a size in bytes: the first row stops the write at once, the second after part
    // of the document.
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("part fits") << 200;
}

void TestMainDlgConfig::fullDiskKeepsTheSettingsFile()
{
    QFETCH(int, limit);
    const QString path = configDir() + "MainDlg_config.json";
    QVERIFY(m_config->saveConfig());
    const QByteArray before = readFile(path);
    // A document that fits the limit would be saved normally and the test would prove nothing.
    QVERIFY(before.size() > limit);

    m_config->m_roamingTitle = QStringLiteral("changed since");
    // Reported as not written, in the child that met the full disk.
    const int exitCode = zlvtest::runWithFileSizeLimit(limit, [this]() {
        // The result is false when the save failed and also left an error text, the outcome wanted
        // here.
        const bool saved = m_config->saveConfig();
        return saved || m_config->saveError().isEmpty();
    });
    QCOMPARE(exitCode, 1);
    // The earlier file is intact to the byte: neither emptied nor cut at the limit.
    QCOMPARE(readFile(path), before);
}

// A second instance of the program, idle on the same project, saves its
// settings at every autosave: it must never put back what it read over what
// the other one wrote since.
void TestMainDlgConfig::anotherWritersSettingsAreNotWrittenOver()
{
    const QString path = m_config->settingsFilePath();
    QVERIFY(m_config->saveConfig());
    QByteArray theirs = readFile(path);
    // Works on the exact text of the saved layout and the default of 3. The next check catches the
    // case where nothing was found to replace.
    theirs.replace("\"lazyTime\" : 3", "\"lazyTime\" : 12");
    QVERIFY(theirs != readFile(path));
    // The extra line end is something this program does not write itself, so it would vanish in
    // any rewrite.
    writeFile(path, theirs + "\n");

    m_config->m_changeSceneTime = 55; // this instance's own change
    QVERIFY(!m_config->saveConfig());
    // Lets a caller tell this refusal from an ordinary write failure.
    QVERIFY(m_config->changedOnDisk());
    QCOMPARE(readFile(path), theirs + "\n");
    // Nothing changed here either: still nothing is written over theirs.
    QVERIFY(!m_config->saveConfig());
    QCOMPARE(readFile(path), theirs + "\n");

    // The user chose to keep theirs... or, as here, to write over it.
    QVERIFY(m_config->overwriteChangedConfig());
    // Once the overwrite is asked for, this instance's value is in the file, and both the conflict
    // and the unsaved state are over.
    QVERIFY(readFile(path).contains("\"changeSceneTime\" : 55"));
    QVERIFY(!m_config->changedOnDisk());
    QVERIFY(!m_config->isModified());
}

void TestMainDlgConfig::unchangedSettingsAreNotWrittenAgain()
{
    const QString path = m_config->settingsFilePath();
    QVERIFY(m_config->saveConfig());
    const auto written = identityOf(path);
    // Rules out {0, 0}, with which the comparison below would hold for a file that cannot be
    // examined.
    QVERIFY(written.first != 0);
    QVERIFY(!m_config->isModified());
    // Returns true without writing: having nothing to save counts as success.
    QVERIFY(m_config->saveConfig());
    QCOMPARE(identityOf(path), written);

    m_config->m_lazyTime = 8;
    QVERIFY(m_config->isModified());
    QVERIFY(m_config->saveConfig());
    // A real change must write again, giving the file another inode or a later time.
    QVERIFY(identityOf(path) != written);
    QVERIFY(!m_config->isModified());
}

void TestMainDlgConfig::editsApplyTheRulesAndSayWhatChanged()
{
    // Edits are announced by the project manager, not by the settings object, so the spy sits
    // there.
    QSignalSpy changes(ProjectManger::instance(), &ProjectManger::sigModelChanged);
    // Returns the fields announced since the last call and empties the spy, so each comparison
    // covers just the edits before it. A change of another subject becomes "?" and fails the
    // comparison.
    const auto fields = [&changes]() {
        QStringList out;
        for (const QList<QVariant>& change : qAsConst(changes)) {
            const auto announced = change.at(0).value<ModelChange>();
            out << (announced.subject == ModelChange::Subject::TourSettings ? announced.field : QStringLiteral("?"));
        }
        changes.clear();
        return out;
    };
    // Goes through the button table with its pointers to members, so the names come in table
    // order, not in the order they were switched on.
    const auto phoneShown = [this]() {
        QStringList out;
        for (const NavButton<PhoneNavFlags>& button : NavButtons::phone().buttons) {
            if (m_config->m_phone.*button.flag)
                out << QLatin1String(button.key);
        }
        return out;
    };

    // A bar's box shows or hides its buttons with it; the phone's bar comes
    // back with the buttons a new project starts with.
    m_config->setPcShown(true);
    QVERIFY(m_config->m_pc.type && m_config->m_pc.autoRotate && m_config->m_pc.zoomin && m_config->m_pc.reset);
    m_config->setPadShown(true);
    m_config->setPadShown(false);
    QVERIFY(!m_config->m_pad.type && !m_config->m_pad.gyroscope && !m_config->m_pad.littlePlanet);
    m_config->setPhoneShown(true);
    QVERIFY(m_config->m_phone.type);
    QCOMPARE(phoneShown(), (QStringList{"VRModel", "gyroscope", "map", "thumbnail", "littlePlanet"}));
    // One announcement per call, however many buttons changed with the bar.
    QCOMPARE(fields(), (QStringList{"pc", "pad", "pad", "phone"}));

    // At most five phone buttons: a sixth is refused and nothing changes.
    QVERIFY(!m_config->setPhoneButton("nextScene", true));
    // Already shown: accepted without counting as a sixth button and without an announcement.
    QVERIFY(m_config->setPhoneButton("map", true));
    QVERIFY(m_config->setPhoneButton("VRModel", false));
    // Accepted now, since hiding VRModel brought the count from five to four.
    QVERIFY(m_config->setPhoneButton("nextScene", true));
    QCOMPARE(phoneShown(), (QStringList{"gyroscope", "map", "thumbnail", "nextScene", "littlePlanet"}));
    // Four calls, two announcements: the refused button and the one already shown give none.
    QCOMPARE(fields(), (QStringList{"phone", "phone"}));

    // Switched either way, idle rotation turns its three actions on.
    m_config->setRestoreTilt(false);
    m_config->setChangeScene(false);
    // Tilt and scene change were switched off just before and come back on, though the rotation
    // itself is switched off. One announcement, lazyType, stands for all of it.
    m_config->switchIdleRotation(false);
    QVERIFY(!m_config->m_lazyType && m_config->m_changeTilt && m_config->m_changeFov && m_config->m_changeScene);
    // The times stay within what the page offers.
    m_config->setSceneSeconds(2);
    m_config->setIdleSeconds(500);
    // 2 is raised to the lower bound of 5, and 500 is cut to the upper bound of 99.
    QCOMPARE(m_config->m_changeSceneTime, 5);
    QCOMPARE(m_config->m_lazyTime, 99);
    m_config->setTourTitle(QStringLiteral("Harbour"));
    // The same title again is no change, which is why roaming_title appears once in the list
    // below.
    m_config->setTourTitle(QStringLiteral("Harbour"));
    m_config->setMenuEntries(QStringList{"Home", "text", "https://home.example/", "url"});
    QCOMPARE(fields(),
             (QStringList{"changeTilt", "changeScene", "lazyType", "changeSceneTime", "lazyTime", "roaming_title",
                          "menu_list"}));
    // Each edit is what the settings file writes.
    const QByteArray text = m_config->settingsText();
    QVERIFY(text.contains("\"roaming_title\" : \"Harbour\""));
    QVERIFY(text.contains("\"changeSceneTime\" : 5"));
}

void TestMainDlgConfig::settlingANewProjectGivesThePagesDefaults()
{
    // The pages settle the settings once they are read, as the window's do.
    connect(m_config, &MainDlgConfig::sigLoadEnd, m_config, [this] {
        // Connected with m_config as context, so the connection ends when cleanup destroys it and
        // does not reach other tests.
        m_config->settleSkinSettings();
        m_config->settlePublishSettings();
    });
    m_config->loadConfig();
    // Settling fills in values but does not turn a project without a settings file into a loaded
    // one.
    QVERIFY(!m_config->m_loaded);
    QVERIFY(m_config->m_pc.type && m_config->m_pc.autoRotate);
    QVERIFY(m_config->m_phone.VRModel && !m_config->m_phone.nextScene);
    QCOMPARE(m_config->m_uiLayout, 4);
    // A new project gets the default menu here, unlike stored settings without one, which stay
    // empty in the next test.
    QCOMPARE(m_config->m_menuList, MainDlgConfig::defaultMenuEntries());
    QCOMPARE(m_config->m_roamingTitle, QStringLiteral("tour"));
    QCOMPARE(m_config->m_fileName, QStringLiteral("tour"));
    QCOMPARE(m_config->m_issueAddress, m_dir->path() + "/Output");
    QCOMPARE(m_config->m_unitName, QStringLiteral("Orlavi"));
    QCOMPARE(m_config->m_logoPosition, QStringLiteral("center"));
    // The default menu's logo is the project's own file.
    QVERIFY(QFileInfo(m_dir->path() + "/Logo/zlv_logo.png").size() > 0);
    // Settled while they load, the settings are what was read: nothing to save.
    QVERIFY(!m_config->isModified());
}

void TestMainDlgConfig::settlingStoredSettingsKeepsWhatThePagesCanShow()
{
    // Nearly every value lies outside what the pages offer: seven phone buttons where five are
    // allowed, unknown styles and layouts, a negative position, times below their bounds.
    // menu_style and the links are good and must be kept.
    writeFile(configDir() + "MainDlg_config.json",
              "{ \"phone\": { \"type\": true, \"VRModel\": true, \"gyroscope\": true, \"reset\": true,\n"
              "    \"map\": true, \"thumbnail\": true, \"previousScene\": true, \"littlePlanet\": true },\n"
              "  \"icon_style\": 30, \"ui_layout\": 9, \"menu_pos\": -2, \"menu_style\": 2,\n"
              "  \"logoSrc\": \"/elsewhere/mark.png\", \"logoPosition\": \"middle\", \"logoHref\": \"https://logo.example/\",\n"
              "  \"issue_adress\": \"/srv//tours\", \"lazyTime\": -4, \"changeSceneTime\": 1, \"issue_to_VR\": true,\n"
              "  \"roaming_title\": \"Old town\" }");
    m_config->loadConfig();
    QVERIFY(m_config->m_loaded);

    // The result is the number of phone buttons taken away, 7 - 5 = 2. The first five in table
    // order stay, so previousScene and littlePlanet go.
    QCOMPARE(m_config->settleSkinSettings(), 2);
    QVERIFY(m_config->m_phone.VRModel && m_config->m_phone.thumbnail);
    QVERIFY(!m_config->m_phone.previousScene && !m_config->m_phone.littlePlanet);
    // Out of range falls back to 0 and not to the nearest bound: 30 and 9 become 0, as does -2,
    // while the valid menu_style 2 stays.
    QCOMPARE(m_config->m_iconStyle, 0);
    QCOMPARE(m_config->m_uiLayout, 0);
    QCOMPARE(m_config->m_menuPos, 0);
    QCOMPARE(m_config->m_menuStyle, 2);
    QVERIFY(m_config->m_menuList.isEmpty());

    m_config->settlePublishSettings();
    // A logo path outside the project is turned to the project's Logo folder, keeping the file
    // name.
    QCOMPARE(m_config->m_logoSrc, m_dir->path() + "/Logo/mark.png");
    QCOMPARE(m_config->m_logoPosition, QStringLiteral("center"));
    QCOMPARE(m_config->m_logoHref, QStringLiteral("https://logo.example/"));
    // The doubled slash is tidied; the folder outside the project is kept, not replaced by Output.
    QCOMPARE(m_config->m_issueAddress, QStringLiteral("/srv/tours"));
    QCOMPARE(m_config->m_roamingTitle, QStringLiteral("Old town"));
    // Times go to their nearest bound: -4 becomes 0 and 1 becomes 5.
    QCOMPARE(m_config->m_lazyTime, 0);
    QCOMPARE(m_config->m_changeSceneTime, 5);
    // Stored as true, yet settling switches it off.
    QVERIFY(!m_config->m_issueToVR);
    // Settled again, nothing more changes.
    const QByteArray settled = m_config->settingsText();
    // No button is left to take away, and the text must match to the byte, so settling at each
    // load cannot make the settings drift.
    QCOMPARE(m_config->settleSkinSettings(), 0);
    m_config->settlePublishSettings();
    QCOMPARE(m_config->settingsText(), settled);
}

ZLV_TEST_GUILESS_MAIN(TestMainDlgConfig)
#include "tst_maindlgconfig.moc"
