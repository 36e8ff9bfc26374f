#include "zlvjson.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace ZLVJson {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the four hex digits after "\u" at text[pos]; -1 when they are not there.
long readEscape(const std::string& text, size_t pos)
{
    if (pos + 6 > text.size() || text[pos] != '\\' || text[pos + 1] != 'u')
        return -1;
    long value = 0;
    for (size_t i = pos + 2; i < pos + 6; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

void appendUtf8(std::string& out, unsigned long cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The library's styled writer indents by three blanks. Its stream writer
// takes another indentation but lays arrays of objects out differently
// ("key" : on one line, "[" on the next), so the tab form is the styled form
// with every leading three blanks made one tab. Strings never hold a raw line
// break, so leading blanks are always indentation.
std::string threeSpaceIndentToTabs(const std::string& styled)
{
    std::string out;
    out.reserve(styled.size());
    bool atLineStart = true;
    size_t blanks = 0;
    for (const char c : styled) {
        if (atLineStart && c == ' ') {
            if (++blanks == 3) {
                out += '\t';
                blanks = 0;
            }
            continue;
        }
        if (atLineStart) {
            out.append(blanks, ' ');
            blanks = 0;
            atLineStart = false;
        }
        out += c;
        if (c == '\n')
            atLineStart = true;
    }
    out.append(blanks, ' ');
    return out;
}

// Decodes one character the way the JSON library's writer does (no check of
// continuation bytes, U+FFFD for what it takes as invalid) and leaves pos on
// the character's last byte.
unsigned long decodeLikeLibrary(const char*& pos, const char* end)
{
    constexpr unsigned long replacement = 0xFFFD;
    const auto byte = [pos](int i) { return static_cast<unsigned long>(static_cast<unsigned char>(pos[i])); };
    const unsigned long first = byte(0);
    if (first < 0x80)
        return first;
    if (first < 0xE0) {
        if (end - pos < 2)
            return replacement;
        const unsigned long cp = ((first & 0x1F) << 6) | (byte(1) & 0x3F);
        pos += 1;
        return cp < 0x80 ? replacement : cp;
    }
    if (first < 0xF0) {
        if (end - pos < 3)
            return replacement;
        const unsigned long cp = ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        pos += 2;
        if (cp >= 0xD800 && cp <= 0xDFFF)
            return replacement;
        return cp < 0x800 ? replacement : cp;
    }
    if (first < 0xF8) {
        if (end - pos < 4)
            return replacement;
        const unsigned long cp = ((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6)
            | (byte(3) & 0x3F);
        pos += 3;
        return cp < 0x10000 ? replacement : cp;
    }
    return replacement;
}

// Writes the JSON library's styled layout (that of Json::StyledWriter followed
// by unescapeNonAscii) straight into one string. The library's writer copies
// the member names of every object, looks every array element up by index
// and escapes all non-ASCII text, which then has to be unescaped again: on a
// project file that costs more than building the document. Documents that
// carry comments are refused; the library lays those out itself.
class StyledTextWriter
{
public:
    StyledTextWriter(char indentChar, int indentWidth)
        : m_indentChar(indentChar)
        , m_indentWidth(indentWidth)
    {
    }

    bool write(const Json::Value& root, std::string* text)
    {
        m_out = text;
        m_out->clear();
        m_indent.clear();
        m_hasComments = false;
        writeValue(root);
        *m_out += '\n';
        return !m_hasComments;
    }

    // Appends value as write lays it out at that depth, text ending where the
    // value starts (after "key : " or after the line's indentation).
    bool writeNested(const Json::Value& value, int depth, std::string* text)
    {
        m_out = text;
        m_indent.assign(size_t(depth * m_indentWidth), m_indentChar);
        m_hasComments = false;
        writeValue(value);
        return !m_hasComments;
    }

private:
    // Arrays at least this long, or laid out on one line, are broken into lines.
    static constexpr unsigned rightMargin = 74;

    static bool hasComments(const Json::Value& value)
    {
        return value.hasComment(Json::commentBefore) || value.hasComment(Json::commentAfterOnSameLine)
            || value.hasComment(Json::commentAfter);
    }

    // Calls fn(element, isLast) for index 0 to size-1; indexes missing from a
    // sparse array are null, as the library writes them.
    template<typename Fn>
    static void forEachElement(const Json::Value& array, Fn fn)
    {
        static const Json::Value null;
        const Json::ArrayIndex size = array.size();
        Json::ArrayIndex next = 0;
        for (auto it = array.begin(); it != array.end(); ++it) {
            const Json::ArrayIndex index = it.index();
            for (; next < index; ++next)
                fn(null, next + 1 == size);
            fn(*it, index + 1 == size);
            next = index + 1;
        }
    }

    void writeIndent()
    {
        if (!m_out->empty()) {
            const char last = m_out->back();
            if (last == ' ' || last == m_indentChar) // already indented, or after " : "
                return;
            if (last != '\n')
                *m_out += '\n';
        }
        *m_out += m_indent;
    }

    void indent() { m_indent.append(size_t(m_indentWidth), m_indentChar); }
    void unindent() { m_indent.resize(m_indent.size() - size_t(m_indentWidth)); }

    void writeValue(const Json::Value& value)
    {
        if (hasComments(value))
            m_hasComments = true;
        if (value.isArray() && value.size() > 0)
            writeArray(value);
        else if (value.isObject() && value.size() > 0)
            writeObject(value);
        else
            appendScalar(*m_out, value);
    }

    void writeObject(const Json::Value& object)
    {
        writeIndent();
        *m_out += '{';
        indent();
        const auto end = object.end();
        for (auto it = object.begin(); it != end;) {
            const char* keyEnd = nullptr;
            const char* key = it.memberName(&keyEnd);
            const Json::Value& member = *it;
            writeIndent();
            // The library writes the key up to its first NUL character.
            appendQuoted(*m_out, key, strnlen(key, size_t(keyEnd - key)));
            *m_out += " : ";
            writeValue(member);
            if (++it != end)
                *m_out += ',';
        }
        unindent();
        writeIndent();
        *m_out += '}';
    }

    void writeArray(const Json::Value& array)
    {
        std::vector<std::string> items;
        const bool multiLine = isMultiLine(array, &items);
        if (!multiLine) {
            *m_out += "[ ";
            for (size_t i = 0; i < items.size(); ++i) {
                if (i > 0)
                    *m_out += ", ";
                *m_out += items[i];
            }
            *m_out += " ]";
            return;
        }
        writeIndent();
        *m_out += '[';
        indent();
        Json::ArrayIndex index = 0;
        forEachElement(array, [&](const Json::Value& element, bool isLast) {
            if (hasComments(element))
                m_hasComments = true;
            writeIndent();
            if (items.empty())
                writeValue(element);
            else
                *m_out += items[index];
            if (!isLast)
                *m_out += ',';
            ++index;
        });
        unindent();
        writeIndent();
        *m_out += ']';
    }

    // Long arrays and arrays holding non-empty arrays or objects take one
    // line per element; others only when their one line would be too long.
    // items gets the elements' texts when they were needed for the decision.
    bool isMultiLine(const Json::Value& array, std::vector<std::string>* items)
    {
        const Json::ArrayIndex size = array.size();
        if (size * 3 >= rightMargin)
            return true;
        bool nested = false;
        forEachElement(array, [&nested](const Json::Value& element, bool) {
            if ((element.isArray() || element.isObject()) && !element.empty())
                nested = true;
        });
        if (nested)
            return true;
        items->reserve(size);
        Json::ArrayIndex lineLength = 4 + (size - 1) * 2; // "[ " + ", " between + " ]"
        forEachElement(array, [&](const Json::Value& element, bool) {
            if (hasComments(element))
                m_hasComments = true;
            items->emplace_back();
            appendScalar(items->back(), element);
            lineLength += Json::ArrayIndex(items->back().size());
        });
        return lineLength >= rightMargin;
    }

    // Everything but non-empty arrays and objects.
    static void appendScalar(std::string& out, const Json::Value& value)
    {
        char buffer[32];
        switch (value.type()) {
        case Json::nullValue:
            out += "null";
            break;
        case Json::intValue: {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.asLargestInt());
            out.append(buffer, result.ptr);
            break;
        }
        case Json::uintValue: {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.asLargestUInt());
            out.append(buffer, result.ptr);
            break;
        }
        case Json::realValue:
            appendReal(out, value.asDouble());
            break;
        case Json::stringValue: {
            const char* begin = nullptr;
            const char* end = nullptr;
            if (value.getString(&begin, &end))
                appendQuoted(out, begin, size_t(end - begin));
            break;
        }
        case Json::booleanValue:
            out += value.asBool() ? "true" : "false";
            break;
        case Json::arrayValue:
            out += "[]";
            break;
        case Json::objectValue:
            out += "{}";
            break;
        }
    }

    // 17 significant digits, ".0" added to whole numbers, as the library.
    static void appendReal(std::string& out, double value)
    {
        if (!std::isfinite(value)) {
            out += std::isnan(value) ? "null" : (value < 0 ? "-1e+9999" : "1e+9999");
            return;
        }
        char buffer[40];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
        const size_t length = size_t(result.ptr - buffer);
        out.append(buffer, length);
        if (!std::memchr(buffer, '.', length) && !std::memchr(buffer, 'e', length))
            out += ".0";
    }

    static void appendQuoted(std::string& out, const char* text, size_t length)
    {
        static const char hexDigits[] = "0123456789abcdef";
        out += '"';
        const char* end = text + length;
        const char* run = text; // start of bytes copied as they are
        for (const char* pos = text; pos < end; ++pos) {
            const auto c = static_cast<unsigned char>(*pos);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\')
                continue;
            out.append(run, pos);
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hexDigits[c >> 4];
                    out += hexDigits[c & 0xF];
                } else {
                    unsigned long cp = decodeLikeLibrary(pos, end);
                    // The library writes code points above the BMP as a
                    // surrogate pair of ten bits each.
                    if (cp >= 0x10000)
                        cp = 0x10000 + ((cp - 0x10000) & 0xFFFFF);
                    appendUtf8(out, cp);
                }
                break;
            }
            run = pos + 1;
        }
        out.append(run, end);
        out += '"';
    }

    std::string* m_out = nullptr;
    std::string m_indent;
    const char m_indentChar;
    const int m_indentWidth;
    bool m_hasComments = false;
};

} // namespace

