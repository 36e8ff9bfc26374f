// The fields of the model's records and of the tour settings store change
// only through the model's own methods, which apply the model's rules and
// announce what changed. A write to such a field from anywhere else fails
// here, by file, line and statement.
//
// The reader knows which expressions reach a record: a variable, parameter or
// member declared as a pointer or reference to a record type (or an auto one
// made from such an expression), a call of a function that returns one
// (editData(), ProjectManger::instance()), a cast to one, a field of a record
// that is itself a record (m_guideSetting, m_pc), and an element of a
// record's list of records. A local copy of a record and a widget's own
// member of the same name as a field are not the model's.
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include "sourcecode.h"
#include "zlvtestmain.h"

namespace {

// The records, by the header that declares them. Every class of src/model
// derived from one of them is a record as well (the hotspot kinds' data).
struct RecordSource
{
    const char* header;
    const char* type;
    bool store; // the tour settings store, which maindlgconfig.cpp writes itself
};

const QList<RecordSource>& recordSources()
{
    static const QList<RecordSource> sources{
        {"model/records/scenemanage.h", "SCENE_DATA", false},
        {"model/records/groupmanger.h", "GROUP_DATA", false},
        {"model/records/abstracthotspot.h", "AbstractHotspotData", false},
        {"model/records/mapdata.h", "MapData", false},
        {"model/records/guidepoint.h", "GuidePoint", false},
        {"model/records/projectrecord.h", "GuideSetting", false},
        {"model/records/projectrecord.h", "ProjectRecord", false},
        {"model/projectmanger.h", "ProjectManger", false},
        {"model/records/configdata.h", "ConfigData", false},
        {"model/records/configdata.h", "IconCustomData", false},
        {"tour/maindlgconfig.h", "MainDlgConfig", true},
        {"tour/navbuttons.h", "PcNavFlags", true},
        {"tour/navbuttons.h", "PhoneNavFlags", true},
        {"tour/navbuttons.h", "PadNavFlags", true},
    };
    return sources;
}

const QString kStoreFile = QStringLiteral("tour/maindlgconfig.cpp");

// Files that still write records themselves: none. A file that no longer
// writes leaves the list, and no file joins it.
const QSet<QString>& stillAllowed()
{
    static const QSet<QString> files;
    return files;
}

QString codeOnly(const QString& source)
{
    return zlvtest::codeOnly(source);
}

QString readCode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return codeOnly(QString::fromUtf8(file.readAll()));
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

int lineOf(const QString& text, int offset)
{
    return text.leftRef(offset).count(QLatin1Char('\n')) + 1;
}

QString lineAt(const QString& text, int offset)
{
    const int start = text.lastIndexOf(QLatin1Char('\n'), offset) + 1;
    int end = text.indexOf(QLatin1Char('\n'), offset);
    if (end < 0)
        end = text.size();
    return text.mid(start, end - start).simplified();
}

struct Field
{
    QString type;       // the declared types of the fields of this name
    bool store = false; // a field of the tour settings store
};

// What the reader knows of the records: their types and fields, the
// functions that hand one out, and which field types hold records.
class RecordCatalog
{
public:
    QSet<QString> types;
    QHash<QString, Field> fields; // by name, over all records
    QSet<QString> accessors;      // functions returning a writable record
    QSet<QString> qualifiedAccessors; // "Class::function"

    // The number of public fields the record has.
    int addRecord(const QString& code, const QString& type, bool store)
    {
        types << type;
        const auto declared = publicFields(code, type);
        for (const auto& [name, fieldType] : declared) {
            Field& field = fields[name];
            field.type += fieldType + QLatin1Char(' ');
            field.store = field.store || store;
        }
        return declared.size();
    }

    // Classes of the code derived from a known record.
    QStringList derivedRecords(const QString& code) const
    {
        QStringList derived;
        const QRegularExpression base(QStringLiteral("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(\\w+)"));
        auto it = base.globalMatch(code);
        while (it.hasNext()) {
            const auto m = it.next();
            if (types.contains(m.captured(2)) && !types.contains(m.captured(1)))
                derived << m.captured(1);
        }
        return derived;
    }

