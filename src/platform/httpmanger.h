#ifndef HTTPMANGER_H
#define HTTPMANGER_H

#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QTimer;

// The program's HTTP client: one request per client (the update check or a
// tour upload), reported by signals. Replies are handed over as text; the
// callers interpret them.
//
// Every request has a time limit and every reply a size limit: a server that
// stays silent, answers too slowly, or sends more than a reply of its kind
// can need, ends the request with sigHTTPError, and failure() tells which of
// these it was.
// Addresses in error texts and log lines are shown without their path and
// query, where the account's key travels.
//
// Only a reply of status 200 to 299 with a body is an answer. A redirect is
// not followed (a form posted again elsewhere is not what the user sent):
// it ends the request with sigHTTPError naming where it led, as does a reply
// that brings no answer.
class HTTPManger : public QObject
{
    Q_OBJECT
public:
    enum Failure {
        NoFailure,
        RequestFailed, // the network or the server reported an error
        TimedOut,      // nothing arrived or left within the time limit
        ReplyTooLarge,
        NotAllowed,    // the address is not a secure one
        FileUnreadable,
        Redirected,    // the service sent the request elsewhere: not followed
        NotAnswered    // an HTTP status that is no answer (1xx, 204 and the like)
    };

    // Replies longer than this are not read (both services answer in a few
    // hundred bytes).
    static const qint64 DefaultMaxReplyBytes = 1024 * 1024;
    // The update check must be answered within this time; an upload ends
    // when this long passes with nothing sent or received.
    static const int DefaultTimeoutMs = 60 * 1000;
    // Once an upload has been sent whole, its reply must have arrived whole
    // within this time, however steadily it trickles in.
    static const int DefaultReplyDeadlineMs = 2 * 60 * 1000;

    HTTPManger(QObject* parent, bool bAuto);

    // Posts the update-check form for the program's version to the update service.
    void checkUpdate(const QString& appVersion);
    // Posts filePath as a multipart form together with the project's id and a
    // time stamp.
    void uploadFile(const QString& filePath, const QUrl& url, const QString& projectId);
    // Asks for the page at url as a browser would before showing it; the
    // page's text arrives as readFinished, anything else as sigHTTPError.
    void checkPage(const QUrl& url);

    // Kept for the caller: whether the update check was started automatically.
    bool m_bAuto = false;

    Failure failure() const { return m_failure; }
    // The HTTP status of the last reply; 0 when none came (no connection).
    int httpStatus() const { return m_httpStatus; }
    // For the next request of this client.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    void setReplyDeadlineMs(int ms) { m_replyDeadlineMs = ms; }
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    // The time limit of clients made from now on, in every thread; 0
    // restores DefaultTimeoutMs. For tests, which cannot wait a minute.
    static void setDefaultTimeoutMs(int ms);

    // scheme://host:port, with "/..." standing for any path: what may be
    // shown or logged of an address.
    static QString addressForDisplay(const QUrl& url);
    // text with every spelling of url, and of its path, replaced by
    // addressForDisplay(url).
    static QString withoutSecrets(const QString& text, const QUrl& url);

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
    // Starts the time and size limits for reply; with resetOnProgress the
    // time limit starts again whenever bytes go out or come in, and the reply
    // deadline starts once the request has been sent whole.
    void watch(QNetworkReply* reply, bool resetOnProgress);
    void stopWatching();
    // *timer (made on first use) set to end reply after ms, not yet started.
    QTimer* limitFor(QNetworkReply* reply, QTimer** timer, int ms);
    void startReplyDeadline();
    // Ends reply for the limit that expired.
    void timeOut(QNetworkReply* reply, const QTimer* limit);
    // The text for a failed reply, and failure() set; empty when the reply
    // brought a body, which is then in *body.
    QString takeReply(QNetworkReply* reply, QByteArray* body);
    QString failureText(QNetworkReply* reply) const;
    // Redirected or NotAnswered for a finished reply without a network
    // error that is still no answer; NoFailure otherwise.
    static Failure statusFailure(QNetworkReply* reply);

    QNetworkAccessManager* m_manager = nullptr;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_deadline = nullptr;
    // Not restarted by what arrives.
    QTimer* m_replyDeadline = nullptr;
    Failure m_failure = NoFailure;
    int m_httpStatus = 0;
    int m_timeoutMs;
    int m_replyDeadlineMs;
    int m_expiredLimitMs = 0;
    qint64 m_maxReplyBytes = DefaultMaxReplyBytes;
};

#endif // HTTPMANGER_H
