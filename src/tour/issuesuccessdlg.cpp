/*
 * Shows a frameless dialog whose buttons copy or open one stored address. setUrl decides whether
 * there is one; the button slots do nothing while it is empty.
 */
#include "issuesuccessdlg.h"
#include "ui_issuesuccessdlg.h"

#include "uploadreply.h"
#include "zlvfileutils.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QUrl>
#include <QtDebug>

IssueSuccessDlg::IssueSuccessDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::IssueSuccessDlg)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("IssueSuccessDlg.qss")));
}

IssueSuccessDlg::~IssueSuccessDlg()
{
    delete ui;
}

bool IssueSuccessDlg::setUrl(const QString& url)
{
    // Cleared before the check, so that a refused address does not leave an earlier one on offer.
    m_url.clear();
    if (!UploadReply::isShowableAddress(url)) {
        // The refused text can be of any length, so the log gets at most 200 characters.
        qWarning() << "publish success: the tour address is not a secure web address, not offered:" << url.left(200);
        return false;
    }
    m_url = url;
    return true;
}

void IssueSuccessDlg::on_pbCopyLink_clicked()
{
    if (!m_url.isEmpty())
        QGuiApplication::clipboard()->setText(m_url);
}

void IssueSuccessDlg::on_pbView_clicked()
{
    if (UploadReply::isShowableAddress(m_url))
        QDesktopServices::openUrl(QUrl(m_url, QUrl::StrictMode));
}

void IssueSuccessDlg::on_pbClose_clicked()
{
    accept();
}

void IssueSuccessDlg::changeEvent(QEvent* event)
{
    // Texts set by setupUi do not follow a language change by themselves.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
