/*
 * Redirects the process's user folders by creating them under a temporary folder and setting the
 * environment variables to match. The variables hold for the whole process, and the folder goes
 * when the sandbox object is destroyed.
 */
#include "testsandbox.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace zlvtest {

UserFolderSandbox::UserFolderSandbox()
    : m_home(QDir::tempPath() + QStringLiteral("/zlvtest-home-XXXXXX"))
{
    const QString home = m_home.path();
    const struct { const char* name; const char* sub; } folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_STATE_HOME", "/.local/state"},
        {"XDG_RUNTIME_DIR", "/runtime"},
    };
    for (const auto& f : folders) {
        const QString path = home + QLatin1String(f.sub);
        QDir().mkpath(path);
        qputenv(f.name, path.toLocal8Bit());
    }
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toLocal8Bit());
    QDir().mkpath(home + QStringLiteral("/Documents"));
}

QString appDir()
{
    const QString fromEnv = qEnvironmentVariable("ZLV_APP_DIR");
    // A value in the environment wins over the path compiled in through the macro of the same
    // name.
    return fromEnv.isEmpty() ? QStringLiteral(ZLV_APP_DIR) : fromEnv;
}

QString scratchDir()
{
    // Made at the first call and shared by later ones; the static object removes it at normal
    // exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zlvtest-data-XXXXXX"));
    return dir.path();
}

} // namespace zlvtest
