// Every text the user can see passes through the translation: a scan of the
// program's sources finds texts given to tr() or translate() that a
// translation file does not answer in their context, and texts in words that
// reach a message box, a label, a problem report or a reason without passing
// through tr() at all.
#include "zlvtestmain.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Checks the program's sources as text, without running the program. Each .cpp file is scanned
// into code with comments and literal contents blanked, plus a list of its string literals; both
// share the same offsets, so a call found in the code leads to its text by the position of the
// quote. One test looks up the texts of translation calls in each .ts file; the other starts from
// the literals and walks outwards through the enclosing calls to see whether a text reaches the
// user untranslated. Both gather their findings and log them before failing once.
struct Literal
{
    int at = 0;   // the opening quote in the code
    int end = 0;  // just past the last literal of a run of adjacent ones
    QString text; // the run's text, escapes resolved
};

// A source file as the compiler reads it: the code with comments blanked and
// the insides of literals blanked (their quotes kept, so calls stay whole),
// and the string literals, adjacent ones joined.
struct ScannedSource
{
    // As long as the source, character for character, so an offset or line number found here holds
    // in the file too.
    QString code;
    QList<Literal> literals;
};

QString unescaped(const QString& raw)
{
    QString out;
    for (int i = 0; i < raw.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (raw.at(i) != QLatin1Char('\\') || i + 1 >= raw.size()) {
            out += raw.at(i);
            continue;
        }
        const QChar next = raw.at(++i);
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else
            out += next;
    }
    return out;
}

// One pass from left to right: whichever of comment or literal opens first wins, so // inside a
// string is no comment and a quote inside a comment opens no string.
ScannedSource scan(const QString& source)
{
    ScannedSource scanned;
    QString& code = scanned.code;
    // Reading is done from source and blanking in this copy, so the text of a literal is still
    // there after its place in the code is wiped.
    code = source;
    const int n = source.size();
    const auto blank = [&code](int from, int to) {
        for (int k = from; k < to; ++k) {
            // Line breaks are kept even inside comments, as lineAt() counts them.
            if (code.at(k) != QLatin1Char('\n'))
                code[k] = QLatin1Char(' ');
        }
    };
    int i = 0;
    while (i < n) {
        const QChar c = source.at(i);
        if (source.midRef(i, 2) == QLatin1String("//")) {
            const int stop = source.indexOf(QLatin1Char('\n'), i);
            blank(i, stop < 0 ? n : stop);
            i = stop < 0 ? n : stop;
        } else if (source.midRef(i, 2) == QLatin1String("/*")) {
            const int stop = source.indexOf(QStringLiteral("*/"), i + 2);
            blank(i, stop < 0 ? n : stop + 2);
            i = stop < 0 ? n : stop + 2;
        } else if (c == QLatin1Char('R') && source.midRef(i + 1, 1) == QLatin1String("\"")
                   && (i == 0 || !source.at(i - 1).isLetterOrNumber())) {
            // Between the quote and the parenthesis stands the optional delimiter. For R"x(a)x" at
            // offset 0, open is 3, the delimiter is x and the closing sequence is )x", found at 5;
            // stop becomes 8 and the text is a.
            const int open = source.indexOf(QLatin1Char('('), i + 2);
            const QString delimiter = source.mid(i + 2, open - i - 2);
            const QString closing = QLatin1Char(')') + delimiter + QLatin1Char('"');
            const int close = source.indexOf(closing, open + 1);
            const int stop = close < 0 ? n : close + closing.size();
            Literal literal;
            // The offset of the quote, not of the R before it.
            literal.at = i + 1;
            literal.end = stop;
            // Taken as it stands, since a backslash has no special meaning in a raw string.
            literal.text = source.mid(open + 1, close - open - 1);
            scanned.literals << literal;
            blank(i + 2, stop - 1);
            i = stop;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = i + 1;
            // A backslash takes the next character with it, so \" does not end the literal. A line
            // break does, which keeps a stray apostrophe from swallowing the rest of the file.
            while (j < n && source.at(j) != c && source.at(j) != QLatin1Char('\n'))
                j += source.at(j) == QLatin1Char('\\') ? 2 : 1;
            // The step of two can carry j past the end, hence the limit.
            const int stop = qMin(j + 1, n);
            // Character literals are blanked but not listed, so a ';' or '(' in single quotes
            // cannot mislead the searches for statements and calls.
            if (c == QLatin1Char('"')) {
                const QString text = unescaped(source.mid(i + 1, j - i - 1));
                // Adjacent literals are one text.
                int before = i - 1;
                // Walks back through the blanked code and not the source, so a comment between two
                // literals counts as space.
                while (before >= 0 && code.at(before).isSpace())
                    --before;
                // The end of the last literal is one past its closing quote. With "ab" at 0 its
                // end is 4; for "cd" at 5 the walk stops at 3, and 3 + 1 matches, so the run
                // becomes abcd, still starting at 0 and now ending at 9.
                if (!scanned.literals.isEmpty() && before >= 0 && scanned.literals.last().end == before + 1) {
                    scanned.literals.last().text += text;
                    scanned.literals.last().end = stop;
                } else {
                    Literal literal;
                    literal.at = i;
                    literal.end = stop;
                    literal.text = text;
                    scanned.literals << literal;
                }
            }
            blank(i + 1, stop - 1);
            i = stop;
        } else {
            ++i;
        }
    }
    return scanned;
}

