/*
 * Checks the JSON pieces that skin and publish settings add to a tour's configuration, built
 * straight from values without writing the configuration itself. The builders that take a
 * PublishFiles pointer have two modes: a null pointer gives the preview, where project files get
 * full file addresses, and a real list gives the publish form, with paths relative to the tour and
 * the files to copy noted in that list. A TourSkinState is filled by hand, from the page's
 * defaults or from the store, then wrapped in TourSkinFragments. Every test runs on a new
 * temporary project, and the store singleton is destroyed afterwards so that its settings do not
 * carry over.
 */
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "runtimeinfo.h"
#include "tourfixture.h"
#include "tourpublishfragments.h"
#include "tourskinfragments.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString str(const Json::Value& value)
{
    return ZLVJson::toQString(value);
}

// The menu is one flat list with four strings per entry: title, title type, link detail, link
// type. {"About", "text", "400 000", "tel"} is therefore a single entry, and eight strings make
// two.
TourSkinState stateWithMenu(const QStringList& entries)
{
    TourSkinState state;
    state.menuList = entries;
    return state;
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each row of a data-driven
// one, so rows share no project folder.
class TestTourConfigFragments : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuLinkSchemes_data();
    void menuLinkSchemes();
    void menuPictureTitles();
    void menuWithoutEntries();
    void defaultEntriesAreShownWithoutTheirStandInLinks();
    void customButtonStyleFolder();
    void storeIsReadAsTheSkinPageShowsIt();
    void navigationFlags();
    void rightClickLink_data();
    void rightClickLink();
    void backgroundMusic();

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_projectDir;
};

void TestTourConfigFragments::init()
{
    m_dir = new QTemporaryDir;
    // The folder name has a space in it, so the expected addresses show where a path must be
    // percent-encoded and where it must stay plain.
    m_projectDir = m_dir->path() + QStringLiteral("/my project");
    tourfixture::openProject(m_projectDir);
}

void TestTourConfigFragments::cleanup()
{
    // The project is closed while its folder still exists; deleting m_dir at the end removes the
    // folder from disk.
    tourfixture::closeProject();
    MainDlgConfig::destroyInstance();
    delete m_dir;
}

// The rows fix the rules for links: a scheme is added only if missing, an existing one is
// recognised in capitals too and kept as typed, and white space at both ends is dropped before the
// prefix goes on. Telephone numbers get no prefix.
void TestTourConfigFragments::menuLinkSchemes_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("url");
    QTest::newRow("bare web address") << "example.org" << "url" << "http://example.org";
    QTest::newRow("capital scheme kept") << "HTTP://example.org" << "url" << "HTTP://example.org";
    QTest::newRow("https kept") << "https://example.org" << "url" << "https://example.org";
    QTest::newRow("mail") << "a@example.org" << "mail" << "mailto:a@example.org";
    QTest::newRow("mail with scheme") << "MAILTO:a@example.org" << "mail" << "MAILTO:a@example.org";
    QTest::newRow("telephone as typed") << "400 000" << "tel" << "400 000";
    // Stored by an older version with the address box's line break.
    QTest::newRow("line break after the address") << "https://example.org/home\n" << "url"
                                                  << "https://example.org/home";
    QTest::newRow("spaces around a mail") << " a@example.org \r\n" << "mail" << "mailto:a@example.org";
}

void TestTourConfigFragments::menuLinkSchemes()
{
    QFETCH(QString, detail);
    QFETCH(QString, type);
    QFETCH(QString, url);
    const TourSkinFragments skin(stateWithMenu({"About", "text", detail, type}));
    PublishFiles files;
    // Links must come out the same in preview and publish. The cast gives both items of the braced
    // list one type, without which the loop would not compile.
    for (PublishFiles* publish : {static_cast<PublishFiles*>(nullptr), &files}) {
        const Json::Value entry = skin.menuJson(publish)["list"][0];
        QCOMPARE(str(entry["url"]), url);
        QCOMPARE(str(entry["titleType"]), QStringLiteral("text"));
        QCOMPARE(str(entry["title"]), QStringLiteral("About"));
    }
}

void TestTourConfigFragments::menuPictureTitles()
{
    PublishFiles files;
    // The second title climbs out of the project: from Logo, one step up is the project folder and
    // two steps up is its parent.
    const TourSkinFragments skin(stateWithMenu({"./Logo/our logo.png", "pic", "x", "url",
                                                "./Logo/../../secret.png", "pic", "x", "url"}));

    const Json::Value preview = skin.menuJson(nullptr)["list"];
    QCOMPARE(str(preview[0]["title"]), QStringLiteral("file://") + QString(m_projectDir).replace(' ', "%20")
                                           + "/Logo/our%20logo.png");
    QVERIFY(files.targets().isEmpty());

    const Json::Value published = skin.menuJson(&files)["list"];
    // The address in the JSON is encoded, with %20 for the space, while the publish list below
    // keeps the plain name because it is used as a path.
    QCOMPARE(str(published[0]["title"]), QStringLiteral("./Logo/our%20logo.png"));
    QCOMPARE(str(published[0]["titleType"]), QStringLiteral("pic"));
    // Only the picture inside the Logo folder is copied, under its own name.
    QCOMPARE(files.targets(), QStringList{"/Logo/our logo.png"});
    QCOMPARE(files.sources(), QStringList{m_projectDir + "/Logo/our logo.png"});
}

