/*
 * Checks what the hotspot kinds have in common: ids, kind words, the mapping from a style number
 * to icon files and style pictures, the JSON for the editor and the player, and the default
 * styles. Most tests are table-driven: a row names a kind by number, makeHotspot builds it and one
 * call is compared. Icon calls and hotJson take an optional PublishFiles; with one they return
 * paths for the published folder and list the files to copy, with null they return editor paths
 * and list nothing. The id counter, the default styles and the project are shared by the whole
 * process, so the id test must run first and the default style test puts its changes back.
 */
#include "abstracthotspot.h"
#include "configdata.h"
#include "customhotspot.h"
#include "groupmanger.h"
#include "pdfhotspot.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "streetviewhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"
#include "zlvjson.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "hostilepictures.h"
#include "zlvtestmain.h"

namespace {

// Maps the kind numbers of the test tables to classes; kindWordsAndTypes checks that getType
// returns the same number. Other numbers give null, and the callers use the result without a
// check, so a table may hold 0 to 10 only.
std::unique_ptr<AbstractHotspot> makeHotspot(int type)
{
    switch (type) {
    case 0: return std::make_unique<TrunsSceneHotspot>();
    case 1: return std::make_unique<AlbumPhotoHotspot>();
    case 2: return std::make_unique<TextExplainHotspot>();
    case 3: return std::make_unique<VedioLinkHotspot>();
    case 4: return std::make_unique<ModelShowHotspot>();
    case 5: return std::make_unique<CustomHotspot>();
    case 6: return std::make_unique<StreetViewHotspot>();
    case 7: return std::make_unique<WebHotspot>();
    case 8: return std::make_unique<PdfHotspot>();
    case 9: return std::make_unique<SlidingDoorHotspot>();
    case 10: return std::make_unique<PicMapHotspot>();
    default: return nullptr;
    }
}

// A text that does not parse is only logged here. QVERIFY cannot be used, because it returns
// without a value and this function has to return one; the comparisons in the calling test have to
// catch the failure.
Json::Value parsed(const QString& text)
{
    Json::Value root;
    QString error;
    if (!ZLVJson::parse(text.toUtf8(), &root, &error))
        qWarning() << "not JSON:" << text << error;
    return root;
}

// A failed QVERIFY in here marks the test as failed but leaves only this helper, so the calling
// test runs on.
void writeImage(const QString& path, const QSize& size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    // QImage does not initialise its pixels, so they are filled before saving.
    image.fill(Qt::red);
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

class TestHotspotBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Must stay the first test slot: Qt Test runs the slots in the order of declaration, and a
    // hotspot made earlier would already have moved the counter past 10001.
    void idsCountFromCounterAndSkipUsedOnes();

    void kindWordsAndTypes_data();
    void kindWordsAndTypes();
    void dynamicStyles_data();
    void dynamicStyles();
    void panTiltToUv();

    void builtInIconPaths_data();
    void builtInIconPaths();
    void publishingRegistersIcons();
    void customIconPaths();
    void customStyleWithoutIconFallsBackToStyle1();
    void customIconWithPathInNameIsNotUsed();

    void stylePixmaps_data();
    void stylePixmaps();
    void customStylePixmapIsScaled();

    void hostileCustomIconIsRefusedBeforeDecoding();
    void editorJson();
    void editorJsonTitles_data();
    void editorJsonTitles();
    void doorKindsHaveNoEditorJson();

    void commonPlayerKeys();
    void areaAndIndicatorKeys();

    void defaultStylesPerKindGroup();

private:
    // Removes itself with the test object. The pictures that the tests write beside the executable
    // are not in it and are tracked in the next member.
    QTemporaryDir m_project;
    QStringList m_createdFiles;
    PublishFiles m_files; // what the publish builds list, emptied before each test
};

void TestHotspotBase::initTestCase()
{
    // An invalid temporary folder has no usable path, so this comes before the project is pointed
    // at it.
    QVERIFY(m_project.isValid());
    ProjectManger::instance()->m_projectDir = m_project.path();
}

void TestHotspotBase::init()
{
    // Qt Test calls init before each data row as well, so the rows of one table don't see each
    // other's files.
    m_files = PublishFiles();
}

void TestHotspotBase::cleanupTestCase()
{
    for (const QString& file : qAsConst(m_createdFiles)) {
        // Some files are already gone, since stylePixmaps removes its own; the failed removal is
        // ignored.
        QFile::remove(file);
        QDir().rmpath(QFileInfo(file).absolutePath());  // only the folders left empty
    }
}

// Runs first: no hotspot has been made in this process yet.
void TestHotspotBase::idsCountFromCounterAndSkipUsedOnes()
{
    // The scene is hung into the project's root group before hotspots are added, so that the ids
    // they hold count as used in the project.
    auto* scene = new SceneManage;
    scene->setData(new SCENE_DATA);
    ProjectManger::instance()->getRootGroup()->addScene(scene);

    auto* first = new AlbumPhotoHotspot;
    QCOMPARE(first->getId(), 10001);
    scene->addHotPoint(first);

    // Ids 10003 and 10004 are already held by hotspots of the project, so the
    // next free value after 10002 is 10005.
    auto* second = new TextExplainHotspot;
    // The counter gave 10002, then the id is moved to 10003. That puts a used id right in front of
    // the counter for the next hotspot.
    QCOMPARE(second->getId(), 10002);
    second->editHotspotData()->id = 10003;
    scene->addHotPoint(second);
    auto* third = new CustomHotspot;
    QCOMPARE(third->getId(), 10004);  // 10003 was skipped
    third->editHotspotData()->id = 10005;
    scene->addHotPoint(third);

    // This hotspot is not added to the scene, so nothing in the project holds 10006 when the next
    // one is made.
    TrunsSceneHotspot next;
    QCOMPARE(next.getId(), 10006);  // 10005 in use, skipped
    WebHotspot after;
    QCOMPARE(after.getId(), 10007);  // the counter never goes back
}

// The number is the one makeHotspot takes, and the word is what hotJson writes as type. Changing a
// word changes the JSON that the player gets.
void TestHotspotBase::kindWordsAndTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word");
    QTest::newRow("0") << 0 << "changeScene";
    QTest::newRow("1") << 1 << "pic";
    QTest::newRow("2") << 2 << "text";
    QTest::newRow("3") << 3 << "video";
    QTest::newRow("4") << 4 << "model";
    QTest::newRow("5") << 5 << "custom";
    QTest::newRow("6") << 6 << "streetView";
    QTest::newRow("7") << 7 << "url";
    QTest::newRow("8") << 8 << "pdf";
    QTest::newRow("9") << 9 << "slideDoor";
    QTest::newRow("10") << 10 << "pictureMap";
}