    // Functions of the code that hand out a writable record.
    void collectAccessors(const QString& code)
    {
        const QRegularExpression returning(QStringLiteral("(\\bconst\\s+)?\\b(%1)\\s*[*&]\\s*(?:(\\w+)\\s*::\\s*)?([A-Za-z_]\\w*)\\s*\\(")
                                               .arg(typeAlternatives()));
        auto it = returning.globalMatch(code);
        while (it.hasNext()) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty())
                continue;
            accessors << m.captured(4);
            if (!m.captured(3).isEmpty())
                qualifiedAccessors << m.captured(3) + QStringLiteral("::") + m.captured(4);
        }
    }

    QString typeAlternatives() const
    {
        QStringList names(types.cbegin(), types.cend());
        std::sort(names.begin(), names.end());
        return names.join(QLatin1Char('|'));
    }

    bool mentionsRecord(const QString& typeText) const
    {
        static const QRegularExpression word(QStringLiteral("\\w+"));
        auto it = word.globalMatch(typeText);
        while (it.hasNext()) {
            if (types.contains(it.next().captured(0)))
                return true;
        }
        return false;
    }

    static bool isContainer(const QString& typeText)
    {
        static const QRegularExpression container(QStringLiteral("\\b(QList|QStringList|QVector|QSet|QMap|QHash)\\b"));
        return container.match(typeText).hasMatch();
    }

private:
    // The public data members of the class or struct named type: name and type.
    static QList<QPair<QString, QString>> publicFields(const QString& code, const QString& type)
    {
        QList<QPair<QString, QString>> found;
        const QRegularExpression head(QStringLiteral("\\b(class|struct)\\s+%1\\b[^;{]*\\{").arg(type));
        const auto m = head.match(code);
        if (!m.hasMatch())
            return found;
        bool isPublic = m.captured(1) == QLatin1String("struct");
        QString statement;
        int depth = 1;
        for (int i = int(m.capturedEnd()); i < code.size() && depth > 0; ++i) {
            const QChar c = code.at(i);
            if (c == QLatin1Char('{')) {
                ++depth;
                continue;
            }
            if (c == QLatin1Char('}')) {
                --depth;
                // A function's body ends its declaration.
                if (depth == 1 && statement.contains(QLatin1Char('(')))
                    statement.clear();
                continue;
            }
            if (depth > 1)
                continue;
            if (c != QLatin1Char(';')) {
                statement += c;
                continue;
            }
            readStatement(statement, &isPublic, &found);
            statement.clear();
        }
        return found;
    }

    static void readStatement(QString statement, bool* isPublic, QList<QPair<QString, QString>>* found)
    {
        static const QRegularExpression label(
            QStringLiteral("\\b(public|protected|private|signals|Q_SIGNALS)\\b\\s*(?:slots\\b|Q_SLOTS\\b)?\\s*:(?!:)"));
        auto it = label.globalMatch(statement);
        int after = 0;
        while (it.hasNext()) {
            const auto m = it.next();
            *isPublic = m.captured(1) == QLatin1String("public");
            after = int(m.capturedEnd());
        }
        statement = statement.mid(after).remove(QStringLiteral("Q_OBJECT")).simplified();
        static const QRegularExpression notData(
            QStringLiteral("^(static|using|typedef|enum|friend|template|class|struct|union|constexpr)\\b"));
        if (!*isPublic || statement.isEmpty() || notData.match(statement).hasMatch())
            return;
        if (statement.section(QLatin1Char('='), 0, 0).contains(QLatin1Char('(')))
            return;
        // "double pos0 = 0, pos1 = 0": one type, several names.
        static const QRegularExpression declarator(QStringLiteral("^(.*?)\\b([A-Za-z_]\\w*)\\s*(?:=.*)?$"));
        QString typeText;
        for (const QString& part : statement.split(QLatin1Char(','))) {
            const auto d = declarator.match(part.trimmed());
            if (!d.hasMatch())
                continue;
            if (typeText.isEmpty())
                typeText = d.captured(1).trimmed();
            found->append({d.captured(2), typeText});
        }
    }
};

