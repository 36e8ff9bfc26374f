/*
 * Checks the two steps that turn a tour's configuration into text for the player: scrambling the
 * bytes in place, then Base64. The scrambler maps the halves of each byte and, for each full block
 * of 26 bytes, also moves the bytes about; the tests take these apart by choosing lengths below 26
 * or bytes the mapping leaves alone. The last two tests compare the encoder with the player's
 * side, through a shared file of vectors and by running the player's decoder in Node.js. The
 * latter is skipped where node is not found.
 */
#include "tourconfigcodec.h"

#include "zlvtestmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QByteArray encoded(const QByteArray& text)
{
    // encodeTourConfig() scrambles its argument, so it gets a copy and the caller's text stays as
    // it was.
    QByteArray copy = text;
    return encodeTourConfig(copy);
}

QByteArray scrambled(QByteArray text)
{
    // data() detaches the by-value copy from the caller's bytes before they are written over. The
    // buffer also ends in a zero byte, where the scrambler stops.
    scrambleTourConfig(text.data());
    return text;
}

// Deterministic bytes without zero bytes (the scrambler stops at the first).
QByteArray pseudoRandomText(int length, quint32 seed)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The top byte is brought into 1 to 255: 0 gives 1, 254 gives 255, and 255 wraps round to
        // 1.
        bytes[i] = static_cast<char>((seed >> 24) % 255 + 1);
    }
    return bytes;
}

} // namespace

class TestTourConfigCodec : public QObject
{
    Q_OBJECT
private slots:
    void nibbleStep_data();
    void nibbleStep();
    void nibbleStepIsItsOwnInverse();
    void blocksAndTail();
    void base64MatchesStandard_data();
    void base64MatchesStandard();
    void emptyAndNullInput();
    void sharedVectors();
    void roundTripThroughPlayerDecoder();
};

void TestTourConfigCodec::nibbleStep_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    // The halves map separately: 7 becomes D and B stays, so 7B gives DB. Likewise 2 becomes 8 and
    // C becomes 3 in the row 2C.
    QTest::newRow("7B") << 0x7B << 0xDB;
    QTest::newRow("22") << 0x22 << 0x88;
    QTest::newRow("2C") << 0x2C << 0x83;
    QTest::newRow("37") << 0x37 << 0xCD;
    QTest::newRow("fixed 11") << 0x11 << 0x11;
    QTest::newRow("fixed 45") << 0x45 << 0x45;
    QTest::newRow("fixed 61") << 0x61 << 0x61;
    QTest::newRow("fixed 9A") << 0x9A << 0x9A;
    QTest::newRow("fixed EF") << 0xEF << 0xEF;
    QTest::newRow("fixed FF") << 0xFF << 0xFF;
}

void TestTourConfigCodec::nibbleStep()
{
    QFETCH(int, in);
    QFETCH(int, out);
    // Short texts get only the nibble step; the byte is checked at every place.
    const QByteArray text(5, static_cast<char>(in));
    QCOMPARE(scrambled(text), QByteArray(5, static_cast<char>(out)));
}

void TestTourConfigCodec::nibbleStepIsItsOwnInverse()
{
    QByteArray all;
    // Zero is left out because it would end the text. The 255 values make ten pieces of 25 and a
    // last one of 5.
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    // In pieces of 25 bytes: no block step applies.
    for (int start = 0; start < all.size(); start += 25) {
        const QByteArray piece = all.mid(start, 25);
        QCOMPARE(scrambled(scrambled(piece)), piece);
        // Guards against a scrambler that does nothing, which would also pass the comparison
        // above.
        if (piece.size() > 4)
            QVERIFY(scrambled(piece) != piece);
    }
}

