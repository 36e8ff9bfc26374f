/*
 * Tests how HotspotFileFormat turns hotspots into JSON objects and back. Input comes either from
 * JSON text through parseText() or from filledHotspot(), whose result is written out first;
 * readBack() then reads it with chosen options, scene and error string. The tests cover full round
 * trips, custom icon lookup, the type codes of older files, and input that is missing, malformed
 * or unsuitable as a file name. New hotspots draw ids from one shared counter, so the id tests
 * compare with an id drawn just before instead of a fixed number.
 */
#include "configdata.h"
#include "customhotspot.h"
#include "filereadcontext.h"
#include "hotspotfileformat.h"
#include "pdfhotspot.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "slidingdoorhotspot.h"
#include "streetviewhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"
#include "zlvjson.h"

#include <QtTest>

#include <memory>

#include "zlvtestmain.h"

namespace {

using HotspotPtr = std::unique_ptr<AbstractHotspot>;

Json::Value parseText(const char* text)
{
    // A fixture that fails to parse gives a warning and the test goes on with whatever the value
    // holds, so look for this message first when a later check fails oddly.
    Json::Value value;
    if (!ZLVJson::parse(QByteArray(text), &value))
        qWarning() << "fixture is not JSON:" << text;
    return value;
}

// Through the styled text and back, as a saved file would be.
Json::Value throughFile(const Json::Value& value)
{
    Json::Value back;
    ZLVJson::parse(ZLVJson::toStyledBytes(value), &back);
    return back;
}

// Takes ownership of the raw pointer read() returns. The result is null when the element is
// refused, so tests that expect a refusal check the pointer and the others go on to use it. By
// default the scene is an empty object, which offers no view to fall back on.
HotspotPtr readBack(const Json::Value& object, const HotspotReadOptions& options = HotspotReadOptions(),
                    const Json::Value& scene = Json::Value(Json::objectValue), QString* error = nullptr)
{
    return HotspotPtr(HotspotFileFormat::read(object, scene, options, error));
}

// A hotspot of the kind with every stored field away from its default.
HotspotPtr filledHotspot(int type)
{
    // The type must be a code that create() knows, 0 to 10, because the result is used without a
    // null check.
    HotspotPtr hp(HotspotFileFormat::create(type));
    AbstractHotspotData* d = hp->editHotspotData();
    d->style = 4;
    d->sceneId = 1003;
    d->pan = 12.75;
    d->tilt = -33.5;
    d->title = QString::fromUtf8("Hall \"A\" \\ 大厅");
    d->dynamic = false;
    // Kinds 9 and 10 keep no area or indicator in the file, so these fields stay at their defaults
    // for them.
    if (type != 9 && type != 10) {
        d->area = true;
        d->areaData = "1.5,2,3";
        d->index = "0,1,2";
        d->drawArray = "4,5";
        d->uv = "0.1,0.2";
        d->indicator = true;
        d->indicatorPos = QPoint(40, -12);
        d->offset = QPoint(3, 4);
    }
    // The casts below are unchecked, so each case must match the class create() builds for that
    // code. Kinds 9 and 10 are both handled as SlidingDoorHotspot, and the default case takes 5 to
    // 8 as CustomHotspot. A new kind needs a case of its own unless it is one of the link kinds.
    switch (type) {
    case 0: {
        auto* s = static_cast<TrunsSceneHotspot*>(hp.get())->editData();
        s->targetId = 1002;
        // writtenKeys() looks for this value and the field of view below in the styled text, so
        // change them together.
        s->targetPan = 90.5;
        s->targetTilt = 10;
        s->targetFov = 75;
        s->littlePlanet = true;
        break;
    }
    case 1:
    case 4:
    case 9:
    case 10:
        hp->addPhoto("one.jpg");
        hp->addPhoto(QString::fromUtf8("zwei ü.png"));
        if (type >= 9) {
            auto* s = static_cast<SlidingDoorHotspot*>(hp.get())->editData();
            // Gives eight different values from -2 to 6.75, none of them the default 0, so a lost
            // or swapped position shows up.
            for (int i = 0; i < 8; ++i)
                s->setPosition(i, i * 1.25 - 2);
            s->cyclic = true;
        }
        break;
    case 2: {
        auto* s = static_cast<TextExplainHotspot*>(hp.get())->editData();
        s->describe = "Line 1\nLine 2";
        // The default is true, so false is the value that proves the key is read.
        s->PopupMoreInfo = false;
        d->noPic = true;
        break;
    }
    case 3: {
        auto* s = static_cast<VedioLinkHotspot*>(hp.get())->editData();
        s->link = "https://v.example.invalid/id_abc==";
        s->code = "<iframe src=\"x.mp4\"></iframe>";
        s->localVideo = true;
        s->isPanoVideo = true;
        break;
    }
    default: {
        auto* s = static_cast<CustomHotspot*>(hp.get())->editData();
        s->url_target = true;
        s->link = "https://example.invalid/page";
        if (type == 5) {  // the other link kinds always show their link
            s->isUrl = false;
            s->code = "<embed>";
        }
        break;
    }
    }
    return hp;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the rows for the slot of the same name, which then runs once per row.
class TestHotspotFileFormat : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenKeys();
    void linkKindsReadOnlyTheirLink();

    void customIconFound();
    void customIconNotFound_data();
    void customIconNotFound();
    void customStyleWithoutIconIsWrittenAsStyle1();

    void olderFilesSwapTypeCodes_data();
    void olderFilesSwapTypeCodes();
    void typeErrors_data();
    void typeErrors();
    void loadContextCollectsErrors();

    void missingKeys();
    void sceneSwitchTakesTargetFromScene();
    void doorPositions_data();
    void doorPositions();
    void pictureNamesAreChecked();
    void unexpectedValueTypes();
    void loadedIdsAdvanceTheCounter();
};

void TestHotspotFileFormat::roundTrip_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type <= 10; ++type)
        QTest::newRow(qPrintable(AbstractHotspot::kindName(type))) << type;
}