void TestHotspotBase::kindWordsAndTypes()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    QCOMPARE(AbstractHotspot::kindName(type), word);
    auto hotspot = makeHotspot(type);
    QCOMPARE(hotspot->getType(), type);
    // Null instead of a PublishFiles asks for the editor form, which lists no files.
    const Json::Value json = hotspot->hotJson(nullptr);
    QCOMPARE(ZLVJson::toQString(json["type"]), word);
    QCOMPARE(json["id"].asInt(), hotspot->getId());
    const AbstractHotspotData* d = hotspot->getHotspotData();
    // The state of a new hotspot: style 1, no scene (-1), no custom icon. Other tests rely on
    // style 1 as the start value.
    QCOMPARE(d->style, 1);
    QCOMPARE(d->sceneId, -1);
    QVERIFY(d->dynamic);
    QVERIFY(!d->noPic);
    QVERIFY(!d->customIcon);
}

// The rows sit on both sides of the border where dynamic styles begin: 30 and 31 for scene
// switches, 5 and 6 for albums. Style -1, the custom icon, does not count as dynamic.
void TestHotspotBase::dynamicStyles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("dynamic");
    QTest::newRow("switch 30") << 0 << 30 << false;
    QTest::newRow("switch 31") << 0 << 31 << true;
    QTest::newRow("album 5") << 1 << 5 << false;
    QTest::newRow("album 6") << 1 << 6 << true;
    QTest::newRow("door 1") << 9 << 1 << false;
    QTest::newRow("custom icon") << 2 << -1 << false;
}

