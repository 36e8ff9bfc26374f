// label: web
// timeout: 900
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "scriptedmainwidget.h"
#include "shelltesthelpers.h"
#include "testwaits.h"
#include "webtestsupport.h"

#include "pcwidget.h"
#include "phonewidget.h"
#include "planewidget.h"
#include "previewdialog.h"
#include "pagescript.h"
#include "previewwebview.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenemanage.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <cmath>

using namespace scenelistfixture;
using sceneeditorfixture::evaluate;

namespace {

// The limit for one wait on a real web page, two minutes. A wait ends as soon as its condition
// holds, so a high limit costs time only when a test fails.
const int kPageTimeoutMs = 120000;

// From the next document of the view on, the page counts its reads of a
// tour configuration. Set before the view's first load has got far.
void countConfigurationReads(QWebEngineView* view)
{
    // The script must run in the page's own world, because a separate script world has its own
    // XMLHttpRequest prototype and the page's calls would pass it by. It must run at document
    // creation so that no early read is missed. It stays in the view's page and runs for each new
    // document, so the counter starts at 0 again after a reload.
    QWebEngineScript script;
    script.setName(QStringLiteral("configuration reads"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(QStringLiteral(
        "window.configurationReads = 0;"
        "const zlvOpen = XMLHttpRequest.prototype.open;"
        "XMLHttpRequest.prototype.open = function (method, url) {"
        "  if (String(url).endsWith('/Config/config.txt')) ++window.configurationReads;"
        "  return zlvOpen.apply(this, arguments);"
        "};"));
    view->page()->scripts().insert(script);
}

int configurationReads(QWebEngineView* view)
{
    // The number belongs to the document now shown, not to the life of the view.
    return evaluate(view, QStringLiteral("window.configurationReads")).toInt();
}

QString bodyAttribute(QWebEngineView* view, const QString& name)
{
    // The name goes into the script as it is, so it must not hold a single quote. An attribute
    // that is not set reads as an empty string.
    return evaluate(view, QStringLiteral("document.body.getAttribute('%1')").arg(name)).toString();
}

bool near(double a, double b)
{
    // The margin is absolute and meant for zoom factors around 1. The two handheld factors, about
    // 0.634 and 0.694, lie 0.06 apart, so they cannot be taken for each other.
    return std::abs(a - b) < 1e-3;
}

// The navigation buttons the page shows (full screen aside, which depends on
// the browser), whether each lies inside the page's window, and whether the
// bar has to scroll.
QJsonObject navigationShown(QWebEngineView* view)
{
    // The result travels as JSON text and is parsed here. The full screen button is left out of
    // the keys but still has to lie inside the window. With no button shown, "inside" is true,
    // since every() holds for an empty list; comparing the keys is what catches that. One pixel of
    // overflow is allowed before the bar counts as scrolling.
    const QString script = QStringLiteral(
        "(() => {"
        "  const bar = document.querySelector('.zlv-nav');"
        "  const shown = [...document.querySelectorAll('.zlv-nav-button')].filter((b) => !b.hidden);"
        "  const inside = shown.every((b) => { const r = b.getBoundingClientRect();"
        "    return r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight; });"
        "  return JSON.stringify({ keys: shown.map((b) => b.dataset.key).filter((k) => k !== 'fullScreen').join(),"
        "    inside, scrolls: !!bar && (bar.scrollHeight > bar.clientHeight + 1 || bar.scrollWidth > bar.clientWidth + 1) });"
        "})()");
    return QJsonDocument::fromJson(evaluate(view, script).toString().toUtf8()).object();
}

// The buttons the skin page checks by default for each form, as far as
// they work in the preview (no map in the project, no orientation sensor).
QString defaultButtons(const QString& device)
{
    // The order counts as well as the names: the result is compared with the page's keys joined in
    // document order.
    if (device == QLatin1String("phone"))
        return QStringLiteral("littlePlanet,thumbnail");
    if (device == QLatin1String("pad"))
        return QStringLiteral("littlePlanet,reset,thumbnail");
    return QStringLiteral("previousScene,zoomin,zoomout,left,up,down,right,auto,reset,thumbnail,nextScene");
}

} // namespace

// The preview window opened by the main window's Preview on a project whose
// folder name holds quotes and a "#", with the real preview page.
class TestPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared, and the tests share one dialog. The
    // first expects that no handheld page exists yet, the return test needs the phone page made
    // before it, and the reload test leaves the computer page without its tour, so moving a test
    // can break others.
    void initTestCase();
    void cleanupTestCase();

    void opensOnTheComputerForm();
    void handheldFormsShowTheTourInTwoShrunkViews_data();
    void handheldFormsShowTheTourInTwoShrunkViews();
    void aPhoneOnItsSideGivesTheSceneMostOfTheScreen();
    void returningToAFormLoadsNothingAgain();
    void aReloadInsideThePageGetsNoSecondCall();
    void aFailedLoadStillGetsTheCall();
    void theCallKeepsTheFolderNameInsideItsString();
    void thePageSpeaksTheProgramsLanguage_data();
    void thePageSpeaksTheProgramsLanguage();

private:
    // The apostrophe could end a script string too early and the "#" could cut a URL off at its
    // fragment, so every step from saving to the page's read has to carry the name correctly.
    QString projectDir() const { return m_dir.path() + QStringLiteral("/Tom's \"tour\" #1"); }
    QPushButton* button(const QString& name) const { return m_dialog->findChild<QPushButton*>(name); }
    QWidget* currentPage() const { return m_dialog->findChild<QStackedWidget*>("stackedWidget")->currentWidget(); }
    // Waits for the view's configuration call and for the tour it shows.
    void checkShowsTheTour(PreviewWebView* view, QSignalSpy& loadEnds, const QString& device);

    // Declared first and so destroyed last: the folder is removed after the members that may still
    // use its files.
    QTemporaryDir m_dir;
    QScopedPointer<ScriptedMainWidget> m_window;
    // Becomes null when the dialog is deleted, which is what cleanupTestCase waits for.
    QPointer<PreviewDialog> m_dialog;
    // Set up in initTestCase, because the first load may end before a test could start to listen.
    // Its count runs on over all tests, and stays at 1.
    QScopedPointer<QSignalSpy> m_pcLoadEnds;
    int m_hall = 0;
};

void TestPreviewDialog::initTestCase()
{
    // The player page is looked up by a relative path, so the working directory has to be the
    // program's own.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QVERIFY(QFile::exists(QStringLiteral("player/preview.html")));
    openProject(projectDir());
    addScene(QStringLiteral("Hall"), 1);
    QVERIFY(saveAndRead().isObject());
    const QString file = ProjectManger::instance()->m_projectFilePath;
    // The fixture only writes the project to disk; the main window then opens it from its file.
    closeProject();
    m_window.reset(new ScriptedMainWidget);
    m_window->resize(1280, 900);
    m_window->show();
    ProjectManger::instance()->load(file);
    QVERIFY(shelltest::waitForLoad());
    m_hall = ProjectManger::instance()->getAllScenes(true).value(0)->getSceneId();

    // With the file saved earlier out of the way, its presence after the click shows that Preview
    // wrote it again.
    QFile::remove(projectDir() + QStringLiteral("/Config/config.txt"));
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("pbYulan")), Qt::LeftButton);
    m_dialog = m_window->findChild<PreviewDialog*>();
    QVERIFY(m_dialog);
    // The configuration the page reads was written for it.
    QVERIFY(QFile::exists(projectDir() + QStringLiteral("/Config/config.txt")));
    QVERIFY(m_dialog->pcPage());
    // The counter and the spy are set right after the click, before the test waits for anything,
    // so that the page's first read and its load end are both caught.
    countConfigurationReads(m_dialog->pcPage()->view());
    m_pcLoadEnds.reset(new QSignalSpy(m_dialog->pcPage()->view(), &CefWebView::sigLoadEnd));
}

