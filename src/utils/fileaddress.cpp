/*
 * Turns local paths and tour-relative paths into percent-encoded addresses, and tour addresses
 * back into paths.
 */
#include "fileaddress.h"

#include <QStringList>
#include <QUrl>

QString FileAddress::ofLocalFile(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString FileAddress::inTour(const QString& relative)
{
    // Split first, because encoding the whole path would turn its separators into %2F.
    QStringList steps = relative.split(QLatin1Char('/'));
    for (QString& step : steps)
        step = QString::fromLatin1(QUrl::toPercentEncoding(step));
    return QStringLiteral("./") + steps.join(QLatin1Char('/'));
}

QString FileAddress::pathInTour(const QString& address)
{
    if (!address.startsWith(QLatin1String("./")))
        return QString();
    return QUrl::fromPercentEncoding(address.mid(2).toUtf8());
}
