#include "issuesuccessdlg.h"
#include "ui_issuesuccessdlg.h"

#include "zlvfileutils.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QUrl>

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

void IssueSuccessDlg::on_pbCopyLink_clicked()
{
    QGuiApplication::clipboard()->setText(m_url);
}

void IssueSuccessDlg::on_pbView_clicked()
{
    QDesktopServices::openUrl(QUrl(m_url));
}

void IssueSuccessDlg::on_pbClose_clicked()
{
    accept();
}

void IssueSuccessDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
