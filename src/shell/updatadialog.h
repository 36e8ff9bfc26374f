#ifndef UPDATADIALOG_H
#define UPDATADIALOG_H

#include <QDialog>
#include <QUrl>

class COMResizer;

namespace Ui {
class UpdataDialog;
}

// Announces a newer version with its change notes and offers to download
// it, to stop announcing new versions at start-up, or to read the history of
// updates. Deletes itself when closed.
//
// A check the user asked for that failed (no answer in time, an error, an
// unreadable reply) is told in the same dialog: the problem in place of the
// notes and one button to try again, which emits sigRetry and closes.
class UpdataDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdataDialog(QWidget* parent = nullptr);
    ~UpdataDialog() override;

    void setVersion(const QString& version);
    // Empty notes leave the text as it is.
    void setUpdateInfo(const QString& notes);

    // Turns the dialog into the report of a failed check.
    void showCheckFailed(const QString& problem);
    bool isCheckFailedReport() const { return m_checkFailed; }

    QString titleText() const;
    QString notesText() const;

    // The maker's pages, from the services' settings point.
    static QUrl downloadPage();
    static QUrl historyPage(bool japanese);

signals:
    void sigRetry();

public slots:
    void on_pbClose_clicked();
    void on_pbDown_clicked();
    void on_pbIgrone_clicked();
    void on_pbHistory_clicked();

protected:
    void changeEvent(QEvent* event) override;
    // Opens a web page in the user's browser; only http and https addresses go out.
    virtual bool openInBrowser(const QUrl& url);

private:
    Ui::UpdataDialog* ui;
    void retranslate();

    COMResizer* m_resizer = nullptr;
    bool m_checkFailed = false;
};

#endif // UPDATADIALOG_H
