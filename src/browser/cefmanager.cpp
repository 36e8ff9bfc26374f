#include "cefmanager.h"

#include "processprivileges.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

CefManager* CefManager::s_current = nullptr;

namespace {

const char kChromiumFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const char kProcessPathVariable[] = "QTWEBENGINEPROCESS_PATH";

} // namespace

CefManager::CefManager(QObject* parent)
    : QObject(parent)
    , m_chineseLocale(false)
{
}

CefManager::~CefManager()
{
    // The profile must go while the engine still runs, that is while the
    // application object exists; without it the engine has already released it.
    if (QCoreApplication::instance())
        delete m_profile;
    if (s_current == this)
        s_current = nullptr;
}

void CefManager::setApplicationDir(const QString& dir)
{
    m_appDir = dir;
}

CefManager* CefManager::current()
{
    return s_current;
}

QString CefManager::userAgent()
{
    return QStringLiteral("CefWebView/1.0 (Windows/Mac; en-us)");
}

QString CefManager::locale(bool chineseLocale)
{
    return chineseLocale ? QStringLiteral("zh-CN") : QStringLiteral("en-US");
}

QString CefManager::cachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/qcefcache");
}

QString CefManager::renderProcessPath(const QString& appDir)
{
    return QDir::toNativeSeparators(appDir + QStringLiteral("/ZLVCefRender"));
}

QStringList CefManager::chromiumSwitches(bool chineseLocale, bool disableSandbox)
{
    // The engine's start-up table; "enable-direct-write" is a Windows font
    // switch and has no meaning here. "ignore-gpu-blocklist" lets WebGL run on
    // software GL. "lang" gives the pages their locale.
    QStringList switches = {
        QStringLiteral("--disable-spell-checking"),
        QStringLiteral("--disable-extensions"),
        QStringLiteral("--disable-pdf-extension"),
        QStringLiteral("--allow-file-access-from-files"),
        QStringLiteral("--renderer-process-limit=3"),
        QStringLiteral("--no-proxy-server"),
        QStringLiteral("--autoplay-policy=no-user-gesture-required"),
        QStringLiteral("--ignore-gpu-blocklist"),
        QStringLiteral("--lang=") + locale(chineseLocale),
    };
    if (disableSandbox)
        switches << QStringLiteral("--no-sandbox");
    return switches;
}

QString CefManager::applicationDir(int argc, char* argv[]) const
{
    if (!m_appDir.isEmpty())
        return m_appDir;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    if (argc < 1 || !argv || !argv[0])
        return QDir::currentPath();
    QString program = QString::fromLocal8Bit(argv[0]);
    if (!program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'))) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            program = found;
    }
    return QFileInfo(program).absoluteDir().canonicalPath();
}

void CefManager::initCef(int argc, char* argv[])
{
    if (m_started) {
        qWarning() << "CefManager::initCef: the engine is prepared once only";
        return;
    }
    if (s_current)
        qWarning() << "CefManager::initCef: the engine was already prepared by another manager";
    s_current = this;
    m_started = true;
    m_engineLocale = locale(m_chineseLocale);

    const QString processPath = renderProcessPath(applicationDir(argc, argv));
    qDebug() << "CefManager::initCef" << processPath;
    // The engine stops the whole program when the path it is given does not
    // exist; without our program it keeps its own helper instead.
    if (QFileInfo(processPath).isExecutable())
        qputenv(kProcessPathVariable, QFile::encodeName(processPath));
    else
        qWarning() << "CefManager::initCef: render-process program not found:" << processPath;

    const bool disableSandbox = ProcessPrivileges::isSuperUser();
    QByteArray flags = qgetenv(kChromiumFlagsVariable);
    const QString ours = chromiumSwitches(m_chineseLocale, disableSandbox).join(QLatin1Char(' '));
    flags = flags.isEmpty() ? ours.toUtf8() : flags + ' ' + ours.toUtf8();
    qputenv(kChromiumFlagsVariable, flags);

    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    else if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        qWarning() << "CefManager::initCef: called after the application object; OpenGL contexts are not shared";
}

QWebEngineProfile* CefManager::sharedProfile()
{
    if (!s_current) {
        qWarning() << "CefManager: the engine was not prepared; using the default profile";
        return QWebEngineProfile::defaultProfile();
    }
    return s_current->profile();
}

QWebEngineProfile* CefManager::profile()
{
    if (m_profile)
        return m_profile;
    const QString storage = cachePath();
    if (!makePrivateFolder(storage))
        qWarning() << "CefManager: the browser's storage folder could not be made private:" << storage;
    auto* profile = new QWebEngineProfile(QStringLiteral("qcefcache"), QCoreApplication::instance());
    profile->setPersistentStoragePath(storage);
    profile->setCachePath(storage);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    profile->setHttpUserAgent(userAgent());
    profile->setHttpAcceptLanguage(m_engineLocale);
    profile->setSpellCheckEnabled(false);

    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    // A page opens a window only in answer to the user's own click, one
    // window per click: the engine then holds every other window.open().
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    m_profile = profile;

    // Registered after the engine's own clean-up, so it runs before it: the
    // profile must not outlive the engine.
    qAddPostRoutine(&CefManager::releaseProfileAtExit);
    return m_profile;
}

bool CefManager::makePrivateFolder(const QString& path)
{
    return QDir().mkpath(path)
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CefManager::releaseProfileAtExit()
{
    if (s_current)
        delete s_current->m_profile;
}