RecordCatalog readCatalog(const QString& srcDir, QString* problem)
{
    RecordCatalog catalog;
    for (const RecordSource& source : recordSources()) {
        const QString code = readCode(srcDir + QLatin1Char('/') + QLatin1String(source.header));
        if (catalog.addRecord(code, QLatin1String(source.type), source.store) == 0 && problem)
            *problem += QStringLiteral("no fields read of %1 in %2\n").arg(QLatin1String(source.type), QLatin1String(source.header));
    }
    // The record kinds derived in the model's headers, until no new one turns up.
    QHash<QString, QString> modelHeaders;
    QDirIterator headers(srcDir + QStringLiteral("/model"), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        const QString path = headers.next();
        modelHeaders.insert(path, readCode(path));
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString& code : qAsConst(modelHeaders)) {
            for (const QString& derived : catalog.derivedRecords(code)) {
                catalog.addRecord(code, derived, false);
                grew = true;
            }
        }
    }
    return catalog;
}

// One file's view of the records: which of its names reach one.
class FileReader
{
public:
    FileReader(const RecordCatalog& catalog, const QString& code, const QString& declarations)
        : m_catalog(catalog), m_code(code)
    {
        collectVariables(declarations);
    }

    struct Write
    {
        int offset;
        QString field;
    };

    QList<Write> writes() const
    {
        QList<Write> found;
        static const QRegularExpression member(QStringLiteral("(->|\\.)\\s*([A-Za-z_]\\w*)\\b"));
        auto it = member.globalMatch(m_code);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString name = m.captured(2);
            if (!m_catalog.fields.contains(name))
                continue;
            if (!isWrite(int(m.capturedStart()), int(m.capturedEnd()), name))
                continue;
            if (reach(int(m.capturedStart()), 0).record)
                found.append({int(m.capturedStart()), name});
        }
        return found;
    }

