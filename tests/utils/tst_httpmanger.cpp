// timeout: 60
#include "httpmanger.h"
#include "recordinghttpserver.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The upload test expects this text, braces included, as the whole body of the first form part.
const QString kProjectId = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
// Placed in an upload address and then searched for in error texts and log lines, so it must be a
// string that would not turn up there by chance.
const QString kAccountKey = QStringLiteral("S3cr3tKey77");
// The expected form body in the first update check test spells this version out, so the two change
// together.
const QString kAppVersion = QStringLiteral("1.30.201112");

// Keeps every message logged while it lives, and passes them on.
class LogCatcher
{
public:
    // Qt hands back the handler that was installed before. It is kept in a static because a
    // message handler is a plain function without an object, so only one catcher may live at a
    // time.
    LogCatcher() { s_previous = qInstallMessageHandler(&LogCatcher::handle); }
    ~LogCatcher() { qInstallMessageHandler(s_previous); }
    // Static, so the lines outlive the catcher; a test clears them before it relies on them.
    static QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        lines << message;
        // Passing the message on keeps the earlier handler working while the catcher is installed.
        if (s_previous)
            s_previous(type, context, message);
    }
    static QtMessageHandler s_previous;
};
QStringList LogCatcher::lines;
QtMessageHandler LogCatcher::s_previous = nullptr;

// Looks the header up under its lower-case name. A part without that header gives an empty value,
// so the caller's comparison fails with a readable difference.
QByteArray dispositionOf(const RecordingHttpServer::Part& part)
{
    return part.headers.value("content-disposition");
}

} // namespace

// Tests HTTPManger against a recording HTTP server run by the test itself. Qt Test runs the
// private slots as tests: initTestCase once at the start, init before each test and each data row,
// and a slot ending in _data first to supply the rows of its namesake. The server and the
// temporary folder are shared by the tests, so request counts are compared with a count taken
// beforehand, not with zero.
class TestHttpManger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void updateCheckSendsTheFormAndRelaysTheReply();
    void updateCheckReportsHttpErrors_data();
    void updateCheckReportsHttpErrors();
    void updateCheckRefusesAnAddressOffThisMachine();
    void redirectsAndRepliesWithoutAnswerAreSaid_data();
    void redirectsAndRepliesWithoutAnswerAreSaid();
    void uploadSendsTheProjectIdTimeStampAndFile();
    void uploadReportsHttpErrorsWithoutPrefix();
    void uploadOfAnUnreadableFileSendsNothing();
    void uploadRefusesAnAddressOffThisMachine();
    void secondRequestOnOneClientIsAnsweredOnce();
    void timeStampHasSeventeenDigits();

    void silentOrSlowServerEndsTheCall_data();
    void silentOrSlowServerEndsTheCall();
    void oversizedReplyIsNotRead_data();
    void oversizedReplyIsNotRead();
    void accountKeyIsNeitherShownNorLogged_data();
    void accountKeyIsNeitherShownNorLogged();
    void addressForDisplayKeepsOnlyTheOrigin_data();
    void addressForDisplayKeepsOnlyTheOrigin();

private:
    // Returns the full path, or an empty string if the file could not be opened or written whole.
    QString writeFile(const QString& name, const QByteArray& content);
    // Starts the update check (upload false) or an upload of a small file.
    void start(HTTPManger& client, bool upload, const QUrl& uploadUrl = QUrl());

    // Created in initTestCase with the test object as parent, which deletes it.
    RecordingHttpServer* m_server = nullptr;
    QTemporaryDir m_dir;
};

// A failed check here makes Qt Test skip the tests, so none of them runs without a folder or a
// listening server.
void TestHttpManger::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = new RecordingHttpServer(this);
    QVERIFY(m_server->start());
    // The update check takes no address argument; the tests steer it through this variable.
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
}