int lineAt(const QString& text, int position)
{
    // Lines count from 1: a position before the first line break gives 1.
    return text.leftRef(position).count(QLatin1Char('\n')) + 1;
}

// The pointer leads into the list of source, so it holds only as long as that object lives
// unchanged. In a joined run just the first quote is found.
const Literal* literalAt(const ScannedSource& source, int quote)
{
    for (const Literal& literal : source.literals) {
        if (literal.at == quote)
            return &literal;
    }
    return nullptr;
}

// The first literal argument at or after from, when nothing but blanks stands before it.
const Literal* literalArgument(const ScannedSource& source, int from)
{
    // A variable or a nested call in this place gives null, and callers pass over it, since its
    // text cannot be read from here.
    while (from < source.code.size() && source.code.at(from).isSpace())
        ++from;
    return literalAt(source, from);
}

QString sourceRoot()
{
    return QStringLiteral(ZLV_SOURCE_DIR);
}

QStringList sourceFiles(const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(sourceRoot() + QStringLiteral("/src"), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The directory iterator promises no order; sorting keeps the reports the same from run to
    // run.
    files.sort();
    return files;
}

QString readText(const QString& path)
{
    QFile file(path);
    // An unreadable file reads as empty and so adds no finding.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString shown(const QString& path, int line, const QString& what)
{
    // The extra 1 drops the slash after the root. The text goes in last, so a %1 within it is not
    // taken for a placeholder.
    return QStringLiteral("%1:%2: %3").arg(path.mid(sourceRoot().size() + 1)).arg(line).arg(what);
}

// (context, source) of each finished or unfinished message of a .ts file.
QSet<QPair<QString, QString>> messagesOf(const QString& path)
{
    QSet<QPair<QString, QString>> messages;
    QFile file(path);
    // An empty set stands for failure; the caller refuses it before looking anything up.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The context name stands before its messages, so it is kept for all that follow until
            // the next one.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            // Stored at this element because the type is known only here, and by now both context
            // and source have been read. Messages marked vanished or obsolete are left out.
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                messages.insert(qMakePair(context, source));
        }
    }
    return messages;
}

// Class -> the context its texts translate in, for classes that borrow another's.
QHash<QString, QString> borrowedContexts()
{
    QHash<QString, QString> contexts;
    // The body runs to the first closing brace with semicolon at the start of a line. A forward
    // declaration does not match, as no semicolon may stand before the opening brace.
    const QRegularExpression classBody(QStringLiteral("\\bclass\\s+(\\w+)[^;{]*\\{(.*?)\\n\\};"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression declared(QStringLiteral("Q_DECLARE_TR_FUNCTIONS\\((\\w+)\\)"));
    for (const QString& header : sourceFiles({QStringLiteral("*.h")})) {
        const QString text = readText(header);
        auto classes = classBody.globalMatch(text);
        while (classes.hasNext()) {
            const QRegularExpressionMatch match = classes.next();
            const QRegularExpressionMatch borrowed = declared.match(match.captured(2));
            // A class Foo that declares Q_DECLARE_TR_FUNCTIONS(Bar) gives Foo -> Bar; a class
            // without the macro gets no entry.
            if (borrowed.hasMatch())
                contexts.insert(match.captured(1), borrowed.captured(1));
        }
    }
    return contexts;
}

// The name of the call whose parenthesis encloses position, and where that
// parenthesis is; empty at the start of the statement.
QPair<QString, int> enclosingCall(const QString& code, int position)
{
    static const QRegularExpression nameBefore(QStringLiteral("(\\w+)\\s*$"));
    int depth = 0;
    for (int i = position - 1; i >= 0; --i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char(')')) {
            // Going backwards, a closing parenthesis enters a finished call, which is passed over
            // whole. In setText(arg(1) + "x") the walk from the text skips arg(1) and arrives at
            // setText.
            ++depth;
        } else if (c == QLatin1Char('(')) {
            if (depth > 0) {
                --depth;
                continue;
            }
            // Looks at no more than the 80 characters before the parenthesis, which is room for a
            // name and spares a search through the file so far.
            const QRegularExpressionMatch name = nameBefore.match(code.leftRef(i).right(80).toString());
            // The offset is that of the parenthesis, so calling again from it finds the next call
            // outwards. A parenthesis without a name before it gives an empty name.
            return qMakePair(name.hasMatch() ? name.captured(1) : QString(), i);
        } else if (depth == 0 && (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}'))) {
            // Only at depth 0: a brace or semicolon inside a finished call, such as a lambda's
            // body, does not end the search.
            return qMakePair(QString(), i);
        }
    }
    return qMakePair(QString(), 0);
}

int statementStart(const QString& code, int position)
{
    // Stops at the nearest semicolon or brace whatever the nesting, unlike enclosingCall(). Those
    // inside texts and comments are already blanked and do not count.
    int i = position;
    while (i > 0 && code.at(i - 1) != QLatin1Char(';') && code.at(i - 1) != QLatin1Char('{')
           && code.at(i - 1) != QLatin1Char('}'))
        --i;
    return i;
}

} // namespace