private:
    struct Reach
    {
        bool record = false;       // the expression is a record, or points at one
        bool holdsRecords = false; // a record's list of records
        int start = 0;
    };

    // What a name declared at a place holds: a record (or a pointer or
    // writable reference to one), a record's list of records, or anything
    // else (a copy of a record, a read-only reference, another value).
    enum class Holds { Record, Records, Other };

    void declare(const QString& name, int position, Holds holds, bool* changed = nullptr)
    {
        QMap<int, Holds>& places = m_declared[name];
        if (changed && (!places.contains(position) || places.value(position) != holds))
            *changed = true;
        places.insert(position, holds);
    }

    // What name holds where it is used: as its nearest declaration before
    // that place says, or else its last one (a member declared in the header).
    Holds heldAt(const QString& name, int position) const
    {
        const auto found = m_declared.constFind(name);
        if (found == m_declared.cend() || found->isEmpty())
            return Holds::Other;
        auto at = found->upperBound(position + m_offset);
        if (at == found->cbegin())
            return found->last();
        return (--at).value();
    }

    void collectVariables(const QString& code)
    {
        const QString types = m_catalog.typeAlternatives();
        // Pointers, references and copies declared with a record type.
        const QRegularExpression typed(
            QStringLiteral("(\\bconst\\s+)?\\b(?:%1)\\s*(const\\s*)?([*&]?)\\s*(?:const\\s*)?\\b([A-Za-z_]\\w*)\\s*(?=[;=,){:\\[]|$)")
                .arg(types));
        auto it = typed.globalMatch(code);
        while (it.hasNext()) {
            const auto m = it.next();
            const bool writable = !m.captured(3).isEmpty() && m.captured(1).isEmpty() && m.captured(2).isEmpty();
            declare(m.captured(4), int(m.capturedStart(4)), writable ? Holds::Record : Holds::Other);
        }
        // Lists of records declared as such.
        const QRegularExpression lists(
            QStringLiteral("(\\bconst\\s+)?\\b(?:QList|QVector)\\s*<\\s*(?:%1)\\s*\\*\\s*>\\s*&?\\s*([A-Za-z_]\\w*)\\s*(?=[;=,){:])").arg(types));
        auto lit = lists.globalMatch(code);
        while (lit.hasNext()) {
            const auto m = lit.next();
            declare(m.captured(2), int(m.capturedStart(2)), Holds::Records);
        }
        // auto variables made from an expression that reaches a record, and
        // range-for variables over a record's list of records. Repeated so
        // that a variable made from another one is found too.
        const QRegularExpression made(QStringLiteral("(\\bconst\\s+)?\\bauto\\s*([*&]?)\\s*([A-Za-z_]\\w*)\\s*(=|:(?!:))"));
        const QRegularExpression fresh(QStringLiteral("^new\\s+(%1)\\b").arg(types));
        for (int round = 0; round < 3; ++round) {
            bool changed = false;
            auto a = made.globalMatch(code);
            while (a.hasNext()) {
                const auto m = a.next();
                const QString name = m.captured(3);
                const int place = int(m.capturedStart(3));
                const int initStart = int(m.capturedEnd());
                const QString init = initializerAt(code, initStart);
                Holds holds = Holds::Other;
                if (!m.captured(1).isEmpty() || (m.captured(2).isEmpty() && init.startsWith(QLatin1Char('*')))) {
                    holds = Holds::Other; // read-only, or "auto x = *record", a copy
                } else if (fresh.match(init).hasMatch()) {
                    holds = Holds::Record;
                } else {
                    const int skipped = int(code.indexOf(init, initStart));
                    const FileReader inner(m_catalog, init, m_declared, skipped < 0 ? initStart : skipped);
                    const Reach r = inner.reach(init.size(), 0);
                    if (m.captured(4) == QLatin1String(":"))
                        holds = r.holdsRecords ? Holds::Record : Holds::Other;
                    else if (r.record)
                        holds = Holds::Record;
                    else if (r.holdsRecords && !m.captured(2).isEmpty())
                        holds = Holds::Records;
                }
                declare(name, place, holds, &changed);
            }
            if (!changed)
                break;
        }
    }

    // The expression that starts at from and ends the declaration: at a
    // semicolon, comma or brace of its own level, or the bracket that closes
    // a range-for or an if.
    static QString initializerAt(const QString& code, int from)
    {
        int depth = 0;
        int i = from;
        for (; i < code.size(); ++i) {
            const QChar c = code.at(i);
            if (c == QLatin1Char('(') || c == QLatin1Char('['))
                ++depth;
            else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
                if (--depth < 0)
                    break;
            } else if (depth == 0 && (c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('{')))
                break;
        }
        return code.mid(from, i - from).trimmed();
    }

    // A reader of part of the file's code, which starts at offset there.
    FileReader(const RecordCatalog& catalog, const QString& code, const QHash<QString, QMap<int, Holds>>& declared,
               int offset)
        : m_catalog(catalog), m_code(code), m_declared(declared), m_offset(offset)
    {
    }

    int skipSpacesBack(int end) const
    {
        while (end > 0 && m_code.at(end - 1).isSpace())
            --end;
        return end;
    }

    int skipSpacesForward(int pos) const
    {
        while (pos < m_code.size() && m_code.at(pos).isSpace())
            ++pos;
        return pos;
    }

    // The position of the bracket that opens the one just before end.
    int openingOf(int close) const
    {
        const QChar closing = m_code.at(close);
        const QChar opening = closing == QLatin1Char(')') ? QLatin1Char('(') : closing == QLatin1Char(']') ? QLatin1Char('[') : QLatin1Char('<');
        int depth = 0;
        for (int i = close; i >= 0; --i) {
            if (m_code.at(i) == closing)
                ++depth;
            else if (m_code.at(i) == opening && --depth == 0)
                return i;
        }
        return -1;
    }

    int identifierStart(int end) const
    {
        int start = end;
        while (start > 0 && isWordCharacter(m_code.at(start - 1)))
            --start;
        return start;
    }

    // The member operator that ends just before end ("->" or "."), its start or -1.
    int memberOperatorBefore(int end) const
    {
        end = skipSpacesBack(end);
        if (end >= 2 && m_code.midRef(end - 2, 2) == QLatin1String("->"))
            return end - 2;
        if (end >= 1 && m_code.at(end - 1) == QLatin1Char('.') && !(end >= 2 && m_code.at(end - 2).isDigit()))
            return end - 1;
        return -1;
    }

    int scopeOperatorBefore(int end) const
    {
        end = skipSpacesBack(end);
        return end >= 2 && m_code.midRef(end - 2, 2) == QLatin1String("::") ? end - 2 : -1;
    }

    // Whether the expression that ends just before end reaches a record.
    Reach reach(int end, int depth) const
    {
        Reach none;
        end = skipSpacesBack(end);
        none.start = end;
        if (end <= 0 || depth > 12)
            return none;
        const QChar last = m_code.at(end - 1);
        if (last == QLatin1Char(')'))
            return callReach(end - 1, depth);
        if (last == QLatin1Char(']')) {
            const int open = openingOf(end - 1);
            if (open < 0)
                return none;
            const Reach list = reach(open, depth + 1);
            Reach element;
            element.record = list.holdsRecords;
            element.start = list.start;
            return element;
        }
        if (!isWordCharacter(last))
            return none;
        const int start = identifierStart(end);
        const QString name = m_code.mid(start, end - start);
        Reach r;
        r.start = start;
        const int op = memberOperatorBefore(start);
        if (op >= 0) {
            const Reach owner = reach(op, depth + 1);
            r.start = owner.start;
            if (owner.record && m_catalog.fields.contains(name)) {
                const QString type = m_catalog.fields.value(name).type;
                if (m_catalog.mentionsRecord(type)) {
                    r.holdsRecords = RecordCatalog::isContainer(type);
                    r.record = !r.holdsRecords;
                }
            }
            return r;
        }
        if (scopeOperatorBefore(start) >= 0 || name == QLatin1String("this"))
            return r;
        const Holds holds = heldAt(name, start);
        r.record = holds == Holds::Record;
        r.holdsRecords = holds == Holds::Records;
        return r;
    }

    Reach callReach(int close, int depth) const
    {
        Reach r;
        const int open = openingOf(close);
        if (open < 0)
            return r;
        int nameEnd = skipSpacesBack(open);
        // A cast names its type between angle brackets.
        if (nameEnd > 0 && m_code.at(nameEnd - 1) == QLatin1Char('>')) {
            const int angle = openingOf(nameEnd - 1);
            if (angle < 0)
                return r;
            const int castStart = identifierStart(skipSpacesBack(angle));
            const QString target = m_code.mid(angle, nameEnd - angle);
            r.start = castStart;
            r.record = m_code.mid(castStart, angle - castStart).trimmed().endsWith(QLatin1String("_cast"))
                && m_catalog.mentionsRecord(target) && (target.contains(QLatin1Char('*')) || target.contains(QLatin1Char('&')));
            return r;
        }
        const int nameStart = identifierStart(nameEnd);
        const QString name = m_code.mid(nameStart, nameEnd - nameStart);
        r.start = nameStart;
        if (name.isEmpty()) {
            // A bracketed expression: what is inside, a dereference included.
            FileReader inner(m_catalog, m_code.mid(open + 1, close - open - 1), m_declared, m_offset + open + 1);
            const Reach in = inner.reach(close - open - 1, depth + 1);
            r.record = in.record;
            r.start = open;
            return r;
        }
        const int op = memberOperatorBefore(nameStart);
        if (op >= 0) {
            const Reach owner = reach(op, depth + 1);
            r.start = owner.start;
            static const QSet<QString> elementCalls{QStringLiteral("at"), QStringLiteral("first"),
                                                    QStringLiteral("last"), QStringLiteral("value"),
                                                    QStringLiteral("front"), QStringLiteral("back"),
                                                    QStringLiteral("constFirst"), QStringLiteral("constLast")};
            r.record = m_catalog.accessors.contains(name) || (owner.holdsRecords && elementCalls.contains(name));
            return r;
        }
        const int scope = scopeOperatorBefore(nameStart);
        if (scope >= 0) {
            const int qualifierEnd = skipSpacesBack(scope);
            const int qualifierStart = identifierStart(qualifierEnd);
            const QString qualifier = m_code.mid(qualifierStart, qualifierEnd - qualifierStart);
            r.start = qualifierStart;
            r.record = m_catalog.accessors.contains(name)
                && (m_catalog.types.contains(qualifier)
                    || m_catalog.qualifiedAccessors.contains(qualifier + QStringLiteral("::") + name));
            return r;
        }
        r.record = m_catalog.accessors.contains(name);
        return r;
    }

    // Whether the member access of field between start and end is written:
    // assigned, changed in place, or bound to a writable reference.
    bool isWrite(int start, int end, const QString& field) const
    {
        const Field& info = m_catalog.fields.value(field);
        int pos = skipSpacesForward(end);
        bool indexed = false;
        if (pos < m_code.size() && m_code.at(pos) == QLatin1Char('[')) {
            int depth = 0;
            for (; pos < m_code.size(); ++pos) {
                if (m_code.at(pos) == QLatin1Char('['))
                    ++depth;
                else if (m_code.at(pos) == QLatin1Char(']') && --depth == 0)
                    break;
            }
            pos = skipSpacesForward(pos + 1);
            indexed = true;
        }
        const QStringRef rest = m_code.midRef(pos, 64);
        static const QRegularExpression assigned(QStringLiteral("^(?:=(?!=)|\\+=|-=|\\*=|/=|%=|&=|\\|=|\\^=|<<=|>>=|\\+\\+|--)"));
        if (assigned.match(rest).hasMatch())
            return true;
        static const QRegularExpression changed(QStringLiteral(
            "^(?:\\.|->)\\s*(?:append|prepend|insert|remove\\w*|take\\w*|clear|replace|swap\\w*|move|push_\\w+|pop_\\w+|"
            "fill|resize|truncate|chop|setX|setY|rx|ry|squeeze)\\s*\\("));
        if (changed.match(rest).hasMatch())
            return true;
        const bool continues = rest.startsWith(QLatin1String("->")) || rest.startsWith(QLatin1Char('.'))
            || rest.startsWith(QLatin1Char('('));
        if (continues)
            return false;
        const Reach whole = reach(start, 0);
        const QStringRef before = m_code.midRef(0, skipSpacesBack(whole.start)).right(64);
        if (before.endsWith(QLatin1String("++")) || before.endsWith(QLatin1String("--")))
            return true;
        if (rest.startsWith(QLatin1String("<<")) && !indexed && RecordCatalog::isContainer(info.type)
            && !before.endsWith(QLatin1String("<<")))
            return true;
        // Swapped or exchanged, or its address handed to a call that may
        // write through it.
        static const QRegularExpression handedOut(QStringLiteral(
            "(?:\\b(?:std::)?(?:swap|qSwap|exchange)\\s*\\((?:[^;()]*,)?\\s*|[(,=]\\s*&\\s*)$"));
        if (handedOut.match(before).hasMatch())
            return true;
        // "auto& points = project->m_guidePoints;" and the like.
        static const QRegularExpression bound(QStringLiteral("(?:^|[;{}(,])\\s*(const\\s+)?[\\w:<>*\\s]+&\\s*[A-Za-z_]\\w*\\s*=\\s*$"));
        const auto b = bound.match(before);
        return b.hasMatch() && b.captured(1).isEmpty() && rest.startsWith(QLatin1Char(';'));
    }

    const RecordCatalog& m_catalog;
    QString m_code;
    QHash<QString, QMap<int, Holds>> m_declared;
    int m_offset = 0; // where m_code starts in the file's code
};