std::string unescapeNonAscii(const std::string& json)
{
    std::string out;
    out.reserve(json.size());
    size_t i = 0;
    while (i < json.size()) {
        const char c = json[i];
        if (c != '\\' || i + 1 >= json.size()) {
            out += c;
            ++i;
            continue;
        }
        // Outside strings the writer never emits a backslash, so every
        // backslash starts an escape pair; copying pairs whole keeps "\\u..."
        // (an escaped backslash followed by text) intact.
        const long cp = readEscape(json, i);
        if (cp < 0x80) { // not \u, or an ASCII control character: keep as written
            out += c;
            out += json[i + 1];
            i += 2;
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            const long low = readEscape(json, i + 6);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((unsigned long)(cp - 0xD800) << 10) + (unsigned long)(low - 0xDC00));
                i += 12;
                continue;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) { // lone surrogate: leave the escape
            out.append(json, i, 6);
        } else {
            appendUtf8(out, (unsigned long)cp);
        }
        i += 6;
    }
    return out;
}

std::string toStyledString(const Json::Value& value, Indent indent, size_t sizeHint)
{
    std::string text;
    text.reserve(sizeHint);
    StyledTextWriter writer(indent == Indent::Tab ? '\t' : ' ', indent == Indent::Tab ? 1 : 3);
    if (writer.write(value, &text))
        return text;
    // Comments are laid out by the library alone.
    const std::string styled = unescapeNonAscii(Json::StyledWriter().write(value));
    return indent == Indent::Tab ? threeSpaceIndentToTabs(styled) : styled;
}

