// label: gui
// timeout: 120
#include "configdata.h"
#include "httpmanger.h"
#include "recordinghttpserver.h"
#include "runtimeinfo.h"
#include "scriptedmainwidget.h"
#include "testwaits.h"
#include "updatadialog.h"
#include "updatereply.h"
#include "zlvtestmain.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

namespace {

// Drives the program's update check end to end: a scripted main window sends its request to a
// local recording server, and the tests compare what the server received with what the user was
// shown. The server is shared by the whole run and its settings persist, so a test that makes it
// silent or redirecting puts that back, while the window is new for each test and data row. Modal
// dialogs block the code that opened them, so helper objects with timers answer them from inside
// the dialog's own event loop. Edition, language, service address and client time limit are
// process-wide and are restored after use.
const QByteArray kNewVersionReply = "RInfo=Faster import.\nNew map.RVer=1.31.210301SUCCESS=0";

// Answers the next update dialog shown (modally) by pressing one of its
// buttons; keeps what the dialog showed.
class UpdateDialogAnswerer : public QObject
{
public:
    // Keeps the pointer and not a copy of the name, so the argument has to outlive the object; the
    // tests pass string literals.
    explicit UpdateDialogAnswerer(const char* button)
        : m_button(button)
    {
        // The timer is a child of this object, so polling stops when the answerer goes out of
        // scope and cannot press a button in a later step.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &UpdateDialogAnswerer::poll);
        timer->start(20);
    }
    int shown = 0;
    QString title;
    QString notes;

private:
    // Runs from the timer even while a modal dialog blocks the test function. The texts are read
    // before the click, because the click may close the dialog.
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<UpdataDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            ++shown;
            title = dialog->titleText();
            notes = dialog->notesText();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(m_button)), Qt::LeftButton);
        }
    }
    const char* m_button;
};

// Answers each report of a failed check in turn: presses the named button,
// or closes the report as the window manager does ("close").
class FailureReportAnswerer : public QObject
{
public:
    // Steps are used up from the front, one for each report. A step is the object name of a
    // button, or the word "close".
    explicit FailureReportAnswerer(QStringList steps)
        : m_steps(std::move(steps))
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &FailureReportAnswerer::poll);
        timer->start(20);
    }
    QStringList problems;

private:
    void poll()
    {
        auto* dialog = qobject_cast<UpdataDialog*>(QApplication::activeModalWidget());
        // With no steps left a further report stays open and unanswered, and an ordinary update
        // dialog is left alone.
        if (!dialog || !dialog->isVisible() || !dialog->isCheckFailedReport() || m_steps.isEmpty())
            return;
        // One entry is added for each report answered, so the size of this list tells a test how
        // far the steps have come.
        problems << dialog->notesText();
        // Taken off the list before it is carried out, so an event handled during the click cannot
        // use the same step twice.
        const QString step = m_steps.takeFirst();
        if (step == QLatin1String("close"))
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(step), Qt::LeftButton);
    }
    QStringList m_steps;
};

// Records the web pages the program hands to the desktop.
class PageCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in the order of opening, which the dialog test compares.
    QList<QUrl> opened;
public slots:
    // Has to be a slot of a Q_OBJECT class: QDesktopServices calls the handler by its name, given
    // as "open".
    void open(const QUrl& url) { opened << url; }
};

QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void replies_data();
    void replies();

    void newVersionShowsTheDialogAndIgnoreIsRemembered();
    void latestVersionIsToldOnlyWhenAsked();
    void malformedRepliesShowNothing_data();
    void malformedRepliesShowNothing();
    void repliesThatAreNoAnswerAreSaidWhenAsked_data();
    void repliesThatAreNoAnswerAreSaidWhenAsked();
    void homeEditionNeverAsks();
    void dialogOpensOnlyWebPages();
    void failedCheckOffersToTryAgain();
    void silentServerEndsTheCheckTheUserAsked_data();
    void silentServerEndsTheCheckTheUserAsked();
    void failureReportClosesAndTriesAgainInTheProgram_data();
    void failureReportClosesAndTriesAgainInTheProgram();

