/*
 * Posts the update-check form or a file upload and reports the outcome through signals. Both
 * requests first pass the address check in ServiceEndpoints, then share one lazily created network
 * manager. When a reply finishes, its own handler emits either the body or an error and schedules
 * the reply for deletion. Refused addresses and unreadable files are reported before the call
 * returns, so receivers must be connected beforehand.
 */
#include "httpmanger.h"

#include "projectmanger.h"
#include "runtimeinfo.h"
#include "serviceendpoints.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QtDebug>

namespace {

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
{
}

QByteArray HTTPManger::updateCheckBody(const QString& appVersion)
{
    const QString body = QStringLiteral("SystemInfo=Windows&") + QStringLiteral("ProductName=Zelvano&")
        + QStringLiteral("Version=") + appVersion;
    return body.toUtf8();
}

// hh without an AM/PM marker is the 24-hour clock, and zzz adds milliseconds: 5 March 2024,
// 14:07:09.045 gives 20240305140709045.
QString HTTPManger::timeStamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

// Created on first use and owned by this object, so it is destroyed along with the client.
QNetworkAccessManager* HTTPManger::networkManager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

void HTTPManger::checkUpdate()
{
    const QUrl url = ServiceEndpoints::url(QString::fromLatin1(kUpdateCheckPath));
    if (!ServiceEndpoints::isAllowed(url)) {
        qWarning() << "update check refused for" << url.toString();
        emit sigHTTPError(QStringLiteral("HTTP error: %1").arg(tr("service address not allowed")));
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = networkManager()->post(request, updateCheckBody(RunTimeInfo::instance()->getAppVersion()));
    m_reply = reply;
    // Bound to this reply, so that a second request on the same client is
    // not answered twice.
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { httpFinished(reply); });
}

void HTTPManger::httpFinished(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError)
        emit sigHTTPError(QStringLiteral("HTTP error: %1").arg(reply->errorString()));
    else
        emit readFinished(QString::fromUtf8(reply->readAll()));
    // A later request may have replaced m_reply by now; only the reply that is still current
    // clears it.
    if (m_reply == reply)
        m_reply = nullptr;
    // Deferred because this runs inside the reply's own finished signal, where deleting it at once
    // would be unsafe.
    reply->deleteLater();
}

void HTTPManger::uploadFile(const QString& filePath, const QUrl& url)
{
    if (!ServiceEndpoints::isAllowed(url)) {
        qWarning() << "upload refused for" << url.toString();
        emit sigHTTPError(tr("service address not allowed"));
        return;
    }

    QNetworkAccessManager* manager = networkManager();
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
QT_WARNING_POP

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->append(formPart(QStringLiteral("ZLVPrjUniqueID"), ProjectManger::instance()->m_uuid.toLatin1()));
    multiPart->append(formPart(QStringLiteral("ZLVPrjTimeStamp"),
                               timeStamp(QDateTime::currentDateTime()).toLatin1()));

    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QVariant(QStringLiteral("application/octet-stream")));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QVariant(QStringLiteral("form-data; name=\"file\"; filename=\"%1\"")
                                    .arg(QFileInfo(filePath).fileName())));

    // As a child of multiPart the file is deleted with it, which the failure branch below relies
    // on.
    auto* file = new QFile(filePath, multiPart);
    if (!file->open(QIODevice::ReadOnly)) {
        delete multiPart;
        emit sigHTTPError(filePath + QStringLiteral("open failed"));
        return;
    }
    // The body is read from the device while the request is being sent, not copied here, so the
    // file must stay open and alive until then.
    filePart.setBodyDevice(file);
    multiPart->append(filePart);

    QNetworkReply* reply = manager->post(QNetworkRequest(url), multiPart);
    // The post does not take ownership of the form. Handing it to the reply keeps the form and its
    // file alive during the upload and frees them with the reply.
    multiPart->setParent(reply);
    m_reply = reply;

    // This handler only logs. The caller hears of the failure from uploadReplyFinished, so one
    // failed upload does not emit sigHTTPError twice.
    connect(reply, &QNetworkReply::errorOccurred, this, &HTTPManger::onLoadError);
    connect(reply, &QNetworkReply::finished, file, &QFile::close, Qt::DirectConnection);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { uploadReplyFinished(reply); });
    connect(reply, &QNetworkReply::uploadProgress, this, &HTTPManger::sigProgress);
}

void HTTPManger::uploadReplyFinished(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError)
        emit sigHTTPError(reply->errorString());
    else
        emit readFinished(QString::fromUtf8(reply->readAll()));
    if (m_reply == reply)
        m_reply = nullptr;
    reply->deleteLater();
}

void HTTPManger::onLoadError(QNetworkReply::NetworkError error)
{
    // Called through a signal, sender() is the reply that failed, which need not be the latest
    // one; m_reply is just the fallback.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        reply = m_reply;
    qCritical() << "upload error" << error << (reply ? reply->errorString() : QString());
}
