/*
 * Picks picture names by naming scheme and cuts music paths to file names.
 */
#include "contentfilenames.h"

#include <algorithm>

QString ContentFileNames::preview(bool oldNaming)
{
    return oldNaming ? QStringLiteral("priview.jpg") : QStringLiteral("preview.jpg");
}

QString ContentFileNames::thumbnail(bool oldNaming)
{
    return oldNaming ? QStringLiteral("thumbail.jpg") : QStringLiteral("thumbnail.jpg");
}

QString ContentFileNames::music(const QString& path)
{
    // Without a separator both are -1, so mid(0) keeps the whole path.
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}