void TestTourConfigFragments::menuWithoutEntries()
{
    PublishFiles files;
    TourSkinState state;
    // Stored numbers are translated on the way out: style 3 is written as styleIndex 4, since the
    // stored one counts from 0, and position 2 becomes "right". With no entries the list member is
    // left out, not written as an empty array.
    state.menuPos = 2;
    state.menuStyle = 3;
    const Json::Value menu = TourSkinFragments(state).menuJson(&files);
    QCOMPARE(menu["styleIndex"].asInt(), 4);
    QCOMPARE(str(menu["align"]), QStringLiteral("right"));
    QVERIFY(!menu.isMember("list"));
}

void TestTourConfigFragments::defaultEntriesAreShownWithoutTheirStandInLinks()
{
    PublishFiles files;
    // The default menu leads to the program's stand-in addresses, the home
    // edition's number among them.
    RunTimeInfo::instance()->setEdition(1);
    const TourSkinState defaults = TourSkinState::pageDefaults();
    // Makes sure the defaults really hold a telephone entry; without one the loop below would
    // prove nothing about numbers.
    QVERIFY(defaults.menuList.contains(QStringLiteral("tel")));
    for (PublishFiles* publish : {static_cast<PublishFiles*>(nullptr), &files}) {
        const Json::Value list = TourSkinFragments(defaults).menuJson(publish)["list"];
        // All default entries stay in the menu, one per four strings; only their url is emptied.
        QCOMPARE(list.size(), Json::ArrayIndex(defaults.menuList.size() / 4));
        for (const Json::Value& entry : list)
            QCOMPARE(str(entry["url"]), QString());
    }
    // A number of the author's own is published.
    const Json::Value own = TourSkinFragments(stateWithMenu({"Call", "text", "400-123-4567", "tel"})).menuJson(&files);
    QCOMPARE(str(own["list"][0]["url"]), QStringLiteral("400-123-4567"));
}

void TestTourConfigFragments::customButtonStyleFolder()
{
    // A set holding a few pictures, one of them with its hover picture.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString setFolder = home.path() + QStringLiteral("/Custom/btn/btn010/");
    QVERIFY(QDir().mkpath(setFolder));
    // The pictures stay empty because only their names matter here. There is no zoom_Selected.png
    // and nothing at all for zooming out.
    for (const char* name : {"auto.png", "auto_Selected.png", "zoom.png", "VR.png"}) {
        QFile picture(setFolder + QLatin1String(name));
        QVERIFY(picture.open(QIODevice::WriteOnly));
    }
    PublishFiles files;
    TourSkinState state;
    // The folder number is one higher than the stored style: 9 leads to btn010, and 2 further down
    // leads to zlv_bt03.
    state.buttonStyle = 9;
    const TourSkinFragments skin(state, home.path());
    const Json::Value published = skin.iconsJson(&files);
    QCOMPARE(str(published["auto"]["src"]), QStringLiteral("./Custom/btn/btn010/auto.png"));
    QCOMPARE(str(published["auto"]["hover"]), QStringLiteral("./Custom/btn/btn010/auto_Selected.png"));
    // What the set does not hold is not named: the tour would ask for it in vain.
    QVERIFY(!published["zoomin"].isMember("hover"));
    QCOMPARE(str(published["zoomout"]["src"]), QString());
    // A custom set is listed once as a whole folder, with a closing slash, and not picture by
    // picture.
    QCOMPARE(files.targets(), QStringList{"/Custom/btn/btn010/"});

    const Json::Value preview = skin.iconsJson(nullptr);
    QCOMPARE(str(preview["zoomin"]["src"]), QUrl::fromLocalFile(setFolder).toString() + "zoom.png");
    // The zoom-in key is titled as what it does.
    QCOMPARE(str(preview["zoomin"]["title"]), QStringLiteral("Zoom in"));
    QCOMPARE(str(preview["zoomout"]["title"]), QStringLiteral("Zoom out"));
    // The phone and tablet share the computer's pictures.
    QCOMPARE(preview["phone"]["VRModel"], preview["VRModel"]);
    QCOMPARE(preview["pad"]["hideNavBtn"], preview["hideNavBtn"]);
    QVERIFY(!preview["pad"].isMember("map"));

    // A built-in set lies among the tour's own assets, so even the preview gives a relative
    // address for it.
    TourSkinState builtIn;
    builtIn.buttonStyle = 2;
    QCOMPARE(str(TourSkinFragments(builtIn).iconsJson(nullptr)["menu"]["hover"]),
             QStringLiteral("./assets/img/qvx/btn/zlv_bt03/menu_open.png"));
}

