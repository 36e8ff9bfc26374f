/*
 * Sends the update check, the page check and the upload, and turns the outcome into readFinished
 * or sigHTTPError. A request first passes the address check, then m_failure is cleared, the reply
 * becomes m_reply and watch() sets its limits. When the reply finishes, takeReply settles the
 * cause of a failure or reads the body, and the finishing method emits the result. m_reply marks
 * the current request, so that timers and progress signals of an older one are ignored. An expired
 * limit records its cause in m_failure and aborts, which leads to the same ending.
 */
#include "httpmanger.h"

#include "secretmask.h"
#include "serviceendpoints.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QtDebug>

#include <atomic>

namespace {

std::atomic<int> s_defaultTimeoutMs{0};

int orDefault(const std::atomic<int>& set, int fallback)
{
    const int ms = set.load();
    return ms > 0 ? ms : fallback;
}

const char* const kUpdateCheckPath = "/forsoftware/CheckUpdate.aspx";

QHttpPart formPart(const QString& name, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QVariant(QStringLiteral("form-data; name=\"%1\"").arg(name)));
    part.setBody(body);
    return part;
}

} // namespace

HTTPManger::HTTPManger(QObject* parent, bool bAuto)
    : QObject(parent)
    , m_bAuto(bAuto)
    , m_timeoutMs(orDefault(s_defaultTimeoutMs, DefaultTimeoutMs))
    , m_replyDeadlineMs(DefaultReplyDeadlineMs)
{
}

void HTTPManger::setDefaultTimeoutMs(int ms)
{
    s_defaultTimeoutMs.store(qMax(0, ms));
}

QString HTTPManger::addressForDisplay(const QUrl& url)
{
    const QUrl origin = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                     | QUrl::RemoveFragment);
    // A path such as "/a/b" or a query adds "/...", which shows that something was cut; a bare "/"
    // or a lone fragment adds nothing.
    const bool hasMore = !url.path().isEmpty() && url.path() != QLatin1String("/");
    return origin.toString(QUrl::FullyEncoded) + (hasMore || url.hasQuery() ? QStringLiteral("/...") : QString());
}

QString HTTPManger::withoutSecrets(const QString& text, const QUrl& url)
{
    if (url.isEmpty())
        return text;
    const QString shown = addressForDisplay(url);
    QString result = text;
    // Whole addresses are replaced before bare paths: were the path cut first, the address would
    // no longer match and its query would stay in the text. Qt may write one address encoded or
    // decoded, with or without user info, hence the list.
    const QStringList spellings = {
        url.toString(QUrl::FullyEncoded), url.toString(QUrl::PrettyDecoded), url.toDisplayString(),
        url.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded),
        url.toString(QUrl::RemoveUserInfo | QUrl::PrettyDecoded),
    };
    for (const QString& spelling : spellings) {
        if (!spelling.isEmpty())
            result.replace(spelling, shown);
    }
    // The path alone (a server's own text may quote it) goes as well.
    const QStringList paths = {url.path(QUrl::FullyEncoded), url.path(QUrl::PrettyDecoded),
                               url.path(QUrl::FullyDecoded)};
    for (const QString& path : paths) {
        // A path of "/" alone would match every slash in the text.
        if (path.size() > 1)
            result.replace(path, QStringLiteral("/..."));
    }
    return result;
}

QByteArray HTTPManger::updateCheckBody(const QString& appVersion)
{
    const QString body = QStringLiteral("SystemInfo=Windows&") + QStringLiteral("ProductName=Zelvano&")
        + QStringLiteral("Version=") + appVersion;
    return body.toUtf8();
}

QString HTTPManger::timeStamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

QNetworkAccessManager* HTTPManger::networkManager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

void HTTPManger::checkUpdate(const QString& appVersion)
{
    const QUrl url = ServiceEndpoints::url(QString::fromLatin1(kUpdateCheckPath));
    // A refusal is signalled before this method returns, so the caller must have connected its
    // slots first.
    if (!ServiceEndpoints::isAllowed(url)) {
        qWarning() << "update check refused for" << addressForDisplay(url);
        m_failure = NotAllowed;
        emit sigHTTPError(tr("HTTP error: %1").arg(tr("service address not allowed")));
        return;
    }

    QNetworkRequest request(url);
    // With manual redirects a 3xx reply finishes as it came, and statusFailure can report it as a
    // failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    // Cleared for the new request, as takeReply keeps a cause that is already set.
    m_failure = NoFailure;
    QNetworkReply* reply = networkManager()->post(request, updateCheckBody(appVersion));
    m_reply = reply;
    // The answer is a few lines: it must come within the time limit whole.
    watch(reply, false);
    // Bound to this reply, so that a second request on the same client is
    // not answered twice.
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { httpFinished(reply); });
}