void TestHotspotBase::dynamicStyles()
{
    QFETCH(int, type);
    QFETCH(int, style);
    QFETCH(bool, dynamic);
    QCOMPARE(AbstractHotspot::isDynamicStyle(type, style), dynamic);
    // Numbers just outside 0 to 10 give an empty word. This does not depend on the row.
    QCOMPARE(AbstractHotspot::kindName(11), QString());
    QCOMPARE(AbstractHotspot::kindName(-1), QString());
}

void TestHotspotBase::panTiltToUv()
{
    // The three points fit u = pan / 360 and v = (90 - tilt) / 180. For pan 90 and tilt -90 that
    // is u = 90 / 360 = 0.25 and v = 180 / 180 = 1, the bottom edge.
    QCOMPARE(AbstractHotspot::panTiltToUv(0, 0), QPointF(0, 0.5));
    QCOMPARE(AbstractHotspot::panTiltToUv(180, 90), QPointF(0.5, 0));
    QCOMPARE(AbstractHotspot::panTiltToUv(90, -90), QPointF(0.25, 1));
}

// One style number runs through up to three groups of files: static, the kind's own dynamic ones,
// then the common dynamic ones. For scene switches these are 1 to 30, 31 to 48 and 49 to 53, so
// style 53 is common_5 (53 - 48).
void TestHotspotBase::builtInIconPaths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("normal");

    QTest::newRow("switch static 1") << 0 << 1 << "static/change_1";
    QTest::newRow("switch static 30") << 0 << 30 << "static/change_30";
    QTest::newRow("switch dynamic 31") << 0 << 31 << "dynamic/change_1";
    QTest::newRow("switch dynamic 48") << 0 << 48 << "dynamic/change_18";
    QTest::newRow("switch common 49") << 0 << 49 << "dynamic/common_1";
    QTest::newRow("switch common 53") << 0 << 53 << "dynamic/common_5";
    QTest::newRow("album 1") << 1 << 1 << "static/photo_1";
    QTest::newRow("album 5") << 1 << 5 << "static/photo_5";
    // Albums have five static styles and three dynamic ones of their own: 7 - 5 gives photo_2, and
    // 9 - 8 gives common_1.
    QTest::newRow("album 7") << 1 << 7 << "dynamic/photo_2";
    QTest::newRow("album 9") << 1 << 9 << "dynamic/common_1";
    QTest::newRow("text 8") << 2 << 8 << "dynamic/text_3";
    QTest::newRow("video 6") << 3 << 6 << "dynamic/video_1";
    QTest::newRow("model 13") << 4 << 13 << "dynamic/common_5";
    QTest::newRow("custom 5") << 5 << 5 << "static/custom_5";
    // The custom kind has no dynamic icons of its own, so the common ones follow directly after
    // the five static ones: 6 - 5 = 1.
    QTest::newRow("custom 6") << 5 << 6 << "dynamic/common_1";
    QTest::newRow("street view 2") << 6 << 2 << "static/streetview_2";
    QTest::newRow("street view 7") << 6 << 7 << "dynamic/common_2";
    QTest::newRow("web 2") << 7 << 2 << "static/web_2";
    QTest::newRow("web 10") << 7 << 10 << "dynamic/common_2";
    QTest::newRow("pdf 7") << 8 << 7 << "dynamic/pdf_2";
    // Doors and picture maps have a single icon, whatever style is asked for.
    QTest::newRow("door any style") << 9 << 7 << "static/slidingdoor_1";
    QTest::newRow("picture map any style") << 10 << 4 << "static/picturemap_1";
}