void TestPreviewDialog::cleanupTestCase()
{
    // The dialog is missing if initTestCase failed early; cleanup still has to run then.
    if (m_dialog)
        QTest::mouseClick(button(QStringLiteral("pbFinish")), Qt::LeftButton);
    // The deletion may come only when the event loop runs, so it is waited for before the window
    // goes.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), zlvtest::kEventWaitMs);
    m_window.reset();
    closeProject();
}

// A failed check returns from this helper only. The test is marked as failed, but the caller goes
// on with its next line.
void TestPreviewDialog::checkShowsTheTour(PreviewWebView* view, QSignalSpy& loadEnds, const QString& device)
{
    QTRY_COMPARE_WITH_TIMEOUT(loadEnds.count(), 1, kPageTimeoutMs);
    QVERIFY2(sceneeditorfixture::showsScene(view, m_hall), qPrintable(bodyAttribute(view, "data-error")));
    QCOMPARE(bodyAttribute(view, "data-device"), device);
    QCOMPARE(evaluate(view, QStringLiteral("document.documentElement.lang")).toString(),
             PreviewWebView::pageLanguageNow());
    // One load end leads to one configuration call and so to one read; a second call would show
    // here as 2.
    QCOMPARE(configurationReads(view), 1);
    // What that device shows: its own buttons, all inside its screen.
    const QJsonObject nav = navigationShown(view);
    QCOMPARE(nav.value("keys").toString(), defaultButtons(device));
    QVERIFY2(nav.value("inside").toBool(), qPrintable(device));
    QVERIFY2(!nav.value("scrolls").toBool(), qPrintable(device));
}