private:
    // Starts a check and waits until the reply has been handled.
    void check(bool bAuto);
    void waitForChecksToEnd();

    // A child of the test object, so it lives through all tests and its list of requests keeps
    // growing. Tests therefore compare with a count taken beforehand.
    RecordingHttpServer* m_server = nullptr;
    // Replaced by init() for each test and row, so its messages start out empty.
    QScopedPointer<ScriptedMainWidget> m_window;
    int m_edition = 1;
};

void TestUpdateCheck::initTestCase()
{
    // Saved before init() first overwrites it, so that cleanup() can put it back.
    m_edition = RunTimeInfo::instance()->getEdition();
    // Older than the 1.31.210301 which the replies offer.
    RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.30.201112"));
    m_server = new RecordingHttpServer(this);
    QVERIFY(m_server->start());
    // Set after the server has started, since the address is taken from the running server.
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
}

// Qt Test calls this before each test function and again for each of its data rows.
void TestUpdateCheck::init()
{
    // Set before the window is built, as the help menu depends on the edition at that time.
    RunTimeInfo::instance()->setEdition(0);
    // Pressing the ignore button sets this flag, and a check at start-up would then show no dialog
    // in the tests that follow.
    ConfigData::instance()->m_ignoreUpdateDlg = false;
    m_window.reset(new ScriptedMainWidget);
}

void TestUpdateCheck::cleanup()
{
    // The window goes first, while the edition it was built with is still in force.
    m_window.reset();
    RunTimeInfo::instance()->setEdition(m_edition);
    // Puts the address back for the next test, since one test points it at a file address.
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
}

// A failed comparison in here returns from this helper only; the calling test carries on, though
// it is marked as failed.
void TestUpdateCheck::check(bool bAuto)
{
    // Taken before the start, so exactly one new request is demanded: a check that asks twice or
    // tries again unbidden fails here.
    const int before = m_server->requests().size();
    if (bAuto)
        m_window->checkForUpdate(true);
    else
        m_window->slotUpdate();
    waitForChecksToEnd();
    QCOMPARE(m_server->requests().size(), before + 1);
    QCOMPARE(m_server->requests().last().path, QByteArray("/forsoftware/CheckUpdate.aspx"));
}

// Each check's client belongs to the window until its reply or failure has
// been handled (and any dialog of it closed); a check tried again starts its
// own client first.
void TestUpdateCheck::waitForChecksToEnd()
{
    // Looks at direct children only, so it relies on the client being parented to the window
    // itself. With no client present it returns at once, which is why callers start the check
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChildren<HTTPManger*>(QString(), Qt::FindDirectChildrenOnly).isEmpty(),
        zlvtest::kEventWaitMs);
}

void TestUpdateCheck::replies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("notes");
    QTest::newRow("notes first") << QString::fromUtf8(kNewVersionReply) << 0 << "1.31.210301"
                                 << "Faster import.\nNew map.";
    QTest::newRow("status first") << "SUCCESS=0RVer=1.31.210301RInfo=新しい地図" << 0 << "1.31.210301" << "新しい地図";
    QTest::newRow("no notes") << "SUCCESS=0RVer=1.31.210301" << 0 << "1.31.210301" << "";
    QTest::newRow("latest") << "SUCCESS=1" << 1 << "" << "";
    // Text on either side of the marker is ignored, so this still gives status 2.
    QTest::newRow("no parameters") << "xx SUCCESS=2 yy" << 2 << "" << "";
    // A number without a known meaning is passed on as it is and does not count as malformed.
    QTest::newRow("unknown status") << "SUCCESS=7" << 7 << "" << "";
    QTest::newRow("no marker") << "<html>Service unavailable</html>" << -1 << "" << "";
    QTest::newRow("letter status") << "SUCCESS=xRVer=1.31.210301" << -1 << "" << "";
    QTest::newRow("marker at the end") << "SUCCESS=" << -1 << "" << "";
    // A full-width 1 is a digit to Unicode, yet has to be refused like a letter.
    QTest::newRow("full-width digit") << "SUCCESS=１" << -1 << "" << "";
    // Status 0 promises a version; without one the expected status turns from 0 into -1.
    QTest::newRow("new version without number") << "SUCCESS=0RInfo=notes" << -1 << "" << "notes";
}

