// A window that deletes itself when it closes (Qt::WA_DeleteOnClose set on
// itself, as its constructor does) is always made with new and owned by nobody else:
// made on the stack, held by value or by a smart pointer, it is freed twice
// when it closes, and the program ends with unsaved work lost.
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "sourcecode.h"
#include "zlvtestmain.h"

namespace {

using zlvtest::codeOnly;

// The body of the function whose definition begins at from: the text from
// its first '{' to the matching '}'.
QString bodyFrom(const QString& code, int from)
{
    const int open = code.indexOf(QLatin1Char('{'), from);
    if (open < 0)
        return QString();
    int depth = 0;
    for (int i = open; i < code.size(); ++i) {
        if (code.at(i) == QLatin1Char('{'))
            ++depth;
        else if (code.at(i) == QLatin1Char('}') && --depth == 0)
            return code.mid(open, i - open + 1);
    }
    return code.mid(open);
}

// The classes of this code that set WA_DeleteOnClose on themselves, in the
// constructor or a function of their own it calls. A definition begins at
// the start of a line; a call inside a body is indented.
QSet<QString> selfDeletingIn(const QString& code)
{
    static const QRegularExpression definition(
        QStringLiteral("^(?:[A-Za-z_][\\w:<>,*& ]*[\\s*&])?([A-Za-z_]\\w*)::~?[A-Za-z_]\\w*\\s*\\("),
        QRegularExpression::MultilineOption);
    static const QRegularExpression deleteOnClose(QStringLiteral(
        "(?<![\\w.>])setAttribute\\s*\\(\\s*Qt::WA_DeleteOnClose\\s*(\\)|,\\s*true\\s*\\))"));
    QSet<QString> classes;
    auto it = definition.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (bodyFrom(code, match.capturedEnd()).contains(deleteOnClose))
            classes.insert(match.captured(1));
    }
    return classes;
}

// The classes of the code derived from one of known.
QSet<QString> derivedIn(const QString& code, const QSet<QString>& known)
{
    static const QRegularExpression derived(
        QStringLiteral("\\bclass\\s+([A-Za-z_]\\w*)\\s*(?:final\\s*)?:\\s*(?:public|protected|private)?\\s*([A-Za-z_]\\w*)"));
    QSet<QString> classes;
    auto it = derived.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (known.contains(match.captured(2)))
            classes.insert(match.captured(1));
    }
    return classes;
}

// The places of the code where one of the classes is made on the stack,
// held by value or given to a smart pointer, as "line: text".
QStringList ownedElsewhereIn(const QString& code, const QSet<QString>& classes)
{
    QStringList places;
    for (const QString& name : classes) {
        const QString n = QRegularExpression::escape(name);
        const QRegularExpression byValue(
            QStringLiteral("(?<![\\w:>*&~])%1\\s+[A-Za-z_]\\w*\\s*(?:[({;]|=(?!=))").arg(n));
        const QRegularExpression smart(
            QStringLiteral("\\b(?:unique_ptr|shared_ptr|make_unique|make_shared|QScopedPointer|QSharedPointer)\\s*<\\s*%1\\s*>")
                .arg(n));
        for (const QRegularExpression& pattern : {byValue, smart}) {
            auto it = pattern.globalMatch(code);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                const int line = code.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
                const int lineStart = code.lastIndexOf(QLatin1Char('\n'), match.capturedStart()) + 1;
                const int lineEnd = code.indexOf(QLatin1Char('\n'), match.capturedStart());
                const QString text = code.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart).trimmed();
                // A class's own declaration names it before its base or body.
                if (text.startsWith(QLatin1String("class ")) || text.startsWith(QLatin1String("struct ")))
                    continue;
                places << QStringLiteral("%1: %2").arg(line).arg(text);
            }
        }
    }
    return places;
}

struct SourceFile
{
    QString path;
    QString code;
};

QList<SourceFile> sourcesOf(const QString& folder)
{
    QList<SourceFile> files;
    QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.append({QDir(folder).relativeFilePath(path), codeOnly(QString::fromUtf8(file.readAll()))});
    }
    return files;
}

} // namespace

class TestDialogOwnership : public QObject
{
    Q_OBJECT

private slots:
    void checkTellsWhereADialogIsOwned_data();
    void checkTellsWhereADialogIsOwned();
    void selfDeletingWindowsAreMadeOnlyWithNew();
};

