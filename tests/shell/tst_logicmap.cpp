// label: web
// timeout: 600
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "scriptedmainwidget.h"
#include "shelltesthelpers.h"
#include "webtestsupport.h"

#include "projectmanger.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvlogicconfirmwidget.h"
#include "zlvsceneeditdlg.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebEnginePage>

using namespace scenelistfixture;
using sceneeditorfixture::evaluate;

namespace {

// Pages and their reports may be slow on a loaded machine: every wait gets
// the time a page load gets.
const int kPageTimeoutMs = 60000;

// Waits until the map page has drawn the configuration it was given.
bool mapShown(QWebEngineView* view)
{
    // The page reports through the data-state attribute. A missing attribute reads as an empty
    // string and keeps the wait going, while "error" ends it at once and prints the page's own
    // text, so a broken page does not cost the full minute.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPageTimeoutMs) {
        const QString state = evaluate(view, QStringLiteral("document.body.getAttribute('data-state')")).toString();
        if (state == QLatin1String("shown"))
            return true;
        if (state == QLatin1String("error")) {
            qWarning() << "map page:" << evaluate(view, QStringLiteral("document.body.getAttribute('data-error')"));
            return false;
        }
        // qWait keeps the event loop running, which the page needs to load and to answer; a plain
        // sleep would stall it.
        QTest::qWait(100);
    }
    return false;
}

QString links(QWebEngineView* view)
{
    // Gives one line such as "1>2 1>3 2>1". Sorting makes the result independent of drawing order,
    // so a caller must sort its expected pairs as text too.
    return evaluate(view, QStringLiteral("[...document.querySelectorAll('.zlv-edge')]"
                                         ".map((e) => e.dataset.from + '>' + e.dataset.to).sort().join(' ')"))
        .toString();
}

// What the user does: a click on an element of the page.
void click(QWebEngineView* view, const QString& selector)
{
    // SVG elements have no click method, hence the event made by hand; it bubbles so that a
    // listener on a parent element hears it. The selector goes between single quotes, so it may
    // hold double quotes but no single ones.
    evaluate(view, QStringLiteral("document.querySelector('%1').dispatchEvent(new MouseEvent('click', {bubbles: true}))")
                       .arg(selector));
}

// The natural widths of the nodes' thumbnails as the page loads them from
// their addresses; -1 for one that does not load.
QList<int> loadedThumbnailWidths(QWebEngineView* view)
{
    // The loads finish after this script has returned, so their results are kept on window for
    // later calls. The handlers are set before src, and each writes to its node's own index, which
    // keeps document order whatever order the loads end in.
    evaluate(view, QStringLiteral("window.zlvThumbnailWidths = [];"
                                  "document.querySelectorAll('.zlv-node image').forEach((node, i) => {"
                                  "  const picture = new Image();"
                                  "  picture.onload = () => { window.zlvThumbnailWidths[i] = picture.naturalWidth; };"
                                  "  picture.onerror = () => { window.zlvThumbnailWidths[i] = -1; };"
                                  "  picture.src = node.href.baseVal;"
                                  "}); true"));
    // The plain length would not do: if the fourth picture loads first, the array already has
    // length 4 with three empty slots. Filtering counts the slots that are filled.
    const QString done = QStringLiteral(
        "window.zlvThumbnailWidths.filter((w) => w !== undefined).length"
        " === document.querySelectorAll('.zlv-node image').length");
    QElapsedTimer clock;
    clock.start();
    while (!evaluate(view, done).toBool() && clock.elapsed() < kPageTimeoutMs)
        QTest::qWait(50);
    QList<int> widths;
    const QVariantList values = evaluate(view, QStringLiteral("window.zlvThumbnailWidths")).toList();
    for (const QVariant& value : values)
        widths << value.toInt();
    return widths;
}

// The tooltip of the arrow from the scene to the other.
QString arrowTitle(QWebEngineView* view, int from, int to)
{
    // A missing arrow gives an empty string rather than a script error, so callers can poll while
    // the page is being redrawn.
    return evaluate(view, QStringLiteral("(document.querySelector('.zlv-edge[data-from=\"%1\"][data-to=\"%2\"] title')"
                                         " || {}).textContent")
                              .arg(from)
                              .arg(to))
        .toString();
}

