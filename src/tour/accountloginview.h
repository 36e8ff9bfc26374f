#ifndef ACCOUNTLOGINVIEW_H
#define ACCOUNTLOGINVIEW_H

#include "cefwebview.h"

// The upload service's login page. Once the page has loaded, the view gives
// it a callback, loginCallback(loginData), and asks at once for login data
// the page already holds (a login remembered in its cookies). The data
// arrives as one page call of the login callback, its four values as the
// callback gives them (any other call is no login), and leaves as
// sigLoginData with the display name decoded.
class AccountLoginView : public CefWebView
{
    Q_OBJECT
public:
    explicit AccountLoginView(QWidget* parent = nullptr);

    // The login page of the upload service.
    static QString loginPageUrl();

    void onLoadEnd(int httpStatusCode) override;
    void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                              const QVariantList& arguments) override;

    // The page gives the display name as Base64 of its UTF-8 bytes.
    static QString decodeUserName(const QString& base64);

signals:
    // The page could not be loaded (no connection, no service).
    void sigUnreachable();
    void sigLoginData(QString id, QString format, QString userName, QString photo);

public slots:
    void onLoginData(QString id, QString format, QString userName, QString photo);
};

#endif // ACCOUNTLOGINVIEW_H
