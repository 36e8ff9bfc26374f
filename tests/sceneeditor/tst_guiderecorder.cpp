// label: web
// timeout: 900
#include "sceneeditorfixture.h"
#include <QLoggingCategory>
#include "scenelistfixture.h"
#include "tourfixture.h"
#include "webtestsupport.h"

#include "guidepagescript.h"
#include "guidepoint.h"
#include "pagescript.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "tourkeypointslist.h"
#include "tourkeypointwgt.h"
#include "tourprocesswgt.h"
#include "toursettingsdlg.h"
#include "tourwebview.h"
#include "zlvmainwidget.h"
#include "zlvruntime.h"
#include "zlvsceneeditdlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

QList<GuidePoint*> guide()
{
    return ProjectManger::instance()->m_guidePoints;
}

QList<int> rowNumbers(TourKeyPointsList* list)
{
    QList<int> numbers;
    for (TourKeyPointWgt* row : list->rows())
        numbers << row->number();
    return numbers;
}

// Process row of each row (0 for none), by the number it carries.
QList<int> processNumbers(TourKeyPointsList* list)
{
    QList<int> numbers;
    for (TourKeyPointWgt* row : list->rows())
        numbers << (row->processWgt() ? row->processWgt()->number() : 0);
    return numbers;
}

void recordOnPage(TourWebView* page)
{
    evaluate(page, QStringLiteral("document.getElementById('record').click(); true"));
}

// The script texts the editor ran in its guide page, as its log shows them
// (quoted and escaped by the log's stream: compare with logged()).
QStringList s_guideScripts;

QString logged(const QString& script)
{
    QString text;
    QDebug(&text).nospace() << script;
    return text;
}

// Long scripts are logged by their beginning only.
bool wasRun(const QString& script)
{
    constexpr int kLoggedLength = 300;
    if (script.size() <= kLoggedLength)
        return s_guideScripts.contains(logged(script));
    const QString beginning = logged(script.left(kLoggedLength));
    return std::any_of(s_guideScripts.cbegin(), s_guideScripts.cend(),
                       [&beginning](const QString& line) { return line.startsWith(beginning); });
}
QtMessageHandler s_previousHandler = nullptr;

void keepGuideScripts(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString marker = QStringLiteral(">> \"--TourWebView--\" ");
    if (message.startsWith(marker))
        s_guideScripts << message.mid(marker.size());
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

// The guided-tour recorder of the scene editor on the real guide page.
class TestGuideRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordTimeRenameInsertDeleteAndSave();
    void everyPointTheLastTooHasItsOwnTime();
    void pageCallsAreCheckedAndSettingsAreWritten();
    void playWritesTheConfigurationAndPauseReturnsToEditing();

private:
    ZLVSceneEditDlg* openGuide(SceneManage* scene);

    QTemporaryDir m_dir;
    QPointer<ZLVSceneEditDlg> m_dlg;
    SceneManage* m_hall = nullptr;
    SceneManage* m_attic = nullptr;
};

void TestGuideRecorder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    saveOnRequest();
    // The page calls are read back from the trace lines, which are off in normal use.
    QLoggingCategory::setFilterRules(QStringLiteral("zelvano.trace.debug=true"));
    s_previousHandler = qInstallMessageHandler(keepGuideScripts);
}

void TestGuideRecorder::init()
{
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_hall = addScene(QStringLiteral("Hall"), 1);
    m_attic = addScene(QStringLiteral("Attic"), 2);
    s_guideScripts.clear();
}

void TestGuideRecorder::cleanup()
{
    delete m_dlg.data();
    // The deleted editor's page may still send late calls; they are to find
    // the project as it was, not closed under them.
    QTest::qWait(50);
    closeProject();
}

ZLVSceneEditDlg* TestGuideRecorder::openGuide(SceneManage* scene)
{
    ZLVSceneEditDlg::setLastPage(ZLVSceneEditDlg::GuidePage);
    m_dlg = new ZLVSceneEditDlg;
    m_dlg->setScene(scene);
    m_dlg->show();
    return m_dlg;
}