int selectedScene(QWebEngineView* view)
{
    return evaluate(view, QStringLiteral("(document.querySelector('.zlv-node.zlv-selected') || {dataset: {}})"
                                         ".dataset.sceneId"))
        .toInt();
}

QString link(const SceneManage* from, const SceneManage* to)
{
    return QStringLiteral("%1>%2").arg(from->getSceneId()).arg(to->getSceneId());
}

} // namespace

// The slots share one window and one project, and run in the order declared. The link check comes
// first because the next slot turns the Hall's second switch from the Roof to the Cellar, and the
// later ones work on from that state.
class TestLogicMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void drawsTheProjectsLinks();
    void titleAndTargetChangedOnThePage();
    void aSwitchToItsOwnSceneIsShownAsAProblem();
    void reloadReturnsToTheChosenScene();
    void editorOpensOnAHotspotAndThePageReloadsAfterDone();

private:
    ZLVLogicConfirmWidget* map() const { return m_window->logicMap(); }
    SceneManage* scene(const QString& name) const;
    // Left unescaped, the "#" would start the fragment part of an address and the apostrophe would
    // end a single-quoted script string.
    QString projectDir() const { return m_dir.path() + QStringLiteral("/Tom's tour #1"); }

    QTemporaryDir m_dir;
    QScopedPointer<ScriptedMainWidget> m_window;
    int hall = 0, garden = 0, roof = 0, cellar = 0;
};

SceneManage* TestLogicMap::scene(const QString& name) const
{
    // The first scene of that name wins, and nullptr means there is none. The callers use the
    // result straight away, so they must pass a name given in initTestCase.
    for (SceneManage* each : ProjectManger::instance()->getAllScenes(true)) {
        if (each->getSceneName() == name)
            return each;
    }
    return nullptr;
}

void TestLogicMap::initTestCase()
{
    // The player folder is found by a relative path, so the working folder must be the
    // application's before anything is looked up.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QVERIFY(QFile::exists(QStringLiteral("player/logic.html")));
    // Hall leads to Garden and Roof, Garden back to Hall; nothing leads to the
    // Cellar. An older project's Roof holds a switch to the Roof itself.
    // A quote and a "#" in the folder name must reach the page whole.
    openProject(projectDir());
    SceneManage* h = addScene(QStringLiteral("Hall"), 1);
    SceneManage* g = addScene(QStringLiteral("Garden"), 2);
    SceneManage* r = addScene(QStringLiteral("Roof"), 3);
    addScene(QStringLiteral("Cellar"), 4);
    // The order of these calls fixes list positions used later: in the Hall "To garden" is 0 and
    // "Up" is 1.
    addSwitch(h, g)->editHotspotData()->title = QStringLiteral("To garden");
    addSwitch(h, r)->editHotspotData()->title = QStringLiteral("Up");
    addSwitch(g, h)->editHotspotData()->title = QStringLiteral("Back");
    addSwitch(r, r)->editHotspotData()->title = QStringLiteral("Loop");
    QVERIFY(saveAndRead().isObject());
    // The path is copied while the project is open. The window then loads the saved file, so the
    // map is tested on a project read from disk, and h, g and r must not be used after the close.
    const QString file = ProjectManger::instance()->m_projectFilePath;
    closeProject();

    m_window.reset(new ScriptedMainWidget);
    m_window->resize(1400, 900);
    m_window->show();
    ProjectManger::instance()->load(file);
    QVERIFY(shelltest::waitForLoad());
    hall = scene(QStringLiteral("Hall"))->getSceneId();
    garden = scene(QStringLiteral("Garden"))->getSceneId();
    roof = scene(QStringLiteral("Roof"))->getSceneId();
    cellar = scene(QStringLiteral("Cellar"))->getSceneId();

    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("pbLogic")), Qt::LeftButton);
    QVERIFY(map());
    QCOMPARE(m_window->currentPage(), m_window->logicPage());
    QVERIFY(mapShown(map()));
}

