#include "zlvtestmain.h"

#include "cefmanager.h"
#include "cefpagebridge.h"

#include <QStandardPaths>

#include <limits>

// The program's end of the page object and the engine's start-up values,
// without a running engine.
class TestCefPageBridge : public QObject
{
    Q_OBJECT

private slots:
    void decodeCall_data();
    void decodeCall();
    void mismatchedCallIsRefused();
    void eventDataKeepsOnlySimpleValues();
    void chromiumSwitches_data();
    void chromiumSwitches();
    void engineSettings();
};

void TestCefPageBridge::decodeCall_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");

    // The channel delivers every number as a double.
    QTest::newRow("method and numbers") << "sidi" << QVariantList{QStringLiteral("onSetPos"), 10001.0, 12.5, -3.0}
                                        << "onSetPos" << QVariantList{10001, 12.5, -3};
    QTest::newRow("empty call") << "" << QVariantList{} << QString() << QVariantList{};
    QTest::newRow("number first: no method") << "is" << QVariantList{5.0, QStringLiteral("x")} << QString()
                                             << QVariantList{5, QStringLiteral("x")};
    QTest::newRow("null first: no method") << "ns" << QVariantList{QVariant(), QStringLiteral("x")} << QString()
                                           << QVariantList{0, QStringLiteral("x")};
    QTest::newRow("nulls become the integer 0") << "snbn"
                                                << QVariantList{QStringLiteral("m"), QVariant(), true, QVariant()}
                                                << "m" << QVariantList{0, true, 0};
    QTest::newRow("non-finite doubles by name")
        << "sddd" << QVariantList{QStringLiteral("m"), QStringLiteral("Infinity"), QStringLiteral("-Infinity"), 0.5}
        << "m" << QVariantList{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 0.5};
    QTest::newRow("integer that does not fit is left out")
        << "siiii" << QVariantList{QStringLiteral("m"), 2147483648.0, 1.5, QStringLiteral("7"), 7.0} << "m"
        << QVariantList{7};
    QTest::newRow("unknown type letter is left out")
        << "sxs" << QVariantList{QStringLiteral("m"), 1.0, QStringLiteral("y")} << "m"
        << QVariantList{QStringLiteral("y")};
    QTest::newRow("value of the wrong kind is left out")
        << "sbsd" << QVariantList{QStringLiteral("m"), 1.0, 2.0, QStringLiteral("text")} << "m" << QVariantList{};
    QTest::newRow("method letter without a string")
        << "si" << QVariantList{3.0, 4.0} << QString() << QVariantList{4};
}

void TestCefPageBridge::decodeCall()
{
    QFETCH(QString, types);
    QFETCH(QVariantList, values);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);

    QString gotMethod = QStringLiteral("stale");
    QVariantList gotArguments{QStringLiteral("stale")};
    QVERIFY(CefPageBridge::decodeCall(types, values, &gotMethod, &gotArguments));
    QCOMPARE(gotMethod, method);
    QCOMPARE(gotArguments.size(), arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        QCOMPARE(gotArguments.at(i).userType(), arguments.at(i).userType());
        QCOMPARE(gotArguments.at(i), arguments.at(i));
    }
}

void TestCefPageBridge::mismatchedCallIsRefused()
{
    QString method;
    QVariantList arguments;
    QVERIFY(!CefPageBridge::decodeCall(QStringLiteral("si"), QVariantList{QStringLiteral("m")}, &method, &arguments));
    QVERIFY(method.isEmpty());
    QVERIFY(arguments.isEmpty());
}

void TestCefPageBridge::eventDataKeepsOnlySimpleValues()
{
    const QVariantMap data{{QStringLiteral("a"), 1},
                           {QStringLiteral("b"), QStringLiteral("x")},
                           {QStringLiteral("c"), QVariant()},
                           {QStringLiteral("d"), QVariantMap{{QStringLiteral("k"), 1}}},
                           {QStringLiteral("e"), QVariantList{1}},
                           {QStringLiteral("f"), QByteArray("raw")},
                           {QStringLiteral("g"), 2.5},
                           {QStringLiteral("h"), false}};
    const QVariantMap expected{{QStringLiteral("a"), 1},
                               {QStringLiteral("b"), QStringLiteral("x")},
                               {QStringLiteral("g"), 2.5},
                               {QStringLiteral("h"), false}};
    QCOMPARE(CefPageBridge::eventData(data), expected);
}

void TestCefPageBridge::chromiumSwitches_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("noSandbox");
    QTest::addColumn<QString>("lang");

    QTest::newRow("English") << false << false << "--lang=en-US";
    QTest::newRow("Chinese, as administrator") << true << true << "--lang=zh-CN";
}

void TestCefPageBridge::chromiumSwitches()
{
    QFETCH(bool, chinese);
    QFETCH(bool, noSandbox);
    QFETCH(QString, lang);

    QStringList expected{QStringLiteral("--disable-spell-checking"),
                         QStringLiteral("--disable-extensions"),
                         QStringLiteral("--disable-pdf-extension"),
                         QStringLiteral("--allow-file-access-from-files"),
                         QStringLiteral("--renderer-process-limit=3"),
                         QStringLiteral("--no-proxy-server"),
                         QStringLiteral("--autoplay-policy=no-user-gesture-required"),
                         QStringLiteral("--ignore-gpu-blocklist"),
                         lang};
    if (noSandbox)
        expected << QStringLiteral("--no-sandbox");
    QCOMPARE(CefManager::chromiumSwitches(chinese, noSandbox), expected);
}

void TestCefPageBridge::engineSettings()
{
    QCOMPARE(CefManager::userAgent(), QStringLiteral("CefWebView/1.0 (Windows/Mac; en-us)"));
    QCOMPARE(CefManager::locale(false), QStringLiteral("en-US"));
    QCOMPARE(CefManager::locale(true), QStringLiteral("zh-CN"));
    QCOMPARE(CefManager::cachePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/qcefcache"));
    QCOMPARE(CefManager::renderProcessPath(QStringLiteral("/opt/tour")), QStringLiteral("/opt/tour/ZLVCefRender"));
}

ZLV_TEST_GUILESS_MAIN(TestCefPageBridge)
#include "tst_cefpagebridge.moc"
