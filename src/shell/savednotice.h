#ifndef SAVEDNOTICE_H
#define SAVEDNOTICE_H

#include <QCoreApplication>

class QLabel;
class QWidget;

// The note along the bottom of the main window's pages that the content has
// been saved; it goes by itself after a few seconds. Its text is the main
// window's and translates as such.
class SavedNotice
{
    Q_DECLARE_TR_FUNCTIONS(ZLVMainWidget)
public:
    explicit SavedNotice(QWidget* window);

    void show();
    void retranslate();
    // From left to the window's right edge, along its bottom.
    void place(int left);

private:
    QWidget* m_window;
    QLabel* m_label;
};

#endif // SAVEDNOTICE_H
