#include "zlvapplook.h"

#include "zlvfileutils.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace {

// The palette of skin/README.md.
const QColor kBgBase(0x15, 0x17, 0x1b);
const QColor kBgPage(0x1c, 0x1f, 0x24);
const QColor kBgRaised(0x24, 0x28, 0x2e);
const QColor kBgControl(0x2d, 0x32, 0x39);
const QColor kBorder(0x3a, 0x40, 0x48);
const QColor kText(0xe8, 0xea, 0xed);
const QColor kTextMuted(0x95, 0x9c, 0xa6);
const QColor kAccent(0x1c, 0x6b, 0xd0);
const QColor kAccentText(0x5a, 0xa2, 0xff);

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, kBgPage);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Base, kBgBase);
    palette.setColor(QPalette::AlternateBase, kBgRaised);
    palette.setColor(QPalette::Text, kText);
    palette.setColor(QPalette::Button, kBgControl);
    palette.setColor(QPalette::ButtonText, kText);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, kBgRaised);
    palette.setColor(QPalette::ToolTipText, kText);
    palette.setColor(QPalette::Link, kAccentText);
    palette.setColor(QPalette::LinkVisited, kAccentText);
    palette.setColor(QPalette::PlaceholderText, kTextMuted);
    palette.setColor(QPalette::Light, kBorder.lighter(130));
    palette.setColor(QPalette::Midlight, kBorder);
    palette.setColor(QPalette::Mid, kBorder);
    palette.setColor(QPalette::Dark, kBgBase);
    palette.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kTextMuted);
    palette.setColor(QPalette::Disabled, QPalette::Button, kBgRaised);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, kBorder);
    return palette;
}

} // namespace

void ZLVAppLook::prepareScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void ZLVAppLook::apply(QApplication* app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app->setStyle(fusion);
    app->setPalette(darkPalette());
    app->setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("qapp.qss")));
}

void ZLVAppLook::applyFont(int language)
{
    const bool japanese = language == 3;
    QFont font = QApplication::font();
    font.setFamilies({japanese ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("Noto Sans CJK SC"),
                      japanese ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(13);
    QApplication::setFont(font);
}
