#ifndef WEBMENUCONTENTDLG_H
#define WEBMENUCONTENTDLG_H

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds or edits one entry of the tour's menu: a title (text, or a picture
// copied into the project's Logo folder) and a link (URL, mail or phone).
class WebMenuContentDlg : public QDialog
{
    Q_OBJECT
public:
    // addMode 1 adds an entry, 0 edits one.
    explicit WebMenuContentDlg(int addMode, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setDetail(const QString& detail);
    void setLinkType(int linkType);
    // Set by the tile after the title, since typing a title makes it text.
    int m_titleType = 0;

    // Makes the chosen picture the title (what the picture button does after
    // its file dialog); a failed copy leaves the title as it was.
    void usePicture(const QString& path);

signals:
    void sigMenuContent(QString strTitle, int nTitleType, QString strDetailed, int nLinkType);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_pbClose_clicked();
    void on_pbIcon_clicked();
    void on_pbCancel_clicked();
    void on_pbAdd_clicked();
    void on_comboType_currentIndexChanged(int index);
    void on_leTitle_textChanged(const QString& text);

private:
    void buildForm();
    void retranslate();

    int m_addMode;
    int m_linkType = 0;
    QPoint m_pressOffset;
    QLabel* m_lbMenuContent = nullptr;
    QPushButton* m_pbClose = nullptr;
    QLineEdit* m_leTitle = nullptr;
    QPushButton* m_pbIcon = nullptr;
    QComboBox* m_comboType = nullptr;
    QLineEdit* m_textDetailed = nullptr;
    QPushButton* m_pbCancel = nullptr;
    QPushButton* m_pbAdd = nullptr;
};

#endif // WEBMENUCONTENTDLG_H
