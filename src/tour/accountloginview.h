#ifndef ACCOUNTLOGINVIEW_H
#define ACCOUNTLOGINVIEW_H

#include "cefwebview.h"

// The upload service's login page. The view first asks the service for the
// page itself and shows it only when the service answers with it (status
// 2xx): an error status, a redirect (not followed) or no connection is said
// as such (the browser itself would show a service's error page as if it
// were the login page). Once the page has loaded, the view gives it a
// callback, loginCallback(loginData), and asks at once for login data the
// page already holds (a login remembered in its cookies). The data arrives as
// one page call of the login callback, its four values as the callback gives
// them: the account id and key as text or as a whole number, read as the
// number's digits (any other call is no login), and leaves as sigLoginData
// with the display name decoded.
class AccountLoginView : public CefWebView
{
    Q_OBJECT
public:
    explicit AccountLoginView(QWidget* parent = nullptr);

    // The login page of the upload service.
    static QString loginPageUrl();
    // Asks the service for the login page, then loads it when it came.
    void openLoginPage();

    void onLoadEnd(int httpStatusCode) override;
    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;

    // The page gives the display name as Base64 of its UTF-8 bytes.
    static QString decodeUserName(const QString& base64);

signals:
    // The page could not be loaded (no connection, no service).
    void sigUnreachable();
    // The service answered, but not with the login page; problem says what it did.
    void sigServiceProblem(QString problem);
    void sigLoginData(QString id, QString format, QString userName, QString photo);

public slots:
    void onLoginData(QString id, QString format, QString userName, QString photo);
};

#endif // ACCOUNTLOGINVIEW_H
