/*
 * Sets, replaces and deletes the floor plan picture of a scene group in a real project folder,
 * then checks both the plan's fields in memory and the files on disk. Every test starts with an
 * empty Map folder, two new groups and a separate folder of pictures to choose from. A picture's
 * size serves as its identity: where two pictures could be mixed up they differ in width or
 * height, so the size read back from a path tells which one it holds. A replaced or deleted
 * picture is only queued in the project's m_deletePaths and stays on disk until deletePendingPaths
 * runs, so several tests look at the queue and the folder separately.
 */
#include "floorplanstore.h"
#include "groupmanger.h"
#include "hostilepictures.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectmanger.h"
#include "projecttesthelpers.h"
#include "stopatrename.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "zlvtestmain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

using namespace scenefixture;

namespace {

// Gives the editable data, not a copy, so a test can also write to it to set up a state such as
// two groups naming one file.
MapData* planOf(GroupManger* group)
{
    return group->getPlanMap()->editMapData();
}

// A file that is missing or cannot be decoded gives a null image of size 0 x 0, so the comparison
// fails instead of the test crashing.
QSize pictureSizeAt(const QString& path)
{
    return QImage(path).size();
}

} // namespace

// The floor plans of scene groups: their pictures in the Map folder and the
// radars of the scenes on them.
class TestFloorPlanStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choosingCopiesThePictureAndNamesThePlan();
    void replacingQueuesTheOldPictureOnly();
    void aPictureThatCannotBeReadChangesNothing();
    void aRefusedPictureSaysWhyAndChangesNothing_data();
    void aRefusedPictureSaysWhyAndChangesNothing();
    void aFileSharedWithAnotherGroupIsNeverOverwrittenNorDeleted();
    void deletingThenChoosingTheSameNameKeepsTheNewPicture();
    void radarsReachTheSavedFile();
    void theUsersFilesInTheMapFolderAreNeverWrittenOver_data();
    void theUsersFilesInTheMapFolderAreNeverWrittenOver();
    void aKillDuringASameNameReplacementLeavesAPlan();

private:
    QString picture(const QString& name, int width, int height, Qt::GlobalColor colour = Qt::darkCyan);

    // One folder for the whole run. Subfolders made directly in it, such as "again", outlive a
    // single test, so tests sharing one use different file names in it.
    QTemporaryDir m_dir;
    QString m_projectDir;
    // Where the user's own pictures lie before they are chosen. It is outside the project, so a
    // plan found under Map must have been copied there.
    QString m_outside;
    GroupManger* m_house = nullptr;
    GroupManger* m_garden = nullptr;
};

void TestFloorPlanStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestFloorPlanStore::init()
{
    // Static, so that it keeps counting over all tests and data rows: the first gets project1 and
    // chosen1, the next project2 and chosen2. No test then finds files left by an earlier one.
    static int round = 0;
    m_projectDir = m_dir.filePath(QStringLiteral("project%1").arg(++round));
    // Uses the number already raised in the line above; raising it again here would pair project1
    // with chosen2.
    m_outside = m_dir.filePath(QStringLiteral("chosen%1").arg(round));
    QVERIFY(QDir().mkpath(m_projectDir + QStringLiteral("/Map")));
    QVERIFY(QDir().mkpath(m_outside));
    // This folder is the root that the tests expect planPath to build on, as in
    // project1/Map/plan.png.
    resetProject(m_projectDir);
    m_house = makeGroup();
    m_garden = makeGroup();
}

void TestFloorPlanStore::cleanup()
{
    releaseAll();
}

// Writes a plain picture into the folder of chosen files and returns its path; the ending of the
// name decides the format. A second call with the same name in one test writes over the first
// file, so a test that needs both at once makes another folder.
QString TestFloorPlanStore::picture(const QString& name, int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(colour);
    const QString path = m_outside + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

void TestFloorPlanStore::choosingCopiesThePictureAndNamesThePlan()
{
    QSize size;
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("my.plan.png"), 400, 200),
                                       FloorPlanStore::ChooseNaming, &size));
    QCOMPARE(size, QSize(400, 200));
    const MapData* plan = planOf(m_house);
    // ChooseNaming cuts the name at the first dot, so my.plan.png gives "my", while the file keeps
    // its full name. A name with two dots is used to tell this from cutting at the last one, which
    // would give "my.plan".
    QCOMPARE(plan->name, QStringLiteral("my"));
    QCOMPARE(plan->file, QStringLiteral("my.plan.png"));
    QCOMPARE(plan->width, 400.0);
    QCOMPARE(plan->height, 200.0);
    QCOMPARE(FloorPlanStore::planPath(m_house), m_projectDir + QStringLiteral("/Map/my.plan.png"));
    QCOMPARE(pictureSizeAt(FloorPlanStore::planPath(m_house)), QSize(400, 200));
    // A first picture replaces nothing, so nothing may be queued for deletion.
    QVERIFY(ProjectManger::instance()->m_deletePaths.isEmpty());
}

