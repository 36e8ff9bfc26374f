/*
 * Exercises the single RunTimeInfo object that the whole test program shares, so an edition or
 * language set by one test is still there for the next. The start values are therefore checked
 * before anything is set, and the later tests set both numbers themselves before they ask. Looking
 * up the translation file is more than a query: it can change the stored language and it changes
 * the current folder.
 */
#include "runtimeinfo.h"

#include <QtTest>

#include "zlvtestmain.h"

class TestRunTimeInfo : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: nothing has touched the record yet.
    void startValues()
    {
        RunTimeInfo* info = RunTimeInfo::instance();
        QCOMPARE(info, RunTimeInfo::instance());
        QVERIFY(info->getAppVersion().isEmpty());
        QCOMPARE(info->getProductName(), QStringLiteral("Zelvano"));
        QCOMPARE(info->getLanguage(), 2);
        // The expected edition comes from the build's own macro, so this holds for whichever
        // edition is being built.
        QCOMPARE(info->getEdition(), ZLV_EDITION);
    }

    // No translation file is looked up here, so the stored number is mapped as it stands. Numbers
    // without a code of their own fall back by edition: 4 gives "en" in edition 0 and "cn" in
    // edition 1.
    void languageCode_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("chinese") << 0 << 1 << "cn";
        QTest::newRow("english in home edition") << 1 << 2 << "en";
        QTest::newRow("japanese") << 0 << 3 << "jp";
        QTest::newRow("german, foreign") << 0 << 4 << "en";
        QTest::newRow("german, home") << 1 << 4 << "cn";
        QTest::newRow("from system, foreign") << 0 << 0 << "en";
        QTest::newRow("out of range, foreign") << 0 << 42 << "en";
        QTest::newRow("negative, home") << 1 << -1 << "cn";
    }
    void languageCode()
    {
        QFETCH(int, edition);
        QFETCH(int, language);
        QFETCH(QString, code);
        RunTimeInfo* info = RunTimeInfo::instance();
        info->setEdition(edition);
        info->setLanguage(language);
        QCOMPARE(info->getLanguageCode(), code);
    }

    // The translation file settles the language: the number it stores is
    // what getLanguage and getLanguageCode report afterwards.
    void translationFile_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QString>("code");
        const QStringList ja{QStringLiteral("ja-JP")};
        // Japanese stands second on purpose: a lookup that searched the whole list would pick
        // Japanese.qm instead of English.qm.
        const QStringList de{QStringLiteral("de-DE"), QStringLiteral("ja-JP")};
        QTest::newRow("home edition is always Chinese") << 1 << 2 << ja << "Chinese.qm" << 1 << "cn";
        QTest::newRow("home edition, German asked") << 1 << 4 << de << "Chinese.qm" << 1 << "cn";
        QTest::newRow("system Japanese") << 0 << 0 << ja << "Japanese.qm" << 3 << "jp";
        QTest::newRow("system German, first language counts") << 0 << 0 << de << "English.qm" << 2 << "en";
        // The match is case-sensitive, so "JA-JP" is not taken for Japanese and ends at English,
        // number 2.
        QTest::newRow("system JA in capitals") << 0 << 0 << QStringList{QStringLiteral("JA-JP")} << "English.qm" << 2 << "en";
        QTest::newRow("system gives nothing") << 0 << 0 << QStringList() << "English.qm" << 2 << "en";
        QTest::newRow("Chinese") << 0 << 1 << ja << "Chinese.qm" << 1 << "cn";
        QTest::newRow("Japanese") << 0 << 3 << de << "Japanese.qm" << 3 << "jp";
        QTest::newRow("German") << 0 << 4 << ja << "German.qm" << 4 << "en";
        QTest::newRow("Spanish") << 0 << 5 << ja << "Spanish.qm" << 5 << "en";
        QTest::newRow("French") << 0 << 6 << ja << "French.qm" << 6 << "en";
        // Only the file falls back to English here; the stored number stays 7, unlike a 0, which
        // is replaced by the language found.
        QTest::newRow("out of range") << 0 << 7 << ja << "English.qm" << 7 << "en";
    }
    void translationFile()
    {
        QFETCH(int, edition);
        QFETCH(int, language);
        QFETCH(QStringList, system);
        QFETCH(QString, file);
        QFETCH(int, settled);
        QFETCH(QString, code);

        QTemporaryDir elsewhere;
        // Starting in another folder gives the last check its meaning, since the current folder
        // must really move to the application's.
        QDir::setCurrent(elsewhere.path());
        RunTimeInfo* info = RunTimeInfo::instance();
        info->setEdition(edition);
        info->setLanguage(language);
        const QString appDir = QCoreApplication::applicationDirPath();
        // This call has to come before the two below, because it is what settles the language they
        // report.
        QCOMPARE(info->getQmFileName(system), appDir + QStringLiteral("/language/") + file);
        QCOMPARE(info->getLanguage(), settled);
        QCOMPARE(info->getLanguageCode(), code);
        // Looking the file up makes the application folder the current one.
        QCOMPARE(QDir::currentPath(), appDir);
    }

    void systemLanguageIsAsked()
    {
        RunTimeInfo* info = RunTimeInfo::instance();
        info->setEdition(0);
        info->setLanguage(0);
        // value(0) yields an empty string when the system lists no languages, so the test then
        // expects English.
        const bool japanese = QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("ja"));
        QVERIFY(info->getQmFileName().endsWith(japanese ? QLatin1String("/Japanese.qm") : QLatin1String("/English.qm")));
        QCOMPARE(info->getLanguage(), japanese ? 3 : 2);
    }
};

ZLV_TEST_GUILESS_MAIN(TestRunTimeInfo)
#include "tst_runtimeinfo.moc"
