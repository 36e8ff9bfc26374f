/*
 * Sets process-wide Qt state in three steps that follow the life of the application object.
 * Scaling attributes go in first, then the style, palette and style sheet, and the font whenever a
 * language number is given. The palette takes its colours by name from SkinPalette, so the
 * standard widgets share them with whatever else reads that table.
 */
#include "zlvapplook.h"

#include "skinpalette.h"
#include "zlvfileutils.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace {

QPalette darkPalette()
{
    const QColor bgBase = SkinPalette::colour(QStringLiteral("bgBase"));
    const QColor bgPage = SkinPalette::colour(QStringLiteral("bgPage"));
    const QColor bgRaised = SkinPalette::colour(QStringLiteral("bgRaised"));
    const QColor bgControl = SkinPalette::colour(QStringLiteral("bgControl"));
    const QColor border = SkinPalette::colour(QStringLiteral("border"));
    const QColor text = SkinPalette::colour(QStringLiteral("text"));
    const QColor textMuted = SkinPalette::colour(QStringLiteral("textMuted"));
    const QColor accent = SkinPalette::colour(QStringLiteral("accent"));
    const QColor accentText = SkinPalette::colour(QStringLiteral("accentText"));
    QPalette palette;
    palette.setColor(QPalette::Window, bgPage);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, bgBase);
    palette.setColor(QPalette::AlternateBase, bgRaised);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, bgControl);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, bgRaised);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Link, accentText);
    palette.setColor(QPalette::LinkVisited, accentText);
    palette.setColor(QPalette::PlaceholderText, textMuted);
    palette.setColor(QPalette::Light, border.lighter(130));
    palette.setColor(QPalette::Midlight, border);
    palette.setColor(QPalette::Mid, border);
    palette.setColor(QPalette::Dark, bgBase);
    palette.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group writes the active, inactive and disabled groups alike, so the
    // disabled colours have to come after the general ones; set earlier, they would be
    // overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, textMuted);
    palette.setColor(QPalette::Disabled, QPalette::Button, bgRaised);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, border);
    return palette;
}

} // namespace

void ZLVAppLook::prepareScaling()
{
    // Qt reads these attributes and the rounding policy while the application object is
    // constructed; set later they have no effect. PassThrough keeps a factor of 1.5 as 1.5 instead
    // of rounding it to a whole number.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void ZLVAppLook::apply(QApplication* app)
{
    // create() gives null when the style is not available, and the current style then stays. The
    // application takes ownership of the style passed to it.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app->setStyle(fusion);
    app->setPalette(darkPalette());
    app->setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("qapp.qss")));
}

void ZLVAppLook::applyFont(int language)
{
    const bool japanese = language == 3;
    QFont font = QApplication::font();
    // The first family that has a glyph draws it, so the other CJK family and DejaVu Sans only
    // fill gaps.
    font.setFamilies({japanese ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("Noto Sans CJK SC"),
                      japanese ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(13);
    QApplication::setFont(font);
}
