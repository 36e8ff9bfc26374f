/*
 * Classifies names by extension and finds where an .mp4 name ends inside a longer text.
 */
#include "filenamesuffix.h"

bool FileNameSuffix::hasOneOf(const QString& name, const QStringList& suffixes)
{
    for (const QString& suffix : suffixes) {
        // The strict size test keeps the dot's index from going negative: "jpg" fails, while
        // ".jpg" passes with its dot at 0.
        if (name.size() > suffix.size() && name.at(name.size() - suffix.size() - 1) == QLatin1Char('.')
            && name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool FileNameSuffix::isPicture(const QString& name)
{
    static const QStringList pictures{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("bmp")};
    return hasOneOf(name, pictures);
}

bool FileNameSuffix::isProjectFile(const QString& name)
{
    return hasOneOf(name, {QStringLiteral("zlv")});
}

int FileNameSuffix::endOfMp4(const QString& text, int from)
{
    static const QString mp4 = QStringLiteral(".mp4");
    const int at = text.indexOf(mp4, from, Qt::CaseInsensitive);
    // For "a.MP4?x" the match is at 1 and the result is 5.
    return at < 0 ? -1 : at + mp4.size();
}
