// label: gui
// timeout: 300
#include "httpmanger.h"
#include "issuesuccessdlg.h"
#include "maindlgconfig.h"
#include "progressdialog.h"
#include "projectmanger.h"
#include "recordinghttpserver.h"
#include "testwaits.h"
#include "tourfixture.h"
#include "zlvmainwidget.h"
#include "zlvsetissuewidget.h"
#include "zlvtestmain.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QSignalSpy>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

template <typename T>
T* shownDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<T*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void click(QWidget* parent, const char* button)
{
    QPushButton* found = parent->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(found, button);
    QTest::mouseClick(found, Qt::LeftButton);
}

// Receives what the dialogs open with the desktop's handler.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Runs a step every few milliseconds while the modal dialogs of a run are open.
class Script : public QObject
{
public:
    explicit Script(std::function<void()> step)
        : m_step(std::move(step))
    {
        connect(&m_timer, &QTimer::timeout, this, [this]() { m_step(); });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    std::function<void()> m_step;
};

// The main window with its message boxes recorded and answered with the centre button.
class RecordingMainWidget : public ZLVMainWidget
{
public:
    QStringList texts;
    QStringList buttons; // the centre button of each message
    std::function<int(const QString&)> answer; // the centre button when unset

protected:
    int showMessage(const QString&, const QString& text, const QString& centerText, const QString&) override
    {
        texts << text;
        buttons << centerText;
        return answer ? answer(text) : 1;
    }
    void showProblemList(const QString&, const QStringList& problems) override { texts << problems; }
};

} // namespace

class TestPublishDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void successDialogOffersTheAddress();
    void successDialogNeitherCopiesNorOpensOtherAddresses_data();
    void successDialogNeitherCopiesNorOpensOtherAddresses();
    void uploadEndsWithTheSuccessDialog();
    void failedUploadShowsNoSuccessDialog();
    void unansweredUploadCanBeTriedAgain();
    void pageRefusalStopsThePublish();
    void stopEndsTheRunBeforeTheWindowIsTheUsersAgain();
    void copySavedAsPublishesIntoItsOwnFolder();

private:
    QString publishDir() const { return m_dir->path() + QStringLiteral("/publish"); }
    // A file of the user's with the name of the tour's archive.
    QString archive() const { return publishDir() + QStringLiteral("/walk.zip"); }
    QString tempDir() const { return m_dir->path() + QStringLiteral("/tmp"); }
    void writeUserArchive() const;
    // The user's file with the archive's name stays, and the run's own
    // archive goes once the run is over.
    void verifyArchives() const;
    ZLVSetIssueWidget* page() const { return qobject_cast<ZLVSetIssueWidget*>(m_window->setIssuePage()); }
    void fill(const char* field, const QString& text) const
    {
        page()->findChild<QLineEdit*>(QLatin1String(field))->setText(text);
    }

    QScopedPointer<QTemporaryDir> m_dir;
    RecordingHttpServer* m_server = nullptr;
    RecordingMainWidget* m_window = nullptr;
    OpenedUrls m_opened;
};

void TestPublishDialogs::initTestCase()
{
    // Nothing leaves the test for a real browser or file manager.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opened, "open");
}

void TestPublishDialogs::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    tourfixture::openProject(m_dir->path() + QStringLiteral("/project"));
    tourfixture::addScene(QSize(2000, 1000));
    m_server = new RecordingHttpServer(this);
    QVERIFY(m_server->start());
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
    m_opened.urls.clear();
    // The run's archive is made in the temporary folder, here one of this test's own.
    QVERIFY(QDir().mkpath(tempDir()));
    qputenv("TMPDIR", QFile::encodeName(tempDir()));

    m_window = new RecordingMainWidget;
    MainDlgConfig::instance()->loadConfig();
    fill("leRoamTitle", QStringLiteral("Walk"));
    fill("leFileName", QStringLiteral("walk"));
    fill("leIssueAdress", publishDir());
    page()->findChild<QCheckBox*>(QStringLiteral("chbOpenOutput"))->setChecked(false);
    page()->onLoginData(QStringLiteral("user 1"), QStringLiteral("k/2"), QStringLiteral("Ada"), QString());
    QVERIFY(page()->isUploadChecked());
}

void TestPublishDialogs::writeUserArchive() const
{
    QVERIFY(tourfixture::writeFile(archive(), "the user's archive"));
}