// Undoes what the previous test or row left on the shared server: silence, slow sending, status,
// body and redirect target.
void TestHttpManger::init()
{
    m_server->setSilent(false);
    m_server->setTrickleIntervalMs(0);
    m_server->setReply(200, QByteArray());
    m_server->setLocation(QByteArray());
    // Set again each time because one test points the variable at a foreign host.
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
}

// Folders in the name must already exist, since opening a file does not create them. The file is
// closed when the function returns, so its content is flushed before the caller uses the path.
QString TestHttpManger::writeFile(const QString& name, const QByteArray& content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

void TestHttpManger::updateCheckSendsTheFormAndRelaysTheReply()
{
    // The non-ASCII text shows whether the reply is decoded as UTF-8: the expected signal argument
    // below is decoded from these same bytes.
    const QByteArray answer = QStringLiteral("SUCCESS=1\nRVer=1.30.210101\nRInfo=新的版本").toUtf8();
    m_server->setReply(200, answer);
    const int before = m_server->requests().size();

    HTTPManger client(nullptr, true);
    // The spies are connected before the call, so no signal can slip by unseen.
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    client.checkUpdate(kAppVersion);
    // The wait succeeds only for a signal that arrives while it runs, so the reply has to come
    // through the event loop and not from inside checkUpdate.
    QVERIFY(read.wait(zlvtest::kEventWaitMs));

    QCOMPARE(m_server->requests().size(), before + 1);
    const RecordingHttpServer::Request request = m_server->requests().last();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/forsoftware/CheckUpdate.aspx"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(request.body, QByteArray("SystemInfo=Windows&ProductName=Zelvano&Version=1.30.201112"));

    QCOMPARE(read.first().first().toString(), QString::fromUtf8(answer));
    QCOMPARE(failed.count(), 0);
    QVERIFY(client.m_bAuto);
}

void TestHttpManger::updateCheckReportsHttpErrors_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("not found") << 404;
    QTest::newRow("server error") << 500;
}

void TestHttpManger::updateCheckReportsHttpErrors()
{
    QFETCH(int, status);
    // The error reply has a body too, which must not be handed on as an answer.
    m_server->setReply(status, "nothing here");

    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    client.checkUpdate(kAppVersion);
    QVERIFY(failed.wait(zlvtest::kEventWaitMs));

    const QString error = failed.first().first().toString();
    QVERIFY2(error.startsWith(QLatin1String("HTTP error: ")), qPrintable(error));
    // The prefix alone is not enough; some description has to follow it.
    QVERIFY2(error.size() > QStringLiteral("HTTP error: ").size(), qPrintable(error));
    // Nothing more is to come: time for a late reply or second error.
    QTest::qWait(50);
    QCOMPARE(read.count(), 0);
    QCOMPARE(failed.count(), 1);
}

// A redirect is not followed, and its body is no answer; a reply whose
// status brings no answer is none either. Each is said, with where a
// redirect led (its origin only).
void TestHttpManger::redirectsAndRepliesWithoutAnswerAreSaid_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("said");
    // Path and query are there to be left out: the error may name the origin, but the word in the
    // query must not appear.
    const QByteArray elsewhere = "http://127.0.0.1:9/moved/CheckUpdate.aspx?key=secret";
    QTest::newRow("update check, redirect without a body")
        << false << 302 << elsewhere << QByteArray() << "http://127.0.0.1:9/...";
    QTest::newRow("update check, redirect whose body looks like an answer")
        << false << 301 << elsewhere << QByteArray("SUCCESS=1") << "http://127.0.0.1:9/...";
    // With no target to name, the error has to give the status instead.
    QTest::newRow("update check, redirect to nowhere") << false << 307 << QByteArray() << QByteArray("SUCCESS=1")
                                                       << "HTTP 307";
    QTest::newRow("update check, no content") << false << 204 << QByteArray() << QByteArray() << "204";
    QTest::newRow("upload, redirect") << true << 303 << elsewhere << QByteArray("{\"status\":0}")
                                      << "http://127.0.0.1:9/...";
}

