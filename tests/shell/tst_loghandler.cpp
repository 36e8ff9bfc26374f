/*
 * Sends Qt messages through the log handler and reads back the file it writes, checking line
 * format, masking of the account key, trimming, whole lines under threads and file permissions.
 * Before a test, init gives it a new folder, the default size cap and a freshly installed handler;
 * afterwards cleanup gives messages back to Qt. Apart from the pure format check, the tests log
 * with the ordinary qDebug family and then read the file, so they rely on a message being on disk
 * when the logging call returns. Tests that need a smaller cap or an existing file set that up
 * after init.
 */
#include "zlvloghandler.h"
#include "secretmask.h"
#include "zlvtestmain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

class TestLogHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formatsLine_data();
    void formatsLine();
    void appendsEveryMessageWithSourcePosition();
    void accountKeyNeverReachesTheFile_data();
    void accountKeyNeverReachesTheFile();
    void keepsTheSessionsFirstAndNewestLinesAboveTheCap();
    void oversizedMessagesLeaveTheEarlierLines();
    void linesFromManyThreadsStayWhole();
    void fileIsForTheUserAlone_data();
    void fileIsForTheUserAlone();

private:
    QStringList logLines() const;

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

void TestLogHandler::init()
{
    m_dir.reset(new QTemporaryDir);
    m_path = m_dir->path() + QStringLiteral("/Zelvano.log");
    // The cap is a static setting that outlives a test, so one lowered by the previous test is put
    // back before anything is logged.
    ZLVLogHandler::setSizeCap(ZLVLogHandler::DefaultMaxBytes, ZLVLogHandler::DefaultKeepBytes);
    ZLVLogHandler::install(m_path);
}

void TestLogHandler::cleanup()
{
    // Qt's default handler takes over again, so messages between two tests do not go to the
    // finished test's log.
    qInstallMessageHandler(nullptr);
}

QStringList TestLogHandler::logLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file ends in a line break, so the split leaves an empty last piece: two lines give three
    // pieces. Just that one is dropped; an empty line elsewhere stays in the list.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestLogHandler::formatsLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    const QString tail = QStringLiteral("File:(scene.cpp) Line:(42) the message (2024-03-05 07:08:09 Tue)");
    QTest::newRow("debug") << int(QtDebugMsg) << QStringLiteral("Debug: ") + tail;
    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("Warning: ") + tail;
    QTest::newRow("critical") << int(QtCriticalMsg) << QStringLiteral("Critical: ") + tail;
    QTest::newRow("fatal") << int(QtFatalMsg) << QStringLiteral("Fatal: ") + tail;
    // An informational message has no level word: the line begins with a blank.
    QTest::newRow("info") << int(QtInfoMsg) << QStringLiteral(" ") + tail;
}

void TestLogHandler::formatsLine()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    const QMessageLogContext context("scene.cpp", 42, "f()", "default");
    const QDateTime time(QDate(2024, 3, 5), QTime(7, 8, 9));
    QCOMPARE(ZLVLogHandler::formatLine(QtMsgType(type), context, QStringLiteral("the message"), time), expected);

    const QMessageLogContext none;
    QVERIFY(ZLVLogHandler::formatLine(QtMsgType(type), none, QStringLiteral("m"), time)
                .contains(QStringLiteral("File:() Line:(0) m (")));
}

void TestLogHandler::appendsEveryMessageWithSourcePosition()
{
    qDebug() << "first message";
    // The qWarning must stay on the line directly below this one; anything put between them shifts
    // the expected number.
    const int secondLine = __LINE__ + 1;
    qWarning() << "second message";
    qInfo("third message, 港口");

    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Debug: File:(")));
    QVERIFY(lines.at(0).contains(QStringLiteral("first message")));
    // File and line are known in this optimised build too; the file by its
    // name, without the build machine's folders.
    QVERIFY2(lines.at(1).contains(QStringLiteral("File:(tst_loghandler.cpp) Line:(%1) ").arg(secondLine)),
             qPrintable(lines.at(1)));
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QStringLiteral(ZLV_SOURCE_DIR)), qPrintable(line));
    QVERIFY(lines.at(2).startsWith(QStringLiteral(" File:(")));
    QVERIFY(lines.at(2).contains(QStringLiteral("third message, 港口")));
    const QRegularExpression time(QStringLiteral(" \\(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\S+\\)$"));
    for (const QString& line : lines)
        QVERIFY2(time.match(line).hasMatch(), qPrintable(line));
}

