/*
 * Reads the upload service's reply and decides whether the upload succeeded. The checks run in a
 * fixed order: readable JSON object, result code, tour address, and whether that address may be
 * shown. The first one that fails sets the error text and returns; success is set after the last,
 * so an early return leaves it false.
 */
#include "uploadreply.h"

#include "serviceendpoints.h"
#include "zlvjson.h"

#include <QCoreApplication>
#include <QUrl>
#include <QtDebug>

namespace {

const char* const kSuccessCode = "3584";

// A whole number and its text compare alike: 3584 and "3584" both give "3584". Null, booleans,
// arrays and objects give an empty string, which parse() reports as a missing code.
QString codeText(const Json::Value& code)
{
    if (code.isString())
        return QString::fromStdString(code.asString());
    if (code.isInt64())
        return QString::number(code.asInt64());
    if (code.isUInt64())
        return QString::number(code.asUInt64());
    if (code.isDouble())
        return QString::number(code.asDouble(), 'g', 17);
    return QString();
}

// The first "url" text member: the reply's own, else one of a nested object.
QString findUrl(const Json::Value& object)
{
    if (!object.isObject())
        return QString();
    const Json::Value& url = object["url"];
    if (url.isString())
        return QString::fromStdString(url.asString());
    // Searches depth first and stops at the first address that is not empty. Arrays are not
    // searched.
    for (const std::string& key : object.getMemberNames()) {
        const QString nested = findUrl(object[key]);
        if (!nested.isEmpty())
            return nested;
    }
    return QString();
}

} // namespace

UploadReply UploadReply::parse(const QByteArray& body)
{
    UploadReply reply;
    Json::Value root;
    QString parseError;
    if (!ZLVJson::parseBounded(body, &root, &parseError) || !root.isObject()) {
        qWarning() << "upload reply is not a JSON object:" << parseError << body.left(200);
        reply.error = QCoreApplication::translate("ThreadObject", "The upload service sent an unreadable reply.");
        return reply;
    }

    reply.resultCode = codeText(root["resultCode"]);
    if (reply.resultCode != QLatin1String(kSuccessCode)) {
        reply.error = reply.resultCode.isEmpty()
            ? QCoreApplication::translate("ThreadObject", "The upload service sent no result code.")
            : reply.resultCode;
        return reply;
    }

    reply.url = findUrl(root);
    if (reply.url.isEmpty()) {
        reply.error = QCoreApplication::translate("ThreadObject", "The upload service sent no tour address.");
        return reply;
    }
    if (!isShowableAddress(reply.url)) {
        qWarning() << "upload reply: the tour address is not a secure web address:" << reply.url.left(200);
        // Cleared so that a failed reply carries no address a caller might show.
        reply.url.clear();
        reply.error = QCoreApplication::translate("ThreadObject",
                                                  "The upload service sent a tour address that is not a secure web "
                                                  "address, so it is not used.");
        return reply;
    }
    reply.success = true;
    return reply;
}

bool UploadReply::isShowableAddress(const QString& address)
{
    // Strict parsing leaves a malformed address without a host, so the host test refuses it. An
    // address carrying a user name or password is refused too.
    const QUrl url(address, QUrl::StrictMode);
    return !url.host().isEmpty() && url.userInfo().isEmpty() && ServiceEndpoints::isAllowed(url);
}