void TestHttpManger::redirectsAndRepliesWithoutAnswerAreSaid()
{
    QFETCH(bool, upload);
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, body);
    QFETCH(QString, said);
    m_server->setReply(status, body);
    m_server->setLocation(location);
    const int before = m_server->requests().size();

    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    if (upload)
        client.uploadFile(writeFile(QStringLiteral("tour.zip"), "zip"), QUrl(m_server->baseUrl() + QStringLiteral("/upload")),
                          kProjectId);
    else
        client.checkUpdate(kAppVersion);
    QVERIFY(failed.wait(zlvtest::kEventWaitMs));
    const QString error = failed.first().first().toString();
    QVERIFY2(error.contains(said), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String("secret")), qPrintable(error));
    // Only the 204 row counts as not answered; 301, 302, 303 and 307 all count as redirected.
    QCOMPARE(client.failure(), status == 204 ? HTTPManger::NotAnswered : HTTPManger::Redirected);
    QCOMPARE(read.count(), 0);
    // Nobody followed the redirect here.
    QCOMPARE(m_server->requests().size(), before + 1);
}

void TestHttpManger::updateCheckRefusesAnAddressOffThisMachine()
{
    // The .invalid top-level domain is reserved and never resolves, so no real host can be reached
    // even if a request were tried.
    qputenv("ZLV_SERVICE_BASE_URL", "http://updates.zelvano.invalid");
    const int before = m_server->requests().size();

    HTTPManger client(nullptr, false);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    // Announced before the call, because the warning is logged during it. Qt Test also fails the
    // test if the announced message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("update check refused"));
    client.checkUpdate(kAppVersion);
    // There is no wait before this check: the refusal has to be signalled before checkUpdate
    // returns.
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().startsWith(QLatin1String("HTTP error: ")));
    QCOMPARE(m_server->requests().size(), before);
}

void TestHttpManger::uploadSendsTheProjectIdTimeStampAndFile()
{
    // The content is chosen to be awkward for a multipart body: zero bytes, more than 64 KiB, and
    // a line that starts like a boundary. It comes to 4 + 70000 + 23 = 70027 bytes. The explicit
    // length keeps the first bytes from being treated as a C string.
    QByteArray content("PK\x03\x04", 4);
    content += QByteArray(70000, '\0');
    content += "\r\n--not-a-boundary\r\nend";
    // The file lies two folders deep so that the file name check below can tell a bare name from a
    // path.
    QDir().mkpath(m_dir.filePath(QStringLiteral("out/deep")));
    const QString path = writeFile(QStringLiteral("out/deep/tour.zip"), content);
    QVERIFY(!path.isEmpty());
    m_server->setReply(200, "result=3584&url=http://127.0.0.1/tour");

    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    QSignalSpy progress(&client, &HTTPManger::sigProgress);
    // Taken just before and just after the upload, the two stamps bracket the one that is sent.
    const QString before = HTTPManger::timeStamp(QDateTime::currentDateTime());
    client.uploadFile(path, QUrl(m_server->baseUrl() + QStringLiteral("/upload/tour")), kProjectId);
    QVERIFY(read.wait(zlvtest::kEventWaitMs));
    const QString after = HTTPManger::timeStamp(QDateTime::currentDateTime());

    QCOMPARE(read.first().first().toString(), QStringLiteral("result=3584&url=http://127.0.0.1/tour"));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!progress.isEmpty());
    // The last progress report must have its two numbers equal.
    QCOMPARE(progress.last().at(0).toLongLong(), progress.last().at(1).toLongLong());

    const RecordingHttpServer::Request request = m_server->requests().last();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/upload/tour"));
    const QByteArray contentType = request.header("Content-Type");
    QVERIFY2(contentType.startsWith("multipart/form-data; boundary="), contentType.constData());

    // The boundary is taken from the request's own Content-Type header, so header and body have to
    // agree for the parts to be found.
    const QList<RecordingHttpServer::Part> parts = RecordingHttpServer::parseMultipart(contentType, request.body);
    QCOMPARE(parts.size(), 3);

    QCOMPARE(dispositionOf(parts[0]), QByteArray("form-data; name=\"ZLVPrjUniqueID\""));
    // The two text fields carry no content type of their own; only the file part does.
    QVERIFY(!parts[0].headers.contains("content-type"));
    QCOMPARE(parts[0].body, kProjectId.toLatin1());

    QCOMPARE(dispositionOf(parts[1]), QByteArray("form-data; name=\"ZLVPrjTimeStamp\""));
    QVERIFY(!parts[1].headers.contains("content-type"));
    const QString stamp = QString::fromLatin1(parts[1].body);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{17}$")).match(stamp).hasMatch(), qPrintable(stamp));
    // Comparing the strings compares the times, because the stamps have a fixed width and run from
    // year down to millisecond.
    QVERIFY(before <= stamp && stamp <= after);

    // Only the last path component is sent, so out/deep/tour.zip becomes tour.zip.
    QCOMPARE(dispositionOf(parts[2]), QByteArray("form-data; name=\"file\"; filename=\"tour.zip\""));
    QCOMPARE(parts[2].headers.value("content-type"), QByteArray("application/octet-stream"));
    QCOMPARE(parts[2].body, content);
}

