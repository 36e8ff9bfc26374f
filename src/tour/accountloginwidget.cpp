/*
 * Hosts the login view in a full-window dialog and swaps it for a message when the page cannot be
 * had. The constructor wires the view's signals, builds both widgets into one layout, starts the
 * load and shows the dialog. Login data is passed on through sigAccountLoginData before the dialog
 * closes. Closing without a login also uses accept(), so a caller must go by the signal and not by
 * the dialog's result.
 */
#include "accountloginwidget.h"
#include "ui_accountloginwidget.h"

#include "accountloginview.h"
#include "secretmask.h"
#include "serviceendpoints.h"
#include "zlvfileutils.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QtDebug>

AccountLoginWidget::AccountLoginWidget(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AccountLoginWidget)
    , m_view(new AccountLoginView)
{
    ui->setupUi(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("AccountLoginWidget.qss")));
    setWindowTitle(tr("Log in to upload"));
    connect(m_view, &AccountLoginView::sigLoginData, this, &AccountLoginWidget::onAccountLoginData);
    connect(m_view, &AccountLoginView::sigUnreachable, this, [this]() {
        showProblem(tr("The upload service cannot be reached. Check the connection to the internet, then close "
                       "this window and try again."));
    });
    connect(m_view, &AccountLoginView::sigServiceProblem, this, [this](QString problem) {
        showProblem(tr("The upload service did not give its login page: %1 Close this window and try again later.")
                        .arg(problem));
    });
    m_problem = new QLabel(ui->frame_2);
    m_problem->setObjectName(QStringLiteral("lbProblem"));
    // The message can include text from the service's reply, so it is shown literally and not read
    // as markup.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setWordWrap(true);
    m_problem->hide();
    auto* layout = new QHBoxLayout(ui->frame_2);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view was created without a parent; adding it to the frame's layout gives it one, and
    // with that an owner.
    layout->addWidget(m_view);
    layout->addWidget(m_problem);
    // Comes after the connections and the label, because a refused address calls showProblem at
    // once.
    loadLoginPage();
    // Changing the flags hides a window that is already visible, so they are set before
    // showMaximized().
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    showMaximized();
}

AccountLoginWidget::~AccountLoginWidget()
{
    delete ui;
}

void AccountLoginWidget::loadLoginPage()
{
    const QString url = AccountLoginView::loginPageUrl();
    // Account keys pass through this page: it is loaded over https only
    // (plain http is accepted for a service on this machine).
    if (!ServiceEndpoints::isAllowed(QUrl(url))) {
        qCritical() << "account login: refusing to load the login page over an insecure address:" << url;
        showProblem(tr("The login page's address is not a secure one, so it is not opened."));
        return;
    }
    m_view->openLoginPage();
}

void AccountLoginWidget::showProblem(const QString& text)
{
    // Nothing shows the view again afterwards; another try needs a new dialog.
    m_view->hide();
    m_problem->setText(text);
    m_problem->show();
}

void AccountLoginWidget::onAccountLoginData(QString id, QString format, QString userName, QString photo)
{
    // format is the account key.
    SecretMask::remember(format);
    emit sigAccountLoginData(id, format, userName, photo);
    accept();
}

// Connected by its name in setupUi, so renaming the slot or the button breaks the link without a
// compile error.
void AccountLoginWidget::on_pbCloseVR_clicked()
{
    accept();
}

void AccountLoginWidget::onNewLink(QUrl url)
{
    QDesktopServices::openUrl(url);
}

void AccountLoginWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The title is set in code, so it is translated here again, after retranslateUi, which may
        // set one of its own.
        setWindowTitle(tr("Log in to upload"));
    }
    QDialog::changeEvent(event);
}