class TestUserTexts : public QObject
{
    Q_OBJECT

private slots:
    void translatedTextsAreInEveryTranslationFile_data();
    void translatedTextsAreInEveryTranslationFile();
    void textsInWordsReachTheUserTranslated();
};

void TestUserTexts::translatedTextsAreInEveryTranslationFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Chinese") << QStringLiteral("Chinese.ts");
    QTest::newRow("English") << QStringLiteral("English.ts");
    QTest::newRow("Japanese") << QStringLiteral("Japanese.ts");
}

// A text given to tr() in a class is looked up in that class's context (or
// the one it declares it borrows); translate() names its context.
void TestUserTexts::translatedTextsAreInEveryTranslationFile()
{
    QFETCH(QString, file);
    const QSet<QPair<QString, QString>> messages = messagesOf(sourceRoot() + QStringLiteral("/language/") + file);
    // Without this a missing or unreadable file would show up as a long list of untranslated
    // texts.
    QVERIFY(!messages.isEmpty());
    const QHash<QString, QString> borrowed = borrowedContexts();
    // An out-of-line definition at the start of a line names the class.
    const QRegularExpression definition(QStringLiteral("^(?![ \\t])(?:[\\w:<>,*&]+[ \\t]+)*(\\w+)::~?\\w+\\s*\\("),
                                        QRegularExpression::MultilineOption);
    // The character before must not belong to a name, a scope, a dot or an arrow, so str( is no
    // match and neither are Foo::tr( or object->tr(, whose context is not that of the surrounding
    // class.
    const QRegularExpression trCall(QStringLiteral("(?<![\\w:.>])(?:tr|QT_TR_NOOP)\\s*\\("));
    const QRegularExpression translateCall(QStringLiteral("\\b(?:translate|QT_TRANSLATE_NOOP)\\s*\\("));
    QStringList missing;
    for (const QString& path : sourceFiles({QStringLiteral("*.cpp")})) {
        const ScannedSource source = scan(readText(path));
        auto calls = trCall.globalMatch(source.code);
        while (calls.hasNext()) {
            const QRegularExpressionMatch call = calls.next();
            const Literal* text = literalArgument(source, call.capturedEnd());
            if (!text)
                continue;
            QString owner;
            auto definitions = definition.globalMatch(source.code.left(call.capturedStart()));
            // The last definition before the call wins, as the nearest one above it is the
            // function the call stands in.
            while (definitions.hasNext())
                owner = definitions.next().captured(1);
            // Falls back to the class's own name when it borrows no context.
            const QString context = borrowed.value(owner, owner);
            if (!messages.contains(qMakePair(context, text->text)))
                missing << shown(path, lineAt(source.code, call.capturedStart()), context + QStringLiteral(": ") + text->text);
        }
        auto translations = translateCall.globalMatch(source.code);
        while (translations.hasNext()) {
            const QRegularExpressionMatch call = translations.next();
            const Literal* context = literalArgument(source, call.capturedEnd());
            if (!context)
                continue;
            // Searched from the end of the whole run of literals, so a context split into several
            // literals is still followed by the right comma.
            const int comma = source.code.indexOf(QLatin1Char(','), context->end);
            const Literal* text = comma < 0 ? nullptr : literalArgument(source, comma + 1);
            if (text && !messages.contains(qMakePair(context->text, text->text)))
                missing << shown(path, lineAt(source.code, call.capturedStart()), context->text + QStringLiteral(": ") + text->text);
        }
    }
    // Each finding is logged by itself, because the failure below gives just their number.
    for (const QString& text : qAsConst(missing))
        qWarning().noquote() << "not in" << file << text;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts have no translation").arg(missing.size())));
}

