#include "plaintexttip.h"

#include <QTextDocument>

QString PlainTextTip::of(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped text alone would still be judged markup ("&lt;" counts), so it
    // is handed over as markup that says exactly what the text says.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