void TestDialogOwnership::checkTellsWhereADialogIsOwned_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ownedElsewhere");
    const QString dialog = QStringLiteral("Box::Box(QWidget* p) : QDialog(p)\n{\n    setAttribute(Qt::WA_DeleteOnClose);\n}\n");
    QTest::newRow("on the stack") << dialog + "void f()\n{\n    Box box;\n    box.exec();\n}\n" << true;
    QTest::newRow("on the stack with a parent") << dialog + "void f(QWidget* w)\n{\n    Box box(w);\n}\n" << true;
    QTest::newRow("held by value") << dialog + "class Page : public QWidget\n{\n    Box m_box;\n};\n" << true;
    QTest::newRow("smart pointer") << dialog + "void f()\n{\n    QScopedPointer<Box> box(new Box);\n}\n" << true;
    QTest::newRow("unique pointer") << dialog + "auto b = std::make_unique<Box>();\n" << true;
    QTest::newRow("subclass on the stack")
        << dialog + "class Big : public Box\n{\n};\nvoid f()\n{\n    Big big;\n}\n" << true;
    QTest::newRow("with new") << dialog + "void f()\n{\n    auto* box = new Box;\n    box->exec();\n}\n" << false;
    QTest::newRow("pointer and reference") << dialog + "void f(Box* a, const Box& b)\n{\n    Box* c = a;\n}\n" << false;
    QTest::newRow("in a comment") << dialog + "// Box box;\n/* Box other; */\n" << false;
    QTest::newRow("attribute cleared") << QStringLiteral(
        "Box::Box()\n{\n    setAttribute(Qt::WA_DeleteOnClose, false);\n}\nvoid f()\n{\n    Box box;\n}\n") << false;
    QTest::newRow("set in a helper of the constructor") << QStringLiteral(
        "Box::Box()\n{\n    setUp();\n}\nvoid Box::setUp()\n{\n    setAttribute(Qt::WA_DeleteOnClose);\n}\n"
        "void f()\n{\n    Box box;\n}\n") << true;
    QTest::newRow("a call inside a body is no definition") << QStringLiteral(
        "void Page::f()\n{\n    QDialog::done(0);\n}\nvoid Box::g()\n{\n    setAttribute(Qt::WA_DeleteOnClose);\n}\n"
        "void h()\n{\n    QDialog plain;\n}\n") << false;
    QTest::newRow("set by the caller only") << QStringLiteral(
        "Box::Box()\n{\n}\nvoid f()\n{\n    Box box;\n    auto* b = new Box;\n    b->setAttribute(Qt::WA_DeleteOnClose);\n}\n")
                                            << false;
}

void TestDialogOwnership::checkTellsWhereADialogIsOwned()
{
    QFETCH(QString, code);
    QFETCH(bool, ownedElsewhere);
    const QString clean = codeOnly(code);
    QSet<QString> classes = selfDeletingIn(clean);
    classes += derivedIn(clean, classes);
    QCOMPARE(!ownedElsewhereIn(clean, classes).isEmpty(), ownedElsewhere);
}

void TestDialogOwnership::selfDeletingWindowsAreMadeOnlyWithNew()
{
    const QList<SourceFile> files = sourcesOf(QStringLiteral(ZLV_SOURCE_DIR "/src"));
    QVERIFY(files.size() > 100);
    QSet<QString> classes;
    for (const SourceFile& file : files)
        classes += selfDeletingIn(file.code);
    // The check must see the program's own self-deleting dialogs.
    for (const char* known : {"UpdataDialog", "CommonalityMessageDlg", "ZelvanoDialog", "LoadingDialog"})
        QVERIFY2(classes.contains(QLatin1String(known)), known);
    for (;;) {
        QSet<QString> more;
        for (const SourceFile& file : files)
            more += derivedIn(file.code, classes);
        more -= classes;
        if (more.isEmpty())
            break;
        classes += more;
    }
    QStringList found;
    for (const SourceFile& file : files) {
        for (const QString& place : ownedElsewhereIn(file.code, classes))
            found << file.path + QLatin1Char(':') + place;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

ZLV_TEST_MAIN(TestDialogOwnership)
#include "tst_dialogownership.moc"
