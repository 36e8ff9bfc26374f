// label: e2e
// timeout: 900
#include "maindlgconfig.h"
#include "pcwidget.h"
#include "previewdialog.h"
#include "previewwebview.h"
#include "projectmanger.h"
#include "robottour.h"
#include "storetourconfigsources.h"
#include "testsandbox.h"
#include "testwaits.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "tourscenelist.h"
#include "webtestsupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonDocument>
#include <QLayout>
#include <QMetaEnum>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

// The visitor robot in the preview window: the robot's tour, saved as a
// project (not published), shown by the program's own preview window and
// played by player/e2e/previewwalk.run.js through the window's web view,
// the same walk as in the browsers. The walk asks for each fresh page on a
// line of its output; the test opens a new preview window for it, as the
// main window's Preview does, sized so that the page gets the walk's size.
// Keys are pressed the way a person's reach the page, through the window;
// and when the page's renderer ends, the walk is told at once, so that the
// step it was at fails instead of waiting on a page that is gone. What the
// preview hands to the system's viewer (a PDF asked for in a window of its
// own) reaches the desktop's handler of file addresses, which this test
// takes the place of: the walk is told each file's path and checks it.
namespace {

// The walk's window size (player/e2e/robotdrivers.js VIEWPORT).
const QSize kPageSize(1280, 720);
const QByteArray kOpenPreview = "zlv-robot: open preview";
const QByteArray kClosePreview = "zlv-robot: close preview";
const QByteArray kPressKey = "zlv-robot: press key ";
const QByteArray kPageEnded = "zlv-robot: page ended ";
const QByteArray kDocumentOpened = "zlv-robot: document opened ";

// The keys the walk presses, by the names it gives them.
const QHash<QByteArray, Qt::Key> kKeys{
    {"Escape", Qt::Key_Escape}, {"ArrowRight", Qt::Key_Right}, {"ArrowLeft", Qt::Key_Left}};

// Stands for the desktop's viewer of files: tells the walk of each file
// handed to it.
class SystemViewer : public QObject
{
    Q_OBJECT
public:
    QPointer<QProcess> walk;

public slots:
    void openUrl(const QUrl& url)
    {
        qInfo() << "handed to the system's viewer:" << url;
        if (walk)
            walk->write(kDocumentOpened + url.toLocalFile().toUtf8() + '\n');
    }
};

} // namespace

class TestPreviewRobot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void visitorPlaysEveryFeatureInThePreview();

private:
    void openPreview(QProcess& walk);
    void closePreview();
    void pressKey(const QByteArray& name);
    // Acts on the walk's requests; everything else it prints is kept.
    void readWalk(QProcess& walk);

    QString m_node;
    QTemporaryDir m_dir;
    QString m_projectDir;
    QString m_expectFile;
    QPointer<PreviewDialog> m_dialog;
    SystemViewer m_viewer;
    QByteArray m_pending;
    QByteArray m_output;
    int m_opened = 0;
};

void TestPreviewRobot::initTestCase()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (m_node.isEmpty())
        QSKIP("node is not installed");
    QVERIFY(QFile::exists(QStringLiteral("player/preview.html")));
    QVERIFY(m_dir.isValid());
    m_projectDir = m_dir.path() + QStringLiteral("/project");
    QJsonObject expected = robottour::build(m_projectDir);
    QVERIFY(!expected.isEmpty());
    expected.insert(QStringLiteral("page"), QStringLiteral("preview.html"));
    expected.insert(QStringLiteral("playerRoot"), QDir::current().absoluteFilePath(QStringLiteral("player")));

    // Saved, and the configuration written for the preview as the main
    // window's Preview writes it.
    ProjectManger* project = ProjectManger::instance();
    QSignalSpy saved(project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failed(project, &ProjectManger::sigSaveFailed);
    project->save(project->m_projectFilePath);
    QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty() || !failed.isEmpty(), zlvtest::kEventWaitMs);
    QVERIFY(failed.isEmpty());
    StoreTourConfigSources sources(MainDlgConfig::instance(), [](PublishFiles* publish) {
        return TourSceneList::json(*ProjectManger::instance(), publish);
    });
    TourConfigWriter writer;
    QVERIFY2(writer.write(sources, false, !project->m_guideSetting.InitialDisplayMode), qPrintable(writer.errorString()));

    m_expectFile = m_dir.path() + QStringLiteral("/expect.json");
    QFile file(m_expectFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QJsonDocument(expected).toJson()) > 0);
    file.close();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "openUrl");
    // The web engine, and with it the DevTools port, starts with its profile.
    QVERIFY(QWebEngineProfile::defaultProfile());
}

