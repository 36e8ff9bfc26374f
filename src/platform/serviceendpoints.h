#ifndef SERVICEENDPOINTS_H
#define SERVICEENDPOINTS_H

#include <QString>
#include <QUrl>

// The one place that says where the maker's web services (update check,
// upload, account login) and the earth map's tiles live. The address is fixed at build time and can be
// overridden with the environment variable ZLV_SERVICE_BASE_URL, which is how
// tests point the program at a server on 127.0.0.1.
class ServiceEndpoints
{
public:
    static QString baseUrl();
    // baseUrl() + path; path starts with "/".
    static QUrl url(const QString& path);
    // Only https leaves the machine; plain http is accepted for 127.0.0.1 only.
    static bool isAllowed(const QUrl& url);
    // Whether the services' address is one that can be reached: allowed, and
    // not a name reserved for tests and placeholders (.invalid, .test, ...).
    static bool isConfigured();
    // The tile address template of the earth map ({z}, {x}, {y}, {s}), from
    // the environment variable ZLV_MAP_TILE_URL or the build; empty when none
    // is set or when it names neither an allowed service nor local files (the
    // map page then draws its offline world map).
    static QString mapTileUrl();
};

#endif // SERVICEENDPOINTS_H
