#ifndef ACCOUNTLOGINWIDGET_H
#define ACCOUNTLOGINWIDGET_H

#include <QDialog>
#include <QUrl>

class AccountLoginView;
class QLabel;

namespace Ui {
class AccountLoginWidget;
}

// A maximised modal dialog over the upload service's login page. When the
// page gives its login data the dialog passes it on and closes; it deletes
// itself when it closes.
class AccountLoginWidget : public QDialog
{
    Q_OBJECT
public:
    explicit AccountLoginWidget(QWidget* parent = nullptr);
    ~AccountLoginWidget() override;

    AccountLoginView* loginView() const { return m_view; }
    // Shown in place of the page when it cannot be had.
    QLabel* problemLabel() const { return m_problem; }

signals:
    void sigAccountLoginData(QString id, QString format, QString userName, QString photo);

public slots:
    void onAccountLoginData(QString id, QString format, QString userName, QString photo);
    void on_pbCloseVR_clicked();
    void onNewLink(QUrl url);

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadLoginPage();
    void showProblem(const QString& text);

    Ui::AccountLoginWidget* ui;
    AccountLoginView* m_view;
    QLabel* m_problem = nullptr;
};

#endif // ACCOUNTLOGINWIDGET_H
