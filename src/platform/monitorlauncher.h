#ifndef MONITORLAUNCHER_H
#define MONITORLAUNCHER_H

#include <QString>

// Starts the monitor program that lies beside the main program, detached,
// with the application name as its one argument. Nothing is expected back.
class MonitorLauncher
{
public:
    MonitorLauncher() = delete;

    // <appDir>/ZLVmonitor (".exe" on Windows), in native separators.
    static QString monitorPath(const QString& appDir);

    // False when the monitor is absent or would not start; logged, not fatal.
    static bool start(const QString& appDir, const QString& appName);
};

#endif // MONITORLAUNCHER_H
