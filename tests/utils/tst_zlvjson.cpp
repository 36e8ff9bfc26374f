#include "zlvjson.h"

#include <QtTest>

#include "zlvtestmain.h"

class TestZlvJson : public QObject
{
    Q_OBJECT

private slots:
    void unescape_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain ascii") << QByteArray("\"abc\"") << QByteArray("\"abc\"");
        QTest::newRow("two-byte") << QByteArray("\"\\u00e9\"") << QByteArray("\"\xc3\xa9\"");
        QTest::newRow("three-byte") << QByteArray("\"\\u4e2d\\u6587\"") << QByteArray("\"\xe4\xb8\xad\xe6\x96\x87\"");
        QTest::newRow("surrogate pair") << QByteArray("\"\\ud83d\\ude00\"") << QByteArray("\"\xf0\x9f\x98\x80\"");
        QTest::newRow("lone surrogate stays") << QByteArray("\"\\ud83dx\"") << QByteArray("\"\\ud83dx\"");
        QTest::newRow("control stays escaped") << QByteArray("\"\\u0001\\n\"") << QByteArray("\"\\u0001\\n\"");
        QTest::newRow("escaped backslash then u") << QByteArray("\"\\\\u00e9\"") << QByteArray("\"\\\\u00e9\"");
        QTest::newRow("quote stays") << QByteArray("\"a\\\"b\"") << QByteArray("\"a\\\"b\"");
        QTest::newRow("truncated escape") << QByteArray("\"\\u00") << QByteArray("\"\\u00");
    }
    void unescape()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(ZLVJson::unescapeNonAscii(written.toStdString())), expected);
    }

    // Whatever the writer produces must read back to the same value.
    void roundTripKeepsTextAndLayout_data()
    {
        QTest::addColumn<int>("indent");
        QTest::newRow("three spaces") << int(ZLVJson::Indent::ThreeSpaces);
        QTest::newRow("tab") << int(ZLVJson::Indent::Tab);
    }
    void roundTripKeepsTextAndLayout()
    {
        QFETCH(int, indent);
        Json::Value root;
        root["zeta"] = ZLVJson::fromQString(QStringLiteral("全景 \"tour\" \\ é 😀\t"));
        root["alpha"] = 1;
        root["list"].append(Json::Value(2.5));
        const QByteArray bytes = ZLVJson::toStyledBytes(root, ZLVJson::Indent(indent));
        QVERIFY(!bytes.contains("\\u"));
        QVERIFY(bytes.contains(QStringLiteral("全景").toUtf8()));
        QVERIFY(bytes.indexOf("\"alpha\"") < bytes.indexOf("\"zeta\""));
        if (ZLVJson::Indent(indent) == ZLVJson::Indent::ThreeSpaces)
            QVERIFY(bytes.contains("\n   \"alpha\" : 1"));
        else
            QVERIFY(bytes.contains("\n\t\"alpha\" : 1"));
        Json::Value back;
        QVERIFY(ZLVJson::parse(bytes, &back));
        QCOMPARE(back, root);
    }

    void parseReportsErrors()
    {
        Json::Value root;
        QString error;
        QVERIFY(!ZLVJson::parse("{\"a\": ", &root, &error));
        QVERIFY(!error.isEmpty());
    }
};

ZLV_TEST_GUILESS_MAIN(TestZlvJson)
#include "tst_zlvjson.moc"
