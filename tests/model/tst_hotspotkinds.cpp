/*
 * Drives hotspot objects of several kinds through hotJson and compares the JSON and the copy list
 * they produce. The argument picks the mode: with a PublishFiles list, media addresses are
 * relative to the tour ("./Photo/...") and the media are queued for copying; with nullptr, the
 * preview gets file addresses instead. A test typically fills a hotspot through editData or
 * addPhoto, calls hotJson in one or both modes, then checks the members and the list's targets and
 * sources. All tests share the project singleton, whose folder is set once before the first test,
 * while the copy list and the edition are reset before every test.
 */
#include "configdata.h"
#include "customhotspot.h"
#include "fileaddress.h"
#include "localvideocode.h"
#include "groupmanger.h"
#include "pdfhotspot.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "streetviewhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"
#include "zlvjson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "zlvtestmain.h"

namespace {

QString str(const Json::Value& v)
{
    return ZLVJson::toQString(v);
}

// Collects the "src" of each item in array order. A missing member reads as a null value and gives
// an empty list, so a comparison fails instead of crashing.
QStringList sources(const Json::Value& array)
{
    QStringList list;
    for (const Json::Value& item : array)
        list << str(item["src"]);
    return list;
}

// Creates the parent folders and a one-byte file, replacing an earlier one. A failing QVERIFY in
// here returns from this helper only: the failure is recorded, but the calling test runs on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot ending in
// _data supplies the rows for the slot it is named after, so the two must be renamed together.
class TestHotspotKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sceneSwitchTarget();
    void pictureKindsPublish_data();
    void pictureKindsPublish();
    void pictureKindsPreview();
    void pictureKindsRememberTheirOwnLook();
    void pictureNamesMustBeBare_data();
    void pictureNamesMustBeBare();
    void textKind();
    void linkKinds_data();
    void linkKinds();
    void onlineVideo_data();
    void onlineVideo();
    void localPanoramicVideo();
    void localFramedVideo();
    void localVideoNamesMustBeBare_data();
    void localVideoNamesMustBeBare();
    void mediaNamesAsCamerasWriteThem_data();
    void mediaNamesAsCamerasWriteThem();
    void pdf();
    void pdfNameMustBeBare();
    void slidingDoor();
    void doorEditorJson();

private:
    ProjectManger* project() const { return ProjectManger::instance(); }
    // The folder is removed when this object is destroyed. Until then, files written by one test
    // are still there for the next.
    QTemporaryDir m_base;
    QString m_folder;  // project folder, with a blank in its name
    PublishFiles m_files; // what the publish builds list, emptied before each test
};

void TestHotspotKinds::initTestCase()
{
    QVERIFY(m_base.isValid());
    // The blank makes a path differ from its address ("my tour" against "my%20tour"), so a test
    // notices when one is used in place of the other.
    m_folder = m_base.path() + "/my tour";
    QVERIFY(QDir().mkpath(m_folder));
    project()->m_projectDir = m_folder;
}

// Runs before every data row too, so the edition set by one row of onlineVideo does not reach the
// next row or a later test.
void TestHotspotKinds::init()
{
    m_files = PublishFiles();
    RunTimeInfo::instance()->setEdition(1);
}

