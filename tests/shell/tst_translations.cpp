// Every text of the program reads in the user's language: each translation
// file answers every text of the sources, and the English one in real words.
#include "groupmanger.h"
#include "zlvstartdialog.h"
#include "zlvtestmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// An entry counts as unfinished until readTs() has seen a translation that is neither marked nor
// empty.
struct Message
{
    QString translation;
    bool finished = false;
};

// (context, source) -> translation of one .ts file; false when unreadable.
bool readTs(const QString& path, QMap<QPair<QString, QString>, Message>* messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    // Both live outside the loop because a .ts file names a context once for many messages, and
    // each source comes before its translation. The last values read are thus the key of the
    // translation that follows.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Message message;
            // Plural translations sit in child elements; without this flag readElementText() would
            // report an error there and reading would stop.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // A finished entry has no type attribute, so one marked "unfinished" is not counted
            // even if it already has a text.
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            // Vanished and obsolete entries belong to texts the sources no longer contain and need
            // no translation. If a key occurs twice, the later entry replaces the earlier one.
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                messages->insert(qMakePair(context, source), message);
        }
    }
    if (xml.hasError())
        qWarning() << path << xml.errorString() << xml.lineNumber();
    // A broken file gives false too, although the map then already holds the entries before the
    // break.
    return !xml.hasError();
}

} // namespace

// Reads the .ts files from ZLV_LANGUAGE_DIR, set when compiling, and the .qm files and pictures
// from the program's folder.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslatedInEachLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Chinese") << QStringLiteral("Chinese.ts");
        QTest::newRow("English") << QStringLiteral("English.ts");
        QTest::newRow("Japanese") << QStringLiteral("Japanese.ts");
    }

    void everyTextIsTranslatedInEachLanguage()
    {
        QFETCH(QString, file);
        QMap<QPair<QString, QString>, Message> english;
        QMap<QPair<QString, QString>, Message> messages;
        QVERIFY(readTs(QStringLiteral(ZLV_LANGUAGE_DIR "/English.ts"), &english));
        QVERIFY(readTs(QStringLiteral(ZLV_LANGUAGE_DIR "/") + file, &messages));
        // A well-formed file without messages is read without error and would have no unfinished
        // entry to report.
        QVERIFY(!messages.isEmpty());
        // Collected instead of checked one by one, so a single run names all the gaps.
        QStringList missing;
        for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
            if (!it->finished)
                missing << it.key().first + QStringLiteral(": ") + it.key().second;
        }
        // The same texts in every language.
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (!messages.contains(it.key()))
                missing << it.key().first + QStringLiteral(": ") + it.key().second + QStringLiteral(" (absent)");
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // Only whole words count, in upper or lower case: "trun" is found in "Trun left", but not in
    // "trunk".
    void englishSpellsItsWordsOut()
    {
        QMap<QPair<QString, QString>, Message> english;
        QVERIFY(readTs(QStringLiteral(ZLV_LANGUAGE_DIR "/English.ts"), &english));
        // The shorthand and misspellings of the program's source texts.
        const QRegularExpression wrong(QStringLiteral("\\b(vedio|vedion|intrnet|locale video|Pls|thishi|tishi|confim|"
                                                      "confime|Scence|trun|Ignor|hot point)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // Only the translation is searched. The source text may keep its misspelling, since it
            // is the key by which the translation is found.
            if (wrong.match(it->translation).hasMatch())
                found << it.key().second + QStringLiteral(" -> ") + it->translation;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A new group's name reads in the user's language; the proposed project
    // name is the same in every language.
    void defaultNamesReadInTheLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("projectName");
        QTest::addColumn<QString>("groupName");
        QTest::newRow("Chinese") << QStringLiteral("Chinese.qm") << QStringLiteral("new project1")
                                 << QStringLiteral("分组%1");
        QTest::newRow("English") << QStringLiteral("English.qm") << QStringLiteral("new project1")
                                 << QStringLiteral("group%1");
        QTest::newRow("Japanese") << QStringLiteral("Japanese.qm") << QStringLiteral("new project1")
                                  << QStringLiteral("グループ%1");
    }

    void defaultNamesReadInTheLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, projectName);
        QFETCH(QString, groupName);
        QTranslator translator;
        QVERIFY(translator.load(zlvtest::appDir() + QStringLiteral("/language/") + file));
        QCoreApplication::installTranslator(&translator);
        QTemporaryDir location;
        // The folder is new and empty, so the first free number is 1.
        const QString name = ZLVStartDialog::freeProjectName(location.path());
        // The group takes its name while it is constructed, so this has to happen while the
        // translator is installed.
        GROUP_DATA group;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(name, projectName);
        // The id is not fixed, so it is filled into the expected name here: "group%1" with id 4
        // would be "group4".
        QCOMPARE(group.group_name, groupName.arg(group.id));
    }

    // The skin page's menu-style pictures carry the menu's words: each
    // language has its own, not another's copy.
    void menuStylePicturesForEveryLanguage_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("computer") << QStringLiteral("PC");
        QTest::newRow("phone") << QStringLiteral("Phone");
        QTest::newRow("tablet") << QStringLiteral("Pad");
    }

    void menuStylePicturesForEveryLanguage()
    {
        QFETCH(QString, device);
        // Compared style by style, so a failure names the style at fault only by the loop's turn,
        // while a missing file is reported with its path.
        for (int id = 0; id <= 5; ++id) {
            QSet<QByteArray> contents;
            for (const char* language : {"cn", "en", "jp"}) {
                // The first arg() fills device and language together, the second the remaining %3.
                // Phone, "en" and 2 give "Phone/en/MenuStyle02.jpg".
                const QString path = zlvtest::appDir() + QStringLiteral("/skin/image/MenuStyle/%1/%2/MenuStyle0%3.jpg")
                                                             .arg(device, QLatin1String(language))
                                                             .arg(id);
                QFile picture(path);
                QVERIFY2(picture.open(QIODevice::ReadOnly), qPrintable(path));
                // Equal pictures have equal hashes and fall together in the set: if "en" were a
                // copy of "cn", its size would be 2 instead of 3.
                contents.insert(QCryptographicHash::hash(picture.readAll(), QCryptographicHash::Sha1));
            }
            QCOMPARE(contents.size(), 3);
        }
    }
};

ZLV_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