// Upload errors differ from update check errors here: the text must not start with the "HTTP
// error: " prefix, and a critical message is logged as well.
void TestHttpManger::uploadReportsHttpErrorsWithoutPrefix()
{
    const QString path = writeFile(QStringLiteral("small.zip"), "zip");
    m_server->setReply(500, "broken");

    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("upload error"));
    client.uploadFile(path, QUrl(m_server->baseUrl() + QStringLiteral("/upload")), kProjectId);
    QVERIFY(failed.wait(zlvtest::kEventWaitMs));

    const QString error = failed.first().first().toString();
    QVERIFY(!error.isEmpty());
    QVERIFY2(!error.startsWith(QLatin1String("HTTP error: ")), qPrintable(error));
    // No reply is to come: time for a late one.
    QTest::qWait(50);
    QCOMPARE(read.count(), 0);
}

void TestHttpManger::uploadOfAnUnreadableFileSendsNothing()
{
    // The folder "missing" is never created, so opening the file fails.
    const QString path = m_dir.filePath(QStringLiteral("missing/tour.zip"));
    const int before = m_server->requests().size();

    HTTPManger client(nullptr, false);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    client.uploadFile(path, QUrl(m_server->baseUrl() + QStringLiteral("/upload")), kProjectId);
    // As with a refused address, the error has to arrive before uploadFile returns.
    QCOMPARE(failed.count(), 1);
    // The path and the words are joined without a space, and the comparison is exact.
    QCOMPARE(failed.first().first().toString(), path + QStringLiteral("open failed"));
    // Nothing is to be sent: time for a request to arrive.
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), before);
}

void TestHttpManger::uploadRefusesAnAddressOffThisMachine()
{
    const QString path = writeFile(QStringLiteral("other.zip"), "zip");
    HTTPManger client(nullptr, false);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("upload refused"));
    // An upload gets its address as an argument, so the environment variable plays no part here.
    client.uploadFile(path, QUrl(QStringLiteral("http://upload.zelvano.invalid/upload")), kProjectId);
    QCOMPARE(failed.count(), 1);
}

// Reuses one client for two calls. If the first call's connections were still in place during the
// second, an answer could be signalled twice and the count would exceed two.
void TestHttpManger::secondRequestOnOneClientIsAnsweredOnce()
{
    m_server->setReply(200, "SUCCESS=0");
    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);

    client.checkUpdate(kAppVersion);
    QVERIFY(read.wait(zlvtest::kEventWaitMs));
    client.checkUpdate(kAppVersion);
    QVERIFY(read.wait(zlvtest::kEventWaitMs));
    // No third answer is to come: time for one to arrive.
    QTest::qWait(100);

    QCOMPARE(read.count(), 2);
    QCOMPARE(read.at(1).first().toString(), QStringLiteral("SUCCESS=0"));
}

