// label: gui
#include "configdata.h"
#include "maindlgconfig.h"
#include "menucontentlist.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "runtimeinfo.h"
#include "skinpagefixture.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "webmenucontentwgt.h"
#include "zlvmainwidget.h"
#include "zlvtestmain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// The configuration's sources as the program takes them: the store the page changed.
StoreTourConfigSources programSources(const ZLVMakeXconfig& page)
{
    // The settings come from the store singleton; the page is asked just for the home of the
    // chosen button set. The store must therefore exist before this is called.
    return StoreTourConfigSources::forOpenProject(MainDlgConfig::instance(), page.chosenButtonSetHome());
}

// The UI layout the page shows chosen.
int shownLayout(const ZLVMakeXconfig& page)
{
    // One radio button of the computer gallery is enough to reach its button group, and the
    // checked id is the layout number. The result is -1 if nothing is checked.
    return page.findChild<QWidget*>("UILayoutContentsPC")->findChildren<QRadioButton*>().first()->group()->checkedId();
}

// Goes through the real file: the configuration is written, read back as text and parsed. A failed
// write is just logged, so the caller's comparisons have to notice it. Text that is not valid JSON
// gives an empty object.
QJsonObject writeAndDecode(const ZLVMakeXconfig& page, bool publish)
{
    StoreTourConfigSources sources = programSources(page);
    TourConfigWriter writer;
    if (!writer.write(sources, publish, false))
        qWarning() << writer.errorString();
    return QJsonDocument::fromJson(tourfixture::readTourConfigText()).object();
}

// Collects the keys whose value is the boolean true; toBool() gives false for a string or a
// number. Keys that are present but false vanish here, which is why callers also compare size() of
// the object.
QStringList trueKeys(const QJsonObject& object)
{
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().toBool())
            keys << it.key();
    }
    keys.sort();
    return keys;
}

// Takes the list by value, so a test can name the buttons in a readable order and still compare
// with the sorted result of trueKeys().
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Each test gets a fresh project folder, store and skin page from init(). The page has to exist
// before the store loads, because it fills its widgets when the store signals sigLoadEnd. Tests
// then either work the widgets and look at the store and the written configuration, or change the
// store and look at the widgets.
class TestSkinPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and cleanup() after it, so the functions
    // below do not depend on their order.
    void init();
    void cleanup();

    void newProjectGetsTheDefaults();
    void choicesSurviveSaveAndLoadAndReachTheConfiguration();
    void oneLayoutAcrossTheThreeGalleries();
    void atMostFivePhoneButtons();
    void storeWithTooManyPhoneButtonsWarnsForEachExtra();
    void computerMasterAndTheHiddenResetBox();
    void idsThatNameNoChoiceSelectTheFirst();
    void menuFragmentLinksAndPictures();
    void storedAddressWithALineBreakIsLoadedAndPublishedTrimmed();
    void menuStylesAndNotesFollowALiveLanguageSwitch();
    void projectSavedBeforeThePageWasShownKeepsTheDefaults();
    void fitsBesideThePageColumnOfASmallScreen();
    void editsReachTheStoreAtOnceAndTheStoreShows();

private:
    // Looks a check box up by object name: chbpc_N for the computer, chbphone_N for the phone,
    // chbpanel_N for the tablet, with number 0 as the master box of its device. An unknown name
    // gives a null pointer, which callers use without a check.
    QCheckBox* box(const char* name) const { return m_page->findChild<QCheckBox*>(QLatin1String(name)); }

    // Owned. Deleting it removes the folder from disk, so it goes last in cleanup().
    QTemporaryDir* m_dir = nullptr;
    QString m_projectDir;
    // Borrowed from the singleton. cleanup() destroys that instance, so the pointer is valid just
    // from one init() to the following cleanup().
    MainDlgConfig* m_store = nullptr;
    // Owned. A test may delete it and put a new page or null here; cleanup() copes with both.
    AnsweredSkinPage* m_page = nullptr;
};

// The room left is 1280 - 188 - 48 - 20 = 1024 pixels. A page that needs more would have to be
// scrolled sideways.
void TestSkinPage::fitsBesideThePageColumnOfASmallScreen()
{
    // 1280 pixels less the page column (188), the page's margins and a scroll bar.
    const int room = 1280 - 188 - 2 * 24 - 20;
    // Shown first, so that styles and layouts have been applied before the widths are asked for.
    m_page->show();
    // An explicit minimum width and the minimum the layout works out are separate values, and the
    // larger one decides.
    const int needed = qMax(m_page->minimumWidth(), m_page->minimumSizeHint().width());
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("needs %1 of %2").arg(needed).arg(room)));
}