void TestTourConfigCodec::blocksAndTail()
{
    // Output place k takes input byte P[k]: check with bytes that keep their
    // value under the nibble map (0x41, 0x45, 0x51, 0x54, ... are fixed).
    const int P[26] = {16, 0, 18, 6, 2, 19, 20, 9, 3, 17, 23, 12, 13, 22, 1, 10, 4, 5, 21, 7, 11, 14, 24, 15, 25, 8};
    const char fixedPoints[] = {0x11, 0x14, 0x15, 0x16, 0x19, 0x1A, 0x1B, 0x1E, 0x41, 0x44, 0x45, 0x46, 0x49,
                                0x4A, 0x4B, 0x4E, 0x51, 0x54, 0x55, 0x56, 0x59, 0x5A, 0x5B, 0x5E, 0x61, 0x64};
    const QByteArray block(fixedPoints, 26);
    QCOMPARE(scrambled(block.left(25)), block.left(25)); // they really are fixed points
    const QByteArray moved = scrambled(block);
    // For example, P[0] is 16, so the first output byte is the block's byte 16, which is 0x51. The
    // 26 bytes all differ, so a byte in the wrong place shows.
    for (int k = 0; k < 26; ++k)
        QCOMPARE(moved.at(k), block.at(P[k]));

    // Two blocks and a tail of one: each block moves on its own, the tail
    // keeps its nibble-step value (0x22 -> 0x88).
    const QByteArray twoBlocksAndTail = block + block + QByteArray("\x22", 1);
    const QByteArray out = scrambled(twoBlocksAndTail);
    QCOMPARE(out.left(26), moved);
    QCOMPARE(out.mid(26, 26), moved);
    QCOMPARE(out.right(1), QByteArray("\x88", 1));
}

void TestTourConfigCodec::base64MatchesStandard_data()
{
    QTest::addColumn<int>("length");
    // Every remainder by three occurs, and so each kind of padding: 25 leaves 1, 26 leaves 2, 27
    // leaves 0.
    for (int length : {1, 2, 3, 4, 5, 6, 25, 26, 27, 1000, 4097})
        QTest::newRow(qPrintable(QString::number(length))) << length;
}

void TestTourConfigCodec::base64MatchesStandard()
{
    QFETCH(int, length);
    QByteArray bytes(length, Qt::Uninitialized);
    // The first zero byte is at i = 145 (145 * 37 + 11 = 5376 = 21 * 256), so just the lengths
    // 1000 and 4097 contain one. base64Encode() takes a length and must carry on past it.
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 37 + 11) & 0xff); // zero bytes included
    const QByteArray out = base64Encode(reinterpret_cast<const unsigned char*>(bytes.constData()), length);
    QCOMPARE(out, bytes.toBase64());
    QVERIFY(!out.contains('\n'));
    const QByteArray padding = length % 3 == 1 ? "==" : length % 3 == 2 ? "=" : "";
    QVERIFY(out.endsWith(padding));
    QCOMPARE(out.count('='), padding.size());
}

void TestTourConfigCodec::emptyAndNullInput()
{
    QCOMPARE(encoded(QByteArray()), QByteArray());
    QCOMPARE(encoded(QByteArray("")), QByteArray());
    QCOMPARE(scrambleTourConfig(nullptr), static_cast<char*>(nullptr));
    char empty[1] = {0};
    QCOMPARE(scrambleTourConfig(empty), empty);
    QCOMPARE(empty[0], '\0');
    QCOMPARE(base64Encode(nullptr, 0), QByteArray());

    // The Part's own example.
    QCOMPARE(encoded("abc"), QByteArray("YWhs"));

    // The text is scrambled in place.
    QByteArray text("abc");
    // Called directly, as encoded() would change only its own copy. The b is 0x62 and becomes
    // 0x68, an h; the c is 0x63 and becomes 0x6C, an l.
    encodeTourConfig(text);
    QCOMPARE(text, QByteArray("ahl"));
}