void TestLogHandler::accountKeyNeverReachesTheFile_data()
{
    QTest::addColumn<QString>("message");
    // Each row spells the same key "Ke y/9?x"; in the percent forms %20 is the blank, %2F the
    // slash and %3F the question mark.
    QTest::newRow("as typed") << QStringLiteral("login data: id=7 key=Ke y/9?x");
    QTest::newRow("in an address") << QStringLiteral("Error transferring https://up.example/zlv/upload/7/Ke%20y%2F9%3Fx/");
    QTest::newRow("escapes in lower case") << QStringLiteral("server said: /zlv/upload/7/Ke%20y%2f9%3fx/ refused");
    QTest::newRow("slash kept") << QStringLiteral("GET /zlv/upload/7/Ke%20y/9%3Fx/");
}

void TestLogHandler::accountKeyNeverReachesTheFile()
{
    QFETCH(QString, message);
    SecretMask::remember(QStringLiteral("Ke y/9?x"));
    // noquote keeps QDebug from adding quotes and escapes, so the message reaches the handler just
    // as the row spells it.
    qWarning().noquote() << message;

    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(SecretMask::kHidden), qPrintable(lines.first()));
    // The pieces on either side of the slash are looked for one by one, so a key masked only in
    // part still fails.
    for (const QString& part : {QStringLiteral("Ke y"), QStringLiteral("Ke%20y"), QStringLiteral("9?x"),
                                QStringLiteral("9%3Fx"), QStringLiteral("9%3fx")})
        QVERIFY2(!lines.first().contains(part), qPrintable(lines.first()));
}

void TestLogHandler::keepsTheSessionsFirstAndNewestLinesAboveTheCap()
{
    // Lines of an earlier session go first.
    {
        QFile old(m_path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        for (int i = 0; i < 20; ++i)
            old.write(QByteArray("Debug: earlier session line\r\n"));
    }
    // init installed the handler before these lines existed; installing it again makes them the
    // leavings of an earlier session.
    ZLVLogHandler::install(m_path);
    ZLVLogHandler::setSizeCap(4000, 1500);
    // A line here takes about 80 bytes, so 200 of them make some 16,000, four times the cap, and
    // the middle has to go.
    for (int i = 0; i < 200; ++i)
        qDebug("message %03d", i);

    QFile file(m_path);
    QVERIFY(file.size() <= 4000);
    QVERIFY(file.size() >= 1000);
    const QStringList lines = logLines();
    int gap = -1;
    // Stops at the first note of left-out lines; gap stays -1 when there is none, which the next
    // check rejects.
    for (int i = 0; i < lines.size() && gap < 0; ++i)
        gap = lines.at(i).contains(QStringLiteral("left out")) ? i : -1;
    QVERIFY2(gap > 3 && gap < lines.size() - 3, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("earlier session")));
    // Whole lines only, in order: the session's first ones from its start,
    // then the newest ones up to the last.
    QVERIFY2(lines.first().contains(QStringLiteral("message 000")), qPrintable(lines.first()));
    QVERIFY(lines.last().contains(QStringLiteral("message 199")));
    for (int part = 0; part < 2; ++part) {
        const QStringList run = part == 0 ? lines.mid(0, gap) : lines.mid(gap + 1);
        int previous = -1;
        for (const QString& line : run) {
            QVERIFY2(line.startsWith(QStringLiteral("Debug: ")), qPrintable(line));
            const int number = line.section(QStringLiteral("message "), 1).left(3).toInt();
            // The first line of a run is compared with itself, as its start is not fixed: for 150,
            // -1 + 151 is 150. From then on a number must be one above the last, so after 150
            // comes 151.
            QCOMPARE(number, previous + (previous < 0 ? number + 1 : 1));
            previous = number;
        }
    }
}

