/*
 * Drives the program's main window through its real buttons, slots and signals and checks what a
 * user would see: pages, caption, menus, languages, the cover picture and publishing. Each test
 * gets a new window and an empty temporary folder, but the project, the settings and the run-time
 * information are singletons that outlive it. Tests that change the edition therefore set it first
 * and then build the window again, and they put shared settings back before they end. Much of the
 * window's work finishes on later turns of the event loop, so results are often waited for instead
 * of read at once.
 */
#include "configdata.h"
#include "pagescript.h"
#include "progressdialog.h"
#include "groupmanger.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "scriptedmainwidget.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Separators come out as "-", so one list comparison covers the texts, their order and the
// grouping of a menu.
QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Looks at the menu's direct entries only and goes by object name, since the visible texts change
// with language and edition. A null result means the entry is absent, which programMenuByEdition
// uses as its check.
QMenu* submenu(const QMenu* menu, const QString& objectName)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->menu() && action->menu()->objectName() == objectName)
            return action->menu();
    }
    return nullptr;
}

// Counts the publish runs it starts; while a run is underway it receives the
// publish requests that could arrive then.
class PublishCountingWidget : public ScriptedMainWidget
{
public:
    // Goes up on entry to a run, so a second run started from inside the first would be counted
    // too.
    int runs = 0;

protected:
    // Called by the window once a publish run has its dialog. Both publish buttons are clicked
    // from in here, while the first run has not yet returned; if either click got through, this
    // method would be entered again and runs would pass 1.
    void runPublishProgress(ProgressDialog* dialog) override
    {
        ++runs;
        findChild<QPushButton*>(QStringLiteral("pbFabu"))->click();
        setIssuePage()->findChild<QPushButton*>(QStringLiteral("pbPublish"))->click();
        // The run itself is not what is counted: it stops at once.
        emit dialog->sigStop();
        // The base class still gets the dialog, with the stop already signalled, so the run ends
        // through the window's own code.
        ZLVMainWidget::runPublishProgress(dialog);
    }
};

} // namespace

// Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once per
// row; init and cleanup surround each row, so rows do not share a window or a folder.
class TestMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frameAfterConstruction();
    void minimumSizeFitsTheScreen();
    void captionShowsOpenProject();
    void pageButtons_data();
    void pageButtons();
    void progressBarFollowsSteps();
    void savedNoticeSitsAlongPageBottomAndHides();
    void maximizeButtonFollowsWindowState();

    void programMenuByEdition_data();
    void programMenuByEdition();
    void recentProjectsNewestFirst();
    void languageChangeRetranslatesForeignEditionOnly_data();
    void languageChangeRetranslatesForeignEditionOnly();
    void makerSiteEntryOnlyForARealAddress_data();
    void makerSiteEntryOnlyForARealAddress();
    void languageChoiceIsKeptInForeignEditionOnly_data();
    void languageChoiceIsKeptInForeignEditionOnly();
    void systemLanguageSettledAtStartUpStays();
    void qtOwnTextsFollowTheLanguage();
    void languagesAreNamedInTheirOwnLanguage();

    void coverPicture_data();
    void coverPicture();
    void onePublishPerClick_data();
    void onePublishPerClick();

private:
    // Holds the files of the projects a test creates, so it has to outlive the open project.
    QScopedPointer<QTemporaryDir> m_dir;
    // Usually the plain scripted window; onePublishPerClick puts its counting subclass in here.
    QScopedPointer<ScriptedMainWidget> m_window;
    // The edition found at the start, which cleanup puts back after tests that switch it.
    int m_edition = 1;
};

// The version is fixed here because captionShowsOpenProject expects it literally in the caption.
void TestMainWidget::initTestCase()
{
    m_edition = RunTimeInfo::instance()->getEdition();
    RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.30.201112"));
}

void TestMainWidget::init()
{
    m_dir.reset(new QTemporaryDir);
    // Closed before the window is built, so that the window starts without a project and its
    // caption is empty.
    ProjectManger::instance()->clearProject();
    m_window.reset(new ScriptedMainWidget);
}

