// The walk's steps on the hotspots' media, through the items the hotspot
// panel shows: local videos, a sliding door's pictures, an album's and an
// object model's pictures, custom icons.
#include "roadwalker.h"

#include "hotspotfixture.h"
#include "scenelistfixture.h"
#include "testwaits.h"
#include "walkfiles.h"

#include "configdata.h"
#include "hotspotitemwidget.h"
#include "hpinscenewidget.h"
#include "iconcustomdlg.h"
#include "iconcustomtreeitemwidget.h"
#include "localvideocode.h"
#include "modelhpitem.h"
#include "modellistwidget.h"
#include "photohpitem.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "slidingdooritem.h"
#include "vediolinkhotspot.h"
#include "videophitem.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace roadwalk {

namespace {

// One digest for each name and in the same order, so entry i belongs to names.at(i) and two lists
// can be compared row by row.
QList<QByteArray> digestsOf(const QString& folder, const QStringList& names)
{
    QList<QByteArray> digests;
    for (const QString& name : names)
        digests << digestOfEntry(folder + QLatin1Char('/') + name);
    return digests;
}

} // namespace

// Starts two local video copies one right after the other, waits until both have reported their
// end, then checks that each hotspot names a file with the bytes of its own source and that the
// two do not name the same file.
void RoadWalker::twoVideosOfOneName()
{
    SceneManage* scene = someScene();
    if (!scene)
        return;
    // The same name from two folders, the second chosen while the first is copied.
    const QString name = m_names.name(NameCorpus::Video);
    const QStringList folders = NameCorpus::folders();
    QList<VedioLinkHotspot*> videos;
    // Shared pointers, as QList copies its elements and neither a widget nor a QSignalSpy can be
    // copied. The spies are declared after the items and are therefore destroyed before them.
    QList<std::shared_ptr<HotspotItemWidget>> items;
    QList<std::shared_ptr<QSignalSpy>> ended;
    QStringList sources;
    hotspotfixture::ScriptedChooser chooser;
    for (int i = 0; i < 2; ++i) {
        // The first file has at least 4096 bytes and the second at least 4097; the random part
        // makes the length of the copies vary from walk to walk.
        sources << newVideo(folders.at(i), name, 4096 + i + pick(2 * 1048576));
        auto* video = new VedioLinkHotspot;
        video->editHotspotData()->sceneId = scene->getSceneId();
        video->editData()->localVideo = true;
        scene->addHotPoint(video);
        videos << video;
        items << std::shared_ptr<HotspotItemWidget>(hotspotfixture::unfoldedItem(video));
        auto* item = qobject_cast<VideoPhItem*>(items.last().get());
        // Set up before the copy is started, so an end reported at once is not missed.
        ended << std::make_shared<QSignalSpy>(item, &VideoPhItem::sigCopyEnded);
        // The answers stand in the order in which the items ask in the loop below, so hotspot 0
        // gets source 0 and hotspot 1 gets source 1.
        chooser.answers << QStringList(sources.last());
    }
    // Does not wait between the two, which is what lets the copies overlap.
    for (const auto& item : qAsConst(items))
        qobject_cast<VideoPhItem*>(item.get())->selectLocalVideo();
    const bool bothEnded = QTest::qWaitFor(
        [&ended]() { return std::all_of(ended.cbegin(), ended.cend(), [](const auto& spy) { return !spy->isEmpty(); }); },
        zlvtest::kEventWaitMs);
    waitForRest();
    QStringList targets;
    for (int i = 0; i < 2; ++i) {
        targets << LocalVideoCode::pathIn(videos.at(i)->getData()->code);
        // The first argument of the signal tells whether the copy succeeded. Only a copy that
        // claims success is held to its bytes; one that reports a failure is no breach here.
        const bool ok = !ended.at(i)->isEmpty() && ended.at(i)->first().first().toBool();
        if (ok && digestOfEntry(targets.last()) != digestOfEntry(sources.at(i)))
            fail(QStringLiteral("4"), QStringLiteral("the copy of %1 said done, yet hotspot %2 names %3, which holds other bytes")
                                          .arg(sources.at(i))
                                          .arg(videos.at(i)->getId())
                                          .arg(targets.last()));
    }
    note(QStringLiteral("%1 twice into hotspots %2 and %3: %4")
             .arg(name)
             .arg(videos.at(0)->getId())
             .arg(videos.at(1)->getId())
             .arg(bothEnded ? QStringLiteral("copied") : QStringLiteral("not ended")));
    if (!bothEnded)
        fail(QStringLiteral("4"), QStringLiteral("a local video's copy did not say it ended"));
    // Two hotspots without a file both have an empty path and would look equal, so the empty case
    // is ruled out first.
    if (!targets.at(0).isEmpty() && targets.at(0) == targets.at(1))
        fail(QStringLiteral("4"), QStringLiteral("two videos of one name both name %1").arg(targets.at(0)));
}

