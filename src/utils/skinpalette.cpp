/*
 * Turns palette text into a name-to-colour table and puts such colours into text that names them
 * in braces. colours() parses the application's palette on its first call and keeps the result, so
 * later changes to the file are not seen. colour() looks names up in that table, while resolve()
 * works on whatever palette its caller passes.
 */
#include "skinpalette.h"

#include "zlvfileutils.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

SkinPalette::Colours SkinPalette::parse(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    Colours colours;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        // A line of another shape is skipped silently, and when a name is set twice the later line
        // wins.
        if (fields.size() == 3 && fields.at(0) == QLatin1String("set") && QColor::isValidColor(fields.at(2)))
            colours.insert(fields.at(1), fields.at(2));
    }
    return colours;
}

const SkinPalette::Colours& SkinPalette::colours()
{
    static const Colours application = [] {
        const QString path = ZLVFileUtils::getAppPath() + QStringLiteral("/skin/palette.txt");
        if (!QFileInfo(path).isFile())
            qWarning().noquote() << "skin: palette missing:" << path;
        return parse(ZLVFileUtils::readTextFile(path));
    }();
    return application;
}

QColor SkinPalette::colour(const QString& name)
{
    const QString value = colours().value(name);
    if (value.isEmpty()) {
        qWarning().noquote() << "skin: no colour named" << name;
        return QColor(Qt::black);
    }
    return QColor(value);
}

QString SkinPalette::resolve(const QString& text, const Colours& palette, QStringList* unknown)
{
    static const QRegularExpression token(QStringLiteral("\\{([A-Za-z][A-Za-z0-9]*)\\}"));
    QString resolved;
    resolved.reserve(text.size());
    int copied = 0;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const auto found = palette.constFind(match.captured(1));
        if (found == palette.constEnd()) {
            if (unknown)
                unknown->append(match.captured(1));
            // copied stays put, so the unknown token goes out with the next piece: with only Bg
            // known, "a{x}b{Bg}c" appends "a{x}b" at the second match, then the colour, and copied
            // moves from 0 to 9.
            continue;
        }
        resolved += text.midRef(copied, match.capturedStart() - copied);
        resolved += found.value();
        copied = match.capturedEnd();
    }
    resolved += text.midRef(copied);
    return resolved;
}