// The order matters: the window goes first, then its leftover events are delivered while the
// project is still open, then the project is closed, and only then is the folder with its files
// deleted.
void TestMainWidget::cleanup()
{
    m_window.reset();
    RunTimeInfo::instance()->setEdition(m_edition);
    // Events the window left behind are to find the project still open.
    QTest::qWait(20);
    ProjectManger::instance()->clearProject();
    m_dir.reset();
}

void TestMainWidget::frameAfterConstruction()
{
    // Far below the minimum on purpose: Qt raises the request to the minimum size, so the size
    // read afterwards shows what the minimum is.
    m_window->resize(200, 200);
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // On a screen smaller than the design the screen's size is the limit: with 1280 available
    // pixels the width has to reach 1280, not 1376.
    QVERIFY(m_window->width() >= qMin(1376, available.width()) && m_window->height() >= qMin(860, available.height()));
    QCOMPARE(m_window->windowTitle(), RunTimeInfo::instance()->getProductName());
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("lbCaption"))->text().isEmpty());
    // isHidden() is asked because the window has not been shown yet; isVisible() would be false
    // for every child, whether hidden on purpose or not.
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("pbHotPints"))->isHidden());
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("pbTest"))->isHidden());
    QCOMPARE(m_window->currentPage(), m_window->sceneManagePage());
    // The button of the page on show is disabled, which marks it as the current one.
    QVERIFY(!m_window->findChild<QPushButton*>(QStringLiteral("pbManageScene"))->isEnabled());
    QVERIFY(m_window->acceptDrops());
    // The pages come after the form's two unused ones, in this order.
    auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->count(), 6);
    QCOMPARE(stack->widget(2), m_window->sceneManagePage());
    QCOMPARE(stack->widget(3), m_window->logicPage());
    QCOMPARE(stack->widget(5), m_window->setIssuePage());
}

void TestMainWidget::minimumSizeFitsTheScreen()
{
    // The test display is 1280 pixels wide: narrower than the designed 1376.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    const QSize available = m_window->screen()->availableGeometry().size();
    // On a wider screen the next check would hold without any fitting to the screen, so the test
    // stops with a message instead of passing for nothing.
    QVERIFY2(available.width() < 1376, "the test needs a screen narrower than the designed minimum");
    // boundedTo takes the smaller value of each side on its own: with 1280x800 available, 1376x860
    // becomes 1280x800.
    QCOMPARE(m_window->minimumSize(), QSize(1376, 860).boundedTo(available));
    m_window->showNormal();
    QVERIFY(m_window->width() <= available.width());
}

void TestMainWidget::captionShowsOpenProject()
{
    const QString file = shelltest::createProject(m_dir->path(), QStringLiteral("harbour"));
    QVERIFY(!file.isEmpty());
    auto* caption = m_window->findChild<QLabel*>(QStringLiteral("lbCaption"));
    // Product name, version and file name, joined by hyphens; the full path is left to the
    // tooltip.
    QCOMPARE(caption->text(), RunTimeInfo::instance()->getProductName() + QStringLiteral("-1.30.201112-harbour.zlv"));
    QCOMPARE(caption->toolTip(), file);
    // A load always comes back to the scenes page.
    m_window->on_pbSetIssue_clicked();
    // Moves away from the scenes page first; otherwise the page after the load would prove
    // nothing.
    ProjectManger::instance()->clearProject();
    ProjectManger::instance()->load(file);
    QVERIFY(shelltest::waitForLoad());
    QCOMPARE(m_window->currentPage(), m_window->sceneManagePage());
}

// The page column holds an object name, either of the page itself or of a widget inside it.
void TestMainWidget::pageButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("relationship map") << "pbLogic" << "pageLogic";
    QTest::newRow("skin") << "pbSelectUI" << "ZLVMakeXconfig";
    QTest::newRow("publish settings") << "pbSetIssue" << "ZLVSetIssueWidget";
    QTest::newRow("scenes") << "pbManageScene" << "ZLVSceneManage";
}