// The "target" member appears only while targetId belongs to a scene of the project. The default
// of -1 leaves it out, and so does an id that no scene has.
void TestHotspotKinds::sceneSwitchTarget()
{
    TrunsSceneHotspot hotspot;
    TrunsSceneHotspotData* d = hotspot.editData();
    QCOMPARE(d->targetId, -1);
    QCOMPARE(d->targetPan, 180.0);
    QCOMPARE(d->targetTilt, 0.0);
    QCOMPARE(d->targetFov, 120.0);
    QVERIFY(!d->littlePlanet);
    QVERIFY(!hotspot.getOwnerScene());
    QVERIFY(!hotspot.hotJson(nullptr).isMember("target"));

    // The scene joins the root group before its id is used, because hotJson accepts only ids of
    // scenes the project holds.
    auto* scene = new SceneManage;
    auto* record = new SCENE_DATA;
    scene->setData(record);
    project()->getRootGroup()->addScene(scene);
    d->targetId = record->id;
    // These four values all differ from the defaults checked above (180, 0, 120 and false), so a
    // default written in place of the edited value would fail.
    d->targetPan = 30;
    d->targetTilt = -5;
    d->targetFov = 90;
    d->littlePlanet = true;
    const Json::Value target = hotspot.hotJson(&m_files)["target"];
    QCOMPARE(target["sceneId"].asInt(), record->id);
    QCOMPARE(target["pan"].asDouble(), 30.0);
    QCOMPARE(target["tilt"].asDouble(), -5.0);
    QCOMPARE(target["fov"].asDouble(), 90.0);
    QCOMPARE(target["littlePlanet"].asBool(), true);

    d->targetId = record->id + 100;  // a scene that does not exist
    QVERIFY(!hotspot.hotJson(nullptr).isMember("target"));
}

// The number selects the class in the test's switch, and the key is the JSON member that holds the
// pictures: "value" for album and model, "data" for door and picture map.
void TestHotspotKinds::pictureKindsPublish_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::newRow("album") << 1 << "value";
    QTest::newRow("model") << 4 << "value";
    QTest::newRow("door") << 9 << "data";
    QTest::newRow("picture map") << 10 << "data";
}

void TestHotspotKinds::pictureKindsPublish()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    std::unique_ptr<AbstractHotspot> hotspot;
    switch (type) {
    case 1: hotspot.reset(new AlbumPhotoHotspot); break;
    case 4: hotspot.reset(new ModelShowHotspot); break;
    case 9: hotspot.reset(new SlidingDoorHotspot); break;
    default: hotspot.reset(new PicMapHotspot); break;
    }
    // The id names the hotspot's own picture folder, for example "/Photo/12" for id 12, so it has
    // to be read from the object under test.
    const QString id = QString::number(hotspot->getId());

    // Without pictures the member is left out entirely rather than written as an empty array, and
    // the picture folder is not queued for copying.
    const Json::Value empty = hotspot->hotJson(&m_files);
    QVERIFY(!empty.isMember(key.toStdString()));
    QVERIFY(!m_files.targets().contains("/Photo/" + id));

    hotspot->addPhoto("a.jpg");
    hotspot->addPhoto("b.jpg");
    QCOMPARE(hotspot->getPhotoList(), QStringList({"a.jpg", "b.jpg"}));
    // A new list makes sure the count below comes from this one call.
    m_files = PublishFiles();
    const Json::Value json = hotspot->hotJson(&m_files);
    QCOMPARE(sources(json[key.toStdString()]),
             QStringList({"./Photo/" + id + "/a.jpg", "./Photo/" + id + "/b.jpg"}));
    // The folder is queued as a whole, so two pictures still give one entry.
    QCOMPARE(m_files.targets().count("/Photo/" + id), 1);
    // Targets and sources are parallel lists: the source at an index is what gets copied to the
    // target at the same index.
    const int at = m_files.targets().indexOf("/Photo/" + id);
    QCOMPARE(m_files.sources().at(at), m_folder + "/Photo/" + id);
}

// The preview reads pictures straight from the project folder, so the address is an absolute,
// percent-encoded file address instead of the "./Photo/..." form of a published tour.
void TestHotspotKinds::pictureKindsPreview()
{
    AlbumPhotoHotspot hotspot;
    hotspot.addPhoto("a.jpg");
    const QString id = QString::number(hotspot.getId());
    const QString src = str(hotspot.hotJson(nullptr)["value"][0]["src"]);
    QCOMPARE(src, QUrl::fromLocalFile(m_folder + "/Photo/" + id + "/a.jpg").toString(QUrl::FullyEncoded));
    QVERIFY(src.startsWith("file:///"));
    QVERIFY(src.contains("/my%20tour/"));
    QVERIFY(m_files.targets().filter("/Photo/").isEmpty());
}

