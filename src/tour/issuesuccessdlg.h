#ifndef ISSUESUCCESSDLG_H
#define ISSUESUCCESSDLG_H

#include <QDialog>
#include <QString>

namespace Ui {
class IssueSuccessDlg;
}

// Tells the user that the upload succeeded and offers the tour's address:
// copy it to the clipboard or open it in the web browser. The address comes
// from the upload service, so it is checked again before it is used.
class IssueSuccessDlg : public QDialog
{
    Q_OBJECT
public:
    explicit IssueSuccessDlg(QWidget* parent = nullptr);
    ~IssueSuccessDlg() override;

    // Only a secure web address is kept (see UploadReply::isShowableAddress);
    // any other leaves the dialog without an address to copy or open.
    bool setUrl(const QString& url);
    QString url() const { return m_url; }

public slots:
    void on_pbCopyLink_clicked();
    void on_pbView_clicked();
    void on_pbClose_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::IssueSuccessDlg* ui;
    QString m_url;
};

#endif // ISSUESUCCESSDLG_H