// The declarations a file's code can see: its own and its header's.
QString declarationsFor(const QString& path, const QString& code)
{
    QString declarations = code;
    if (path.endsWith(QLatin1String(".cpp"))) {
        const QString header = path.left(path.size() - 4) + QStringLiteral(".h");
        if (QFileInfo::exists(header))
            declarations += QLatin1Char('\n') + readCode(header);
    }
    return declarations;
}

QStringList writesIn(const RecordCatalog& catalog, const QString& relative, const QString& code, const QString& declarations)
{
    QStringList found;
    const FileReader reader(catalog, code, declarations);
    for (const auto& write : reader.writes()) {
        if (relative == kStoreFile && catalog.fields.value(write.field).store)
            continue;
        found << QStringLiteral("src/%1:%2: %3").arg(relative).arg(lineOf(code, write.offset)).arg(lineAt(code, write.offset));
    }
    found.removeDuplicates();
    return found;
}

const QString kSourceDir = QStringLiteral(ZLV_SOURCE_DIR "/src");

} // namespace

class TestModelRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString problem;
        m_catalog = readCatalog(kSourceDir, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QDirIterator it(kSourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            m_sources.insert(QDir(kSourceDir).relativeFilePath(path), readCode(path));
        }
        QVERIFY2(m_sources.size() > 100, "the sources were not found");
        for (const QString& code : qAsConst(m_sources))
            m_catalog.collectAccessors(code);
        // The records the reader must know, whatever else the headers hold.
        for (const char* field : {"sceneName", "initNotRotate", "introduction", "targetId", "photos", "title", "m_guideSetting",
                                  "m_iconCustoms", "m_menuList", "m_pc", "previousScene", "lng", "duration"})
            QVERIFY2(m_catalog.fields.contains(QLatin1String(field)), field);
        for (const char* accessor : {"editData", "editHotspotData", "editMapData", "instance"})
            QVERIFY2(m_catalog.accessors.contains(QLatin1String(accessor)), accessor);
    }

    void noWriteOutsideTheModel()
    {
        QStringList found;
        for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
            const QString& relative = it.key();
            if (relative.startsWith(QLatin1String("model/")) || stillAllowed().contains(relative))
                continue;
            found << writesIn(m_catalog, relative, it.value(), declarationsFor(kSourceDir + QLatin1Char('/') + relative, it.value()));
        }
        for (const QString& write : qAsConst(found))
            qWarning().noquote() << write;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 writes of the model's records or the tour settings outside "
                                                            "the model (listed above). Add a method to the model that "
                                                            "applies the edit and announces it, and call that.")
                                                 .arg(found.size())));
    }

    // The records hand out a writable pointer only to the model: every other
    // folder reads through the const one, so the compiler refuses its writes,
    // the records' own setters and a swap of their fields.
    void writableAccessorsStayInTheModel()
    {
        static const QRegularExpression call(QStringLiteral("\\b(editData|editHotspotData|editMapData)\\s*\\("));
        QStringList found;
        for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("model/")))
                continue;
            auto match = call.globalMatch(it.value());
            while (match.hasNext()) {
                const int offset = match.next().capturedStart();
                found << QStringLiteral("src/%1:%2: %3").arg(it.key()).arg(lineOf(it.value(), offset)).arg(lineAt(it.value(), offset));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A file converted to the model's methods leaves the list of those still
    // being converted.
    void stillAllowedFilesStillWrite()
    {
        QStringList converted;
        for (const QString& relative : stillAllowed()) {
            QVERIFY2(m_sources.contains(relative), qPrintable(QStringLiteral("no such file: src/") + relative));
            const QString& code = m_sources[relative];
            if (writesIn(m_catalog, relative, code, declarationsFor(kSourceDir + QLatin1Char('/') + relative, code)).isEmpty())
                converted << relative;
        }
        converted.sort();
        QVERIFY2(converted.isEmpty(), qPrintable(QStringLiteral("Listed but writing no record: ") + converted.join(QLatin1String(", "))));
    }

    // The reader sees writes through what reaches a record, and nothing else:
    // reads, comparisons, local copies, other objects' members of the same
    // name, words in comments and messages.
    void findsWritesNotReads_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("found");
        QTest::newRow("accessor, assigned") << "m_scene->editData()->sceneName = name;" << true;
        QTest::newRow("record pointer") << "SCENE_DATA* d = scene->getData(); d->initPan = pan;" << true;
        QTest::newRow("auto from accessor") << "auto* d = scene->editData(); d->initPan += 1;" << true;
        QTest::newRow("auto without star") << "auto group = scene->getOwner()->editData(); group->introduction = t;" << true;
        QTest::newRow("member of a widget") << "class W { GROUP_DATA* m_group; };\nvoid W::f() { m_group->group_name = n; }" << true;
        QTest::newRow("parameter") << "void put(GuidePoint* point) { point->duration = 3; }" << true;
        QTest::newRow("new record filled") << "auto* point = new GuidePoint; point->title = t;" << true;
        QTest::newRow("store by instance") << "MainDlgConfig::instance()->m_lazyTime = 3;" << true;
        QTest::newRow("store's flags") << "MainDlgConfig* m_store;\nvoid f() { m_store->m_pc.reset = true; }" << true;
        QTest::newRow("store by reference") << "MainDlgConfig& config = *MainDlgConfig::instance(); config.m_unitName = n;"
                                            << true;
        QTest::newRow("guide setting") << "ProjectManger::instance()->m_guideSetting.loop = false;" << true;
        QTest::newRow("project by auto") << "auto* project = ProjectManger::instance(); project->m_imagePath = p;" << true;
        QTest::newRow("list appended") << "ConfigData::instance()->m_skinCustoms.append(id);" << true;
        QTest::newRow("list shifted") << "auto* project = ProjectManger::instance();\nproject->m_deletePaths << path;" << true;
        QTest::newRow("list entry removed") << "ConfigData::instance()->m_iconCustoms.removeAll(icon);" << true;
        QTest::newRow("text cleared") << "m_scene->editData()->back_music.clear();" << true;
        QTest::newRow("element assigned") << "MainDlgConfig::instance()->m_menuList[0] = title;" << true;
        QTest::newRow("record in a record's list") << "ProjectManger::instance()->m_guidePoints[0]->title = t;" << true;
        QTest::newRow("record taken from a list") << "ProjectManger::instance()->m_guidePoints.first()->title = t;" << true;
        QTest::newRow("range over a record's list")
            << "auto* project = ProjectManger::instance();\nfor (auto* p : project->m_guidePoints) p->duration = 2;" << true;
        QTest::newRow("record behind a record") << "hotspot->editHotspotData()->customIcon->pic = name;" << true;
        QTest::newRow("prefix increment") << "GuidePoint* p = find(); ++p->duration;" << true;
        QTest::newRow("suffix increment") << "GuidePoint* p = find(); p->duration--;" << true;
        QTest::newRow("cast") << "static_cast<TrunsSceneHotspotData*>(d)->targetId = next;" << true;
        QTest::newRow("bracketed dereference") << "SCENE_DATA* d = s->getData(); (*d).zoom = 9;" << true;
        QTest::newRow("in a lambda")
            << "auto* data = door->editData();\nconnect(b, &B::clicked, [data](bool on) { data->cyclic = on; });" << true;
        QTest::newRow("writable reference")
            << "auto& points = ProjectManger::instance()->m_guidePoints;\npoints.clear();" << true;
        QTest::newRow("same name, a record where it is used")
            << "void a() { const auto& point = ProjectManger::instance()->m_guidePoints; }\n"
               "void b(GuidePoint* point) { point->title = t; }" << true;
        QTest::newRow("swapped") << "std::swap(ProjectManger::instance()->m_imagePath, path);" << true;
        QTest::newRow("swapped in") << "qSwap(path, ProjectManger::instance()->m_imagePath);" << true;
        QTest::newRow("exchanged") << "const QString was = std::exchange(ProjectManger::instance()->m_uuid, id);" << true;
        QTest::newRow("address handed out") << "readNumber(stream, &ProjectManger::instance()->m_imageNaming);" << true;
        QTest::newRow("bitwise and") << "const int bits = mask & ProjectManger::instance()->m_imageNaming;" << false;
        QTest::newRow("read") << "SCENE_DATA* d = s->getData(); const double p = d->initPan;" << false;
        QTest::newRow("compared") << "SCENE_DATA* d = s->getData(); if (d->initPan == 1 || d->zoom <= 2) {}" << false;
        QTest::newRow("read for a call") << "m_scene->getData()->text.isEmpty();" << false;
        QTest::newRow("local copy") << "PhoneNavFlags phone; phone.type = true;" << false;
        QTest::newRow("copy of a record") << "PcNavFlags pc = MainDlgConfig::instance()->m_pc; pc.reset = true;" << false;
        QTest::newRow("same name, a copy where it is used")
            << "void a() { const GuideSetting& setting = ProjectManger::instance()->m_guideSetting; }\n"
               "void b() { GuideSetting setting = ProjectManger::instance()->m_guideSetting; setting.loop = on; }"
            << false;
        QTest::newRow("widget's member of the same name") << "m_hotspotPanel->sceneId = 3;" << false;
        QTest::newRow("another struct") << "Entry entry; entry.name = n;" << false;
        QTest::newRow("another singleton") << "RunTimeInfo::instance()->m_language = 1;" << false;
        QTest::newRow("streamed out") << "auto* project = ProjectManger::instance();\nqDebug() << project->m_groups << 1;"
                                      << false;
        QTest::newRow("read-only reference") << "const auto& points = ProjectManger::instance()->m_guidePoints;" << false;
        QTest::newRow("const accessor") << "const SCENE_DATA* look(); void f() { other()->zoom = 2; }" << false;
        QTest::newRow("in a comment") << "// m_scene->getData()->sceneName = name;" << false;
        QTest::newRow("in a message") << "qWarning(\"getData()->sceneName = name\");" << false;
    }
    void findsWritesNotReads()
    {
        QFETCH(QString, source);
        QFETCH(bool, found);
        RecordCatalog catalog = m_catalog;
        const QString code = codeOnly(source);
        catalog.collectAccessors(code);
        const QStringList writes = writesIn(catalog, QStringLiteral("x.cpp"), code, code);
        QVERIFY2(writes.isEmpty() != found, qPrintable(writes.join(QLatin1Char('\n'))));
    }

private:
    RecordCatalog m_catalog;
    QMap<QString, QString> m_sources;
};

ZLV_TEST_GUILESS_MAIN(TestModelRoads)
#include "tst_modelroads.moc"
