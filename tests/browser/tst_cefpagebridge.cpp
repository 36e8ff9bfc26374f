/*
 * Checks the parts of the page bridge that work on plain values: decoding a page's call, filtering
 * event data, matching calls against declared forms, deciding on navigations, and building the
 * engine's switches and settings. Nearly all checks call static functions directly, so no view or
 * page is created and the cases do not depend on each other. The table-driven tests come in pairs,
 * where the _data function fills rows and its partner runs once per row.
 */
#include "zlvtestmain.h"

#include "cefmanager.h"
#include "cefnavigationfilter.h"
#include "cefpagebridge.h"
#include "pagemethods.h"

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
    void pageMethodForms_data();
    void pageMethodForms();
    void pageMethodTableByName();
    void navigation_data();
    void navigation();
    void chromiumSwitches_data();
    void chromiumSwitches();
    void engineSettings();
};

// A call arrives as a string of type letters with one value per letter: s for text, i for a whole
// number, d for a double, b for a boolean and n for null. A leading s marks the method name, and
// the other values become the arguments.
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
    // Without a leading s no value is used up as the method name, so the 5 stays in the arguments.
    QTest::newRow("number first: no method") << "is" << QVariantList{5.0, QStringLiteral("x")} << QString()
                                             << QVariantList{5, QStringLiteral("x")};
    // The leading null is kept as an argument as well and turns into the integer 0.
    QTest::newRow("null first: no method") << "ns" << QVariantList{QVariant(), QStringLiteral("x")} << QString()
                                           << QVariantList{0, QStringLiteral("x")};
    QTest::newRow("nulls become the integer 0") << "snbn"
                                                << QVariantList{QStringLiteral("m"), QVariant(), true, QVariant()}
                                                << "m" << QVariantList{0, true, 0};
    // Infinity arrives as text under the letter d and is turned back into the double. An ordinary
    // double beside it passes unchanged.
    QTest::newRow("non-finite doubles by name")
        << "sddd" << QVariantList{QStringLiteral("m"), QStringLiteral("Infinity"), QStringLiteral("-Infinity"), 0.5}
        << "m" << QVariantList{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 0.5};
    // 2147483648 is one above the largest int, 1.5 has a fraction and "7" is text, so the first
    // three are dropped. Only 7.0 becomes the integer 7.
    QTest::newRow("integer that does not fit is left out")
        << "siiii" << QVariantList{QStringLiteral("m"), 2147483648.0, 1.5, QStringLiteral("7"), 7.0} << "m"
        << QVariantList{7};
    // Dropping a value must not shift the pairing of letters and values: "y" still meets its own s
    // after the x is skipped.
    QTest::newRow("unknown type letter is left out")
        << "sxs" << QVariantList{QStringLiteral("m"), 1.0, QStringLiteral("y")} << "m"
        << QVariantList{QStringLiteral("y")};
    // Three mismatches in a row: a number under b, a number under s, and text under d that does
    // not name a non-finite double. The call itself is still accepted, with no arguments.
    QTest::newRow("value of the wrong kind is left out")
        << "sbsd" << QVariantList{QStringLiteral("m"), 1.0, 2.0, QStringLiteral("text")} << "m" << QVariantList{};
    // The leading s claims the first value as the method even though it is a number. The 3
    // therefore appears neither as the method nor as an argument, unlike in the rows that start
    // with another letter.
    QTest::newRow("method letter without a string")
        << "si" << QVariantList{3.0, 4.0} << QString() << QVariantList{4};
}

void TestCefPageBridge::decodeCall()
{
    QFETCH(QString, types);
    QFETCH(QVariantList, values);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);

    // The outputs start with leftovers, so a decodeCall that appended to them or left them
    // untouched would fail here, most visibly in the empty call row.
    QString gotMethod = QStringLiteral("stale");
    QVariantList gotArguments{QStringLiteral("stale")};
    QVERIFY(CefPageBridge::decodeCall(types, values, &gotMethod, &gotArguments));
    QCOMPARE(gotMethod, method);
    QCOMPARE(gotArguments.size(), arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        // The type is compared on its own because QVariant treats the integer 7 and the double 7.0
        // as equal, and the page's callers depend on the difference.
        QCOMPARE(gotArguments.at(i).userType(), arguments.at(i).userType());
        QCOMPARE(gotArguments.at(i), arguments.at(i));
    }
}