void TestLogHandler::oversizedMessagesLeaveTheEarlierLines()
{
    // A page's batch of four huge strings in a log of a few lines' room.
    ZLVLogHandler::setSizeCap(200 * 1024, 100 * 1024);
    for (int i = 0; i < 30; ++i)
        qDebug("start-up step %02d", i);
    // One such string is about ten times the whole cap, so written in full it would push the
    // start-up steps out.
    const QString huge(2 * 1024 * 1024, QLatin1Char('x'));
    for (int i = 0; i < 4; ++i)
        qWarning() << "page call" << i << huge;
    qDebug("after the page call");

    const QStringList lines = logLines();
    const QString text = lines.join(QLatin1Char('\n'));
    for (int i = 0; i < 30; ++i)
        QVERIFY2(text.contains(QStringLiteral("start-up step %1").arg(i, 2, 10, QLatin1Char('0'))), qPrintable(QString::number(i)));
    QVERIFY(lines.last().contains(QStringLiteral("after the page call")));
    int cut = 0;
    for (const QString& line : lines) {
        QVERIFY(line.size() < ZLVLogHandler::MaxMessageChars + 200);
        cut += line.contains(QStringLiteral("more characters left out")) ? 1 : 0;
    }
    QCOMPARE(cut, 4);
}

void TestLogHandler::fileIsForTheUserAlone_data()
{
    QTest::addColumn<bool>("existing"); // a file left readable by everyone
    QTest::addColumn<bool>("trimmed");  // the file cut to its tail
    QTest::newRow("new file") << false << false;
    QTest::newRow("file readable by everyone") << true << false;
    QTest::newRow("after trimming") << false << true;
}

void TestLogHandler::fileIsForTheUserAlone()
{
    QFETCH(bool, existing);
    QFETCH(bool, trimmed);
    // With this mask a file made in the ordinary way would be 0644, readable by everyone, so
    // owner-only rights must come from the handler.
    const mode_t oldMask = umask(022);
    if (existing) {
        QFile old(m_path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old line\r\n");
        old.close();
        QVERIFY(QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::ReadOther | QFile::ReadGroup));
        ZLVLogHandler::install(m_path);
    }
    if (trimmed)
        ZLVLogHandler::setSizeCap(2000, 500);
    // At over 80 bytes a line, 100 lines go well past the cap of 2000 and force a trim; without
    // trimming, one line is enough to have the file written.
    for (int i = 0; i < (trimmed ? 100 : 1); ++i)
        qWarning("request to https://up.example/... failed %d", i);
    umask(oldMask);

    QVERIFY(QFile::exists(m_path));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions permissions = QFile::permissions(m_path);
    QVERIFY2(!(permissions & others), qPrintable(QString::number(int(permissions), 16)));
    QVERIFY(permissions & QFile::ReadOwner);
    QVERIFY(permissions & QFile::WriteOwner);
    QVERIFY(logLines().last().contains(QStringLiteral("failed")));
}

void TestLogHandler::linesFromManyThreadsStayWhole()
{
    const int threads = 4;
    const int perThread = 100;
    QList<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers << QThread::create([t]() {
            for (int i = 0; i < perThread; ++i)
                qWarning("thread %d line %d", t, i);
        });
        workers.last()->start();
    }
    for (QThread* worker : workers) {
        // The thread must have ended before it is deleted, since destroying a running QThread
        // crashes the program. Its lines are also all logged by then, before the file is read.
        QVERIFY(worker->wait(zlvtest::kEventWaitMs));
        delete worker;
    }
    const QStringList lines = logLines();
    // The count needs the default cap that init restored, as trimming would drop lines; a lost
    // message shows here, a mixed one in the pattern below.
    QCOMPARE(lines.size(), threads * perThread);
    const QRegularExpression whole(QStringLiteral("^Warning: File:\\(.*\\) Line:\\(\\d+\\) thread \\d line \\d+ \\(.*\\)$"));
    for (const QString& line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
}

ZLV_TEST_GUILESS_MAIN(TestLogHandler)
#include "tst_loghandler.moc"