void TestMainWidget::pageButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    m_window->show();
    if (button != QLatin1String("pbManageScene"))
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("pbManageScene")), Qt::LeftButton);
    // Leaves the scenes page again, so that in the "scenes" row pbManageScene is enabled and its
    // click has a page to change.
    m_window->on_pbSetIssue_clicked();
    QTest::mouseClick(m_window->findChild<QPushButton*>(button), Qt::LeftButton);
    QWidget* current = m_window->currentPage();
    QVERIFY(current->objectName() == page || current->findChild<QWidget*>(page));
    // The anchored pattern picks the four page buttons and leaves out the other buttons whose
    // names start with pb.
    const QList<QPushButton*> buttons = m_window->findChildren<QPushButton*>(QRegularExpression("^pb(ManageScene|Logic|SelectUI|SetIssue)$"));
    QCOMPARE(buttons.size(), 4);
    // Exactly the button of the page on show is disabled; the other three stay ready to be
    // clicked.
    for (QPushButton* each : buttons)
        QCOMPARE(each->isEnabled(), each->objectName() != button);
}

void TestMainWidget::progressBarFollowsSteps()
{
    m_window->show();
    auto* bar = m_window->findChild<QProgressBar*>(QStringLiteral("progressLoadScene"));
    QVERIFY(bar->isHidden());
    ProjectManger* project = ProjectManger::instance();
    // The signal is emitted straight from the project object, so no real load is needed to move
    // the bar.
    emit project->sigProgressStepOnly(1, 3);
    QVERIFY(bar->isVisible());
    // One step of three is 33.3 percent, shown as the whole number 33.
    QCOMPARE(bar->value(), 33);
    emit project->sigProgressStepOnly(2, 0); // no total: the value stays
    QCOMPARE(bar->value(), 33);
    // Reaching the total hides the bar; there is no separate signal for the end.
    emit project->sigProgressStepOnly(3, 3);
    QVERIFY(bar->isHidden());
}

void TestMainWidget::savedNoticeSitsAlongPageBottomAndHides()
{
    const QString file = shelltest::createProject(m_dir->path(), QStringLiteral("notice"));
    QVERIFY(!file.isEmpty());
    m_window->show();
    auto* notice = m_window->findChild<QLabel*>(QStringLiteral("lbSavedNotice"));
    QSignalSpy saved(ProjectManger::instance(), &ProjectManger::sigSaveSuccess);
    m_window->slotSaveProject();
    // wait() counts only signals that arrive after it is called, so the test relies on the save
    // finishing on a later turn of the event loop.
    QVERIFY(saved.wait(zlvtest::kEventWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), zlvtest::kEventWaitMs);
    const int buttonsWidth = m_window->findChild<QWidget*>(QStringLiteral("btnFram"))->width();
    // The notice starts where the button column ends and fills the rest of the width: with a
    // column of 100 in a window of 1280 it would be 1180 wide.
    QCOMPARE(notice->x(), buttonsWidth);
    QCOMPARE(notice->width(), m_window->width() - buttonsWidth);
    QCOMPARE(notice->y() + notice->height(), m_window->height());
    // Nothing here closes the notice; it has to go away by itself within the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), zlvtest::kEventWaitMs);
}

void TestMainWidget::maximizeButtonFollowsWindowState()
{
    auto* button = m_window->findChild<QPushButton*>(QStringLiteral("pbMaximized"));
    m_window->showMaximized();
    // Unchecked stands for a maximized window and checked for a normal one, the reverse of what
    // the button's name suggests.
    QTRY_VERIFY_WITH_TIMEOUT(!button->isChecked(), zlvtest::kEventWaitMs);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    // The button changes with the click, but the window system may apply the new state later, so
    // the state is polled.
    QTRY_VERIFY_WITH_TIMEOUT(!(m_window->windowState() & Qt::WindowMaximized), zlvtest::kEventWaitMs);
    // A double click on the caption maximizes again.
    QTest::mouseDClick(m_window->findChild<QWidget*>(QStringLiteral("captionFrame")), Qt::LeftButton);
    QVERIFY(!button->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->windowState() & Qt::WindowMaximized, zlvtest::kEventWaitMs);
}