void TestCefPageBridge::mismatchedCallIsRefused()
{
    QString method;
    QVariantList arguments;
    // Two letters with one value: the whole call is refused, and the "m" that does line up with
    // its letter is not handed out either.
    QVERIFY(!CefPageBridge::decodeCall(QStringLiteral("si"), QVariantList{QStringLiteral("m")}, &method, &arguments));
    QVERIFY(method.isEmpty());
    QVERIFY(arguments.isEmpty());
}

void TestCefPageBridge::eventDataKeepsOnlySimpleValues()
{
    // One entry per kind of value. The null, the map, the list and the byte array are expected to
    // vanish together with their keys, not to arrive as empty values.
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

// A form lists the letters a method takes; "given" holds the letters of an actual call. Besides
// the call letters a form may use v for any value, and a star that repeats the letter before it
// zero or more times.
void TestCefPageBridge::pageMethodForms_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("fits");

    QTest::newRow("exact") << "isdb" << "isdb" << true;
    // The widening goes one way: i is accepted where the form says d, while the next row refuses d
    // where it says i.
    QTest::newRow("a whole number is a number") << "dd" << "id" << true;
    QTest::newRow("a number is no whole number") << "i" << "d" << false;
    QTest::newRow("text for a number") << "idd" << "isd" << false;
    QTest::newRow("null for text") << "ssss" << "sssn" << false;
    QTest::newRow("one value too few") << "idd" << "id" << false;
    QTest::newRow("one value too many") << "idd" << "iddd" << false;
    QTest::newRow("no values") << "" << "" << true;
    QTest::newRow("a value where none is taken") << "" << "s" << false;
    QTest::newRow("repeat, none") << "ssis*" << "ssi" << true;
    QTest::newRow("repeat, several") << "ssis*" << "ssisss" << true;
    // After "ssi" the repeat takes one s, then meets an i it cannot take, and nothing in the form
    // is left to match it.
    QTest::newRow("repeat, one of another type") << "ssis*" << "ssisis" << false;
    // The repeat takes i, d and d, since a whole number fits d, and leaves the s for the rest of
    // the form.
    QTest::newRow("repeat before the rest") << "d*s" << "idds" << true;
    QTest::newRow("repeat before the rest, rest missing") << "d*s" << "idd" << false;
    QTest::newRow("any value") << "v*" << "sbidn" << true;
}

void TestCefPageBridge::pageMethodForms()
{
    QFETCH(QString, form);
    QFETCH(QString, given);
    QFETCH(bool, fits);
    QCOMPARE(PageMethods::fits(form, given), fits);
}

void TestCefPageBridge::pageMethodTableByName()
{
    // One name may be listed with several forms, and a call passes if it fits one of them. Here
    // onEdit takes three or four values, but not two.
    const PageMethods table{{"onEdit", "iis"}, {"onEdit", "iisi"}, {"onPick", "i"}};
    QVERIFY(table.takes(QStringLiteral("onEdit"), QStringLiteral("iis")));
    QVERIFY(table.takes(QStringLiteral("onEdit"), QStringLiteral("iisi")));
    QVERIFY(!table.takes(QStringLiteral("onEdit"), QStringLiteral("ii")));
    QVERIFY(table.takes(QStringLiteral("onPick"), QStringLiteral("i")));
    // Names are matched with their case, so "onpick" is unknown although "onPick" is listed.
    QVERIFY(!table.takes(QStringLiteral("onpick"), QStringLiteral("i")));
    QVERIFY(!table.takes(QStringLiteral("onLoginData"), QStringLiteral("ssss")));
    // An empty name is refused even with no values, which is how a call without a method looks
    // after decoding.
    QVERIFY(!table.takes(QString(), QString()));
    // A table without entries takes nothing, so a view has to be given its methods before page
    // calls can pass.
    QVERIFY(!PageMethods().takes(QStringLiteral("onPick"), QStringLiteral("i")));
}