// Compares two written forms rather than two hotspots: the original is written, passed through
// text, read and written again, and both texts must agree. This covers the fields write() stores
// without listing them per kind, so a new stored field is tested once filledHotspot() sets it.
void TestHotspotFileFormat::roundTrip()
{
    QFETCH(int, type);
    HotspotPtr original = filledHotspot(type);
    const Json::Value written = HotspotFileFormat::write(original.get());
    QString error;
    HotspotPtr loaded = readBack(throughFile(written), HotspotReadOptions(), Json::Value(Json::objectValue), &error);
    QVERIFY(loaded);
    QVERIFY(error.isEmpty());
    QCOMPARE(loaded->getType(), type);
    // Reading draws a new id first, so equal ids show that the stored one replaced it.
    QCOMPARE(loaded->getId(), original->getId());
    QCOMPARE(loaded->getPhotoList(), original->getPhotoList());
    // Everything the file holds comes back.
    QCOMPARE(QString::fromStdString(ZLVJson::toStyledString(HotspotFileFormat::write(loaded.get()))),
             QString::fromStdString(ZLVJson::toStyledString(written)));
}

void TestHotspotFileFormat::writtenKeys()
{
    TextExplainHotspot text;
    Json::Value json = HotspotFileFormat::write(&text);
    QCOMPARE(json["hotpint_id"].asInt(), text.getId());
    QCOMPARE(json["PopupMoreInfo"].asBool(), true);
    QCOMPARE(json["area"].asBool(), false);
    QCOMPARE(json["indicator"].asBool(), false);
    // Absence has to be tested with isMember(), because operator[] on a non-const Json::Value adds
    // a missing key as null. For the same reason none of these keys may be looked up with
    // operator[] earlier in the test.
    for (const char* key : {"pic", "active", "areaData", "index", "drawArray", "uv", "indicatorPos", "offset"})
        QVERIFY2(!json.isMember(key), key);

    SlidingDoorHotspot door;
    json = HotspotFileFormat::write(&door);
    QCOMPARE(json["pos"].size(), 8u);
    // Each array element is an object with one key that carries its own index, so element 5 holds
    // "pos5". This check comes before the lookup below, which would itself create the key.
    QVERIFY(json["pos"][5].isMember("pos5"));
    QVERIFY(json["pos"][5]["pos5"].isDouble());
    QVERIFY(json.isMember("cylic"));
    QVERIFY(!json.isMember("area"));
    QVERIFY(!json.isMember("indicator"));

    // These checks search the text because the number format and spacing exist only there. The
    // temporary hotspot lives until the end of this statement, long enough for write() to use it.
    const QByteArray styled = ZLVJson::toStyledBytes(HotspotFileFormat::write(filledHotspot(0).get()));
    QVERIFY(styled.contains("\"hotpint_target_pan\" : 90.5"));
    QVERIFY(styled.contains("\"hotpint_target_fov\" : 75.0"));  // reals keep a decimal point
    QVERIFY(styled.contains("\"indicatorPos\" : {"));
}