// The order matters: the project is opened before the store is reset, and the page is created
// before loadConfig(), whose end signal makes it show the settings.
void TestSkinPage::init()
{
    // The default logo of the program folder, which the default menu names.
    const QString logo = QCoreApplication::applicationDirPath() + QStringLiteral("/skin/image/zlv_logo.png");
    // QFile::copy() does not overwrite and would report failure on a second run, so the copy is
    // made just when the logo is absent. The folder is created first because copy() does not
    // create it.
    if (!QFileInfo::exists(logo)) {
        QVERIFY(QDir().mkpath(QFileInfo(logo).absolutePath()));
        QVERIFY(QFile::copy(zlvtest::appDir() + QStringLiteral("/skin/image/zlv_logo.png"), logo));
    }
    m_dir = new QTemporaryDir;
    m_projectDir = m_dir->path() + QStringLiteral("/tour");
    tourfixture::openProject(m_projectDir);
    // The edition and the custom skins below live in singletons that outlast a test, so both are
    // set anew each time.
    RunTimeInfo::instance()->setEdition(1);
    ConfigData::instance()->m_skinCustoms.clear();
    m_store = MainDlgConfig::instance();
    m_store->resetDefaults();
    m_page = new AnsweredSkinPage;
    m_page->setWorkingFolder(m_dir->path());
    m_store->loadConfig(); // no settings file: the page's defaults
}

// Takes things down in reverse: the page goes before the store it works on, and the project is
// closed before its folder is removed. The page may already be null, which delete accepts.
void TestSkinPage::cleanup()
{
    delete m_page;
    m_page = nullptr;
    tourfixture::closeProject();
    MainDlgConfig::destroyInstance();
    delete m_dir;
}

// Checks the defaults at each stage: the written configuration, the tiles on the page, and the
// files collected for publishing. The sizes are compared as well as the true keys, so a button
// that is written as false is counted too: the phone has 8 buttons, 5 of them on.
void TestSkinPage::newProjectGetsTheDefaults()
{
    PublishFiles files;
    const Json::Value button = programSources(*m_page).buttonJson();
    QJsonObject decoded = writeAndDecode(*m_page, false);
    const QJsonObject buttons = decoded.value("button").toObject();
    QCOMPARE(trueKeys(buttons.value("pc").toObject()),
             sorted({"previousScene", "nextScene", "reset", "map", "thumbnail", "zoomin", "zoomout", "left", "right",
                     "up", "down", "auto"}));
    QCOMPARE(buttons.value("pc").toObject().size(), 12);
    QCOMPARE(trueKeys(buttons.value("phone").toObject()),
             sorted({"VRModel", "gyroscope", "map", "thumbnail", "littlePlanet"}));
    QCOMPARE(buttons.value("phone").toObject().size(), 8);
    QCOMPARE(trueKeys(buttons.value("pad").toObject()),
             sorted({"gyroscope", "reset", "map", "thumbnail", "littlePlanet"}));
    QCOMPARE(buttons.value("pad").toObject().size(), 7);
    // The fragment taken straight from the sources must agree with what was decoded from the
    // written file.
    QVERIFY(button["phone"]["VRModel"].asBool());

    const QJsonObject params = decoded.value("params").toObject();
    QCOMPARE(params.value("styleIndex").toInt(), 4);
    const QJsonObject menu = params.value("menu").toObject();
    // The menu style is written as its id plus one, so the default id 0 appears as 1. The layout's
    // styleIndex above is the id itself.
    QCOMPARE(menu.value("styleIndex").toInt(), 1);
    QCOMPARE(menu.value("align").toString(), QStringLiteral("left"));
    const QJsonArray list = menu.value("list").toArray();
    // The default entries are shown; their stand-in addresses (the home
    // edition's number among them) are no links, and each tile says so.
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(0).toObject().value("titleType").toString(), QStringLiteral("pic"));
    QCOMPARE(list.at(1).toObject().value("title").toString(), QStringLiteral("Contact Us"));
    QCOMPARE(list.at(2).toObject().value("title").toString(), QStringLiteral("About Us"));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(list.at(i).toObject().value("url").toString(), QString());
        // Rows of the list widget and entries of the written menu run in the same order, so index
        // i means the same entry in both.
        auto* tile = qobject_cast<WebMenuContentWgt*>(
            m_page->menuContentList()->itemWidget(m_page->menuContentList()->item(i)));
        QVERIFY(tile);
        QCOMPARE(tile->publishingNote(), QStringLiteral("Placeholder address: no link"));
    }
    // The folder number of a built-in button set is its id plus one: set 0 is read from zlv_bt01.
    QCOMPARE(decoded.value("icons").toObject().value("auto").toObject().value("src").toString(),
             QStringLiteral("./assets/img/qvx/btn/zlv_bt01/auto.png"));
    const QJsonObject nav = decoded.value("nav").toObject();
    for (const char* device : {"pc", "phone", "pad"})
        QVERIFY2(nav.value(device).toObject().value("type").toBool(), device);

    // The default menu's logo is the project's own file from the start, so publishing finds it.
    QVERIFY(QFileInfo(m_projectDir + "/Logo/zlv_logo.png").size() > 0);
    // Given a PublishFiles, menuJson() also records which files have to be copied, as pairs of
    // source and target; given null it builds the preview form.
    programSources(*m_page).menuJson(&files);
    QCOMPARE(files.targets(), QStringList{"/Logo/zlv_logo.png"});
    for (const QString& source : files.sources())
        QVERIFY2(QFileInfo::exists(source), qPrintable(source));

    // A logo the author already put there is left alone.
    QFile own(m_projectDir + "/Logo/zlv_logo.png");
    // Four bytes stand in for the author's logo. The file is closed before loading, so they are on
    // disk when loadConfig() runs the defaults again, and a size of 4 afterwards shows that
    // nothing was copied over it.
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    m_store->loadConfig();
    QCOMPARE(QFileInfo(m_projectDir + "/Logo/zlv_logo.png").size(), qint64(4));
}