// A text in words (two words or more, not a path, a style sheet or a
// script) that is given to a message box, a label or a dialog, reported as
// a problem, or kept as an error or a reason, is given through tr().
void TestUserTexts::textsInWordsReachTheUserTranslated()
{
    // Two letters or more, then a space and another word: "Try again" matches, "Cancel" does not.
    // A first word that directly follows a dot, slash, colon or similar sign is not counted.
    const QRegularExpression words(QStringLiteral("(?<![\\w./#:%-])[A-Za-z]{2,}(?: +[A-Za-z'\",]+)+"));
    // One such sign anywhere is enough to set the text aside, for example the braces of a style
    // sheet or the ending of a file name.
    const QRegularExpression notWords(QStringLiteral("[{};<>=]|\\w\\(|://|\\.(html|png|jpg|qss|json|txt)\\b"));
    const QRegularExpression logged(QStringLiteral("\\bq(C?)(Warning|Critical|Info|Debug|Fatal)\\b|\\bfprintf\\b"));
    // Matched against the statement up to the text, whatever the case of the letters: m_lastError
    // = before a text counts, a comparison with == does not.
    const QRegularExpression keptAsReason(
        QStringLiteral("(\\w*(error|reason|problem|cause|refusal)\\w*)(\\s*\\]|\\s*\\[[^]]*\\])?\\s*(=(?!=)|\\+=|<<)[^;]*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QSet<QString> translating = {QStringLiteral("tr"), QStringLiteral("translate"),
                                       QStringLiteral("QT_TR_NOOP"), QStringLiteral("QT_TRANSLATE_NOOP"),
                                       QStringLiteral("trWorker"), QStringLiteral("translated")};
    // Whole names of calls, compared with upper and lower case. The object's type is not known
    // here, so a setText() of another class counts as well.
    const QSet<QString> shownToTheUser = {
        QStringLiteral("CommonalityMessageDlg"), QStringLiteral("ProblemListDialog"), QStringLiteral("QMessageBox"),
        QStringLiteral("information"), QStringLiteral("warning"), QStringLiteral("critical"),
        QStringLiteral("question"), QStringLiteral("setText"), QStringLiteral("setToolTip"),
        QStringLiteral("setWindowTitle"), QStringLiteral("setPlaceholderText"), QStringLiteral("setLabelText"),
        QStringLiteral("setStatusTip"), QStringLiteral("setTitle"), QStringLiteral("addAction"),
        QStringLiteral("QAction"), QStringLiteral("addItem"), QStringLiteral("addMenu"),
        QStringLiteral("sigReportToUser"), QStringLiteral("showMessage"), QStringLiteral("ask"),
        QStringLiteral("error"), QStringLiteral("sigHTTPError"), QStringLiteral("message"), QStringLiteral("fail"),
        QStringLiteral("setError"), QStringLiteral("showProblem"), QStringLiteral("offerUpdateCheckAgain")};
    QStringList untranslated;
    for (const QString& path : sourceFiles({QStringLiteral("*.cpp")})) {
        const ScannedSource source = scan(readText(path));
        for (const Literal& literal : source.literals) {
            if (!words.match(literal.text).hasMatch() || notWords.match(literal.text).hasMatch())
                continue;
            const int start = statementStart(source.code, literal.at);
            // Looks just at what stands before the text in its statement, so a log call elsewhere
            // in the function does not excuse it.
            if (logged.match(source.code.mid(start, literal.at - start)).hasMatch())
                continue;
            bool translated = false;
            bool reachesUser = false;
            // Goes outwards one call at a time. For setText(QStringLiteral("No file")) it passes
            // QStringLiteral, then marks setText as reaching the user, then finds no further call
            // and stops, so the text is reported; with tr() in place of QStringLiteral it stops at
            // the first step.
            for (int at = literal.at; !translated;) {
                const QPair<QString, int> call = enclosingCall(source.code, at);
                if (call.first.isEmpty())
                    break;
                translated = translating.contains(call.first);
                // Once set it stays set, but a translating call further out still clears the text.
                reachesUser = reachesUser || shownToTheUser.contains(call.first);
                at = call.second;
            }
            if (translated)
                continue;
            // Either way is enough: a call that shows the text, or an assignment to a name that
            // speaks of an error or a reason.
            if (!reachesUser && !keptAsReason.match(source.code.mid(start, literal.at - start)).hasMatch())
                continue;
            untranslated << shown(path, lineAt(source.code, literal.at), literal.text);
        }
    }
    for (const QString& text : qAsConst(untranslated))
        qWarning().noquote() << "untranslated:" << text;
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts reach the user untranslated").arg(untranslated.size())));
}

ZLV_TEST_MAIN(TestUserTexts)
#include "tst_usertexts.moc"
