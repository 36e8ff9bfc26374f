// label: web
// timeout: 900
// A scene's name, its sister family's names and its little-planet flag are
// shown in several places of the scene editor at once: the initial-view
// page's own fields, the property panel and the strip's tiles. Each shows
// the one value the project holds, whichever place changed it.
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "explaintextwidget.h"
#include "initanglewidget.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "zlvjson.h"
#include "zlvsceneeditdlg.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

QString fieldValue(QWebEngineView* page, const QString& name)
{
    return evaluate(page, QStringLiteral("(document.querySelector('#panel input[name=\"%1\"]') || {value: null}).value")
                              .arg(name))
        .toString();
}

bool planetChecked(QWebEngineView* page)
{
    return evaluate(page, QStringLiteral("!!(document.querySelector('#panel input[name=\"littlePlanet\"]') || {})"
                                         ".checked"))
        .toBool();
}

// What a person's typing and Return leave in the page's field.
void typeInField(QWebEngineView* page, const QString& name, const QString& text)
{
    evaluate(page, QStringLiteral("(() => { const f = document.querySelector('#panel input[name=\"%1\"]');"
                                  " f.focus(); f.value = '%2'; f.dispatchEvent(new Event('change')); return true; })()")
                       .arg(name, text));
}

QString panelName(ExplainTextWidget* panel)
{
    return panel->findChild<QLineEdit*>(QStringLiteral("leSceneName"))->text();
}

} // namespace

class TestSceneValuesAgree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void renamesAnywhereShowEverywhereAndNoFieldWritesAnOldName();
    void aBlankNameIsRefusedAndTheKeptOneShown();
    void littlePlanetBoxesShowTheStoredFlag();

private:
    ZLVSceneEditDlg* openOnYard();
    // With $ZLV_SHOT_DIR set, the window at both sizes in English and Chinese.
    void takeShots(ZLVSceneEditDlg* dlg);

    QTemporaryDir m_dir;
    QPointer<ZLVSceneEditDlg> m_dlg;
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
    SceneManage* m_night = nullptr;
};

void TestSceneValuesAgree::initTestCase()
{
    QVERIFY(m_dir.isValid());
    saveOnRequest();
}

void TestSceneValuesAgree::init()
{
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_yard = addScene(QStringLiteral("Yard"), 2);
    m_night = addScene(QStringLiteral("Night"), 3);
    makeSisters(m_yard, {m_night});
}

void TestSceneValuesAgree::cleanup()
{
    delete m_dlg.data();
    // The deleted editor's page may still send late calls; they are to find
    // the project as it was, not closed under them.
    QTest::qWait(50);
    closeProject();
}

ZLVSceneEditDlg* TestSceneValuesAgree::openOnYard()
{
    m_dlg = openSceneEditor(m_yard, ZLVSceneEditDlg::PropertyPage);
    if (!showsScene(m_dlg->initialViewPage(), m_yard->getSceneId()))
        return nullptr;
    return m_dlg;
}

