/*
 * Checks how the service and map tile addresses are chosen and which ones are let through. Both
 * are read from the environment at the time of the call, so a test sets its variable, asks, and
 * unsets it for the tests after it. The two tables differ in one place: a file address is refused
 * as a service address but accepted for map tiles.
 */
#include "serviceendpoints.h"
#include "zlvtestmain.h"

class TestServiceEndpoints : public QObject
{
    Q_OBJECT
private slots:
    void environmentOverridesBuildValue()
    {
        qputenv("ZLV_SERVICE_BASE_URL", "http://127.0.0.1:8123/");
        // The trailing slash is dropped, so adding "/upload" gives one slash after the port, not
        // two.
        QCOMPARE(ServiceEndpoints::baseUrl(), QStringLiteral("http://127.0.0.1:8123"));
        QCOMPARE(ServiceEndpoints::url("/upload").toString(), QStringLiteral("http://127.0.0.1:8123/upload"));
        qunsetenv("ZLV_SERVICE_BASE_URL");
        // With the variable gone, the value built in through the macro counts, also without
        // slashes at its end.
        QCOMPARE(ServiceEndpoints::baseUrl(), QStringLiteral(ZLV_SERVICE_BASE_URL).remove(QRegularExpression("/+$")));
    }

    void onlyHttpsOrLoopbackHttpIsAllowed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.org/x" << true;
        QTest::newRow("loopback http") << "http://127.0.0.1:9000/x" << true;
        QTest::newRow("remote http") << "http://example.org/x" << false;
        // Plain http needs the numeric loopback address; the name localhost is refused.
        QTest::newRow("localhost name") << "http://localhost/x" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyHttpsOrLoopbackHttpIsAllowed()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(ServiceEndpoints::isAllowed(QUrl(url)), allowed);
    }

    void mapTilesOnlyFromAllowedPlaces_data()
    {
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("used");
        QTest::newRow("none") << "" << "";
        QTest::newRow("https") << "https://{s}.tiles.example.org/{z}/{x}/{y}.png" << "https://{s}.tiles.example.org/{z}/{x}/{y}.png";
        QTest::newRow("loopback http") << "http://127.0.0.1:8080/{z}/{x}/{y}.png" << "http://127.0.0.1:8080/{z}/{x}/{y}.png";
        QTest::newRow("local files") << "file:///srv/tiles/{z}/{x}/{y}.png" << "file:///srv/tiles/{z}/{x}/{y}.png";
        QTest::newRow("remote http") << "http://tiles.example.org/{z}/{x}/{y}.png" << "";
    }
    void mapTilesOnlyFromAllowedPlaces()
    {
        QFETCH(QString, tiles);
        QFETCH(QString, used);
        qputenv("ZLV_MAP_TILE_URL", tiles.toUtf8());
        // The warning has to be announced before the call that logs it, and the test fails if it
        // does not come.
        if (!tiles.isEmpty() && used.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("map tiles: .* is not allowed"));
        QCOMPARE(ServiceEndpoints::mapTileUrl(), used);
        qunsetenv("ZLV_MAP_TILE_URL");
    }
};

ZLV_TEST_GUILESS_MAIN(TestServiceEndpoints)
#include "tst_serviceendpoints.moc"