// Lets a sliding door take a choice of pictures, then removes or replaces one row. After each
// change it compares three things that have to agree: the rows shown, the door's picture list and
// the files in its folder.
void RoadWalker::doorPictures()
{
    SceneManage* scene = someScene();
    if (!scene)
        return;
    SlidingDoorHotspot* door = nullptr;
    // Runs to the end of the list, so the last door of the scene is taken.
    for (AbstractHotspot* hotspot : scene->getHotspots()) {
        if (auto* found = dynamic_cast<SlidingDoorHotspot*>(hotspot))
            door = found;
    }
    // A door is often used again, so pictures are also added to one that already holds some; now
    // and then a new one starts empty.
    if (!door || chance(30)) {
        door = new SlidingDoorHotspot;
        door->editHotspotData()->sceneId = scene->getSceneId();
        scene->addHotPoint(door);
    }
    const QString folder = AbstractHotspot::photoFolderOf(door->getId());
    std::unique_ptr<HotspotItemWidget> item(hotspotfixture::unfoldedItem(door));
    auto* doorItem = qobject_cast<SlidingDoorItem*>(item.get());
    doorItem->show();
    hotspotfixture::ScriptedChooser chooser;
    // Reads both sides afresh at each call. It is asked after refusals too, since a refused change
    // must leave the rows as they were.
    const auto rowsArePictures = [&](const QString& after) {
        if (doorItem->pictureList()->count() != door->getPhotoList().size())
            fail(QStringLiteral("4"), QStringLiteral("after %1, the door %2 shows %3 rows for %4 pictures")
                                          .arg(after)
                                          .arg(door->getId())
                                          .arg(doorItem->pictureList()->count())
                                          .arg(door->getPhotoList().size()));
    };
    // New pictures, now and then a damaged one among them.
    QStringList files;
    // One to three files. A name drawn twice from one folder is the same path, so the list can end
    // up shorter than count.
    for (int i = 0, count = 1 + pick(3); i < count; ++i) {
        const QString file = newFile(NameCorpus::Photo, m_names.content(25));
        files.removeAll(file); // the same name from the same folder: the last one made
        files << file;
    }
    chooser.answers << files;
    doorItem->choosePictures();
    m_swapping.insert(QStringLiteral("Photo/%1").arg(door->getId()));
    note(QStringLiteral("door %1 <- %2 pictures: %3 kept").arg(door->getId()).arg(files.size()).arg(door->getPhotoList().size()));
    rowsArePictures(QStringLiteral("the choice"));
    // Taken after the choice, as the state that the one change below is measured against.
    const QStringList before = door->getPhotoList();
    // Nothing was kept, so there is no row to pick.
    if (before.isEmpty())
        return;
    const int row = pick(before.size());
    // Read before the change, as a replacement may write over a file in this same folder.
    const QList<QByteArray> digests = digestsOf(folder, before);
    doorItem->pictureList()->setCurrentRow(row);
    if (chance(50)) {
        // A count higher than this one later on means that a box was shown in between.
        const int boxes = boxesShown();
        doorItem->removeSelectedPicture();
        // The rest has to keep its order: from a, b, c with row 1 removed, a, c is expected.
        // Taking out by row and not by name leaves an equal name elsewhere in place.
        QStringList expected = before;
        expected.removeAt(row);
        note(QStringLiteral("row %1 removed").arg(row));
        // A refusal takes both a box and an untouched list. A list left as it was without a box
        // goes on to the comparison below and fails there, being one entry too long.
        if (boxesShown() > boxes && door->getPhotoList() == before) {
            note(QStringLiteral("refused: ") + boxesSince(boxes));
            rowsArePictures(QStringLiteral("a refused removal"));
            return;
        }
        if (door->getPhotoList() != expected)
            fail(QStringLiteral("4"), QStringLiteral("removing row %1 (%2) of door %3 left %4")
                                          .arg(row)
                                          .arg(before.at(row))
                                          .arg(door->getId())
                                          .arg(door->getPhotoList().join(QStringLiteral(", "))));
        rowsArePictures(QStringLiteral("a removal"));
        return;
    }
    const QString replacement = newFile(NameCorpus::Photo);
    chooser.answers << QStringList(replacement);
    const int boxes = boxesShown();
    doorItem->replaceSelectedPicture();
    const QStringList after = door->getPhotoList();
    note(QStringLiteral("row %1 replaced by %2").arg(row).arg(QFileInfo(replacement).fileName()));
    rowsArePictures(QStringLiteral("a replacement"));
    // Refused (another project file shows the pictures too), and told so.
    if (boxesShown() > boxes && after == before && digestsOf(folder, after) == digests) {
        note(QStringLiteral("refused: ") + boxesSince(boxes));
        return;
    }
    // Comes before the rows are looked at one by one, since after.at(row) needs a list of the same
    // length.
    if (after.size() != before.size()) {
        fail(QStringLiteral("4"), QStringLiteral("replacing row %1 of door %2 left %3 pictures of %4")
                                      .arg(row)
                                      .arg(door->getId())
                                      .arg(after.size())
                                      .arg(before.size()));
        return;
    }
    // Compared by content, because the door may keep the picture under another name than the
    // chosen file had.
    if (digestOfEntry(folder + QLatin1Char('/') + after.at(row)) != digestOfEntry(replacement))
        fail(QStringLiteral("4"), QStringLiteral("replacing row %1 of door %2 put another picture there").arg(row).arg(door->getId()));
    const QList<QByteArray> now = digestsOf(folder, after);
    for (int i = 0; i < after.size(); ++i) {
        // The replaced row was checked above. A row that had no digest before the change gives
        // nothing to compare with and is passed over.
        if (i != row && !digests.at(i).isEmpty() && now.at(i) != digests.at(i))
            fail(QStringLiteral("4"), QStringLiteral("replacing row %1 of door %2 changed row %3 (%4)")
                                          .arg(row)
                                          .arg(door->getId())
                                          .arg(i)
                                          .arg(before.at(i)));
    }
}

