#ifndef PROGRESSDIALOG_H
#define PROGRESSDIALOG_H

#include <QDialog>

namespace Ui {
class ProgressDialog;
}

// Shows the percentage of a publish or upload with a stop button. The stop
// button, the close button and Escape only ask (sigStop, once per press);
// the owner closes the dialog when the work has ended.
class ProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    ~ProgressDialog() override;

    void setLabelText(const QString& text);
    QString labelText() const;
    int progressValue() const;

signals:
    void sigStop();

public slots:
    void onProgressValue(int val);
    void onProgress(qlonglong sent, qlonglong total);
    void onFinished();
    void reject() override;

private slots:
    void on_pushButton_clicked();
    void on_pbClose_clicked();

private:
    void requestStop();

    Ui::ProgressDialog* ui;
};

#endif // PROGRESSDIALOG_H