void TestLogicMap::cleanupTestCase()
{
    m_window.reset();
    closeProject();
}

void TestLogicMap::drawsTheProjectsLinks()
{
    // Three pairs for four switches: the Roof's switch to itself is not drawn as an arrow.
    QStringList expected{link(scene("Hall"), scene("Garden")), link(scene("Hall"), scene("Roof")),
                         link(scene("Garden"), scene("Hall"))};
    expected.sort();
    QCOMPARE(links(map()), expected.join(' '));
    const QStringList names = evaluate(map(), QStringLiteral("[...document.querySelectorAll('.zlv-node-name')]"
                                                             ".map((n) => n.textContent)"))
                                  .toStringList();
    QCOMPARE(names, (QStringList{"Hall", "Garden", "Roof", "Cellar"}));
    QCOMPARE(evaluate(map(), QStringLiteral("document.body.getAttribute('data-unreached')")).toString(),
             QString::number(cellar));
    // The thumbnails come from the project's scene folders.
    const QString picture =
        evaluate(map(), QStringLiteral("document.querySelector('.zlv-node image').getAttribute('href')")).toString();
    // toLocalFile undoes the percent encoding, so the folder name with its "#" is compared in its
    // plain form.
    QCOMPARE(QUrl(picture).toLocalFile(), projectDir() + QStringLiteral("/Scene/%1/thumbnail.jpg").arg(hall));
    // ... and every one of them really loads as a picture in the page.
    QCOMPARE(loadedThumbnailWidths(map()), QList<int>({232, 232, 232, 232}));
}

void TestLogicMap::titleAndTargetChangedOnThePage()
{
    ProjectManger* project = ProjectManger::instance();
    project->takeTextAsRead();
    // Position 1 is the switch "Up"; the direct calls below and the saved "hots" array use the
    // same position.
    auto* up = static_cast<TrunsSceneHotspot*>(scene("Hall")->getHotspots().at(1));
    // The model says once what each edit changed.
    QList<ModelChange> changes;
    // The lambda writes to a local list, so the connection must not outlive it; the handle is kept
    // for the disconnect at the end.
    const QMetaObject::Connection watch = connect(project, &ProjectManger::sigModelChanged, this,
                                                  [&changes](const ModelChange& change) { changes << change; });
    click(map(), QStringLiteral(".zlv-edge[data-from=\"%1\"][data-to=\"%2\"]").arg(hall).arg(roof));
    // Filling and submitting happen in one script, so the page cannot redraw the form in between.
    // The double quotes in the title test that text survives the way from page to program and into
    // the saved file.
    evaluate(map(), QStringLiteral("const f = document.querySelector('#side form[data-hotspot-id=\"%1\"]');"
                                   "f.querySelector('input[name=title]').value = 'Down \"below\"';"
                                   "f.querySelector('select[name=target]').value = '%2';"
                                   "f.querySelector('button[type=submit]').click();")
                        .arg(up->getId())
                        .arg(cellar));
    // The page's call arrives later through the event loop. Once the title is there the target is
    // checked without a wait, because one edit carries both.
    QTRY_COMPARE_WITH_TIMEOUT(up->getHotspotData()->title, QStringLiteral("Down \"below\""), kPageTimeoutMs);
    QCOMPARE(up->getData()->targetId, cellar);
    QVERIFY(project->isModified());
    QVERIFY(project->hotspotsToScene(cellar).contains(up));
    QVERIFY(!project->hotspotsToScene(roof).contains(up));
    QVERIFY(links(map()).contains(QStringLiteral("%1>%2").arg(hall).arg(cellar)));
    // With title and target both changed the notice names no field; the rename further down names
    // "title".
    QCOMPARE(changes, QList<ModelChange>{ModelChange::ofHotspot(hall, up->getId())});
    changes.clear();

    const Json::Value saved = savedScene(saveAndRead(), hall);
    const Json::Value& hot = saved["hots"][1];
    QCOMPARE(QString::fromStdString(hot["title"].asString()), QStringLiteral("Down \"below\""));
    QCOMPARE(hot["hotpint_targetId"].asInt(), cellar);

    // A call without a target renames; it does not cut the switch off.
    map()->onInvokeMethodNotify(0, 0, QStringLiteral("onEditCallback"), {hall, 1, QStringLiteral("Down")});
    QCOMPARE(up->getData()->targetId, cellar);
    QCOMPARE(up->getHotspotData()->title, QStringLiteral("Down"));
    QCOMPARE(changes, QList<ModelChange>{ModelChange::ofHotspot(hall, up->getId(), QStringLiteral("title"))});
    changes.clear();
    // Two or five values, a position outside the list: nothing changes.
    map()->onInvokeMethodNotify(0, 0, QStringLiteral("onEditCallback"), {hall, 1});
    // The values are the scene's id, the hotspot's position in that scene, the title and, when
    // given, the target's id. The Hall has two hotspots, so position 7 lies outside. A refused
    // call must leave the model silent as well as unchanged, hence the look at changes.
    map()->onInvokeMethodNotify(0, 0, QStringLiteral("onEditCallback"), {hall, 1, "x", garden, 5});
    map()->onInvokeMethodNotify(0, 0, QStringLiteral("onEditCallback"), {hall, 7, "x", garden});
    QCOMPARE(up->getHotspotData()->title, QStringLiteral("Down"));
    QCOMPARE(up->getData()->targetId, cellar);
    QVERIFY(changes.isEmpty());
    disconnect(watch);
}