// Gives a new album or object model a pick of pictures and expects all or nothing: either each
// picture is kept, in the chosen order and with its own bytes, or none is and a box says why.
void RoadWalker::albumOrModelPictures()
{
    SceneManage* scene = someScene();
    if (!scene)
        return;
    const bool model = chance(50);
    // The two branches have unrelated pointer types, so one is cast to the base class to give the
    // expression a type.
    AbstractHotspot* hotspot = model ? static_cast<AbstractHotspot*>(new ModelShowHotspot) : new AlbumPhotoHotspot;
    hotspot->editHotspotData()->sceneId = scene->getSceneId();
    // The hotspot is handed to the scene and not deleted here, while the item that shows it goes
    // at the end of this step.
    scene->addHotPoint(hotspot);
    std::unique_ptr<HotspotItemWidget> item(hotspotfixture::unfoldedItem(hotspot));
    QStringList files;
    // Two to twelve files are made, but a path drawn again replaces the earlier one, so fewer can
    // be left, even a single one.
    for (int i = 0, count = 2 + pick(11); i < count; ++i) {
        const QString file = newFile(NameCorpus::Photo, m_names.content(15));
        files.removeAll(file); // the same name from the same folder: the last one made
        files << file;
    }
    hotspotfixture::ScriptedChooser chooser;
    chooser.answers << files;
    const int boxes = boxesShown();
    if (model)
        qobject_cast<ModelHpItem*>(item.get())->choosePictures();
    else
        qobject_cast<PhotoHpItem*>(item.get())->choosePictures();
    m_swapping.insert(QStringLiteral("Photo/%1").arg(hotspot->getId()));
    const QStringList kept = hotspot->getPhotoList();
    note(QStringLiteral("%1 %2 <- %3 pictures: %4 kept")
             .arg(model ? QStringLiteral("model") : QStringLiteral("album"))
             .arg(hotspot->getId())
             .arg(files.size())
             .arg(kept.size()));
    // A pick that kept nothing and showed no box is not taken as a refusal: it falls through to
    // the size check, which fails it.
    if (kept.isEmpty() && boxesShown() > boxes) {
        note(QStringLiteral("refused: ") + boxesSince(boxes));
        return;
    }
    if (kept.size() != files.size()) {
        fail(QStringLiteral("4"), QStringLiteral("a pick of %1 pictures for hotspot %2 kept %3")
                                      .arg(files.size())
                                      .arg(hotspot->getId())
                                      .arg(kept.size()));
        return;
    }
    const QString folder = AbstractHotspot::photoFolderOf(hotspot->getId());
    // Also checks the order, since picture i of the hotspot is held against file i of the pick.
    for (int i = 0; i < files.size(); ++i) {
        if (digestOfEntry(folder + QLatin1Char('/') + kept.at(i)) != digestOfEntry(files.at(i)))
            fail(QStringLiteral("4"), QStringLiteral("hotspot %1's picture %2 is not the chosen %3")
                                          .arg(hotspot->getId())
                                          .arg(kept.at(i), files.at(i)));
    }
    // An album of one picture shows it large, with no list.
    const int rows = !model && files.size() == 1 ? 0 : files.size();
    // The rows are compared only if the item has such a list.
    auto* list = item->findChild<ModelListWidget*>();
    if (list && list->count() != rows)
        fail(QStringLiteral("4"), QStringLiteral("hotspot %1 shows %2 rows for %3 pictures")
                                      .arg(hotspot->getId())
                                      .arg(list->count())
                                      .arg(files.size()));
}

