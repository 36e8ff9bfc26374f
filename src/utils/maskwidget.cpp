/*
 * Lays a translucent sheet over the main widget while an object with a listed name is shown. The
 * constructor installs the sheet as an event filter on the application, so eventFilter() sees
 * other objects' Show and Hide events, and showEvent() fits the sheet to the main widget each time
 * it appears.
 */
#include "maskwidget.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

MaskWidget::MaskWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowOpacity(0.27);
    setBgColor(QColor(99, 110, 120, 255));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    qApp->installEventFilter(this);
}

void MaskWidget::setMainWidget(QWidget* mainWidget)
{
    m_mainWidget = mainWidget;
}

void MaskWidget::setDialogNames(const QStringList& dialogNames)
{
    m_dialogNames = dialogNames;
}

// Adds one name to the list, unless it is there already, where the other overload replaces the
// list.
void MaskWidget::setDialogNames(const QString& dialogName)
{
    if (!m_dialogNames.contains(dialogName, Qt::CaseSensitive))
        m_dialogNames.append(dialogName);
}

void MaskWidget::setBgColor(const QColor& bgColor)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(bgColor, Qt::SolidPattern));
    setPalette(pal);
}

void MaskWidget::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}

bool MaskWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // show() and hide() send events that pass through this same filter, so the sheet's own are
    // left out.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched != this
        && m_dialogNames.contains(watched->objectName(), Qt::CaseSensitive)) {
        if (type == QEvent::Show) {
            show();
            // The dialog has to stay above the sheet that was just laid out.
            if (auto* dialog = qobject_cast<QWidget*>(watched))
                dialog->raise();
        } else {
            hide();
        }
    }
    // The event is passed on, not swallowed, so the dialog still handles it.
    return QWidget::eventFilter(watched, event);
}

void MaskWidget::showEvent(QShowEvent* event)
{
    if (m_mainWidget)
        setGeometry(m_mainWidget->geometry());
    QWidget::showEvent(event);
}
