// label: gui
#include "hotspotfixture.h"
#include "publishfiles.h"
#include "scenelistfixture.h"

#include "hotspotfileuse.h"
#include "hotspotmedia.h"
#include "localvideocode.h"
#include "modelhpitem.h"
#include "modellistwidget.h"
#include "pdfhotspot.h"
#include "photohpitem.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "slidingdooritem.h"
#include "stopatrename.h"
#include "testwaits.h"
#include "vediolinkhotspot.h"
#include "videophitem.h"
#include "zlvfileutils.h"

#include "zlvtestmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>
#include <QScopedPointer>
#include <QSet>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace hotspotfixture;
using scenelistfixture::BoxAnswerer;

namespace {

// Plain files only: subfolders and hidden entries are left out, and a missing folder gives an
// empty list. The names are sorted, so an expected list must be written in that order, not in the
// order the pictures were chosen.
QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    return names;
}

// A file that cannot be opened gives the same empty array as a file of zero bytes. Two missing
// files would therefore compare equal, so the callers also check names, counts or sizes where that
// matters.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Drives the hotspot item widgets against a real project on disk and compares three views of the
// same media: what the hotspot's data names, which files lie in the project folder with which
// bytes, and how many rows the widget shows. File dialogs are answered from a queue and message
// boxes are counted, so no test waits for a person. Each test adds its own hotspots to a freshly
// added scene, and photo folders are told apart by hotspot id. The temporary folder outlives the
// single test, so media left by one test can still be there for the next.
class TestHotspotMedia : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Set by init() before each test and each data row, and never deleted here. It must not be
    // used once cleanup() has closed the project.
    SceneManage* m_scene = nullptr;

    // Builds a path only and creates nothing. An empty argument gives the source folder itself,
    // which one test uses to create it.
    QString source(const QString& relative) const { return m_dir.path() + QStringLiteral("/src/") + relative; }

