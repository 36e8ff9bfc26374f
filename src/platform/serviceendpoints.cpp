/*
 * Takes each address from the environment first and from the build second, and judges it by scheme
 * and host. isConfigured() and mapTileUrl() both build on isAllowed(), while url() joins base and
 * path without checking the result.
 */
#include "serviceendpoints.h"

#include <QDebug>
#include <QtGlobal>

QString ServiceEndpoints::baseUrl()
{
    QString base = qEnvironmentVariable("ZLV_SERVICE_BASE_URL");
    if (base.isEmpty())
        base = QStringLiteral(ZLV_SERVICE_BASE_URL);
    // Paths bring their own leading slash: a base ending in "//" loses both, so adding "/login"
    // leaves a single one.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QUrl ServiceEndpoints::url(const QString& path)
{
    return QUrl(baseUrl() + path);
}

bool ServiceEndpoints::isAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

bool ServiceEndpoints::isConfigured()
{
    const QUrl base(baseUrl());
    if (!isAllowed(base))
        return false;
    const QString host = base.host().toLower();
    for (const char* reserved : {".invalid", ".test", ".example", ".localhost"}) {
        // reserved + 1 skips the dot, so the bare host "test" is refused like "a.test", while
        // "latest" passes.
        if (host.endsWith(QLatin1String(reserved)) || host == QLatin1String(reserved + 1))
            return false;
    }
    for (const char* reserved : {"example.com", "example.net", "example.org"}) {
        if (host == QLatin1String(reserved) || host.endsWith(QLatin1Char('.') + QLatin1String(reserved)))
            return false;
    }
    return true;
}

QString ServiceEndpoints::mapTileUrl()
{
    QString tiles = qEnvironmentVariable("ZLV_MAP_TILE_URL");
    // A variable set to nothing counts as unset, so the build's template applies.
    if (tiles.isEmpty())
        tiles = QStringLiteral(ZLV_MAP_TILE_URL);
    if (tiles.isEmpty())
        return QString();
    // The braces of the template are no part of an address.
    const QUrl probe(QString(tiles).replace(QLatin1Char('{'), QLatin1Char('x')).replace(QLatin1Char('}'), QLatin1Char('x')));
    // Local files are let through here because isAllowed() refuses their scheme. The template is
    // returned with its braces intact; only the probe lost them.
    if (probe.scheme() == QLatin1String("file") || isAllowed(probe))
        return tiles;
    qWarning() << "map tiles: the address" << tiles << "is not allowed; the offline map is used";
    return QString();
}
