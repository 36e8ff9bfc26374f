// label: gui
#include "hotspotfixture.h"
#include "projectfolders.h"
#include "publishfiles.h"
#include "scenelistfixture.h"

#include "abstracthotspot.h"
#include "configdata.h"
#include "customhotspot.h"
#include "customiconrow.h"
#include "groupmanger.h"
#include "hotspotcreator.h"
#include "hpinscenewidget.h"
#include "iconcustomdlg.h"
#include "iconcustomtreeitemwidget.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "styledhpitem.h"
#include "testwaits.h"
#include "textexplainhotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"
#include "zlvapplook.h"
#include "zlvfileutils.h"

#include "zlvtestmain.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

using namespace hotspotfixture;

namespace {

// One file name serves as both the normal and the active picture. The record goes straight into
// the global list without telling any open dialog or item, so add icons before building what
// should show them, or refresh it afterwards.
IconCustomData* addIcon(int category, const QString& pic)
{
    auto* icon = new IconCustomData(category, pic, pic, true);
    ConfigData::instance()->m_iconCustoms.append(icon);
    return icon;
}

// One row per translation file of the program: column "file".
void addTranslationRows()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Chinese") << QStringLiteral("Chinese.qm");
    QTest::newRow("English") << QStringLiteral("English.qm");
    QTest::newRow("Japanese") << QStringLiteral("Japanese.qm");
}

