// The user's guide says what the windows say, in each language: every
// question it quotes is one the program asks in that language, and the
// floor plan page's button that chooses the first plan goes by the name the
// page shows.
#include "zlvtestmain.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

QString sourceRoot()
{
    return QStringLiteral(ZLV_SOURCE_DIR);
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// (context, source) -> translation of one .ts file.
QHash<QPair<QString, QString>, QString> translationsOf(const QString& path)
{
    QHash<QPair<QString, QString>, QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            translations.insert(qMakePair(context, source), xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return translations;
}

// Line breaks of a message box are the box's, not the words': Chinese and
// Japanese text has no spaces between words at all.
QString comparable(QString text, bool spaced)
{
    text = text.simplified();
    if (!spaced)
        text.remove(QLatin1Char(' '));
    return text;
}

// The outermost quotations between open and close in text.
QStringList quotations(const QString& text, QChar open, QChar close)
{
    QStringList found;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == open) {
            if (depth++ == 0)
                start = i + 1;
        } else if (text.at(i) == close && depth > 0) {
            if (--depth == 0)
                found << text.mid(start, i - start);
        }
    }
    return found;
}

} // namespace

class TestGuideWords : public QObject
{
    Q_OBJECT

private slots:
    void quotedQuestionsAreTheProgramsOwn_data();
    void quotedQuestionsAreTheProgramsOwn();
    void floorPlanIsChosenByTheButtonThePageShows_data();
    void floorPlanIsChosenByTheButtonThePageShows();
};

void TestGuideWords::quotedQuestionsAreTheProgramsOwn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("translations");
    QTest::addColumn<QString>("quotes"); // pairs of opening and closing marks
    QTest::addColumn<bool>("spaced");
    QTest::newRow("Chinese") << "cn" << "Chinese.ts" << QString::fromUtf8("“”") << false;
    QTest::newRow("English") << "en" << "English.ts" << QString::fromUtf8("“”\"\"") << true;
    QTest::newRow("Japanese") << "jp" << "Japanese.ts" << QString::fromUtf8("「」“”") << false;
}

void TestGuideWords::quotedQuestionsAreTheProgramsOwn()
{
    QFETCH(QString, code);
    QFETCH(QString, translations);
    QFETCH(QString, quotes);
    QFETCH(bool, spaced);
    // The questions the program asks in this language; %1 and the like
    // stand for what the guide writes as an ellipsis.
    QList<QRegularExpression> asked;
    const auto messages = translationsOf(sourceRoot() + QStringLiteral("/language/") + translations);
    QVERIFY(!messages.isEmpty());
    for (const QString& translation : messages) {
        if (!translation.contains(QLatin1Char('?')) && !translation.contains(QChar(0xFF1F)))
            continue;
        QString pattern = QRegularExpression::escape(comparable(translation, spaced));
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".+"));
        asked << QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"));
    }

    QStringList notAsked;
    int questions = 0;
    QDirIterator pages(sourceRoot() + QStringLiteral("/docs/help/zlv_help_") + code, {QStringLiteral("*.html")},
                       QDir::Files);
    while (pages.hasNext()) {
        const QString page = pages.next();
        const QString text = QTextDocumentFragment::fromHtml(readText(page)).toPlainText();
        for (int pair = 0; pair + 1 < quotes.size(); pair += 2) {
            QStringList quoted;
            if (quotes.at(pair) == quotes.at(pair + 1)) {
                // Straight quotes do not nest: every other piece lies between two.
                const QStringList pieces = text.split(quotes.at(pair));
                for (int i = 1; i < pieces.size(); i += 2)
                    quoted << pieces.at(i);
            } else {
                quoted = quotations(text, quotes.at(pair), quotes.at(pair + 1));
            }
            for (int i = 0; i < quoted.size(); ++i) {
                const QString question = comparable(quoted.at(i), spaced);
                if (!question.endsWith(QLatin1Char('?')) && !question.endsWith(QChar(0xFF1F)))
                    continue;
                ++questions;
                const bool isAsked = std::any_of(asked.begin(), asked.end(), [&question](const QRegularExpression& q) {
                    return q.match(question).hasMatch();
                });
                if (!isAsked)
                    notAsked << QFileInfo(page).fileName() + QStringLiteral(": ") + question;
            }
        }
    }
    QVERIFY(questions > 0);
    QVERIFY2(notAsked.isEmpty(), qPrintable(notAsked.join(QLatin1Char('\n'))));
}

void TestGuideWords::floorPlanIsChosenByTheButtonThePageShows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("translations");
    QTest::newRow("Chinese") << "cn" << "Chinese.ts";
    QTest::newRow("English") << "en" << "English.ts";
    QTest::newRow("Japanese") << "jp" << "Japanese.ts";
}

// A group without a plan shows one button, which chooses the picture: the
// guide's section on the floor plan names it first.
void TestGuideWords::floorPlanIsChosenByTheButtonThePageShows()
{
    QFETCH(QString, code);
    QFETCH(QString, translations);
    const QString button = translationsOf(sourceRoot() + QStringLiteral("/language/") + translations)
                               .value(qMakePair(QStringLiteral("PlanerMapWgt"), QStringLiteral("select file")));
    QVERIFY(!button.isEmpty());
    const QString page = readText(sourceRoot() + QStringLiteral("/docs/help/zlv_help_") + code
                                  + QStringLiteral("/sceneeditor.html"));
    const int section = page.indexOf(QStringLiteral("id=\"floor-plan\""));
    QVERIFY(section >= 0);
    const int paragraph = page.indexOf(QStringLiteral("<p>"), section);
    const QRegularExpression control(QStringLiteral("<span class=\"ui\">([^<]*)</span>"));
    const QRegularExpressionMatch first = control.match(page, paragraph);
    QVERIFY(first.hasMatch());
    QCOMPARE(first.captured(1), button);
}

ZLV_TEST_MAIN(TestGuideWords)
#include "tst_guidewords.moc"
