#ifndef ZLVJSON_H
#define ZLVJSON_H

#include <json/json.h>

#include <QByteArray>
#include <QString>

// Every JSON document the program writes goes through here, so that all of
// them share one layout: the library's styled form, members in byte order of
// their keys, and non-ASCII text as raw UTF-8 (the library itself would write
// \uXXXX escapes).
namespace ZLVJson {

enum class Indent {
    ThreeSpaces, // project file, tour configuration
    Tab          // per-user settings files
};

// sizeHint: the expected length of the text (for example the last one
// written of the same document), reserved at once so that a large text is
// not copied again at every doubling of its buffer.
std::string toStyledString(const Json::Value& value, Indent indent = Indent::ThreeSpaces, size_t sizeHint = 0);
// Appends value to text as toStyledString lays it out inside a document at
// that depth (the root's members are at depth 1), for documents put together
// from parts: text must end where the value starts, after "key : " or after
// the line's indentation. False when the value carries comments (then the
// part is not laid out as the library would).
bool appendStyledAt(std::string* text, const Json::Value& value, int depth, Indent indent = Indent::ThreeSpaces);
QByteArray toStyledBytes(const Json::Value& value, Indent indent = Indent::ThreeSpaces);

// Compact one-line JSON (for texts handed to pages), raw UTF-8 as well.
std::string toCompactString(const Json::Value& value);

// Turns the library's \uXXXX escapes (surrogate pairs included) back into
// UTF-8 bytes. Control characters, quotes and backslashes stay escaped.
std::string unescapeNonAscii(const std::string& json);

// Deepest nesting of arrays and objects that parse accepts; no document
// of the program comes near it.
constexpr int MaxNesting = 256;

// Parses a whole document; false (with the reason in *error) when it is not
// JSON or nests deeper than MaxNesting. Never throws.
bool parse(const QByteArray& bytes, Json::Value* root, QString* error = nullptr);

// For documents from outside (service replies): refused before any parsing
// when longer than maxBytes or nested deeper than maxDepth arrays and objects,
// so that neither memory nor the library's recursion depends on the sender.
struct ParseLimits
{
    int maxDepth = 64;
    qint64 maxBytes = 1024 * 1024;
};
bool parseBounded(const QByteArray& bytes, Json::Value* root, QString* error = nullptr,
                  const ParseLimits& limits = ParseLimits());

// Qt <-> JsonCpp strings, always UTF-8.
inline Json::Value fromQString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return Json::Value(utf8.constData(), utf8.constData() + utf8.size());
}
inline QString toQString(const Json::Value& v) { return v.isString() ? QString::fromStdString(v.asString()) : QString(); }

} // namespace ZLVJson

#endif // ZLVJSON_H
