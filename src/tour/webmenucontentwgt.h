#ifndef WEBMENUCONTENTWGT_H
#define WEBMENUCONTENTWGT_H

#include <QWidget>

class QLabel;
class QPushButton;
class WebMenuContentDlg;

// One tile of the menu entry list: an entry with its title and link, or the
// add tile that ends the list.
class WebMenuContentWgt : public QWidget
{
    Q_OBJECT
public:
    enum Mode { AddTile = 0, EntryTile = 1 };

    explicit WebMenuContentWgt(int mode, QWidget* parent = nullptr);

    void setContent(const QString& title, int titleType, const QString& detail, int linkType);

    // What the tile says about an entry the tour does not show as typed (left
    // out, or shown without its link); empty when the tour shows it so.
    QString publishingNote() const;

    // The dialog the tile has open (tests answer it), or null.
    WebMenuContentDlg* openDialog() const { return m_dialog; }

signals:
    void sigAddNew(QString strTitle, int nTitleType, QString strDetailed, int nLinkType);
    void sigDel();
    void sigChange(QString strTitle, int nTitleType, QString strDetailed, int nLinkType);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_pbAdd_clicked();
    void on_pbDel_clicked();
    void on_pbEdit_clicked();

private:
    QLabel* label(const char* name, const QRect& geometry);
    QPushButton* button(const char* name, const QRect& geometry, const char* picture);
    void setHovered(bool hovered);
    void retranslate();

    int m_mode;
    int m_titleType = 0;
    int m_linkType = 0;
    WebMenuContentDlg* m_dialog = nullptr;
    QLabel* m_lbMaskBg = nullptr;
    QLabel* m_lbContentNo1 = nullptr;
    // The title as stored: text, or a picture's path.
    QString m_title;
    QLabel* m_lbContentNo2 = nullptr;
    QLabel* m_lbNotPublished = nullptr;
    QLabel* m_lbMask = nullptr;
    QPushButton* m_pbDel = nullptr;
    QPushButton* m_pbEdit = nullptr;
    QPushButton* m_pbAdd = nullptr;
    QLabel* m_lbAddContent = nullptr;
};

#endif // WEBMENUCONTENTWGT_H