void TestSceneValuesAgree::renamesAnywhereShowEverywhereAndNoFieldWritesAnOldName()
{
    ZLVSceneEditDlg* dlg = openOnYard();
    QVERIFY(dlg);
    InitAngleWidget* page = dlg->initialViewPage();
    ExplainTextWidget* panel = dlg->propertyPanel();
    QTRY_COMPARE_WITH_TIMEOUT(fieldValue(page, "normalName"), QStringLiteral("Yard"), zlvtest::kEventWaitMs);
    QCOMPARE(fieldValue(page, "sister0"), QStringLiteral("Night"));

    // Renamed in the strip's tile, as a person types there.
    ListItemScene* tile = dlg->sceneStrip()->findSceneItem(m_yard);
    QVERIFY(tile);
    tile->startRename();
    auto* edit = tile->findChild<QLineEdit*>(QStringLiteral("leName"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Courtyard"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(m_yard->getSceneName(), QStringLiteral("Courtyard"));
    QTRY_COMPARE_WITH_TIMEOUT(fieldValue(page, "normalName"), QStringLiteral("Courtyard"), zlvtest::kEventWaitMs);
    QCOMPARE(panelName(panel), QStringLiteral("Courtyard"));
    // The sister renamed elsewhere (the scenes page renames through the model too).
    QVERIFY(m_night->setSceneName(QStringLiteral("Evening")));
    QTRY_COMPARE_WITH_TIMEOUT(fieldValue(page, "sister0"), QStringLiteral("Evening"), zlvtest::kEventWaitMs);

    // Another field of the page keeps both renames.
    typeInField(page, "listName", "Times of day");
    QTRY_COMPARE_WITH_TIMEOUT(m_yard->getSisterSwitch(), QStringLiteral("Times of day"), zlvtest::kEventWaitMs);
    QCOMPARE(m_yard->getSceneName(), QStringLiteral("Courtyard"));
    QCOMPARE(m_night->getSceneName(), QStringLiteral("Evening"));
    typeInField(page, "sister0", "Dusk");
    QTRY_COMPARE_WITH_TIMEOUT(m_night->getSceneName(), QStringLiteral("Dusk"), zlvtest::kEventWaitMs);
    QCOMPARE(m_yard->getSceneName(), QStringLiteral("Courtyard"));

    // "This scene" typed on the page: the panel and the tile follow.
    typeInField(page, "normalName", "Front yard");
    QTRY_COMPARE_WITH_TIMEOUT(m_yard->getSceneName(), QStringLiteral("Front yard"), zlvtest::kEventWaitMs);
    QCOMPARE(panelName(panel), QStringLiteral("Front yard"));
    QCOMPARE(tile->itemName(), QStringLiteral("Front yard"));
    takeShots(dlg);

    // The switch lists each scene under the name it has now.
    const Json::Value project = saveAndRead();
    QCOMPARE(ZLVJson::toQString(savedScene(project, m_yard->getSceneId())["sister_item"]),
             QStringLiteral("Front yard"));
    QCOMPARE(ZLVJson::toQString(savedScene(project, m_night->getSceneId())["sister_item"]), QStringLiteral("Dusk"));
    QCOMPARE(ZLVJson::toQString(savedScene(project, m_yard->getSceneId())["sister_switch"]),
             QStringLiteral("Times of day"));
}

void TestSceneValuesAgree::aBlankNameIsRefusedAndTheKeptOneShown()
{
    ZLVSceneEditDlg* dlg = openOnYard();
    QVERIFY(dlg);
    InitAngleWidget* page = dlg->initialViewPage();
    QTRY_COMPARE_WITH_TIMEOUT(fieldValue(page, "sister0"), QStringLiteral("Night"), zlvtest::kEventWaitMs);

    // The page's own field left blank shows the name again.
    for (const char* field : {"listName", "normalName", "sister0"}) {
        const QString before = fieldValue(page, field);
        typeInField(page, field, "  ");
        QTRY_COMPARE_WITH_TIMEOUT(fieldValue(page, field), before, zlvtest::kEventWaitMs);
    }

    // A report with blank names (however it came) changes nothing it blanks,
    // and the page shows the names kept.
    evaluate(page, QStringLiteral("document.querySelector('#panel input[name=\"sister0\"]').value = ''; true"));
    QSignalSpy reported(page, &CefWebView::sigInvokeMethodNotify);
    page->executeJsScript(QStringLiteral("changeSisterCallBack({listName: ' ', normalName: 'Court',"
                                         " list: [{sceneName: ''}]})"));
    QTRY_COMPARE_WITH_TIMEOUT(m_yard->getSceneName(), QStringLiteral("Court"), zlvtest::kEventWaitMs);
    QCOMPARE(m_night->getSceneName(), QStringLiteral("Night"));
    QCOMPARE(m_yard->getSisterSwitch(), SceneManage::tr("Sister Scene Switching"));
    QTRY_COMPARE_WITH_TIMEOUT(fieldValue(page, "sister0"), QStringLiteral("Night"), zlvtest::kEventWaitMs);

    // The same in the tile and the panel: an emptied name is no rename.
    QVERIFY(!m_yard->setSceneName(QString()));
    QVERIFY(!m_yard->setSceneName(QStringLiteral(" \t")));
    auto* nameEdit = dlg->propertyPanel()->findChild<QLineEdit*>(QStringLiteral("leSceneName"));
    nameEdit->clear();
    dlg->propertyPanel()->on_leSceneName_textEdited(QString());
    QCOMPARE(m_yard->getSceneName(), QStringLiteral("Court"));
}

void TestSceneValuesAgree::littlePlanetBoxesShowTheStoredFlag()
{
    m_yard->editData()->isLittlePlanetEffect = true;
    ZLVSceneEditDlg* dlg = openOnYard();
    QVERIFY(dlg);
    InitAngleWidget* page = dlg->initialViewPage();
    auto* box = dlg->propertyPanel()->findChild<QCheckBox*>(QStringLiteral("chbLittlePlanet"));
    QTRY_VERIFY_WITH_TIMEOUT(planetChecked(page), zlvtest::kEventWaitMs);
    QVERIFY(box->isChecked());

    // Unchecked in the panel: the page's box follows.
    box->click();
    QVERIFY(!m_yard->isLittlePlanetEffect());
    QTRY_VERIFY_WITH_TIMEOUT(!planetChecked(page), zlvtest::kEventWaitMs);

    // Checked on the page: the panel's box follows.
    evaluate(page, QStringLiteral("document.querySelector('#panel input[name=\"littlePlanet\"]').click(); true"));
    QTRY_VERIFY_WITH_TIMEOUT(m_yard->isLittlePlanetEffect(), zlvtest::kEventWaitMs);
    QVERIFY(box->isChecked());

    // Another scene and back: each shows its own flag.
    dlg->sceneStrip()->setCurrentScene(m_hall);
    QTRY_VERIFY_WITH_TIMEOUT(!planetChecked(page), zlvtest::kEventWaitMs);
    QVERIFY(!box->isChecked());
    dlg->sceneStrip()->setCurrentScene(m_yard);
    QTRY_VERIFY_WITH_TIMEOUT(planetChecked(page), zlvtest::kEventWaitMs);
    QVERIFY(box->isChecked());
}

void TestSceneValuesAgree::takeShots(ZLVSceneEditDlg* dlg)
{
    const QString folder = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QTranslator chinese;
    const int language = RunTimeInfo::instance()->getLanguage();
    for (const QString& code : {QStringLiteral("en"), QStringLiteral("cn")}) {
        if (code == QLatin1String("cn")
            && chinese.load(QCoreApplication::applicationDirPath() + QStringLiteral("/language/Chinese.qm")))
            QCoreApplication::installTranslator(&chinese);
        RunTimeInfo::instance()->setLanguage(code == QLatin1String("cn") ? 1 : 2);
        dlg->initialViewPage()->setLanguage(code);
        for (const QSize& size : {QSize(1280, 720), QSize(1920, 1080)}) {
            dlg->showNormal();
            dlg->resize(size);
            QTRY_COMPARE_WITH_TIMEOUT(dlg->size(), size, zlvtest::kEventWaitMs);
            // The page lays itself out for the new size before it is taken.
            QTest::qWait(1000);
            dlg->grab().save(QDir(folder).filePath(
                QStringLiteral("renamed-%1-%2x%3.png").arg(code).arg(size.width()).arg(size.height())));
        }
    }
    QCoreApplication::removeTranslator(&chinese);
    RunTimeInfo::instance()->setLanguage(language);
    dlg->initialViewPage()->setLanguage(RunTimeInfo::instance()->getLanguageCode());
}

ZLV_WEB_TEST_MAIN(TestSceneValuesAgree)
#include "tst_scenevaluesagree.moc"
