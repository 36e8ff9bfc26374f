#include "progressdialog.h"
#include "ui_progressdialog.h"

#include "zlvfileutils.h"

#include <cmath>

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ProgressDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("ProgressDialog.qss")));
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Publishing..."));
    setModal(true);
}

ProgressDialog::~ProgressDialog()
{
    delete ui;
}

void ProgressDialog::setLabelText(const QString& text)
{
    ui->label->setText(text);
}

QString ProgressDialog::labelText() const
{
    return ui->label->text();
}

int ProgressDialog::progressValue() const
{
    return ui->progressBar->value();
}

void ProgressDialog::onProgressValue(int val)
{
    ui->progressBar->setValue(val);
}

void ProgressDialog::onProgress(qlonglong sent, qlonglong total)
{
    ui->label->setText(tr("VR uploading..."));
    // A reply without a known size reports a total of 0 or -1; the share is
    // then meaningless and must not be turned into an int.
    if (total <= 0 || sent < 0)
        return;
    const float percent = static_cast<float>(sent) / static_cast<float>(total) * 100.0f;
    if (!(percent >= 0.0f && percent <= 100.0f))
        return;
    ui->progressBar->setValue(static_cast<int>(std::trunc(percent)));
}

void ProgressDialog::onFinished()
{
    accept();
}

void ProgressDialog::reject()
{
    // Escape, or a close the window manager sends: the work goes on, so the
    // dialog asks to stop like its buttons and stays until the work has ended.
    requestStop();
}

void ProgressDialog::requestStop()
{
    emit sigStop();
    ui->label->setText(tr("is out of....."));
}

void ProgressDialog::on_pushButton_clicked()
{
    requestStop();
}

void ProgressDialog::on_pbClose_clicked()
{
    requestStop();
}