void HTTPManger::httpFinished(QNetworkReply* reply)
{
    QByteArray body;
    const QString problem = takeReply(reply, &body);
    // A newer request may have taken m_reply over, so it is cleared only for its own reply.
    // deleteLater is needed because this runs inside the reply's signal. The result is emitted
    // last, when no member is touched any more, so a slot may start the next request.
    if (m_reply == reply)
        m_reply = nullptr;
    reply->deleteLater();
    if (!problem.isEmpty())
        emit sigHTTPError(tr("HTTP error: %1").arg(problem));
    else
        emit readFinished(QString::fromUtf8(body));
}

void HTTPManger::checkPage(const QUrl& url)
{
    // A refused address thus leaves 0, not the status of an earlier reply.
    m_httpStatus = 0;
    if (!ServiceEndpoints::isAllowed(url)) {
        qWarning() << "page check refused for" << addressForDisplay(url);
        m_failure = NotAllowed;
        emit sigHTTPError(tr("service address not allowed"));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_failure = NoFailure;
    QNetworkReply* reply = networkManager()->get(request);
    m_reply = reply;
    watch(reply, false);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { uploadReplyFinished(reply); });
}

void HTTPManger::uploadFile(const QString& filePath, const QUrl& url, const QString& projectId)
{
    if (!ServiceEndpoints::isAllowed(url)) {
        qWarning() << "upload refused for" << addressForDisplay(url);
        m_failure = NotAllowed;
        emit sigHTTPError(tr("service address not allowed"));
        return;
    }

    QNetworkAccessManager* manager = networkManager();
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
QT_WARNING_POP

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->append(formPart(QStringLiteral("ZLVPrjUniqueID"), projectId.toLatin1()));
    multiPart->append(formPart(QStringLiteral("ZLVPrjTimeStamp"),
                               timeStamp(QDateTime::currentDateTime()).toLatin1()));

    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QVariant(QStringLiteral("application/octet-stream")));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QVariant(QStringLiteral("form-data; name=\"file\"; filename=\"%1\"")
                                    .arg(QFileInfo(filePath).fileName())));

    // Ownership is a chain of file, multipart and reply: deleting the multipart after a failed
    // open frees the file, and once the post is made the reply's deletion frees both.
    auto* file = new QFile(filePath, multiPart);
    if (!file->open(QIODevice::ReadOnly)) {
        delete multiPart;
        m_failure = FileUnreadable;
        emit sigHTTPError(filePath + tr("open failed"));
        return;
    }
    // The body is read from the file while it is sent, not loaded whole, so the file must stay
    // open until the reply finishes.
    filePart.setBodyDevice(file);
    multiPart->append(filePart);

    m_failure = NoFailure;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager->post(request, multiPart);
    multiPart->setParent(reply);
    m_reply = reply;
    // A large archive may take long; only a stall ends it.
    watch(reply, true);

    // onLoadError only logs; the caller hears of the failure through finished.
    connect(reply, &QNetworkReply::errorOccurred, this, &HTTPManger::onLoadError);
    connect(reply, &QNetworkReply::finished, file, &QFile::close, Qt::DirectConnection);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { uploadReplyFinished(reply); });
    connect(reply, &QNetworkReply::uploadProgress, this, &HTTPManger::sigProgress);
}

void HTTPManger::uploadReplyFinished(QNetworkReply* reply)
{
    QByteArray body;
    const QString problem = takeReply(reply, &body);
    if (m_reply == reply)
        m_reply = nullptr;
    reply->deleteLater();
    if (!problem.isEmpty())
        emit sigHTTPError(problem);
    else
        emit readFinished(QString::fromUtf8(body));
}

void HTTPManger::onLoadError(QNetworkReply::NetworkError error)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        reply = m_reply;
    qCritical() << "upload error" << error
                << (reply ? withoutSecrets(reply->errorString(), reply->request().url()) : QString());
}