void TestLogicMap::aSwitchToItsOwnSceneIsShownAsAProblem()
{
    auto* loop = static_cast<TrunsSceneHotspot*>(scene("Roof")->getHotspots().at(0));
    QCOMPARE(loop->getData()->targetId, roof);
    // Flagged as the unreached scenes are: in the bar of problems, on the
    // scene's node and on the switch's form.
    QCOMPARE(evaluate(map(), QStringLiteral("document.body.getAttribute('data-self-switches')")).toString(),
             QString::number(loop->getId()));
    QVERIFY(!evaluate(map(), QStringLiteral("document.getElementById('unreached').hidden")).toBool());
    const QString chip = QStringLiteral("[data-problem=\"self-switches\"] .zlv-chip[data-hotspot-id=\"%1\"]")
                             .arg(loop->getId());
    QCOMPARE(evaluate(map(), QStringLiteral("document.querySelector('%1').textContent").arg(chip)).toString(),
             QStringLiteral("Roof — Loop"));
    QVERIFY(evaluate(map(), QStringLiteral("document.querySelector('.zlv-node[data-scene-id=\"%1\"]')"
                                           ".classList.contains('zlv-self-switch')")
                                .arg(roof))
                .toBool());
    QVERIFY(!evaluate(map(), QStringLiteral("document.querySelector('.zlv-node[data-scene-id=\"%1\"]')"
                                            ".classList.contains('zlv-self-switch')")
                                 .arg(hall))
                 .toBool());
    click(map(), chip);
    QTRY_COMPARE_WITH_TIMEOUT(selectedScene(map()), roof, kPageTimeoutMs);
    QVERIFY(evaluate(map(), QStringLiteral("!!document.querySelector('#side form.zlv-self-switch[data-hotspot-id=\"%1\"]"
                                           " .zlv-problem-note')")
                                .arg(loop->getId()))
                .toBool());
    // The Hall's switches cannot be turned to the Hall: it is not offered,
    // and a call that asks for it keeps the target.
    click(map(), QStringLiteral(".zlv-node[data-scene-id=\"%1\"]").arg(hall));
    auto* toGarden = static_cast<TrunsSceneHotspot*>(scene("Hall")->getHotspots().at(0));
    // The form must be on the page before the next check, which looks for a missing option and
    // would also pass on a page that shows no form.
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(map(), QStringLiteral("!!document.querySelector('#side form[data-hotspot-id=\"%1\"]')")
                                                 .arg(toGarden->getId()))
                                 .toBool(),
                             kPageTimeoutMs);
    QVERIFY(!evaluate(map(), QStringLiteral("!!document.querySelector('#side form[data-hotspot-id=\"%1\"] "
                                            "option[value=\"%2\"]')")
                                 .arg(toGarden->getId())
                                 .arg(hall))
                 .toBool());
    const QString title = toGarden->getHotspotData()->title;
    // Calls the program directly, past the page's choice list, with the old title so that just the
    // target could change.
    map()->onInvokeMethodNotify(0, 0, QStringLiteral("onEditCallback"), {hall, 0, title, hall});
    QCOMPARE(toGarden->getData()->targetId, garden);
}

