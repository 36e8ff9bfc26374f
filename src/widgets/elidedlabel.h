#ifndef ELIDEDLABEL_H
#define ELIDEDLABEL_H

#include <QLabel>

// A one-line plain-text label that shows as much of its text as its width
// allows. A cut text ends in "…" and the tooltip holds it whole; a text shown
// whole has no tooltip. Layouts may give it less than its text needs.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    // QLabel::setText would show the text uncut: callers set the whole text here.
    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showElided();
    int horizontalExtra() const;

    QString m_fullText;
    Qt::TextElideMode m_mode;
};

#endif // ELIDEDLABEL_H