// Gives a video hotspot a new custom icon, moves it on to a built-in style, then deletes or edits
// that icon and checks that the hotspot took no notice. What could go wrong is a hotspot still
// tied to an icon it has left.
void RoadWalker::customIconLeftForBuiltInStyle()
{
    SceneManage* scene = someScene();
    if (!scene)
        return;
    auto* video = new VedioLinkHotspot;
    video->editHotspotData()->sceneId = scene->getSceneId();
    scene->addHotPoint(video);
    const int type = video->getType();
    const int category = AbstractHotspot::kindGroup(type);
    QWidget parent;
    IconCustomDlg* dialog = IconCustomDlg::instance(category, &parent);
    dialog->on_pbAddIcon_clicked();
    // The icon just added is the last one, so it has to be fetched before anything else can add
    // another.
    IconCustomData* icon = ConfigData::instance()->m_iconCustoms.last();
    // The icon has to be in use first, or there would be nothing to leave.
    video->useCustomIcon(icon);
    video->chooseIconStyle(-1);
    // The user picks a style of the grid: the icon is left.
    const int style = 1 + pick(3);
    video->chooseIconStyle(style);
    // Read back from the hotspot, so the later checks compare with what it really stored. Style,
    // dynamic flag and icon path are all taken after the built-in style is chosen and before the
    // custom icon is touched.
    const int picked = video->getHotspotData()->style;
    const bool dynamic = video->getHotspotData()->dynamic;
    const QString normal = video->getNormalIconPath(type, picked, nullptr);
    HPInSceneWidget panel;
    panel.sceneId = scene->getSceneId();
    panel.reloadList();
    // Set up after the list is filled, so signals from the filling do not count as a change of
    // style.
    QSignalSpy styles(&panel, &HPInSceneWidget::sigStyleChanged);
    QTreeWidgetItem* categoryItem = dialog->categoryItem(category);
    // The new icon is looked for in the last row of its category. A missing category, an empty one
    // or a row of another class all give null, which is reported below.
    auto* row = categoryItem && categoryItem->childCount() > 0
        ? qobject_cast<IconCustomTreeItemWidget*>(dialog->tree()->itemWidget(categoryItem->child(categoryItem->childCount() - 1), 0))
        : nullptr;
    const bool remove = chance(50);
    note(QStringLiteral("hotspot %1 on style %2, its left icon %3").arg(video->getId()).arg(picked).arg(remove ? "deleted" : "edited"));
    if (!row) {
        fail(QStringLiteral("walk"), QStringLiteral("the new custom icon has no row"));
        return;
    }
    if (remove) {
        // Neither the row nor the icon is used after this, as both may be gone.
        row->on_pbDelete_clicked();
    } else {
        hotspotfixture::ScriptedChooser chooser;
        chooser.answers << QStringList(newFile(NameCorpus::Photo));
        // showOpenFileDlg() is not told which picture to change, so the pointer is first put over
        // the label of the normal one, as a user would do.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row->normalLabel(), &enter);
        row->showOpenFileDlg();
    }
    // The panel is told by hand, with the flags the dialog gathered, since this is where a change
    // of icons would reach the hotspots of the scene.
    panel.onCustomIconsChanged(dialog->changedFlags());
    dialog->hide();
    // The signal is checked as well as the data: a style changed and then set back would leave
    // equal values, but not an empty spy.
    if (styles.count() != 0 || video->getHotspotData()->style != picked || video->getHotspotData()->dynamic != dynamic
        || video->getNormalIconPath(type, picked, nullptr) != normal)
        fail(QStringLiteral("4"), QStringLiteral("a custom icon %1 changed hotspot %2, which shows the built-in style %3")
                                      .arg(remove ? "deleted" : "edited")
                                      .arg(video->getId())
                                      .arg(picked));
}

} // namespace roadwalk
