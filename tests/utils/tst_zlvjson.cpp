#include "zlvjson.h"

#include <QtTest>

#include <limits>
#include <memory>

#include "zlvtestmain.h"

// Qt Test runs the private slots and finds a table by the test's name plus _data, so the two have
// to be renamed together. The helpers sit in a plain private section, which keeps them from being
// run as tests.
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
        // The halves join as 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600, which is the four bytes f0
        // 9f 98 80. Converting each half by itself would give invalid UTF-8.
        QTest::newRow("surrogate pair") << QByteArray("\"\\ud83d\\ude00\"") << QByteArray("\"\xf0\x9f\x98\x80\"");
        // Half a pair is no character and has no valid UTF-8 form, so the escape has to survive as
        // written.
        QTest::newRow("lone surrogate stays") << QByteArray("\"\\ud83dx\"") << QByteArray("\"\\ud83dx\"");
        QTest::newRow("control stays escaped") << QByteArray("\"\\u0001\\n\"") << QByteArray("\"\\u0001\\n\"");
        QTest::newRow("escaped backslash then u") << QByteArray("\"\\\\u00e9\"") << QByteArray("\"\\\\u00e9\"");
        QTest::newRow("quote stays") << QByteArray("\"a\\\"b\"") << QByteArray("\"a\\\"b\"");
        // The input ends after two of the four hex digits: it must come back unchanged, without a
        // read past the end.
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
        // The enum travels as an int, a type the test table can hold, and is cast back where it is
        // used. The streamed type has to match the column's exactly.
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
        // The library keeps object members sorted by key, so alpha comes first although zeta was
        // set first.
        QVERIFY(bytes.indexOf("\"alpha\"") < bytes.indexOf("\"zeta\""));
        if (ZLVJson::Indent(indent) == ZLVJson::Indent::ThreeSpaces)
            QVERIFY(bytes.contains("\n   \"alpha\" : 1"));
        else
            QVERIFY(bytes.contains("\n\t\"alpha\" : 1"));
        Json::Value back;
        QVERIFY(ZLVJson::parse(bytes, &back));
        QCOMPARE(back, root);
    }

    // The styled text is written by our own writer; it must give exactly
    // the library's styled form with raw UTF-8, which every stored file has.
    void styledTextMatchesTheLibrary_data()
    {
        QTest::addColumn<QByteArray>("document"); // parsed into the value under test
        QTest::newRow("scalar") << QByteArray("42");
        QTest::newRow("string root") << QByteArray("\"a\"");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("nested") << QByteArray(
            "{\"b\":{\"c\":{\"d\":[{\"e\":1},{}],\"f\":{}}},\"a\":[[],{},[1]],\"z\":null}");
        QTest::newRow("empty members") << QByteArray("{\"list\":[],\"map\":{},\"s\":\"\"}");
        // 5000000000 does not fit 32 bits, so the row also covers a wide integer inside a one-line
        // array.
        QTest::newRow("short numbers on one line") << QByteArray("{\"p\":[1,2,3,-4,5000000000,1.5]}");
        QTest::newRow("array of empty containers") << QByteArray("[[],{},[],null,true,false]");
        QTest::newRow("reals") << QByteArray(
            "[0.0,-0.0,1.0,0.1,1e300,-2.5e-300,123456789.125,3.141592653589793,1e16,1e17,0.30000000000000004]");
        // The largest and smallest signed 64-bit values and the largest unsigned one: the last
        // fits no signed type and must not turn negative.
        QTest::newRow("big integers") << QByteArray("[9223372036854775807,-9223372036854775808,18446744073709551615]");
        QTest::newRow("strings with escapes") << QByteArray(
            "{\"q\":\"say \\\"hi\\\" \\\\ path/to\",\"c\":\"\\b\\f\\n\\r\\t\\u0001\\u001f\\u007f\"}");
        QTest::newRow("non-ASCII") << QStringLiteral(
            "{\"全景\":\"Führung 見 😀\",\"k\":[\"é\",\"中文\"]}").toUtf8();
        QTest::newRow("escaped surrogates") << QByteArray("[\"\\ud83d\\ude00\",\"\\u00e9\"]");
        QTest::newRow("key with escapes") << QByteArray("{\"a\\\"b\":1,\"tab\\tkey\":2}");
    }
    void styledTextMatchesTheLibrary()
    {
        QFETCH(QByteArray, document);
        Json::Value value;
        QVERIFY(ZLVJson::parse(document, &value));
        compareWithLibrary(value);
        // The same value inside an object and inside an array, one level deeper.
        Json::Value wrapped(Json::objectValue);
        // A value after a key and a value as an array element start at different places in the
        // line, so both positions are compared as well as the bare root.
        wrapped["inner"] = value;
        wrapped["list"].append(value);
        wrapped["list"].append(value);
        compareWithLibrary(wrapped);
    }

    // Arrays go on one line only while that line stays shorter than 74
    // characters: arrays built to each side of the limit.
    void styledTextArrayLineLimits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lineLength"); // of "[ ... ]" on one line
        // Crosses each count with two lengths below the limit and two from 74 on, giving 16 rows.
        for (int count : {1, 2, 3, 10})
            for (int lineLength : {72, 73, 74, 75})
                QTest::addRow("%d strings, %d characters", count, lineLength) << count << lineLength;
    }
    void styledTextArrayLineLimits()
    {
        QFETCH(int, count);
        QFETCH(int, lineLength);
        // count-1 strings "x" and a last one that makes up the length.
        const int lastLength = lineLength - 4 - 2 * (count - 1) - 3 * (count - 1) - 2;
        Json::Value array(Json::arrayValue);
        for (int i = 1; i < count; ++i)
            array.append("x");
        array.append(std::string(size_t(lastLength), 'y'));
        Json::Value root(Json::objectValue);
        root["strings"] = array;
        compareWithLibrary(array);
        compareWithLibrary(root);
        // True when the first line break is also the last character, so the whole array stands on
        // one line with its closing newline.
        const bool oneLine = ZLVJson::toStyledString(array).find('\n') + 1 == ZLVJson::toStyledString(array).size();
        QCOMPARE(oneLine, lineLength < 74);
    }

    // Values the parser never makes but code can: sparse arrays, text that is
    // not valid UTF-8, NUL characters, keys with NUL, non-finite reals.
    void styledTextMatchesTheLibraryOnBuiltValues()
    {
        Json::Value sparse(Json::arrayValue);
        // Setting only indexes 3 and 7 gives an array of size 8 whose gaps read as null, so a
        // writer that walks stored elements alone would lose six entries.
        sparse[3] = 2;
        sparse[7] = "x";
        compareWithLibrary(sparse);

        Json::Value odd(Json::arrayValue);
        // Covers cut-off sequences, a code beyond U+10FFFF, an encoded surrogate, an overlong NUL
        // and stray bytes, beside valid text such as U+10FFFF itself. The explicit length 3 keeps
        // the NUL, where the plain constructor would stop at it.
        for (const std::string& text : {std::string("a\0b", 3), std::string("\xc3"), std::string("\xe4\xb8"),
                                        std::string("\xf7\xbf\xbf\xbf"), std::string("\xf4\x8f\xbf\xbf"),
                                        std::string("\xed\xa0\x80"), std::string("\xc0\x80"), std::string("\xff\xfe"),
                                        std::string("\x80x"), std::string("ok \xe2\x82\xac end")})
            odd.append(text);
        // JSON has no notation for these three, so the library's own choice of text is the
        // reference.
        odd.append(std::numeric_limits<double>::quiet_NaN());
        odd.append(std::numeric_limits<double>::infinity());
        odd.append(-std::numeric_limits<double>::infinity());
        compareWithLibrary(odd);

        Json::Value keys(Json::objectValue);
        keys[std::string("k\0z", 3)] = 1;
        keys[std::string("\xc3\xa9")] = 2;
        keys[""] = 3;
        compareWithLibrary(keys);
    }

    // Documents with comments are laid out by the library.
    void styledTextKeepsComments()
    {
        Json::Value root;
        Json::CharReaderBuilder builder;
        // Without this setting the reader drops the comments and the value would take the ordinary
        // path.
        builder["collectComments"] = true;
        // newCharReader hands over ownership of the reader, so the smart pointer has to delete it.
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        const std::string text = "{ // first\n \"a\" : [1, 2], /* second */ \"b\" : \"\xc3\xa9\" }";
        QVERIFY(reader->parse(text.data(), text.data() + text.size(), &root, nullptr));
        compareWithLibrary(root);
        QVERIFY(ZLVJson::toStyledString(root).find("// first") != std::string::npos);
    }

    void parseReportsErrors()
    {
        Json::Value root;
        QString error;
        QVERIFY(!ZLVJson::parse("{\"a\": ", &root, &error));
        QVERIFY(!error.isEmpty());
    }

    // Documents from outside: none of them may throw out of the parser, and
    // each that is too deep or too long is refused with a reason.
    void boundedParseRefusesWithoutThrowing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        // The innermost pair stays empty: depth 2 gives "[[]]".
        const auto nested = [](int depth, char open, char close) {
            return QByteArray(depth, open) + QByteArray(depth, close);
        };
        QByteArray objects;
        // Each round opens one more object as the value of "a"; the 1 and 5000 closing braces then
        // complete a well-formed document, so depth is the only ground for refusal.
        for (int i = 0; i < 5000; ++i)
            objects += "{\"a\":";
        objects += "1" + QByteArray(5000, '}');

        QTest::newRow("5000 nested arrays") << nested(5000, '[', ']') << false;
        QTest::newRow("5000 nested objects") << objects << false;
        QTest::newRow("5000 open arrays, never closed") << QByteArray(5000, '[') << false;
        QTest::newRow("65 nested arrays") << nested(65, '[', ']') << false;
        QTest::newRow("64 nested arrays") << nested(64, '[', ']') << true;
        // The escaped quote does not end the string. A depth count that missed this, or counted
        // brackets in strings, would go wrong here.
        QTest::newRow("brackets inside a string") << QByteArray("{\"a\":\"" + QByteArray(5000, '[') + "\\\"\"}")
                                                  << true;
        // With its two quotes the text is 1048578 bytes, two over 1024 * 1024.
        QTest::newRow("larger than a MiB") << QByteArray("\"" + QByteArray(1024 * 1024, 'x') + "\"") << false;
        // 3e21 is above the largest unsigned 64-bit value, about 1.8e19, yet it is valid JSON and
        // has to parse.
        QTest::newRow("number beyond any integer") << QByteArray("{\"resultCode\":3000000000000000000000}") << true;
    }

    void boundedParseRefusesWithoutThrowing()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        Json::Value root;
        QString error;
        QCOMPARE(ZLVJson::parseBounded(text, &root, &error), accepted);
        // The error text is empty exactly when the document was accepted, so a refusal without a
        // reason fails too.
        QCOMPARE(error.isEmpty(), accepted);
    }

    // The unbounded parser reports the library's stack limit as an error.
    void parseOfADeepDocumentDoesNotThrow()
    {
        Json::Value root;
        QString error;
        QVERIFY(!ZLVJson::parse(QByteArray(1001, '[') + QByteArray(1001, ']'), &root, &error));
        QVERIFY(!error.isEmpty());
    }

    // Deep documents make the library throw; they are refused instead, and
    // brackets in strings and comments do not count.
    void parseRefusesDeepNesting_data()
    {
        // The two rows at the limit follow this constant, while the first rows use fixed depths.
        // Raising it to 1001 or more would make "1001 arrays" contradict "at the limit".
        const int limit = ZLVJson::MaxNesting;
        const auto nested = [](int depth, const QByteArray& open, const QByteArray& close) {
            // The 0 in the middle gives the innermost object member its value: depth 2 of
            // "{\"a\":" becomes {"a":{"a":0}}.
            return open.repeated(depth) + "0" + close.repeated(depth);
        };
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1001 arrays") << nested(1001, "[", "]") << false;
        QTest::newRow("1000 objects") << nested(1000, "{\"a\":", "}") << false;
        QTest::newRow("100000 arrays, unclosed") << QByteArray(100000, '[') << false;
        QTest::newRow("deep inside a member") << "{\"groups\":" + nested(1001, "[", "]") + "}" << false;
        QTest::newRow("at the limit") << nested(limit, "[", "]") << true;
        QTest::newRow("one past the limit") << nested(limit + 1, "[", "]") << false;
        // After the escaped quote the three braces are still inside the string, so the real depth
        // is 1.
        QTest::newRow("brackets in a string") << "[\"" + QByteArray(5000, '[') + "\\\"{{{\"]" << true;
        QTest::newRow("brackets in comments")
            << "/* " + QByteArray(5000, '{') + " */ [1, // " + QByteArray(5000, '[') + "\n 2]" << true;
    }
    void parseRefusesDeepNesting()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        Json::Value root;
        QString error;
        QCOMPARE(ZLVJson::parse(text, &root, &error), accepted);
        QCOMPARE(error.isEmpty(), accepted);
    }