// The remembered look belongs to the kind, not to the object: a style set through one album is
// read back from a newly made album, while the model kind keeps its own.
void TestHotspotKinds::pictureKindsRememberTheirOwnLook()
{
    AlbumPhotoHotspot album;
    ModelShowHotspot model;
    QCOMPARE(album.getHotspotData()->type, int(HotspotAlbumPhoto));
    QCOMPARE(model.getHotspotData()->type, int(HotspotModelShow));

    album.setDefaultStyle(3);
    model.setDefaultStyle(9);
    QCOMPARE(AlbumPhotoHotspot().getDefaultStyle(), 3);
    QCOMPARE(ModelShowHotspot().getDefaultStyle(), 9);

    // The defaults hold the address of this local object, as the pointer comparison below shows,
    // so it has to stay alive for as long as it is the saved icon.
    IconCustomData icon(4, QStringLiteral("IconCustom_1.png"), QStringLiteral("IconCustom_2.png"), false);
    PictureSetHotspot::saveDefaultCustomIcon(HotspotModelShow, &icon);
    QCOMPARE(model.getDefaultCustomIcon(), &icon);
    // Style and custom icon exclude each other: saving an icon turns the style into -1, and saving
    // a style clears the icon. The album kind keeps style 3 throughout.
    QCOMPARE(model.getDefaultStyle(), -1);
    QCOMPARE(album.getDefaultCustomIcon(), static_cast<IconCustomData*>(nullptr));
    QCOMPARE(album.getDefaultStyle(), 3);

    // Saving a style also makes the model kind drop its pointer to the local icon before that goes
    // out of scope. Later tests in this process therefore find style 6 for both kinds.
    PictureSetHotspot::saveDefaultStyle(HotspotAlbumPhoto, 6);
    PictureSetHotspot::saveDefaultStyle(HotspotModelShow, 6);
    QCOMPARE(model.getDefaultCustomIcon(), static_cast<IconCustomData*>(nullptr));
}

// Each name either holds a separator, is a folder reference, or is empty. None of them can be a
// plain file name inside the hotspot's picture folder.
void TestHotspotKinds::pictureNamesMustBeBare_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("climbing path") << "../../etc/passwd";
    QTest::newRow("sub-folder") << "sub/a.jpg";
    QTest::newRow("backslash") << "..\\a.jpg";
    QTest::newRow("empty") << "";
}

void TestHotspotKinds::pictureNamesMustBeBare()
{
    QFETCH(QString, name);
    AlbumPhotoHotspot album;
    SlidingDoorHotspot door;
    // The casts give both list elements the same pointer type; without them the loop's braced list
    // would mix two types and not compile.
    for (AbstractHotspot* hp : {static_cast<AbstractHotspot*>(&album), static_cast<AbstractHotspot*>(&door)}) {
        // The good name goes in first, to prove that addPhoto does accept names and that a refused
        // one leaves the existing list untouched.
        hp->addPhoto("ok.jpg");
        hp->addPhoto(name);
        QCOMPARE(hp->getPhotoList(), QStringList{"ok.jpg"});
    }
}

