/*
 * Draws two lines of text over the splash picture. The setters only store a text and, if asked,
 * repaint at once; drawContents() then paints both from the stored members.
 */
#include "splashscreen.h"

#include <QFont>
#include <QPainter>

SplashScreen::SplashScreen()
    : QSplashScreen(QPixmap())
{
}

SplashScreen::~SplashScreen() = default;

QString SplashScreen::fontFamily()
{
    return QStringLiteral("microsoft yahei");
}

QColor SplashScreen::versionColor()
{
    return QColor(154, 204, 255);
}

QPoint SplashScreen::versionPosition() const
{
    return m_homeLayout ? QPoint(20, 173) : QPoint(20, 197);
}

void SplashScreen::setVersionText(const QString& text, bool repaint)
{
    m_versionText = text;
    // Without repaint the new text waits for the next paint, so several changes can share one.
    if (repaint)
        this->repaint();
}

void SplashScreen::setMessage(const QString& text, bool repaint)
{
    m_messageText = text;
    if (repaint)
        this->repaint();
}

// QSplashScreen calls this after drawing the picture. The base version is not called, so texts
// given to showMessage() do not appear.
void SplashScreen::drawContents(QPainter* painter)
{
    QFont font(fontFamily());
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setPen(versionColor());
    painter->drawText(versionPosition(), m_versionText);

    font.setPixelSize(16);
    painter->setFont(font);
    painter->setPen(QColor(229, 229, 229));
    if (m_homeLayout)
        painter->drawText(QPoint(20, 226), m_messageText);
    else
        painter->drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignLeft | Qt::AlignBottom, m_messageText);
}