void TestPreviewDialog::opensOnTheComputerForm()
{
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_dialog->isModal());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Preview"));
    // Over the main window, inside the screen.
    const QRect free = m_dialog->screen()->availableGeometry();
    QVERIFY2(free.contains(m_dialog->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
        .arg(m_dialog->x()).arg(m_dialog->y()).arg(m_dialog->width()).arg(m_dialog->height())));
    QCOMPARE(m_dialog->frameGeometry().center(), m_window->frameGeometry().center());
    QCOMPARE(currentPage(), m_dialog->pcPage());
    // The button of the form on show is disabled and the other two can be pressed.
    QVERIFY(!button("pbPc")->isEnabled());
    QVERIFY(button("pbPhone")->isEnabled());
    QVERIFY(button("pbPad")->isEnabled());
    for (const char* hidden : {"pbBack", "pushButton", "pushButton_2"})
        QVERIFY2(!button(hidden)->isVisible(), hidden);
    // The handheld pages are made when their button is first pressed, so opening the dialog loads
    // the computer page alone.
    QVERIFY(!m_dialog->phonePage());
    QVERIFY(!m_dialog->tabletPage());

    PreviewWebView* view = m_dialog->pcPage()->view();
    checkShowsTheTour(view, *m_pcLoadEnds, QStringLiteral("pc"));
    QVERIFY(near(view->zoomFactor(), 1.0));
}

void TestPreviewDialog::handheldFormsShowTheTourInTwoShrunkViews_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("device");
    // The level is an exponent of 1.2, as in the browser: -2.5 gives a factor of about 0.634 and
    // -2.0 about 0.694.
    QTest::addColumn<double>("zoomLevel");
    QTest::newRow("smartphone") << "pbPhone" << "phone" << -2.5;
    QTest::newRow("tablet") << "pbPad" << "pad" << -2.0;
}