// The text must come through hotJson unchanged, including quotes, a line break and non-Latin
// characters. NoAlert is the inverse of PopupMoreInfo, so the default of true is written as false.
void TestHotspotKinds::textKind()
{
    TextExplainHotspot hotspot;
    TextExplainHotspotData* d = hotspot.editData();
    QVERIFY(d->PopupMoreInfo);
    d->describe = QString::fromUtf8("Line \"one\"\n二");
    d->noPic = true;
    d->area = true;
    // The comma-separated text becomes a JSON array with one element per number, here two.
    d->areaData = "1,2";

    Json::Value json = hotspot.hotJson(nullptr);
    QCOMPARE(str(json["value"]), d->describe);
    QCOMPARE(json["NoAlert"].asBool(), false);
    QCOMPARE(json["noPic"].asBool(), true);
    QCOMPARE(json["normalWidth"].asInt(), 66);
    QCOMPARE(json["areaData"].size(), 2u);
    QCOMPARE(str(json["type"]), QString("text"));
    // These members must be absent, not merely zero or empty, although normalWidth is written.
    for (const char* key : {"normalHeight", "width", "height", "fov"})
        QVERIFY2(!json.isMember(key), key);

    d->PopupMoreInfo = false;
    QCOMPARE(hotspot.hotJson(nullptr)["NoAlert"].asBool(), true);
}

// The number chooses the class in the test and is also the type that the new hotspot must report
// in its data.
void TestHotspotKinds::linkKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("custom") << 5;
    QTest::newRow("street view") << 6;
    QTest::newRow("web") << 7;
}

void TestHotspotKinds::linkKinds()
{
    QFETCH(int, type);
    // Street view and web hotspots derive from CustomHotspot and share its data type, so one
    // pointer and one set of checks serve all three.
    std::unique_ptr<CustomHotspot> hotspot;
    switch (type) {
    case 5: hotspot.reset(new CustomHotspot); break;
    case 6: hotspot.reset(new StreetViewHotspot); break;
    default: hotspot.reset(new WebHotspot); break;
    }
    CustomHotspotData* d = hotspot->editData();
    QCOMPARE(d->type, type);
    QVERIFY(d->isUrl);
    QVERIFY(!d->url_target);
    // Link and code are both filled, so that isUrl alone decides which of them becomes "value" and
    // a wrong choice is visible.
    d->link = "https://example.invalid/page";
    d->code = "<iframe src=\"x\"></iframe>";
    d->url_target = true;

    Json::Value json = hotspot->hotJson(nullptr);
    QCOMPARE(str(json["value"]), d->link);
    QCOMPARE(json["isUrl"].asBool(), true);
    QCOMPARE(json["url_target"].asBool(), true);
    QCOMPARE(json["fov"].asInt(), 90);

    d->isUrl = false;
    json = hotspot->hotJson(&m_files);
    QCOMPARE(str(json["value"]), d->code);
    QCOMPARE(json["isUrl"].asBool(), false);
}

// Edition 1 writes the isYouku flag and edition 0 isYouTube. With a link, the value is the bare
// video id and the flag is true: "id_XMzk2NTU==.html" is cut to "XMzk2NTU", "id_abc" has no end
// mark and gives "abc", and "watch?v=dQw4w9WgXcQ" gives what follows "v=". With only an embed
// code, the code passes through unchanged and the flag is false.
void TestHotspotKinds::onlineVideo_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("flagValue");

    QTest::newRow("home link") << 1 << "https://v.example.invalid/v_show/id_XMzk2NTU==.html" << "" << "XMzk2NTU" << "isYouku" << true;
    QTest::newRow("home link without end mark") << 1 << "https://v.example.invalid/id_abc" << "" << "abc" << "isYouku" << true;
    QTest::newRow("foreign link") << 0 << "https://video.example.invalid/watch?v=dQw4w9WgXcQ" << "" << "dQw4w9WgXcQ" << "isYouTube" << true;
    QTest::newRow("home code") << 1 << "" << "<embed>" << "<embed>" << "isYouku" << false;
    QTest::newRow("foreign code") << 0 << "" << "<embed>" << "<embed>" << "isYouTube" << false;
}