void TestTourConfigFragments::storeIsReadAsTheSkinPageShowsIt()
{
    MainDlgConfig* store = MainDlgConfig::instance();
    store->resetDefaults();
    // This flag decides whether fromStore uses the store's values at all; the second half of the
    // test clears it.
    store->m_loaded = true;
    // All nine boxes are checked, more than the page allows for a phone, so the result has to drop
    // some.
    store->m_phone = {true, true, true, true, true, true, true, true, true};
    store->m_uiLayout = 5;
    store->m_menuStyle = -1;
    store->m_menuPos = 1;
    store->m_iconStyle = 12; // no such custom set
    const TourSkinState state = TourSkinState::fromStore(*store);
    // The first five in the page's order stay checked.
    QVERIFY(state.phone.VRModel && state.phone.gyroscope && state.phone.reset && state.phone.map
            && state.phone.thumbnail);
    QVERIFY(!state.phone.previousScene && !state.phone.nextScene && !state.phone.littlePlanet);
    // Values outside the known range fall back to 0: layout 5, menu style -1 and icon style 12.
    // Menu position 1 is valid and passes unchanged.
    QCOMPARE(state.uiLayout, 0);
    QCOMPARE(state.menuStyle, 0);
    QCOMPARE(state.menuPos, 1);
    QCOMPARE(state.buttonStyle, 0);
    QVERIFY(state.menuList.isEmpty());

    // The store still holds the odd values from above. With only the flag cleared they must all be
    // ignored, so the layout is now 4 instead of 0.
    store->m_loaded = false;
    const TourSkinState defaults = TourSkinState::fromStore(*store);
    QCOMPARE(defaults.uiLayout, 4);
    QCOMPARE(defaults.menuList, MainDlgConfig::defaultMenuEntries());
    const Json::Value button = TourSkinFragments(defaults).buttonJson();
    QVERIFY(button["pad"]["reset"].asBool());
    QVERIFY(!button["pad"]["nextScene"].asBool());
    QVERIFY(button["phone"]["littlePlanet"].asBool());
    QVERIFY(!button["pc"].isMember("type"));
}

void TestTourConfigFragments::navigationFlags()
{
    TourSkinState state;
    QVERIFY(!TourSkinFragments(state).pcNavVisible());
    // The hidden Reset box alone keeps a device's bar.
    state.pc.reset = true;
    state.pad.reset = true;
    // The master box alone does not.
    state.phone.type = true;
    const TourSkinFragments skin(state);
    QVERIFY(skin.pcNavVisible());
    QVERIFY(skin.padNavVisible());
    QVERIFY(!skin.phoneNavVisible());
}

// Unlike the menu's links, the scheme is compared with case here: one in capitals counts as
// missing and gets the prefix in front of it. Empty text gives the prefix alone.
void TestTourConfigFragments::rightClickLink_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");
    QTest::newRow("no scheme") << "example.org" << "http://example.org";
    QTest::newRow("http") << "http://example.org" << "http://example.org";
    QTest::newRow("https") << "https://example.org" << "https://example.org";
    QTest::newRow("capitals do not count") << "HTTPS://example.org" << "http://HTTPS://example.org";
    QTest::newRow("empty") << "" << "http://";
}

void TestTourConfigFragments::rightClickLink()
{
    QFETCH(QString, typed);
    QFETCH(QString, url);
    const Json::Value data = TourPublishFragments::rightClickJson(QString::fromUtf8("全景公司"), typed)["data"];
    QCOMPARE(str(data["companyName"]["url"]), url);
    QCOMPARE(str(data["companyName"]["name"]), QString::fromUtf8("全景公司"));
    QCOMPARE(str(data["fullScreen"]["normalName"]), QStringLiteral("Full Screen"));
    // Only the kind of value is checked, so the test does not depend on which address is written.
    QVERIFY(data["softWare"]["url"].isString());
}

void TestTourConfigFragments::backgroundMusic()
{
    PublishFiles files;
    const Json::Value preview = TourPublishFragments::bgMusicJson("tune 1.mp3", true, nullptr);
    // The fully encoded form is needed for the comparison, as both the project folder and the tune
    // have a space that must appear as %20.
    QCOMPARE(str(preview["src"]), QUrl::fromLocalFile(m_projectDir + "/Sound/tune 1.mp3").toString(QUrl::FullyEncoded));
    QCOMPARE(preview["loop"].asBool(), true);
    QVERIFY(files.targets().isEmpty());

    const Json::Value published = TourPublishFragments::bgMusicJson("tune 1.mp3", false, &files);
    QCOMPARE(str(published["src"]), QStringLiteral("./Sound/tune%201.mp3"));
    QCOMPARE(files.targets(), QStringList{"/Sound/tune 1.mp3"});

    // Without music only the loop flag; a name with a path never leaves the Sound folder.
    QVERIFY(!TourPublishFragments::bgMusicJson(QString(), false, &files).isMember("src"));
    QVERIFY(!TourPublishFragments::bgMusicJson("../../etc/passwd", false, &files).isMember("src"));
    // Neither of the two calls above may add a file, so the list still holds just the one tune.
    QCOMPARE(files.targets().size(), 1);
}

ZLV_TEST_GUILESS_MAIN(TestTourConfigFragments)
#include "tst_tourconfigfragments.moc"
