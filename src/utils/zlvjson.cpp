#include "zlvjson.h"

#include <memory>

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

std::string toStyledString(const Json::Value& value, Indent indent)
{
    Json::StyledWriter writer;
    const std::string styled = unescapeNonAscii(writer.write(value));
    return indent == Indent::Tab ? threeSpaceIndentToTabs(styled) : styled;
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

bool parse(const QByteArray& bytes, Json::Value* root, QString* error)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    const bool ok = reader->parse(bytes.constData(), bytes.constData() + bytes.size(), root, &errors);
    if (!ok && error)
        *error = QString::fromStdString(errors);
    return ok;
}

} // namespace ZLVJson