void TestHotspotKinds::onlineVideo()
{
    QFETCH(int, edition);
    QFETCH(QString, link);
    QFETCH(QString, code);
    QFETCH(QString, value);
    QFETCH(QString, flag);
    QFETCH(bool, flagValue);
    RunTimeInfo::instance()->setEdition(edition);
    VedioLinkHotspot hotspot;
    hotspot.editData()->link = link;
    hotspot.editData()->code = code;
    hotspot.editData()->isPanoVideo = true;

    const Json::Value json = hotspot.hotJson(&m_files);
    QCOMPARE(str(json["value"]), value);
    // Presence is checked on its own because a missing member also reads as false, which would let
    // the embed code rows pass without any flag.
    QVERIFY(json.isMember(flag.toStdString()));
    QCOMPARE(json[flag.toStdString()].asBool(), flagValue);
    QCOMPARE(json.isMember("isYouku") && json.isMember("isYouTube"), false);
    QCOMPARE(json["isPanoVideo"].asBool(), true);
    QCOMPARE(str(json["type"]), QString("video"));
}

// The code of a panoramic video is a plain file address. It is rewritten for preview and
// publishing, while text without an address is handed on as it stands.
void TestHotspotKinds::localPanoramicVideo()
{
    VedioLinkHotspot hotspot;
    VedioLinkHotspotData* d = hotspot.editData();
    d->localVideo = true;
    d->isPanoVideo = true;
    // The copy of m_folder matters because replace changes the string in place. The folder path
    // brings its own leading slash, so this address has four slashes while the expected preview
    // address has three: hotJson must build the address anew rather than echo the code.
    d->code = "file:///" + QString(m_folder).replace(' ', "%20") + "/Video/my%20clip.mp4";

    // The preview names the file itself, by its address.
    QCOMPARE(str(hotspot.hotJson(nullptr)["value"]),
             QUrl::fromLocalFile(m_folder + "/Video/my clip.mp4").toString(QUrl::FullyEncoded));
    QVERIFY(m_files.targets().filter("/Video/").isEmpty());

    // The JSON carries the encoded address, but the copy list carries the real file name with its
    // blank. The file is not created in this test, so queuing does not depend on it being on disk.
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), QString("./Video/my%20clip.mp4"));
    const int at = m_files.targets().indexOf("/Video/my clip.mp4");
    QVERIFY(at >= 0);
    QCOMPARE(m_files.sources().at(at), m_folder + "/Video/my clip.mp4");

    d->code = "no address here";
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), d->code);
}

void TestHotspotKinds::localFramedVideo()
{
    VedioLinkHotspot hotspot;
    VedioLinkHotspotData* d = hotspot.editData();
    d->localVideo = true;
    // Two addresses sit in one piece of markup. Both must lose the project folder, and the markup
    // around them has to stay as it was.
    d->code = "<iframe src=\"" + m_folder + "/Video/clip.mp4\" poster=\"" + m_folder + "/Video/p.jpg\"></iframe>";

    const QString value = str(hotspot.hotJson(&m_files)["value"]);
    QCOMPARE(value, QString("<iframe src=\"./Video/clip.mp4\" poster=\"./Video/p.jpg\"></iframe>"));
    QVERIFY(m_files.targets().contains("/Video/clip.mp4"));

    d->localVideo = false;  // an online embed code is passed on unchanged
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), d->code);
}

// The part after "/Video/" contains no forward slash, so splitting at slashes alone would accept
// "..\..\secret.mp4" as a single file name. The rows cover both forms of code, and an upper-case
// extension must not get around the check.
void TestHotspotKinds::localVideoNamesMustBeBare_data()
{
    QTest::addColumn<bool>("panoramic");
    QTest::addColumn<QString>("code");
    QTest::newRow("panoramic backslash") << true << "file:///x/Video/..\\..\\secret.mp4";
    QTest::newRow("panoramic backslash, camera's case") << true << "file:///x/Video/..\\..\\SECRET.MP4";
    QTest::newRow("framed backslash") << false << "<iframe src=\"x/Video/..\\..\\secret.mp4\"></iframe>";
}

