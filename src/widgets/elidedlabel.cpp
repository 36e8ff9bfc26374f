#include "elidedlabel.h"

#include "plaintexttip.h"

#include <QEvent>

ElidedLabel::ElidedLabel(QWidget* parent, Qt::TextElideMode mode)
    : QLabel(parent),
      m_mode(mode)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString& text)
{
    if (text == m_fullText)
        return;
    m_fullText = text;
    updateGeometry();
    showElided();
}

int ElidedLabel::horizontalExtra() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + 2 * margin();
}

QSize ElidedLabel::sizeHint() const
{
    // The whole text's width, so that a layout with room to spare shows it uncut.
    return QSize(fontMetrics().horizontalAdvance(m_fullText) + horizontalExtra(), QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026)) + horizontalExtra();
    return QSize(qMin(ellipsis, sizeHint().width()), QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A style sheet's font arrives after the text was set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        showElided();
    }
}

void ElidedLabel::showElided()
{
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_fullText, m_mode, room);
    if (shown != text())
        QLabel::setText(shown);
    // The text may be the user's: a tip would take markup in it as markup.
    setToolTip(shown == m_fullText ? QString() : PlainTextTip::of(m_fullText));
}
