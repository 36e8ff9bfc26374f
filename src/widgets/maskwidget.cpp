/*
 * Ties the dim to a set of open dialogs, fed by an event filter on the whole application. A Show
 * event that dims() accepts adds its object; a Hide event or destruction takes it out through
 * forgetDialog(), and the last removal hides the dim. Geometry is laid out in showEvent() and
 * again when the main widget resizes under a visible dim.
 */
#include "maskwidget.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {
// One dim for every dialog: dark, and light enough to see the window under it.
const QColor kDimColour(0, 0, 0);
constexpr double kDimOpacity = 0.45;
} // namespace

MaskWidget::MaskWidget(QWidget* parent)
    : QWidget(parent), m_colour(kDimColour)
{
    m_colour.setAlphaF(kDimOpacity);
    setAttribute(Qt::WA_NoSystemBackground);
    if (!parent)
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    qApp->installEventFilter(this);
}

void MaskWidget::setMainWidget(QWidget* mainWidget)
{
    m_mainWidget = mainWidget;
    if (mainWidget) {
        // setParent() hides the widget, so its visibility is read first and restored afterwards.
        const bool shown = isVisible();
        setParent(mainWidget);
        setVisible(shown);
    }
}

void MaskWidget::setDialogNames(const QStringList& dialogNames)
{
    m_dialogNames = dialogNames;
}

void MaskWidget::setDialogNames(const QString& dialogName)
{
    if (!m_dialogNames.contains(dialogName, Qt::CaseSensitive))
        m_dialogNames.append(dialogName);
}

bool MaskWidget::dims(const QObject* watched) const
{
    if (watched == this || watched == m_mainWidget)
        return false;
    if (m_dialogNames.contains(watched->objectName(), Qt::CaseSensitive))
        return true;
    const auto* window = qobject_cast<const QWidget*>(watched);
    return window && window->isWindow() && window->windowModality() != Qt::NonModal;
}

bool MaskWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_mainWidget && type == QEvent::Resize && isVisible()) {
        coverMainWidget();
    } else if (type == QEvent::Show && dims(watched)) {
        m_openDialogs.insert(watched);
        // A dialog deleted while shown takes its dim with it.
        connect(watched, &QObject::destroyed, this, &MaskWidget::forgetDialog, Qt::UniqueConnection);
        show();
        raise();
        // The dialog stays above the dim just laid out.
        if (auto* dialog = qobject_cast<QWidget*>(watched))
            dialog->raise();
    } else if (type == QEvent::Hide) {
        forgetDialog(watched);
    }
    return QWidget::eventFilter(watched, event);
}

void MaskWidget::forgetDialog(QObject* dialog)
{
    // Hide events come from unrelated objects too, so only the removal of a recorded one may end
    // the dim. The pointer is just a key here, never dereferenced, as destroyed() delivers an
    // object already being torn down.
    if (m_openDialogs.remove(dialog) && m_openDialogs.isEmpty())
        hide();
}

void MaskWidget::coverMainWidget()
{
    if (!m_mainWidget)
        return;
    // A child is placed in its parent's coordinates: a main widget of 800 by 600 at (100, 50)
    // gives (0, 0, 800, 600). As a window of its own the dim needs the position too.
    setGeometry(isWindow() ? m_mainWidget->geometry() : m_mainWidget->rect());
    raise();
}

void MaskWidget::showEvent(QShowEvent* event)
{
    coverMainWidget();
    QWidget::showEvent(event);
}

void MaskWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}