bool appendStyledAt(std::string* text, const Json::Value& value, int depth, Indent indent)
{
    StyledTextWriter writer(indent == Indent::Tab ? '\t' : ' ', indent == Indent::Tab ? 1 : 3);
    return writer.writeNested(value, depth, text);
}

QByteArray toStyledBytes(const Json::Value& value, Indent indent)
{
    return QByteArray::fromStdString(toStyledString(value, indent));
}

std::string toCompactString(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["commentStyle"] = "None";
    return Json::writeString(builder, value);
}

namespace {

// The deepest nesting of arrays and objects, counted as the library reads the
// text (strings and comments skipped); counting stops once past stopAbove.
int nestingDepth(const char* p, const char* end, int stopAbove)
{
    int depth = 0;
    int deepest = 0;
    while (p < end) {
        switch (*p++) {
        case '"':
            while (p < end) {
                const char c = *p++;
                if (c == '\\' && p < end)
                    ++p;
                else if (c == '"')
                    break;
            }
            break;
        case '/':
            if (p < end && *p == '*') {
                ++p;
                while (p + 1 < end && !(p[0] == '*' && p[1] == '/'))
                    ++p;
                p = p + 1 < end ? p + 2 : end;
            } else if (p < end && *p == '/') {
                while (p < end && *p != '\n' && *p != '\r')
                    ++p;
            }
            break;
        case '[':
        case '{':
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAbove)
                return deepest;
            break;
        case ']':
        case '}':
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

// The library throws once a document nests deeper than its stack limit, so
// such a document is refused before it is read; the limit is set above
// maxDepth, and anything the library still throws is one more document that
// is not JSON.
bool parseWith(const QByteArray& bytes, int maxDepth, Json::Value* root, QString* error)
{
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (nestingDepth(begin, end, maxDepth) > maxDepth) {
        if (error)
            *error = QCoreApplication::translate("ZLVJson", "arrays and objects nested more than %1 deep").arg(maxDepth);
        *root = Json::Value();
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = 4 * maxDepth + 16;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool ok = false;
    try {
        ok = reader->parse(begin, end, root, &errors);
    } catch (const std::exception& e) {
        errors = e.what();
        *root = Json::Value();
        ok = false;
    }
    if (!ok && error)
        *error = QString::fromStdString(errors);
    return ok;
}

} // namespace

bool parse(const QByteArray& bytes, Json::Value* root, QString* error)
{
    return parseWith(bytes, MaxNesting, root, error);
}

bool parseBounded(const QByteArray& bytes, Json::Value* root, QString* error, const ParseLimits& limits)
{
    *root = Json::Value();
    if (bytes.size() > limits.maxBytes) {
        if (error)
            *error = QCoreApplication::translate("ZLVJson", "longer than %1 bytes").arg(limits.maxBytes);
        return false;
    }
    return parseWith(bytes, limits.maxDepth, root, error);
}

} // namespace ZLVJson