void TestHotspotBase::builtInIconPaths()
{
    QFETCH(int, type);
    QFETCH(int, style);
    QFETCH(QString, normal);
    auto hotspot = makeHotspot(type);
    // The folder prefix shows who will read the path: "../HotPoint/" without a publish list,
    // "./HotPoint/" with one.
    QCOMPARE(hotspot->getNormalIconPath(type, style, nullptr), "../HotPoint/" + normal + "_normal.png");
    QCOMPARE(hotspot->getActiveIconPath(type, style, nullptr), "../HotPoint/" + normal + "_active.png");
    QCOMPARE(hotspot->getActiveIconPath(type, style, &m_files), "./HotPoint/" + normal + "_active.png");
    // The style argument counts, not the hotspot's own style.
    QCOMPARE(hotspot->getHotspotData()->style, 1);
}

void TestHotspotBase::publishingRegistersIcons()
{
    TrunsSceneHotspot hotspot;
    // Called for its possible side effect only: without a list, nothing may be registered.
    hotspot.getNormalIconPath(0, 50, nullptr);
    QVERIFY(m_files.targets().isEmpty());

    // Style 50 is the second common icon (50 - 48). Only the active picture is asked for, so only
    // that one is listed.
    QCOMPARE(hotspot.getActiveIconPath(0, 50, &m_files), QString("./HotPoint/dynamic/common_2_active.png"));
    QCOMPARE(m_files.targets(), QStringList{"/HotPoint/dynamic/common_2_active.png"});
    // The target is a path inside the published folder, the source an absolute path below the
    // current folder. The expected value therefore depends on the current folder at the time of
    // the call.
    QCOMPARE(m_files.sources(), QStringList{QDir::currentPath() + "/HotPoint/dynamic/common_2_active.png"});
}

void TestHotspotBase::customIconPaths()
{
    // Declared before the hotspot, which keeps only its address, so the icon is destroyed after
    // it. The two names are the normal and the active picture.
    IconCustomData icon(1, "IconCustom_1.png", "IconCustom_1_on.png", true);
    AlbumPhotoHotspot hotspot;
    hotspot.editHotspotData()->customIcon = &icon;
    hotspot.setStyle(-1);
    QCOMPARE(hotspot.getHotspotData()->style, -1);

    QCOMPARE(hotspot.getNormalIconPath(1, -1, nullptr), QString("../HotPoint/IconCustom_1.png"));
    QCOMPARE(hotspot.getActiveIconPath(1, -1, nullptr), QString("../HotPoint/IconCustom_1_on.png"));
    // Custom icons are listed like built-in ones. The two calls above had no list, so one target
    // is expected here.
    QCOMPARE(hotspot.getNormalIconPath(1, -1, &m_files), QString("./HotPoint/IconCustom_1.png"));
    QCOMPARE(m_files.targets(), QStringList{"/HotPoint/IconCustom_1.png"});

    // hotJson takes its pic and active from the same lookup, so the custom names show up there
    // too.
    const Json::Value json = hotspot.hotJson(nullptr);
    QCOMPARE(ZLVJson::toQString(json["pic"]), QString("../HotPoint/IconCustom_1.png"));
    QCOMPARE(ZLVJson::toQString(json["active"]), QString("../HotPoint/IconCustom_1_on.png"));
}

// A hotspot of style -1 whose icon record is gone shows the style 1 icons
// instead of reading through a null record.
void TestHotspotBase::customStyleWithoutIconFallsBackToStyle1()
{
    VedioLinkHotspot hotspot;
    hotspot.setStyle(-1);
    QVERIFY(!hotspot.getHotspotData()->customIcon);
    QCOMPARE(hotspot.getNormalIconPath(3, -1, nullptr), QString("../HotPoint/static/video_1_normal.png"));
    QCOMPARE(hotspot.getActiveIconPath(3, -1, &m_files), QString("./HotPoint/static/video_1_active.png"));
    QCOMPARE(m_files.targets(), QStringList{"/HotPoint/static/video_1_active.png"});

    // The editor text uses the same fallback, although the style of the hotspot itself is still
    // -1.
    const Json::Value json = parsed(hotspot.editorJson());
    QCOMPARE(ZLVJson::toQString(json["path"]), QString("../HotPoint/static/video_1_normal.png"));
    hotspot.getStylePixmap(-1);  // must not dereference the missing record
}

