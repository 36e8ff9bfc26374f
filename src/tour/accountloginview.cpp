/*
 * Makes sure the service really gives its login page, shows it, and turns the page's answer into
 * sigLoginData. openLoginPage asks with a separate HTTP client first, and the browser loads the
 * address only after that succeeds. onLoadEnd then puts the callback into the page, whose call
 * comes back through onInvokeMethodNotify, where the types are checked and the name is decoded. A
 * page that does not come ends in sigUnreachable or sigServiceProblem.
 */
#include "accountloginview.h"

#include "httpmanger.h"
#include "serviceendpoints.h"

#include <QByteArray>
#include <QtDebug>

#include <cmath>

namespace {

const char* const kLoginMethod = "onLoginData";
const char* const kDefineCallback =
    "function loginCallback(_loginData){QCefClient.invokeMethod(\"onLoginData\",   _loginData.ksUID, "
    "_loginData.ksKey, _loginData.nickName, _loginData.photo);}";
const char* const kReportHeldLogin = "loginCallback(window.loginData)";

} // namespace

AccountLoginView::AccountLoginView(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--AccountLoginView--"));
    // The login callback's one call: id, key, display name and photo, the
    // photo missing when the account has none.
    setPageMethods({{kLoginMethod, "vvss"}, {kLoginMethod, "vvsn"}});
}

namespace {

// An account id or key as text: given as text, or as a whole number (the
// page object sends numbers as they are).
bool accountValue(const QVariant& value, QString* text)
{
    switch (value.type()) {
    case QVariant::String:
        *text = value.toString();
        return true;
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        *text = value.toString();
        return true;
    // A double counts only when it is a whole number within 2^53, beyond which neighbouring
    // integers can no longer be told apart. Going through qint64 writes plain digits without an
    // exponent: 1234567890.0 gives "1234567890", while 12.5, NaN and infinity are refused.
    case QVariant::Double: {
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 9007199254740992.0)
            return false;
        *text = QString::number(qint64(number));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void AccountLoginView::openLoginPage()
{
    const QString url = loginPageUrl();
    auto* client = new HTTPManger(this, false);
    connect(client, &HTTPManger::readFinished, this, [this, client, url](QString) {
        client->deleteLater();
        loadUrl(url);
    });
    connect(client, &HTTPManger::sigHTTPError, this, [this, client](QString problem) {
        client->deleteLater();
        // Any HTTP status, even an error one, or an oversized reply means that a service answered;
        // otherwise the connection itself failed.
        const bool answered = client->httpStatus() != 0 || client->failure() == HTTPManger::ReplyTooLarge;
        qWarning() << "account login: the login page did not come:" << problem;
        if (answered)
            emit sigServiceProblem(problem);
        else
            emit sigUnreachable();
    });
    // Started last, so that both outcomes already have their handlers.
    client->checkPage(QUrl(url));
}

QString AccountLoginView::loginPageUrl()
{
    return ServiceEndpoints::url(QStringLiteral("/zlv/zlv.html")).toString();
}

void AccountLoginView::onLoadEnd(int httpStatusCode)
{
    if (httpStatusCode == 0) {
        // The browser's own error page is no place to leave the user.
        emit sigUnreachable();
        CefWebView::onLoadEnd(httpStatusCode);
        return;
    }
    // The callback has to be defined before the second script calls it. If the page holds no login
    // data, reading ksUID of undefined throws inside the page and no call is sent.
    executeJsScript(QString::fromLatin1(kDefineCallback));
    executeJsScript(QString::fromLatin1(kReportHeldLogin));
    CefWebView::onLoadEnd(httpStatusCode);
}

void AccountLoginView::onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                            const QVariantList& arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    const auto isText = [&arguments](int i) { return arguments.at(i).type() == QVariant::String; };
    QString id;
    QString key;
    // The count is tested before the values, since at() needs a valid index.
    if (method != QLatin1String(kLoginMethod) || arguments.size() != 4 || !accountValue(arguments.at(0), &id)
        || !accountValue(arguments.at(1), &key) || !isText(2)) {
        qWarning() << "account login: a page call that is no login, ignored";
        return;
    }
    // A photo that is not text becomes an empty string; it does not spoil the login.
    const QString photo = isText(3) ? arguments.at(3).toString() : QString();
    emit sigLoginData(id, key, decodeUserName(arguments.at(2).toString()), photo);
}

void AccountLoginView::onLoginData(QString id, QString format, QString userName, QString photo)
{
    emit sigLoginData(id, format, decodeUserName(userName), photo);
}

QString AccountLoginView::decodeUserName(const QString& base64)
{
    // Decoding goes through bytes because one letter may take several: "w6k=" is two bytes and
    // gives the single letter é.
    return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}