void TestPreviewDialog::handheldFormsShowTheTourInTwoShrunkViews()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, device);
    QFETCH(double, zoomLevel);

    QTest::mouseClick(button(buttonName), Qt::LeftButton);
    // The two pages have different types, and the conditional needs one common pointer type, so
    // one side is cast to the base.
    DevicePreviewWidget* page = device == QLatin1String("phone") ? static_cast<DevicePreviewWidget*>(m_dialog->phonePage())
                                                                 : m_dialog->tabletPage();
    QVERIFY(page);
    QCOMPARE(currentPage(), page);
    QVERIFY(!button(buttonName)->isEnabled());
    QVERIFY(button("pbPc")->isEnabled());

    const QList<PreviewWebView*> views{page->landscapeView(), page->portraitView()};
    // A spy cannot be copied, so the list holds shared pointers to them.
    QList<QSharedPointer<QSignalSpy>> loadEnds;
    // Both views load at the same time. Both are prepared before either is waited for, or the
    // second could finish unseen during the wait for the first.
    for (PreviewWebView* view : views) {
        countConfigurationReads(view);
        loadEnds << QSharedPointer<QSignalSpy>::create(view, &CefWebView::sigLoadEnd);
    }
    for (int i = 0; i < views.size(); ++i) {
        PreviewWebView* view = views.at(i);
        checkShowsTheTour(view, *loadEnds.at(i), device);
        QCOMPARE(view->url().fileName(), QStringLiteral("preview.html"));
        // The page learns its form and language from the address, for example
        // "stateType=phone&lang=en".
        QCOMPARE(view->url().query(), QStringLiteral("stateType=%1&lang=%2").arg(device, PreviewWebView::pageLanguageNow()));
        QVERIFY2(near(view->zoomFactor(), std::pow(1.2, zoomLevel)), qPrintable(QString::number(view->zoomFactor())));
    }
    QVERIFY(page->landscapeView()->isVisible());
    QVERIFY(page->portraitView()->isVisible());
}

void TestPreviewDialog::aPhoneOnItsSideGivesTheSceneMostOfTheScreen()
{
    // After the test before this one the button is disabled and the click changes nothing; when
    // this test runs alone, it opens the phone form.
    QTest::mouseClick(button("pbPhone"), Qt::LeftButton);
    PhoneWidget* phone = m_dialog->phonePage();
    QVERIFY(phone);
    // The share of the screen's height the scene strip takes, and whether
    // its pictures show whole.
    const QString script = QStringLiteral(
        "(() => { const s = document.querySelector('.zlv-strip');"
        "  if (!s || getComputedStyle(s).display === 'none') return [0, false];"
        "  const pictures = [...s.querySelectorAll('.zlv-strip-item:not([hidden]) img')];"
        "  const whole = pictures.length > 0 && pictures.every((p) => { const r = p.getBoundingClientRect();"
        "    return r.width >= 40 && r.height >= 20 && r.top >= 0 && r.bottom <= innerHeight; });"
        "  const r = s.getBoundingClientRect();"
        "  return [r.height / innerHeight, whole, (innerHeight - r.top) / innerHeight]; })()");
    // The script gives the strip's share of the height, whether its pictures are whole, and the
    // share from the strip's top down to the window's end. In a window 400 high, a strip 48 high
    // with its top at 280 gives 0.12 and 0.30, which passes on its side.
    for (PreviewWebView* view : {phone->landscapeView(), phone->portraitView()}) {
        QVERIFY(sceneeditorfixture::showsScene(view, m_hall));
        // A phone starts with the strip folded: its button opens it.
        if (evaluate(view, QStringLiteral("document.body.hasAttribute('data-strip-folded')")).toBool())
            evaluate(view, QStringLiteral("document.querySelector('.zlv-nav-button[data-key=\"thumbnail\"]').click(); true"));
        QTRY_VERIFY_WITH_TIMEOUT(!evaluate(view, QStringLiteral("document.body.hasAttribute('data-strip-folded')")).toBool(),
                                 kPageTimeoutMs);
        const QVariantList strip = evaluate(view, script).toList();
        // A missing or hidden strip gives a list of two, and the test ends here before the third
        // value is read.
        QCOMPARE(strip.size(), 3);
        const double share = strip.at(0).toDouble();
        // With the room below it, where the navigation bar stands.
        const double band = strip.at(2).toDouble();
        QVERIFY2(strip.at(1).toBool(), qPrintable(QStringLiteral("the strip's pictures are cut (%1)").arg(share)));
        if (view == phone->landscapeView()) {
            // As a tour on a phone held sideways: the scene has the screen.
            QVERIFY2(share > 0 && share <= 0.15 && band <= 0.35,
                     qPrintable(QStringLiteral("on its side: %1, with the bar %2").arg(share).arg(band)));
        } else {
            QVERIFY2(share > 0 && share <= 0.25, qPrintable(QStringLiteral("upright: %1").arg(share)));
        }
    }
    // A picture of the phone form is saved only when this variable names a folder; the checks do
    // not depend on it.
    const QString shot = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (!shot.isEmpty())
        phone->grab().save(QDir(shot).filePath(QStringLiteral("phone-preview.png")));
}

