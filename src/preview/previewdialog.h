#ifndef PREVIEWDIALOG_H
#define PREVIEWDIALOG_H

#include <QDialog>
#include <QList>
#include <QRect>

namespace Ui {
class PreviewDialog;
}

class PCWidget;
class PhoneWidget;
class PlaneWidget;
class QPushButton;

// The preview window: the open project's tour in the player as a computer,
// a tablet and a smartphone show it. Each form's page is made when it is
// first shown and kept until the window closes, so switching forms never
// loads a page again. The window deletes itself when it closes; the next
// preview makes a new one, which reads the configuration written for it.
class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows the window over the main window, inside the screen, on the
    // computer form.
    explicit PreviewDialog(QWidget* parent = nullptr);
    ~PreviewDialog() override;

    PCWidget* pcPage() const { return m_pc; }
    PhoneWidget* phonePage() const { return m_phone; }
    PlaneWidget* tabletPage() const { return m_tablet; }

    // Disables the form's own button and enables the others.
    void selectDeviceButton(QPushButton* button);

private slots:
    void on_pbFinish_clicked();
    void on_pbBack_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();

private:
    QRect placeOver(const QWidget* mainWindow) const;
    template <class Page>
    void showPage(Page*& page, QPushButton* button);

    Ui::PreviewDialog* ui;
    PCWidget* m_pc = nullptr;
    PhoneWidget* m_phone = nullptr;
    PlaneWidget* m_tablet = nullptr;
    QList<QPushButton*> m_deviceButtons;
};

#endif // PREVIEWDIALOG_H