// A name that would step out of the Video folder is neither queued for
// copying nor handed to the player.
void TestHotspotKinds::localVideoNamesMustBeBare()
{
    QFETCH(bool, panoramic);
    QFETCH(QString, code);
    VedioLinkHotspot hotspot;
    hotspot.editData()->localVideo = true;
    hotspot.editData()->isPanoVideo = panoramic;
    hotspot.editData()->code = code;
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), QString());
    QVERIFY(m_files.targets().filter("/Video/").isEmpty());
}

// Seven kinds times three stems give 21 rows, such as "album, Room #1" with the file "Room
// #1.JPG". The extensions are in upper case, as the test's name suggests, and depend on the kind.
void TestHotspotKinds::mediaNamesAsCamerasWriteThem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    for (const char* kind : {"album", "object", "door", "picture map", "pdf", "framed video", "panoramic video"}) {
        const bool video = QByteArray(kind).endsWith("video");
        const QString extension = video ? "MP4" : QByteArray(kind) == "pdf" ? "PDF" : "JPG";
        // '#', '?', '%' and '&' have a meaning of their own inside an address and so need care in
        // a file name. The last stem writes its accent as a separate combining character, which
        // must survive the round trip without being merged into one letter.
        for (const QString& stem : {QStringLiteral("Room #1"), QStringLiteral("what? 100% & more"),
                                    QStringLiteral("Cafe\u0301 部屋")})
            QTest::addRow("%s, %s", kind, qPrintable(stem)) << kind << stem + "." + extension;
    }
}

// A name holds what cameras and people write: the tour names the file by an
// address that leads to it, and copies it; the preview names the file
// itself, and nothing of the author's disk reaches the tour.
void TestHotspotKinds::mediaNamesAsCamerasWriteThem()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QScopedPointer<AbstractHotspot> hotspot;
    QString folder;
    // Pictures of doors and picture maps are stored under "data"; every other kind in the rows
    // uses "value".
    std::string key = "value";
    if (kind == "pdf") {
        auto* pdf = new PdfHotspot;
        folder = "PDF";
        pdf->editData()->link = m_folder + "/PDF/" + name;
        hotspot.reset(pdf);
    } else if (kind.endsWith("video")) {
        auto* video = new VedioLinkHotspot;
        folder = "Video";
        video->editData()->localVideo = true;
        video->editData()->isPanoVideo = kind.startsWith("panoramic");
        // isPanoVideo has to be set before this line, since it is read back here to choose between
        // the framed and the plain form of the code.
        video->editData()->code = LocalVideoCode::build(m_folder + "/Video/" + name, video->getData()->isPanoVideo);
        hotspot.reset(video);
    } else {
        if (kind == "album")
            hotspot.reset(new AlbumPhotoHotspot);
        else if (kind == "object")
            hotspot.reset(new ModelShowHotspot);
        else if (kind == "door")
            hotspot.reset(new SlidingDoorHotspot);
        else
            hotspot.reset(new PicMapHotspot);
        // The hotspot must exist by now, because its id is part of the folder name.
        folder = "Photo/" + QString::number(hotspot->getId());
        hotspot->addPhoto(name);
        if (kind == "door" || kind == "picture map")
            key = "data";
    }
    const QString file = m_folder + "/" + folder + "/" + name;
    // The file has to be on disk, as the copy list check below looks for a real file at the queued
    // source.
    touch(file);

    const Json::Value published = hotspot->hotJson(&m_files)[key];
    // Picture kinds give an array of objects with "src", the others a single string.
    QString address = str(published.isArray() ? published[0]["src"] : published);
    if (kind == "framed video") {
        QVERIFY2(!address.contains(m_folder), qPrintable(address));
        address = address.section(QLatin1Char('\''), 1, 1); // <iframe src='...'
    }
    // A raw '#' would start a fragment and a raw '?' a query: "Room #1.JPG" would then be
    // requested as "Room ". Blanks must be encoded as well.
    QVERIFY2(!address.contains('#') && !address.contains('?') && !address.contains(' '), qPrintable(address));
    QVERIFY2(!address.contains("file:") && !address.contains(m_base.path()), qPrintable(address));
    // Decoding the address must lead back to the exact name, for example "Video/Room #1.MP4".
    QCOMPARE(FileAddress::pathInTour(address), folder + "/" + name);
    // The publish copies the file (or its folder) under that path.
    bool listed = false;
    // Two forms of entry count: videos and PDFs are queued as single files, pictures through their
    // whole folder. Either way the source must lead to the file made above.
    for (int i = 0; i < m_files.targets().size(); ++i) {
        const QString target = m_files.targets().at(i);
        const QString source = m_files.sources().at(i);
        if (target == "/" + folder + "/" + name || (target == "/" + folder && QFileInfo(source + "/" + name).isFile()))
            listed = QFileInfo(target == "/" + folder ? source + "/" + name : source).isFile();
    }
    QVERIFY2(listed, qPrintable(m_files.targets().join(", ")));

    const Json::Value previewed = hotspot->hotJson(nullptr)[key];
    QString preview = str(previewed.isArray() ? previewed[0]["src"] : previewed);
    if (kind == "framed video")
        preview = preview.section(QLatin1Char('\''), 1, 1);
    // Strict mode rejects a badly encoded address, where the tolerant default would repair it and
    // hide the mistake.
    const QUrl url(preview, QUrl::StrictMode);
    QVERIFY2(url.isValid() && url.isLocalFile() && !url.hasFragment() && !url.hasQuery(), qPrintable(preview));
    QCOMPARE(url.toLocalFile(), file);
}