void TestPreviewDialog::returningToAFormLoadsNothingAgain()
{
    // The page comes from the handheld tests; this test does not create it.
    PhoneWidget* phone = m_dialog->phonePage();
    QVERIFY(phone);
    PreviewWebView* pcView = m_dialog->pcPage()->view();
    // The mark lives in the page's window object, so a new document would lose it.
    evaluate(pcView, QStringLiteral("window.stillThisPage = true"));
    QSignalSpy phoneLoadEnds(phone->portraitView(), &CefWebView::sigLoadEnd);
    QSignalSpy pcLoads(pcView->page(), &QWebEnginePage::loadStarted);

    QTest::mouseClick(button("pbPc"), Qt::LeftButton);
    QCOMPARE(currentPage(), m_dialog->pcPage());
    QVERIFY(!button("pbPc")->isEnabled());
    QTest::mouseClick(button("pbPhone"), Qt::LeftButton);
    // The same object comes back: the form was hidden, not made anew.
    QCOMPARE(m_dialog->phonePage(), phone);
    QTest::mouseClick(button("pbPc"), Qt::LeftButton);
    // The page is not to load again: time for a load to start and report.
    QTest::qWait(1000);

    // Three signs must agree: no load began, the mark is still there, and neither the reads nor
    // the load ends have grown since the dialog opened.
    QCOMPARE(pcLoads.count(), 0);
    QCOMPARE(evaluate(pcView, QStringLiteral("window.stillThisPage === true")).toBool(), true);
    QCOMPARE(configurationReads(pcView), 1);
    QCOMPARE(m_pcLoadEnds->count(), 1);
    QCOMPARE(phoneLoadEnds.count(), 0);
}

void TestPreviewDialog::aReloadInsideThePageGetsNoSecondCall()
{
    PreviewWebView* view = m_dialog->pcPage()->view();
    QSignalSpy finished(view->page(), &QWebEnginePage::loadFinished);
    view->reload();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kPageTimeoutMs);
    // No second load end is to come: time for one to be reported.
    QTest::qWait(1000);
    // The reload does finish, but the view reports a load end only for a load it was asked for
    // through its own call. Without it the new document gets no configuration address, stays in
    // its loading state and reads nothing. The tests after this one use views of their own.
    QCOMPARE(m_pcLoadEnds->count(), 1);
    QCOMPARE(evaluate(view, QStringLiteral("window.localData.ajaxUrl")).toString(), QString());
    QCOMPARE(bodyAttribute(view, "data-state"), QStringLiteral("loading"));
    QCOMPARE(configurationReads(view), 0);
}