void TestUpdateCheck::replies()
{
    QFETCH(QString, reply);
    QFETCH(int, status);
    QFETCH(QString, version);
    QFETCH(QString, notes);
    const UpdateReply parsed = UpdateReply::parse(reply);
    QCOMPARE(parsed.status(), status);
    QCOMPARE(parsed.version(), version);
    // Notes matter only when a new version is offered, so the notes given in the row without a
    // version number are not compared.
    if (status == UpdateReply::NewVersion)
        QCOMPARE(parsed.notes(), notes);
    // A problem text is expected exactly when the reply is malformed, so an unknown status such as
    // 7 has none.
    QCOMPARE(parsed.problem().isEmpty(), status != UpdateReply::Malformed);
}

void TestUpdateCheck::newVersionShowsTheDialogAndIgnoreIsRemembered()
{
    m_server->setReply(200, kNewVersionReply);
    {
        UpdateDialogAnswerer answerer("pbIgrone");
        check(true);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.shown, 1, zlvtest::kEventWaitMs);
        QCOMPARE(answerer.title, QStringLiteral("The latest version: 1.31.210301"));
        QCOMPARE(answerer.notes, QStringLiteral("Faster import.\nNew map."));
    }
    QVERIFY(ConfigData::instance()->m_ignoreUpdateDlg);
    // Saved and read back from disk, because the choice has to survive a restart and not just live
    // in memory.
    QVERIFY(ConfigData::instance()->save());
    QFile settings(ConfigData::getConfigFilePath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Matches the raw text, so the spacing around the colon counts too.
    QVERIFY(settings.readAll().contains("\"Ignore_Update_dlg\" : true"));

    // Ignored at start-up, still offered when asked for.
    {
        // One answerer serves both checks: its count has to be 0 after the check at start and 1
        // after the one asked for.
        UpdateDialogAnswerer answerer("pbClose");
        check(true);
        QCOMPARE(answerer.shown, 0);
        check(false);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.shown, 1, zlvtest::kEventWaitMs);
    }
    QVERIFY(m_window->messages.isEmpty());
}

void TestUpdateCheck::latestVersionIsToldOnlyWhenAsked()
{
    m_server->setReply(200, "SUCCESS=1");
    check(true);
    QVERIFY(m_window->messages.isEmpty());
    check(false);
    // The messages are not cleared between the two checks, so a list of exactly one also shows
    // that the first added nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->messageTexts(), QStringList{QStringLiteral("It's the latest version")},
        zlvtest::kEventWaitMs);
    QCOMPARE(m_window->messages.first().title, QStringLiteral("tishi"));
}

void TestUpdateCheck::malformedRepliesShowNothing_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("failureTold"); // a failed request the user asked for is told, with the choice to try again
    QTest::newRow("no marker") << QByteArray("<html>Bad gateway</html>") << 200 << false;
    QTest::newRow("letter status") << QByteArray("SUCCESS=xRVer=1.31.210301RInfo=notes") << 200 << false;
    QTest::newRow("no parameters") << QByteArray("SUCCESS=2") << 200 << false;
    QTest::newRow("server error") << QByteArray("SUCCESS=0RVer=1.31.210301") << 500 << true;
}

void TestUpdateCheck::malformedRepliesShowNothing()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(bool, failureTold);
    m_server->setReply(status, reply);
    UpdateDialogAnswerer answerer("pbClose");
    // An expected log line that does not arrive fails the test as well, so each kind of reply has
    // its own branch. The row with status 500 expects no particular line.
    if (reply.startsWith("SUCCESS=2"))
        QTest::ignoreMessage(QtCriticalMsg, "error:No parameter in Request!");
    else if (status == 200)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^update check: malformed reply"));
    check(false);
    QCOMPARE(answerer.shown, 0);
    QCOMPARE(m_window->messages.size(), failureTold ? 1 : 0);
}

// A redirect (whatever its body says) and an empty reply answer nothing: a
// check the user asked for says so and offers to try again; one made at
// start stays silent.
void TestUpdateCheck::repliesThatAreNoAnswerAreSaidWhenAsked_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("said");
    // The last column is the part of the target that the message has to contain: host and port,
    // without the path.
    QTest::newRow("redirect without a body") << 302 << QByteArray("http://127.0.0.1:9/elsewhere") << QByteArray()
                                             << "http://127.0.0.1:9";
    QTest::newRow("redirect whose body says latest") << 302 << QByteArray("http://127.0.0.1:9/elsewhere")
                                                     << QByteArray("SUCCESS=1") << "http://127.0.0.1:9";
    QTest::newRow("empty reply") << 200 << QByteArray() << QByteArray() << "empty";
}