private slots:
    // Qt Test calls this before every test function and, for those with data, before every row.
    // The project always opens at the same path, which is why tests can spell out targets such as
    // "/tour/Video".
    void init()
    {
        scenelistfixture::openProject(m_dir.path() + QStringLiteral("/tour"));
        m_scene = scenelistfixture::addScene(QStringLiteral("Hall"), 0);
    }

    void cleanup()
    {
        // Objects released with deleteLater() are destroyed now, while the project they may refer
        // to is still open. Closing first would leave them to be destroyed later, against a
        // project that is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scenelistfixture::closeProject();
    }

    // For an album, a new choice replaces the whole set instead of adding to it. Each step checks
    // the list, the folder and the rows, since any one of them could lag behind the others.
    void albumPicturesReplaceTheFolder()
    {
        auto* album = addHotspot<AlbumPhotoHotspot>(m_scene);
        const QString folder = AbstractHotspot::photoFolderOf(album->getId());
        for (const char* name : {"a.jpg", "b.jpg", "c.png", "d.png", "e.bmp"})
            QVERIFY(writePicture(source(QLatin1String(name))));
        // Saved before the item is built, so the item has to start with two rows taken from the
        // hotspot and not from a choice made in the dialog.
        QVERIFY(HotspotMedia::savePhotos(album, {source("a.jpg"), source("b.jpg")}));
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(album));
        auto* photos = qobject_cast<PhotoHpItem*>(item.data());
        QCOMPARE(photos->pictureList()->count(), 2);

        ScriptedChooser chooser;
        // One list in the queue answers one file dialog. It must be queued before choosePictures()
        // opens that dialog.
        chooser.answers << QStringList{source("c.png"), source("d.png"), source("e.bmp")};
        photos->choosePictures();
        QCOMPARE(album->getPhotoList(), (QStringList{"c.png", "d.png", "e.bmp"}));
        // The files a.jpg and b.jpg must be gone from disk as well as from the list.
        QCOMPARE(filesIn(folder), (QStringList{"c.png", "d.png", "e.bmp"}));
        QCOMPARE(photos->pictureList()->count(), 3);
        PublishFiles files;
        // The published data names a picture relative to the tour, by hotspot id: for id 7 the
        // last one is "./Photo/7/e.bmp".
        const Json::Value published = album->hotJson(&files);
        QVERIFY(QString::fromStdString(published.toStyledString()).contains(
            QStringLiteral("./Photo/%1/e.bmp").arg(album->getId())));

        // Chosen again from the hotspot's own folder: nothing is lost.
        chooser.answers << QStringList{folder + "/d.png"};
        // The chosen file lies inside the folder that is about to be replaced. Clearing the folder
        // before copying would destroy the only source, so the byte comparison below matters as
        // much as the name.
        photos->choosePictures();
        QCOMPARE(album->getPhotoList(), QStringList{"d.png"});
        QCOMPARE(filesIn(folder), QStringList{"d.png"});
        QCOMPARE(bytesOf(folder + "/d.png"), bytesOf(source("d.png")));
        QVERIFY(!photos->previewLabel()->isHidden());
        // The names ".new" and ".old" beside the photo folder must not remain after a finished
        // swap.
        QVERIFY(!QFileInfo::exists(folder + ".new") && !QFileInfo::exists(folder + ".old"));

        // Two files of one name from two folders: both kept.
        QVERIFY(writePicture(source("other/d.png"), 20, 20));
        QVERIFY(HotspotMedia::savePhotos(album, {source("d.png"), source("other/d.png")}));
        QCOMPARE(album->getPhotoList().size(), 2);
        QCOMPARE(album->getPhotoList().first(), QStringLiteral("d.png"));
        // The first file keeps its plain name. The second gets an underscore and seventeen digits
        // between stem and extension, so both fit in one folder and the list can tell them apart.
        QVERIFY(QRegularExpression(QStringLiteral("^d_\\d{17}\\.png$")).match(album->getPhotoList().last()).hasMatch());
        QCOMPARE(filesIn(folder).size(), 2);

        // The saved project names the pictures in order.
        const Json::Value saved = scenelistfixture::saveAndRead();
        const Json::Value scene = scenelistfixture::savedScene(saved, m_scene->getSceneId());
        // The album is the only hotspot this test adds to the scene, so it is at index 0. The
        // images stand in the array in the order of getPhotoList().
        const Json::Value& images = scene["hots"][0]["hotpint_image"];
        QCOMPARE(int(images.size()), 2);
        QCOMPARE(QString::fromStdString(images[0]["src"].asString()), QStringLiteral("d.png"));
        QCOMPARE(QString::fromStdString(images[1]["src"].asString()), album->getPhotoList().last());
    }

    // A set is saved whole or not at all. One readable and one missing picture are chosen
    // together, and the readable one must not slip in by itself.
    void failedPictureSaveKeepsTheOldPictures()
    {
        auto* album = addHotspot<AlbumPhotoHotspot>(m_scene);
        const QString folder = AbstractHotspot::photoFolderOf(album->getId());
        QVERIFY(writePicture(source("a.jpg")));
        QVERIFY(HotspotMedia::savePhotos(album, {source("a.jpg")}));
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(album));

        ScriptedChooser chooser;
        chooser.answers << QStringList{source("b.jpg"), source("missing.jpg")};
        QVERIFY(writePicture(source("b.jpg")));
        // Answers a message box and counts it. A count of one shows that the failure was reported,
        // and reported once for the whole choice rather than once per file.
        BoxAnswerer told(1);
        qobject_cast<PhotoHpItem*>(item.data())->choosePictures();
        QCOMPARE(told.asked, 1);
        QCOMPARE(album->getPhotoList(), QStringList{"a.jpg"});
        QCOMPARE(filesIn(folder), QStringList{"a.jpg"});
        // Called directly, the function reports the failure through its return value.
        QVERIFY(!HotspotMedia::savePhotos(album, {source("missing.jpg")}));
    }

    void aKillDuringAPhotoSwapLeavesWhatTheSavedFileNames_data()
    {
        // The step kind travels as an int and is turned back into the enum in the test, so the
        // enum type needs no registration with Qt's meta type system.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("saving"); // the swap is followed by a save
        QTest::newRow("kill at a rename") << int(zlvtest::FileStep::Rename) << false;
        QTest::newRow("kill at a removal") << int(zlvtest::FileStep::Removal) << false;
        QTest::newRow("kill at a rename, saving") << int(zlvtest::FileStep::Rename) << true;
        QTest::newRow("kill at a removal, saving") << int(zlvtest::FileStep::Removal) << true;
    }

    // A kill at any step of a photo swap and of the save after it, and the
    // next open: the hotspot has all its old photos or all its new ones,
    // whichever the saved file names, and every named photo is whole.
    void aKillDuringAPhotoSwapLeavesWhatTheSavedFileNames()
    {
        QFETCH(int, kind);
        QFETCH(bool, saving);
        // The four widths differ, so no two files have the same bytes and a picture stored under
        // another's name is noticed.
        QVERIFY(writePicture(source("a.jpg"), 40, 30));
        QVERIFY(writePicture(source("b.jpg"), 50, 30));
        QVERIFY(writePicture(source("c.jpg"), 60, 30));
        QVERIFY(writePicture(source("d.jpg"), 70, 30));
        // c.jpg is in neither list on purpose. It belongs to the first of two swaps, is never
        // saved, and so must never be seen after reopening.
        const QStringList oldPhotos{"a.jpg", "b.jpg"};
        const QStringList newPhotos{"d.jpg"};
        int killed = 0;
        // Each pass stops the work one step later than the pass before. If a run has five renames,
        // passes 1 to 5 are stopped and pass 6 runs to its end, which leaves the loop through the
        // break. The limit of 300 only keeps the loop finite.
        for (int stopAt = 1; stopAt < 300; ++stopAt) {
            // A project folder of its own for each pass, so that what a stopped pass left behind
            // cannot affect the next one.
            scenelistfixture::openProject(m_dir.path() + QStringLiteral("/kill-%1-%2-%3").arg(kind).arg(saving).arg(stopAt));
            SceneManage* scene = scenelistfixture::addScene(QStringLiteral("Porch"), 0);
            auto* album = addHotspot<AlbumPhotoHotspot>(scene);
            const int id = album->getId();
            const QString folder = AbstractHotspot::photoFolderOf(id);
            QVERIFY(HotspotMedia::savePhotos(album, {source("a.jpg"), source("b.jpg")}));
            const QString projectFile = ProjectManger::instance()->m_projectFilePath;
            // The save's thread has ended: a child forked meanwhile would wait for it forever.
            QVERIFY(projecttest::saveAndWait(projectFile));

            // Two swaps before the save: the second drops what the first brought.
            const bool stopped = zlvtest::runStoppingAt(zlvtest::FileStep(kind), stopAt, [&]() {
                if (HotspotMedia::savePhotos(album, {source("c.jpg")}) && HotspotMedia::savePhotos(album, {source("d.jpg")})
                    && saving)
                    (void)projecttest::saveAndWait(projectFile); // the child ends here either way
            });

            // Closing drops the old state from memory and loading reads the disk again. Whatever a
            // stopped swap left half done has to be settled by this load, as nothing else touches
            // the folder before the checks.
            scenelistfixture::closeProject();
            QVERIFY(projecttest::loadAndWait(projectFile));
            AbstractHotspot* reopened = ProjectManger::instance()->findHotspot(id);
            QVERIFY(reopened);
            const QStringList photos = reopened->getPhotoList();
            // Names the step and both views of the photos, so that a failure in one of many passes
            // can be traced to its step.
            const QString where = QStringLiteral("stopped at step %1: %2 in the file, %3 on disk")
                                      .arg(stopAt)
                                      .arg(photos.join(","), filesIn(folder).join(","));
            // Mixed sets such as "a.jpg,d.jpg" fail here, and so does the intermediate c.jpg.
            QVERIFY2(photos == oldPhotos || photos == newPhotos, qPrintable(where));
            // Nothing else in the folder the tour is published from, hidden entries neither.
            QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            entries.sort();
            // The entries are sorted while the photos are in saved order. They can be compared
            // directly because both permitted lists happen to be alphabetical.
            QVERIFY2(entries == photos, qPrintable(where));
            // A right name is not enough: a copy cut off by the stop would have the name but not
            // the bytes.
            for (const QString& name : photos)
                QVERIFY2(bytesOf(folder + "/" + name) == bytesOf(source(name)), qPrintable(where));
            // Swaps keep a hidden entry beside the photo folder, for id 7 "Photo/.7.replacing".
            // Once the project has been reopened it must be gone.
            QVERIFY2(!QFileInfo::exists(QFileInfo(folder).path() + QStringLiteral("/.%1.replacing").arg(id)),
                     qPrintable(where));
            // Without a save the file still names the old photos.
            if (!saving)
                QVERIFY2(photos == oldPhotos, qPrintable(where));
            // A stopped pass may end with either set, which was checked above. Only a pass that
            // ran to its end has one certain result.
            if (stopped) {
                ++killed;
                continue;
            }
            // With a save the file names d.jpg. Without one, both swaps finished and yet the
            // reopened hotspot has a.jpg and b.jpg again, so a swap has to keep the old pictures
            // until a save no longer needs them.
            QCOMPARE(photos, saving ? newPhotos : oldPhotos);
            break;
        }
        // Guards the test itself. If the stop never struck, the first pass would run through and
        // every check above would pass without having tested an interruption.
        QVERIFY2(killed > 1, qPrintable(QString::number(killed)));
    }

    // What a link leads to is the user's: replacing the pictures never
    // renames or removes it.
    void replacedPicturesLeaveLinkedFoldersAlone_data()
    {
        // The first column selects which folder becomes a link, the second says whether the save
        // is expected to succeed.
        QTest::addColumn<bool>("wholePhotoFolder");
        QTest::addColumn<bool>("replaced");
        // The link itself goes; a real folder of the project takes its place.
        QTest::newRow("hotspot folder linked") << false << true;
        // Everything below would lie in the user's folder: refused.
        QTest::newRow("photo folder linked") << true << false;
    }

    void replacedPicturesLeaveLinkedFoldersAlone()
    {
        QFETCH(bool, wholePhotoFolder);
        QFETCH(bool, replaced);
        auto* album = addHotspot<AlbumPhotoHotspot>(m_scene);
        const QString folder = AbstractHotspot::photoFolderOf(album->getId());
        QVERIFY(writePicture(source("a.jpg")));
        QVERIFY(writePicture(source("b.jpg"), 20, 20));
        // Saved while the folders are still real, so that there is a picture in the folder that is
        // moved outside next.
        QVERIFY(HotspotMedia::savePhotos(album, {source("a.jpg")}));

        // Either the hotspot's own folder, such as "Photo/7", or the "Photo" folder above it that
        // holds those of all hotspots.
        const QString linked = wholePhotoFolder ? QFileInfo(folder).path() : folder;
        const QString outside = m_dir.path() + QStringLiteral("/users-") + QString::number(album->getId());
        // The real folder is moved away and a link put in its place, so the project's paths lead
        // to the same files as before. The id in the new name keeps the rows apart.
        QVERIFY(QDir().rename(linked, outside));
        QVERIFY(QFile::link(outside, linked));
        // Lists everything under the outside folder at any depth, hidden entries included, with
        // paths relative to it. A file added, removed or renamed there, even a temporary one,
        // changes the result.
        auto listing = [&outside]() {
            QStringList entries;
            QDirIterator it(outside, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                entries << it.next().mid(outside.size());
            entries.sort();
            return entries;
        };
        const QStringList before = listing();
        // Without this, two empty listings would compare equal and prove nothing.
        QVERIFY(!before.isEmpty());

        const bool saved = HotspotMedia::savePhotos(album, {source("b.jpg")});
        // All results are collected before the first check, because a failing QCOMPARE leaves the
        // method at once and would skip the removal of the link that follows.
        const QStringList after = listing();
        const bool folderIsLink = QFileInfo(folder).isSymLink();
        const QStringList files = filesIn(folder);
        if (wholePhotoFolder)
            QFile::remove(linked); // later tests use the project's own folder

        // Holds in both rows: the linked folder stays as it was, whether the save was carried out
        // or refused.
        QCOMPARE(after, before);
        QCOMPARE(saved, replaced);
        // A refused save also leaves the hotspot's list alone, so the data still names a.jpg.
        QCOMPARE(album->getPhotoList(), QStringList{replaced ? "b.jpg" : "a.jpg"});
        if (replaced) {
            // The project now has a real folder of its own holding only the new picture, and the
            // user's folder keeps a.jpg.
            QVERIFY(!folderIsLink);
            QCOMPARE(files, QStringList{"b.jpg"});
        }
    }

    // Media copied into the project never land in a folder of the user's
    // behind a link, nor over anything already there.
    void mediaCopiesNeverGoThroughALink_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("copied");
        // Linking the whole folder leaves no place to copy to, so a refusal is expected. A link
        // that only occupies the file's name can be avoided by taking another name.
        QTest::newRow("PDF folder linked") << "folder link" << false;
        QTest::newRow("a link leading nowhere has the name") << "dangling link" << true;
    }

    void mediaCopiesNeverGoThroughALink()
    {
        QFETCH(QString, layout);
        QFETCH(bool, copied);
        const QString folder = ProjectManger::instance()->m_projectDir + QStringLiteral("/PDF");
        // The row's tag is part of the name, so each row has its own outside folder and starts
        // with an empty one.
        const QString users = m_dir.path() + QStringLiteral("/users-pdf-") + QTest::currentDataTag();
        QVERIFY(QDir().mkpath(users));
        // Opening a file for writing does not create its folder, and no earlier test may be relied
        // on to have made it when this one runs alone.
        QVERIFY(QDir().mkpath(source(QString())));
        QFile pdf(source("guide.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly) && pdf.write("%PDF-1.4 new") > 0);
        pdf.close();
        // Clears whatever is at the PDF path so that each layout can be built from nothing.
        QDir(folder).removeRecursively();
        if (layout == QLatin1String("folder link")) {
            QVERIFY(QFile::link(users, folder));
        } else {
            QVERIFY(QDir().mkpath(folder));
            // The target does not exist, so a plain test for existence follows the link and takes
            // the name for free. Writing to that name would then create guide.pdf in the user's
            // folder, which is what this layout is there to catch.
            QVERIFY(QFile::link(users + QStringLiteral("/guide.pdf"), folder + QStringLiteral("/guide.pdf")));
        }

        QString error;
        const QString path = HotspotMedia::copyInto(source("guide.pdf"), folder, &error);
        // Read before the link is removed and before any check can leave the method.
        const QStringList usersFiles = QDir(users).entryList(QDir::Files | QDir::Hidden);
        if (layout == QLatin1String("folder link"))
            QFile::remove(folder); // later tests use the project's own folder
        // Nothing may have arrived behind the link in either layout, hidden files included.
        QCOMPARE(usersFiles, QStringList());
        QCOMPARE(!path.isEmpty(), copied);
        if (copied) {
            // The copy went to another name in the same project, with its full content, and the
            // link that held the name is still there.
            QVERIFY(path != folder + QStringLiteral("/guide.pdf"));
            QCOMPARE(bytesOf(path), QByteArray("%PDF-1.4 new"));
            QVERIFY(QFileInfo(folder + QStringLiteral("/guide.pdf")).isSymLink());
        } else {
            // A refusal comes back as an empty path together with a text in the error argument.
            QVERIFY(!error.isEmpty());
        }
    }

    // The frame for choosing pictures is shown only while the object model has none. After one
    // choice it goes away, and it stays away even when the files are lost, because the hotspot
    // still names them.
    void modelPicturesAreChosenOnce()
    {
        auto* model = addHotspot<ModelShowHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(model));
        auto* modelItem = qobject_cast<ModelHpItem*>(item.data());
        QCOMPARE(model->getData()->title, QStringLiteral("Show object model"));
        QVERIFY(!modelItem->selectFrame()->isHidden());
        QVERIFY(writePicture(source("m1.jpg")));
        QVERIFY(writePicture(source("m2.jpg")));
        ScriptedChooser chooser;
        chooser.answers << QStringList{source("m1.jpg"), source("m2.jpg")};
        modelItem->choosePictures();
        QVERIFY(modelItem->selectFrame()->isHidden());
        QCOMPARE(modelItem->pictureList()->count(), 2);
        QCOMPARE(model->getPhotoList(), (QStringList{"m1.jpg", "m2.jpg"}));

        // Pictures that went missing: a row each that says so, and no way to choose.
        QVERIFY(QDir(AbstractHotspot::photoFolderOf(model->getId())).removeRecursively());
        // A second item over the same hotspot, built after its files were deleted. The rows come
        // from the photo list, not from the folder, so there are still two.
        QScopedPointer<HotspotItemWidget> again(unfoldedItem(model));
        QCOMPARE(qobject_cast<ModelHpItem*>(again.data())->pictureList()->count(), 2);
        QCOMPARE(again->findChildren<QLabel*>(QStringLiteral("lbUnreadable")).size(), 2);
        QVERIFY(qobject_cast<ModelHpItem*>(again.data())->selectFrame()->isHidden());
    }

    // The door and the picture map use the same item class with different rules: a door adds new
    // pictures after its own and offers the drag box, a map replaces its pictures and never shows
    // that box.
    void slidingDoorAndPictureMap()
    {
        auto* door = addHotspot<SlidingDoorHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(door));
        auto* doorItem = qobject_cast<SlidingDoorItem*>(item.data());
        // isVisible() is true only if the widget and its parents are shown, so the item has to be
        // on screen for the checks below to mean anything.
        doorItem->show();
        QCOMPARE(door->getData()->title, QStringLiteral("Pls try to open the door."));
        // The drag box depends on there being pictures: hidden now, shown after the first choice
        // and hidden again when the last picture is removed.
        QVERIFY(!doorItem->dragBox()->isVisible());
        QVERIFY(doorItem->addButton()->isVisible());

        QVERIFY(writePicture(source("l.jpg")));
        QVERIFY(writePicture(source("r.jpg")));
        ScriptedChooser chooser;
        chooser.answers << QStringList{source("l.jpg"), source("r.jpg")};
        // Its count is followed through the test: one for the first choice, two after adding, four
        // after one replacement and one removal. An operation that signalled twice would show up
        // as a wrong total.
        QSignalSpy changed(doorItem, &SlidingDoorItem::sigchangeSlidePic);
        doorItem->choosePictures();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(doorItem->pictureList()->count(), 2);
        QVERIFY(doorItem->addButton()->isVisible());
        QVERIFY(doorItem->dragBox()->isVisible());
        QVERIFY(!doorItem->dragBox()->isChecked());
        QCOMPARE(door->getPhotoList(), (QStringList{"l.jpg", "r.jpg"}));
        doorItem->dragBox()->click();
        QVERIFY(door->getData()->cyclic);
        // An emptied hint is stored as a single space, not as an empty string.
        doorItem->hintEdit()->clear();
        QCOMPARE(door->getData()->title, QStringLiteral(" "));

        // More pictures later go after the door's own.
        QVERIFY(writePicture(source("m.jpg")));
        QVERIFY(writePicture(source("x.jpg")));
        chooser.answers << QStringList{source("m.jpg")};
        doorItem->choosePictures();
        QCOMPARE(door->getPhotoList(), (QStringList{"l.jpg", "r.jpg", "m.jpg"}));
        QCOMPARE(doorItem->pictureList()->count(), 3);
        QCOMPARE(changed.count(), 2);

        // The selected picture is replaced, or removed.
        QVERIFY(!doorItem->replaceButton()->isEnabled());
        doorItem->pictureList()->setCurrentRow(1);
        QVERIFY(doorItem->replaceButton()->isEnabled() && doorItem->removeButton()->isEnabled());
        chooser.answers << QStringList{source("x.jpg")};
        // Row 1 is r.jpg. The new picture takes the same place in the list, between l.jpg and
        // m.jpg, and r.jpg leaves the folder. The folder listing is alphabetical and so differs in
        // order.
        doorItem->replaceButton()->click();
        QCOMPARE(door->getPhotoList(), (QStringList{"l.jpg", "x.jpg", "m.jpg"}));
        QCOMPARE(filesIn(AbstractHotspot::photoFolderOf(door->getId())), (QStringList{"l.jpg", "m.jpg", "x.jpg"}));
        doorItem->pictureList()->setCurrentRow(0);
        doorItem->removeButton()->click();
        QCOMPARE(door->getPhotoList(), (QStringList{"x.jpg", "m.jpg"}));
        QCOMPARE(filesIn(AbstractHotspot::photoFolderOf(door->getId())), (QStringList{"m.jpg", "x.jpg"}));
        QCOMPARE(changed.count(), 4);
        // Row 0 is removed twice because the remaining row moves up: first x.jpg goes, then m.jpg.
        for (int i = 0; i < 2; ++i) {
            doorItem->pictureList()->setCurrentRow(0);
            doorItem->removeButton()->click();
        }
        // With the last picture gone the item is back in its first state: it can add, but there is
        // nothing to remove and no drag box.
        QCOMPARE(door->getPhotoList(), QStringList());
        QCOMPARE(doorItem->pictureList()->count(), 0);
        QVERIFY(doorItem->addButton()->isVisible());
        QVERIFY(!doorItem->removeButton()->isVisible());
        QVERIFY(!doorItem->dragBox()->isVisible());

        // Rebuilt with its pictures, the item still offers to add more.
        chooser.answers << QStringList{source("l.jpg")};
        doorItem->choosePictures();
        // Built while the first item still exists. It must learn of the picture from the hotspot
        // alone.
        QScopedPointer<HotspotItemWidget> rebuilt(unfoldedItem(door));
        auto* rebuiltDoor = qobject_cast<SlidingDoorItem*>(rebuilt.data());
        rebuiltDoor->show();
        QCOMPARE(rebuiltDoor->pictureList()->count(), 1);
        QVERIFY(rebuiltDoor->addButton()->isVisible());
        QVERIFY(rebuiltDoor->dragBox()->isVisible());

        auto* map = addHotspot<PicMapHotspot>(m_scene);
        // Set before the item is built, so that the hidden drag box further down is due to the
        // kind of hotspot and not to a flag that happened to be off.
        map->editData()->cyclic = true;
        QScopedPointer<HotspotItemWidget> mapItem(unfoldedItem(map));
        auto* picMap = qobject_cast<SlidingDoorItem*>(mapItem.data());
        picMap->show();
        QCOMPARE(map->getData()->title, QStringLiteral("Please try to click."));
        // Two answers for the two calls below. The first brings two pictures and the second only
        // r.jpg, so a map that added pictures as a door does would end with three.
        chooser.answers << QStringList{source("l.jpg"), source("r.jpg")} << QStringList{source("r.jpg")};
        picMap->choosePictures();
        picMap->choosePictures();
        QCOMPARE(map->getPhotoList(), QStringList{"r.jpg"});
        QCOMPARE(filesIn(AbstractHotspot::photoFolderOf(map->getId())), QStringList{"r.jpg"});
        QCOMPARE(picMap->pictureList()->count(), 1);
        QVERIFY(!picMap->dragBox()->isVisible());
        QVERIFY(picMap->addButton()->isVisible());
    }

    // A door's rows are its pictures one to one: a picture that cannot be
    // decoded, is empty or is gone has a row of its own that says so, and
    // the buttons act on the picture of the selected row.
    void doorRowsArePicturesOneToOne_data()
    {
        // "broken" tells what is wrong with b.jpg, which always stands in row 1. "row" is the row
        // the button acts on and "expected" the photo list afterwards.
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("a.jpg");
        const QString b = QStringLiteral("b.jpg");
        const QString c = QStringLiteral("c.jpg");
        const QString x = QStringLiteral("x.jpg");
        // Row 2 is c.jpg. If the damaged b.jpg had no row, c.jpg would move up to row 1 and the
        // action would miss it or hit another picture.
        QTest::newRow("damaged, remove the next") << "damaged" << "remove" << 2 << QStringList{a, b};
        QTest::newRow("damaged, replace the next") << "damaged" << "replace" << 2 << QStringList{a, b, x};
        QTest::newRow("damaged, remove it") << "damaged" << "remove" << 1 << QStringList{a, c};
        QTest::newRow("damaged, replace it") << "damaged" << "replace" << 1 << QStringList{a, x, c};
        QTest::newRow("zero bytes, remove the next") << "empty" << "remove" << 2 << QStringList{a, b};
        QTest::newRow("zero bytes, replace the first") << "empty" << "replace" << 0 << QStringList{x, b, c};
        // A picture whose file is gone cannot be taken along into the new set.
        QTest::newRow("gone, remove the next") << "gone" << "remove" << 2 << QStringList{a};
        // Here the missing picture is the one replaced, so nothing missing has to be carried over
        // and c.jpg stays.
        QTest::newRow("gone, replace it") << "gone" << "replace" << 1 << QStringList{a, x, c};
    }

    void doorRowsArePicturesOneToOne()
    {
        QFETCH(QString, broken);
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        auto* door = addHotspot<SlidingDoorHotspot>(m_scene);
        const QString folder = AbstractHotspot::photoFolderOf(door->getId());
        // The files are put straight into the hotspot's folder and the list is set by hand,
        // because savePhotos() refuses a set with a missing file and so could not build the "gone"
        // case.
        QVERIFY(writePicture(folder + QStringLiteral("/a.jpg"), 40, 30));
        QVERIFY(writePicture(folder + QStringLiteral("/c.jpg"), 60, 30));
        QVERIFY(writePicture(source("x.jpg"), 80, 30));
        // For "gone" neither branch applies, and b.jpg is named in the list without ever being
        // written.
        if (broken == QLatin1String("damaged"))
            QVERIFY(writeFile(folder + QStringLiteral("/b.jpg"), QByteArray("\xff\xd8\xff\xe0 cut short", 15)));
        else if (broken == QLatin1String("empty"))
            QVERIFY(writeFile(folder + QStringLiteral("/b.jpg"), QByteArray()));
        door->setPhotoList({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
        // The content is remembered before the button is pressed, since replacing or removing
        // rewrites the folder that the comparison would otherwise read from.
        QMap<QString, QByteArray> bytes;
        for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")})
            bytes.insert(name, bytesOf(folder + QLatin1Char('/') + name));
        bytes.insert(QStringLiteral("x.jpg"), bytesOf(source("x.jpg")));

        QScopedPointer<HotspotItemWidget> item(unfoldedItem(door));
        auto* doorItem = qobject_cast<SlidingDoorItem*>(item.data());
        doorItem->show();
        QCOMPARE(doorItem->pictureList()->count(), 3);
        for (int i = 0; i < 3; ++i) {
            // The row object is also a widget, and the cast reaches that side of it so that its
            // labels can be searched.
            auto* rowWidget = dynamic_cast<QWidget*>(doorItem->pictureList()->item(i));
            QVERIFY(rowWidget);
            // Exactly the row of b.jpg carries the label. The good pictures on either side must
            // not.
            QCOMPARE(rowWidget->findChild<QLabel*>(QStringLiteral("lbUnreadable")) != nullptr, i == 1);
        }

        ScriptedChooser chooser;
        // Only the replace action uses this answer. For a removal it stays in the queue.
        chooser.answers << QStringList(source("x.jpg"));
        doorItem->pictureList()->setCurrentRow(row);
        if (action == QLatin1String("remove"))
            doorItem->removeButton()->click();
        else
            doorItem->replaceButton()->click();

        QCOMPARE(door->getPhotoList(), expected);
        QCOMPARE(doorItem->pictureList()->count(), expected.size());
        for (const QString& name : qAsConst(expected)) {
            if (broken == QLatin1String("gone") && name == QLatin1String("b.jpg"))
                continue;
            // Compares each remaining picture with its earlier bytes, so a right list over swapped
            // files would still fail.
            QCOMPARE(bytesOf(folder + QLatin1Char('/') + name), bytes.value(name));
        }
    }

    // Every picture of a multi-pick is kept, in the order chosen and with
    // its own bytes, whatever its name, and the list has a row for each:
    // names as cameras and people write them, one damaged among good ones,
    // an empty file, one name from two folders, one file twice, a dozen.
    void multiPickKeepsEveryPicture_data()
    {
        // "unreadable" is the number of rows that should carry the label. Such pictures are kept
        // like the others and not left out.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("unreadable");
        const QList<QPair<QByteArray, int>> kinds{{"album", int(HotspotAlbumPhoto)},
                                                 {"object model", int(HotspotModelShow)}};
        QStringList dozen;
        // Four digits padded with zeros: IMG_0001.JPG up to IMG_0012.JPG.
        for (int i = 1; i <= 12; ++i)
            dozen << QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        for (const auto& kind : kinds) {
            // Adds one row named after both kind and case, such as "album, signs". Seven cases for
            // two kinds make fourteen rows, and the tag also becomes a folder name in the test.
            const auto row = [&kind](const char* name, const QStringList& names, int unreadable) {
                QTest::newRow(kind.first + ", " + name) << kind.second << names << unreadable;
            };
            row("spaces and upper case", {"Room 1.JPG", "Room 2.jpeg", "DSC0001.JPG", "b c.PNG"}, 0);
            // These signs have a meaning in web addresses. The name "c%20d.jpg" would turn into
            // another file if it were decoded on the way.
            row("signs", {"a#1.jpg", "b?.jpg", "c%20d.jpg", "e&f.jpg"}, 0);
            row("a dozen", dozen, 0);
            // The part before the colon tells the test how to write the file and is not part of
            // its name.
            row("one damaged", {"a.jpg", "damaged:b.jpg", "c.jpg", "d.jpg"}, 1);
            row("one empty", {"a.jpg", "empty:b.jpg", "c.jpg", "d.jpg"}, 1);
            row("one name from two folders", {"one/x.jpg", "two/x.jpg", "a.jpg", "b.jpg"}, 0);
            row("one file twice", {"a.jpg", "b.jpg", "a.jpg", "c.jpg"}, 0);
        }
    }

    void multiPickKeepsEveryPicture()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        QFETCH(int, unreadable);
        QStringList files;
        // Grows by one for each picture written, so that every good picture has bytes of its own
        // and the comparison by position can tell them apart.
        int width = 30;
        // Each row picks from its own folder, so the test for existing files below sees only files
        // of this row.
        const QString pick = QStringLiteral("pick/") + QString::fromUtf8(QTest::currentDataTag()) + QLatin1Char('/');
        for (const QString& entry : qAsConst(names)) {
            // The last part after a colon: "damaged:b.jpg" gives "b.jpg", and a name without a
            // colon is taken whole.
            const QString name = entry.section(QLatin1Char(':'), -1);
            const QString path = source(pick + name);
            files << path;
            // A file chosen twice is written once. Writing it again would give it a new width and
            // make it a different picture.
            if (QFileInfo::exists(path))
                continue;
            if (entry.startsWith(QLatin1String("damaged:")))
                QVERIFY(writeFile(path, QByteArray("\x89PNG\r\n\x1a\n broken", 16)));
            else if (entry.startsWith(QLatin1String("empty:")))
                QVERIFY(writeFile(path, QByteArray()));
            else
                QVERIFY(writePicture(path, width++, 20));
        }
        // The two branches have different pointer types, so one is cast to the common base to give
        // the expression a single type.
        AbstractHotspot* hotspot = kind == HotspotAlbumPhoto ? static_cast<AbstractHotspot*>(addHotspot<AlbumPhotoHotspot>(m_scene))
                                                             : addHotspot<ModelShowHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        ScriptedChooser chooser;
        chooser.answers << files;
        // Stands ready for a box that must not appear: a damaged or empty picture is taken without
        // a message.
        BoxAnswerer told(1);
        if (auto* album = qobject_cast<PhotoHpItem*>(item.data()))
            album->choosePictures();
        else
            qobject_cast<ModelHpItem*>(item.data())->choosePictures();
        QCOMPARE(told.asked, 0);

        const QStringList kept = hotspot->getPhotoList();
        QCOMPARE(kept.size(), files.size());
        // Two choices of one name, or of one file, must end as two different names. Otherwise two
        // entries of the list would share a single file.
        QCOMPARE(QSet<QString>(kept.begin(), kept.end()).size(), kept.size());
        const QString folder = AbstractHotspot::photoFolderOf(hotspot->getId());
        QCOMPARE(filesIn(folder).size(), files.size());
        // Comparing by index checks order and content at once. Names are not compared, since a
        // repeated name has to change.
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(bytesOf(folder + QLatin1Char('/') + kept.at(i)), bytesOf(files.at(i)));
        auto* list = item->findChild<ModelListWidget*>();
        QVERIFY(list);
        QCOMPARE(list->count(), files.size());
        QCOMPARE(list->findChildren<QLabel*>(QStringLiteral("lbUnreadable")).size(), unreadable);

        // And so again when the item is made anew.
        QScopedPointer<HotspotItemWidget> again(unfoldedItem(hotspot));
        QCOMPARE(again->findChild<ModelListWidget*>()->count(), files.size());
    }

    void thumbnailsAreStretchedToSize()
    {
        // Eight times as wide as it is high. Keeping that shape within a width of 100 would give a
        // height of about 12, so the size of 100 by 60 shows that the thumbnail is stretched.
        QVERIFY(writePicture(source("wide.png"), 400, 50));
        QVERIFY(writeFile(source("not-a-picture.png"), "text"));
        ModelListWidget list;
        // A text file and an empty path each get a row with the label, and the good picture is
        // accepted twice. No entry is dropped, so four go in and four rows come out.
        list.addPictureFiles({source("wide.png"), source("not-a-picture.png"), QString(), source("wide.png")});
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.findChildren<QLabel*>(QStringLiteral("lbUnreadable")).size(), 2);
        QCOMPARE(ModelListWidget::thumbnail(source("wide.png")).size(), QSize(100, 60));

        // The wheel scrolls this list only: 60 pixels a notch, sideways nothing.
        for (int i = 0; i < 40; ++i)
            list.addPictureFile(source("wide.png"));
        list.resize(120, 100);
        list.show();
        // The scroll range depends on the laid out rows, so the list has to be on screen before
        // the bar is set.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.verticalScrollBar()->setValue(200);
        // One notch of a usual wheel is 120 units of angle, negative for scrolling down. The bar
        // should go from 200 to 260.
        QWheelEvent down(QPointF(10, 10), list.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, which is the widget that receives wheel events in a scroll area.
        QApplication::sendEvent(list.viewport(), &down);
        QCOMPARE(list.verticalScrollBar()->value(), 260);
        // An event left unaccepted would pass on to the parent and scroll the surrounding panel as
        // well. That is why the sideways turn below must be accepted too, although it moves
        // nothing.
        QVERIFY(down.isAccepted());
        QWheelEvent sideways(QPointF(10, 10), list.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(120, 0),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &sideways);
        QCOMPARE(list.verticalScrollBar()->value(), 260);
        QVERIFY(sideways.isAccepted());
    }

    void localVideoIsCopiedWithProgress()
    {
        auto* video = addHotspot<VedioLinkHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(video));
        auto* videoItem = qobject_cast<VideoPhItem*>(item.data());
        QCOMPARE(video->getData()->title, QStringLiteral("Popup video"));
        // A new video hotspot starts at index 1. Index 0 is the local file, and choosing it sets
        // localVideo in the data.
        QCOMPARE(videoItem->sourceBox()->currentIndex(), 1);
        videoItem->sourceBox()->setCurrentIndex(0);
        QVERIFY(video->getData()->localVideo);

        const QString film = source("my film.mp4");
        // The extra 100 bytes keep the size off a round number of megabytes, so a copy that
        // dropped a short last block would be noticed.
        QVERIFY(writeFile(film, QByteArray(3 * 1048576 + 100, 'v')));
        ScriptedChooser chooser;
        chooser.answers << QStringList(film);
        // Both spies are set up before the copy starts, so that no early signal is missed.
        QSignalSpy ended(videoItem, &VideoPhItem::sigCopyEnded);
        QSignalSpy progress(videoItem->progressBar(), &QProgressBar::valueChanged);
        videoItem->selectLocalVideo();
        // selectLocalVideo() returns while the copy is still running. The button is locked until
        // then so that no second copy can be started from the same item.
        QVERIFY(!videoItem->selectButton()->isEnabled());
        QVERIFY(ended.wait(zlvtest::kEventWaitMs));
        QCOMPARE(ended.first().first().toBool(), true);
        QVERIFY(videoItem->selectButton()->isEnabled());
        QVERIFY(videoItem->progressBar()->isHidden());
        // The value must change at least twice, so a bar that jumps once to its end is not enough.
        QVERIFY(progress.count() >= 2);
        const QString target = m_dir.path() + QStringLiteral("/tour/Video/my film.mp4");
        QCOMPARE(bytesOf(target), bytesOf(film));
        QCOMPARE(LocalVideoCode::pathIn(video->getData()->code), target);
        // What is remembered is where the user's film came from, not the copy in the project.
        QCOMPARE(ProjectManger::instance()->getVideoPath(), film);

        // The published tour takes the copy from the tour's own Video folder,
        // by an address with its name encoded.
        PublishFiles files;
        const QString published = QString::fromStdString(video->hotJson(&files)["value"].asString());
        QCOMPARE(published, LocalVideoCode::build(QStringLiteral("./Video/my%20film.mp4"), false));
        QVERIFY(files.sources().contains(target));

        // Panoramic: the file's URL with %20 for blanks; and back.
        videoItem->panoramicBox()->setChecked(true);
        // Only blanks are replaced here. The path is copied first because replace() changes the
        // string it is called on.
        QCOMPARE(video->getData()->code, QStringLiteral("file:///") + QString(target).replace(" ", "%20"));
        videoItem->panoramicBox()->setChecked(false);
        QCOMPARE(video->getData()->code, LocalVideoCode::build(target, false));

        // The same name again: the clash name.
        chooser.answers << QStringList(film);
        ended.clear();
        videoItem->selectLocalVideo();
        QVERIFY(ended.wait(zlvtest::kEventWaitMs));
        // The plain name is taken by the first copy, so this one is stored with seventeen digits
        // after the stem, and the hotspot's code names the new file.
        QVERIFY(QRegularExpression(QStringLiteral("/my film_\\d{17}\\.mp4$")).match(LocalVideoCode::pathIn(video->getData()->code)).hasMatch());
    }

    // Two local videos of one name chosen for two hotspots, the second
    // while the first is still being copied: each hotspot names a file of
    // its own holding its own video, as two pictures of one name do.
    void videosOfOneNameCopiedAtOnceKeepTheirOwnFiles_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("one name from two folders") << "one/intro.mp4" << "two/intro.mp4";
        QTest::newRow("camera names") << "card A/GOPR0001.MP4" << "card B/GOPR0001.MP4";
        QTest::newRow("signs and spaces") << "x/Room #1 & more.mp4" << "y/Room #1 & more.mp4";
    }

    void videosOfOneNameCopiedAtOnceKeepTheirOwnFiles()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QStringList films{source(first), source(second)};
        // The first film is 24 megabytes and the second just over one, so the second can finish
        // while the first is still being written. Different letters and lengths show at once if
        // one ended up in the other's file.
        QVERIFY(writeFile(films.at(0), QByteArray(24 * 1048576, 'a')));
        QVERIFY(writeFile(films.at(1), QByteArray(1048576 + 7, 'b')));
        QList<VedioLinkHotspot*> videos;
        // Shared pointers, because a list needs elements that can be copied. They keep every item
        // and spy alive until both copies have ended.
        QList<QSharedPointer<HotspotItemWidget>> items;
        QList<QSharedPointer<QSignalSpy>> ended;
        ScriptedChooser chooser;
        for (const QString& film : films) {
            auto* video = addHotspot<VedioLinkHotspot>(m_scene);
            // Set before the item is built, so the item opens on the local file without a change
            // of the source box.
            video->editData()->localVideo = true;
            videos << video;
            items << QSharedPointer<HotspotItemWidget>(unfoldedItem(video));
            auto* videoItem = qobject_cast<VideoPhItem*>(items.last().data());
            ended << QSharedPointer<QSignalSpy>(new QSignalSpy(videoItem, &VideoPhItem::sigCopyEnded));
            // The answers are queued in the order in which the items open their dialogs below, so
            // each hotspot gets its own film.
            chooser.answers << QStringList(film);
        }
        const QString videoFolder = m_dir.path() + QStringLiteral("/tour/Video");
        // Earlier tests may have left videos in the folder, so only the difference is checked at
        // the end.
        const int before = filesIn(videoFolder).size();
        // Both are chosen before either copy can have ended.
        for (const auto& item : qAsConst(items))
            qobject_cast<VideoPhItem*>(item.data())->selectLocalVideo();
        for (const auto& spy : qAsConst(ended)) {
            // The count is polled because the second copy may end while the first is waited for.
            // Waiting for a new signal would then time out.
            QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 1, zlvtest::kEventWaitMs);
            QCOMPARE(spy->first().first().toBool(), true);
        }
        const QString one = LocalVideoCode::pathIn(videos.at(0)->getData()->code);
        const QString two = LocalVideoCode::pathIn(videos.at(1)->getData()->code);
        QVERIFY2(one != two, qPrintable(one));
        // The hotspot that chose first keeps the plain name, even if its copy takes longer, so the
        // name has to be claimed at the start of a copy.
        QCOMPARE(QFileInfo(one).fileName(), QFileInfo(first).fileName());
        QCOMPARE(bytesOf(one), bytesOf(films.at(0)));
        QCOMPARE(bytesOf(two), bytesOf(films.at(1)));
        // Two new files and no third, so no partial or temporary file remains.
        QCOMPARE(filesIn(videoFolder).size(), before + 2);
    }

    void failedVideoCopyIsUndone()
    {
        auto* video = addHotspot<VedioLinkHotspot>(m_scene);
        video->editData()->localVideo = true;
        // A video the hotspot already has. It must survive the failed copy, so the code may be
        // replaced only after a success.
        const QString previous = LocalVideoCode::build(m_dir.path() + QStringLiteral("/tour/Video/old.mp4"), false);
        video->editData()->code = previous;
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(video));
        auto* videoItem = qobject_cast<VideoPhItem*>(item.data());
        // The folder is missing at the start, so the copy has to create it before it fails.
        QVERIFY(QDir(m_dir.path() + QStringLiteral("/tour/Video")).removeRecursively());

        ScriptedChooser chooser;
        chooser.answers << QStringList(source("gone.mp4"));  // cannot be read
        QSignalSpy ended(videoItem, &VideoPhItem::sigCopyEnded);
        BoxAnswerer told(1);
        videoItem->selectLocalVideo();
        QVERIFY(ended.wait(zlvtest::kEventWaitMs));
        QCOMPARE(ended.first().first().toBool(), false);
        // Polled, since the message may come after the signal that the copy has ended.
        QTRY_COMPARE_WITH_TIMEOUT(told.asked, 1, zlvtest::kEventWaitMs);
        QCOMPARE(video->getData()->code, previous);
        QVERIFY(videoItem->selectButton()->isEnabled());
        QVERIFY(QFileInfo(m_dir.path() + QStringLiteral("/tour/Video")).isDir());
        // The folder is there and empty: no partial file stays behind under the final name or
        // another.
        QCOMPARE(filesIn(m_dir.path() + QStringLiteral("/tour/Video")), QStringList());
    }

    void copyOutlivesItsItem()
    {
        auto* video = addHotspot<VedioLinkHotspot>(m_scene);
        video->editData()->localVideo = true;
        // A bare pointer, because the test deletes the item itself in the middle of the copy.
        auto* item = qobject_cast<VideoPhItem*>(unfoldedItem(video));
        const QString film = source("long.mp4");
        // Large enough that the copy is unlikely to be finished when the item is deleted right
        // after the start.
        QVERIFY(writeFile(film, QByteArray(8 * 1048576, 'x')));
        ScriptedChooser chooser;
        chooser.answers << QStringList(film);
        item->selectLocalVideo();
        delete item;
        const QString target = m_dir.path() + QStringLiteral("/tour/Video/long.mp4");
        // The item is gone, so no signal can be waited for and the file is polled for its full
        // size instead.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target).size(), qint64(8 * 1048576), zlvtest::kEventWaitMs);
        // The hotspot names the copy once it is whole, with or without its item.
        QTRY_COMPARE_WITH_TIMEOUT(LocalVideoCode::pathIn(video->getData()->code), target, zlvtest::kEventWaitMs);
        // A new item has to take its state from the hotspot's data: it shows the copied path and
        // is ready for another choice.
        QScopedPointer<HotspotItemWidget> later(unfoldedItem(video));
        auto* again = qobject_cast<VideoPhItem*>(later.data());
        QCOMPARE(again->videoPathLabel()->text(), target);
        QVERIFY(again->selectButton()->isEnabled());
        QVERIFY(again->progressBar()->isHidden());
    }

    // The hint under the address says at once whether the tour can play it,
    // for an address typed and for one stored before.
    void addressHintWarnsOfWhatCannotPlay_data()
    {
        // The cases include what must not warn: a bare id and an empty field, as well as a direct
        // link to a video file.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("warning");
        QTest::newRow("video file") << QStringLiteral("https://cdn.example.org/trailer.mp4") << false;
        QTest::newRow("the service's page")
            << QStringLiteral("https://v.example.org/v_show/id_XNDk2MTU2MDA4==.html") << false;
        QTest::newRow("bare id") << QStringLiteral("XNDk2MTU2MDA4") << false;
        QTest::newRow("another site's page") << QStringLiteral("https://video.example.org/watch/123") << true;
        QTest::newRow("empty") << QString() << false;
    }

    void addressHintWarnsOfWhatCannotPlay()
    {
        QFETCH(QString, link);
        QFETCH(bool, warning);
        RunTimeInfo::instance()->setEdition(1);

        auto* typed = addHotspot<VedioLinkHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(typed));
        auto* videoItem = qobject_cast<VideoPhItem*>(item.data());
        // Begins with an address that warns, so that the rows expecting no warning prove that it
        // is taken back and not merely absent from the start.
        videoItem->addressEdit()->setText(QStringLiteral("https://video.example.org/first"));
        QVERIFY(videoItem->addressHint()->property("warning").toBool());
        videoItem->addressEdit()->setText(link);
        // The text is stored as typed, even if the hint warns about it.
        QCOMPARE(typed->getData()->link, link);
        QCOMPARE(videoItem->addressHint()->property("warning").toBool(), warning);
        QVERIFY(!videoItem->addressHint()->text().isEmpty());

        // Takes the other way in: the link is in the data before the item is built, and no edit
        // signal is needed for the hint. State and text must match those of the typed address.
        auto* stored = addHotspot<VedioLinkHotspot>(m_scene);
        stored->editData()->link = link;
        QScopedPointer<HotspotItemWidget> storedItem(unfoldedItem(stored));
        const QLabel* hint = qobject_cast<VideoPhItem*>(storedItem.data())->addressHint();
        QCOMPARE(hint->property("warning").toBool(), warning);
        QCOMPARE(hint->text(), videoItem->addressHint()->text());
    }

    // With a local file, changing the flag rewrites the code. A code typed by the user names no
    // local file, so it has to stay as it is letter for letter.
    void panoramicFlagKeepsATypedCode()
    {
        auto* video = addHotspot<VedioLinkHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(video));
        auto* videoItem = qobject_cast<VideoPhItem*>(item.data());
        videoItem->codeEdit()->setPlainText(QStringLiteral("<iframe src='https://example.org/v'></iframe>"));
        videoItem->panoramicBox()->setChecked(true);
        QVERIFY(video->getData()->isPanoVideo);
        QCOMPARE(video->getData()->code, QStringLiteral("<iframe src='https://example.org/v'></iframe>"));
        // Moving to the local source does not make the typed code a local video either, so
        // clearing the flag must not rebuild it.
        videoItem->sourceBox()->setCurrentIndex(0);
        videoItem->panoramicBox()->setChecked(false);
        QCOMPARE(video->getData()->code, QStringLiteral("<iframe src='https://example.org/v'></iframe>"));
    }

    // The code holds a full path, which is wrong once the project lies elsewhere. Building the
    // item puts the file name under the current project's Video folder and stores the result:
    // "/old/tour/Video/a b.mp4" becomes "a b.mp4" in this tour. No such file is written here, so
    // the rewriting does not depend on it being there.
    void movedProjectRewritesTheVideoCode()
    {
        auto* video = addHotspot<VedioLinkHotspot>(m_scene);
        video->editData()->localVideo = true;
        video->editData()->code = LocalVideoCode::build(QStringLiteral("/old/tour/Video/a b.mp4"), true);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(video));
        const QString moved = m_dir.path() + QStringLiteral("/tour/Video/a b.mp4");
        QCOMPARE(qobject_cast<VideoPhItem*>(item.data())->videoPathLabel()->text(), moved);
        QCOMPARE(video->getData()->code, LocalVideoCode::build(moved, true));
    }

    void deletingAVideoQueuesOnlyItsOwnUnsharedFile()
    {
        const QString folder = m_dir.path() + QStringLiteral("/tour/Video");
        auto* first = addHotspot<VedioLinkHotspot>(m_scene);
        first->editData()->localVideo = true;
        // The attribute is in upper case so that finding the path in the code does not depend on
        // how it is written.
        first->editData()->code = LocalVideoCode::build(folder + QStringLiteral("/Shared.MP4"), false).replace("src=", "SRC=");
        auto* second = addHotspot<VedioLinkHotspot>(m_scene);
        second->editData()->localVideo = true;
        // The same file in a differently built code. The two must be matched by path, as their
        // texts differ.
        second->editData()->code = LocalVideoCode::build(folder + QStringLiteral("/Shared.MP4"), true);
        auto* outside = addHotspot<VedioLinkHotspot>(m_scene);
        outside->editData()->localVideo = true;

        QScopedPointer<HotspotItemWidget> firstItem(unfoldedItem(first));
        QScopedPointer<HotspotItemWidget> outsideItem(unfoldedItem(outside));
        QSignalSpy asked(firstItem.data(), &HotspotItemWidget::sigDeleteItem);
        firstItem->findChild<QPushButton*>(QStringLiteral("pbDel"))->click();
        QCOMPARE(asked.count(), 1);
        // The click works out which files may go and this call hands them over. The list is empty,
        // as deleting the file would break the second hotspot.
        QCOMPARE(firstItem->takeMediaToDelete(), QStringList());  // the second still uses it
        // Takes the hotspot out of the scene without destroying it, so the test deletes it further
        // down. A second click then works the list out again and finds no other user.
        m_scene->removeHotspotById(second->getId());
        firstItem->findChild<QPushButton*>(QStringLiteral("pbDel"))->click();
        QCOMPARE(firstItem->takeMediaToDelete(), QStringList(folder + QStringLiteral("/Shared.MP4")));
        delete second;

        // A code that names a file outside the Video folder (typed after the
        // form was filled) never queues that file.
        outside->editData()->code = LocalVideoCode::build(folder + QStringLiteral("/../x.mp4"), false);
        // The path begins with the Video folder's own text, but its ".." leads to x.mp4 beside
        // that folder. Comparing only the beginning of the path would queue it.
        outsideItem->findChild<QPushButton*>(QStringLiteral("pbDel"))->click();
        QCOMPARE(outsideItem->takeMediaToDelete(), QStringList());
    }

    void removedHotspotsFilesSkipThoseAnotherHotspotShows_data()
    {
        // The path is relative to the tour. The text "<removed>" stands for the hotspot's id,
        // which is known only once the test has added it.
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("listedBefore");
        QTest::addColumn<bool>("queued");
        QTest::addRow("video another video shows") << "Video/shared.mp4" << false << false;
        // A folder counts as used when a file anywhere inside it is shown, so the whole of it is
        // kept.
        QTest::addRow("folder holding another's video") << "Video" << false << false;
        QTest::addRow("PDF a PDF hotspot shows") << "PDF/guide.pdf" << false << false;
        QTest::addRow("video nobody shows") << "Video/alone.mp4" << false << true;
        QTest::addRow("the removed album's own folder") << "Photo/<removed>" << false << true;
        // The path is in the list beforehand and must be there once afterwards, not twice.
        QTest::addRow("listed already") << "Video/alone.mp4" << true << true;
    }

    void removedHotspotsFilesSkipThoseAnotherHotspotShows()
    {
        QFETCH(QString, relative);
        QFETCH(bool, listedBefore);
        QFETCH(bool, queued);
        const QString tour = m_dir.path() + QStringLiteral("/tour/");
        QVERIFY(writeFile(tour + "Video/shared.mp4", "v") && writeFile(tour + "Video/alone.mp4", "v"));
        QVERIFY(writeFile(tour + "PDF/guide.pdf", "%PDF"));
        // The video hotspot is placed in another scene, so the search for other users has to cover
        // the whole project and not only the scene of the removed hotspot.
        SceneManage* other = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
        auto* video = addHotspot<VedioLinkHotspot>(other);
        video->editData()->localVideo = true;
        video->editData()->code = LocalVideoCode::build(tour + "Video/shared.mp4", true);
        auto* pdf = addHotspot<PdfHotspot>(m_scene);
        // A PDF hotspot names its file through its link and not through a video code, so both ways
        // of naming a file have to be looked at.
        pdf->editData()->link = tour + "PDF/guide.pdf";
        // The removed hotspot has left its scene already.
        auto* removed = addHotspot<AlbumPhotoHotspot>(m_scene);
        m_scene->removeHotspotById(removed->getId());

        // For an id of 12, "Photo/<removed>" becomes "Photo/12" under the tour. Cleaning gives the
        // path one fixed spelling, which the exact comparison in the list relies on.
        const QString path = QDir::cleanPath(
            tour + QString(relative).replace(QStringLiteral("<removed>"), QString::number(removed->getId())));
        ProjectManger* project = ProjectManger::instance();
        if (listedBefore)
            project->addDeletePath(path);
        HotspotFileUse::queueFilesOfRemovedHotspot({path}, removed);
        // Counting instead of asking whether the path is contained also catches an entry added
        // twice.
        QCOMPARE(project->m_deletePaths.count(path), queued ? 1 : 0);
        // Out of the scene, the hotspot belongs to the test. It is deleted only after the call
        // that was given it.
        delete removed;
    }
};

// The test class is declared in this source file and not in a header, so its moc output has to be
// included after it.
ZLV_TEST_MAIN(TestHotspotMedia)
#include "tst_hotspotmedia.moc"
