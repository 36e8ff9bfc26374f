// label: gui
#include "hotspotfixture.h"
#include "projectfolders.h"
#include "scenelistfixture.h"

#include "changescenehpitem.h"
#include "customhotspot.h"
#include "groupmanger.h"
#include "hotspotfileformat.h"
#include "hotspotitemwidget.h"
#include "hotspotmedia.h"
#include "hpinscenewidget.h"
#include "localvideocode.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "videophitem.h"
#include "zlvfileutils.h"

#include "zlvtestmain.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace hotspotfixture;
using scenelistfixture::BoxAnswerer;

namespace {

// The item's controls the user sets, and the scene switch's target area.
QList<QWidget*> settingsOf(AbstractHotspotItem* unfolded)
{
    // Stays empty for a null pointer or a row that is no HotspotItemWidget, so a caller that loops
    // over the result has to check its size first.
    QList<QWidget*> settings;
    auto* item = dynamic_cast<HotspotItemWidget*>(unfolded);
    if (!item)
        return settings;
    // The search is recursive, so widgets nested in a compound control, such as the line edit
    // inside a spin box, are candidates too.
    const QList<QWidget*> children = item->findChildren<QWidget*>();
    for (QWidget* child : children) {
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child)
            || qobject_cast<QLineEdit*>(child) || qobject_cast<QTextEdit*>(child)
            || qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractSlider*>(child);
        // isVisibleTo(item) asks whether the child would show if the item did. A control hidden
        // within the form is left out, while one merely scrolled out of the viewport still counts.
        if (control && child->isVisibleTo(item))
            settings << child;
    }
    if (auto* change = dynamic_cast<ChangeSceneHpItem*>(item))
        settings << change->targetArea();
    return settings;
}

// The result is in viewport coordinates: a negative top lies above the part in sight, a bottom at
// or past the viewport's height lies below it. mapTo() needs the viewport to be an ancestor of the
// widget.
QRect placeInViewport(const QListWidget* list, const QWidget* widget)
{
    return QRect(widget->mapTo(list->viewport(), QPoint(0, 0)), widget->size());
}

// What QScrollArea::ensureWidgetVisible does, on the list's scroll bar.
void scrollIntoSight(QListWidget* list, const QWidget* widget)
{
    // The sums below take one scroll bar unit as one pixel, so they depend on the list scrolling
    // per pixel and not per item.
    QScrollBar* bar = list->verticalScrollBar();
    // QRect::bottom() is top + height - 1, hence the + 1 below. With a viewport 600 high and a
    // widget at top 640, height 30, bottom is 669 and the bar moves by 669 + 1 - 600 = 70, which
    // puts the bottom on 599, the last row of pixels in sight. A widget already inside leaves the
    // bar alone.
    const QRect place = placeInViewport(list, widget);
    if (place.top() < 0)
        bar->setValue(bar->value() + place.top());
    else if (place.bottom() >= list->viewport()->height())
        bar->setValue(bar->value() + place.bottom() + 1 - list->viewport()->height());
}

} // namespace

// Each test drives a real HPInSceneWidget over a project with two scenes. Qt Test runs init() and
// cleanup() around every test function and every data row, so no test may count on hotspots or a
// panel left by another.
class TestHotspotPanel : public QObject
{
    Q_OBJECT

private:
    // One directory for the life of the test object; init() opens the project in it anew for each
    // test.
    QTemporaryDir m_dir;
    // Both scenes are set again by init(), and once more by the group scope test, which reopens
    // the project halfway through. Pointers taken before a reopening must not be used after it.
    SceneManage* m_first = nullptr;
    SceneManage* m_second = nullptr;

    // Replaced by each panel set-up and reset in cleanup() before the project is closed, so the
    // panel does not outlive the scenes it lists.
    QScopedPointer<HPInSceneWidget> m_panel;

    // Null when the index is out of range or the item is of another class; callers that
    // dereference the result directly rely on a row count they know.
    AbstractHotspotItem* row(int index) const
    {
        return dynamic_cast<AbstractHotspotItem*>(m_panel->list()->item(index));
    }