void TestUpdateCheck::repliesThatAreNoAnswerAreSaidWhenAsked()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, reply);
    QFETCH(QString, said);
    m_server->setReply(status, reply);
    m_server->setLocation(location);
    // One call covers one message, so the expectation is set again before the second check.
    if (status == 200)
        QTest::ignoreMessage(QtWarningMsg, "update check: the service's reply is empty");
    check(true);
    QVERIFY(m_window->messages.isEmpty());
    if (status == 200)
        QTest::ignoreMessage(QtWarningMsg, "update check: the service's reply is empty");
    check(false);
    // The server outlives this test, and later replies must not carry the redirect target.
    m_server->setLocation(QByteArray());
    QCOMPARE(m_window->messages.size(), 1);
    QCOMPARE(m_window->messages.first().title, QStringLiteral("update check failed"));
    QVERIFY2(m_window->messages.first().text.contains(said), qPrintable(m_window->messages.first().text));
}

void TestUpdateCheck::homeEditionNeverAsks()
{
    RunTimeInfo::instance()->setEdition(1);
    // init() has already built a window for edition 0, so a new one is needed for the menu to be
    // made under edition 1.
    m_window.reset(new ScriptedMainWidget);
    const QMenu* help = m_window->findChild<QMenu*>(QStringLiteral("menuHelp"));
    QVERIFY(help);
    QVERIFY(!entryTexts(help).contains(QStringLiteral("Check for Update...")));
    m_server->setReply(200, kNewVersionReply);
    const int before = m_server->requests().size();
    // Both ways in are tried, at start-up and from the menu, because hiding the menu entry would
    // not stop either of them.
    m_window->checkForUpdate(true);
    m_window->slotUpdate();
    QVERIFY(m_window->findChildren<HTTPManger*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    // Nothing is to reach the server: time for a request sent anyway to arrive.
    QTest::qWait(500);
    QCOMPARE(m_server->requests().size(), before);
}

void TestUpdateCheck::dialogOpensOnlyWebPages()
{
    PageCatcher catcher;
    // The file and ftp schemes are caught too, so an address of that kind opened by mistake lands
    // in the list and not on the desktop.
    for (const char* scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    // The QPointer turns null when the dialog is deleted, which the end of the test waits for.
    QPointer<UpdataDialog> dialog = new UpdataDialog;
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbDown")), Qt::LeftButton);
    // Selects the language whose history page lies under /jp/; the click that follows has to pick
    // it up from the dialog already open.
    RunTimeInfo::instance()->setLanguage(3);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbHistory")), Qt::LeftButton);
    // Compares order as well as content: the download page from the first click, then the history
    // page from the second.
    QCOMPARE(catcher.opened, (QList<QUrl>{UpdataDialog::downloadPage(), UpdataDialog::historyPage(true)}));
    QVERIFY(catcher.opened.last().path().startsWith(QLatin1String("/jp/")));

    // The dialog has to look at the address at the time of the click: this one is no web page, so
    // the click logs a warning and the count stays at 2.
    qputenv("ZLV_SERVICE_BASE_URL", "file:///etc");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^update dialog: not a web page"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbDown")), Qt::LeftButton);
    QCOMPARE(catcher.opened.size(), 2);
    for (const char* scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    RunTimeInfo::instance()->setLanguage(2);
    dialog->close();
    // Closing has to delete the dialog, which may take until the event loop runs, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, zlvtest::kEventWaitMs);
}