void HTTPManger::watch(QNetworkReply* reply, bool resetOnProgress)
{
    limitFor(reply, &m_deadline, m_timeoutMs)->start();
    // Connected before the callers add their own finished handlers, so the timers stop first.
    connect(reply, &QNetworkReply::finished, this, &HTTPManger::stopWatching);

    const auto restart = [this, reply](qint64 done, qint64) {
        // Only bytes moved for the current reply count, and a late signal must not start a stopped
        // timer again.
        if (m_reply == reply && done > 0 && m_deadline->isActive())
            m_deadline->start();
    };
    if (resetOnProgress) {
        // With the defaults, a server sending one byte every 50 seconds would renew the 60-second
        // limit for ever; this second limit ends such a reply after 120 seconds.
        limitFor(reply, &m_replyDeadline, m_replyDeadlineMs);
        // A reply that keeps the limit above alive byte by byte still ends.
        const auto sentWhole = [this, reply, restart](qint64 sent, qint64 total) {
            restart(sent, total);
            // total is not positive when the size is unknown; the deadline then waits for the
            // first reply bytes.
            if (m_reply == reply && total > 0 && sent >= total)
                startReplyDeadline();
        };
        connect(reply, &QNetworkReply::uploadProgress, this, sentWhole);
    }
    const auto onReceived = [this, reply, restart, resetOnProgress](qint64 received, qint64 total) {
        if (m_reply != reply || reply->isFinished())
            return;
        // total is what the server announced, -1 when it did not say.
        if (received > m_maxReplyBytes || total > m_maxReplyBytes) {
            // Set before abort(), which makes the reply finish: takeReply then finds this cause
            // and not just a cancelled request. A reply of exactly the limit still passes.
            m_failure = ReplyTooLarge;
            reply->abort();
            return;
        }
        if (resetOnProgress) {
            restart(received, total);
            // The server may answer before it has read the whole request.
            startReplyDeadline();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, this, onReceived);
}

QTimer* HTTPManger::limitFor(QNetworkReply* reply, QTimer** timer, int ms)
{
    if (!*timer) {
        *timer = new QTimer(this);
        (*timer)->setSingleShot(true);
    }
    QTimer* limit = *timer;
    // The timer is reused, so its link to the previous reply must go first; otherwise one expiry
    // would call timeOut for both replies.
    limit->disconnect(this);
    limit->setInterval(ms);
    connect(limit, &QTimer::timeout, this, [this, reply, limit]() { timeOut(reply, limit); });
    return limit;
}

void HTTPManger::startReplyDeadline()
{
    // A running deadline is left alone: the first event fixes the end, and later bytes cannot push
    // it back.
    if (m_replyDeadline && !m_replyDeadline->isActive())
        m_replyDeadline->start();
}

void HTTPManger::timeOut(QNetworkReply* reply, const QTimer* limit)
{
    // An expiry for a reply that is no longer current must not write m_failure, which now belongs
    // to the newer request.
    if (m_reply != reply)
        return;
    m_failure = TimedOut;
    m_expiredLimitMs = limit->interval();
    reply->abort();
}

void HTTPManger::stopWatching()
{
    if (m_deadline)
        m_deadline->stop();
    if (m_replyDeadline)
        m_replyDeadline->stop();
}

QString HTTPManger::takeReply(QNetworkReply* reply, QByteArray* body)
{
    stopWatching();
    m_httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The first cause wins. A limit that expired has set m_failure before its abort, which shows
    // up here as a reply error too. Network errors, the status and the size follow in that order,
    // and *body is filled only when none applies.
    if (m_failure == NoFailure && reply->error() != QNetworkReply::NoError)
        m_failure = RequestFailed;
    if (m_failure == NoFailure)
        m_failure = statusFailure(reply);
    // Checked again at the end, as onReceived ignores progress signals of a reply that has already
    // finished.
    if (m_failure == NoFailure && reply->bytesAvailable() > m_maxReplyBytes)
        m_failure = ReplyTooLarge;
    if (m_failure != NoFailure) {
        qWarning() << "request to" << addressForDisplay(reply->request().url()) << "failed:" << m_failure;
        return failureText(reply);
    }
    *body = reply->readAll();
    return QString();
}

HTTPManger::Failure HTTPManger::statusFailure(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status there is nothing to judge. Otherwise 200 passes, 302 is a redirect and 204
    // brings no body; 4xx and 5xx normally arrive as reply errors and do not get this far.
    if (!status.isValid())
        return NoFailure;
    const int code = status.toInt();
    if (code >= 300 && code < 400)
        return Redirected;
    if (code < 200 || code >= 300 || code == 204)
        return NotAnswered;
    return NoFailure;
}

QString HTTPManger::failureText(QNetworkReply* reply) const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    switch (m_failure) {
    case Redirected: {
        // A relative target such as "/login" is made absolute against the reply's address, so that
        // its host can be shown.
        const QUrl target = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        if (target.isEmpty() || !target.isValid())
            return tr("The service sent the request elsewhere (HTTP %1) without saying where; it was not followed.")
                .arg(status);
        return tr("The service sent the request on to %1 (HTTP %2); the program does not follow it there.")
            .arg(addressForDisplay(target))
            .arg(status);
    }
    case NotAnswered:
        return tr("The service replied with HTTP status %1, which is no answer.").arg(status);
    case TimedOut:
        // The limit that expired, rounded up to whole seconds and at least 1: 60000 ms gives 60,
        // 1500 ms gives 2.
        return tr("The service did not answer within %n second(s). Check the connection to the internet and "
                  "try again.", nullptr, qMax(1, (m_expiredLimitMs + 999) / 1000));
    case ReplyTooLarge:
        return tr("The service's reply is larger than %1 KiB, so it was not read.").arg(m_maxReplyBytes / 1024);
    default:
        // Qt's error text can quote the address, so its spellings are cut out before the general
        // masking runs.
        return SecretMask::mask(withoutSecrets(reply->errorString(), reply->request().url()));
    }
}
