/*
 * Walks the text once and copies it with blanks in place of comments and literal text, so the
 * result keeps the source's length. Each pass takes one whole comment, one literal or one other
 * character and moves i past it, so a quote inside a comment or a // inside a string opens
 * nothing.
 */
#include "sourcecode.h"

namespace zlvtest {
namespace {

QString blankedOut(const QString& text, int from, int to)
{
    QString blank;
    for (int i = from; i < to; ++i)
        blank += text.at(i) == QLatin1Char('\n') ? QLatin1Char('\n') : QLatin1Char(' ');
    return blank;
}

} // namespace

QString codeOnly(const QString& source, LiteralText literals)
{
    QString out;
    out.reserve(source.size());
    int i = 0;
    const int n = source.size();
    while (i < n) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < n ? source.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            const int end = source.indexOf(QLatin1Char('\n'), i);
            const int stop = end < 0 ? n : end;
            out += blankedOut(source, i, stop);
            i = stop;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = source.indexOf(QStringLiteral("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            out += blankedOut(source, i, stop);
            i = stop;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = i + 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. A line break does end it, which confines an unpaired quote to its own line.
            while (j < n && source.at(j) != c && source.at(j) != QLatin1Char('\n'))
                j += source.at(j) == QLatin1Char('\\') ? 2 : 1;
            // j can pass the end when the text stops inside a literal, hence the limit.
            const int stop = qMin(j + 1, n);
            out += c;
            int blankFrom = i + 1;
            // An empty literal has no character to keep: there i + 1 equals stop - 1.
            if (literals == LiteralText::FirstCharacterKept && i + 1 < stop - 1) {
                out += source.at(i + 1);
                blankFrom = i + 2;
            }
            out += blankedOut(source, blankFrom, stop - 1);
            // False only for a quote that is the last character of the text, which must not be
            // copied twice.
            if (stop - 1 > i)
                out += source.at(stop - 1);
            i = stop;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace zlvtest