private:
    // Both indentations against the library's styled writer followed by the
    // raw UTF-8 pass (and, for tabs, three blanks of indentation made a tab).
    static void compareWithLibrary(const Json::Value& value)
    {
        // A failed comparison below leaves only this helper, so the calling test carries on with
        // its next statement.
        const std::string library = ZLVJson::unescapeNonAscii(Json::StyledWriter().write(value));
        QCOMPARE(QByteArray::fromStdString(ZLVJson::toStyledString(value, ZLVJson::Indent::ThreeSpaces)),
                 QByteArray::fromStdString(library));
        QCOMPARE(QByteArray::fromStdString(ZLVJson::toStyledString(value, ZLVJson::Indent::Tab)),
                 QByteArray::fromStdString(threeBlanksToTabs(library)));
    }

    // Turns the indentation of each line into tabs, one per three blanks, and leaves blanks
    // further along the line alone, such as those around a colon or within a string.
    static std::string threeBlanksToTabs(const std::string& text)
    {
        std::string out;
        size_t lineStart = 0;
        while (lineStart < text.size()) {
            size_t lineEnd = text.find('\n', lineStart);
            // The end includes the line break, which is thus copied with its line; a last line
            // without one ends at the end of the text.
            lineEnd = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
            size_t blanks = 0;
            while (lineStart + blanks < lineEnd && text[lineStart + blanks] == ' ')
                ++blanks;
            // Whole groups only: 7 leading blanks give 2 tabs, and the copy below starts after 6
            // characters, which keeps the seventh blank.
            out.append(blanks / 3, '\t');
            out.append(text, lineStart + blanks / 3 * 3, lineEnd - lineStart - blanks / 3 * 3);
            lineStart = lineEnd;
        }
        return out;
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file;
// without it the class has no meta-object code to link.
ZLV_TEST_GUILESS_MAIN(TestZlvJson)
#include "tst_zlvjson.moc"