void TestHotspotFileFormat::linkKindsReadOnlyTheirLink()
{
    for (int type : {6, 7, 8}) {
        const Json::Value object = parseText(
            "{\"type\": 7, \"isUrl\": false, \"hotpint_code\": \"<embed>\", \"hotpint_vedio_link\": \"L\", \"url_target\": true}");
        // Replaces the fixture's type 7, so the three kinds read the same fields. Its "isUrl" and
        // "hotpint_code" must be ignored for them, while kind 5 below keeps both.
        Json::Value typed = object;
        typed["type"] = type;
        HotspotPtr hp = readBack(typed);
        const CustomHotspotData* d = static_cast<CustomHotspot*>(hp.get())->editData();
        QVERIFY(d->isUrl);
        QVERIFY(d->code.isEmpty());
        QCOMPARE(d->link, QString("L"));
        QVERIFY(d->url_target);
    }
    HotspotPtr custom = readBack(parseText("{\"type\": 5, \"isUrl\": false, \"hotpint_code\": \"<embed>\"}"));
    QVERIFY(!static_cast<CustomHotspot*>(custom.get())->getData()->isUrl);
    QCOMPARE(static_cast<CustomHotspot*>(custom.get())->getData()->code, QString("<embed>"));
}

void TestHotspotFileFormat::customIconFound()
{
    // Both icons have the same file names, so only the group, the first argument, can decide
    // between them. They are declared before the hotspot because it keeps a pointer to the icon it
    // finds and must not outlive it.
    IconCustomData otherGroup(2, "c.png", "c_on.png", false);
    IconCustomData link(5, "c.png", "c_on.png", true);
    HotspotReadOptions options;
    options.customIcons = {&otherGroup, &link};

    // A web page hotspot belongs to the link kinds' group 5.
    HotspotPtr hp = readBack(parseText(
        "{\"type\": 7, \"style\": -1, \"dynamic\": false, \"pic\": \"c.png\", \"active\": \"c_on.png\"}"), options);
    QCOMPARE(hp->getHotspotData()->customIcon, &link);
    QCOMPARE(hp->getHotspotData()->style, -1);
    QCOMPARE(hp->getHotspotData()->dynamic, true);  // the icon's flag

    const Json::Value written = HotspotFileFormat::write(hp.get());
    QCOMPARE(written["style"].asInt(), -1);
    QCOMPARE(ZLVJson::toQString(written["pic"]), QString("c.png"));
    QCOMPARE(ZLVJson::toQString(written["active"]), QString("c_on.png"));
}

// The first row has the right names but a kind outside group 2. The second differs in the active
// picture, and the third names no pictures. The last two match a listed icon exactly and must fail
// on the form of the name.
void TestHotspotFileFormat::customIconNotFound_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::newRow("other group") << QByteArray("{\"type\": 1, \"style\": -1, \"pic\": \"c.png\", \"active\": \"c_on.png\"}");
    QTest::newRow("other active") << QByteArray("{\"type\": 2, \"style\": -1, \"pic\": \"c.png\", \"active\": \"x.png\"}");
    QTest::newRow("no pictures") << QByteArray("{\"type\": 2, \"style\": -1}");
    QTest::newRow("climbing name") << QByteArray("{\"type\": 2, \"style\": -1, \"pic\": \"../c.png\", \"active\": \"c_on.png\"}");
    QTest::newRow("folder in name") << QByteArray("{\"type\": 2, \"style\": -1, \"pic\": \"sub/c.png\", \"active\": \"c_on.png\"}");
}

void TestHotspotFileFormat::customIconNotFound()
{
    QFETCH(QByteArray, object);
    // The settings hold icons with exactly these names, so only the checks
    // of group, names and safety can refuse them.
    IconCustomData plain(2, "c.png", "c_on.png", true);
    IconCustomData climbing(2, "../c.png", "c_on.png", true);
    IconCustomData folder(2, "sub/c.png", "c_on.png", true);
    HotspotReadOptions options;
    options.customIcons = {&plain, &climbing, &folder};

    HotspotPtr hp = readBack(parseText(object.constData()), options);
    QVERIFY(hp);
    QVERIFY(!hp->getHotspotData()->customIcon);
    // A lost custom icon falls back to style 1, whereas a missing "style" key reads as 0, as
    // missingKeys() shows.
    QCOMPARE(hp->getHotspotData()->style, 1);
}

