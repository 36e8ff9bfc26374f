/*
 * Serves two purposes with one form: announcing a new version, or reporting a failed check once
 * showCheckFailed() has been called. m_checkFailed records which, and decides what the download
 * button does and which texts are set again after a language change. Buttons are tied to their
 * on_..._clicked slots by name in setupUi().
 */
#include "updatadialog.h"
#include "ui_updatadialog.h"

#include "comresizer.h"
#include "configdata.h"
#include "runtimeinfo.h"
#include "serviceendpoints.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QDebug>
#include <QDesktopServices>
#include <QEvent>

UpdataDialog::UpdataDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::UpdataDialog)
{
    ui->setupUi(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("updateDialog.qss")));
    m_resizer = new COMResizer(this);
    m_resizer->setResizable(true, true);
    // accept() ends in QDialog::done(), which honours this attribute: the dialog has to be created
    // with new, and pointers to it are not to be used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->lbIcon->setPixmap(ZLVSkin::pixmap(QStringLiteral("skin/image/Zelvano.png")));
}

UpdataDialog::~UpdataDialog()
{
    delete m_resizer;
    delete ui;
}

QUrl UpdataDialog::downloadPage()
{
    return ServiceEndpoints::url(QStringLiteral("/en/download/"));
}

QUrl UpdataDialog::historyPage(bool japanese)
{
    return ServiceEndpoints::url(japanese ? QStringLiteral("/jp/history/") : QStringLiteral("/en/history/"));
}

void UpdataDialog::setVersion(const QString& version)
{
    ui->lbTitle->setText(tr("The latest version: ") + version);
}

void UpdataDialog::setUpdateInfo(const QString& notes)
{
    if (!notes.isEmpty())
        ui->textEdit->setPlainText(notes);
}

QString UpdataDialog::titleText() const
{
    return ui->lbTitle->text();
}

QString UpdataDialog::notesText() const
{
    return ui->textEdit->toPlainText();
}

void UpdataDialog::on_pbClose_clicked()
{
    accept();
}

void UpdataDialog::showCheckFailed(const QString& problem)
{
    // Set before retranslate(), which does nothing while the flag is false.
    m_checkFailed = true;
    ui->pbIgrone->hide();
    ui->pbHistory->hide();
    ui->textEdit->setPlainText(problem);
    retranslate();
}

void UpdataDialog::on_pbDown_clicked()
{
    if (m_checkFailed) {
        // Emitted while the dialog is still open; accept() comes after it because closing also
        // disposes of the dialog.
        emit sigRetry();
        accept();
        return;
    }
    // Unlike the retry, the download leaves the dialog open, so the notes can still be read.
    openInBrowser(downloadPage());
}

void UpdataDialog::on_pbHistory_clicked()
{
    openInBrowser(historyPage(RunTimeInfo::instance()->getLanguage() == 3));
}

void UpdataDialog::on_pbIgrone_clicked()
{
    // Written with the other settings at the end of the run.
    ConfigData::instance()->ignoreUpdateNotices();
    accept();
}

bool UpdataDialog::openInBrowser(const QUrl& url)
{
    // QUrl keeps the scheme in lower case, so "HTTPS" passes as well. A "file" address is logged
    // and refused, and false also comes back when the desktop cannot open the page.
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning() << "update dialog: not a web page, not opened:" << url.toString();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void UpdataDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() writes the form's own texts back to the widgets, so the problem text is
        // read before it and restored after it; title and button then get their failure texts
        // again.
        const QString notes = ui->textEdit->toPlainText();
        ui->retranslateUi(this);
        if (m_checkFailed) {
            ui->textEdit->setPlainText(notes);
            retranslate();
        }
    }
}

void UpdataDialog::retranslate()
{
    if (!m_checkFailed)
        return;
    ui->lbTitle->setText(tr("The update check failed"));
    ui->pbDown->setText(tr("Try again"));
}