void TestGuideRecorder::recordTimeRenameInsertDeleteAndSave()
{
    ZLVSceneEditDlg* dlg = openGuide(m_attic);
    TourWebView* page = dlg->guidePage();
    TourKeyPointsList* list = dlg->guideList();
    QCOMPARE(dlg->shownPage(), page);
    QVERIFY(list->isVisible());
    QCOMPARE(list->geometry(), QRect(dlg->width() - 350, 60, 340, dlg->height() - 70));
    QVERIFY(showsScene(page, m_attic->getSceneId()));
    QVERIFY(list->rows().isEmpty());
    QVERIFY(wasRun(QStringLiteral("changeGuideArr([]);")));

    // Three points recorded on the page: the first after opening is held 1 s.
    for (int i = 1; i <= 3; ++i) {
        recordOnPage(page);
        QTRY_COMPARE_WITH_TIMEOUT(guide().size(), i, zlvtest::kEventWaitMs);
    }
    QCOMPARE(guide().at(0)->duration, 1);
    QCOMPARE(guide().at(1)->duration, 5);
    QSet<int> ids;
    for (const GuidePoint* point : guide()) {
        QCOMPARE(point->sceneId, QString::number(m_attic->getSceneId()));
        QCOMPARE(point->pos.size(), 3);
        QVERIFY2(point->id < -30000, "the page's own ids");
        ids.insert(point->id);
    }
    QCOMPARE(ids.size(), 3);
    QCOMPARE(rowNumbers(list), (QList<int>{1, 2, 3}));
    QCOMPARE(processNumbers(list), (QList<int>{1, 2, 3}));
    QCOMPARE(list->rows().at(1)->processWgt()->spinBox()->value(), 5);
    QCOMPARE(list->checkedNumber(), 3);

    // Time span and name go into the model at once.
    list->rows().at(1)->processWgt()->spinBox()->setValue(12);
    QCOMPARE(guide().at(1)->duration, 12);
    list->rows().at(0)->setName(QStringLiteral("Front \"door\""));
    list->rows().at(0)->on_leKeyPointName_editingFinished();
    QCOMPARE(guide().at(0)->title, QStringLiteral("Front \"door\""));
    // Focusing it: the page answers with the title it knows, which is the new one.
    QSignalSpy focused(page, &TourWebView::sigFocusGuide);
    QTest::mouseClick(list->rows().at(0)->numberButton(), Qt::LeftButton);
    QVERIFY(focused.count() > 0 || focused.wait(zlvtest::kEventWaitMs));
    QCOMPARE(focused.last().at(0).toInt(), 1);
    QCOMPARE(guide().at(0)->title, QStringLiteral("Front \"door\""));
    QCOMPARE(list->checkedNumber(), 1);

    // Insert before the second point: a constructed point of this scene
    // whose view the page gives.
    const GuidePoint* oldSecond = guide().at(1);
    list->rows().at(0)->processWgt()->insertButton()->click();
    QCOMPARE(guide().size(), 4);
    GuidePoint* inserted = guide().at(1);
    QCOMPARE(guide().at(2), oldSecond);
    QCOMPARE(inserted->title, QStringLiteral("Key Point"));
    QVERIFY2(inserted->id <= -20000 && inserted->id > -30000, "the program's counter");
    QCOMPARE(inserted->sceneId, QString::number(m_attic->getSceneId()));
    QCOMPARE(rowNumbers(list), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(processNumbers(list), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(list->rows().at(1)->name(), QStringLiteral("Key Point"));
    QCOMPARE(list->rows().at(2)->processWgt()->spinBox()->value(), 12);
    QTRY_COMPARE_WITH_TIMEOUT(inserted->pos.size(), 3, zlvtest::kEventWaitMs);

    // Delete the first row: the next point becomes row 1 with its own process row.
    list->rows().at(0)->on_pbDel_clicked();
    QCOMPARE(guide().size(), 3);
    QCOMPARE(guide().at(0), inserted);
    QTRY_COMPARE_WITH_TIMEOUT(list->rows().size(), 3, zlvtest::kEventWaitMs);
    QCOMPARE(rowNumbers(list), (QList<int>{1, 2, 3}));
    QCOMPARE(processNumbers(list), (QList<int>{1, 2, 3}));
    QCOMPARE(list->checkedNumber(), 0);
    QVERIFY(s_guideScripts.last().startsWith(QStringLiteral("\"changeGuideArr(")));

    // Another scene: its first point is held 1 s again.
    dlg->sceneStrip()->setCurrentScene(m_hall);
    QVERIFY(showsScene(page, m_hall->getSceneId()));
    recordOnPage(page);
    QTRY_COMPARE_WITH_TIMEOUT(guide().size(), 4, zlvtest::kEventWaitMs);
    QCOMPARE(guide().at(3)->duration, 1);
    QCOMPARE(guide().at(3)->sceneId, QString::number(m_hall->getSceneId()));
    QCOMPARE(list->rows().at(3)->processWgt()->spinBox()->value(), 1);

    // A point of the attic focused from the list: the page goes there, the strip stays.
    QTest::mouseClick(list->rows().at(0)->numberButton(), Qt::LeftButton);
    QVERIFY(showsScene(page, m_attic->getSceneId()));
    QCOMPARE(dlg->currentScene(), m_hall);

    const QList<GuidePoint*> expected = guide();
    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_dlg.isNull(), zlvtest::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(readProjectFile()["guide"].size() == 4u, zlvtest::kEventWaitMs);
    const Json::Value saved = readProjectFile()["guide"];
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(saved[i]["id"].asInt(), expected.at(i)->id);
        QCOMPARE(saved[i]["duration"].asInt(), expected.at(i)->duration);
        QCOMPARE(QString::fromStdString(saved[i]["title"].asString()), expected.at(i)->title);
        QCOMPARE(saved[i]["pos"]["fov"].asDouble(), expected.at(i)->pos.at(2));
    }
}

// Below each point's row, the last one's too, lies its time span; only
// between two points is there a button that inserts one.
void TestGuideRecorder::everyPointTheLastTooHasItsOwnTime()
{
    const QList<int> spans{3, 8, 1};
    for (int i = 0; i < spans.size(); ++i) {
        GuidePoint* point = addGuidePointOn(i < 2 ? m_attic : m_hall);
        point->pos = {10.0 * i, 0, 90};
        point->duration = spans.at(i);
    }
    ZLVSceneEditDlg* dlg = openGuide(m_attic);
    TourKeyPointsList* list = dlg->guideList();
    QVERIFY(showsScene(dlg->guidePage(), m_attic->getSceneId()));
    QTRY_COMPARE_WITH_TIMEOUT(list->rows().size(), spans.size(), zlvtest::kEventWaitMs);

    const QList<TourKeyPointWgt*> rows = list->rows();
    for (int i = 0; i < rows.size(); ++i) {
        TourProcessWgt* process = rows.at(i)->processWgt();
        QVERIFY2(process, qPrintable(QStringLiteral("point %1 has no time").arg(i + 1)));
        QVERIFY(process->isVisible());
        QCOMPARE(process->spinBox()->value(), spans.at(i));
        const int top = process->mapTo(list, QPoint(0, 0)).y();
        QVERIFY(top >= rows.at(i)->mapTo(list, QPoint(0, rows.at(i)->height())).y());
        if (i + 1 < rows.size())
            QVERIFY(top + process->height() <= rows.at(i + 1)->mapTo(list, QPoint(0, 0)).y());
        QCOMPARE(process->insertButton()->isVisible(), i + 1 < rows.size());
    }

    // The last point's time, typed into its own box, is the point's.
    QSpinBox* lastSpan = rows.last()->processWgt()->spinBox();
    lastSpan->setFocus();
    lastSpan->selectAll();
    QTest::keyClicks(lastSpan, QStringLiteral("9"));
    QCOMPARE(guide().last()->duration, 9);
    QCOMPARE(guide().first()->duration, 3);

    // A point appended below: the former last one offers to insert after it.
    recordOnPage(dlg->guidePage());
    QTRY_COMPARE_WITH_TIMEOUT(list->rows().size(), 4, zlvtest::kEventWaitMs);
    QVERIFY(list->rows().at(2)->processWgt()->insertButton()->isVisible());
    QVERIFY(!list->rows().at(3)->processWgt()->insertButton()->isVisible());

    QTest::mouseClick(dlg->findChild<QPushButton*>("pbOver"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_dlg.isNull(), zlvtest::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(readProjectFile()["guide"].size() == 4u, zlvtest::kEventWaitMs);
    QCOMPARE(readProjectFile()["guide"][2]["duration"].asInt(), 9);
}

void TestGuideRecorder::pageCallsAreCheckedAndSettingsAreWritten()
{
    GuidePoint* stored = addGuidePointOn(m_attic);
    stored->pos = {100, 0, 90};
    ZLVSceneEditDlg* dlg = openGuide(m_attic);
    TourWebView* page = dlg->guidePage();
    QVERIFY(showsScene(page, m_attic->getSceneId()));
    QTRY_COMPARE_WITH_TIMEOUT(dlg->guideList()->rows().size(), 1, zlvtest::kEventWaitMs);

    // A page that offers an id the guide holds: the point takes another,
    // and the page learns it.
    page->executeJsScript(QStringLiteral("addNewGuideCallback({id: %1, title: 'Copy', pos: {pan: 120, tilt: 2, "
                                         "fov: 60}, sceneId: %2});")
                              .arg(stored->id)
                              .arg(m_attic->getSceneId()));
    QTRY_COMPARE_WITH_TIMEOUT(guide().size(), 2, zlvtest::kEventWaitMs);
    const int renewed = guide().at(1)->id;
    QVERIFY(renewed != stored->id);
    QTRY_VERIFY_WITH_TIMEOUT(
        evaluate(page, QStringLiteral("document.querySelector('.zlv-key[data-key=\"%1\"]') !== null").arg(renewed))
            .toBool(),
        10000);

    // A scene the project does not hold, or too few values: nothing is made.
    page->executeJsScript(QStringLiteral("addNewGuideCallback({id: -1, title: 'x', pos: {pan: 1, tilt: 1, fov: 60}, "
                                         "sceneId: 999});"
                                         "QCefClient.invokeMethod('onAddNewGuide', -2, 'y');"
                                         "QCefClient.invokeMethod('onChangeFocus', -3);"));
    // Nothing is to be made: time for the calls to arrive.
    QTest::qWait(500);
    QCOMPARE(guide().size(), 2);

    // The configuration's address stays one string whatever the folder is called.
    const QString folder = QStringLiteral("/tmp/it's a \\ \"tour\"\n'); alert(1); //\u2028x");
    evaluate(page, QStringLiteral("window.localData = {}; window.load = function () { window.loaded = true; }; true"));
    page->executeJsScript(PageScript::tourConfigurationCall(folder));
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("window.loaded === true")).toBool(), zlvtest::kEventWaitMs);
    QCOMPARE(evaluate(page, QStringLiteral("window.localData.ajaxUrl")).toString(),
             PageScript::fileUrl(folder + QStringLiteral("/Config/config.txt")));

    // A language change of the program reaches the page.
    s_guideScripts.clear();
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &languageChange);
    QVERIFY(wasRun(GuidePageScript::setLanguage(RunTimeInfo::instance()->getLanguageCode())));

    // Both rows deleted: the next point recorded is row 1 again, checked.
    TourKeyPointsList* list = dlg->guideList();
    list->rows().at(1)->on_pbDel_clicked();
    list->rows().at(0)->on_pbDel_clicked();
    QVERIFY(guide().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(list->rows().isEmpty(), zlvtest::kEventWaitMs);
    recordOnPage(page);
    QTRY_COMPARE_WITH_TIMEOUT(list->rows().size(), 1, zlvtest::kEventWaitMs);
    QCOMPARE(processNumbers(list), QList<int>{1});
    QCOMPARE(list->checkedNumber(), 1);

    // The settings dialog writes each setting at once.
    ProjectManger::instance()->m_guideSetting.loop = true;
    QTimer::singleShot(300, this, [dlg]() {
        auto* settings = dlg->findChild<TourSettingsDlg*>();
        QVERIFY(settings);
        QVERIFY(settings->findChild<QCheckBox*>("chbLoopPlay")->isChecked());
        settings->findChild<QCheckBox*>("chbLoopPlay")->setChecked(false);
        settings->findChild<QCheckBox*>("chbTurnOffAudio")->setChecked(true);
        settings->findChild<QPushButton*>("pbClose")->click();
    });
    dlg->guideList()->findChild<QPushButton*>("pbSettings")->click();
    QVERIFY(!ProjectManger::instance()->m_guideSetting.loop);
    QVERIFY(ProjectManger::instance()->m_guideSetting.closeAudio);

    // Folding the list leaves its header.
    dlg->guideList()->findChild<QPushButton*>("pbShrink")->click();
    QCOMPARE(dlg->guideList()->height(), 40);
    dlg->guideList()->findChild<QPushButton*>("pbShrink")->click();
    QCOMPARE(dlg->guideList()->height(), dlg->height() - 70);
}

void TestGuideRecorder::playWritesTheConfigurationAndPauseReturnsToEditing()
{
    ZLVRunTime::instance()->showMainWidget();
    QVERIFY(ZLVRunTime::instance()->mainWidget());
    GuidePoint* first = addGuidePointOn(m_attic);
    first->title = QStringLiteral("Stairs");
    first->pos = {10, -5, 80};
    first->duration = 3;
    addGuidePointOn(m_hall)->pos = {200, 0, 100};
    ProjectManger::instance()->m_guideSetting.hideUI = false;

    ZLVSceneEditDlg* dlg = openGuide(m_attic);
    TourWebView* page = dlg->guidePage();
    QVERIFY(showsScene(page, m_attic->getSceneId()));
    const QString configPath = ProjectManger::instance()->m_projectDir + QStringLiteral("/Config/config.txt");
    QFile::remove(configPath);

    dlg->guideList()->setPlayChecked(true);
    QVERIFY(!page->isEditMode());
    QVERIFY(dlg->playOverlay()->isVisible());
    QCOMPARE(dlg->playOverlay()->geometry(), QRect(0, 50, dlg->width(), dlg->height() - 50));
    QVERIFY(dlg->pauseButton()->isVisible());
    // The pause button takes the play button's place and leaves the settings gear free.
    auto* play = dlg->guideList()->findChild<QPushButton*>("pbPlay");
    auto* gear = dlg->guideList()->findChild<QPushButton*>("pbSettings");
    QCOMPARE(dlg->pauseButton()->geometry(), QRect(play->mapTo(dlg, QPoint(0, 0)), play->size()));
    QVERIFY(!dlg->pauseButton()->geometry().intersects(QRect(gear->mapTo(dlg, QPoint(0, 0)), gear->size())));
    const QString playScript = PageScript::tourConfigurationCall(ProjectManger::instance()->m_projectDir);
    QTRY_VERIFY_WITH_TIMEOUT(wasRun(playScript), zlvtest::kEventWaitMs);

    QFile config(configPath);
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(tourfixture::decodeTourConfig(config.readAll())).object();
    const QJsonObject settings = root.value("guide").toObject();
    QVERIFY(settings.value("type").toBool());
    QVERIFY(settings.value("initPlay").toBool());
    QVERIFY(!settings.value("hideUI").toBool());
    const QJsonArray points = root.value("params").toObject().value("guide").toArray();
    QCOMPARE(points.size(), 2);
    const QJsonObject stairs = points.at(0).toObject();
    QCOMPARE(stairs.value("name").toString(), QStringLiteral("Stairs"));
    QCOMPARE(stairs.value("id").toInt(), first->id);
    QCOMPARE(stairs.value("sceneId").toString(), QString::number(m_attic->getSceneId()));
    QCOMPARE(stairs.value("pos").toObject().value("fov").toDouble(), 80.0);
    QCOMPARE(stairs.value("duration").toInt(), 3);

    // Pause: back to the guide page, which gets its scene again.
    s_guideScripts.clear();
    QTest::mouseClick(dlg->pauseButton(), Qt::LeftButton);
    QVERIFY(!dlg->playOverlay()->isVisible());
    QVERIFY(!dlg->guideList()->findChild<QPushButton*>("pbPlay")->isChecked());
    QVERIFY(page->isEditMode());
    QVERIFY(showsScene(page, m_attic->getSceneId()));
    QVERIFY(wasRun(GuidePageScript::changeGuideArr()));
    QCOMPARE(dlg->guideList()->rows().size(), 2);

    delete m_dlg.data();
    delete ZLVRunTime::instance()->mainWidget();
}

ZLV_WEB_TEST_MAIN(TestGuideRecorder)
#include "tst_guiderecorder.moc"
#include "testwaits.h"