// An icon whose picture name carries a path would be queued for copying from
// outside the application's HotPoint folder.
void TestHotspotBase::customIconWithPathInNameIsNotUsed()
{
    // The folder parts in the normal picture's name rule the icon out, and the lookup falls back
    // to the style 1 file of kind 5.
    IconCustomData icon(5, "../../secret.png", "ok.png", false);
    CustomHotspot hotspot;
    hotspot.editHotspotData()->customIcon = &icon;
    hotspot.setStyle(-1);
    QCOMPARE(hotspot.getNormalIconPath(5, -1, &m_files), QString("./HotPoint/static/custom_1_normal.png"));
    for (const QString& path : m_files.targets())
        QVERIFY2(!path.contains(".."), qPrintable(path));
}

// The style pictures of scene switches are named by row and column, five to a row: style 7 gives
// row (7 - 1) / 5 + 1 = 2 and column (7 - 1) % 5 + 1 = 2, so change_2_2. Dynamic ones count from 1
// again: 35 - 30 = 5 gives change_1_5.
void TestHotspotBase::stylePixmaps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("relative");

    QTest::newRow("switch 7") << 0 << 7 << "HotspotStyleImage/Static/Normal/change_2_2.png";
    QTest::newRow("switch 30") << 0 << 30 << "HotspotStyleImage/Static/Normal/change_6_5.png";
    QTest::newRow("switch 35") << 0 << 35 << "HotspotStyleImage/Dynamic/Normal/change_1_5.png";
    QTest::newRow("switch 51") << 0 << 51 << "HotspotStyleImage/Dynamic/Normal/common_3.png";
    QTest::newRow("album 2") << 1 << 2 << "HotspotStyleImage/Static/Normal/photo_2.png";
    QTest::newRow("web 10") << 7 << 10 << "HotspotStyleImage/Dynamic/Normal/common_2.png";
    QTest::newRow("street view 3") << 6 << 3 << "HotspotStyleImage/Static/Normal/streetview_3.png";
    QTest::newRow("pdf 2") << 8 << 2 << "HotspotStyleImage/Static/Normal/pdf_2.png";
    QTest::newRow("custom 8") << 5 << 8 << "HotspotStyleImage/Dynamic/Normal/common_3.png";
    // Here the style of a door does choose the picture, while its icon path is the same for all
    // styles.
    QTest::newRow("door 3") << 9 << 3 << "hotManger/ym03_nomal.png";
    QTest::newRow("picture map 1") << 10 << 1 << "hotManger/picmap01_nomal.png";
}

// Each case gets a picture of its own size at the expected place, so a
// picture found elsewhere would show.
void TestHotspotBase::stylePixmaps()
{
    QFETCH(int, type);
    QFETCH(int, style);
    QFETCH(QString, relative);
    // Static, so the width keeps growing from row to row: 11, 12, 13 and so on. No two rows write
    // a picture of the same size.
    static int width = 10;
    const QSize size(++width, 7);
    const QString path = QCoreApplication::applicationDirPath() + "/skin/image/" + relative;
    writeImage(path, size);
    // Noted before the comparison: a failed QCOMPARE leaves the function at once, and
    // cleanupTestCase then still removes the file.
    m_createdFiles << path;

    auto hotspot = makeHotspot(type);
    QCOMPARE(hotspot->getStylePixmap(style).size(), size);
    // Removed right away, so that a later row cannot pick up this picture by mistake.
    QFile::remove(path);
}

void TestHotspotBase::customStylePixmapIsScaled()
{
    const QString picture = QCoreApplication::applicationDirPath() + "/HotPoint/tst_hotspotbase_icon.png";
    writeImage(picture, QSize(50, 20));
    m_createdFiles << picture;
    IconCustomData icon(2, "tst_hotspotbase_icon.png", "tst_hotspotbase_icon.png", false);
    TextExplainHotspot hotspot;
    hotspot.editHotspotData()->customIcon = &icon;
    // The icon was written below the application's folder. Making that the current folder lets a
    // relative HotPoint path find it; the change lasts for the tests that follow.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // A 50 x 20 picture becomes exactly 28 x 28, so its proportions are not kept. Built-in style
    // pictures keep their size, as stylePixmaps shows.
    QCOMPARE(hotspot.getStylePixmap(-1).size(), QSize(28, 28));
}