void TestPreviewRobot::cleanupTestCase()
{
    closePreview();
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), zlvtest::kEventWaitMs);
    tourfixture::closeProject();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestPreviewRobot::openPreview(QProcess& walk)
{
    closePreview();
    m_dialog = new PreviewDialog;
    ++m_opened;
    QWebEnginePage* page = m_dialog->pcPage()->view()->page();
    connect(page, &QWebEnginePage::renderProcessTerminated, &walk,
            [&walk](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                const char* how = QMetaEnum::fromType<QWebEnginePage::RenderProcessTerminationStatus>().valueToKey(status);
                const QByteArray why = QByteArray("the preview page's renderer ended (") + (how ? how : "?")
                                       + ", exit code " + QByteArray::number(exitCode) + ")";
                qWarning().noquote() << why;
                walk.write(kPageEnded + why + '\n');
            });
    // The page gets the walk's size: the window grows or shrinks by what its
    // view lacks or has too much.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize view = m_dialog->pcPage()->view()->size();
    m_dialog->resize(m_dialog->size() + kPageSize - view);
}

void TestPreviewRobot::closePreview()
{
    if (m_dialog)
        m_dialog->close();
}

void TestPreviewRobot::pressKey(const QByteArray& name)
{
    if (!m_dialog || !kKeys.contains(name)) {
        qWarning() << "the walk asked for a key press that cannot be made:" << name;
        return;
    }
    QWidget* surface = m_dialog->pcPage()->view()->focusProxy();
    if (!surface)
        return;
    m_dialog->activateWindow();
    surface->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(surface, kKeys.value(name));
}

void TestPreviewRobot::readWalk(QProcess& walk)
{
    m_pending += walk.readAllStandardOutput();
    for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        const QByteArray request = line.trimmed();
        if (request == kOpenPreview)
            openPreview(walk);
        else if (request == kClosePreview)
            closePreview();
        else if (request.startsWith(kPressKey))
            pressKey(request.mid(kPressKey.size()));
        else
            m_output += line + '\n';
    }
}

void TestPreviewRobot::visitorPlaysEveryFeatureInThePreview()
{
    QProcess walk;
    walk.setWorkingDirectory(QStringLiteral(ZLV_SOURCE_DIR "/player"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZLV_PREVIEW_DEVTOOLS"),
                       qEnvironmentVariable("QTWEBENGINE_REMOTE_DEBUGGING").section(QLatin1Char(':'), -1));
    walk.setProcessEnvironment(environment);
    walk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&walk, &QProcess::readyReadStandardOutput, this, [&] { readWalk(walk); });
    m_viewer.walk = &walk;
    qRegisterMetaType<QProcess::ExitStatus>();
    QSignalSpy finished(&walk, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    walk.start(m_node, {QStringLiteral("e2e/previewwalk.run.js"), QStringLiteral("--root"), m_projectDir,
                        QStringLiteral("--expect"), m_expectFile});
    QVERIFY(walk.waitForStarted());
    // Under ctest's 900 s for the entry, with room to tell what the walk printed;
    // the windows the walk asks for are opened while this waits.
    if (!finished.wait(840000)) {
        walk.kill();
        walk.waitForFinished(10000);
        readWalk(walk);
        QFAIL(qPrintable(QStringLiteral("the walk did not end:\n") + QString::fromUtf8(m_output + m_pending)));
    }
    readWalk(walk);
    m_output += m_pending;
    if (walk.exitCode() == 77)
        QSKIP(m_output.trimmed().constData());
    // The walk's own report, todo items included, goes to the test's log.
    qInfo().noquote() << m_output;
    QVERIFY2(m_opened > 0, "the walk asked for no preview window");
    QVERIFY2(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0, m_output.constData());
}

// The DevTools port must be known before the application starts its web
// engine: a free one is taken here, before the engine is prepared.
int main(int argc, char** argv)
{
    zlvtest::UserFolderSandbox sandbox;
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 1;
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "127.0.0.1:" + QByteArray::number(probe.serverPort()));
    }
    // The walk's own time, under ctest's, not the test library's default.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "870000");
    webtest::prepareEngine(argc, argv);
    QApplication app(argc, argv);
    TestPreviewRobot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_previewrobot.moc"