void TestFloorPlanStore::replacingQueuesTheOldPictureOnly()
{
    ProjectManger* project = ProjectManger::instance();
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("old.png"), 40, 20), FloorPlanStore::ChooseNaming));
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("my.plan.png"), 80, 60),
                                       FloorPlanStore::ReplaceNaming));
    // With ReplaceNaming the plan takes the whole file name, ending included, unlike the "my" that
    // ChooseNaming makes of the same file.
    QCOMPARE(planOf(m_house)->name, QStringLiteral("my.plan.png"));
    QCOMPARE(planOf(m_house)->file, QStringLiteral("my.plan.png"));
    // Comparing the whole list also shows that the new picture is not queued and the old one is
    // queued just once.
    QCOMPARE(project->m_deletePaths, QStringList{m_projectDir + QStringLiteral("/Map/old.png")});

    // The same name again: the new picture takes a name of its own, and the
    // one the saved project names stays until a save no longer names it.
    const QString again = m_dir.filePath(QStringLiteral("again"));
    QDir().mkpath(again);
    QImage(30, 90, QImage::Format_RGB32).save(again + QStringLiteral("/my.plan.png"));
    QVERIFY(FloorPlanStore::setPicture(m_house, again + QStringLiteral("/my.plan.png"), FloorPlanStore::ReplaceNaming));
    // Spelled out by hand, because planPath now gives the new picture's path.
    const QString earlier = m_projectDir + QStringLiteral("/Map/my.plan.png");
    QVERIFY(FloorPlanStore::planPath(m_house) != earlier);
    QCOMPARE(pictureSizeAt(FloorPlanStore::planPath(m_house)), QSize(30, 90));
    QCOMPARE(pictureSizeAt(earlier), QSize(80, 60));
    QCOMPARE(planOf(m_house)->height, 90.0);
    // Only membership is checked here, since old.png from the first replacement is still in the
    // queue as well.
    QVERIFY(project->m_deletePaths.contains(earlier));
    QVERIFY(!project->m_deletePaths.contains(FloorPlanStore::planPath(m_house)));
    // The partial file of a copy must be gone once the picture has its final name.
    QVERIFY(!QFile::exists(FloorPlanStore::planPath(m_house) + QStringLiteral(".part")));
}