// A custom-styled hotspot whose icon record is gone keeps its own values in
// the file instead of losing everything after "dynamic".
void TestHotspotFileFormat::customStyleWithoutIconIsWrittenAsStyle1()
{
    HotspotPtr hp = filledHotspot(2);
    // filledHotspot() sets no custom icon, so this gives a custom style with no picture names to
    // write.
    hp->setStyle(-1);
    QVERIFY(!hp->getHotspotData()->customIcon);
    const Json::Value written = HotspotFileFormat::write(hp.get());
    QCOMPARE(written["style"].asInt(), 1);
    QVERIFY(!written.isMember("pic"));
    QCOMPARE(ZLVJson::toQString(written["hotpint_describe"]), QString("Line 1\nLine 2"));
    QCOMPARE(written["area"].asBool(), true);
    QCOMPARE(hp->getHotspotData()->style, -1);  // writing leaves the model alone

    HotspotPtr loaded = readBack(throughFile(written));
    QCOMPARE(loaded->getHotspotData()->style, 1);
    QCOMPARE(static_cast<TextExplainHotspot*>(loaded.get())->getData()->describe, QString("Line 1\nLine 2"));
}

// "older" is the kind expected when the swap option is on. Codes 3 and 4 change places, and so do
// 5 and 6; the other codes listed stay as they are.
void TestHotspotFileFormat::olderFilesSwapTypeCodes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("older");
    QTest::newRow("switch") << 0 << 0;
    QTest::newRow("3 was the model") << 3 << 4;
    QTest::newRow("4 was the video") << 4 << 3;
    QTest::newRow("5 was street view") << 5 << 6;
    QTest::newRow("6 was custom") << 6 << 5;
    QTest::newRow("web") << 7 << 7;
}

void TestHotspotFileFormat::olderFilesSwapTypeCodes()
{
    QFETCH(int, stored);
    QFETCH(int, older);
    Json::Value object(Json::objectValue);
    object["type"] = stored;
    HotspotReadOptions options;
    // The same object is read with the option off and then on, so the difference comes from the
    // option and not from the data. A type alone is enough, since missing keys take defaults.
    QCOMPARE(readBack(object, options)->getType(), stored);
    options.swapOldTypeCodes = true;
    QCOMPARE(readBack(object, options)->getType(), older);
}

// An object with an unknown code is refused with a message. An element that is not an object is
// refused too, but with an empty message.
void TestHotspotFileFormat::typeErrors_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("error");
    QTest::newRow("code 11") << QByteArray("{\"type\": 11}") << "hotspot type error";
    QTest::newRow("negative code") << QByteArray("{\"type\": -1}") << "hotspot type error";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "";
    QTest::newRow("a number") << QByteArray("7") << "";
}

void TestHotspotFileFormat::typeErrors()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, error);
    // A starting text that read() would not produce shows that it sets the string in both cases,
    // even when it has nothing to report.
    QString reported = "untouched";
    QVERIFY(!readBack(parseText(element.constData()), HotspotReadOptions(), Json::Value(), &reported));
    QCOMPARE(reported, error);
}

// This overload takes its settings from the load context: olderFile turns on the code swap, so 3
// reads as 4. Messages gather in context.errors across calls, and the successful second read must
// add none.
void TestHotspotFileFormat::loadContextCollectsErrors()
{
    FileReadContext context;
    context.olderFile = true;
    QVERIFY(!HotspotFileFormat::read(parseText("{\"type\": 12}"), Json::Value(), &context));
    QCOMPARE(context.errors, QStringList{"hotspot type error"});
    HotspotPtr hp(HotspotFileFormat::read(parseText("{\"type\": 3}"), Json::Value(), &context));
    QCOMPARE(hp->getType(), 4);
    QCOMPARE(context.errors.size(), 1);
}