void TestHttpManger::timeStampHasSeventeenDigits()
{
    const QDateTime when(QDate(2020, 11, 12), QTime(9, 30, 5, 7));
    // Each field is padded with zeros: 2020, 11, 12, 09, 30, 05 and 007 give 4 + 5 × 2 + 3 = 17
    // digits.
    QCOMPARE(HTTPManger::timeStamp(when), QStringLiteral("20201112093005007"));
}

// An empty uploadUrl stands for the upload path on the test server.
void TestHttpManger::start(HTTPManger& client, bool upload, const QUrl& uploadUrl)
{
    if (!upload) {
        client.checkUpdate(kAppVersion);
        return;
    }
    const QString path = writeFile(QStringLiteral("limits.zip"), QByteArray(5000, 'z'));
    // A failed check leaves only this helper, not the calling test. The failure is recorded, but
    // the caller runs on without an upload having been started.
    QVERIFY(!path.isEmpty());
    const QUrl url = uploadUrl.isEmpty() ? QUrl(m_server->baseUrl() + QStringLiteral("/upload")) : uploadUrl;
    client.uploadFile(path, url, kProjectId);
}

void TestHttpManger::silentOrSlowServerEndsTheCall_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("trickleMs"); // 0: the server stays silent
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("limit"); // the limit that ends the call
    // 300 ms is reported as 1 second, so a limit below a second must not show up as 0.
    QTest::newRow("silent, update check") << false << 0 << 300 << "within 1 second";
    QTest::newRow("silent, upload") << true << 0 << 300 << "within 1 second";
    // Each byte comes well within the time limit; the whole reply takes ten
    // seconds. The update check's one limit covers the whole call, an
    // upload's reply has its deadline.
    QTest::newRow("trickling, update check") << false << 50 << 3000 << "within 3 second";
    // Here the reply deadline of 1000 ms set in the test ends the call, well before the 3000 ms
    // timeout.
    QTest::newRow("trickling, upload") << true << 50 << 3000 << "within 1 second";
}

void TestHttpManger::silentOrSlowServerEndsTheCall()
{
    QFETCH(bool, upload);
    QFETCH(int, trickleMs);
    QFETCH(int, timeoutMs);
    QFETCH(QString, limit);
    m_server->setSilent(trickleMs == 0);
    // 200 bytes at 50 ms each make the ten seconds that the trickling rows need.
    m_server->setReply(200, QByteArray(200, 'x'));
    m_server->setTrickleIntervalMs(trickleMs);

    HTTPManger client(nullptr, false);
    client.setTimeoutMs(timeoutMs);
    client.setReplyDeadlineMs(1000);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    start(client, upload);
    // Waits for either signal, so a reply that wrongly gets through fails at the next line instead
    // of using up the whole wait.
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() + read.count() > 0, zlvtest::kEventWaitMs);
    QCOMPARE(read.count(), 0);
    QCOMPARE(failed.count(), 1);

    // Timed out, not refused: the server took the connection. (A busy machine
    // may stall the request before the server has read it whole.)
    QCOMPARE(client.failure(), HTTPManger::TimedOut);
    const QString error = failed.first().first().toString();
    QVERIFY2(error.contains(QLatin1String("did not answer ") + limit), qPrintable(error));
    QCOMPARE(read.count(), 0);
}

void TestHttpManger::oversizedReplyIsNotRead_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<int>("replyBytes");
    // A cap of 0 leaves the client's own limit in place, which 4 MiB must exceed.
    QTest::newRow("update check, 4 MiB") << false << qint64(0) << 4 * 1024 * 1024;
    QTest::newRow("upload, 4 MiB") << true << qint64(0) << 4 * 1024 * 1024;
    // Tests the edge: 1001 bytes against a cap of 1000.
    QTest::newRow("update check, one byte over a lowered cap") << false << qint64(1000) << 1001;
}