// Home is the page the view was given, target is where it is about to go. Navigation types and
// decisions travel as int, so the enums need no registration as test column types.
void TestCefPageBridge::navigation_data()
{
    using Decision = CefNavigationFilter::Decision;
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<int>("decision");

    const QString pic = QStringLiteral("file:///opt/zlv/player/pic.html?lang=en");
    const QString login = QStringLiteral("https://service.example/zlv/zlv.html");
    const int link = QWebEnginePage::NavigationTypeLinkClicked;
    const int other = QWebEnginePage::NavigationTypeOther;
    const int reload = QWebEnginePage::NavigationTypeReload;
    const int typed = QWebEnginePage::NavigationTypeTyped;
    const int form = QWebEnginePage::NavigationTypeFormSubmitted;
    const int redirect = QWebEnginePage::NavigationTypeRedirect;
    const int accept = int(Decision::Accept);
    const int refuse = int(Decision::Refuse);
    const int elsewhere = int(Decision::OpenElsewhere);

    QTest::newRow("the page itself") << pic << pic << typed << true << accept;
    QTest::newRow("a reload") << pic << pic << reload << true << accept;
    QTest::newRow("an anchor in the page") << pic << pic + QStringLiteral("#top") << link << true << accept;
    // For a local page the file path decides, so a different query still counts as the same page.
    QTest::newRow("another query of the page") << pic << "file:///opt/zlv/player/pic.html?lang=jp" << other << true
                                               << accept;
    QTest::newRow("another page file by script") << pic << "file:///opt/zlv/player/angle.html" << other << true
                                                 << refuse;
    // Paths are compared after ".." has been resolved: player/x/../pic.html is the home file
    // again. The next row resolves to angle.html and is refused.
    QTest::newRow("a path that climbs back to the page") << pic << "file:///opt/zlv/player/x/../pic.html" << other
                                                         << true << accept;
    QTest::newRow("a path that climbs back to another file")
        << pic << "file:///opt/zlv/player/../player/x/../angle.html" << other << true << refuse;
    QTest::newRow("a web page by script") << pic << "https://evil.example/" << other << true << refuse;
    // Same target as in the row before; only the navigation type differs. A clicked link is handed
    // on, while a script's navigation is refused.
    QTest::newRow("a web page by a link") << pic << "https://evil.example/" << link << true << elsewhere;
    QTest::newRow("a local file by a link") << pic << "file:///etc/passwd" << link << true << elsewhere;
    QTest::newRow("a form to elsewhere") << pic << "https://evil.example/post" << form << true << refuse;
    QTest::newRow("a data address") << pic << "data:text/html,<p>x</p>" << other << true << refuse;
    // The main-frame flag outweighs the rest: the same kind of target is refused when the main
    // frame goes there.
    QTest::newRow("a frame goes anywhere") << pic << "https://maps.example/embed" << other << false << accept;
    // For a web home the scheme, host and port have to agree and the path is free, unlike for a
    // local file, where the path itself has to match.
    QTest::newRow("the service, another path") << login << "https://service.example/zlv/done.html" << form << true
                                               << accept;
    QTest::newRow("the service, host in capitals") << login << "https://SERVICE.example/a" << other << true
                                                   << accept;
    QTest::newRow("the service over plain http") << login << "http://service.example/zlv/zlv.html" << redirect
                                                 << true << refuse;
    QTest::newRow("the service on another port") << login << "https://service.example:8443/zlv/zlv.html" << other
                                                 << true << refuse;
    // The target's host begins with the home host, so this row fails if hosts are compared by
    // prefix instead of as a whole.
    QTest::newRow("another host") << login << "https://service.example.evil/zlv/zlv.html" << redirect << true
                                  << refuse;
    QTest::newRow("a local file from the service") << login << "file:///etc/passwd" << other << true << refuse;
    // With an empty home nothing counts as the view's own page, not even a local file.
    QTest::newRow("no page given yet") << QString() << pic << other << true << refuse;
}

void TestCefPageBridge::navigation()
{
    QFETCH(QString, home);
    QFETCH(QString, target);
    QFETCH(int, type);
    QFETCH(bool, mainFrame);
    QFETCH(int, decision);

    const auto got = CefNavigationFilter::decide(QUrl(home), QUrl(target),
                                                 static_cast<QWebEnginePage::NavigationType>(type), mainFrame);
    QCOMPARE(int(got), decision);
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

    // The lists are compared in order, so a new switch has to be added here at the same position.
    // The language comes after the fixed switches, and --no-sandbox follows it when asked for.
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
    // The folder lies below the per-user data location, so it moves with whatever that location is
    // for the running process.
    QCOMPARE(CefManager::cachePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/qcefcache"));
    QCOMPARE(CefManager::renderProcessPath(QStringLiteral("/opt/tour")), QStringLiteral("/opt/tour/ZLVCefRender"));
}

ZLV_TEST_GUILESS_MAIN(TestCefPageBridge)
#include "tst_cefpagebridge.moc"
