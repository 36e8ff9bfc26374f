/*
 * Builds script text and page addresses from values that may hold any character. Text passes
 * through one escaping loop, with or without quotes and backslashes, and page addresses are put
 * together as file URLs.
 */
#include "pagescript.h"

#include "fileaddress.h"
#include "runtimeinfo.h"
#include "zlvjson.h"

#include <QDir>
#include <QUrl>

namespace {

bool isLineBreaking(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0x2028 || c.unicode() == 0x2029;
}

QString escapeOf(QChar c)
{
    switch (c.unicode()) {
    case '\n': return QStringLiteral("\\n");
    case '\r': return QStringLiteral("\\r");
    case '\t': return QStringLiteral("\\t");
    default: return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
}

QString escaped(const QString& text, bool quotes)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (quotes && (c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"'))) {
            out += QLatin1Char('\\');
            out += c;
        } else if (isLineBreaking(c)) {
            out += escapeOf(c);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString PageScript::quoted(const QString& text)
{
    return escaped(text, true);
}

QString PageScript::lineSafe(const QString& text)
{
    return escaped(text, false);
}

QString PageScript::json(const Json::Value& value)
{
    // The JSON writer escapes control characters itself; the two line
    // separators stay raw UTF-8 in its output and only occur inside strings.
    QString text = QString::fromStdString(ZLVJson::toStyledString(value));
    text.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    text.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return text;
}

QString PageScript::fileUrl(const QString& path)
{
    return FileAddress::ofLocalFile(path);
}

QString PageScript::tourConfigurationCall(const QString& projectFolder)
{
    // The folder's name is the user's: a quote in it must not end the string.
    const QString url = fileUrl(projectFolder + QStringLiteral("/Config/config.txt"));
    // The address goes in with a single arg(), so percent sequences inside it are not taken for
    // place markers.
    return QStringLiteral("window.localData.ajaxUrl = '%1'; load();").arg(quoted(url));
}

QString PageScript::playerPageUrl(const QString& page)
{
    // The query is split off first, because fromLocalFile() would encode the '?' as part of the
    // file name. "angle.html?tgt=true" gives the path "angle.html" and the query "tgt=true";
    // without a '?', left(-1) returns the whole text.
    const int query = page.indexOf(QLatin1Char('?'));
    QUrl url = QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/player/") + page.left(query));
    if (query >= 0)
        url.setQuery(page.mid(query + 1));
    return url.toString();
}

QString PageScript::panoramaPageUrl(const QString& page)
{
    // "pic.html" gets "?lang=", while "angle.html?tgt=true" already has a query and gets "&lang=".
    const QLatin1Char separator(page.contains(QLatin1Char('?')) ? '&' : '?');
    return playerPageUrl(page + separator + QStringLiteral("lang=") + RunTimeInfo::instance()->getLanguageCode());
}

QString PageScript::g6(double value)
{
    return QString::number(value, 'g', 6);
}

QString PageScript::flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}
