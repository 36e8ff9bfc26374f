#ifndef SKINPALETTE_H
#define SKINPALETTE_H

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

// The program's colours by name, as skin/palette.txt writes them once for
// the style sheets, the window palette and the rendered pictures.
class SkinPalette
{
public:
    using Colours = QHash<QString, QString>; // name -> "#rrggbb"

    // The "set <name> <colour>" lines of a palette text; other lines are
    // comments or blank.
    static Colours parse(const QString& text);
    // The application's palette, read once; empty (and logged) when missing.
    static const Colours& colours();
    // An application colour by name; black (and logged once) when unknown.
    static QColor colour(const QString& name);
    // text with every {name} of the palette replaced by its colour; other
    // {word}s stay as they are and are listed in *unknown.
    static QString resolve(const QString& text, const Colours& palette, QStringList* unknown = nullptr);
};

#endif // SKINPALETTE_H
