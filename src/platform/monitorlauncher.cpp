/*
 * Builds the path of the program beside the application, checks that it can be run and launches it
 * detached, so a caller learns only whether the launch worked.
 */
#include "monitorlauncher.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString MonitorLauncher::monitorPath(const QString& appDir)
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("ZLVmonitor.exe");
#else
    const QString name = QStringLiteral("ZLVmonitor");
#endif
    return QDir::toNativeSeparators(appDir + QLatin1Char('/') + name);
}

bool MonitorLauncher::start(const QString& appDir, const QString& appName)
{
    const QString program = monitorPath(appDir);
    const QStringList arguments{appName};
    // A file that is there but lacks execute permission is treated like an absent one.
    if (!QFileInfo(program).isExecutable()) {
        qDebug() << "monitor program not found, not started:" << program;
        return false;
    }
    const bool started = QProcess::startDetached(program, arguments);
    qDebug() << "monitor program" << program << arguments << (started ? "started" : "did not start");
    return started;
}
