/*
 * Sorts links and bare ids into the kinds VideoAddress knows, for the home edition and the other
 * one. Rows whose answer must not depend on the edition are generated for both, while page and id
 * forms are listed for one edition each. Every row goes through the same single comparison.
 */
#include "videoaddress.h"
#include "zlvtestmain.h"

class TestVideoAddress : public QObject
{
    Q_OBJECT
private slots:
    void kindOf_data();
    void kindOf();
};

void TestVideoAddress::kindOf_data()
{
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("kind");

    for (const bool home : {true, false}) {
        const char* edition = home ? "home" : "other";
        // The return type is spelled out because a plain lambda would return QTestData by value,
        // while the cells must be streamed into the row that newRow created. Tags come out as
        // "home: empty" or "other: empty", which keeps them distinct.
        const auto row = [edition](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(edition), QLatin1String(what))));
        };
        // A link of blanks alone counts as empty.
        row("empty") << home << QStringLiteral("  ") << int(VideoAddress::Empty);
        row("mp4 file") << home << QStringLiteral("https://cdn.example.org/trailer.mp4") << int(VideoAddress::VideoFile);
        // One row covers three things: blanks around the link, mixed case in the extension and a
        // query after it.
        row("webm file with a query") << home << QStringLiteral(" http://cdn.example.org/a/b.WebM?x=1 ")
                                      << int(VideoAddress::VideoFile);
        row("a file name alone") << home << QStringLiteral("trailer.mp4") << int(VideoAddress::Unplayable);
        row("another scheme") << home << QStringLiteral("ftp://cdn.example.org/a.mp4") << int(VideoAddress::Unplayable);
        row("another site's page") << home << QStringLiteral("https://video.example.org/watch/123")
                                   << int(VideoAddress::Unplayable);
    }
    QTest::newRow("home: page") << true << QStringLiteral("https://v.example.org/v_show/id_XNDk2MTU2MDA4==.html")
                                << int(VideoAddress::ServicePage);
    QTest::newRow("home: bare id") << true << QStringLiteral("XNDk2MTU2MDA4") << int(VideoAddress::ServiceId);
    QTest::newRow("home: bare id with its end") << true << QStringLiteral("XNDk2MTU2MDA4==")
                                                << int(VideoAddress::ServiceId);
    // The same link is a ServicePage in the other edition, so the answer here depends on the home
    // flag alone.
    QTest::newRow("home: the other service's page") << true << QStringLiteral("https://www.example.org/watch?v=dQw4w9WgXcQ")
                                                    << int(VideoAddress::Unplayable);
    QTest::newRow("other: page") << false << QStringLiteral("https://www.example.org/watch?v=dQw4w9WgXcQ")
                                 << int(VideoAddress::ServicePage);
    QTest::newRow("other: short page") << false << QStringLiteral("https://ex.example/dQw4w9WgXcQ")
                                       << int(VideoAddress::ServicePage);
    // Text after the id makes the page unplayable, although the same link without "&t=30" is
    // accepted.
    QTest::newRow("other: page with more after the id")
        << false << QStringLiteral("https://www.example.org/watch?v=dQw4w9WgXcQ&t=30") << int(VideoAddress::Unplayable);
    QTest::newRow("other: bare id") << false << QStringLiteral("dQw4w9WgXcQ") << int(VideoAddress::ServiceId);
    QTest::newRow("other: id too short") << false << QStringLiteral("dQw4w9") << int(VideoAddress::Unplayable);
}

void TestVideoAddress::kindOf()
{
    QFETCH(bool, home);
    QFETCH(QString, link);
    QFETCH(int, kind);
    // Both sides are compared as int, the type the kind column holds.
    QCOMPARE(int(VideoAddress::kindOf(link, home)), kind);
}

ZLV_TEST_GUILESS_MAIN(TestVideoAddress)
#include "tst_videoaddress.moc"