// A link may be a local path, which is encoded and queued for copying, or a web address, which
// stays the same in both modes and queues nothing. With isUrl off, the embed code is used instead.
void TestHotspotKinds::pdf()
{
    const QString local = m_folder + "/PDF/guide book.pdf";
    touch(local);
    PdfHotspot hotspot;
    CustomHotspotData* d = hotspot.editData();
    QCOMPARE(d->type, 8);
    QVERIFY(d->isUrl);
    QCOMPARE(str(hotspot.hotJson(nullptr)["type"]), QString("pdf"));

    d->link = local;
    QCOMPARE(str(hotspot.hotJson(nullptr)["value"]), QString("file://" + local).replace(QLatin1Char(' '), "%20"));
    QVERIFY(m_files.targets().filter("/PDF/").isEmpty());
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), QString("./PDF/guide%20book.pdf"));
    const int at = m_files.targets().indexOf("/PDF/guide book.pdf");
    QVERIFY(at >= 0);
    QCOMPARE(m_files.sources().at(at), local);

    // The entry for the local file would otherwise still be listed and fail the last check on
    // "/PDF/".
    m_files = PublishFiles();
    d->link = "https://docs.example.invalid/a.pdf";
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), d->link);
    QCOMPARE(str(hotspot.hotJson(nullptr)["value"]), d->link);
    QVERIFY(m_files.targets().filter("/PDF/").isEmpty());

    d->isUrl = false;
    d->code = "<embed>";
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), d->code);
}

void TestHotspotKinds::pdfNameMustBeBare()
{
    // On this system a backslash is an ordinary character of a file name; a
    // published tour must not carry it as a path.
    const QString local = m_folder + "/PDF/..\\..\\x.pdf";
    // The file really exists under this name, so the empty value below is due to the name and not
    // to a missing file.
    touch(local);
    PdfHotspot hotspot;
    hotspot.editData()->link = local;
    QCOMPARE(str(hotspot.hotJson(&m_files)["value"]), QString());
    QVERIFY(m_files.targets().filter("/PDF/").isEmpty());
}

