/*
 * Writes the code that shows a local video, and finds or replaces the path inside it. pathSpan
 * locates the path for the three readers, which treat code without one as nothing to change or
 * return.
 */
#include "localvideocode.h"

#include "filenamesuffix.h"

namespace LocalVideoCode {

QString build(const QString& path, bool panoramic)
{
    // Only spaces are encoded, and pathIn turns them back.
    if (panoramic)
        return QStringLiteral("file:///") + QString(path).replace(QLatin1Char(' '), QStringLiteral("%20"));
    // arg fills just %1: the 100% values have no digit after the percent sign.
    return QStringLiteral("<iframe src='%1' frameborder='0' width='100%' height='100%' allowfullscreen='true'>"
                          "</iframe>")
        .arg(path);
}

namespace {

// Start and end (after ".mp4") of the path inside the code, or -1.
int pathSpan(const QString& code, int* end)
{
    int start = code.indexOf(QStringLiteral("file:///"), 0, Qt::CaseInsensitive);
    if (start >= 0) {
        start += 8;
    } else {
        start = code.indexOf(QStringLiteral("src="), 0, Qt::CaseInsensitive);
        if (start < 0)
            return -1;
        start += 4;
        if (start < code.size() && (code.at(start) == QLatin1Char('\'') || code.at(start) == QLatin1Char('"')))
            ++start;
    }
    const int e = FileNameSuffix::endOfMp4(code, start);
    if (e < 0)
        return -1;
    *end = e;
    return start;
}

} // namespace

QString pathIn(const QString& code)
{
    int end = 0;
    const int start = pathSpan(code, &end);
    if (start < 0)
        return QString();
    QString path = code.mid(start, end - start);
    return path.replace(QStringLiteral("%20"), QStringLiteral(" "));
}

QString withAddress(const QString& code, const QString& address)
{
    int end = 0;
    const int start = pathSpan(code, &end);
    if (start < 0)
        return code;
    // The address goes in as given, so the caller encodes spaces if the code needs it.
    return code.left(start) + address + code.mid(end);
}

QString moveTo(const QString& code, const QString& videoFolder, QString* newPath)
{
    int end = 0;
    const int start = pathSpan(code, &end);
    newPath->clear();
    if (start < 0)
        return code;
    const QString oldPath = code.mid(start, end - start);
    QString name = oldPath.mid(oldPath.lastIndexOf(QLatin1Char('/')) + 1);
    name.replace(QStringLiteral("%20"), QStringLiteral(" "));
    if (name.isEmpty())
        return code;
    *newPath = videoFolder + QLatin1Char('/') + name;
    const bool panoramic = code.startsWith(QStringLiteral("file:///"), Qt::CaseInsensitive);
    QString moved = code;
    // Replaces every occurrence of the old path in the code, not just the one found.
    moved.replace(oldPath, panoramic ? QString(*newPath).replace(QLatin1Char(' '), QStringLiteral("%20")) : *newPath);
    return moved;
}

} // namespace LocalVideoCode