void TestFloorPlanStore::aPictureThatCannotBeReadChangesNothing()
{
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("good.png"), 40, 20), FloorPlanStore::ChooseNaming));
    const QString broken = m_outside + QStringLiteral("/good.png.txt");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes the buffered text to disk; before that setPicture could find an empty file.
    file.close();
    // Both ways of naming run against the same plan, so anything the first refusal changed would
    // also show in the second round.
    for (auto naming : {FloorPlanStore::ChooseNaming, FloorPlanStore::ReplaceNaming}) {
        QString error;
        QVERIFY(!FloorPlanStore::setPicture(m_house, broken, naming, nullptr, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(planOf(m_house)->file, QStringLiteral("good.png"));
        QCOMPARE(planOf(m_house)->width, 40.0);
        QVERIFY(ProjectManger::instance()->m_deletePaths.isEmpty());
        QVERIFY(!QFile::exists(m_projectDir + QStringLiteral("/Map/good.png.txt")));
    }
    // A path with no file behind it is refused too, here without asking for the size or the error
    // text.
    QVERIFY(!FloorPlanStore::setPicture(m_house, m_outside + QStringLiteral("/missing.png"),
                                        FloorPlanStore::ReplaceNaming));
    QCOMPARE(pictureSizeAt(FloorPlanStore::planPath(m_house)), QSize(40, 20));
}

void TestFloorPlanStore::aRefusedPictureSaysWhyAndChangesNothing_data()
{
    // A row holds the bytes of the chosen file, whether that file is written at all, and a piece
    // of the message the user must get.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("why");
    // Small files whose headers claim sizes no plan is read at: refused
    // before anything is decoded.
    QTest::newRow("PNG of 20000 x 8000") << hostilepictures::pngClaiming(20000, 8000) << true << "20000 x 8000";
    QTest::newRow("JPEG of 40000 x 20000") << hostilepictures::jpegClaiming(40000, 20000) << true << "40000 x 20000";
    QTest::newRow("truncated JPEG") << hostilepictures::truncatedJpeg(400, 200) << true << "damaged or incomplete";
    // A PNG copy cut short: its header reads well, its pixels do not.
    QImage noise(400, 200, QImage::Format_RGB32);
    // Uneven pixels compress badly, so half of the PNG's bytes ends well inside the pixel data and
    // not in the header. Pixel (3, 2), for example, gets red 21 + 26 = 47, green 6 and blue 3 ^ 2
    // = 1.
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open before the image is saved into it; the && keeps that order.
    QVERIFY(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG"));
    QTest::newRow("truncated PNG") << png.left(png.size() / 2) << true << "damaged or incomplete";
    QTest::newRow("not a picture") << QByteArray("no picture here") << true << "not a picture the program can read";
    // The content is unused here: with exists false the test writes no file and passes a path to
    // nothing.
    QTest::newRow("removed after the choice") << QByteArray() << false << "the file is gone";
}

void TestFloorPlanStore::aRefusedPictureSaysWhyAndChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, why);
    // A good plan comes first, so that there is something a refused picture could damage.
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("good.png"), 40, 20), FloorPlanStore::ChooseNaming));
    // The JPEG rows are stored under this .png name too, so the reason must come from the bytes.
    // Each row has its own folder from init, so no huge.png of an earlier row exists when the row
    // expects the file to be gone.
    const QString chosen = m_outside + QStringLiteral("/huge.png");
    if (exists)
        QVERIFY(hostilepictures::write(chosen, content));

    QString error;
    QVERIFY(!FloorPlanStore::setPicture(m_house, chosen, FloorPlanStore::ReplaceNaming, nullptr, &error));
    QVERIFY2(error.contains(why), qPrintable(error));
    QCOMPARE(planOf(m_house)->file, QStringLiteral("good.png"));
    QCOMPARE(planOf(m_house)->width, 40.0);
    QVERIFY(ProjectManger::instance()->m_deletePaths.isEmpty());
    // The full listing shows that a refusal leaves neither a copy nor a partial file beside the
    // old plan.
    QCOMPARE(QDir(m_projectDir + QStringLiteral("/Map")).entryList(QDir::Files), QStringList{"good.png"});
}

void TestFloorPlanStore::aFileSharedWithAnotherGroupIsNeverOverwrittenNorDeleted()
{
    ProjectManger* project = ProjectManger::instance();
    QVERIFY(FloorPlanStore::setPicture(m_garden, picture(QStringLiteral("plan.png"), 40, 20), FloorPlanStore::ChooseNaming));
    // Kept as text, to check the garden's file after the house has been changed several times.
    const QString gardenPath = FloorPlanStore::planPath(m_garden);

    // Another picture of the same name for the house: it takes the clash name.
    const QString other = m_dir.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    QImage big(90, 30, QImage::Format_RGB32);
    big.fill(Qt::red);
    big.save(other + QStringLiteral("/plan.png"));
    QVERIFY(FloorPlanStore::setPicture(m_house, other + QStringLiteral("/plan.png"), FloorPlanStore::ChooseNaming));
    QVERIFY(planOf(m_house)->file != QLatin1String("plan.png"));
    // Only the start and the end of the clash name are fixed; what stands between them is left
    // open.
    QVERIFY(planOf(m_house)->file.startsWith(QLatin1String("plan_")));
    QVERIFY(planOf(m_house)->file.endsWith(QLatin1String(".png")));
    QCOMPARE(pictureSizeAt(gardenPath), QSize(40, 20));
    QCOMPARE(pictureSizeAt(FloorPlanStore::planPath(m_house)), QSize(90, 30));

    // Two groups naming one file (as a project file may have them): neither
    // a replacement nor a deletion by one of them queues it.
    planOf(m_house)->file = QStringLiteral("plan.png");
    // The house drops plan.png for new.png, but the garden still names plan.png, so it must stay
    // out of the queue.
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("new.png"), 20, 20), FloorPlanStore::ReplaceNaming));
    QVERIFY(!project->m_deletePaths.contains(gardenPath));
    // The replacement gave the house new.png, so the shared name has to be set again before the
    // deletion is tried.
    planOf(m_house)->file = QStringLiteral("plan.png");
    FloorPlanStore::deletePlan(m_house);
    QVERIFY(planOf(m_house)->file.isEmpty());
    QVERIFY(!project->m_deletePaths.contains(gardenPath));
    // Carries out the queued deletions, so the next check covers the disk and not just the list.
    project->deletePendingPaths();
    QCOMPARE(pictureSizeAt(gardenPath), QSize(40, 20));
}