// Runs work on the icon dialog once it is open, then closes it with done.
void whenDialogOpens(const std::function<void(IconCustomDlg*)>& work, bool accept)
{
    // The zero timer fires once an event loop runs, which here is the modal dialog's own. Call
    // this before the click that opens the dialog: that click does not return until the dialog
    // closes. The QVERIFY inside leaves only the lambda, not the calling test.
    QTimer::singleShot(0, [work, accept] {
        auto* dialog = qobject_cast<IconCustomDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        work(dialog);
        if (accept)
            dialog->findChild<QPushButton*>(QStringLiteral("pbDone"))->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// A hotspot of the kind on scene, made as the editor makes a new one; a
// scene switch goes to target.
AbstractHotspot* addHotspotOfKind(int type, SceneManage* scene, SceneManage* target)
{
    // Only a scene switch needs the second scene; for the other kinds target is ignored.
    AbstractHotspot* hotspot = type == HotspotTurnScene
        ? HotspotCreator::createSceneSwitch(scene->getSceneId(), target->getSceneId())
        : HotspotCreator::create(type, scene->getSceneId());
    // A null result is not added to the scene but is handed back, so the caller has to check it
    // before use.
    if (hotspot)
        addToScene(scene, hotspot);
    return hotspot;
}

QImage headerImage(QListWidget* list, int row)
{
    // QListWidgetItem is no QObject, so qobject_cast cannot be used here; dynamic_cast finds the
    // widget behind the list item. A missing row, another sort of item or a label without a pixmap
    // all end as a null image.
    auto* item = dynamic_cast<HotspotItemWidget*>(list->item(row));
    const QPixmap* shown = item ? item->iconLabel()->pixmap() : nullptr;
    return shown ? shown->toImage() : QImage();
}

} // namespace

// Tests custom icons from end to end: the icon dialog edits the global icon list, customIconStates
// records what happened to each icon, and the changed flags, one per category 0 to 5, tell the
// panel which hotspots to look at again. The tests share that global state and the open project,
// so init() resets it before each one. Most tests build the dialog without running it modally and
// pass its flags on by hand; two steps open it from an item's button. A hotspot style of -1 stands
// for its custom icon.
class TestCustomIcons : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of the run, so files written by one test are still there for the
    // next.
    QTemporaryDir m_dir;
    SceneManage* m_scene = nullptr;

private slots:
    void init()
    {
        scenelistfixture::openProject(m_dir.path() + QStringLiteral("/tour"));
        m_scene = scenelistfixture::addScene(QStringLiteral("Hall"), 0);
        // Both containers are global and outlive a test. Left-over icons would shift the child(0)
        // lookups and the counts below. Clearing drops the pointers only; it does not free the
        // records.
        ConfigData::instance()->m_iconCustoms.clear();
        customIconStates.clear();
    }

    void cleanup()
    {
        // Objects given to deleteLater() wait for an event loop. Sending their deletion now
        // removes them while the project they may refer to is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scenelistfixture::closeProject();
    }

    void dialogOpensOnTheItemsCategory()
    {
        QWidget parent;
        IconCustomDlg* dialog = IconCustomDlg::instance(3, &parent);
        QCOMPARE(dialog->tree()->currentItem(), dialog->categoryItem(3));
        QCOMPARE(dialog->categoryItem(3)->text(0), QStringLiteral("Video Hotspot"));
        // Since all six categories start expanded, the button has to offer the opposite, narrowing
        // them.
        for (int c = 0; c < 6; ++c)
            QVERIFY(dialog->categoryItem(c)->isExpanded());
        QCOMPARE(dialog->expandButton()->text(), QStringLiteral("Narrow All"));
    }

    // Every row of the dialog shows its buttons whole, in each language.
    void rowButtonsFitInEachLanguage_data()
    {
        addTranslationRows();
    }

    void rowButtonsFitInEachLanguage()
    {
        QFETCH(QString, file);
        QTranslator translator;
        QVERIFY(translator.load(zlvtest::appDir() + QStringLiteral("/language/") + file));
        // The dialog has to be built while the translator is installed, so that its texts are made
        // in that language. The translator is taken out again before the checks start.
        QCoreApplication::installTranslator(&translator);
        for (int c = 0; c < 6; ++c)
            addIcon(c, QStringLiteral("changeScene_1_normal.png"));
        QScopedPointer<QWidget> parent(new QWidget);
        IconCustomDlg* dialog = IconCustomDlg::instance(5, parent.data());
        QCoreApplication::removeTranslator(&translator);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QList<IconCustomTreeItemWidget*> rows = dialog->findChildren<IconCustomTreeItemWidget*>();
        // One icon was added to each of the six categories, so six rows are expected; a missing
        // row would otherwise escape the loop below unnoticed.
        QCOMPARE(rows.size(), 6);
        for (IconCustomTreeItemWidget* row : rows) {
            QVERIFY(row->isVisible());
            QVERIFY2(row->height() >= row->minimumSizeHint().height(), qPrintable(file));
            const QRect inside = row->rect();
            for (QAbstractButton* button : row->findChildren<QAbstractButton*>()) {
                const QString what = button->objectName() + QLatin1Char(' ') + button->text();
                // geometry() is in the parent's coordinates, so this comparison with the row's own
                // rectangle relies on the buttons being direct children of the row.
                QVERIFY2(inside.contains(button->geometry()), qPrintable(what));
                // A layout short of space may squeeze a button inside the row and still cut its
                // text, which the check above would not notice.
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(what));
            }
            // The row itself lies inside the tree's visible area.
            const QRect shown(row->mapTo(dialog->tree()->viewport(), QPoint(0, 0)), row->size());
            // QRect::right() is left + width - 1. In a viewport 400 wide, a row at 0 with width
            // 400 ends at 399 and passes, while a width of 401 ends at 400 and fails.
            QVERIFY2(shown.left() >= 0 && shown.right() <= dialog->tree()->viewport()->width() - 1,
                     qPrintable(file));
        }
    }

    void addingAnIconUnderTheCurrentCategory()
    {
        QWidget parent;
        IconCustomData* existing = addIcon(2, QStringLiteral("t.png"));
        IconCustomDlg* dialog = IconCustomDlg::instance(0, &parent);
        // The dialog was opened on category 0, but the current item is now an icon row under
        // category 2. The new icon must follow the current item, and go to the parent category
        // when that item is an icon.
        dialog->tree()->setCurrentItem(dialog->categoryItem(2)->child(0));
        dialog->on_pbAddIcon_clicked();
        QCOMPARE(ConfigData::instance()->m_iconCustoms.size(), 2);
        IconCustomData* added = ConfigData::instance()->m_iconCustoms.last();
        QVERIFY(added != existing);
        QCOMPARE(added->type, 2);
        QCOMPARE(added->pic, QStringLiteral("changeScene_1_normal.png"));
        QCOMPARE(added->active, QStringLiteral("changeScene_1_clicked.png"));
        QVERIFY(!added->dynamic);
        // In customIconStates 1 marks an added icon; the tests below expect 2 after an edit and 3
        // after a deletion.
        QCOMPARE(customIconStates.value(added), 1);
        QCOMPARE(dialog->tree()->currentItem(), dialog->categoryItem(2)->child(1));
        // Only the flag at index 2 is set: neither category 0, on which the dialog was opened, nor
        // any other counts as changed.
        QCOMPARE(dialog->changedFlags(), (QVector<bool>{false, false, true, false, false, false}));
    }

    // The pictures "Add" names are the program's own, drawn by the build
    // into the application's HotPoint folder: the row shows them, a hotspot
    // given the icon shows them, and publishing copies them from there.
    void aNewIconHasPicturesThatPublish()
    {
        QWidget parent;
        IconCustomDlg* dialog = IconCustomDlg::instance(3, &parent);
        // No item is chosen first, so the new icon lands in category 3, on which the dialog
        // opened, and is its child(0) below.
        dialog->on_pbAddIcon_clicked();
        IconCustomData* icon = ConfigData::instance()->m_iconCustoms.last();
        for (const QString& name : {icon->pic, icon->active}) {
            const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/HotPoint/") + name;
            // QImage is null for a missing file as well as for one it cannot decode, so this
            // covers both.
            QVERIFY2(!QImage(file).isNull(), qPrintable(file));
        }
        auto* row = qobject_cast<IconCustomTreeItemWidget*>(
            dialog->tree()->itemWidget(dialog->categoryItem(3)->child(0), 0));
        QVERIFY(row);
        for (const char* label : {"lbNormal", "lbActive"}) {
            const QPixmap shown = row->findChild<QLabel*>(QLatin1String(label))->pixmap(Qt::ReturnByValue);
            QVERIFY2(!shown.isNull(), label);
        }

        auto* video = addHotspot<VedioLinkHotspot>(m_scene);
        video->editData()->customIcon = icon;
        // The icon record alone is not enough: style -1 is what makes the hotspot use it, and the
        // same -1 is passed to the path calls below.
        video->editData()->style = -1;
        QVERIFY(!video->getStylePixmap(-1).isNull());
        PublishFiles files;
        QCOMPARE(video->getNormalIconPath(HotspotVideoLink, -1, &files), QStringLiteral("./HotPoint/") + icon->pic);
        QCOMPARE(video->getActiveIconPath(HotspotVideoLink, -1, &files), QStringLiteral("./HotPoint/") + icon->active);
        // Asking for a path with a PublishFiles also queues the picture for copying. The normal
        // and the active picture are different files, which makes two sources.
        QCOMPARE(files.sources().size(), 2);
        for (const QString& source : qAsConst(files.sources()))
            QVERIFY2(QFileInfo(source).isFile(), qPrintable(source));
    }

    // Hotspots with no item in the panel (another scene, another group)
    // leave the deleted icon at once: in the model, so in the editor, the
    // saved file and a publish alike.
    void deletedIconFallsBackEverywhereInTheProject()
    {
        IconCustomData* icon = addIcon(3, QStringLiteral("v.png"));
        IconCustomData* kept = addIcon(3, QStringLiteral("k.png"));
        SceneManage* sameGroup = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
        GroupManger* group = scenelistfixture::addGroup(QStringLiteral("Upstairs"), 1);
        SceneManage* otherGroup = scenelistfixture::addScene(QStringLiteral("Attic"), 2, group);
        QList<VedioLinkHotspot*> users;
        // Three hotspots share the icon: one in the scene the panel will show, one in another
        // scene of the same group and one in another group.
        for (SceneManage* scene : {m_scene, sameGroup, otherGroup}) {
            auto* video = addHotspot<VedioLinkHotspot>(scene);
            video->editData()->customIcon = icon;
            video->editData()->style = -1;
            // Set on purpose before the deletion: afterwards the flag must be what style 1 of this
            // kind has, not this left-over value.
            video->editData()->dynamic = true;
            users << video;
        }
        // The control: it uses the other icon of the same category, so a fallback that went by
        // category instead of by icon would change it too.
        auto* other = addHotspot<VedioLinkHotspot>(otherGroup);
        other->editData()->customIcon = kept;
        other->editData()->style = -1;
        HPInSceneWidget panel;
        panel.sceneId = m_scene->getSceneId();
        panel.reloadList();
        // Four hotspots exist in the project but the panel lists one scene, so three of them have
        // no item that could pass the change on.
        QCOMPARE(panel.list()->count(), 1);

        QWidget parent;
        IconCustomDlg* dialog = IconCustomDlg::instance(3, &parent);
        auto* row = qobject_cast<IconCustomTreeItemWidget*>(
            dialog->tree()->itemWidget(dialog->categoryItem(3)->child(0), 0));
        QVERIFY(row);
        // The panel is not told about the deletion here, so the fallback checked below has to come
        // from the deletion itself.
        row->on_pbDelete_clicked();

        for (VedioLinkHotspot* video : qAsConst(users)) {
            QCOMPARE(video->getHotspotData()->style, 1);
            QCOMPARE(video->getData()->dynamic, AbstractHotspot::isDynamicStyle(HotspotVideoLink, 1));
            PublishFiles files;
            QVERIFY(!video->getNormalIconPath(HotspotVideoLink, video->getHotspotData()->style, &files).contains("v.png"));
        }
        QCOMPARE(other->getHotspotData()->style, -1);
        QVERIFY(ProjectManger::instance()->isModified());
        // Deleting the row takes the icon out of the program's list but keeps the record, since
        // hotspots may still point to it. The test frees it, after the last check that could read
        // through such a pointer.
        delete icon;
    }

    void editButtonChoosesAPicture()
    {
        QWidget parent;
        IconCustomData* icon = addIcon(4, QStringLiteral("old.png"));
        IconCustomDlg* dialog = IconCustomDlg::instance(4, &parent);
        dialog->show();
        auto* row = qobject_cast<IconCustomTreeItemWidget*>(
            dialog->tree()->itemWidget(dialog->categoryItem(4)->child(0), 0));
        QEvent enter(QEvent::Enter);
        // Entering a label is what brings up the edit button and ties it to that picture. The
        // event is sent directly, so the test does not depend on where the real mouse pointer is.
        QApplication::sendEvent(row->activeLabel(), &enter);
        QVERIFY(dialog->editButton()->isVisible());
        QCOMPARE(dialog->editButton()->size(), row->activeLabel()->frameSize());

        const QString picture = m_dir.path() + QStringLiteral("/pictures/hover.png");
        QVERIFY(writePicture(picture, 28, 28));
        // Must exist before the press below, since its constructor puts it in place of the real
        // file dialog, which would block the test.
        ScriptedChooser chooser;
        chooser.answers << QStringList(picture);
        QTest::mousePress(dialog->editButton(), Qt::LeftButton);
        QCOMPARE(chooser.captions, QStringList(QStringLiteral("Select the image for the active state")));
        // The generated prefix shows that the icon refers to a kept copy and not to hover.png
        // itself.
        QVERIFY(icon->active.startsWith(QStringLiteral("IconCustom_")));
        // The active label was entered, so only the active picture may change.
        QCOMPARE(icon->pic, QStringLiteral("old.png"));
        QCOMPARE(customIconStates.value(icon), 2);
        QCOMPARE(dialog->changedFlags(), (QVector<bool>{false, false, false, false, true, false}));
        QVERIFY(!dialog->editButton()->isVisible());

        // A cancelled choice still marks the icon changed, and copies nothing.
        IconCustomDlg::instance(4, &parent);
        QApplication::sendEvent(row->normalLabel(), &enter);
        // The single queued answer was used by the first press, so the chooser now returns an
        // empty string, which counts as a cancelled choice.
        QTest::mousePress(dialog->editButton(), Qt::LeftButton);
        QCOMPARE(icon->pic, QStringLiteral("old.png"));
        QCOMPARE(customIconStates.value(icon), 2);
        dialog->hide();
    }

    // The new icon's active picture is the program's arrow: until the user
    // chooses an active picture, the normal one serves for both.
    void activePictureFollowsTheNormalOneUntilChosen()
    {
        QWidget parent;
        IconCustomDlg* dialog = IconCustomDlg::instance(5, &parent);
        dialog->show();
        dialog->tree()->setCurrentItem(dialog->categoryItem(5));
        dialog->on_pbAddIcon_clicked();
        IconCustomData* icon = ConfigData::instance()->m_iconCustoms.last();
        auto* row = qobject_cast<IconCustomTreeItemWidget*>(
            dialog->tree()->itemWidget(dialog->categoryItem(5)->child(0), 0));
        QVERIFY(row);
        const QString first = m_dir.path() + QStringLiteral("/pictures/first.png");
        const QString second = m_dir.path() + QStringLiteral("/pictures/second.png");
        const QString hover = m_dir.path() + QStringLiteral("/pictures/hover.png");
        for (const QString& picture : {first, second, hover})
            QVERIFY(writePicture(picture, 28, 28));
        ScriptedChooser chooser;
        // Each choose() below takes one answer from the front, so this order must match the calls:
        // normal, normal, active, normal. Writing the icon as normal/active, it goes from A/A to
        // B/B, then B/C, and the last choice gives D/C.
        chooser.answers << QStringList(first) << QStringList(second) << QStringList(hover) << QStringList(first);
        // Enters the label first, because the edit button acts on the label last entered, and then
        // presses the button.
        const auto choose = [&](QLabel* label) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(label, &enter);
            QTest::mousePress(dialog->editButton(), Qt::LeftButton);
        };

        choose(row->normalLabel());
        QVERIFY(icon->pic.startsWith(QStringLiteral("IconCustom_")));
        QCOMPARE(icon->active, icon->pic);
        choose(row->normalLabel());
        // The second choice matters: after the first one the active picture already equals the old
        // normal one, and it must still follow instead of counting as chosen by the user.
        QCOMPARE(icon->active, icon->pic);
        auto* hotspot = addHotspot<CustomHotspot>(m_scene);
        hotspot->editData()->customIcon = icon;
        hotspot->editData()->style = -1;
        // With null in place of a PublishFiles the paths are only worked out and nothing is
        // collected for copying.
        QCOMPARE(hotspot->getActiveIconPath(HotspotCustom, -1, nullptr), hotspot->getNormalIconPath(HotspotCustom, -1, nullptr));

        choose(row->activeLabel());
        const QString ownActive = icon->active;
        QVERIFY(ownActive != icon->pic);
        // An active picture of its own stays when the normal one changes.
        choose(row->normalLabel());
        QCOMPARE(icon->active, ownActive);
        QVERIFY(icon->pic != ownActive);
        dialog->hide();
    }

    void chosenPicturesReachEveryReader()
    {
        const QString outside = m_dir.path() + QStringLiteral("/pictures/pin.png");
        QVERIFY(writePicture(outside, 28, 28));
        // keepPicture() returns the bare file name. That name is what the icon stores, and each
        // reader adds the folder itself.
        const QString name = IconCustomTreeItemWidget::keepPicture(outside);
        QVERIFY(QRegularExpression(QStringLiteral("^IconCustom_\\d{17}\\.png$")).match(name).hasMatch());
        // A picture from outside is copied twice under the same generated name: to the open
        // project's folder and to the user's.
        QVERIFY(QFileInfo(ProjectFolders::getProjectHotPointPath() + "/" + name).isFile());
        QVERIFY(QFileInfo(ZLVFileUtils::getUserHotPointPath() + "/" + name).isFile());

        // Picked inside the project's folder: its own name, and still in
        // the user's folder for the other readers.
        const QString inside = ProjectFolders::getProjectHotPointPath() + QStringLiteral("/mine.png");
        QVERIFY(writePicture(inside, 28, 28));
        // A file already in the project's folder needs no copy there, so it keeps its name instead
        // of getting an IconCustom_ one.
        QCOMPARE(IconCustomTreeItemWidget::keepPicture(inside), QStringLiteral("mine.png"));
        QVERIFY(QFileInfo(ZLVFileUtils::getUserHotPointPath() + "/mine.png").isFile());

        // The readers: the items' and model's picture paths, and publishing.
        QCOMPARE(ProjectFolders::hotPointFile(QStringLiteral("mine.png")),
                 ZLVFileUtils::getUserHotPointPath() + "/mine.png");
        auto* hotspot = addHotspot<AlbumPhotoHotspot>(m_scene);
        hotspot->editData()->customIcon = addIcon(1, QStringLiteral("mine.png"));
        hotspot->editData()->style = -1;
        QVERIFY(!hotspot->getStylePixmap(-1).isNull());
        PublishFiles files;
        QCOMPARE(hotspot->getNormalIconPath(1, -1, &files), QStringLiteral("./HotPoint/mine.png"));
        // Only the normal path was asked for, so a single file is queued: its source is the full
        // path in the user's folder, its target a path inside the published tour.
        QCOMPARE(files.sources(), QStringList(ZLVFileUtils::getUserHotPointPath() + "/mine.png"));
        QCOMPARE(files.targets(), QStringList("/HotPoint/mine.png"));
    }

    void itemsOfferTheirCategorysIcons()
    {
        auto* hotspot = addHotspot<AlbumPhotoHotspot>(m_scene);
        IconCustomData* first = addIcon(1, QStringLiteral("a.png"));
        // Belongs to category 3, so an album item, which takes category 1, must not offer it. That
        // leaves one matching icon, and the button applies it directly instead of opening a menu.
        addIcon(3, QStringLiteral("video.png"));
        // The item has no parent and is in no list, so the scoped pointer has to delete it.
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        item->show();
        auto* iconButton = item->findChild<QPushButton*>(QStringLiteral("pbIconCustom"));
        auto* dialogButton = item->findChild<QPushButton*>(QStringLiteral("pbSetIconCustom"));
        QVERIFY(iconButton->isVisible());
        QVERIFY(dialogButton->isVisible());

        QSignalSpy style(item.data(), &HotspotItemWidget::sigStyleChange);
        iconButton->click();
        QCOMPARE(style.count(), 1);
        // The signal carries the hotspot's id first and the style second; -1 says that the custom
        // icon was taken.
        QCOMPARE(style.first().at(1).toInt(), -1);
        QCOMPARE(hotspot->getData()->customIcon, first);
        QVERIFY(hotspot->getData()->dynamic);
        // New hotspots outside any scene: their defaults are worked out from the global icon list,
        // where the first icon of the category wins.
        QCOMPARE(AlbumPhotoHotspot().getDefaultCustomIcon(), first);
        QCOMPARE(AlbumPhotoHotspot().getDefaultStyle(), -1);

        // Two icons: a menu; rebuilding leaves exactly one action per click.
        addIcon(1, QStringLiteral("b.png"));
        auto* styled = qobject_cast<StyledHpItem*>(item.data());
        // addIcon() tells nobody, so the row is rebuilt by hand. The second call is the real test:
        // actions added without clearing the old ones would make four instead of two.
        styled->refreshCustomIcon();
        styled->refreshCustomIcon();
        QCOMPARE(styled->customIconRow()->menu()->actions().size(), 2);
        style.clear();
        iconButton->click();
        // The menu may appear only after the click has returned, so its visibility is polled, up
        // to the shared time limit.
        QTRY_VERIFY_WITH_TIMEOUT(styled->customIconRow()->menu()->isVisible(), zlvtest::kEventWaitMs);
        styled->customIconRow()->menu()->hide();
        // Opening the menu and hiding it again chooses nothing, so no style change may be
        // reported.
        QCOMPARE(style.count(), 0);
    }

    void deletedIconFallsBackToStyleOneAndOutlivesItsReferences()
    {
        IconCustomData* icon = addIcon(3, QStringLiteral("v.png"));
        auto* video = addHotspot<VedioLinkHotspot>(m_scene);
        video->editData()->customIcon = icon;
        video->editData()->style = -1;
        // A bystander of another category: the single signal expected below shows that deleting a
        // video icon does not touch it.
        auto* text = addHotspot<TextExplainHotspot>(m_scene);
        HPInSceneWidget panel;
        panel.sceneId = m_scene->getSceneId();
        panel.show();
        panel.reloadList();
        panel.selectHotspot(video->getId());
        QSignalSpy styles(&panel, &HPInSceneWidget::sigStyleChanged);
        auto* item = dynamic_cast<QWidget*>(panel.list()->item(0));

        // Escape closes the dialog, and the deletion made in it still reaches the items.
        whenDialogOpens(
            [](IconCustomDlg* dialog) {
                auto* row = qobject_cast<IconCustomTreeItemWidget*>(
                    dialog->tree()->itemWidget(dialog->categoryItem(3)->child(0), 0));
                QVERIFY(row);
                row->on_pbDelete_clicked();
            },
            false);
        // Runs the dialog and returns only after the prepared work has deleted the icon and
        // pressed Escape, so the signals can be counted right away.
        item->findChild<QPushButton*>(QStringLiteral("pbSetIconCustom"))->click();
        QCOMPARE(styles.count(), 1);
        QCOMPARE(styles.first(), (QList<QVariant>{video->getId(), 1}));
        QCOMPARE(customIconStates.value(icon), 3);
        QVERIFY(!ConfigData::instance()->m_iconCustoms.contains(icon));
        // The record is still there for the hotspot that refers to it.
        QCOMPARE(video->getData()->customIcon->pic, QStringLiteral("v.png"));
        // The only icon of category 3 is gone from the list, so a new video hotspot starts with
        // style 1 again instead of -1.
        QCOMPARE(VedioLinkHotspot().getDefaultStyle(), 1);
        Q_UNUSED(text)

        // The link kinds take the custom category's changes; other
        // categories leave them alone.
        IconCustomData* linkIcon = addIcon(5, QStringLiteral("w.png"));
        auto* web = addHotspot<WebHotspot>(m_scene);
        web->editHotspotData()->customIcon = linkIcon;
        panel.reloadList();
        // Marks the icon deleted by hand, as the dialog would, so that the flags passed below are
        // the only thing that differs between the two calls.
        customIconStates.insert(linkIcon, 3);
        styles.clear();
        // Indexes 3 (video) and 5 (custom, which the web page hotspot follows) are false. No
        // hotspot may react, although the web page's icon is already marked deleted.
        panel.onCustomIconsChanged(CustomIconFlags{true, true, true, false, true, false});
        QCOMPARE(styles.count(), 0);
        panel.onCustomIconsChanged(CustomIconFlags{false, false, false, false, false, true});
        QCOMPARE(styles.count(), 1);
        QCOMPARE(styles.first(), (QList<QVariant>{web->getId(), 1}));
        panel.selectHotspot(video->getId());
        // reloadList() ran since the item was first fetched, so the old pointer may no longer be
        // valid and the row is looked up again.
        item = dynamic_cast<QWidget*>(panel.list()->item(0));

        // Accepting with no change tells nobody anything.
        styles.clear();
        whenDialogOpens([](IconCustomDlg*) {}, true);
        item->findChild<QPushButton*>(QStringLiteral("pbSetIconCustom"))->click();
        QCOMPARE(styles.count(), 0);
        delete icon;
        delete linkIcon;
    }

    // A row whose hotspot showed a deleted icon shows the kind's own icon
    // of style 1 in its header, folded or unfolded, as a new row would.
    void deletedIconLeavesTheKindsOwnIconInTheHeader_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("unfolded");
        // Indexed by the kind's number, so the order must match the kinds from HotspotTurnScene to
        // HotspotPdf; a new kind in that range needs its name at the same place. Nine kinds, each
        // folded and unfolded, give 18 rows.
        const QList<QByteArray> names{"scene switch", "album", "text", "video", "object model",
                                      "custom link", "street view", "web page", "pdf"};
        for (int type = HotspotTurnScene; type <= HotspotPdf; ++type) {
            QTest::newRow(names.at(type) + " folded") << type << false;
            QTest::newRow(names.at(type) + " unfolded") << type << true;
        }
    }

    void deletedIconLeavesTheKindsOwnIconInTheHeader()
    {
        QFETCH(int, type);
        QFETCH(bool, unfolded);
        // Kinds and icon categories are numbered separately, and several kinds can share a
        // category. The icon and the dialog row have to use the category, the path and style calls
        // the kind.
        const int category = AbstractHotspot::kindGroup(type);
        IconCustomData* icon = addIcon(category, QStringLiteral("changeScene_1_normal.png"));
        SceneManage* target = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
        AbstractHotspot* hotspot = addHotspotOfKind(type, m_scene, target);
        QVERIFY(hotspot);
        hotspot->useCustomIcon(icon);
        hotspot->chooseIconStyle(-1);
        HPInSceneWidget panel;
        panel.sceneId = m_scene->getSceneId();
        panel.show();
        panel.reloadList();
        QCOMPARE(panel.list()->count(), 1);
        if (unfolded)
            panel.selectHotspot(hotspot->getId());
        // Makes sure a picture was shown before the deletion, so the comparison at the end is
        // about a header that really had one.
        QVERIFY(!headerImage(panel.list(), 0).isNull());

        QWidget parent;
        IconCustomDlg* dialog = IconCustomDlg::instance(category, &parent);
        auto* row = qobject_cast<IconCustomTreeItemWidget*>(
            dialog->tree()->itemWidget(dialog->categoryItem(category)->child(0), 0));
        QVERIFY(row);
        row->on_pbDelete_clicked();
        // This dialog was not opened from the panel, so its flags are handed over here, as they
        // would be after the user closes it.
        panel.onCustomIconsChanged(dialog->changedFlags());

        QCOMPARE(hotspot->getHotspotData()->style, 1);
        const QImage kindsOwn = hotspot->getStylePixmap(1).toImage();
        // Two null images compare equal, so without this check a header that lost its picture
        // could pass the comparison below.
        QVERIFY(!kindsOwn.isNull());
        QCOMPARE(headerImage(panel.list(), 0), kindsOwn);
        delete icon;
    }

    // A hotspot that moved from a custom icon to a built-in style has
    // nothing more to do with that icon: its later edits and its deletion
    // leave the hotspot, its row and the page alone.
    void iconLeftForABuiltInStyleNoLongerChangesTheHotspot_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("change");
        for (const char* change : {"picture", "dynamic", "deleted"}) {
            // Each of the three changes is tried on three kinds, nine rows in all. The cast
            // matches the value to the column's declared type, which QtTest insists on.
            QTest::newRow(qPrintable(QStringLiteral("video, %1").arg(QLatin1String(change))))
                << int(HotspotVideoLink) << QString::fromLatin1(change);
            QTest::newRow(qPrintable(QStringLiteral("web page, %1").arg(QLatin1String(change))))
                << int(HotspotWeb) << QString::fromLatin1(change);
            QTest::newRow(qPrintable(QStringLiteral("scene switch, %1").arg(QLatin1String(change))))
                << int(HotspotTurnScene) << QString::fromLatin1(change);
        }
    }

    void iconLeftForABuiltInStyleNoLongerChangesTheHotspot()
    {
        QFETCH(int, type);
        QFETCH(QString, change);
        const int category = AbstractHotspot::kindGroup(type);
        IconCustomData* icon = addIcon(category, QStringLiteral("changeScene_1_normal.png"));
        SceneManage* target = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
        AbstractHotspot* hotspot = addHotspotOfKind(type, m_scene, target);
        QVERIFY(hotspot);
        // The hotspot first really uses the icon; the built-in style picked further down then
        // leaves a hotspot that once had this icon, which is the case under test.
        hotspot->useCustomIcon(icon);
        hotspot->chooseIconStyle(-1);
        HPInSceneWidget panel;
        panel.sceneId = m_scene->getSceneId();
        panel.show();
        panel.reloadList();
        panel.selectHotspot(hotspot->getId());
        // The panel's style choice reaches the hotspot as the editor passes it on.
        connect(&panel, &HPInSceneWidget::sigStyleChanged, &panel, [hotspot](int hpId, int style) {
            // The signal names a hotspot by id, so a choice meant for another one is left alone.
            if (hpId == hotspot->getId())
                hotspot->chooseIconStyle(style);
        });
        // The user picks the grid's third style (a scene switch's style
        // buttons open a menu of styles: its pick reaches the hotspot alike).
        if (type == HotspotTurnScene) {
            hotspot->chooseIconStyle(3);
        } else {
            auto* item = dynamic_cast<QWidget*>(panel.list()->item(0));
            auto* third = item->findChild<QPushButton*>(QStringLiteral("pbStyle3"));
            QVERIFY(third);
            third->click();
        }
        // Read back from the hotspot instead of assumed to be 3, so the checks below hold whatever
        // number the button stands for.
        const int picked = hotspot->getHotspotData()->style;
        QVERIFY(picked != -1);
        const bool dynamic = hotspot->getHotspotData()->dynamic;
        const QImage header = headerImage(panel.list(), 0);
        // Created after the pick, so that the pick's own signal is not counted and zero is the
        // right number at the end.
        QSignalSpy styles(&panel, &HPInSceneWidget::sigStyleChanged);

        QWidget parent;
        IconCustomDlg* dialog = IconCustomDlg::instance(category, &parent);
        auto* row = qobject_cast<IconCustomTreeItemWidget*>(
            dialog->tree()->itemWidget(dialog->categoryItem(category)->child(0), 0));
        QVERIFY(row);
        if (change == QLatin1String("picture")) {
            const QString other = m_dir.path() + QStringLiteral("/other.png");
            QVERIFY(writePicture(other, 32, 32));
            ScriptedChooser chooser;
            chooser.answers << QStringList(other);
            QEvent enter(QEvent::Enter);
            // Entering the normal label selects which of the two pictures showOpenFileDlg() will
            // replace.
            QApplication::sendEvent(row->normalLabel(), &enter);
            row->showOpenFileDlg();
            // Proves that the icon did change; otherwise an unchanged hotspot below would prove
            // nothing.
            QVERIFY(icon->pic != QStringLiteral("changeScene_1_normal.png"));
        } else if (change == QLatin1String("dynamic")) {
            // Passing the opposite of the current value makes this a real change whichever way the
            // icon was set.
            row->on_chbDynamic_toggled(!icon->dynamic);
        } else {
            row->on_pbDelete_clicked();
        }
        panel.onCustomIconsChanged(dialog->changedFlags());

        QCOMPARE(styles.count(), 0);
        QCOMPARE(hotspot->getHotspotData()->style, picked);
        QCOMPARE(hotspot->getHotspotData()->dynamic, dynamic);
        QCOMPARE(headerImage(panel.list(), 0), header);
        // After a picture change icon->pic is the new name, in the other two cases still the old
        // one; the hotspot's path may contain neither.
        QVERIFY(hotspot->getNormalIconPath(type, picked, nullptr).indexOf(icon->pic) < 0);
        delete icon;
    }

    // With the program's own look, whose list items have padding: each
    // row's two pictures and buttons lie whole in the row, the row in its
    // place in the list, and all of it inside the dialog.
    void rowsLieWhollyInsideTheDialog_data()
    {
        addTranslationRows();
    }

    void rowsLieWhollyInsideTheDialog()
    {
        QFETCH(QString, file);
        // The current folder and the style sheet belong to the whole process. A failed QVERIFY
        // returns from the test at once, so a destructor puts them back on every way out. Declared
        // first, it runs last, after the dialog's parent has been destroyed.
        struct Restore
        {
            QString folder = QDir::currentPath();
            QString sheet = qApp->styleSheet();
            ~Restore()
            {
                qApp->setStyleSheet(sheet);
                QDir::setCurrent(folder);
            }
        } restore;
        // Comes after restore has noted the old folder; the other way round, the changed folder
        // would be the one put back.
        QVERIFY(QDir::setCurrent(zlvtest::appDir()));
        ZLVAppLook::apply(qApp);
        QTranslator translator;
        QVERIFY(translator.load(zlvtest::appDir() + QStringLiteral("/language/") + file));
        QCoreApplication::installTranslator(&translator);
        for (int c = 0; c < 6; ++c)
            addIcon(c, QStringLiteral("changeScene_1_normal.png"));
        QScopedPointer<QWidget> parent(new QWidget);
        IconCustomDlg* dialog = IconCustomDlg::instance(0, parent.data());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::removeTranslator(&translator);

        QTreeWidget* tree = dialog->tree();
        int rows = 0;
        for (int c = 0; c < 6; ++c) {
            QTreeWidgetItem* item = dialog->categoryItem(c)->child(0);
            auto* row = qobject_cast<IconCustomTreeItemWidget*>(tree->itemWidget(item, 0));
            QVERIFY(row);
            tree->scrollToItem(item);
            // Six expanded categories may not fit in the tree at once, so each row is scrolled
            // into view, and the check is repeated until the layout has settled.
            QTRY_VERIFY_WITH_TIMEOUT(row->isVisible() && tree->viewport()->rect().contains(tree->visualItemRect(item)),
                zlvtest::kEventWaitMs);
            // Both rectangles are in the viewport's coordinates, because a tree places its item
            // widgets there. Padding from the style sheet that pushed the row out of its item
            // would show here.
            QVERIFY2(tree->visualItemRect(item).contains(row->geometry()), qPrintable(file));
            QList<QWidget*> parts{row->findChild<QLabel*>("lbNormal"), row->findChild<QLabel*>("lbActive")};
            for (QAbstractButton* button : row->findChildren<QAbstractButton*>())
                parts << button;
            for (QWidget* part : qAsConst(parts)) {
                const QString what = file + QLatin1Char(' ') + part->objectName();
                QVERIFY2(row->rect().contains(part->geometry()), qPrintable(what));
                // mapTo() turns the part's corner into dialog coordinates, so this also catches a
                // part that fits its row while the row itself reaches past the dialog's edge.
                QVERIFY2(dialog->rect().contains(QRect(part->mapTo(dialog, QPoint(0, 0)), part->size())),
                         qPrintable(what));
            }
            ++rows;
        }
        QCOMPARE(rows, 6);
    }
};

ZLV_TEST_MAIN(TestCustomIcons)
#include "tst_customicons.moc"
