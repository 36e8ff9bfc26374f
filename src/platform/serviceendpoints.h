#ifndef SERVICEENDPOINTS_H
#define SERVICEENDPOINTS_H

#include <QString>
#include <QUrl>

// The one place that says where the maker's web services (update check,
// upload, account login) live. The address is fixed at build time and can be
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
};

#endif // SERVICEENDPOINTS_H
