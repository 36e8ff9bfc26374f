#ifndef HTTPMANGER_H
#define HTTPMANGER_H

#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// The program's HTTP client: one request per client (the update check or a
// tour upload), reported by signals. Replies are handed over as text; the
// callers interpret them.
class HTTPManger : public QObject
{
    Q_OBJECT
public:
    HTTPManger(QObject* parent, bool bAuto);

    // Posts the update-check form to the update service.
    void checkUpdate();
    // Posts filePath as a multipart form together with the project's id and a
    // time stamp.
    void uploadFile(const QString& filePath, const QUrl& url);

    // Kept for the caller: whether the update check was started automatically.
    bool m_bAuto = false;

    // Exposed for tests and logging.
    static QByteArray updateCheckBody(const QString& appVersion);
    static QString timeStamp(const QDateTime& when);

signals:
    void readFinished(QString body);
    void sigProgress(qlonglong sent, qlonglong total);
    void sigHTTPError(QString error);

private slots:
    void httpFinished(QNetworkReply* reply);
    void uploadReplyFinished(QNetworkReply* reply);
    void onLoadError(QNetworkReply::NetworkError error);

private:
    QNetworkAccessManager* networkManager();

    QNetworkAccessManager* m_manager = nullptr;
    QNetworkReply* m_reply = nullptr;
};

#endif // HTTPMANGER_H
