#ifndef SINGLELINETEXTEDIT_H
#define SINGLELINETEXTEDIT_H

#include <QTextEdit>

// A text box for one line, such as an address: Return and Enter add no line
// break and pasted line breaks are dropped; the box is one line high.
class SingleLineTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit SingleLineTextEdit(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void changeEvent(QEvent* event) override;

private:
    void fitHeightToOneLine();
};

#endif // SINGLELINETEXTEDIT_H
