#ifndef CEFMANAGER_H
#define CEFMANAGER_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWebEngineProfile;

// Starts the browser engine once for the whole run and owns the one browser
// profile that every web view shares (cache and cookies in "qcefcache", the
// program's user agent and locale).
//
// initCef() may run before the QApplication is made; it only prepares what
// the engine reads when it starts: the Chromium switches, the render-process
// program and the shared OpenGL contexts. The profile itself is made on first
// use, once the application object exists.
class CefManager : public QObject
{
    Q_OBJECT
public:
    explicit CefManager(QObject* parent = nullptr);
    ~CefManager() override;

    // Prepares the engine. The arguments are used only to find the program's
    // folder when no application object exists yet.
    void initCef(int argc, char* argv[]);

    // Where ZLVCefRender lies; by default the running program's folder.
    // Must be set before initCef().
    void setApplicationDir(const QString& dir);

    // The manager that initCef() ran on, or null.
    static CefManager* current();

    // The profile of every web view: the running manager's, made on first use.
    // Without a started manager the engine's default profile is returned.
    static QWebEngineProfile* sharedProfile();

    static QString userAgent();
    static QString locale(bool chineseLocale);
    // Per-user cache folder of the engine: AppLocalDataLocation + "/qcefcache".
    static QString cachePath();
    // Makes path (and the folders above it) and gives it to the user alone:
    // the pages' cookies and storage, the account login among them, live there.
    static bool makePrivateFolder(const QString& path);
    static QString renderProcessPath(const QString& appDir);
    // The engine's start-up switches, in the order they are given to it.
    static QStringList chromiumSwitches(bool chineseLocale, bool disableSandbox);

    // Chooses the Chinese locale for the engine; written by main before initCef().
    bool m_chineseLocale;

private:
    QWebEngineProfile* profile();
    QString applicationDir(int argc, char* argv[]) const;
    static void releaseProfileAtExit();

    QString m_appDir;
    QString m_engineLocale;
    bool m_started = false;
    QPointer<QWebEngineProfile> m_profile;
    static CefManager* s_current;
};

#endif // CEFMANAGER_H