void TestHotspotFileFormat::missingKeys()
{
    // The temporary hotspot draws an id, so an id drawn later must be larger.
    const int before = TextExplainHotspot().getId();
    HotspotPtr hp = readBack(parseText("{\"type\": 2}"));
    const TextExplainHotspotData* d = static_cast<TextExplainHotspot*>(hp.get())->editData();
    QVERIFY(d->id > before);  // a fresh id, never 0
    QCOMPARE(d->style, 0);
    QCOMPARE(d->sceneId, 0);
    QCOMPARE(d->dynamic, false);
    QCOMPARE(d->title, QString());
    QVERIFY(d->PopupMoreInfo);
    QVERIFY(!d->area);
    QVERIFY(!d->indicator);

    // Without a type the object reads as kind 0, a scene switch, which makes the cast below valid.
    // Its target id then stays at -1.
    HotspotPtr nothing = readBack(Json::Value(Json::objectValue));
    QCOMPARE(nothing->getType(), 0);
    QCOMPARE(static_cast<TrunsSceneHotspot*>(nothing.get())->getData()->targetId, -1);
}

// When the hotspot stores no target view, it is taken from the scene object passed in. In the
// second read "hotpint_target_pan" is stored, so the scene is left out altogether: the field of
// view becomes the default 120 and not the scene's 100.
void TestHotspotFileFormat::sceneSwitchTakesTargetFromScene()
{
    const Json::Value scene = parseText("{\"pan\": 45.5, \"tilt\": -10.0, \"fov\": 100.0, \"littlePlanet\": true}");
    HotspotPtr hp = readBack(parseText("{\"type\": 0, \"hotpint_targetId\": 1005}"), HotspotReadOptions(), scene);
    const TrunsSceneHotspotData* d = static_cast<TrunsSceneHotspot*>(hp.get())->editData();
    QCOMPARE(d->targetId, 1005);
    QCOMPARE(d->targetPan, 45.5);
    QCOMPARE(d->targetTilt, -10.0);
    QCOMPARE(d->targetFov, 100.0);
    QVERIFY(d->littlePlanet);

    hp = readBack(parseText("{\"type\": 0, \"hotpint_target_pan\": 1.0}"), HotspotReadOptions(), scene);
    // Assigning to hp destroyed the first hotspot, so d must be fetched again before use.
    d = static_cast<TrunsSceneHotspot*>(hp.get())->editData();
    QCOMPARE(d->targetPan, 1.0);
    QCOMPARE(d->targetFov, 120.0);
    QVERIFY(!d->littlePlanet);
}