void TestLogicMap::reloadReturnsToTheChosenScene()
{
    click(map(), QStringLiteral(".zlv-node[data-scene-id=\"%1\"]").arg(roof));
    // Index 2 is the Roof, the third scene added. Waiting for it makes sure the program has heard
    // of the choice before the map is left.
    QTRY_COMPARE_WITH_TIMEOUT(map()->panoIndex(), 2, kPageTimeoutMs);
    m_window->on_pbManageScene_clicked();
    // What changed meanwhile shows when the map comes back: the map is
    // drawn anew, not the old page left standing.
    AbstractHotspot* back = scene("Garden")->getHotspots().at(0);
    back->editHotspotData()->title = QStringLiteral("Return");
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("pbLogic")), Qt::LeftButton);
    // Waits for the new title first: the old page also has the state "shown", so mapShown alone
    // could return before the reload.
    QTRY_COMPARE_WITH_TIMEOUT(arrowTitle(map(), garden, hall), QStringLiteral("Return"), kPageTimeoutMs);
    QVERIFY(mapShown(map()));
    QTRY_COMPARE_WITH_TIMEOUT(selectedScene(map()), roof, kPageTimeoutMs);
    // The new page's calls reach the program.
    click(map(), QStringLiteral(".zlv-node[data-scene-id=\"%1\"]").arg(garden));
    QTRY_COMPARE_WITH_TIMEOUT(map()->panoIndex(), 1, kPageTimeoutMs);
    back->editHotspotData()->title = QStringLiteral("Back");
}

void TestLogicMap::editorOpensOnAHotspotAndThePageReloadsAfterDone()
{
    // The Hall is the scene chosen on the page; Garden's switch is not in it
    // and is found by its id all the same.
    click(map(), QStringLiteral(".zlv-node[data-scene-id=\"%1\"]").arg(hall));
    QTRY_COMPARE_WITH_TIMEOUT(map()->panoIndex(), 0, kPageTimeoutMs);
    AbstractHotspot* back = scene("Garden")->getHotspots().at(0);
    click(map(), QStringLiteral(".zlv-edge[data-from=\"%1\"][data-to=\"%2\"]").arg(garden).arg(hall));
    click(map(), QStringLiteral("#side form[data-hotspot-id=\"%1\"] button.zlv-edit").arg(back->getId()));
    // QPointer turns null when the dialog is deleted, which the last wait depends on; a raw
    // pointer would dangle.
    QPointer<ZLVSceneEditDlg> editor;
    QTRY_VERIFY_WITH_TIMEOUT((editor = map()->findChild<ZLVSceneEditDlg*>()), kPageTimeoutMs);
    QCOMPARE(editor->currentScene(), scene("Garden"));

    // Done: the configuration is written again and the page reloaded from it.
    back->editHotspotData()->title = QStringLiteral("Home");
    // The title was changed in the model while the editor was open, so the arrow can show "Home"
    // only once the page is drawn from the new configuration.
    editor->on_pbOver_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(arrowTitle(map(), garden, hall), QStringLiteral("Home"), kPageTimeoutMs);
    QVERIFY(mapShown(map()));
    QTRY_VERIFY_WITH_TIMEOUT(!editor, kPageTimeoutMs);
}

ZLV_WEB_TEST_MAIN(TestLogicMap)
#include "tst_logicmap.moc"
