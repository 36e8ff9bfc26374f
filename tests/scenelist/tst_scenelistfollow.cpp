// label: gui
#include "scenelistfixture.h"

#include "groupmanger.h"
#include "listitemgroup.h"
#include "listitemscene.h"
#include "projectmanger.h"
#include "scenearrangement.h"
#include "scenelistcommands.h"
#include "scenelistwidget.h"
#include "scenemanage.h"

#include "testwaits.h"
#include "zlvtestmain.h"

#include <QLayout>
#include <QScopedPointer>
#include <QSignalSpy>

using namespace scenelistfixture;

namespace {

// Counts the layout requests a widget receives: each one lays out and
// repaints whatever the widget holds.
class LayoutRequests : public QObject
{
public:
    explicit LayoutRequests(QWidget* widget)
    {
        widget->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

} // namespace

// Every list redraws from every arrangement the model announces; what an
// arrangement left as it was must not be laid out again, or a project of
// thousands of scenes pays for the whole page on every sort.
class TestSceneListFollow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlyTheMosaicsAnArrangementChangedAreLaidOutAgain();
    void aBigDeletionLeavesExactlyTheTilesOfTheScenesLeft();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<SceneListWidget> m_list;
};

void TestSceneListFollow::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_list.reset(makeList(LT_Manage));
}

void TestSceneListFollow::cleanup()
{
    m_list.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

void TestSceneListFollow::onlyTheMosaicsAnArrangementChangedAreLaidOutAgain()
{
    GroupManger* first = addGroup("g1", 1);
    addScene("a1", 1, first);
    addScene("a2", 2, first);
    GroupManger* second = addGroup("g2", 3);
    addScene("b1", 3, second);
    addScene("b2", 4, second);
    SceneManage* loose = addScene("r1", 5);
    auto* firstTile = m_list->addGroupItem(first, -1);
    auto* secondTile = m_list->addGroupItem(second, -1);
    m_list->addSceneItem(loose, -1);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.data(), zlvtest::kEventWaitMs));
    QVERIFY(firstTile->thumbList() && secondTile->thumbList());
    QWidget* firstMosaic = firstTile->thumbList()->scrollContents();
    QWidget* secondMosaic = secondTile->thumbList()->scrollContents();
    QCoreApplication::sendPostedEvents();
    firstMosaic->layout()->activate();
    secondMosaic->layout()->activate();
    LayoutRequests firstRequests(firstMosaic);
    LayoutRequests secondRequests(secondMosaic);

    // The page's places change order; no group's scenes do.
    m_list->commands().sortByName(false);
    QCOMPARE(tileNames(m_list.data()), (QStringList{"r1", "[g]g2", "[g]g1"}));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(firstRequests.count, 0);
    QCOMPARE(secondRequests.count, 0);

    // The loose scene joins the second group: only its mosaic changes.
    SceneArrangement::joinGroup({{nullptr, loose}, {second, nullptr}, {first, nullptr}}, second, {{nullptr, loose}});
    QCOMPARE(secondTile->thumbList()->thumbnails().size(), 3);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(firstRequests.count, 0);
    QVERIFY(secondRequests.count > 0);
}

// Tiles of a deletion of thousands leave together; each scene left keeps its
// tile, found by its scene, and a deleted scene has none.
void TestSceneListFollow::aBigDeletionLeavesExactlyTheTilesOfTheScenesLeft()
{
    constexpr int kScenes = 1500;
    QList<SceneManage*> scenes;
    QList<SceneArrangement::OrderPlace> shown;
    for (int i = 0; i < kScenes; ++i) {
        scenes.append(addScene(QStringLiteral("s%1").arg(i), i + 1));
        shown.append({nullptr, scenes.last()});
    }
    m_list->beginAddingTiles();
    for (SceneManage* scene : qAsConst(scenes))
        m_list->addSceneItem(scene, -1);
    m_list->endAddingTiles();
    QList<SceneArrangement::OrderPlace> doomed;
    QList<SceneManage*> left;
    QStringList leftNames;
    for (int i = 0; i < kScenes; ++i) {
        if (i % 3 == 1) {
            doomed.append(shown.at(i));
        } else {
            left.append(scenes.at(i));
            leftNames.append(scenes.at(i)->getSceneName());
        }
    }
    // A selected tile among the deleted ones: the selection is told once.
    m_list->setItemSelected(m_list->findSceneItem(scenes.at(1)), true);
    m_list->setItemSelected(m_list->findSceneItem(scenes.at(4)), true);
    QSignalSpy selectionChanged(m_list.data(), &SceneListWidget::sigSelectionChanged);

    QVERIFY(SceneArrangement::removePlaces(shown, doomed, SceneArrangement::OrderScope::Project));

    QCOMPARE(tileNames(m_list.data()), leftNames);
    for (SceneManage* scene : qAsConst(left)) {
        const ListItemScene* tile = m_list->findSceneItem(scene);
        QVERIFY(tile && tile->scene() == scene);
    }
    for (const SceneArrangement::OrderPlace& place : qAsConst(doomed))
        QVERIFY(!m_list->findSceneItem(place.scene));
    QCOMPARE(selectionChanged.count(), 1);
    QVERIFY(!m_list->hasSelection());
}

ZLV_TEST_MAIN(TestSceneListFollow)
#include "tst_scenelistfollow.moc"