// Element i counts only under its own key. In the second row element 0 holds "pos1", so its 9 is
// dropped and position 0 stays 0, while element 1 gives 2. Positions without a usable value read
// as 0, and a ninth element is ignored.
void TestHotspotFileFormat::doorPositions_data()
{
    QTest::addColumn<QByteArray>("pos");
    QTest::addColumn<QList<double>>("expected");
    const QList<double> zeros{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("three of eight") << QByteArray("[{\"pos0\": 1.5}, {\"pos1\": 2.0}, {\"pos2\": 3}]")
                                    << QList<double>{1.5, 2, 3, 0, 0, 0, 0, 0};
    QTest::newRow("wrong key in element") << QByteArray("[{\"pos1\": 9.0}, {\"pos1\": 2.0}]")
                                          << QList<double>{0, 2, 0, 0, 0, 0, 0, 0};
    QTest::newRow("not an array") << QByteArray("{\"pos0\": 4}") << zeros;
    QTest::newRow("elements not objects") << QByteArray("[1, \"a\", null]") << zeros;
    QTest::newRow("more than eight") << QByteArray("[{\"pos0\":1},{\"pos1\":1},{\"pos2\":1},{\"pos3\":1},{\"pos4\":1},{\"pos5\":1},{\"pos6\":1},{\"pos7\":1},{\"pos8\":1}]")
                                     << QList<double>{1, 1, 1, 1, 1, 1, 1, 1};
}

void TestHotspotFileFormat::doorPositions()
{
    QFETCH(QByteArray, pos);
    QFETCH(QList<double>, expected);
    // The area and indicator flags are set in the input so that the last two checks show the
    // reader dropping them.
    Json::Value object = parseText("{\"type\": 10, \"cylic\": true, \"area\": true, \"indicator\": true}");
    object["pos"] = parseText(pos.constData());
    HotspotPtr hp = readBack(object);
    const SlidingDoorHotspotData* d = static_cast<SlidingDoorHotspot*>(hp.get())->editData();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(d->position(i), expected.at(i));
    QVERIFY(d->cyclic);
    QVERIFY(!d->area);       // doors keep no area or indicator
    QVERIFY(!d->indicator);
}

// Picture names become paths inside Photo/<id>/: anything else is dropped.
void TestHotspotFileFormat::pictureNamesAreChecked()
{
    for (int type : {1, 4, 9}) {
        // Of the nine entries two survive. Parent folders, both kinds of slash, a number, an
        // object without "src" and a bare string are refused. The good name at the end shows that
        // a refused entry does not stop the list. In the JSON text "x\\y.jpg" stands for one
        // backslash.
        Json::Value object = parseText(
            "{\"hotpint_image\": [{\"src\": \"a.jpg\"}, {\"src\": \"../../b.jpg\"}, {\"src\": \"c/d.jpg\"},"
            " {\"src\": \"..\"}, {\"src\": \"x\\\\y.jpg\"}, {\"src\": 5}, {\"other\": \"e.jpg\"}, \"f.jpg\", {\"src\": \"g.jpg\"}]}");
        object["type"] = type;
        HotspotPtr hp = readBack(object);
        QCOMPARE(hp->getPhotoList(), QStringList({"a.jpg", "g.jpg"}));
    }
}

// Values of the wrong JSON type must not stop the program; they read as
// the missing value would.
void TestHotspotFileFormat::unexpectedValueTypes()
{
    // JsonCpp raises an error when asked to convert an unsuitable value, such as a string to an
    // int, so the reader has to look at the type first. 1e30 is a number, but it does not fit an
    // int.
    const Json::Value object = parseText(
        "{\"type\": \"album\", \"style\": \"big\", \"hotpint_id\": {\"a\": 1}, \"pan\": \"left\", \"tilt\": [1],"
        " \"title\": {\"x\": 1}, \"dynamic\": \"yes\", \"hotpint_image\": \"a.jpg\", \"area\": true,"
        " \"areaData\": [1, 2], \"indicator\": 1, \"indicatorPos\": \"here\", \"offset\": {\"x\": \"1\", \"y\": 2.9},"
        " \"hotpint_targetId\": 1e30, \"hotpint_target_pan\": \"n\"}");
    HotspotPtr hp = readBack(object);
    QVERIFY(hp);
    const AbstractHotspotData* d = hp->getHotspotData();
    QCOMPARE(d->type, 0);
    QCOMPARE(d->style, 0);
    // An object is no usable id, so the hotspot keeps the fresh one from the counter.
    QVERIFY(d->id > 10000);
    QCOMPARE(d->pan, 0.0);
    QCOMPARE(d->title, QString());
    QVERIFY(!d->dynamic);
    QVERIFY(d->area);
    QCOMPARE(d->areaData, QString());
    // The number 1 counts as true here, while the string "yes" for "dynamic" does not.
    QVERIFY(d->indicator);
    QCOMPARE(d->indicatorPos, QPoint(0, 0));
    // The string "1" is not converted and leaves x at 0, and 2.9 is cut down to 2.
    QCOMPARE(d->offset, QPoint(0, 2));
    QCOMPARE(static_cast<TrunsSceneHotspot*>(hp.get())->getData()->targetId, -1);

    // For these it is enough that a hotspot comes back, with lists, links and positions of the
    // wrong shape.
    QVERIFY(readBack(parseText("{\"type\": 1, \"title\": 12, \"hotpint_image\": {\"src\": \"a\"}}")));
    QVERIFY(readBack(parseText("{\"type\": 3, \"hotpint_code\": [], \"hotpint_vedio_link\": null}")));
    QVERIFY(readBack(parseText("{\"type\": 9, \"hotpint_image\": [[]], \"pos\": [{\"pos0\": \"a\"}]}")));
}

void TestHotspotFileFormat::loadedIdsAdvanceTheCounter()
{
    // If this id is 10050, the load draws 10051 before taking the stored 10002, and the next new
    // hotspot gets 10052, which is before + 2.
    const int before = AlbumPhotoHotspot().getId();
    HotspotPtr loaded = readBack(parseText("{\"type\": 1, \"hotpint_id\": 10002}"));
    QCOMPARE(loaded->getId(), 10002);
    // The load drew one id; the stored one does not move the counter back.
    QCOMPARE(AlbumPhotoHotspot().getId(), before + 2);
}

// Q_OBJECT is used in a .cpp file here, so the generated .moc file has to be included after the
// class.
ZLV_TEST_MAIN(TestHotspotFileFormat)
#include "tst_hotspotfileformat.moc"
