/*
 * Checks how the settings are read, kept and written back by taking the ConfigData singleton
 * through whole lives. A typical case writes the file's text, lets instance() load it, looks at
 * the fields, and then deletes the instance and compares the bytes it saved. The per-version
 * settings in config.conf have their own loadConf and saveConf calls, apart from that cycle. The
 * application version and the global customIconStates outlive the instance, so they are put back
 * between cases.
 */
#include "configdata.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QtTest>

#include "zlvtestmain.h"

// The settings object is a singleton that reads its file on first use and
// writes it when deleted; every case starts from no file and ends with the
// instance deleted.
class TestConfigData : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run, so project files made in one case still exist in later ones; the
    // cases use differing names.
    QTemporaryDir m_projects;

    static QString configFile() { return ConfigData::getConfigFilePath(); }

    static void writeConfigFile(const QByteArray& text)
    {
        QFile file(configFile());
        // A failed check returns from this helper alone. The case is marked as failed but goes on
        // with whatever file is there.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    static QByteArray readConfigFile()
    {
        QFile file(configFile());
        // A missing file and an empty one both give an empty array, so a test for absent text
        // should also look for something that must be there.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

    // An existing project file in the temporary folder.
    QString makeProject(const QString& name)
    {
        const QString path = m_projects.path() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The content is a bare object, since the recent list cares whether the file exists.
        // Without the file, the entry would be dropped on reading or saving.
        file.write("{}");
        return path;
    }

    // With no instance alive, this first creates one, which reads the file and writes it again on
    // deletion. Calling it twice is therefore harmless, but a settings file exists afterwards.
    static void deleteInstance() { delete ConfigData::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_projects.isValid());
        RunTimeInfo::instance()->setEdition(1);
        // The version becomes a folder name in the path of config.conf, so it must be set before a
        // case asks for that path.
        RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.30.201112"));
    }

    void cleanup()
    {
        deleteInstance(); // also after a failed case, so the next one starts afresh
        // Comes after the instance is deleted, because that deletion writes the file again. The
        // other way round, the next case would find old settings.
        QFile::remove(configFile());
        QFile::remove(ConfigData::getConfPath());
        customIconStates.clear();
    }

    void filesLieInTheSettingsFolder()
    {
        QCOMPARE(ConfigData::getConfigFilePath(),
                 ZLVFileUtils::getConfigPath() + QStringLiteral("zlv_config.conf"));
        QVERIFY(ZLVFileUtils::getConfigPath().endsWith(QLatin1String("/VERSION_HOME/")));
        const QString conf = ConfigData::getConfPath();
        // The main settings file is shared by versions, while config.conf lies in a folder named
        // after the running version.
        QCOMPARE(conf, ZLVFileUtils::getConfigPath() + QStringLiteral("1.30.201112/config.conf"));
        // Asking for the path is enough to have the folder made, so a later save finds it.
        QVERIFY(QFileInfo(QFileInfo(conf).path()).isDir());
    }

    void firstRunGivesStartValues()
    {
        QVERIFY(!QFile::exists(configFile()));
        ConfigData* config = ConfigData::instance();
        QVERIFY(config->getRecentProjects().isEmpty());
        QVERIFY(config->m_lastProjectPath.isEmpty());
        QVERIFY(config->m_projectPath.isEmpty());
        QVERIFY(config->getImagePath().isEmpty());
        QVERIFY(config->getMusicPath().isEmpty());
        QVERIFY(config->getVideoPath().isEmpty());
        QCOMPARE(config->m_language, 0);
        QVERIFY(!config->m_initSysLanguage);
        QVERIFY(!config->m_ignoreUpdateDlg);
        // The per-version file isn't part of what instance() is checked for above; it is loaded by
        // this call, and a missing one must leave the flag off.
        config->loadConf();
        QVERIFY(!config->m_isRelevanceFile);
        QVERIFY(config->m_iconCustoms.isEmpty());
        QVERIFY(config->m_skinCustoms.isEmpty());
        deleteInstance();
    }

    void unreadableFileKeepsStartValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The text breaks off after a complete language entry. Language must still be 0
        // afterwards, so nothing read before the error may be kept.
        QTest::newRow("not json") << QByteArray("{\"language\": 3, \"initsyslanguage\": tru");
        QTest::newRow("array root") << QByteArray("[1, 2]");
        QTest::newRow("empty") << QByteArray();
        // These entries are valid on their own and would show as language 3 and a last project of
        // /x if the file were accepted, so the rows can't pass by having nothing to read.
        const QByteArray read = "{\"language\": 3, \"initsyslanguage\": true, \"last_project_path\": \"/x\", ";
        // Counting the root object, the two rows nest 1002 and 1001 levels deep. Both are
        // well-formed, so it is the depth that has to be refused.
        QTest::newRow("1001 nested arrays") << read + "\"skin_custom\": " + QByteArray(1001, '[')
                                                   + QByteArray(1001, ']') + "}";
        QTest::newRow("1000 nested objects") << read + "\"icon_custom\": " + QByteArray("{\"a\":").repeated(1000)
                                                    + "1" + QByteArray(1000, '}') + "}";
    }
    void unreadableFileKeepsStartValues()
    {
        QFETCH(QByteArray, text);
        writeConfigFile(text);
        ConfigData* config = ConfigData::instance();
        QCOMPARE(config->m_language, 0);
        QVERIFY(config->getRecentProjects().isEmpty());
        QVERIFY(config->m_lastProjectPath.isEmpty());
        deleteInstance();
    }

    void languageNeedsTheSystemLanguageFlag_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("language");
        QTest::newRow("flag true") << QByteArray("{\"initsyslanguage\": true, \"language\": 3}") << 3;
        // The number 3 is in the file, yet it must be ignored: without the flag the stored
        // language doesn't count as chosen, and the start value 0 stays.
        QTest::newRow("flag false") << QByteArray("{\"initsyslanguage\": false, \"language\": 3}") << 0;
        QTest::newRow("flag missing") << QByteArray("{\"language\": 3}") << 0;
        QTest::newRow("language missing") << QByteArray("{\"initsyslanguage\": true}") << 0;
    }
    void languageNeedsTheSystemLanguageFlag()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, language);
        writeConfigFile(text);
        QCOMPARE(ConfigData::instance()->m_language, language);
        deleteInstance();
    }

    // The written file: one tab per level, keys in byte order, raw UTF-8,
    // recent projects in path order.
    void writtenFileLayout()
    {
        const QString older = makeProject(QStringLiteral("b.zlv"));
        const QString newer = makeProject(QStringLiteral("全景.zlv"));
        ConfigData* config = ConfigData::instance();
        // The newer project is added first, so the expected order of older before newer can't come
        // from the order of the calls.
        config->addRecentProject(newer, QStringLiteral("2020-11-12 10:00:00.000"));
        config->addRecentProject(older, QStringLiteral("2020-11-12 09:00:00.000"));
        config->m_lastProjectPath = newer;
        config->m_projectPath = QStringLiteral("/data/tours");
        config->setImagePath(QStringLiteral("/data/pics"));
        config->setMusicPath(QStringLiteral("/data/music"));
        config->m_language = 2;
        config->m_ignoreUpdateDlg = true;
        config->m_iconCustoms.append(new IconCustomData(5, QStringLiteral("n.png"), QStringLiteral("a.png"), true));
        // Deliberately not ascending: the file must show 3 before 1, as the list's own order is
        // what is kept.
        config->m_skinCustoms = {3, 1};
        deleteInstance();

        const QByteArray expected = QStringLiteral(
            "{\n"
            "\t\"Ignore_Update_dlg\" : true,\n"
            "\t\"icon_custom\" : [\n"
            "\t\t{\n"
            "\t\t\t\"active\" : \"a.png\",\n"
            "\t\t\t\"dynamic\" : true,\n"
            "\t\t\t\"pic\" : \"n.png\",\n"
            "\t\t\t\"type\" : 5\n"
            "\t\t}\n"
            "\t],\n"
            "\t\"image_path\" : \"/data/pics\",\n"
            "\t\"initsyslanguage\" : true,\n"
            "\t\"language\" : 2,\n"
            "\t\"last_project_path\" : \"%2\",\n"
            "\t\"music_path\" : \"/data/music\",\n"
            "\t\"project_path\" : \"/data/tours\",\n"
            "\t\"recently_project\" : [\n"
            "\t\t{\n"
            "\t\t\t\"create_time\" : \"2020-11-12 09:00:00.000\",\n"
            "\t\t\t\"project_name\" : \"%1\"\n"
            "\t\t},\n"
            "\t\t{\n"
            "\t\t\t\"create_time\" : \"2020-11-12 10:00:00.000\",\n"
            "\t\t\t\"project_name\" : \"%2\"\n"
            "\t\t}\n"
            "\t],\n"
            "\t\"skin_custom\" : [ 3, 1 ],\n"
            "\t\"video_Path\" : \"\"\n"
            "}\n").arg(older, newer).toUtf8();
        QCOMPARE(readConfigFile(), expected);
    }

    void emptyListsWriteNoArrayKeys()
    {
        // Creating the instance and deleting it at once is a whole run without changes, which
        // still writes a file.
        ConfigData::instance();
        deleteInstance();
        const QByteArray text = readConfigFile();
        QVERIFY(text.contains("\"initsyslanguage\" : true"));
        // The keys must be absent altogether, not present with an empty array or null.
        QVERIFY(!text.contains("icon_custom"));
        QVERIFY(!text.contains("skin_custom"));
        QVERIFY(!text.contains("recently_project"));
    }

    void settingsSurviveARun()
    {
        const QString project = makeProject(QStringLiteral("tour.zlv"));
        ConfigData* config = ConfigData::instance();
        config->addRecentProject(project, QStringLiteral("2021-01-01 00:00:00.000"));
        config->m_lastProjectPath = project;
        config->m_projectPath = QStringLiteral("/p");
        config->setImagePath(QStringLiteral("/i"));
        config->setMusicPath(QStringLiteral("/m"));
        config->m_language = 6;
        config->m_ignoreUpdateDlg = true;
        config->m_iconCustoms.append(new IconCustomData(0, QStringLiteral("p0.png"), QStringLiteral("a0.png"), false));
        config->m_iconCustoms.append(new IconCustomData(3, QStringLiteral("p3.gif"), QStringLiteral("a3.gif"), true));
        config->m_skinCustoms = {7, 2};
        deleteInstance();

        // A second instance reads what the first one wrote, so the values below have been through
        // the file and are not left over in memory.
        config = ConfigData::instance();
        QCOMPARE(config->getRecentProjects(), QStringList{project});
        QCOMPARE(config->m_lastProjectPath, project);
        QCOMPARE(config->m_projectPath, QStringLiteral("/p"));
        QCOMPARE(config->getImagePath(), QStringLiteral("/i"));
        QCOMPARE(config->getMusicPath(), QStringLiteral("/m"));
        QCOMPARE(config->m_language, 6);
        QVERIFY(config->m_initSysLanguage);
        QVERIFY(config->m_ignoreUpdateDlg);
        QCOMPARE(config->m_iconCustoms.size(), 2);
        // The second icon is checked in full because it differs from the first in each field, so
        // swapped or mixed entries would show.
        const IconCustomData* second = config->m_iconCustoms.at(1);
        QCOMPARE(second->type, 3);
        QCOMPARE(second->pic, QStringLiteral("p3.gif"));
        QCOMPARE(second->active, QStringLiteral("a3.gif"));
        QVERIFY(second->dynamic);
        QVERIFY(!config->m_iconCustoms.at(0)->dynamic);
        QCOMPARE(config->m_skinCustoms, (QList<int>{7, 2}));
        deleteInstance();
    }

    void videoPathIsKeptFromTheFile()
    {
        writeConfigFile("{\"video_Path\": \"/media/clips\"}");
        // No setter is used here: the path comes from the file and must be written back as it was,
        // or a save would lose it.
        QCOMPARE(ConfigData::instance()->getVideoPath(), QStringLiteral("/media/clips"));
        deleteInstance();
        QVERIFY(readConfigFile().contains("\"video_Path\" : \"/media/clips\""));
    }

    void iconsReadAreUnchangedAndForgottenAtTheEnd()
    {
        writeConfigFile("{\"icon_custom\": ["
                        "{\"type\": 1, \"pic\": \"a.png\", \"active\": \"b.png\", \"dynamic\": false},"
                        "{\"type\": 2, \"pic\": \"c.png\", \"active\": \"d.png\", \"dynamic\": true}]}");
        IconCustomData stale(0, QStringLiteral("x"), QStringLiteral("y"), false);
        // A leftover entry for an icon the configuration doesn't own. The size of 2 after loading
        // shows that reading starts the map afresh and does not add to it.
        customIconStates.insert(&stale, 3);

        ConfigData* config = ConfigData::instance();
        QCOMPARE(config->m_iconCustoms.size(), 2);
        QCOMPARE(customIconStates.size(), 2);
        for (IconCustomData* icon : qAsConst(config->m_iconCustoms)) {
            QVERIFY(customIconStates.contains(icon));
            // Icons that come from the file start with state 0, which keeps them apart from those
            // marked otherwise during the run.
            QCOMPARE(customIconStates.value(icon), 0);
        }
        customIconStates.insert(config->m_iconCustoms.first(), 2);
        deleteInstance();
        // The map is keyed by icon pointers, which mean nothing once the instance is gone, so no
        // entry may stay, not even one whose state was changed.
        QVERIFY(customIconStates.isEmpty());
    }

    // Icon picture names become paths in the HotPoint folders.
    void iconWithAPathForAName_data()
    {
        QTest::addColumn<QString>("pic");
        QTest::addColumn<QString>("active");
        QTest::newRow("parent folder") << QStringLiteral("../../evil.png") << QStringLiteral("a.png");
        QTest::newRow("absolute") << QStringLiteral("n.png") << QStringLiteral("/etc/passwd");
        QTest::newRow("backslash") << QStringLiteral("..\\x.png") << QStringLiteral("a.png");
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("a.png");
        QTest::newRow("empty") << QString() << QStringLiteral("a.png");
    }
    void iconWithAPathForAName()
    {
        QFETCH(QString, pic);
        QFETCH(QString, active);
        Json::Value root;
        Json::Value bad;
        bad["type"] = 0;
        bad["pic"] = ZLVJson::fromQString(pic);
        bad["active"] = ZLVJson::fromQString(active);
        bad["dynamic"] = false;
        // Copied from the bad icon, so type and dynamic are the same and the names alone decide
        // which of the two is kept.
        Json::Value good = bad;
        good["pic"] = "ok.png";
        good["active"] = "ok_a.png";
        // The bad icon comes first, so the test also shows that dropping it doesn't end the
        // reading of the list.
        root["icon_custom"].append(bad);
        root["icon_custom"].append(good);
        writeConfigFile(ZLVJson::toStyledBytes(root));

        // Must be announced before the instance loads the file. QtTest fails the case if the
        // warning doesn't come, so the drop can't happen silently.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("custom icon dropped")));
        ConfigData* config = ConfigData::instance();
        QCOMPARE(config->m_iconCustoms.size(), 1);
        QCOMPARE(config->m_iconCustoms.first()->pic, QStringLiteral("ok.png"));
        QCOMPARE(customIconStates.size(), 1);
        deleteInstance();
        // The whole icon is dropped, not just the bad name: in the absolute row pic is the
        // ordinary n.png, and it must be missing from the saved file as well.
        QVERIFY(!readConfigFile().contains("\"pic\" : \"" + pic.toUtf8() + "\""));
    }

    void missingRecentProjectsAreDropped()
    {
        const QString kept = makeProject(QStringLiteral("kept.zlv"));
        const QString laterGone = makeProject(QStringLiteral("later.zlv"));
        // This file is never made, so its entry goes when the settings are read. The one called
        // later.zlv exists then and vanishes before saving, so it tests the second check, at
        // writing.
        const QString gone = m_projects.path() + QStringLiteral("/gone.zlv");
        Json::Value root;
        const QString entries[][2] = {{kept, QStringLiteral("2020-01-01 00:00:00.000")},
                                      {gone, QStringLiteral("2020-01-02 00:00:00.000")},
                                      {laterGone, QStringLiteral("2020-01-03 00:00:00.000")}};
        for (const auto& e : entries) {
            Json::Value item;
            item["project_name"] = ZLVJson::fromQString(e[0]);
            item["create_time"] = ZLVJson::fromQString(e[1]);
            root["recently_project"].append(item);
        }
        writeConfigFile(ZLVJson::toStyledBytes(root));

        ConfigData* config = ConfigData::instance();
        QCOMPARE(config->getRecentProjects(), (QStringList{kept, laterGone}));
        QVERIFY(QFile::remove(laterGone));
        deleteInstance();
        const QByteArray text = readConfigFile();
        QVERIFY(text.contains(kept.toUtf8()));
        QVERIFY(!text.contains("later.zlv"));
        QVERIFY(!text.contains("gone.zlv"));
    }

    void recentProjectsOldestFirst()
    {
        ConfigData* config = ConfigData::instance();
        // None of these files exists, yet they are listed: an added entry isn't tested for
        // existence until the settings are saved or read.
        config->addRecentProject(QStringLiteral("/t/c.zlv"), QStringLiteral("2020-05-01 08:00:00.000"));
        config->addRecentProject(QStringLiteral("/t/a.zlv"), QStringLiteral("2020-05-01 09:30:00.000"));
        config->addRecentProject(QStringLiteral("/t/b.zlv"), QStringLiteral("2019-12-31 23:59:59.999"));
        // Sorted by time, neither by name nor by call: b is from 2019, c from 08:00 and a from
        // 09:30 on the same day.
        QCOMPARE(config->getRecentProjects(),
                 (QStringList{QStringLiteral("/t/b.zlv"), QStringLiteral("/t/c.zlv"), QStringLiteral("/t/a.zlv")}));

        // Used again: its time moves it to the end.
        config->addRecentProject(QStringLiteral("/t/b.zlv"), QStringLiteral("2020-06-01 00:00:00.000"));
        QCOMPARE(config->getRecentProjects().last(), QStringLiteral("/t/b.zlv"));
        // Still three: adding a known path changes its time and makes no second entry.
        QCOMPARE(config->getRecentProjects().size(), 3);
        deleteInstance();
    }

    void projectsWithTheSameTimeAllStay()
    {
        ConfigData* config = ConfigData::instance();
        const QString time = QStringLiteral("2020-05-01 08:00:00.000");
        config->addRecentProject(QStringLiteral("/t/z.zlv"), time);
        config->addRecentProject(QStringLiteral("/t/a.zlv"), time);
        config->addRecentProject(QStringLiteral("/t/m.zlv"), QStringLiteral("2020-04-01 00:00:00.000"));
        // Projects of equal time fall back to path order, so a comes before z although z was added
        // first. A list keyed by time alone would have lost one of them.
        QCOMPARE(config->getRecentProjects(),
                 (QStringList{QStringLiteral("/t/m.zlv"), QStringLiteral("/t/a.zlv"), QStringLiteral("/t/z.zlv")}));
        deleteInstance();
    }

    void backslashesAndSlashesAreOneEntry()
    {
        ConfigData* config = ConfigData::instance();
        config->addRecentProject(QStringLiteral("D:\\tours\\a.zlv"), QStringLiteral("2020-01-01 00:00:00.000"));
        config->addRecentProject(QStringLiteral("D:/tours/a.zlv"), QStringLiteral("2020-02-01 00:00:00.000"));
        // Both spellings become one entry with forward slashes, and removal accepts either
        // spelling too.
        QCOMPARE(config->getRecentProjects(), QStringList{QStringLiteral("D:/tours/a.zlv")});
        config->removeRecentProject(QStringLiteral("D:\\tours\\a.zlv"));
        QVERIFY(config->getRecentProjects().isEmpty());
        deleteInstance();
    }

    // A settings file is replaced whole, never rewritten in place: a reader
    // that opened the old file still reads the old text.
    void savingReplacesTheFileWhole()
    {
        writeConfigFile("{\"project_path\": \"/old\"}");
        QFile old(configFile());
        // Opened before the save and held open. Writing into the same file would change what this
        // handle reads; a replaced file leaves it with the old content.
        QVERIFY(old.open(QIODevice::ReadOnly));

        ConfigData::instance()->m_projectPath = QStringLiteral("/new");
        deleteInstance();
        QVERIFY(readConfigFile().contains("\"/new\""));
        QCOMPARE(old.readAll(), QByteArray("{\"project_path\": \"/old\"}"));
    }

    void unwritableFileIsLogged()
    {
        // A folder where the file should be: nothing can be written there.
        QVERIFY(QDir().mkpath(configFile()));
        // The path is escaped because it may hold characters with a meaning in patterns, such as
        // the dot in its name. The final .+ asks for some cause after the colon.
        const QRegularExpression cause(QRegularExpression::escape(configFile()) + QStringLiteral(" could not be written: .+"));
        // Told to the caller, and logged with its cause.
        QTest::ignoreMessage(QtWarningMsg, cause);
        QVERIFY(!ConfigData::instance()->save());
        // Deleting the instance saves once more, so the same warning comes a second time, now
        // followed by the one about lost changes.
        QTest::ignoreMessage(QtWarningMsg, cause);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("this run's changes are lost")));
        deleteInstance();
        QVERIFY(QFileInfo(configFile()).isDir());
        // The folder has to go here, since cleanup removes the path as a file, which doesn't work
        // on a folder, and the next case would fail to write its settings.
        QVERIFY(QDir().rmdir(configFile()));
    }

    void fileTypeFlagPerVersion()
    {
        ConfigData* config = ConfigData::instance();
        config->loadConf();
        QVERIFY(!config->m_isRelevanceFile);
        config->m_isRelevanceFile = true;
        // The flag needs this call of its own; the case doesn't rely on the deletion of the
        // instance to write it.
        QVERIFY(config->saveConf());

        QFile conf(ConfigData::getConfPath());
        QVERIFY(conf.open(QIODevice::ReadOnly));
        QCOMPARE(conf.readAll(), QByteArray("{\n\t\"isRelevanceFile\" : true\n}\n"));
        deleteInstance();

        config = ConfigData::instance();
        config->loadConf();
        QVERIFY(config->m_isRelevanceFile);
        deleteInstance();

        // The next version looks in a folder of its own.
        RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.31.210101"));
        config = ConfigData::instance();
        config->loadConf();
        // The flag saved under the earlier version must not carry over: the path now leads to a
        // folder without that file, so the start value applies.
        QVERIFY(!config->m_isRelevanceFile);
        deleteInstance();
        // Set back before cleanup, which removes config.conf at the current version's path. With
        // the new version left in place, the file saved above would stay for later cases.
        RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.30.201112"));
    }
};

ZLV_TEST_GUILESS_MAIN(TestConfigData)
#include "tst_configdata.moc"