void TestUpdateCheck::failedCheckOffersToTryAgain()
{
    PageCatcher catcher;
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    QPointer<UpdataDialog> dialog = new UpdataDialog;
    const QString problem = QStringLiteral("HTTP error: The service did not answer within 60 seconds.");
    dialog->showCheckFailed(problem);
    // A child widget counts as invisible until its window is shown, so without this the two checks
    // for hidden buttons below would pass whatever the dialog did.
    dialog->show();
    QVERIFY(dialog->isCheckFailedReport());
    QCOMPARE(dialog->titleText(), QStringLiteral("The update check failed"));
    QCOMPARE(dialog->notesText(), problem);
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("pbIgrone"))->isVisible());
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("pbHistory"))->isVisible());
    // The same button that opens the download page elsewhere; in a failure report it has to emit
    // sigRetry and open no page.
    auto* tryAgain = dialog->findChild<QPushButton*>(QStringLiteral("pbDown"));
    QCOMPARE(tryAgain->text(), QStringLiteral("Try again"));

    QSignalSpy retry(dialog.data(), &UpdataDialog::sigRetry);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    QCOMPARE(retry.count(), 1);
    QVERIFY(catcher.opened.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, zlvtest::kEventWaitMs);
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestUpdateCheck::silentServerEndsTheCheckTheUserAsked_data()
{
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("tryAgain");
    // When asked, one request and one message are expected; when tried again, two of each; at
    // start, one request and no message.
    QTest::newRow("asked, closed") << true << false;
    QTest::newRow("asked, tried again") << true << true;
    QTest::newRow("at start") << false << false;
}

// A server that never answers: the check ends within its limit, and only one
// the user asked for says so and offers to try again.
void TestUpdateCheck::silentServerEndsTheCheckTheUserAsked()
{
    QFETCH(bool, asked);
    QFETCH(bool, tryAgain);
    // Long enough for a loaded machine to send the request before the check gives up.
    HTTPManger::setDefaultTimeoutMs(2000);
    m_server->setSilent(true);
    // One answer for each report: 1 tries again and 0 closes. With tryAgain the list is 1, 0, so
    // the second failure ends the test.
    m_window->answers = {tryAgain ? 1 : 0, 0};
    const int before = m_server->requests().size();
    if (asked)
        m_window->slotUpdate();
    else
        m_window->checkForUpdate(true);
    // The check, and the one tried again, end by themselves.
    waitForChecksToEnd();
    QCOMPARE(m_server->requests().size(), before + (tryAgain ? 2 : 1));
    if (asked) {
        QCOMPARE(m_window->messages.size(), tryAgain ? 2 : 1);
        for (const ScriptedMainWidget::Shown& shown : m_window->messages) {
            QCOMPARE(shown.title, QStringLiteral("update check failed"));
            QVERIFY(shown.text.contains(QStringLiteral("did not answer")));
        }
    } else {
        QVERIFY(m_window->messages.isEmpty());
    }
    // The server and the time limit are shared with the tests that follow, so both are put back.
    m_server->setSilent(false);
    HTTPManger::setDefaultTimeoutMs(0);
}

void TestUpdateCheck::failureReportClosesAndTriesAgainInTheProgram_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("close button") << QStringList{"pbClose"};
    QTest::newRow("window closed") << QStringList{"close"};
    QTest::newRow("tried again, then closed") << QStringList{"pbDown", "close"};
    QTest::newRow("tried again twice") << QStringList{"pbDown", "pbDown", "pbClose"};
}

// The window's own report of a failed check, closed or answered with
// "Try again", leaves the program running.
void TestUpdateCheck::failureReportClosesAndTriesAgainInTheProgram()
{
    QFETCH(QStringList, steps);
    HTTPManger::setDefaultTimeoutMs(2000);
    m_server->setSilent(true);
    // Makes the window open its real dialog in place of recording a message, which is why messages
    // has to stay empty at the end.
    m_window->realUpdateFailureDialog = true;
    // Shown first, so that the visibility check at the end can tell whether closing the report
    // also closed the window.
    m_window->show();
    FailureReportAnswerer answerer(steps);
    const int before = m_server->requests().size();
    m_window->slotUpdate();
    // Up to three checks run one after the other, each waiting out its 2 seconds, so the wait is
    // three times the usual one.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.problems.size(), steps.size(), 3 * zlvtest::kEventWaitMs);
    waitForChecksToEnd();
    // The first check makes one request and each "pbDown" one more, while the last step only
    // closes. For "pbDown", "close" that is 1 + 1 = 2, the number of steps.
    QCOMPARE(m_server->requests().size(), before + steps.size());
    for (const QString& problem : answerer.problems)
        QVERIFY2(problem.contains(QStringLiteral("did not answer")), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), zlvtest::kEventWaitMs);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->messages.isEmpty());
    m_server->setSilent(false);
    HTTPManger::setDefaultTimeoutMs(0);
}

ZLV_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
