#include "zlvtesthook.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

ZLVTestHook::ZLVTestHook(bool acceptMessageBoxes, QObject* parent)
    : QObject(parent)
    , m_acceptMessageBoxes(acceptMessageBoxes)
{
}

void ZLVTestHook::installIfRequested()
{
    if (!qEnvironmentVariableIsSet("ZLV_TEST_HOOK") || !qApp)
        return;
    const bool accept = qEnvironmentVariable("ZLV_TEST_HOOK").contains(QLatin1String("accept-message-boxes"));
    qApp->installEventFilter(new ZLVTestHook(accept, qApp));
}

void ZLVTestHook::report(const char* what, QWidget* window) const
{
    QString line = QStringLiteral("ZLV_WINDOW %1 %2").arg(QLatin1String(what), window->objectName());
    if (window->windowState() & Qt::WindowMaximized)
        line += QStringLiteral(" maximized");
    line += QStringLiteral(" | ") + window->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(window))
        line += QStringLiteral(" | ") + box->text();
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

bool ZLVTestHook::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowTitleChange)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || widget->inherits("QSplashScreen"))
        return false;
    if (type == QEvent::WindowTitleChange && !widget->isVisible())
        return false;
    report(type == QEvent::Show ? "shown" : "title", widget);
    if (type == QEvent::Show && m_acceptMessageBoxes) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            QTimer::singleShot(0, box, &QMessageBox::accept);
    }
    return false;
}