// A door writes eight positions even when none was set, but leaves out "data" without pictures.
// Its static icons are addressed with "../HotPoint" in the preview and "./HotPoint" in the
// published tour.
void TestHotspotKinds::slidingDoor()
{
    SlidingDoorHotspot door;
    Json::Value json = door.hotJson(nullptr);
    QCOMPARE(json["positionArr"].size(), 8u);
    for (const Json::Value& v : json["positionArr"])
        QCOMPARE(v.asDouble(), 0.0);
    QVERIFY(!json.isMember("data"));
    QCOMPARE(json["cyclic"].asBool(), false);
    QCOMPARE(str(json["pic"]), QString("../HotPoint/static/slidingdoor_1_normal.png"));
    for (const char* key : {"dynamic", "normalWidth", "fov", "noPic", "area", "indicator"})
        QVERIFY2(!json.isMember(key), key);

    SlidingDoorHotspotData* d = door.editData();
    // Each index gets its own value, 0.5 for index 0 up to 7.5 for index 7, so a swapped or
    // shifted position shows up at the ends.
    for (int i = 0; i < 8; ++i)
        d->setPosition(i, i + 0.5);
    d->cyclic = true;
    // The active picture checked below is still number 1: the style number does not change the
    // icon of this kind.
    d->style = 4;
    json = door.hotJson(&m_files);
    QCOMPARE(json["positionArr"][0].asDouble(), 0.5);
    QCOMPARE(json["positionArr"][7].asDouble(), 7.5);
    QCOMPARE(d->pos7, 7.5);
    QCOMPARE(json["cyclic"].asBool(), true);
    QCOMPARE(str(json["active"]), QString("./HotPoint/static/slidingdoor_1_active.png"));

    PicMapHotspot map;
    QCOMPARE(map.getType(), 10);
    QCOMPARE(str(map.hotJson(nullptr)["type"]), QString("pictureMap"));
    QCOMPARE(str(map.hotJson(nullptr)["pic"]), QString("../HotPoint/static/picturemap_1_normal.png"));
}

// The editor receives JSON as text, so the first requirement is that it parses, even with quotes
// in the title.
void TestHotspotKinds::doorEditorJson()
{
    PicMapHotspot map;
    SlidingDoorHotspotData* d = map.editData();
    // Each double quote is replaced by a blank rather than escaped, so the title comes back as
    // "Map", two blanks, "A" and one more blank. The description in textKind, by contrast, keeps
    // its quotes.
    d->title = "Map \"A\"";
    d->pan = 1.5;
    d->setPosition(2, 3.25);

    Json::Value json;
    QVERIFY(ZLVJson::parse(map.editorDoorJson().toUtf8(), &json));
    QCOMPARE(str(json["id"]), QString::number(map.getId()));
    QCOMPARE(str(json["type"]), QString("pictureMap"));
    QCOMPARE(str(json["title"]), QString("Map  A "));
    // The angle is written with fifteen decimals.
    QCOMPARE(str(json["pan"]), QString("1.500000000000000"));
    QCOMPARE(json["positionArr"].size(), 8u);
    QCOMPARE(json["positionArr"][2].asDouble(), 3.25);
    // Here "data" is present as an empty array when there are no pictures, unlike in hotJson,
    // which leaves the member out.
    QVERIFY(json["data"].isArray());
    QCOMPARE(json["data"].size(), 0u);

    map.addPhoto("floor.png");
    QVERIFY(ZLVJson::parse(map.editorDoorJson().toUtf8(), &json));
    QCOMPARE(str(json["data"][0]["src"]),
             QUrl::fromLocalFile(m_folder + "/Photo/" + QString::number(map.getId()) + "/floor.png").toString(QUrl::FullyEncoded));
    QVERIFY(m_files.targets().isEmpty());
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it, at the end.
ZLV_TEST_MAIN(TestHotspotKinds)
#include "tst_hotspotkinds.moc"