void TestHotspotBase::hostileCustomIconIsRefusedBeforeDecoding()
{
    const QString picture = QCoreApplication::applicationDirPath() + "/HotPoint/tst_hotspotbase_huge.png";
    // The picture claims 32768 x 60000 pixels, close to two billion. At four bytes a pixel,
    // decoding would need about 7.9 GB, so the size has to be checked before any decoding.
    QVERIFY(hostilepictures::write(picture, hostilepictures::pngClaiming(32768, 60000)));
    m_createdFiles << picture;
    IconCustomData icon(2, "tst_hotspotbase_huge.png", "tst_hotspotbase_huge.png", false);
    TextExplainHotspot hotspot;
    hotspot.editHotspotData()->customIcon = &icon;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The refusal shows as a null pixmap, so callers have to expect one.
    QVERIFY(hotspot.getStylePixmap(-1).isNull());
}

void TestHotspotBase::editorJson()
{
    TextExplainHotspot hotspot;
    AbstractHotspotData* d = hotspot.editHotspotData();
    d->style = 7;
    d->pan = 12.5;
    d->tilt = -3;
    d->title = "Hall";
    d->dynamic = true;
    d->noPic = true;

    const QString text = hotspot.editorJson();
    // The text must be a single line, without any line break between the keys.
    QVERIFY(!text.contains('\n'));
    const Json::Value json = parsed(text);
    QCOMPARE(ZLVJson::toQString(json["id"]), QString::number(hotspot.getId()));
    // Style 7 of the text kind is its second dynamic icon (7 - 5). editorJson takes no publish
    // list, so the path has the editor's prefix.
    QCOMPARE(ZLVJson::toQString(json["path"]), QString("../HotPoint/dynamic/text_2_normal.png"));
    QCOMPARE(ZLVJson::toQString(json["active"]), QString("../HotPoint/dynamic/text_2_active.png"));
    // Id, pan and tilt are strings in the editor text, the angles with 15 decimals, whereas
    // hotJson writes them as numbers.
    QCOMPARE(ZLVJson::toQString(json["pan"]), QString("12.500000000000000"));
    QCOMPARE(ZLVJson::toQString(json["tilt"]), QString("-3.000000000000000"));
    QCOMPARE(ZLVJson::toQString(json["title"]), QString("Hall"));
    // The flags are the numbers 1 and 0 here, not JSON booleans.
    QCOMPARE(json["dynamic"].asInt(), 1);
    QCOMPARE(json["noPic"].asInt(), 1);
    QCOMPARE(json["normalWidth"].asInt(), 66);
    QVERIFY(m_files.targets().isEmpty());
}

void TestHotspotBase::editorJsonTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cleaned");
    // Each quote becomes one space. Together with the space already in front of it that makes two
    // after "say".
    QTest::newRow("double quote") << "say \"hi\"" << "say  hi ";
    QTest::newRow("single quote") << "it's" << "it s";
    // A backslash before n, t or u goes together with that letter as one space; before x, in the
    // next row, only the backslash is replaced.
    QTest::newRow("escape letters go with the backslash") << "a\\nb\\tc\\u1" << "a b c 1";
    QTest::newRow("other backslash") << "C:\\x\\" << "C: x ";
    // A real line break is kept in the title. In the JSON text it has to be escaped, which is why
    // editorJsonTitles can still demand a text without one.
    QTest::newRow("control characters stay text") << "line1\nline2\x01" << "line1\nline2\x01";
    QTest::newRow("non-ascii") << QString::fromUtf8("大厅 é") << QString::fromUtf8("大厅 é");
}