void TestFloorPlanStore::deletingThenChoosingTheSameNameKeepsTheNewPicture()
{
    ProjectManger* project = ProjectManger::instance();
    SceneManage* attic = makeScene(QStringLiteral("attic"));
    m_house->addScene(attic);
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("plan.png"), 40, 20), FloorPlanStore::ChooseNaming));
    // Places a radar so that deletePlan has an exit_flag to clear; otherwise the check below could
    // pass without it doing anything.
    FloorPlanStore::placeRadar(attic, 0.5, 0.5, QSizeF(400, 200));
    FloorPlanStore::deletePlan(m_house);
    QVERIFY(!attic->getData()->exit_flag);
    QCOMPARE(planOf(m_house)->width, 0.0);
    QCOMPARE(project->m_deletePaths, QStringList{m_projectDir + QStringLiteral("/Map/plan.png")});

    // The deleted plan is still the saved project's until the next save.
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("plan.png"), 60, 20, Qt::blue),
                                       FloorPlanStore::ChooseNaming));
    const QString deleted = m_projectDir + QStringLiteral("/Map/plan.png");
    QVERIFY(FloorPlanStore::planPath(m_house) != deleted);
    // The deleted 40 x 20 picture must still be intact after a 60 x 20 one of the same name was
    // chosen. Had the new one taken its path, the queued deletion would later remove the plan in
    // use.
    QCOMPARE(pictureSizeAt(deleted), QSize(40, 20));
    QCOMPARE(project->m_deletePaths, QStringList{deleted});
    // Now the queued file goes, and only the new picture is left for the group.
    project->deletePendingPaths();
    QCOMPARE(pictureSizeAt(FloorPlanStore::planPath(m_house)), QSize(60, 20));
    QVERIFY(!QFileInfo::exists(deleted));
}

void TestFloorPlanStore::radarsReachTheSavedFile()
{
    SceneManage* attic = makeScene(QStringLiteral("attic"));
    SceneManage* cellar = makeScene(QStringLiteral("cellar"));
    m_house->addScene(attic);
    m_house->addScene(cellar);
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("plan.png"), 400, 200), FloorPlanStore::ChooseNaming));
    // The size given here, 1000 x 500, differs from the picture's 400 x 200 on purpose. The saved
    // group must show the picture's width of 400 and the saved scene the 1000 of this call, so a
    // mix-up of the two would be seen.
    FloorPlanStore::placeRadar(attic, 0.25, 0.75, QSizeF(1000, 500));
    FloorPlanStore::turnRadar(attic, 135.5);
    FloorPlanStore::placeRadar(cellar, 0.5, 0.5, QSizeF(1000, 500));
    // The cellar's radar is placed and removed again, so its saved exit_flag must be false while
    // the attic's is true.
    FloorPlanStore::removeRadar(cellar);

    const QString file = m_projectDir + QStringLiteral("/tour.zlv");
    QVERIFY(projecttest::saveAndWait(file));
    const Json::Value saved = projecttest::parseFile(file);
    // The checks sit inside loops over the saved file and would all be skipped if the group or the
    // scene were absent; this flag makes that a failure.
    bool seen = false;
    for (const Json::Value& group : saved["groups"]) {
        if (group["group_id"].asInt() != m_house->getGroupId())
            continue;
        QCOMPARE(QString::fromStdString(group["src"].asString()), QStringLiteral("plan.png"));
        QCOMPARE(QString::fromStdString(group["group_map_name"].asString()), QStringLiteral("plan"));
        QCOMPARE(group["width"].asDouble(), 400.0);
        for (const Json::Value& scene : group["scenesArr"]) {
            const bool isAttic = scene["sceneId"].asInt() == attic->getSceneId();
            QCOMPARE(scene["exit_flag"].asBool(), isAttic);
            if (!isAttic)
                continue;
            seen = true;
            QCOMPARE(scene["scaleWidth"].asDouble(), 0.25);
            QCOMPARE(scene["scaleHeight"].asDouble(), 0.75);
            QCOMPARE(scene["mapWidthInZLV"].asDouble(), 1000.0);
            QCOMPARE(scene["mapHeightInZLV"].asDouble(), 500.0);
            QCOMPARE(scene["angleInPlan"].asDouble(), 135.5);
        }
    }
    QVERIFY(seen);
}