void TestPublishDialogs::verifyArchives() const
{
    QTRY_VERIFY_WITH_TIMEOUT(QDir(tempDir()).isEmpty(), zlvtest::kEventWaitMs);
    QFile mine(archive());
    if (mine.exists()) {
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("the user's archive"));
    }
}

void TestPublishDialogs::cleanup()
{
    qunsetenv("TMPDIR");
    delete m_window;
    m_window = nullptr;
    delete m_server;
    m_server = nullptr;
    tourfixture::closeProject();
}

void TestPublishDialogs::successDialogOffersTheAddress()
{
    IssueSuccessDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("IssueSuccessDlg"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    const QString url = QStringLiteral("https://tours.example/t/abc?x=1");
    dialog.setUrl(url);
    dialog.show();

    click(&dialog, "pbCopyLink");
    QCOMPARE(QGuiApplication::clipboard()->text(), url);
    QVERIFY(dialog.isVisible());
    click(&dialog, "pbView");
    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl(url)});
    QVERIFY(dialog.isVisible());
    click(&dialog, "pbClose");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestPublishDialogs::successDialogNeitherCopiesNorOpensOtherAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("desktop file") << "file:///home/ada/Desktop/run.desktop";
    QTest::newRow("plain http off this machine") << "http://tours.example/t/1";
}

void TestPublishDialogs::successDialogNeitherCopiesNorOpensOtherAddresses()
{
    QFETCH(QString, url);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    IssueSuccessDlg dialog;
    QVERIFY(!dialog.setUrl(url));
    QVERIFY(dialog.url().isEmpty());
    dialog.show();

    click(&dialog, "pbCopyLink");
    click(&dialog, "pbView");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(m_opened.urls.isEmpty());
}

void TestPublishDialogs::uploadEndsWithTheSuccessDialog()
{
    m_server->setReply(200, "{\"resultCode\":3584,\"resultMessage\":\"ok\",\"url\":\"https://tours.example/t/1\"}");
    QStringList shownUrls;
    Script answer([&shownUrls]() {
        if (IssueSuccessDlg* success = shownDialog<IssueSuccessDlg>()) {
            shownUrls << success->url();
            click(success, "pbClose");
        }
    });
    writeUserArchive();

    click(page(), "pbPublish");

    QCOMPARE(shownUrls, QStringList{QStringLiteral("https://tours.example/t/1")});
    QCOMPARE(m_server->requests().size(), 1);
    // The account from the login, percent-encoded in the address.
    QVERIFY2(m_server->requests().first().path.contains("/zlv/upload/user%201/k%2F2"),
             m_server->requests().first().path.constData());
    QVERIFY(QFileInfo(publishDir() + QStringLiteral("/walk/Config/config.txt")).isFile());
    QVERIFY(QFileInfo::exists(archive()));
    verifyArchives();
}

void TestPublishDialogs::failedUploadShowsNoSuccessDialog()
{
    m_server->setReply(200, "{\"resultCode\":1,\"resultMessage\":\"quota exceeded\"}");
    bool successShown = false;
    Script watch([&successShown]() { successShown |= shownDialog<IssueSuccessDlg>() != nullptr; });
    click(page(), "pbPublish");
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY(!successShown);
    // One message for the upload; the others are files this test's program folder lacks.
    QStringList uploadErrors = m_window->texts;
    uploadErrors.erase(std::remove_if(uploadErrors.begin(), uploadErrors.end(),
                                      [](const QString& text) {
                                          return text.endsWith(QLatin1String(" copy failed"))
                                              || text.endsWith(QLatin1String(" could not be copied into the tour."));
                                      }),
                       uploadErrors.end());
    QCOMPARE(uploadErrors.size(), 1);
    verifyArchives();
}

// No answer in time: the user is told and may try again, which runs the
// publish anew; a refusal by the service (above) is not offered again.
void TestPublishDialogs::unansweredUploadCanBeTriedAgain()
{
    m_server->setSilent(true);
    HTTPManger::setDefaultTimeoutMs(300);
    int offers = 0;
    m_window->answer = [&offers](const QString& text) {
        if (!text.contains(QLatin1String("did not answer")))
            return 1;
        return ++offers == 1 ? 1 : 0;
    };
    click(page(), "pbPublish");
    HTTPManger::setDefaultTimeoutMs(0);
    m_server->setSilent(false);
    // Two offers, so two runs; a busy machine may stall an upload before the
    // server has read it whole, so its requests are not counted.
    QCOMPARE(offers, 2);
    QCOMPARE(m_window->buttons.count(QStringLiteral("Try again")), 2);
    verifyArchives();
}