// The text is handed to a page; whatever the title holds, it must stay one
// valid JSON object.
void TestHotspotBase::editorJsonTitles()
{
    QFETCH(QString, title);
    QFETCH(QString, cleaned);
    // Kind 0 stands for editorJson and kind 9 for editorDoorJson. Each method returns an empty
    // text for the other's kinds, so the right one has to be picked below.
    for (int type : {0, 9}) {
        auto hotspot = makeHotspot(type);
        hotspot->editHotspotData()->title = title;
        const QString text = type == 9 ? hotspot->editorDoorJson() : hotspot->editorJson();
        QVERIFY2(!text.contains('\n'), qPrintable(text));
        const Json::Value json = parsed(text);
        QVERIFY(json.isObject());
        QCOMPARE(ZLVJson::toQString(json["title"]), cleaned);
    }
}

// An empty string, not an empty JSON object, tells the caller that the method does not apply to
// this kind.
void TestHotspotBase::doorKindsHaveNoEditorJson()
{
    SlidingDoorHotspot door;
    PicMapHotspot map;
    QCOMPARE(door.editorJson(), QString());
    QCOMPARE(map.editorJson(), QString());
    TextExplainHotspot text;
    QCOMPARE(text.editorDoorJson(), QString());
}

void TestHotspotBase::commonPlayerKeys()
{
    WebHotspot hotspot;
    AbstractHotspotData* d = hotspot.editHotspotData();
    d->style = 3;
    d->title = QString::fromUtf8("Café");
    d->pan = 10.25;
    d->tilt = -4.5;
    d->dynamic = false;
    d->noPic = true;  // only the text kind carries it to the player

    const Json::Value json = hotspot.hotJson(&m_files);
    QCOMPARE(ZLVJson::toQString(json["pic"]), QString("./HotPoint/static/web_3_normal.png"));
    QCOMPARE(ZLVJson::toQString(json["active"]), QString("./HotPoint/static/web_3_active.png"));
    QCOMPARE(ZLVJson::toQString(json["title"]), QString::fromUtf8("Café"));
    QCOMPARE(json["pan"].asDouble(), 10.25);
    QCOMPARE(json["tilt"].asDouble(), -4.5);
    QCOMPARE(json["dynamic"].asBool(), false);
    // The flag was set on the hotspot, but this kind writes false. The key itself is still
    // present.
    QCOMPARE(json["noPic"].asBool(), false);
    QCOMPARE(json["normalWidth"].asInt(), 66);
    QCOMPARE(json["normalHeight"].asInt(), 66);
    QCOMPARE(json["width"].asInt(), 100);
    QCOMPARE(json["height"].asInt(), 100);
    QCOMPARE(json["fov"].asInt(), 90);
    QCOMPARE(json["area"].asBool(), false);
    QCOMPARE(json["indicator"].asBool(), false);
    // With area and indicator switched off, their data keys are left out altogether, not written
    // as empty values.
    for (const char* key : {"areaData", "index", "drawArray", "uv", "indicatorPos"})
        QVERIFY2(!json.isMember(key), key);
    // One hotJson call lists both the normal and the active icon for copying.
    QCOMPARE(m_files.targets().size(), 2);
}

void TestHotspotBase::areaAndIndicatorKeys()
{
    AlbumPhotoHotspot hotspot;
    AbstractHotspotData* d = hotspot.editHotspotData();
    d->area = true;
    // An empty text still counts as one part, so areaData becomes an array with the single value
    // 0.
    d->areaData = "";
    // The text is split at the commas and empty parts are kept: "1,2,x," has four parts, and "x"
    // and the empty last one both become 0.
    d->index = "1,2,x,";
    // These parts are read as floating point numbers, exponent included: "0.5,,-2e1" gives 0.5, 0
    // and -20.
    d->drawArray = "0.5,,-2e1";
    d->uv = "0.25";
    d->indicator = true;
    // x is the pan and y the tilt of the indicator. The offset below goes into the same JSON
    // object as offsetX and offsetY.
    d->indicatorPos = QPoint(30, -10);
    d->offset = QPoint(4, 5);

    const Json::Value json = hotspot.hotJson(nullptr);
    QCOMPARE(json["area"].asBool(), true);
    QCOMPARE(json["areaData"].size(), 1u);
    QCOMPARE(json["areaData"][0].asDouble(), 0.0);
    QCOMPARE(json["index"].size(), 4u);
    // The index values must be integers in the JSON, unlike the numbers of drawArray and uv.
    QVERIFY(json["index"][0].isInt());
    QCOMPARE(json["index"][1].asInt(), 2);
    QCOMPARE(json["index"][2].asInt(), 0);
    QCOMPARE(json["index"][3].asInt(), 0);
    QCOMPARE(json["drawArray"].size(), 3u);
    QCOMPARE(json["drawArray"][0].asDouble(), 0.5);
    QCOMPARE(json["drawArray"][1].asDouble(), 0.0);
    QCOMPARE(json["drawArray"][2].asDouble(), -20.0);
    QCOMPARE(json["uv"][0].asDouble(), 0.25);
    const Json::Value& indicator = json["indicatorPos"];
    QCOMPARE(indicator["pan"].asInt(), 30);
    QCOMPARE(indicator["tilt"].asInt(), -10);
    QCOMPARE(indicator["offsetX"].asInt(), 4);
    QCOMPARE(indicator["offsetY"].asInt(), 5);
}