    // Reads the folded state from the rows themselves and not from unfoldedItem(), so that a
    // second row left open by mistake shows up in the result.
    QList<int> unfoldedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < m_panel->list()->count(); ++i) {
            if (!row(i)->isFolded())
                rows << i;
        }
        return rows;
    }

    // Scope 0 lists the scene's own hotspots, scope 1 those of its whole group. The scene id is
    // set before the scope, because a scope change refreshes the list by itself. The explicit
    // reload is still needed: setting the combo box to the index it already has emits no change.
    void loadPanel(SceneManage* scene, int scope = 0)
    {
        m_panel.reset(new HPInSceneWidget);
        m_panel->resize(320, 900);
        m_panel->show();
        m_panel->sceneId = scene->getSceneId();
        m_panel->scopeBox()->setCurrentIndex(scope);
        m_panel->reloadList();
    }

private slots:
    void init()
    {
        scenelistfixture::openProject(m_dir.path());
        m_first = scenelistfixture::addScene(QStringLiteral("Hall"), 0);
        m_second = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
    }

    // The order matters: the panel goes first, then whatever it handed to deleteLater(), and the
    // project last. Without the explicit sendPostedEvents() those deletions would wait for an
    // event loop and run after the project is closed. Qt Test calls this after a failed or skipped
    // test as well.
    void cleanup()
    {
        m_panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scenelistfixture::closeProject();
    }

    // Rows stand in the order the hotspots were added, so the video added last is row 2 and the
    // one that opens.
    void loadingUnfoldsTheLastRowOfTheScene()
    {
        addHotspot<TextExplainHotspot>(m_first);
        addHotspot<AlbumPhotoHotspot>(m_first);
        auto* last = addHotspot<VedioLinkHotspot>(m_first);
        loadPanel(m_first);

        QCOMPARE(m_panel->list()->count(), 3);
        QCOMPARE(unfoldedRows(), QList<int>{2});
        QCOMPARE(m_panel->list()->currentRow(), 2);
        QCOMPARE(m_panel->unfoldedItem()->hotspotId(), last->getId());
        // The width is the 320 given to the panel in loadPanel(); the height tells an unfolded
        // row, 600, from a folded one, 68.
        QCOMPARE(row(2)->sizeHint(), QSize(320, 600));
        QCOMPARE(row(0)->sizeHint(), QSize(320, 68));
        // Folded rows are only bound: their form is built on first unfolding.
        QVERIFY(!row(0)->isInitialised());
        QVERIFY(row(0)->styleButtons().isEmpty());
    }

    // Covers the group scope when the current scene has a hotspot, when it has none but another
    // scene does, and when one is then added to it.
    void groupScopeListsEveryScenesRows()
    {
        auto* other = addHotspot<TextExplainHotspot>(m_second);
        loadPanel(m_second, 1);
        // The addHotspot() helper leaves the panel's list as it is, unlike the scene's
        // addNewHotspot(), which brings its row along. The count therefore stays 1 even though the
        // scope covers this scene.
        addHotspot<TextExplainHotspot>(m_first);  // after loading: not listed
        QCOMPARE(m_panel->list()->count(), 1);
        QCOMPARE(m_panel->unfoldedItem()->hotspotId(), other->getId());

        // The current scene without hotspots: nothing unfolded.
        scenelistfixture::closeProject();
        scenelistfixture::openProject(m_dir.path());
        m_first = scenelistfixture::addScene(QStringLiteral("Hall"), 0);
        m_second = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
        addHotspot<TextExplainHotspot>(m_first);
        // The panel stands on the second scene while the one hotspot belongs to the first: the row
        // is listed, but it is not the current scene's and stays folded.
        loadPanel(m_second, 1);
        QCOMPARE(m_panel->list()->count(), 1);
        QVERIFY(unfoldedRows().isEmpty());
        QVERIFY(!m_panel->unfoldedItem());

        // A new hotspot goes last, after the other scenes' rows, unfolded.
        auto* added = addHotspot<CustomHotspot>(m_second);
        // Called by hand because the helper above does not tell the panel about the new hotspot.
        m_panel->onAddHp(added);
        QCOMPARE(m_panel->list()->count(), 2);
        QCOMPARE(unfoldedRows(), QList<int>{1});
        QCOMPARE(m_panel->scope(), 1);
    }

    // Rows come and go with the model's hotspots of the scenes the scope
    // lists, whoever adds or removes them.
    void rowsFollowTheModelsHotspotsOfTheListedScenes()
    {
        // A second group with a scene of its own, so that a hotspot can later be added outside the
        // listed group and must bring no row.
        GroupManger* other = scenelistfixture::addGroup(QStringLiteral("House"), 2);
        SceneManage* elsewhere = scenelistfixture::addScene(QStringLiteral("Attic"), 3, other);
        loadPanel(m_first);
        QCOMPARE(m_panel->list()->count(), 0);

        AbstractHotspot* inSecond = m_second->addNewHotspot(HotspotTextExplain, QPointF(10, 10));
        QVERIFY(inSecond);
        // The scene scope is on and the panel stands on the first scene, so a hotspot of the
        // second adds no row yet.
        QCOMPARE(m_panel->list()->count(), 0);
        AbstractHotspot* inFirst = m_first->addNewHotspot(HotspotTextExplain, QPointF(20, 10));
        QVERIFY(inFirst);
        QCOMPARE(m_panel->list()->count(), 1);
        QCOMPARE(m_panel->unfoldedItem()->hotspotId(), inFirst->getId());

        // The group scope lists every scene of the group, and only those.
        m_panel->scopeBox()->setCurrentIndex(1);
        // Changing the scope is enough to refresh the list: the second scene's hotspot, added
        // earlier without a row, now appears beside the first's.
        QCOMPARE(m_panel->list()->count(), 2);
        AbstractHotspot* alsoInSecond = m_second->addSceneSwitchAt(m_first->getSceneId(), QPointF(30, 10));
        QVERIFY(alsoInSecond);
        QVERIFY(elsewhere->addNewHotspot(HotspotTextExplain, QPointF(40, 10)));
        // Two hotspots were added but the count goes from 2 to 3: the scene switch is in the
        // group, the hotspot in the other group's scene is not.
        QCOMPARE(m_panel->list()->count(), 3);
        QCOMPARE(row(2)->hotspotId(), alsoInSecond->getId());
        QCOMPARE(unfoldedRows(), QList<int>{2});

        // The unfolded row removed: none is unfolded; a folded one: the
        // unfolded stays.
        QVERIFY(m_second->removeHotspot(alsoInSecond));
        QCOMPARE(m_panel->list()->count(), 2);
        QVERIFY(!m_panel->unfoldedItem());
        m_panel->selectHotspot(inFirst->getId());
        QVERIFY(m_second->removeHotspot(inSecond));
        QCOMPARE(m_panel->list()->count(), 1);
        QCOMPARE(m_panel->unfoldedItem()->hotspotId(), inFirst->getId());
        // Deferred deletions run before the hotspots are freed, so that nothing the removed rows
        // left queued outlives the data behind it. A hotspot taken out with removeHotspot() is the
        // caller's to delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete alsoInSecond;
        delete inSecond;
    }

    // Loading opens row 1, so selecting the first hotspot has to fold one row as well as unfold
    // another. An id that no row has folds the open row and leaves none unfolded.
    void selectingUnfoldsOneRowAtATime()
    {
        auto* a = addHotspot<TextExplainHotspot>(m_first);
        addHotspot<TextExplainHotspot>(m_first);
        loadPanel(m_first);
        m_panel->selectHotspot(a->getId());
        QCOMPARE(unfoldedRows(), QList<int>{0});
        m_panel->selectHotspot(999999);
        QVERIFY(unfoldedRows().isEmpty());
        QVERIFY(!m_panel->unfoldedItem());
    }

    void headerClickTellsTheEditorAndUnfolds()
    {
        auto* a = addHotspot<TextExplainHotspot>(m_first);
        addHotspot<TextExplainHotspot>(m_first);
        loadPanel(m_first);
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.data()));
        // The spy is set up after loading, so that the count below holds the click alone.
        QSignalSpy clicks(m_panel.data(), &HPInSceneWidget::sigHPClickInLst);
        auto* first = dynamic_cast<HotspotItemWidget*>(row(0));
        // The real cursor is put over the header because the item's cursorInHeader() goes by the
        // cursor; the click handler is then called directly, without a mouse event.
        QCursor::setPos(first->header()->mapToGlobal(QPoint(5, 5)));
        // The move may arrive late or, on some platforms, not at all, so the test waits up to two
        // seconds and then skips instead of failing.
        if (!QTest::qWaitFor([first]() { return first->cursorInHeader(); }, 2000))
            QSKIP("the display does not move the mouse cursor");
        m_panel->onItemClicked(row(0));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first(), (QList<QVariant>{m_first->getSceneId(), a->getId(), true}));
        QCOMPARE(unfoldedRows(), QList<int>{0});
    }

    // Goes through the delete button twice, first answering the question with cancel (0), then
    // with confirm (1), and compares scene, signal and delete-on-save list after each.
    void deleteAsksAndQueuesMediaOnlyWhenConfirmed()
    {
        auto* album = addHotspot<AlbumPhotoHotspot>(m_first);
        auto* sceneSwitch = addHotspot<TrunsSceneHotspot>(m_first);
        sceneSwitch->editData()->targetId = m_second->getSceneId();
        // Enters the switch in the project's index of hotspots by target scene; the last check of
        // this test needs it there to show that removal takes it out.
        ProjectManger::instance()->changeHpTgtScene(-1, sceneSwitch);
        loadPanel(m_first);
        QSignalSpy deleted(m_panel.data(), &HPInSceneWidget::sigDelHP);
        auto* albumItem = dynamic_cast<HotspotItemWidget*>(row(0));
        // Has to come before the button is looked up: row 1 was unfolded by loading, and the form
        // of row 0 with its pbDel is built when the row first unfolds.
        m_panel->selectHotspot(album->getId());
        // An album's pictures lie in a folder named after its id: id 7 gives Photo/7 under the
        // project directory.
        const QString folder = m_dir.path() + QStringLiteral("/Photo/") + QString::number(album->getId());

        {
            // The block ends this answerer's life before the next one, with the other answer, is
            // set up.
            BoxAnswerer cancel(0);
            QTest::mouseClick(albumItem->findChild<QPushButton*>(QStringLiteral("pbDel")), Qt::LeftButton);
            QCOMPARE(cancel.asked, 1);
        }
        QCOMPARE(deleted.count(), 0);
        QCOMPARE(m_first->getHotspots().size(), 2);
        // Cancelling must leave the list as it was; an entry put there before the question was
        // answered would fail here.
        QVERIFY(!ProjectManger::instance()->m_deletePaths.contains(folder));

        {
            BoxAnswerer confirm(1);
            QTest::mouseClick(albumItem->findChild<QPushButton*>(QStringLiteral("pbDel")), Qt::LeftButton);
        }
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first(), (QList<QVariant>{m_first->getSceneId(), album->getId()}));
        QVERIFY(ProjectManger::instance()->m_deletePaths.contains(folder));
        QCOMPARE(m_panel->list()->count(), 1);
        // Its folder waits for deletion: the id names no new hotspot until then.
        AlbumPhotoHotspot fresh;
        QVERIFY(fresh.getId() != album->getId());
        // The panel took the album out of the scene without freeing it, so the test does.
        delete album;

        // The removed scene switch leaves the switch-target index.
        {
            BoxAnswerer confirm(1);
            // With the album gone, the scene switch has moved up to row 0. The handler is called
            // directly, without the button.
            m_panel->onDeleteItem(row(0));
        }
        QVERIFY(ProjectManger::instance()->hotspotsToScene(m_second->getSceneId()).isEmpty());
        delete sceneSwitch;
    }

    // The counterpart of the button test: the key removes the same kind of hotspot after one
    // question but puts none of its media on the delete-on-save list.
    void deleteKeyAsksOnceAndQueuesNothing()
    {
        auto* album = addHotspot<AlbumPhotoHotspot>(m_first);
        loadPanel(m_first);
        auto* item = dynamic_cast<HotspotItemWidget*>(row(0));
        item->setFocus();
        BoxAnswerer confirm(1);
        QTest::keyClick(item, Qt::Key_Delete);
        // A key event that the item does not accept travels on to its parents, so the panel could
        // handle the same press again; a count of 1 shows that it did not.
        QCOMPARE(confirm.asked, 1);
        QCOMPARE(m_panel->list()->count(), 0);
        QVERIFY(ProjectManger::instance()->m_deletePaths.isEmpty());
        delete album;

        // With no current row the panel's Delete key does nothing.
        QTest::keyClick(m_panel.data(), Qt::Key_Delete);
        // The answerer is still in place, so a second question would have raised the count to 2.
        QCOMPARE(confirm.asked, 1);
    }

    // One data row for each kind the test below can build; the video takes the default branch of
    // its switch.
    void deleteKeyAfterACancelledDeleteButtonQueuesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addRow("album") << int(HotspotAlbumPhoto);
        QTest::addRow("object model") << int(HotspotModelShow);
        QTest::addRow("sliding door") << int(HotspotSlidingDoor);
        QTest::addRow("video") << int(HotspotVideoLink);
    }

    // The delete button of A is pressed and cancelled; later another video
    // takes A's file from the Video folder, and A is removed with the
    // panel's Delete key: nothing of A's goes on the delete-on-save list.
    void deleteKeyAfterACancelledDeleteButtonQueuesNothing()
    {
        QFETCH(int, type);
        const QString video = ProjectFolders::getProjectVideoPath() + QStringLiteral("/shared.mp4");
        QVERIFY(writeFile(video, "video"));
        AbstractHotspot* a = nullptr;
        switch (type) {
        case HotspotAlbumPhoto: a = addHotspot<AlbumPhotoHotspot>(m_first); break;
        case HotspotModelShow: a = addHotspot<ModelShowHotspot>(m_first); break;
        case HotspotSlidingDoor: a = addHotspot<SlidingDoorHotspot>(m_first); break;
        default: {
            auto* v = addHotspot<VedioLinkHotspot>(m_first);
            v->editData()->localVideo = true;
            v->editData()->code = LocalVideoCode::build(video, false);
            a = v;
        }
        }
        // The other kinds get a saved picture, so that they too own media that could wrongly end
        // up on the list; the video has its file from the branch above.
        if (type != HotspotVideoLink) {
            const QString picture = m_dir.path() + QStringLiteral("/in.png");
            QVERIFY(writePicture(picture));
            QVERIFY(HotspotMedia::savePhotos(a, {picture}));
        }
        auto* b = addHotspot<VedioLinkHotspot>(m_first);
        b->editData()->localVideo = true;
        loadPanel(m_first);
        // Loading unfolded B, the last row. A has to be unfolded for its form, and with it the
        // delete button, to exist.
        m_panel->selectHotspot(a->getId());
        auto* aItem = dynamic_cast<HotspotItemWidget*>(m_panel->unfoldedItem());
        QVERIFY(aItem && aItem->hotspot() == a);
        {
            BoxAnswerer cancel(0);
            QTest::mouseClick(aItem->findChild<QPushButton*>(QStringLiteral("pbDel")), Qt::LeftButton);
            QCOMPARE(cancel.asked, 1);
        }
        QVERIFY(ProjectManger::instance()->m_deletePaths.isEmpty());

        m_panel->selectHotspot(b->getId());
        // Two steps, because the row's base type is no QObject type for qobject_cast: first across
        // to the widget, then down to the video item.
        auto* bItem = qobject_cast<VideoPhItem*>(dynamic_cast<HotspotItemWidget*>(m_panel->unfoldedItem()));
        QVERIFY(bItem);
        {
            // Answers the file chooser with the video already in the project's folder, so B takes
            // that same file.
            ScriptedChooser chooser;
            chooser.answers << QStringList(video);
            bItem->selectLocalVideo();
        }
        // Cleaning the path makes the comparison independent of redundant separators or dots in
        // the stored code.
        QCOMPARE(QDir::cleanPath(LocalVideoCode::pathIn(b->getData()->code)), video);

        m_panel->selectHotspot(a->getId());
        {
            BoxAnswerer confirm(1);
            // The key goes to the panel and not to the row, so it acts on the current row, which
            // the selection just made A's.
            QTest::keyClick(m_panel.data(), Qt::Key_Delete);
            QCOMPARE(confirm.asked, 1);
        }
        QVERIFY(!m_first->hasHotspot(a->getId()));
        // Compared with an empty list and not just tested, so that a failure prints the entries
        // that were queued.
        QCOMPARE(ProjectManger::instance()->m_deletePaths, QStringList());
        QVERIFY(QFileInfo::exists(video));
        delete a;
    }

    // Removed with its delete button while another video shows the same
    // file: the file stays off the list, the unshared picture folder of
    // an album goes on it.
    void deleteButtonLeavesFilesOtherHotspotsShow()
    {
        const QString video = ProjectFolders::getProjectVideoPath() + QStringLiteral("/shared.mp4");
        QVERIFY(writeFile(video, "video"));
        auto* a = addHotspot<VedioLinkHotspot>(m_first);
        auto* b = addHotspot<VedioLinkHotspot>(m_second);  // in another scene
        for (VedioLinkHotspot* v : {a, b}) {
            v->editData()->localVideo = true;
            // Both codes hold the same path but differ in the second argument, false for A and
            // true for B, so the shared file has to be recognised whatever that flag is.
            v->editData()->code = LocalVideoCode::build(video, v == b);
        }
        // The panel lists the first scene alone; B's use of the file has to be found in the
        // project, not among the rows.
        loadPanel(m_first);
        m_panel->selectHotspot(a->getId());
        {
            BoxAnswerer confirm(1);
            QTest::mouseClick(dynamic_cast<QWidget*>(m_panel->unfoldedItem())->findChild<QPushButton*>(
                                  QStringLiteral("pbDel")),
                              Qt::LeftButton);
        }
        QVERIFY(!m_first->hasHotspot(a->getId()));
        QCOMPARE(ProjectManger::instance()->m_deletePaths, QStringList());
        delete a;
    }

    void deleteKeyInATextFieldEditsText()
    {
        addHotspot<TextExplainHotspot>(m_first);
        loadPanel(m_first);
        // Keyboard focus needs a window that is on screen, so the field is focused after the wait.
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.data()));
        auto* edit = row(0) ? dynamic_cast<QWidget*>(row(0))->findChild<QLineEdit*>(QStringLiteral("leTitle")) : nullptr;
        QVERIFY(edit);
        edit->setFocus();
        edit->setCursorPosition(0);
        // Would confirm a question if one came up, so a wrongly handled key would raise the count
        // and remove the hotspot.
        BoxAnswerer never(1);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(never.asked, 0);
        // Delete at position 0 takes the first character of the title, which shows that the key
        // reached the field as ordinary editing.
        QCOMPARE(edit->text(), QStringLiteral("ore information"));
    }

    // The same button works both ways: the first click reports true and hides the list, the second
    // reports false and brings it back.
    void shrinkHidesAndShowsTheList()
    {
        loadPanel(m_first);
        QSignalSpy shrink(m_panel.data(), &HPInSceneWidget::sigShrink);
        QTest::mouseClick(m_panel->findChild<QPushButton*>(QStringLiteral("pbShrink")), Qt::LeftButton);
        QTest::mouseClick(m_panel->findChild<QPushButton*>(QStringLiteral("pbShrink")), Qt::LeftButton);
        QCOMPARE(shrink.count(), 2);
        QCOMPARE(shrink.at(0).first().toBool(), true);
        QCOMPARE(shrink.at(1).first().toBool(), false);
        QVERIFY(m_panel->list()->isVisible());
    }

    void everySettingScrollsIntoSightAt1280x720_data()
    {
        QTest::addColumn<int>("kind");
        // Runs through the type numbers one by one, so it relies on them being consecutive and on
        // create() knowing each; a gap would fail at the null check in the test.
        for (int kind = HotspotTurnScene; kind <= HotspotPicMap; ++kind)
            QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(kind))) << kind;
    }

    void everySettingScrollsIntoSightAt1280x720()
    {
        QFETCH(int, kind);
        // The unfolded row between folded ones.
        addHotspot<TextExplainHotspot>(m_first);
        // The kind is known only at run time, so the hotspot comes from the format's factory, and
        // its scene id is set by hand before it is added.
        AbstractHotspot* hotspot = HotspotFileFormat::create(kind);
        QVERIFY(hotspot);
        hotspot->editHotspotData()->sceneId = m_first->getSceneId();
        addToScene(m_first, hotspot);
        if (kind == HotspotTurnScene)
            static_cast<TrunsSceneHotspot*>(hotspot)->editData()->targetId = m_second->getSceneId();
        // Makes three rows, with the one under test at index 1, so that scrolling has folded rows
        // to pass on both sides.
        addHotspot<TextExplainHotspot>(m_first);

        // The column as the scene editor lays it out on a 1280x720 screen.
        m_panel.reset(new HPInSceneWidget);
        // A plain widget takes the place of the target view, and the second function accepts
        // whatever hotspot it is given by returning true.
        m_panel->setTargetView([](QWidget* parent) { return new QWidget(parent); },
                               [](QWidget*, AbstractHotspot*) { return true; });
        m_panel->resize(340, 720 - 70);
        m_panel->show();
        m_panel->sceneId = m_first->getSceneId();
        m_panel->reloadList();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.data()));
        m_panel->selectHotspot(hotspot->getId());
        QVERIFY(m_panel->unfoldedItem() && m_panel->unfoldedItem()->hotspot() == hotspot);

        QListWidget* list = m_panel->list();
        const QList<QWidget*> settings = settingsOf(m_panel->unfoldedItem());
        // Guards the loop below, which would pass without checking anything if no control were
        // found.
        QVERIFY(settings.size() > 1);
        for (QWidget* setting : settings) {
            scrollIntoSight(list, setting);
            const QString name = QString::fromLatin1(setting->metaObject()->className()) + QLatin1Char(' ')
                + setting->objectName();
            // The whole rectangle must fit. Scrolling is vertical alone, so a control wider than
            // the viewport, or taller than it, fails here too.
            QVERIFY2(list->viewport()->rect().contains(placeInViewport(list, setting)), qPrintable(name));
            QVERIFY2(setting->isVisible(), qPrintable(name));
        }
        if (kind == HotspotTurnScene) {
            // The target view shows over the target area once that is in sight.
            m_panel->onTargetViewLoaded();
            // The static cast is sound because this branch runs for the scene switch kind alone,
            // whose row is a ChangeSceneHpItem.
            QWidget* area = static_cast<ChangeSceneHpItem*>(m_panel->unfoldedItem())->targetArea();
            scrollIntoSight(list, area);
            QVERIFY(m_panel->targetView() && m_panel->targetView()->isVisible());
            // Compared in global coordinates, since the view and the area need not share a parent.
            QCOMPARE(m_panel->targetView()->mapToGlobal(QPoint(0, 0)), area->mapToGlobal(QPoint(0, 0)));
        }
    }

    // Follows one switch through showing, scrolling away and back, two changes of target and the
    // unfolding of another row.
    void targetViewFollowsTheUnfoldedSceneSwitch()
    {
        SceneManage* third = scenelistfixture::addScene(QStringLiteral("Tower"), 2);
        auto* sceneSwitch = addHotspot<TrunsSceneHotspot>(m_first);
        sceneSwitch->editData()->targetId = m_second->getSceneId();
        auto* text = addHotspot<TextExplainHotspot>(m_first);
        // Rows below the switch, so that the list scrolls it out of sight.
        for (int i = 0; i < 8; ++i)
            addHotspot<TextExplainHotspot>(m_first);
        QScrollBar* bar = nullptr;
        // Records every hotspot handed to the view, so its size counts the hand-overs: 1 after
        // loading, 2 and 3 after the two target changes.
        QList<AbstractHotspot*> given;
        m_panel.reset(new HPInSceneWidget);
        m_panel->setTargetView([](QWidget* parent) { return new QWidget(parent); },
                               [&given](QWidget*, AbstractHotspot* hotspot) {
                                   given << hotspot;
                                   return true;
                               });
        m_panel->resize(340, 700);
        m_panel->show();
        m_panel->sceneId = m_first->getSceneId();
        m_panel->reloadList();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.data()));
        bar = m_panel->list()->verticalScrollBar();

        m_panel->selectHotspot(sceneSwitch->getId());
        // The switch is row 0, so the top of the list brings its target area into sight.
        bar->setValue(0);
        QVERIFY(m_panel->targetView());
        m_panel->onTargetViewLoaded();  // the page has loaded
        QCOMPARE(given, QList<AbstractHotspot*>{sceneSwitch});
        QVERIFY(m_panel->targetView()->isVisible());
        // Laid over the item's target area.
        auto* change = dynamic_cast<ChangeSceneHpItem*>(m_panel->unfoldedItem());
        QCOMPARE(m_panel->targetView()->mapToGlobal(QPoint(0, 0)), change->targetArea()->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(m_panel->targetView()->size(), change->targetArea()->size());

        // Scrolled out of sight: hidden; back: shown without a new hotspot.
        bar->setValue(bar->maximum());
        QVERIFY(!m_panel->targetView()->isVisible());
        bar->setValue(0);
        QVERIFY(m_panel->targetView()->isVisible());
        // Still 1: hiding and showing the view must not hand over the hotspot again while its
        // target is unchanged.
        QCOMPARE(given.size(), 1);

        // A new target: the view is given the hotspot again, at once or,
        // when the row is out of sight, once it is back.
        change->targetBox()->setCurrentIndex(change->targetBox()->findData(third->getSceneId()));
        QCOMPARE(given.size(), 2);
        bar->setValue(bar->maximum());
        change->targetBox()->setCurrentIndex(change->targetBox()->findData(m_second->getSceneId()));
        // The target changed while the row was out of sight, so the hand-over is held back until
        // the scroll to the top below.
        QCOMPARE(given.size(), 2);
        bar->setValue(0);
        QCOMPARE(given.size(), 3);
        QVERIFY(m_panel->targetView()->isVisible());

        // The report is matched by hotspot id; 90 arrives as the pan and 70 as the field of view.
        m_panel->onTargetHotspotAngle(sceneSwitch->getId(), 90, -10, 70);
        QCOMPARE(sceneSwitch->getData()->targetPan, 90.0);
        QCOMPARE(sceneSwitch->getData()->targetFov, 70.0);

        // The switch's report still reaches it when another row is unfolded.
        m_panel->selectHotspot(text->getId());
        QVERIFY(!m_panel->targetView()->isVisible());
        // The text row is unfolded now, so the report has to find the switch by its id and not
        // through the open row.
        m_panel->onTargetHotspotAngle(sceneSwitch->getId(), 45, 0, 80);
        QCOMPARE(sceneSwitch->getData()->targetPan, 45.0);
        m_panel->onTargetHotspotAngle(text->getId(), 1, 1, 1);  // not a scene switch: ignored
        QCOMPARE(sceneSwitch->getData()->targetPan, 45.0);
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
ZLV_TEST_MAIN(TestHotspotPanel)
#include "tst_hotspotpanel.moc"
