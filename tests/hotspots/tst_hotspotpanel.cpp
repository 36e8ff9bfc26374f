// label: gui
#include "hotspotfixture.h"
#include "projectfolders.h"
#include "scenelistfixture.h"

#include "albumphotohotspot.h"
#include "changescenehpitem.h"
#include "customhotspot.h"
#include "hotspotitemwidget.h"
#include "hotspotmedia.h"
#include "hpinscenewidget.h"
#include "localvideocode.h"
#include "modelshowhotspot.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "videophitem.h"
#include "zlvfileutils.h"

#include "zlvtestmain.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace hotspotfixture;
using scenelistfixture::BoxAnswerer;

class TestHotspotPanel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SceneManage* m_first = nullptr;
    SceneManage* m_second = nullptr;

    QScopedPointer<HPInSceneWidget> m_panel;

    AbstractHotspotItem* row(int index) const
    {
        return dynamic_cast<AbstractHotspotItem*>(m_panel->list()->item(index));
    }

    QList<int> unfoldedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < m_panel->list()->count(); ++i) {
            if (!row(i)->isFolded())
                rows << i;
        }
        return rows;
    }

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

    void cleanup()
    {
        m_panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scenelistfixture::closeProject();
    }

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
        QCOMPARE(row(2)->sizeHint(), QSize(320, 600));
        QCOMPARE(row(0)->sizeHint(), QSize(320, 68));
        // Folded rows are only bound: their form is built on first unfolding.
        QVERIFY(!row(0)->isInitialised());
        QVERIFY(row(0)->styleButtons().isEmpty());
    }

    void groupScopeListsEveryScenesRows()
    {
        auto* other = addHotspot<TextExplainHotspot>(m_second);
        loadPanel(m_second, 1);
        addHotspot<TextExplainHotspot>(m_first);  // after loading: not listed
        QCOMPARE(m_panel->list()->count(), 1);
        QCOMPARE(m_panel->unfoldedItem()->hotspotId(), other->getId());

        // The current scene without hotspots: nothing unfolded.
        scenelistfixture::closeProject();
        scenelistfixture::openProject(m_dir.path());
        m_first = scenelistfixture::addScene(QStringLiteral("Hall"), 0);
        m_second = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
        addHotspot<TextExplainHotspot>(m_first);
        loadPanel(m_second, 1);
        QCOMPARE(m_panel->list()->count(), 1);
        QVERIFY(unfoldedRows().isEmpty());
        QVERIFY(!m_panel->unfoldedItem());

        // A new hotspot goes last, after the other scenes' rows, unfolded.
        auto* added = addHotspot<CustomHotspot>(m_second);
        m_panel->onAddHp(added);
        QCOMPARE(m_panel->list()->count(), 2);
        QCOMPARE(unfoldedRows(), QList<int>{1});
        QCOMPARE(m_panel->scope(), 1);
    }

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
        QSignalSpy clicks(m_panel.data(), &HPInSceneWidget::sigHPClickInLst);
        auto* first = dynamic_cast<HotspotItemWidget*>(row(0));
        QCursor::setPos(first->header()->mapToGlobal(QPoint(5, 5)));
        if (!QTest::qWaitFor([first]() { return first->cursorInHeader(); }, 2000))
            QSKIP("the display does not move the mouse cursor");
        m_panel->onItemClicked(row(0));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first(), (QList<QVariant>{m_first->getSceneId(), a->getId(), true}));
        QCOMPARE(unfoldedRows(), QList<int>{0});
    }

    void deleteAsksAndQueuesMediaOnlyWhenConfirmed()
    {
        auto* album = addHotspot<AlbumPhotoHotspot>(m_first);
        auto* sceneSwitch = addHotspot<TrunsSceneHotspot>(m_first);
        sceneSwitch->getData()->targetId = m_second->getSceneId();
        ProjectManger::instance()->changeHpTgtScene(-1, sceneSwitch);
        loadPanel(m_first);
        QSignalSpy deleted(m_panel.data(), &HPInSceneWidget::sigDelHP);
        auto* albumItem = dynamic_cast<HotspotItemWidget*>(row(0));
        m_panel->selectHotspot(album->getId());
        const QString folder = m_dir.path() + QStringLiteral("/Photo/") + QString::number(album->getId());

        {
            BoxAnswerer cancel(0);
            QTest::mouseClick(albumItem->findChild<QPushButton*>(QStringLiteral("pbDel")), Qt::LeftButton);
            QCOMPARE(cancel.asked, 1);
        }
        QCOMPARE(deleted.count(), 0);
        QCOMPARE(m_first->getHotspots().size(), 2);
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
        delete album;

        // The removed scene switch leaves the switch-target index.
        {
            BoxAnswerer confirm(1);
            m_panel->onDeleteItem(row(0));
        }
        QVERIFY(ProjectManger::instance()->hotspotsToScene(m_second->getSceneId()).isEmpty());
        delete sceneSwitch;
    }

    void deleteKeyAsksOnceAndQueuesNothing()
    {
        auto* album = addHotspot<AlbumPhotoHotspot>(m_first);
        loadPanel(m_first);
        auto* item = dynamic_cast<HotspotItemWidget*>(row(0));
        item->setFocus();
        BoxAnswerer confirm(1);
        QTest::keyClick(item, Qt::Key_Delete);
        QCOMPARE(confirm.asked, 1);
        QCOMPARE(m_panel->list()->count(), 0);
        QVERIFY(ProjectManger::instance()->m_deletePaths.isEmpty());
        delete album;

        // With no current row the panel's Delete key does nothing.
        QTest::keyClick(m_panel.data(), Qt::Key_Delete);
        QCOMPARE(confirm.asked, 1);
    }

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
            v->getData()->localVideo = true;
            v->getData()->code = LocalVideoCode::build(video, false);
            a = v;
        }
        }
        if (type != HotspotVideoLink) {
            const QString picture = m_dir.path() + QStringLiteral("/in.png");
            QVERIFY(writePicture(picture));
            QVERIFY(HotspotMedia::savePhotos(a, {picture}));
        }
        auto* b = addHotspot<VedioLinkHotspot>(m_first);
        b->getData()->localVideo = true;
        loadPanel(m_first);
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
        auto* bItem = qobject_cast<VideoPhItem*>(dynamic_cast<HotspotItemWidget*>(m_panel->unfoldedItem()));
        QVERIFY(bItem);
        {
            ScriptedChooser chooser;
            chooser.answers << QStringList(video);
            bItem->selectLocalVideo();
        }
        QCOMPARE(QDir::cleanPath(LocalVideoCode::pathIn(b->getData()->code)), video);

        m_panel->selectHotspot(a->getId());
        {
            BoxAnswerer confirm(1);
            QTest::keyClick(m_panel.data(), Qt::Key_Delete);
            QCOMPARE(confirm.asked, 1);
        }
        QVERIFY(!m_first->hasHotspot(a->getId()));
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
            v->getData()->localVideo = true;
            v->getData()->code = LocalVideoCode::build(video, v == b);
        }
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
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.data()));
        auto* edit = row(0) ? dynamic_cast<QWidget*>(row(0))->findChild<QLineEdit*>(QStringLiteral("leTitle")) : nullptr;
        QVERIFY(edit);
        edit->setFocus();
        edit->setCursorPosition(0);
        BoxAnswerer never(1);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(never.asked, 0);
        QCOMPARE(edit->text(), QStringLiteral("ore information"));
    }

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

    void targetViewFollowsTheUnfoldedSceneSwitch()
    {
        SceneManage* third = scenelistfixture::addScene(QStringLiteral("Tower"), 2);
        auto* sceneSwitch = addHotspot<TrunsSceneHotspot>(m_first);
        sceneSwitch->getData()->targetId = m_second->getSceneId();
        auto* text = addHotspot<TextExplainHotspot>(m_first);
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

        m_panel->selectHotspot(sceneSwitch->getId());
        QVERIFY(m_panel->targetView());
        m_panel->onTargetViewLoaded();  // the page has loaded
        QCOMPARE(given, QList<AbstractHotspot*>{sceneSwitch});
        QVERIFY(m_panel->targetView()->isVisible());
        // Laid over the item's target area.
        auto* change = dynamic_cast<ChangeSceneHpItem*>(m_panel->unfoldedItem());
        QCOMPARE(m_panel->targetView()->mapToGlobal(QPoint(0, 0)), change->targetArea()->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(m_panel->targetView()->size(), change->targetArea()->size());

        // Scrolled out of sight: hidden; back: shown without a new hotspot.
        m_panel->list()->verticalScrollBar()->setValue(1);
        QVERIFY(!m_panel->targetView()->isVisible());
        m_panel->list()->verticalScrollBar()->setValue(0);
        QVERIFY(m_panel->targetView()->isVisible());
        QCOMPARE(given.size(), 1);

        // A new target: the view is given the hotspot again, at once or,
        // when the row is out of sight, once it is back.
        change->targetBox()->setCurrentIndex(change->targetBox()->findData(third->getSceneId()));
        QCOMPARE(given.size(), 2);
        m_panel->list()->verticalScrollBar()->setValue(1);
        change->targetBox()->setCurrentIndex(change->targetBox()->findData(m_second->getSceneId()));
        QCOMPARE(given.size(), 2);
        m_panel->list()->verticalScrollBar()->setValue(0);
        QCOMPARE(given.size(), 3);
        QVERIFY(m_panel->targetView()->isVisible());

        m_panel->onTargetHotspotAngle(sceneSwitch->getId(), 90, -10, 70);
        QCOMPARE(sceneSwitch->getData()->targetPan, 90.0);
        QCOMPARE(sceneSwitch->getData()->targetFov, 70.0);

        // The switch's report still reaches it when another row is unfolded.
        m_panel->selectHotspot(text->getId());
        QVERIFY(!m_panel->targetView()->isVisible());
        m_panel->onTargetHotspotAngle(sceneSwitch->getId(), 45, 0, 80);
        QCOMPARE(sceneSwitch->getData()->targetPan, 45.0);
        m_panel->onTargetHotspotAngle(text->getId(), 1, 1, 1);  // not a scene switch: ignored
        QCOMPARE(sceneSwitch->getData()->targetPan, 45.0);
    }
};

ZLV_TEST_MAIN(TestHotspotPanel)
#include "tst_hotspotpanel.moc"