// Default styles belong to the kind, not to the single hotspot: a value saved through one object
// or through the class shows in the others. Sharing between kinds is checked as well.
void TestHotspotBase::defaultStylesPerKindGroup()
{
    TrunsSceneHotspot change;
    AlbumPhotoHotspot album;
    TextExplainHotspot text;
    VedioLinkHotspot video;
    ModelShowHotspot model;
    CustomHotspot custom;
    StreetViewHotspot street;
    WebHotspot web;
    PdfHotspot pdf;
    SlidingDoorHotspot door;
    PicMapHotspot map;
    // 31 is the first dynamic style of scene switches, as 6 is for the four kinds checked next.
    QCOMPARE(change.getDefaultStyle(), 31);
    for (AbstractHotspot* hp : std::initializer_list<AbstractHotspot*>{&album, &text, &video, &model})
        QCOMPARE(hp->getDefaultStyle(), 6);
    // The link kinds start at a static style: each shows its own picture there.
    for (AbstractHotspot* hp : std::initializer_list<AbstractHotspot*>{&custom, &street, &web, &pdf})
        QCOMPARE(hp->getDefaultStyle(), 1);
    QCOMPARE(door.getDefaultStyle(), 1);

    // The link kinds share one value; the others keep theirs.
    web.setDefaultStyle(9);
    QCOMPARE(custom.getDefaultStyle(), 9);
    QCOMPARE(pdf.getDefaultStyle(), 9);
    QCOMPARE(street.getDefaultStyle(), 9);
    QCOMPARE(text.getDefaultStyle(), 6);

    IconCustomData icon(2, "a.png", "b.png", true);
    // Saving a default icon also turns the default style into -1. Only the address is kept, as the
    // comparison of pointers shows, so the icon must live as long as it is the default.
    TextExplainHotspot::saveDefaultCustomIcon(&icon);
    QCOMPARE(text.getDefaultStyle(), -1);
    QCOMPARE(text.getDefaultCustomIcon(), &icon);
    // The icon is saved for the text kind alone; albums do not get it.
    QVERIFY(!album.getDefaultCustomIcon());
    TextExplainHotspot::saveDefaultStyle(7);  // forgets the icon
    QCOMPARE(text.getDefaultStyle(), 7);
    QVERIFY(!text.getDefaultCustomIcon());

    // Doors and picture maps ignore a new default and stay at 1.
    door.setDefaultStyle(5);
    map.setDefaultStyle(5);
    QCOMPARE(door.getDefaultStyle(), 1);
    QCOMPARE(map.getDefaultStyle(), 1);
    QVERIFY(!door.getDefaultCustomIcon());

    // Leave the defaults as a new run has them.
    CustomHotspot::saveDefaultStyle(1);
    // Albums, videos, models and scene switches were not changed above, so only the text kind and
    // the shared value of the link kinds have to be put back.
    TextExplainHotspot::saveDefaultStyle(6);
}

// QPixmap needs a GUI application object, so this test uses the main with a GUI.
ZLV_TEST_MAIN(TestHotspotBase)
#include "tst_hotspotbase.moc"
