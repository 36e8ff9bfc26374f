#include "zlvtesthook.h"

#include "projectmanger.h"
#include "zlvmainwidget.h"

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
    const QString request = qEnvironmentVariable("ZLV_TEST_HOOK");
    const bool accept = request.contains(QLatin1String("accept-message-boxes"));
    auto* hook = new ZLVTestHook(accept, qApp);
    const int at = request.indexOf(QLatin1String("autosave-msec="));
    if (at >= 0)
        hook->m_autosaveMsec = request.mid(at + 14).section(QLatin1Char(','), 0, 0).toInt();
    qApp->installEventFilter(hook);

    // Project loads and saves, reported as "ZLV_WINDOW <loaded|saved> project | <project file>".
    ProjectManger* project = ProjectManger::instance();
    auto reportProject = [project](const char* what) {
        const QString line = QStringLiteral("ZLV_WINDOW %1 project | %2").arg(QLatin1String(what), project->m_projectFilePath);
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        std::fflush(stderr);
    };
    QObject::connect(project, &ProjectManger::sigLoadFinish, hook, [reportProject]() { reportProject("loaded"); },
                     Qt::QueuedConnection);
    QObject::connect(project, &ProjectManger::sigSaveSuccess, hook, [reportProject]() { reportProject("saved"); },
                     Qt::QueuedConnection);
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
    if (type == QEvent::Show && m_autosaveMsec > 0) {
        if (auto* mainWidget = qobject_cast<ZLVMainWidget*>(widget))
            mainWidget->setAutosaveInterval(m_autosaveMsec);
    }
    if (type == QEvent::Show && m_acceptMessageBoxes) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            QTimer::singleShot(0, box, &QMessageBox::accept);
    }
    return false;
}
