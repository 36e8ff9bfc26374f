#include "serviceendpoints.h"

#include <QtGlobal>

QString ServiceEndpoints::baseUrl()
{
    QString base = qEnvironmentVariable("ZLV_SERVICE_BASE_URL");
    if (base.isEmpty())
        base = QStringLiteral(ZLV_SERVICE_BASE_URL);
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
