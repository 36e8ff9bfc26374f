/*
 * Runs a real ZLVMainWidget against the one ProjectManger instance and checks its scenes page
 * after a load, after a file drop and with no project open. init() opens a project in a fresh
 * temporary folder and then builds the window; cleanup() destroys the window before it closes the
 * project. The tests change the project through the fixture, act through the window or by events
 * sent to its widgets, and read back tile names, the title and the boxes counted by a BoxAnswerer.
 * A spy on sigLoadFinish has to stand before the action that starts a load, or a quick load would
 * be missed.
 */
#include "scenelistfixture.h"

#include "groupmanger.h"
#include "listitemadd.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenelistwidget.h"
#include "zlvmainwidget.h"
#include "zlvscenemanage.h"

#include "zlvtestmain.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QUrl>

using namespace scenelistfixture;

namespace {

// Sends the events straight to target, so no pointer and no drag loop is needed. Both events share
// one QMimeData on the stack: sendEvent() returns only after the handler has run, so the data
// outlives both of them, but a handler must not keep the pointer.
void dropFileOn(QWidget* target, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

// The scenes page as the main window holds it: filled after every load, and
// a project file dropped on it opened on the window's own road.
class TestScenesPageInWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageIsFilledAfterALoad();
    void droppedProjectOffersToSaveTheOpenOne_data();
    void droppedProjectOffersToSaveTheOpenOne();
    void withoutAProjectAddAndPublishSaySo();

private:
    // Looked up on each call, so it follows m_window when a test builds a second window. Null if
    // the page is of another class.
    ZLVSceneManage* page() const { return qobject_cast<ZLVSceneManage*>(m_window->sceneManagePage()); }

    // Replaced in init() only, so the folder is still there when cleanup() closes the project.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ZLVMainWidget> m_window;
};

void TestScenesPageInWindow::initTestCase()
{
    RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.30.201112"));
}

void TestScenesPageInWindow::init()
{
    m_dir.reset(new QTemporaryDir);
    openProject(m_dir->path());
    m_window.reset(new ZLVMainWidget);
}

void TestScenesPageInWindow::cleanup()
{
    m_window.reset();
    // Objects given to deleteLater() would otherwise wait for an event loop; here they go while
    // the project is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeProject();
}

void TestScenesPageInWindow::pageIsFilledAfterALoad()
{
    QVERIFY(page());
    QCOMPARE(m_window->currentPage(), m_window->sceneManagePage());
    // Index 3 is added before index 1, so the order expected after the load has to come from the
    // indexes. The scene inside the group gets no tile of its own, yet counts among the three of
    // the title.
    addScene("second", 3);
    addScene("first", 1);
    GroupManger* group = addGroup("hall", 2);
    addScene("inside", 2, group);
    QVERIFY(saveAndRead().isObject());
    const QString file = ProjectManger::instance()->m_projectFilePath;

    ProjectManger::instance()->clearProject();
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_window->loadProject(file);
    QVERIFY(loaded.wait(zlvtest::kEventWaitMs));
    QCOMPARE(tileNames(page()->sceneList()), (QStringList{"first", "[g]hall", "second"}));
    // An open adds no scene: the title tells what the project holds.
    QCOMPARE(page()->titleText(),
             QStringLiteral("The project has 3 scene(s). Click a picture to edit its initial view, locations and more."));
    QCOMPARE(m_window->currentPage(), m_window->sceneManagePage());
    QCOMPARE(page()->mode(), 0);
}

void TestScenesPageInWindow::droppedProjectOffersToSaveTheOpenOne_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("keepsOpenProject");
    QTest::newRow("box closed: the open project stays") << -1 << true;
    QTest::newRow("not saved: the dropped project opens") << 0 << false;
}

void TestScenesPageInWindow::droppedProjectOffersToSaveTheOpenOne()
{
    QFETCH(int, answer);
    QFETCH(bool, keepsOpenProject);
    addScene("kept", 1);
    QVERIFY(saveAndRead().isObject());
    const QString openFile = ProjectManger::instance()->m_projectFilePath;
    QTemporaryDir otherDir;
    const QString other = otherDir.path() + "/other.zlv";
    // The copy opens as a project with the same scene, so only the path in m_projectFilePath tells
    // which of the two is open.
    QVERIFY(QFile::copy(openFile, other));
    ProjectManger::instance()->m_guideSetting.loop = !ProjectManger::instance()->m_guideSetting.loop; // an edit

    BoxAnswerer box(answer);
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    dropFileOn(page()->sceneList(), other);
    QCOMPARE(box.asked, 1); // the save question, before anything is replaced
    if (keepsOpenProject) {
        // No load is to start: time for one to report.
        QTest::qWait(100);
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(ProjectManger::instance()->m_projectFilePath, openFile);
        // Closing the box neither saved the edit nor dropped it.
        QVERIFY(ProjectManger::instance()->isModified());
    } else {
        // The load may have ended inside dropFileOn() already; wait() alone would then sit out its
        // time for a second signal.
        QVERIFY(loaded.count() > 0 || loaded.wait(zlvtest::kEventWaitMs));
        QCOMPARE(ProjectManger::instance()->m_projectFilePath, other);
        QCOMPARE(tileNames(page()->sceneList()), QStringList{"kept"});
    }
}

void TestScenesPageInWindow::withoutAProjectAddAndPublishSaySo()
{
    // As after a start with the path of a project that is not there.
    closeProject();
    // The window of init() was built with a project open, so the state without one needs a new
    // window.
    m_window.reset(new ZLVMainWidget);
    m_window->show();
    QVERIFY2(page()->titleText().startsWith(QStringLiteral("No project is open.")), qPrintable(page()->titleText()));

    // One answerer serves both clicks, so its count runs on: 1 after the add, 2 after the publish.
    BoxAnswerer box(1);
    QTest::mouseClick(page()->sceneList()->addItem(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 140));
    QCOMPARE(box.asked, 1);
    QVERIFY2(box.texts.contains(
                 QStringLiteral("No project is open. Create a new project or open one, then add the scenes.")),
             qPrintable(box.texts.join('|')));
    QTest::mouseClick(m_window->findChild<QPushButton*>("pbFabu"), Qt::LeftButton);
    QCOMPARE(box.asked, 2);
    QVERIFY2(box.texts.contains(QStringLiteral("No project is open. Create a new project or open one, then publish it.")),
             qPrintable(box.texts.join('|')));
    QVERIFY(!ProjectManger::instance()->isProjectOpen());
}

ZLV_TEST_MAIN(TestScenesPageInWindow)
#include "tst_scenespageinwindow.moc"