void TestMainWidget::programMenuByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("home") << 1;
    QTest::newRow("foreign") << 0;
}

// The window from init was built under the starting edition, so a new one is made after the
// edition is set, and it is that one's menu that is compared.
void TestMainWidget::programMenuByEdition()
{
    QFETCH(int, edition);
    RunTimeInfo::instance()->setEdition(edition);
    m_window.reset(new ScriptedMainWidget);
    QMenu* menu = m_window->programMenu();
    QStringList expected{"New Project", "Open Project", "Save Project", "Save Project as...", "-", "Preview",
                         "Publish", "-", "Recent Projects", "-"};
    // The language entry belongs to the last group, ahead of help and Exit, and exists in edition
    // 0 only.
    if (edition == 0)
        expected << "Language";
    expected << "help" << "Exit";
    QCOMPARE(entryTexts(menu), expected);
    QCOMPARE(bool(submenu(menu, QStringLiteral("menuLanguage"))), edition == 0);
    const QStringList help = entryTexts(submenu(menu, QStringLiteral("menuHelp")));
    // Only the foreign edition checks for updates.
    QCOMPARE(help.contains(QStringLiteral("Check for Update...")), edition == 0);
    QCOMPARE(help.first(), QStringLiteral("Help Topics..."));
    QCOMPARE(help.last(), QStringLiteral("About Orlavi Zelvano"));
    QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QKeySequence::New));
    // Save as and Exit answer their keys while the menu is closed.
    QStringList windowKeys;
    // A shortcut works without its menu being open when the action is also added to the window, so
    // the window's own action list is searched here, not the menu's.
    for (QAction* action : m_window->actions())
        windowKeys << action->shortcut().toString();
    QVERIFY(windowKeys.contains(QKeySequence(QKeySequence::SaveAs).toString()));
    QVERIFY(windowKeys.contains(QKeySequence(QKeySequence::Quit).toString()));
}

void TestMainWidget::recentProjectsNewestFirst()
{
    ConfigData* config = ConfigData::instance();
    config->addRecentProject(QStringLiteral("/tours/older.zlv"), QStringLiteral("2024-01-01 10:00:00.000"));
    config->addRecentProject(QStringLiteral("/tours/newer.zlv"), QStringLiteral("2025-01-01 10:00:00.000"));
    // Clicking the logo opens the program menu, and opening it is what fills the recent projects
    // from the settings.
    m_window->on_pbLogo_clicked();
    QStringList texts = entryTexts(m_window->recentProjectsMenu());
    QVERIFY(texts.indexOf("/tours/newer.zlv") < texts.indexOf("/tours/older.zlv"));
    const int before = texts.size();
    // Opening the menu again rebuilds the list instead of adding to it.
    m_window->programMenu()->hide();
    m_window->on_pbLogo_clicked();
    m_window->programMenu()->hide();
    QCOMPARE(m_window->recentProjectsMenu()->actions().size(), before);
    // The settings are shared by all tests, so the two made-up entries are taken out again.
    config->removeRecentProject(QStringLiteral("/tours/older.zlv"));
    config->removeRecentProject(QStringLiteral("/tours/newer.zlv"));
}

void TestMainWidget::languageChangeRetranslatesForeignEditionOnly_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("helpEntry");
    QTest::addColumn<QString>("aboutEntry");
    QTest::newRow("home keeps the texts") << 1 << "Help Topics..." << "About Orlavi Zelvano";
    QTest::newRow("foreign") << 0 << "Help Center" << "About Zelvano";
}

