#include "cefmanager.h"
#include "configdata.h"
#include "fileassociationregistrar.h"
#include "monitorlauncher.h"
#include "projectmessagebox.h"
#include "qttranslations.h"
#include "runtimeinfo.h"
#include "singleinstanceguard.h"
#include "splashscreen.h"
#include "systemtimezone.h"
#include "terminationrequests.h"
#include "zlvapplook.h"
#include "zlvcommandline.h"
#include "zlvfileutils.h"
#include "zlvloghandler.h"
#include "zlvruntime.h"
#include "zlvskin.h"
#include "zlvtesthook.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

const char kApplicationVersion[] = ZLV_APP_VERSION;
const char kSingleInstanceId[] = "ZLV_id";

QString translated(const char* text)
{
    return QCoreApplication::translate("main", text);
}

// Start-up steps are shown on the splash only while it is up.
void showStep(const QPointer<SplashScreen>& splash, const QString& message)
{
    if (!splash || !splash->isVisible())
        return;
    splash->setMessage(message, true);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    SystemTimeZone::pin();
    // The program makes its own folder the current one; a project path given
    // relative to the folder it was started in is resolved against that.
    const QString startFolder = QDir::currentPath();

    // The browser engine takes its switches, its render-process program and
    // the shared OpenGL contexts before the application object exists.
    auto* preparedEngine = new CefManager;
    preparedEngine->m_chineseLocale = ZLV_EDITION != 0;
    preparedEngine->initCef(argc, argv);

    ZLVAppLook::prepareScaling();
    QApplication app(argc, argv);
    SingleInstanceGuard singleInstance(QString::fromLatin1(kSingleInstanceId));
    QTranslator translator;
    // Shut down before the translator and the application object go.
    std::unique_ptr<CefManager> engine(preparedEngine);

    RunTimeInfo* info = RunTimeInfo::instance();
    info->setAppVersion(QString::fromLatin1(kApplicationVersion));
    info->setEdition(ZLV_EDITION);

    ZLVLogHandler::install(ZLVLogHandler::defaultLogFilePath());
    ZLVTestHook::installIfRequested();
    ProjectMessageBox::install();

    info->setLanguage(ConfigData::instance()->m_language);
    if (translator.load(info->getQmFileName()))
        QCoreApplication::installTranslator(&translator);
    QtTranslations::install(info->getLanguageCode());

    if (singleInstance.isRunning()) {
        qDebug() << "this is already running";
        QMessageBox box(QMessageBox::Information, QString(),
                        translated(QT_TRANSLATE_NOOP("main", "You have already run this application on your computer.")));
        box.exec();
        return 0;
    }

    MonitorLauncher::start(ZLVFileUtils::getAppPath(), QCoreApplication::applicationName());

    // The home edition has its own picture and layout.
    const bool homeEdition = info->getEdition() == 1;
    QPointer<SplashScreen> splash = new SplashScreen;
    std::unique_ptr<SplashScreen> splashOwner(splash.data());
    ZLVFileUtils::getAppPath(); // the picture's path is relative to the application folder
    splash->setPixmap(ZLVSkin::pixmap(homeEdition ? QStringLiteral("skin/image/splash_ch.png")
                                                  : QStringLiteral("skin/image/splash_en.png")));
    splash->m_homeLayout = homeEdition ? 1 : 0;
    splash->show();

    if (splash->isVisible())
        splash->setVersionText(translated(QT_TRANSLATE_NOOP("main", "Version: %1")).arg(info->getAppVersion()), false);
    showStep(splash, translated(QT_TRANSLATE_NOOP("main", "Initializing program information...")));
    showStep(splash, translated(QT_TRANSLATE_NOOP("main", "Loading the language file...")));
    showStep(splash, translated(QT_TRANSLATE_NOOP("main", "Setting program style...")));
    ZLVAppLook::applyFont(info->getLanguage());
    ZLVAppLook::apply(&app);

    showStep(splash, translated(QT_TRANSLATE_NOOP("main", "Detecting file association...")));
    FileAssociationRegistrar::registerFileAssociation();

    showStep(splash, translated(QT_TRANSLATE_NOOP("main", "Processing command line parameters...")));
    QString projectPath;
    if (!ZLVCommandLine::projectPath(QCoreApplication::arguments(), &projectPath))
        return 1;
    if (!projectPath.isEmpty())
        projectPath = QDir::cleanPath(QDir(startFolder).absoluteFilePath(projectPath));

    showStep(splash, translated(QT_TRANSLATE_NOOP("main", "Starting the main thread...")));
    ZLVRunTime* runTime = ZLVRunTime::instance();
    QObject::connect(runTime, &ZLVRunTime::sigDlgShow, runTime, [&splashOwner](QWidget* shown) {
        if (!splashOwner)
            return;
        splashOwner->finish(shown);
        splashOwner.reset();
    }, Qt::DirectConnection);

    // Connected before the start: the splash screen's wait for the first
    // window runs events, and a quick user can end the run inside it.
    bool ended = false;
    QObject::connect(runTime, &ZLVRunTime::sigEnd, runTime, &QObject::deleteLater, Qt::DirectConnection);
    QObject::connect(runTime, &ZLVRunTime::sigEnd, &app, [&ended]() { ended = true; }, Qt::DirectConnection);
    // The run ends with its windows, even when another window is still up
    // (the splash screen of a slow start), which would keep the program
    // running with nothing to close.
    QObject::connect(runTime, &ZLVRunTime::sigEnd, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // A logout or shutdown ends the run as a close does, the project saved.
    TerminationRequests termination;
    QObject::connect(&termination, &TerminationRequests::requested, runTime, &ZLVRunTime::endOnTermination);
    const QPointer<ZLVRunTime> run(runTime);
    const int started = runTime->start(projectPath);
    if (started != 1)
        return started;
    // A quit handled before the event loop ran would be lost: the loop would
    // then wait for ever with no window.
    int exitCode = 0;
    if (!ended && !runTime->isEndingOnRequest())
        exitCode = app.exec();
    // The system's request to end leaves the windows to be released here,
    // once every event loop, a modal question's among them, has returned.
    if (run && run->isEndingOnRequest()) {
        exitCode = run->exitCodeOnRequest();
        run->onEnd();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}