// Changes choices through the widgets, saves, and then checks them on a new page and in the
// written configuration. The new page starts with no choices of its own, so what it shows must
// have come through the store.
void TestSkinPage::choicesSurviveSaveAndLoadAndReachTheConfiguration()
{
    box("chbpc_2")->setChecked(false);   // Next scene
    box("chbpc_12")->setChecked(false);  // Auto rotate
    // VR mode has to go off before Next scene comes on: five phone buttons are checked by default,
    // and a sixth would be refused.
    box("chbphone_1")->click();          // VR mode off
    box("chbphone_7")->click();          // Next scene on
    // Unchecking the tablet's master box clears its other boxes too, which the loop over
    // chbpanel_0 to chbpanel_7 checks after loading.
    box("chbpanel_0")->setChecked(false);
    m_page->buttonStyleGroup()->button(5)->click();
    m_page->findChild<QRadioButton*>("radioMenuPosUpperRight")->click();
    QTest::mouseClick(m_page->findChild<QPushButton*>("pbMenuStylePhone"), Qt::LeftButton);
    // A click on a menu-style picture chooses it.
    QWidget* style3 = m_page->findChild<QLabel*>("lbMenuPad_3");
    // A release alone is sent, without a press, since that is what the picture reacts to. The
    // point must lie inside the label.
    QTest::mouseRelease(style3, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(m_page->findChild<QLabel*>("lbUIPhone_2"), Qt::LeftButton, {}, QPoint(5, 5));
    MenuContentList* list = m_page->menuContentList();
    // takeItem() hands the item to the caller, so deleting it is what frees it. Four entries and
    // the add tile make five rows, and four remain.
    delete list->takeItem(1); // "Contact Us"
    // Row count() - 1 is 3, the place of the add tile, so the new entry goes in before it and
    // becomes the fourth entry.
    list->addContentItem("Mail me", MenuContentList::TextTitle, "me@example.org", MenuContentList::MailLink,
                         list->count() - 1);

    QVERIFY(m_store->saveConfig());
    QVERIFY(m_store->m_iconStyleName.isEmpty());

    // A fresh page on the reloaded store shows the same choices.
    delete m_page;
    // The page must be there before loadConfig(), or it would miss the signal that makes it show
    // the loaded settings.
    m_page = new AnsweredSkinPage;
    m_store->loadConfig();
    // m_loaded tells that a settings file was read, so the checks below do not pass on defaults.
    QVERIFY(m_store->m_loaded);
    QVERIFY(!box("chbpc_2")->isChecked());
    QVERIFY(!box("chbpc_12")->isChecked());
    QVERIFY(box("chbpc_1")->isChecked());
    QVERIFY(!box("chbphone_1")->isChecked());
    QVERIFY(box("chbphone_7")->isChecked());
    for (int i = 0; i < 8; ++i)
        QVERIFY(!box(qPrintable(QStringLiteral("chbpanel_%1").arg(i)))->isChecked());
    QCOMPARE(m_page->buttonStyleGroup()->checkedId(), 5);
    // Layout 2 was chosen in the phone gallery and is read here from the computer gallery, as the
    // layout is shared.
    QCOMPARE(shownLayout(*m_page), 2);
    QCOMPARE(m_page->menuContentList()->entryCount(), 4);

    const QJsonObject decoded = writeAndDecode(*m_page, false);
    const QJsonObject button = decoded.value("button").toObject();
    QCOMPARE(button.value("pc").toObject().value("nextScene").toBool(), false);
    QCOMPARE(button.value("phone").toObject().value("VRModel").toBool(), false);
    QCOMPARE(button.value("phone").toObject().value("nextScene").toBool(), true);
    QVERIFY(trueKeys(button.value("pad").toObject()).isEmpty());
    QCOMPARE(decoded.value("nav").toObject().value("pad").toObject().value("type").toBool(), false);
    QCOMPARE(decoded.value("nav").toObject().value("pc").toObject().value("type").toBool(), true);
    // Button id 5 leads to folder zlv_bt06, by the same plus-one rule as the default set.
    QCOMPARE(decoded.value("icons").toObject().value("map").toObject().value("hover").toString(),
             QStringLiteral("./assets/img/qvx/btn/zlv_bt06/map_Selected.png"));
    const QJsonObject params = decoded.value("params").toObject();
    QCOMPARE(params.value("styleIndex").toInt(), 2);
    const QJsonObject menu = params.value("menu").toObject();
    // The picture lbMenuPad_3 chose style id 3, which is written as 4.
    QCOMPARE(menu.value("styleIndex").toInt(), 4);
    QCOMPARE(menu.value("align").toString(), QStringLiteral("right"));
    const QJsonArray entries = menu.value("list").toArray();
    QCOMPARE(entries.size(), 4);
    // With "Contact Us" removed, the entries after it move up by one, so "About Us" is now at
    // index 1.
    QCOMPARE(entries.at(1).toObject().value("title").toString(), QStringLiteral("About Us"));
    QCOMPARE(entries.at(3).toObject().value("title").toString(), QStringLiteral("Mail me"));
    QCOMPARE(entries.at(3).toObject().value("url").toString(), QStringLiteral("mailto:me@example.org"));
}

// Each device has its own gallery and button group, but there is one layout number. A choice in
// one gallery, by radio button or by picture, must move the check mark in the other two.
void TestSkinPage::oneLayoutAcrossTheThreeGalleries()
{
    auto* stack = m_page->findChild<QStackedWidget*>("stackedWidgetUILayout");
    QTest::mouseClick(m_page->findChild<QPushButton*>("pbLayoutPhone"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    // The button of the gallery on show is disabled, which marks it as the current one.
    QVERIFY(!m_page->findChild<QPushButton*>("pbLayoutPhone")->isEnabled());
    QVERIFY(m_page->findChild<QPushButton*>("pbLayoutPC")->isEnabled());

    QButtonGroup* phone =
        m_page->findChild<QWidget*>("UILayoutContentsPhone")->findChildren<QRadioButton*>().first()->group();
    phone->button(2)->click();
    QCOMPARE(programSources(*m_page).uiLayoutIndex(), 2);
    for (const char* contents : {"UILayoutContentsPC", "UILayoutContentsPhone", "UILayoutContentsPad"}) {
        const QList<QRadioButton*> radios = m_page->findChild<QWidget*>(contents)->findChildren<QRadioButton*>();
        QCOMPARE(radios.first()->group()->checkedId(), 2);
    }
    // Releasing the mouse on the tablet picture of layout 3 chooses 3 everywhere.
    QTest::mouseRelease(m_page->findChild<QLabel*>("lbUIPad_3"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(programSources(*m_page).uiLayoutIndex(), 3);
    const QList<QRadioButton*> padRadios =
        m_page->findChild<QWidget*>("UILayoutContentsPad")->findChildren<QRadioButton*>();
    QCOMPARE(padRadios.first()->group()->checkedId(), 3);

    // Pointing at a tablet layout shows its large preview above it; a press hides it.
    QTest::mouseClick(m_page->findChild<QPushButton*>("pbLayoutPad"), Qt::LeftButton);
    // The event is sent by hand, so the test does not depend on where the real mouse pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(m_page->findChild<QLabel*>("lbUIPad_1"), &enter);
    auto* preview = m_page->findChild<QLabel*>("lbHoverPreview");
    QVERIFY(preview && !preview->isHidden());
    QCOMPARE(preview->size(), QSize(600, 450));
    QTest::mousePress(preview, Qt::LeftButton);
    QVERIFY(preview->isHidden());
}

// Works against the limit from the default of five checked buttons. A refused click leaves its box
// unchecked and adds one message to the page's texts, so the size of that list counts the
// refusals.
void TestSkinPage::atMostFivePhoneButtons()
{
    // Defaults: five phone buttons checked.
    box("chbphone_6")->click();
    QVERIFY(!box("chbphone_6")->isChecked());
    QCOMPARE(m_page->texts, QStringList{"more than five"});
    // Checking again one of the five does nothing.
    box("chbphone_1")->setChecked(true);
    QCOMPARE(m_page->texts.size(), 1);
    // With one off, another may come on.
    box("chbphone_1")->click();
    box("chbphone_6")->click();
    QVERIFY(box("chbphone_6")->isChecked());
    QCOMPARE(m_page->texts.size(), 1);
    // The master puts back its five, and the limit still holds.
    box("chbphone_0")->setChecked(false);
    box("chbphone_0")->setChecked(true);
    box("chbphone_7")->click();
    QVERIFY(!box("chbphone_7")->isChecked());
    QCOMPARE(m_page->texts.size(), 2);
}

// Bypasses the clicks: the store already holds all eight phone buttons when the page takes it
// over. The first five stay on and each of the other 8 - 5 = 3 brings a message of its own.
void TestSkinPage::storeWithTooManyPhoneButtonsWarnsForEachExtra()
{
    m_store->m_loaded = true;
    // Nine flags: the master first, then the eight buttons in the order in which the limit counts
    // them.
    m_store->m_phone = {true, true, true, true, true, true, true, true, true};
    // Stands for the end of a load; the page reads the store again on this signal.
    emit m_store->sigLoadEnd();
    QCOMPARE(m_page->texts.size(), 3);
    const Json::Value phone = programSources(*m_page).buttonJson()["phone"];
    // VR mode, Gyro, Reset, Map, Thumbnail are the first five.
    for (const char* key : {"VRModel", "gyroscope", "reset", "map", "thumbnail"})
        QVERIFY2(phone[key].asBool(), key);
    // A key absent from a constant Json::Value reads as null and so as false, so this loop accepts
    // both an absent key and a false one.
    for (const char* key : {"previousScene", "nextScene", "littlePlanet"})
        QVERIFY2(!phone[key].asBool(), key);
}

// The Reset box is hidden on the computer page and cannot be clicked off there, so it has to
// follow the master. With the other eleven off, the master and Reset stay on; with the master off,
// Reset goes too; with the master on again, the others return.
void TestSkinPage::computerMasterAndTheHiddenResetBox()
{
    // isHidden() looks at the widget's own flag. isVisible() would be no use here, as it is false
    // for each widget of a page that has not been shown.
    QVERIFY(box("chbpc_3")->isHidden());
    for (int i = 1; i < 13; ++i) {
        if (i != 3)
            box(qPrintable(QStringLiteral("chbpc_%1").arg(i)))->setChecked(false);
    }
    QVERIFY(programSources(*m_page).pcNavVisible());
    QVERIFY(programSources(*m_page).buttonJson()["pc"]["reset"].asBool());
    box("chbpc_0")->setChecked(false);
    QVERIFY(!programSources(*m_page).pcNavVisible());
    QVERIFY(!programSources(*m_page).buttonJson()["pc"]["reset"].asBool());
    box("chbpc_0")->setChecked(true);
    QVERIFY(programSources(*m_page).buttonJson()["pc"]["zoomin"].asBool());
}

// Each number is outside its choices, on one side or the other, and has to fall back to id 0. For
// the menu style that is written as 0 + 1 = 1, and for the position as "left".
void TestSkinPage::idsThatNameNoChoiceSelectTheFirst()
{
    // Settings read from a file without menu entries.
    m_store->resetDefaults();
    m_store->m_loaded = true;
    m_store->m_iconStyle = 12; // no such set
    m_store->m_uiLayout = 5;
    m_store->m_menuPos = -1;
    m_store->m_menuStyle = 6;
    emit m_store->sigLoadEnd();
    QCOMPARE(m_page->buttonStyleGroup()->checkedId(), 0);
    QCOMPARE(shownLayout(*m_page), 0);
    const Json::Value menu = programSources(*m_page).menuJson(nullptr);
    QCOMPARE(menu["styleIndex"].asInt(), 1);
    QCOMPARE(menu["align"].asString(), std::string("left"));
    // With no entries the key is left out altogether instead of being written as an empty array.
    QVERIFY(!menu.isMember("list"));
}

// Builds the menu twice from the same entries, for publishing and for the preview, to compare how
// addresses and picture titles are written. Six entries go in and four come out.
void TestSkinPage::menuFragmentLinksAndPictures()
{
    PublishFiles files;
    MenuContentList* list = m_page->menuContentList();
    // This also removes the add tile, which is put back at the end of the list below. It is an
    // item of the list but not an entry, so it must not be published.
    list->clear();
    list->addContentItem("./Logo/my logo.png", MenuContentList::PictureTitle, "example.org", MenuContentList::UrlLink);
    list->addContentItem("Shop", MenuContentList::TextTitle, "HTTPS://shop.example.org", MenuContentList::UrlLink);
    list->addContentItem("Mail", MenuContentList::TextTitle, "MAILTO:a@b.c", MenuContentList::MailLink);
    list->addContentItem("Call", MenuContentList::TextTitle, "+1 555", MenuContentList::TelLink);
    list->addContentItem("../secret.png", MenuContentList::PictureTitle, "x", MenuContentList::UrlLink);
    // This title begins with ./Logo/ but climbs out of the folder again, so comparing the
    // beginning of the path is not enough.
    list->addContentItem("./Logo/../../secret.png", MenuContentList::PictureTitle, "x", MenuContentList::UrlLink);
    list->addContentItem(QString(), MenuContentList::AddTileType, QString(), 0);

    const Json::Value published = programSources(*m_page).menuJson(&files)["list"];
    // Picture titles other than a file of the Logo folder are left out.
    QCOMPARE(published.size(), 4u);
    // The title is a URL, so the space is written as %20, while the file lists below keep the
    // plain name for copying.
    QCOMPARE(published[0]["title"].asString(), std::string("./Logo/my%20logo.png"));
    QCOMPARE(published[0]["url"].asString(), std::string("http://example.org"));
    QCOMPARE(published[1]["url"].asString(), std::string("HTTPS://shop.example.org"));
    QCOMPARE(published[2]["url"].asString(), std::string("MAILTO:a@b.c"));
    QCOMPARE(published[3]["url"].asString(), std::string("+1 555"));
    QCOMPARE(files.sources(), QStringList{m_projectDir + "/Logo/my logo.png"});
    QCOMPARE(files.targets(), QStringList{"/Logo/my logo.png"});

    const Json::Value previewed = programSources(*m_page).menuJson(nullptr)["list"];
    QCOMPARE(QString::fromStdString(previewed[0]["title"].asString()),
             QStringLiteral("file://") + m_projectDir + "/Logo/my%20logo.png");
    QVERIFY(!QString::fromStdString(previewed[0]["title"].asString()).contains(' '));
}

// The address is trimmed on loading, so the store, the tile on the page and the published menu all
// hold the same text.
void TestSkinPage::storedAddressWithALineBreakIsLoadedAndPublishedTrimmed()
{
    // The doubled backslash leaves \n in the JSON text, which the JSON parser turns into a real
    // line break at the end of the address.
    const QByteArray stored = "{\"menu_list\": [{\"title\": \"Home\", \"titleType\": \"text\", "
                              "\"url\": \"https://example.org/home\\n\", \"linkType\": \"url\"}]}";
    QVERIFY(tourfixture::writeFile(m_projectDir + "/Config/MainDlg_config.json", stored));
    m_store->loadConfig();
    QVERIFY(m_store->m_loaded);
    // The store keeps the menu as a flat list with four strings for each entry: title, title type,
    // address, link type. Index 2 is therefore the first entry's address.
    QCOMPARE(m_store->m_menuList.at(2), QStringLiteral("https://example.org/home"));
    MenuContentList* list = m_page->menuContentList();
    QCOMPARE(list->entryCount(), 1);
    QCOMPARE(list->item(0)->data(MenuContentList::DetailRole).toString(), QStringLiteral("https://example.org/home"));

    const QJsonArray published =
        writeAndDecode(*m_page, true).value("params").toObject().value("menu").toObject().value("list").toArray();
    QCOMPARE(published.size(), 1);
    QCOMPARE(published.at(0).toObject().value("url").toString(), QStringLiteral("https://example.org/home"));
}

// Switches from English to Japanese and back, and checks after each switch that the pictures and
// the tile's note follow. Going back to English shows that the change works more than once.
void TestSkinPage::menuStylesAndNotesFollowALiveLanguageSwitch()
{
    // The page finds its pictures from the program's folder; the language
    // is the foreign edition's, which can change it.
    struct Restore
    {
        // The initializers take the present values when the object is made, so it has to be
        // declared before anything is changed. The destructor puts them back even when a failed
        // QVERIFY returns early.
        QString folder = QDir::currentPath();
        int edition = RunTimeInfo::instance()->getEdition();
        int language = RunTimeInfo::instance()->getLanguage();
        ~Restore()
        {
            QDir::setCurrent(folder);
            RunTimeInfo::instance()->setEdition(edition);
            RunTimeInfo::instance()->setLanguage(language);
        }
    } restore;
    QVERIFY(QDir::setCurrent(zlvtest::appDir()));
    RunTimeInfo* info = RunTimeInfo::instance();
    info->setEdition(0);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    // The default menu's logo entry leads to a placeholder address.
    auto* tile = qobject_cast<WebMenuContentWgt*>(
        m_page->menuContentList()->itemWidget(m_page->menuContentList()->item(0)));
    QVERIFY(tile && !tile->publishingNote().isEmpty());
    auto* note = tile->findChild<QLabel*>("lbNotPublished");

    // Compares pixels with the picture files for the first and the last menu style of each device.
    // It returns false instead of failing, so it can be asked repeatedly until the page has caught
    // up.
    const auto showsPicturesOf = [this](const QString& code) {
        for (const char* device : {"PC", "Phone", "Pad"}) {
            for (int id : {0, 5}) {
                const QLabel* label = m_page->findChild<QLabel*>(QStringLiteral("lbMenu%1_%2").arg(device).arg(id));
                const QImage wanted(QStringLiteral("%1/skin/image/MenuStyle/%2/%3/MenuStyle0%4.jpg")
                                        .arg(zlvtest::appDir(), device, code)
                                        .arg(id));
                // The null checks come first, so a wanted picture that cannot be read never counts
                // as a match. Both images are brought to one format because images of different
                // formats compare as unequal.
                if (wanted.isNull() || !label || !label->pixmap()
                    || label->pixmap()->toImage().convertToFormat(QImage::Format_RGB32)
                        != wanted.convertToFormat(QImage::Format_RGB32))
                    return false;
            }
        }
        return true;
    };
    const struct
    {
        int language;
        const char* code;
        const char* file;
    } switches[] = {{2, "en", "English.qm"}, {3, "jp", "Japanese.qm"}, {2, "en", "English.qm"}};
    for (const auto& to : switches) {
        QTranslator translator;
        QVERIFY(translator.load(zlvtest::appDir() + QStringLiteral("/language/") + QLatin1String(to.file)));
        // The language is set before the translator is installed: installing sends the
        // LanguageChange event, and widgets that react to it must already find the new language.
        info->setLanguage(to.language);
        QCoreApplication::installTranslator(&translator);
        QTRY_VERIFY2(showsPicturesOf(QLatin1String(to.code)), to.code);
        // translate() gives an empty text when it has no translation. The source text is then
        // expected, as tr() would show it.
        const auto inLanguage = [&translator](const char* source) {
            const QString text = translator.translate("TourMenuEntry", source);
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };
        QCOMPARE(note->text(), inLanguage("Placeholder address: no link"));
        QCOMPARE(tile->toolTip(), inLanguage("The tour shows this entry without a link: its address is a "
                                             "placeholder. Enter an address of your own to publish the link."));
        // Taken out before the translator goes out of scope, so the next round starts without its
        // texts.
        QCoreApplication::removeTranslator(&translator);
    }
}

// Saves through the main window while its skin page has never been visible. The saved settings
// must hold the defaults and not the state of untouched widgets.
void TestSkinPage::projectSavedBeforeThePageWasShownKeepsTheDefaults()
{
    // Removed so that the window's own skin page is the one working with the store. cleanup() then
    // deletes a null pointer, which does nothing.
    delete m_page;
    m_page = nullptr;
    // The main window of a new project, saved with its skin page never shown.
    ZLVMainWidget window;
    MainDlgConfig::instance()->resetDefaults();
    window.loadUIConfig();
    window.saveUIConfig();
    QVERIFY(!window.skinPage()->isVisible());

    MainDlgConfig* store = MainDlgConfig::instance();
    // Resetting before loading makes sure that the values checked below come from the saved file
    // and not from what the window left in memory.
    store->resetDefaults();
    store->loadConfig();
    QVERIFY(store->m_loaded);
    QVERIFY(store->m_pc.type && store->m_pc.autoRotate && store->m_pc.reset);
    QVERIFY(store->m_phone.type && store->m_phone.VRModel && !store->m_phone.nextScene);
    QVERIFY(store->m_pad.type && store->m_pad.gyroscope && !store->m_pad.nextScene);
    QCOMPARE(store->m_uiLayout, 4);
    // Four default entries with four strings each.
    QCOMPARE(store->m_menuList.size(), 16);

    // Its configuration has the controls too.
    QVERIFY(window.writeTourConfig(false, false));
    const QJsonObject root = QJsonDocument::fromJson(tourfixture::readTourConfigText()).object();
    QVERIFY(root.value("nav").toObject().value("phone").toObject().value("type").toBool());
    QVERIFY(root.value("button").toObject().value("pc").toObject().value("zoomin").toBool());
    QCOMPARE(root.value("params").toObject().value("styleIndex").toInt(), 4);
}

// Covers both directions between page and store without a save: first edits on the page that must
// appear in the store, then setters of the store that must appear on the page.
void TestSkinPage::editsReachTheStoreAtOnceAndTheStoreShows()
{
    // A click is in the store at once: nothing copies it before a save.
    box("chbpc_5")->click(); // Thumbnail
    QVERIFY(!m_store->m_pc.thumbnail);
    QVERIFY(m_store->isModified());
    m_page->buttonStyleGroup()->button(3)->click();
    QCOMPARE(m_store->m_iconStyle, 3);
    m_page->menuContentList()->addContentItem("Shop", MenuContentList::TextTitle, "shop.example",
                                              MenuContentList::UrlLink, 0);
    QCOMPARE(m_store->m_menuList.mid(0, 4), (QStringList{"Shop", "text", "shop.example", "url"}));
    // The four default entries and the new one make 5 * 4 = 20 strings; the add tile is not
    // stored.
    QCOMPARE(m_store->m_menuList.size(), 20);

    // What the store holds shows on the page.
    m_store->setPcShown(false);
    // Box 0 is the master, and the hidden Reset box 3 is included: switching the computer's
    // controls off clears all thirteen.
    for (int i = 0; i < 13; ++i)
        QVERIFY(!box(qPrintable(QStringLiteral("chbpc_%1").arg(i)))->isChecked());
    m_store->setUiLayout(2);
    QCOMPARE(shownLayout(*m_page), 2);
    m_store->setMenuEntries(QStringList{"Mail", "text", "me@example.org", "mail"});
    MenuContentList* list = m_page->menuContentList();
    QCOMPARE(list->entryCount(), 1);
    QCOMPARE(list->item(0)->data(MenuContentList::DetailRole).toString(), QStringLiteral("me@example.org"));
    // Replacing the entries keeps the add tile, which now follows the single entry.
    QCOMPARE(list->item(1)->data(MenuContentList::TitleTypeRole).toInt(), int(MenuContentList::AddTileType));
}

// The class has Q_OBJECT in a source file, so its generated moc code is included after the class
// definition.
ZLV_TEST_MAIN(TestSkinPage)
#include "tst_skinpage.moc"