void TestMainWidget::languageChangeRetranslatesForeignEditionOnly()
{
    QFETCH(int, edition);
    QFETCH(QString, helpEntry);
    QFETCH(QString, aboutEntry);
    RunTimeInfo::instance()->setEdition(edition);
    m_window.reset(new ScriptedMainWidget);
    // No translator is changed here. The event alone makes the window set its texts again, and
    // sendEvent returns after it has been handled, so the menu can be read right away.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window.data(), &change);
    const QStringList help = entryTexts(submenu(m_window->programMenu(), QStringLiteral("menuHelp")));
    QCOMPARE(help.first(), helpEntry);
    QCOMPARE(help.last(), aboutEntry);
    // The update entry loses its dots in the foreign edition; the home edition has none.
    QCOMPARE(help.contains(QStringLiteral("Check for Update")), edition == 0);
    // The form's own title does not come back.
    QCOMPARE(m_window->windowTitle(), RunTimeInfo::instance()->getProductName());
}

void TestMainWidget::qtOwnTextsFollowTheLanguage()
{
    // The buttons of Qt's own dialogs, from the system's Qt translations.
    const auto cancel = []() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    RunTimeInfo::instance()->setEdition(0);
    m_window.reset(new ScriptedMainWidget);
    m_window->slotJapanese();
    QCOMPARE(cancel(), QString::fromUtf8("キャンセル"));
    m_window->slotChinese();
    QCOMPARE(cancel(), QString::fromUtf8("取消"));
    // English comes last, which also leaves "Cancel" untranslated for the tests that follow.
    m_window->slotEnglish();
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    // Each language slot stores its choice in edition 0, so the setting goes back to 0, the
    // system's language.
    ConfigData::instance()->m_language = 0;
}

void TestMainWidget::languagesAreNamedInTheirOwnLanguage()
{
    RunTimeInfo::instance()->setEdition(0);
    m_window.reset(new ScriptedMainWidget);
    QMenu* languages = submenu(m_window->programMenu(), QStringLiteral("menuLanguage"));
    QVERIFY(languages);
    QCOMPARE(entryTexts(languages), (QStringList{"English", QString::fromUtf8("日本語")}));
    // A language change leaves the names as they are.
    m_window->slotJapanese();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window.data(), &change);
    // The menu pointer fetched before the change is read again, so the submenu has to be kept and
    // not built anew when the language changes.
    QCOMPARE(entryTexts(languages), (QStringList{"English", QString::fromUtf8("日本語")}));
    m_window->slotEnglish();
    ConfigData::instance()->m_language = 0;
}

void TestMainWidget::languageChoiceIsKeptInForeignEditionOnly_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("storedLanguage");
    QTest::newRow("home edition keeps Chinese") << 1 << 1;
    QTest::newRow("foreign edition switches to Japanese") << 0 << 3;
}

void TestMainWidget::languageChoiceIsKeptInForeignEditionOnly()
{
    QFETCH(int, edition);
    QFETCH(int, storedLanguage);
    RunTimeInfo::instance()->setEdition(edition);
    // Starting from 1 makes both outcomes visible: after the same slotJapanese call the home
    // edition still holds 1, while the foreign one holds 3.
    ConfigData::instance()->m_language = 1;
    m_window.reset(new ScriptedMainWidget);
    m_window->slotJapanese();
    // The choice is stored in the settings at once, for the next start.
    QCOMPARE(ConfigData::instance()->m_language, storedLanguage);
    ConfigData::instance()->m_language = 0;
}

