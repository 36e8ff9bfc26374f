// timeout: 60
#include "httpmanger.h"
#include "localhttpserver.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QString kProjectId = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");

QByteArray dispositionOf(const LocalHttpServer::Part& part)
{
    return part.headers.value("content-disposition");
}

} // namespace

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
    void uploadSendsTheProjectIdTimeStampAndFile();
    void uploadReportsHttpErrorsWithoutPrefix();
    void uploadOfAnUnreadableFileSendsNothing();
    void uploadRefusesAnAddressOffThisMachine();
    void secondRequestOnOneClientIsAnsweredOnce();
    void timeStampHasSeventeenDigits();

private:
    QString writeFile(const QString& name, const QByteArray& content);

    LocalHttpServer* m_server = nullptr;
    QTemporaryDir m_dir;
};

void TestHttpManger::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = new LocalHttpServer(this);
    QVERIFY(m_server->start());
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
    RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.30.201112"));
    ProjectManger::instance()->m_uuid = kProjectId;
}

void TestHttpManger::init()
{
    m_server->setReply(200, QByteArray());
    qputenv("ZLV_SERVICE_BASE_URL", m_server->baseUrl().toUtf8());
}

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
    const QByteArray answer = QStringLiteral("SUCCESS=1\nRVer=1.30.210101\nRInfo=新的版本").toUtf8();
    m_server->setReply(200, answer);
    const int before = m_server->requests().size();

    HTTPManger client(nullptr, true);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    client.checkUpdate();
    QVERIFY(read.wait(10000));

    QCOMPARE(m_server->requests().size(), before + 1);
    const LocalHttpServer::Request request = m_server->requests().last();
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
    m_server->setReply(status, "nothing here");

    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    client.checkUpdate();
    QVERIFY(failed.wait(10000));

    const QString error = failed.first().first().toString();
    QVERIFY2(error.startsWith(QLatin1String("HTTP error: ")), qPrintable(error));
    QVERIFY2(error.size() > QStringLiteral("HTTP error: ").size(), qPrintable(error));
    QTest::qWait(50);
    QCOMPARE(read.count(), 0);
    QCOMPARE(failed.count(), 1);
}

void TestHttpManger::updateCheckRefusesAnAddressOffThisMachine()
{
    qputenv("ZLV_SERVICE_BASE_URL", "http://updates.zelvano.invalid");
    const int before = m_server->requests().size();

    HTTPManger client(nullptr, false);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("update check refused"));
    client.checkUpdate();
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().startsWith(QLatin1String("HTTP error: ")));
    QCOMPARE(m_server->requests().size(), before);
}

void TestHttpManger::uploadSendsTheProjectIdTimeStampAndFile()
{
    QByteArray content("PK\x03\x04", 4);
    content += QByteArray(70000, '\0');
    content += "\r\n--not-a-boundary\r\nend";
    QDir().mkpath(m_dir.filePath(QStringLiteral("out/deep")));
    const QString path = writeFile(QStringLiteral("out/deep/tour.zip"), content);
    QVERIFY(!path.isEmpty());
    m_server->setReply(200, "result=3584&url=http://127.0.0.1/tour");

    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    QSignalSpy progress(&client, &HTTPManger::sigProgress);
    const QString before = HTTPManger::timeStamp(QDateTime::currentDateTime());
    client.uploadFile(path, QUrl(m_server->baseUrl() + QStringLiteral("/upload/tour")));
    QVERIFY(read.wait(10000));
    const QString after = HTTPManger::timeStamp(QDateTime::currentDateTime());

    QCOMPARE(read.first().first().toString(), QStringLiteral("result=3584&url=http://127.0.0.1/tour"));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toLongLong(), progress.last().at(1).toLongLong());

    const LocalHttpServer::Request request = m_server->requests().last();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/upload/tour"));
    const QByteArray contentType = request.header("Content-Type");
    QVERIFY2(contentType.startsWith("multipart/form-data; boundary="), contentType.constData());

    const QList<LocalHttpServer::Part> parts = LocalHttpServer::parseMultipart(contentType, request.body);
    QCOMPARE(parts.size(), 3);

    QCOMPARE(dispositionOf(parts[0]), QByteArray("form-data; name=\"ZLVPrjUniqueID\""));
    QVERIFY(!parts[0].headers.contains("content-type"));
    QCOMPARE(parts[0].body, kProjectId.toLatin1());

    QCOMPARE(dispositionOf(parts[1]), QByteArray("form-data; name=\"ZLVPrjTimeStamp\""));
    QVERIFY(!parts[1].headers.contains("content-type"));
    const QString stamp = QString::fromLatin1(parts[1].body);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{17}$")).match(stamp).hasMatch(), qPrintable(stamp));
    QVERIFY(before <= stamp && stamp <= after);

    QCOMPARE(dispositionOf(parts[2]), QByteArray("form-data; name=\"file\"; filename=\"tour.zip\""));
    QCOMPARE(parts[2].headers.value("content-type"), QByteArray("application/octet-stream"));
    QCOMPARE(parts[2].body, content);
}

void TestHttpManger::uploadReportsHttpErrorsWithoutPrefix()
{
    const QString path = writeFile(QStringLiteral("small.zip"), "zip");
    m_server->setReply(500, "broken");

    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("upload error"));
    client.uploadFile(path, QUrl(m_server->baseUrl() + QStringLiteral("/upload")));
    QVERIFY(failed.wait(10000));

    const QString error = failed.first().first().toString();
    QVERIFY(!error.isEmpty());
    QVERIFY2(!error.startsWith(QLatin1String("HTTP error: ")), qPrintable(error));
    QTest::qWait(50);
    QCOMPARE(read.count(), 0);
}

void TestHttpManger::uploadOfAnUnreadableFileSendsNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("missing/tour.zip"));
    const int before = m_server->requests().size();

    HTTPManger client(nullptr, false);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    client.uploadFile(path, QUrl(m_server->baseUrl() + QStringLiteral("/upload")));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), path + QStringLiteral("open failed"));
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), before);
}

void TestHttpManger::uploadRefusesAnAddressOffThisMachine()
{
    const QString path = writeFile(QStringLiteral("other.zip"), "zip");
    HTTPManger client(nullptr, false);
    QSignalSpy failed(&client, &HTTPManger::sigHTTPError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("upload refused"));
    client.uploadFile(path, QUrl(QStringLiteral("http://upload.zelvano.invalid/upload")));
    QCOMPARE(failed.count(), 1);
}

void TestHttpManger::secondRequestOnOneClientIsAnsweredOnce()
{
    m_server->setReply(200, "SUCCESS=0");
    HTTPManger client(nullptr, false);
    QSignalSpy read(&client, &HTTPManger::readFinished);

    client.checkUpdate();
    QVERIFY(read.wait(10000));
    client.checkUpdate();
    QVERIFY(read.wait(10000));
    QTest::qWait(100);

    QCOMPARE(read.count(), 2);
    QCOMPARE(read.at(1).first().toString(), QStringLiteral("SUCCESS=0"));
}

void TestHttpManger::timeStampHasSeventeenDigits()
{
    const QDateTime when(QDate(2020, 11, 12), QTime(9, 30, 5, 7));
    QCOMPARE(HTTPManger::timeStamp(when), QStringLiteral("20201112093005007"));
}

ZLV_TEST_GUILESS_MAIN(TestHttpManger)
#include "tst_httpmanger.moc"