void TestHttpManger::oversizedReplyIsNotRead()
{
    QFETCH(bool, upload);
    QFETCH(qint64, cap);
    QFETCH(int, replyBytes);
    m_server->setReply(200, QByteArray(replyBytes, '['));

    HTTPManger client(nullptr, false);
    if (cap > 0)
        client.setMaxReplyBytes(cap);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    start(client, upload);
    // Polls the count, so it does not matter whether the error comes during the call or later.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, zlvtest::kEventWaitMs);

    QCOMPARE(client.failure(), HTTPManger::ReplyTooLarge);
    QVERIFY2(failed.first().first().toString().contains(QLatin1String("larger than")),
             qPrintable(failed.first().first().toString()));
    // No reply is to come: time for a late one.
    QTest::qWait(50);
    QCOMPARE(read.count(), 0);
}

void TestHttpManger::accountKeyIsNeitherShownNorLogged_data()
{
    QTest::addColumn<QString>("base"); // where the upload goes
    QTest::addColumn<int>("status");   // 0: the server stays silent
    QTest::newRow("server error") << QString() << 500;
    QTest::newRow("not found") << QString() << 404;
    QTest::newRow("no answer") << QString() << 0;
    // The status in this row has no effect, because the refused request never reaches the server.
    QTest::newRow("address refused") << QStringLiteral("http://upload.zelvano.invalid") << 200;
}

void TestHttpManger::accountKeyIsNeitherShownNorLogged()
{
    QFETCH(QString, base);
    QFETCH(int, status);
    m_server->setReply(status, "failed");
    m_server->setSilent(status == 0);
    if (base.isEmpty())
        base = m_server->baseUrl();
    // The key is a segment of the path, so any message that quotes the full address would give it
    // away.
    const QUrl url(base + QStringLiteral("/zlv/upload/user1/") + kAccountKey + QLatin1Char('/'));

    LogCatcher log;
    // The list is static and may hold lines from an earlier row.
    LogCatcher::lines.clear();
    HTTPManger client(nullptr, false);
    // Keeps the row with the silent server short.
    client.setTimeoutMs(300);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    start(client, true, url);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, zlvtest::kEventWaitMs);

    const QString error = failed.first().first().toString();
    // An empty error would pass the search for the key without proving anything; the check for
    // logged lines below has the same purpose.
    QVERIFY(!error.isEmpty());
    QVERIFY2(!error.contains(kAccountKey), qPrintable(error));
    QVERIFY(!LogCatcher::lines.isEmpty());
    for (const QString& line : qAsConst(LogCatcher::lines))
        QVERIFY2(!line.contains(kAccountKey), qPrintable(line));
}

// Path, query and user info are dropped while scheme, host and port stay. The mark "/..." appears
// only when something beyond a bare "/" was cut: the user info row has just "/" as its path and
// shows none.
void TestHttpManger::addressForDisplayKeepsOnlyTheOrigin_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    QTest::newRow("upload") << "https://up.example/zlv/upload/u/k%3Fy%23/" << "https://up.example/...";
    QTest::newRow("port and query") << "http://127.0.0.1:8080/a?key=1" << "http://127.0.0.1:8080/...";
    QTest::newRow("user info") << "https://ada:pw@up.example/" << "https://up.example";
    QTest::newRow("origin only") << "https://up.example" << "https://up.example";
}

void TestHttpManger::addressForDisplayKeepsOnlyTheOrigin()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QCOMPARE(HTTPManger::addressForDisplay(QUrl(url)), shown);
    // Imitates a network error text that quotes the full address. withoutSecrets has to replace
    // the address with its display form and leave the words around it unchanged.
    const QString text = QStringLiteral("Error transferring %1 - server replied: Not Found").arg(QUrl(url).toString());
    const QString cleaned = HTTPManger::withoutSecrets(text, QUrl(url));
    QCOMPARE(cleaned, QStringLiteral("Error transferring %1 - server replied: Not Found").arg(shown));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included after it.
ZLV_TEST_GUILESS_MAIN(TestHttpManger)
#include "tst_httpmanger.moc"