// Start-up settles the settings' "the system's language" (0) to the
// language of a Japanese system; the pages, the readme and the update
// history follow that language, also after the window has read its settings.
void TestMainWidget::systemLanguageSettledAtStartUpStays()
{
    RunTimeInfo* info = RunTimeInfo::instance();
    info->setEdition(0);
    ConfigData::instance()->m_language = 0;
    info->setLanguage(ConfigData::instance()->m_language);
    // The list of system languages is passed in, so the result does not depend on the machine.
    // This call is also the step that settles 0 to Japanese, and it has to come before the window
    // is built.
    QVERIFY(info->getQmFileName({QStringLiteral("ja-JP")}).endsWith(QLatin1String("Japanese.qm")));
    m_window.reset(new ScriptedMainWidget);
    // The program's own code is "jp", not the "ja" of the system's locale name, and the page
    // address carries the same code.
    QCOMPARE(info->getLanguageCode(), QStringLiteral("jp"));
    QVERIFY(PageScript::panoramaPageUrl(QStringLiteral("pic.html")).endsWith(QLatin1String("lang=jp")));
    // The program menu reads the recent projects again when it opens.
    QTest::mouseClick(m_window->findChild<QPushButton*>("pbLogo"), Qt::LeftButton);
    m_window->programMenu()->close();
    QCOMPARE(info->getLanguage(), 3);
    // The run-time information outlives this test, so the settled Japanese is replaced before
    // other tests run.
    info->setLanguage(2);
}

void TestMainWidget::coverPicture_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("written");
    QTest::newRow("preview picture present") << "present" << true;
    QTest::newRow("preview picture missing") << "missing" << false;
    QTest::newRow("no such scene") << "noscene" << false;
}

