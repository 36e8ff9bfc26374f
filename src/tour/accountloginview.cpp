#include "accountloginview.h"

#include "serviceendpoints.h"

#include <QByteArray>
#include <QtDebug>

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
    setPageMethods({{kLoginMethod, "ssss"}, {kLoginMethod, "sssn"}});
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
    if (method != QLatin1String(kLoginMethod) || arguments.size() != 4 || !isText(0) || !isText(1) || !isText(2)) {
        qWarning() << "account login: a page call that is no login, ignored";
        return;
    }
    const QString photo = isText(3) ? arguments.at(3).toString() : QString();
    emit sigLoginData(arguments.at(0).toString(), arguments.at(1).toString(),
                      decodeUserName(arguments.at(2).toString()), photo);
}

void AccountLoginView::onLoginData(QString id, QString format, QString userName, QString photo)
{
    emit sigLoginData(id, format, decodeUserName(userName), photo);
}

QString AccountLoginView::decodeUserName(const QString& base64)
{
    return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}
