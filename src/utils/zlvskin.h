#ifndef ZLVSKIN_H
#define ZLVSKIN_H

#include <QIcon>
#include <QPixmap>
#include <QString>

// Finds the skin's style sheets and pictures in the application folder.
// A missing one is logged once with its name, and a picture that is missing
// is replaced by a neutral mark, so a button never goes blank because the
// skin lacks a file.
class ZLVSkin
{
public:
    // The text of skin/qss/<name> with its {colour} names replaced from the
    // palette and every url() that names a missing picture pointed at the
    // neutral mark; empty when the sheet is missing.
    static QString styleSheet(const QString& name);

    // The path of a picture given relative to the application folder
    // ("skin/image/..."); the neutral mark when the picture is missing.
    static QString picturePath(const QString& relativePath);

    // The picture, in its 2x form ("name@2x.png") on a high-density screen.
    static QPixmap pixmap(const QString& relativePath);

    // The picture ("skin/image/<name>.png") with its state forms where they
    // exist beside it: <name>_hover.png (active), <name>_checked.png (on)
    // and <name>_disabled.png.
    static QIcon icon(const QString& relativePath);

    static QString neutralMark();

    // Resolves a picture path as a style sheet would: relative to the
    // application folder, with a leading "./" or none.
    static QString absolutePicturePath(const QString& path);

private:
    // The sheet with every url() naming a missing picture pointed at the mark.
    static QString checkedStyleSheet(const QString& sheet);
    static void reportMissingOnce(const QString& kind, const QString& name);
};

#endif // ZLVSKIN_H