void TestPublishDialogs::pageRefusalStopsThePublish()
{
    fill("leIssueAdress", ProjectManger::instance()->m_projectDir + QStringLiteral("/Output/sub"));
    click(page(), "pbPublish");
    QCOMPARE(m_window->texts, QStringList{QStringLiteral("issue Address error!")});
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(!QFileInfo::exists(ProjectManger::instance()->m_projectDir + QStringLiteral("/Output/sub")));
}

void TestPublishDialogs::stopEndsTheRunBeforeTheWindowIsTheUsersAgain()
{
    // A big panorama, so that the run is still slicing when it is stopped.
    tourfixture::addScene(QSize(8192, 4096));
    writeUserArchive();

    // What happens, in order: the stop, the dialog's end, and what the run
    // still reports afterwards.
    QStringList events;
    QString labelAfterStop;
    Script stop([&events, &labelAfterStop]() {
        ProgressDialog* progress = shownDialog<ProgressDialog>();
        // The run's own progress, not the configuration's before it.
        if (progress && progress->objectName() == QLatin1String("tourConfigProgress"))
            return;
        if (progress && labelAfterStop.isEmpty()) {
            QObject::connect(progress, &QDialog::finished, [&events]() { events << QStringLiteral("closed"); });
            events << QStringLiteral("stop");
            click(progress, "pushButton");
            labelAfterStop = progress->labelText();
        }
    });
    click(page(), "pbPublish");
    events << QStringLiteral("publish returned");
    QCOMPARE(events, (QStringList{QStringLiteral("stop"), QStringLiteral("closed"), QStringLiteral("publish returned")}));
    QCOMPARE(labelAfterStop, QStringLiteral("is out of....."));
    QVERIFY(!shownDialog<ProgressDialog>());
    // A run still cutting tiles would race what the user does next.
    QVERIFY(!m_window->isPublishRunning());
    QVERIFY(m_window->texts.isEmpty());
    // Nothing is uploaded, also once the run has ended (the window waits
    // for it when it goes).
    delete m_window;
    m_window = nullptr;
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(QFileInfo::exists(archive()));
    verifyArchives();
}

void TestPublishDialogs::copySavedAsPublishesIntoItsOwnFolder()
{
    const auto filesBelow = [](const QString& folder) {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files.insert(it.filePath(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        }
        return files;
    };
    // The original publishes into its own folder, as a new project does.
    const QString original = ProjectManger::instance()->m_projectDir;
    fill("leIssueAdress", original + QStringLiteral("/Output"));
    page()->findChild<QCheckBox*>(QStringLiteral("chbIssueVR"))->setChecked(false);
    click(page(), "pbPublish");
    const QString originalTour = original + QStringLiteral("/Output/walk");
    QVERIFY2(QFileInfo(originalTour + QStringLiteral("/walk.html")).isFile(),
             qPrintable(m_window->texts.join('|') + QDir(originalTour).entryList().join(',')));
    const QMap<QString, QByteArray> published = filesBelow(originalTour);
    // The settings as a save of the project leaves them, the publish location with them.
    QVERIFY(MainDlgConfig::instance()->saveConfig());

    const QString copy = m_dir->path() + QStringLiteral("/copy");
    m_window->saveProjectAs(copy);
    QVERIFY2(m_window->texts.last().startsWith(QStringLiteral("The copy of the project is saved")),
             qPrintable(m_window->texts.last()));
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_window->openProject(copy + QStringLiteral("/copy.zlv"));
    QVERIFY(loaded.count() > 0 || loaded.wait(zlvtest::kEventWaitMs));
    QCOMPARE(ProjectManger::instance()->m_projectDir, copy);
    QCOMPARE(QDir::cleanPath(page()->publishDir()), copy + QStringLiteral("/Output"));

    m_window->texts.clear();
    click(page(), "pbPublish");
    QVERIFY2(QFileInfo(copy + QStringLiteral("/Output/walk/walk.html")).isFile(), qPrintable(m_window->texts.join('|')));
    QCOMPARE(filesBelow(originalTour), published);
}

ZLV_TEST_MAIN(TestPublishDialogs)
#include "tst_publishdialogs.moc"