void TestFloorPlanStore::theUsersFilesInTheMapFolderAreNeverWrittenOver_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("taken"); // false: refused, nothing written
    QTest::newRow("a file no group names") << "file" << true;
    QTest::newRow("a link to a file of the user's") << "file link" << true;
    QTest::newRow("Map is a link to the user's folder") << "folder link" << false;
}

void TestFloorPlanStore::theUsersFilesInTheMapFolderAreNeverWrittenOver()
{
    QFETCH(QString, layout);
    QFETCH(bool, taken);
    // The row's name is part of the folder name, so the rows do not share a folder of the user's.
    const QString users = m_dir.filePath(QStringLiteral("users%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(users));
    // Plain text instead of a picture: any write through to this file changes its bytes.
    QVERIFY(projecttest::writeAll(users + QStringLiteral("/office.png"), "the user's own"));
    const QString map = m_projectDir + QStringLiteral("/Map");
    if (layout == QLatin1String("file")) {
        QVERIFY(projecttest::writeAll(map + QStringLiteral("/office.png"), "the user's own"));
    } else if (layout == QLatin1String("file link")) {
        QVERIFY(QFile::link(users + QStringLiteral("/office.png"), map + QStringLiteral("/office.png")));
    } else {
        // The Map folder made by init must go first, as a link cannot be created under a name
        // already in use.
        QVERIFY(QDir(map).removeRecursively());
        QVERIFY(QFile::link(users, map));
    }

    QString error;
    QCOMPARE(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("office.png"), 40, 20),
                                        FloorPlanStore::ChooseNaming, nullptr, &error),
             taken);
    QCOMPARE(projecttest::readAll(users + QStringLiteral("/office.png")), QByteArray("the user's own"));
    // Hidden files are listed too, so a partial copy written through the linked folder would not
    // go unnoticed.
    QCOMPARE(QDir(users).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("office.png")});
    if (taken) {
        QVERIFY(planOf(m_house)->file != QLatin1String("office.png"));
        QCOMPARE(pictureSizeAt(FloorPlanStore::planPath(m_house)), QSize(40, 20));
        // The link must still be a link: replacing it with a regular file would also count as
        // writing over it.
        QVERIFY(QFileInfo(map + QStringLiteral("/office.png")).isSymLink() || layout == QLatin1String("file"));
    } else {
        QVERIFY(!error.isEmpty());
        QVERIFY(planOf(m_house)->file.isEmpty());
    }
}

void TestFloorPlanStore::aKillDuringASameNameReplacementLeavesAPlan()
{
    QVERIFY(FloorPlanStore::setPicture(m_house, picture(QStringLiteral("plan.png"), 40, 20), FloorPlanStore::ChooseNaming));
    // Taken before any replacement, so each round looks at the original path, whatever name a
    // child run gives its new picture.
    const QString plan = FloorPlanStore::planPath(m_house);
    const QString again = m_dir.filePath(QStringLiteral("again"));
    QVERIFY(QDir().mkpath(again));
    QVERIFY(QImage(30, 90, QImage::Format_RGB32).save(again + QStringLiteral("/plan.png")));

    for (const zlvtest::FileStep kind : {zlvtest::FileStep::Rename, zlvtest::FileStep::Removal}) {
        // There is no upper bound because the number of file steps is not known here. The stop
        // moves one step later each round until a run gets through unstopped: with two renames,
        // rounds 1 and 2 are stopped and round 3 ends the loop.
        for (int stopAt = 1;; ++stopAt) {
            const bool stopped = zlvtest::runStoppingAt(kind, stopAt, [this, &again]() {
                // Run in a child that may be killed: its result cannot reach
                // the test; what counts is what the disk holds, checked below.
                (void)FloorPlanStore::setPicture(m_house, again + QStringLiteral("/plan.png"),
                                                 FloorPlanStore::ReplaceNaming);
            });
            // Read after each stop: the old 40 x 20 or the new 30 x 90 picture is accepted, while
            // a missing or unreadable file gives 0 x 0 and fails.
            const QSize size = pictureSizeAt(plan);
            QVERIFY2(size == QSize(40, 20) || size == QSize(30, 90),
                     qPrintable(QStringLiteral("stopped at step %1: %2 x %3").arg(stopAt).arg(size.width()).arg(size.height())));
            // Tested after the size check, so the picture left by the complete run is checked as
            // well.
            if (!stopped)
                break;
        }
        // The next kind of kill starts from the old plan again.
        QVERIFY(QImage(40, 20, QImage::Format_RGB32).save(plan));
    }
}

ZLV_TEST_MAIN(TestFloorPlanStore)
#include "tst_floorplanstore.moc"
