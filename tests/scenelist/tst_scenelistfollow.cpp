// label: gui
#include "scenelistfixture.h"

#include "groupmanger.h"
#include "listitemgroup.h"
#include "projectmanger.h"
#include "scenearrangement.h"
#include "scenelistcommands.h"
#include "scenelistwidget.h"

#include "testwaits.h"
#include "zlvtestmain.h"

#include <QLayout>
#include <QScopedPointer>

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

ZLV_TEST_MAIN(TestSceneListFollow)
#include "tst_scenelistfollow.moc"