void TestPreviewDialog::aFailedLoadStillGetsTheCall()
{
    PreviewWebView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy finished(view.page(), &QWebEnginePage::loadFinished);
    QSignalSpy loadEnds(&view, &CefWebView::sigLoadEnd);
    // A local file that does not exist makes the load fail without any network.
    view.loadUrl(QUrl::fromLocalFile(m_dir.path() + QStringLiteral("/no such page.html")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kPageTimeoutMs);
    QCOMPARE(finished.first().first().toBool(), false);
    // Asked without a further wait: the load end has to be there once loadFinished has been
    // counted.
    QCOMPARE(loadEnds.count(), 1);
}

void TestPreviewDialog::theCallKeepsTheFolderNameInsideItsString()
{
    // A folder name that would end the string and run its own statement.
    const QString call = PageScript::tourConfigurationCall(QStringLiteral("/tmp/a'; window.hacked = 1; '\\"));
    QWebEngineView view;
    QSignalSpy finished(view.page(), &QWebEnginePage::loadFinished);
    view.setHtml(QStringLiteral("<script>window.localData = {}; window.load = () => { window.loaded = true; };</script>"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kPageTimeoutMs);
    evaluate(&view, call);
    // The first half shows that the call ran to its end, the second that the quote in the name did
    // not start a statement of its own.
    QCOMPARE(evaluate(&view, QStringLiteral("window.loaded === true && window.hacked === undefined")).toBool(), true);
    const QString url = evaluate(&view, QStringLiteral("window.localData.ajaxUrl")).toString();
    // The doubled backslash in the source is one character in the name. The page holds a file URL,
    // and turning it back into a path must give the folder name unchanged, with the configuration
    // file added.
    QCOMPARE(QUrl(url).toLocalFile(), QStringLiteral("/tmp/a'; window.hacked = 1; '\\/Config/config.txt"));
}


void TestPreviewDialog::thePageSpeaksTheProgramsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("pageLanguage");
    QTest::newRow("Chinese") << 1 << QStringLiteral("zh-CN");
    QTest::newRow("English") << 2 << QStringLiteral("en");
    QTest::newRow("Japanese") << 3 << QStringLiteral("ja");
    // The pages know three languages; for the others they speak as the
    // edition does.
    QTest::newRow("German") << 4
                            << (RunTimeInfo::instance()->getEdition() == 1 ? QStringLiteral("zh-CN")
                                                                            : QStringLiteral("en"));
}

// The preview's parts pick their words from the page's language while the
// page is read: the language must be there before the page's own scripts run.
void TestPreviewDialog::thePageSpeaksTheProgramsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, pageLanguage);
    // The language is shared by the whole program. It is put back before the first check, since a
    // failed check returns at once and would leave later code with the wrong language.
    const int before = RunTimeInfo::instance()->getLanguage();
    RunTimeInfo::instance()->setLanguage(language);
    const QString named = PreviewWebView::pageLanguageNow();
    RunTimeInfo::instance()->setLanguage(before);
    QCOMPARE(named, pageLanguage);
    PreviewWebView view;

    const QString path = m_dir.path() + QStringLiteral("/language.html");
    QFile page(path);
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The page names itself English, so the Chinese and Japanese rows show that the language was
    // replaced before the script in the head ran. That script keeps the value seen during reading;
    // a later change would not alter it.
    page.write("<!DOCTYPE html><html lang=\"en\"><head>"
               "<script>window.languageWhileRead = document.documentElement.lang;</script>"
               "</head><body></body></html>");
    page.close();
    view.resize(400, 300);
    view.show();
    QSignalSpy finished(view.page(), &QWebEnginePage::loadFinished);
    QUrl url = QUrl::fromLocalFile(path);
    // The program's own language is already restored here, so the row's language can reach the
    // page only through this address, for example "stateType=pad&lang=ja".
    url.setQuery(QStringLiteral("stateType=pad&lang=") + named);
    view.loadUrl(url.toString());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kPageTimeoutMs);
    QCOMPARE(evaluate(&view, QStringLiteral("window.languageWhileRead")).toString(), pageLanguage);
}

ZLV_WEB_TEST_MAIN(TestPreviewDialog)
#include "tst_previewdialog.moc"
