#ifndef LOADINGDIALOG_H
#define LOADINGDIALOG_H

#include <QDialog>

class QMovie;

namespace Ui {
class LoadingDialog;
}

// A modal, frameless, see-through dialog that plays an animated picture while
// a worker thread reads or saves. It deletes itself when stopped, and only
// then: the work cannot be cut short, and what waits for it must not go on
// before it has ended.
class LoadingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);
    ~LoadingDialog() override;

    void setGif(const QString& path);
    QMovie* movie() const { return m_movie; }

public slots:
    void onStart();
    void onStop();
    // Escape, or a close the window manager sends: ignored.
    void reject() override;

private:
    Ui::LoadingDialog* ui;
    QMovie* m_movie = nullptr;
};

#endif // LOADINGDIALOG_H
