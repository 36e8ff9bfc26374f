#ifndef COMMONALITYMESSAGEDLG_H
#define COMMONALITYMESSAGEDLG_H

#include <QDialog>
#include <QPoint>
#include <QString>

class QScrollArea;

namespace Ui {
class CommonalityMessageDlg;
}

// The program's message box. Made with new and run with exec(); it deletes
// itself when it closes. exec() gives 1 for the centre button, 0 for the
// right button and -1 for the caption's close button or Escape. The message
// wraps, and the box is never larger than the screen it shows on: its
// buttons and close button stay within reach whatever the text.
class CommonalityMessageDlg : public QDialog
{
    Q_OBJECT
public:
    enum Result { ResultClose = -1, ResultRight = 0, ResultCenter = 1 };

    // A question with a centre and a right button, message centred.
    CommonalityMessageDlg(const QString& title, const QString& text, const QString& centerText,
                          const QString& rightText, QWidget* parent = nullptr);
    // A notice with the centre button only, message wrapped from the top left.
    CommonalityMessageDlg(const QString& title, const QString& text, const QString& centerText,
                          QWidget* parent = nullptr);
    ~CommonalityMessageDlg() override;

public slots:
    // Every way of dismissing the dialog other than its two buttons
    // (Escape, a close request) counts as the caption's close button.
    void reject() override;

private slots:
    void on_btnCenter_clicked();
    void on_btnRight_clicked();
    void on_pbClose_clicked();
    void on_btnLeft_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpCommon();
    void showTexts();
    // Sizes the box for its text within the available room of its screen.
    void fitToScreen();

    Ui::CommonalityMessageDlg* ui;
    QScrollArea* m_messageScroll = nullptr;
    bool m_bPressed = false;
    QPoint m_pressOffset;
    QString m_title;
    QString m_text;
    QString m_centerText;
    QString m_rightText;
};

#endif // COMMONALITYMESSAGEDLG_H
