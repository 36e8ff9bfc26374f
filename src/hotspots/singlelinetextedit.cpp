/*
 * Keeps a QTextEdit to a single line of plain text. Return and Enter are passed on, pasted or
 * dropped text loses its line breaks, and the fixed height is worked out again when the font or
 * style changes. Text set by code does not pass through these filters.
 */
#include "singlelinetextedit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QtMath>

namespace {

QString withoutLineBreaks(QString text)
{
    // Matches runs of CR, LF and the Unicode line and paragraph separators. They are removed
    // without a space: "ab\r\ncd" becomes "abcd".
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    return text.remove(breaks);
}

} // namespace

SingleLineTextEdit::SingleLineTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitHeightToOneLine();
}

void SingleLineTextEdit::fitHeightToOneLine()
{
    const QMargins around = contentsMargins();
    // Frame and document margin count twice, for top and bottom. With frame 1, document margin 4,
    // contents margins of 1 above and below and line spacing 16, the height is 10 + 2 + 16 = 28.
    const int margins = 2 * (frameWidth() + qCeil(document()->documentMargin())) + around.top() + around.bottom();
    setFixedHeight(fontMetrics().lineSpacing() + margins);
}

QSize SingleLineTextEdit::sizeHint() const
{
    // The base hint allows for several lines; height() is the one fixed by fitHeightToOneLine.
    return QSize(QTextEdit::sizeHint().width(), height());
}

QSize SingleLineTextEdit::minimumSizeHint() const
{
    return QSize(QTextEdit::minimumSizeHint().width(), height());
}

void SingleLineTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An ignored key event goes on to the parent widget, so a dialog can still react to
        // Return.
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool SingleLineTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void SingleLineTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        insertPlainText(withoutLineBreaks(source->text()));
}

void SingleLineTextEdit::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    // A style sheet or font applied later changes the height of a line.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitHeightToOneLine();
}