void TestTourConfigCodec::sharedVectors()
{
    QFile file(QStringLiteral(ZLV_SOURCE_DIR "/player/test/vectors.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonArray vectors = QJsonDocument::fromJson(file.readAll()).object().value("vectors").toArray();
    // Without this, a file that fails to parse would give an empty array and the loop would check
    // nothing.
    QVERIFY(vectors.size() >= 6);
    for (const QJsonValue& value : vectors) {
        const QJsonObject vector = value.toObject();
        const QByteArray text = vector.value("text").toString().toUtf8();
        // Compares the byte length first, so that a text read wrongly is told apart from a wrong
        // encoding.
        QCOMPARE(text.size(), vector.value("utf8Length").toInt());
        QCOMPARE(QString::fromLatin1(encoded(text)), vector.value("encoded").toString());
    }
}

void TestTourConfigCodec::roundTripThroughPlayerDecoder()
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        QSKIP("node is not installed");

    QList<QByteArray> texts;
    texts << QByteArray("{}") << QByteArray("x") << QString::fromUtf8("{\"title\":\"展厅 Café 😀\"}").toUtf8();
    // Lengths just below, at and just above one, two and three blocks of 26, then longer ones. The
    // length is also the seed, so the texts differ.
    for (int length : {25, 26, 27, 51, 52, 53, 77, 78, 79, 1000, 65537})
        texts << pseudoRandomText(length, static_cast<quint32>(length));
    // A styled configuration of realistic size.
    QByteArray config = "{\n   \"params\" : {\n      \"scenesArr\" : [\n";
    for (int i = 0; i < 300; ++i)
        config += "         { \"sceneId\" : " + QByteArray::number(1001 + i) + ", \"sceneName\" : \"场景 " +
                  QByteArray::number(i) + "\" },\n";
    config += "      ]\n   }\n}\n";
    texts << config;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QJsonArray inputs;
    // Base64 is plain ASCII, so even the random bytes can travel as JSON strings.
    for (const QByteArray& text : qAsConst(texts))
        inputs.append(QString::fromLatin1(encoded(text)));
    QFile inputFile(dir.filePath("inputs.json"));
    QVERIFY(inputFile.open(QIODevice::WriteOnly));
    inputFile.write(QJsonDocument(inputs).toJson(QJsonDocument::Compact));
    // Closing writes out the buffered bytes before node reads the file.
    inputFile.close();

    // The decoder is an ES module; the script hands back each decoded text
    // as the hex of its UTF-8 bytes, so that any byte compares exactly.
    const QString decoder = QUrl::fromLocalFile(QStringLiteral(ZLV_SOURCE_DIR "/player/src/configcodec.js")).toString();
    QFile script(dir.filePath("decode.mjs"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral(
        "import { readFileSync } from 'node:fs';\n"
        "import { unscrambleBytes } from '%1';\n"
        "const inputs = JSON.parse(readFileSync(process.argv[2], 'utf8'));\n"
        "const out = inputs.map((b64) => Buffer.from(unscrambleBytes(Uint8Array.from(Buffer.from(b64, 'base64')))).toString('hex'));\n"
        "process.stdout.write(JSON.stringify(out));\n").arg(decoder).toUtf8());
    script.close();

    QProcess process;
    process.start(node, {script.fileName(), inputFile.fileName()});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonArray decoded = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // Output that is not valid JSON gives an empty array and stops here, before the loop uses the
    // indexes.
    QCOMPARE(decoded.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(QByteArray::fromHex(decoded.at(i).toString().toLatin1()), texts.at(i));

    // And the player's text decoder reads the configuration back as UTF-8 JSON.
    QFile textScript(dir.filePath("decodetext.mjs"));
    QVERIFY(textScript.open(QIODevice::WriteOnly));
    textScript.write(QStringLiteral(
        "import { readFileSync } from 'node:fs';\n"
        "import { decodeConfig } from '%1';\n"
        "process.stdout.write(JSON.stringify(decodeConfig(readFileSync(process.argv[2], 'latin1'))));\n")
                         .arg(decoder).toUtf8());
    textScript.close();
    QFile configFile(dir.filePath("config.txt"));
    QVERIFY(configFile.open(QIODevice::WriteOnly));
    configFile.write(encoded(QString::fromUtf8("{\"title\":\"展厅 Café\",\"n\":[1,2,3]}").toUtf8()));
    configFile.close();
    // The same QProcess can start again because the first run has finished.
    process.start(node, {textScript.fileName(), configFile.fileName()});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonObject object = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QCOMPARE(object.value("title").toString(), QString::fromUtf8("展厅 Café"));
    QCOMPARE(object.value("n").toArray().size(), 3);
}

ZLV_TEST_GUILESS_MAIN(TestTourConfigCodec)
#include "tst_tourconfigcodec.moc"
