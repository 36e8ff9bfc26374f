#ifndef ZELVANODIALOG_H
#define ZELVANODIALOG_H

#include <QDialog>

namespace Ui {
class ZelvanoDialog;
}

// The About dialog: the product picture with the version. A click anywhere
// closes it; it deletes itself when closed.
class ZelvanoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZelvanoDialog(QWidget* parent = nullptr);
    ~ZelvanoDialog() override;

    // The picture shown for an edition (1 home, 0 foreign), relative to the
    // application folder, and where the version label stands.
    static QString pictureFor(int edition);
    static QPoint versionPositionFor(int edition);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::ZelvanoDialog* ui;
};

#endif // ZELVANODIALOG_H
