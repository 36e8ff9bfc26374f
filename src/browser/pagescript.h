#ifndef PAGESCRIPT_H
#define PAGESCRIPT_H

#include <json/value.h>

#include <QString>

// Pieces of the script texts the program runs in its pages. Whatever a user
// or a file can choose (titles, names, folder and file names) may hold
// quotes, backslashes or line breaks; built through these, such text stays
// inside its string and cannot end the script or start another statement.
class PageScript
{
public:
    PageScript() = delete;

    // Text for the inside of a single- or double-quoted script string: quotes
    // and backslashes escaped, line breaks and other control characters
    // (U+2028 and U+2029 included) written as escapes.
    static QString quoted(const QString& text);

    // Only the characters that end a script line: control characters,
    // U+2028 and U+2029 as escapes; quotes and backslashes stay as they are
    // (for text the caller has already cleaned of them).
    static QString lineSafe(const QString& text);

    // A JSON value as a script expression: the styled JSON text (several
    // lines), with U+2028 and U+2029 escaped.
    static QString json(const Json::Value& value);

    // The file URL of a local path ("file:///..."), the one way every page
    // and file address is built.
    static QString fileUrl(const QString& path);
    // The URL of a page of the player in the current (application) folder,
    // e.g. "pic.html" or "angle.html?tgt=true".
    static QString playerPageUrl(const QString& page);
    // The same for a page with a panorama (pic.html, angle.html, guide.html),
    // with the program's language as "lang": without WebGL the page says so
    // before the program can tell it anything.
    static QString panoramaPageUrl(const QString& page);
    // Hands the player's preview page (preview.html) the tour configuration
    // of the project in projectFolder: its Config/config.txt as a file URL.
    static QString tourConfigurationCall(const QString& projectFolder);

    // A number as QString::arg(double) writes it by default: general format,
    // six significant digits.
    static QString g6(double value);
    // 1 or 0.
    static QString flag(bool value);
};

#endif // PAGESCRIPT_H