void TestMainWidget::coverPicture()
{
    QFETCH(QString, situation);
    QFETCH(bool, written);
    ProjectManger* project = ProjectManger::instance();
    QVERIFY(!shelltest::createProject(m_dir->path(), QStringLiteral("cover")).isEmpty());
    auto* scene = new SceneManage;
    scene->setData(new SCENE_DATA);
    project->getRootGroup()->addScene(scene);
    // A scene's files live in a folder named after its id, which is where the preview is looked
    // for.
    const QString sceneFolder = project->m_projectDir + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
    QVERIFY(QDir().mkpath(sceneFolder));
    if (situation == QLatin1String("present")) {
        QImage preview(1024, 512, QImage::Format_RGB32);
        preview.fill(Qt::darkCyan);
        QVERIFY(preview.save(sceneFolder + QStringLiteral("/preview.jpg")));
    }
    // A cover left from an earlier publish never survives.
    QFile stale(project->m_projectDir + QStringLiteral("/Scene/upload.jpg"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    PublishFiles files;

    // The project holds a single scene, and 999999 stands for an id that does not belong to it.
    const int id = situation == QLatin1String("noscene") ? 999999 : scene->getSceneId();
    QCOMPARE(ZLVMainWidget::writeCoverPicture(id, files), written);
    const QImage cover(project->m_projectDir + QStringLiteral("/Scene/upload.jpg"));
    if (written) {
        // 1024x512 scaled to a width of 640 is a factor of 0.625, which gives a height of 320 and
        // keeps the 2:1 shape.
        QCOMPARE(cover.size(), QSize(640, 320));
        // The target is given relative to the project folder, with a leading slash.
        QCOMPARE(files.targets(), QStringList{"/Scene/upload.jpg"});
    } else {
        // Without a cover nothing may be listed for publishing, or the list would name a picture
        // that was not made.
        QVERIFY(files.targets().isEmpty());
    }
}

void TestMainWidget::onePublishPerClick_data()
{
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<bool>("topBar");
    QTest::newRow("top bar on the scenes page") << "pbManageScene" << true;
    QTest::newRow("top bar on the skin page") << "pbSelectUI" << true;
    QTest::newRow("top bar on the publish page") << "pbSetIssue" << true;
    QTest::newRow("publish page's own button") << "pbSetIssue" << false;
}

void TestMainWidget::onePublishPerClick()
{
    QFETCH(QString, pageButton);
    QFETCH(bool, topBar);
    // One window at a time: a window's end also ends the tour settings it shares.
    m_window.reset();
    m_window.reset(new PublishCountingWidget);
    auto* window = static_cast<PublishCountingWidget*>(m_window.data());
    QVERIFY(!shelltest::createProject(m_dir->path(), QStringLiteral("once")).isEmpty());
    QWidget* page = window->setIssuePage();
    page->findChild<QLineEdit*>(QStringLiteral("leRoamTitle"))->setText(QStringLiteral("Harbour"));
    page->findChild<QLineEdit*>(QStringLiteral("leFileName"))->setText(QStringLiteral("harbour"));
    // The output goes below the temporary folder, so it disappears with it in cleanup.
    page->findChild<QLineEdit*>(QStringLiteral("leIssueAdress"))->setText(m_dir->path() + QStringLiteral("/published"));
    window->show();
    window->activateWindow();
    // The key presses further down go to the application's focus widget, and there is none while
    // no window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(window->findChild<QPushButton*>(pageButton), Qt::LeftButton);
    QWidget* shownPage = window->currentPage();

    QPushButton* publish = topBar ? window->findChild<QPushButton*>(QStringLiteral("pbFabu"))
                                  : page->findChild<QPushButton*>(QStringLiteral("pbPublish"));
    QTest::mouseClick(publish, Qt::LeftButton);
    // Still one, although the run itself clicked both publish buttons while it was underway.
    QCOMPARE(window->runs, 1);
    // The same from every page: the run starts at once and the page stays.
    QCOMPARE(window->currentPage(), shownPage);

    // A key pressed later for another window must not find a top-bar button armed.
    if (topBar) {
        // Space presses a focused button and Return can trigger one in some windows, so a publish
        // button that kept the focus after the click would raise runs to 2. Without a focus widget
        // there is nothing a key could reach.
        if (QWidget* focus = QApplication::focusWidget()) {
            QTest::keyClick(focus, Qt::Key_Space);
            QTest::keyClick(focus, Qt::Key_Return);
        }
        QCOMPARE(window->runs, 1);
    }
    // A tour of another name: the stopped run's folder question stays out of it.
    page->findChild<QLineEdit*>(QStringLiteral("leFileName"))->setText(QStringLiteral("harbour2"));
    QTest::mouseClick(publish, Qt::LeftButton);
    // The second click has to count: whatever holds back requests during a run must be released
    // once the run has stopped.
    QCOMPARE(window->runs, 2);
}

// The rows cover reserved names, which never lead to a real site, and an ordinary name without
// https; only an ordinary name with https brings the entry up.
void TestMainWidget::makerSiteEntryOnlyForARealAddress_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<bool>("shown");
    QTest::newRow("placeholder") << QByteArray("https://services.zelvano.invalid") << false;
    QTest::newRow("test name") << QByteArray("https://zelvano.test") << false;
    QTest::newRow("example domain") << QByteArray("https://www.example.com") << false;
    QTest::newRow("plain http elsewhere") << QByteArray("http://orlavi.com") << false;
    QTest::newRow("real") << QByteArray("https://www.orlavi.com") << true;
}

// No entry of the Help menu is an address, and the maker's site is offered
// only where it can be reached.
void TestMainWidget::makerSiteEntryOnlyForARealAddress()
{
    QFETCH(QByteArray, base);
    QFETCH(bool, shown);
    const QByteArray before = qgetenv("ZLV_SERVICE_BASE_URL");
    // Set before the window is built, because the Help menu read below has to reflect this
    // address.
    qputenv("ZLV_SERVICE_BASE_URL", base);
    m_window.reset(new ScriptedMainWidget);
    const QStringList help = entryTexts(submenu(m_window->programMenu(), QStringLiteral("menuHelp")));
    QCOMPARE(help.contains(QStringLiteral("About Orlavi")), shown);
    for (const QString& entry : help)
        QVERIFY2(!entry.contains(QStringLiteral("://")), qPrintable(entry));
    // qgetenv gives an empty value both for an unset variable and for an empty one; either way the
    // variable is removed.
    if (before.isEmpty())
        qunsetenv("ZLV_SERVICE_BASE_URL");
    else
        qputenv("ZLV_SERVICE_BASE_URL", before);
}

// The moc file is included after this because the class with Q_OBJECT is defined in a .cpp file,
// so its generated code has to be compiled together with it.
ZLV_TEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
