/*
 * Pins down how a scene record and its SceneManage behave inside a project: default values, sister
 * families, hotspot lookup and removal, the choice of thumbnail, and paths. Each test changes its
 * records or scenes directly and reads the result back from them or from the ProjectManger
 * singleton. Scene ids come from a counter that runs through the whole process, so the test of the
 * defaults has to stay the first slot. The cleanup slot calls releaseAll after each test function
 * and each data row.
 */
#include "groupmanger.h"
#include "projectmanger.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using namespace scenefixture;

class TestSceneManage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { releaseAll(); }

    void firstRecordOfTheRunHasTheDefaults();
    void sisterFamilyTexts();
    void sisterLookupOutsideTheList();
    void findHotspotIgnoresLowIds();
    void switchHotspotLeavesTheIndexWhenTakenOut_data();
    void switchHotspotLeavesTheIndexWhenTakenOut();
    void removingAnAbsentHotspotGivesFalseWithoutSignal();
    void thumbnailDecidesTheImageNaming_data();
    void thumbnailDecidesTheImageNaming();
    void scenePaths();
};

void TestSceneManage::firstRecordOfTheRunHasTheDefaults()
{
    // Qt Test runs the slots in the order they are declared, and this one needs the first
    // SCENE_DATA of the process: a record built earlier would already have taken 1001.
    SCENE_DATA d;
    QCOMPARE(d.id, 1001);
    QCOMPARE(d.groupId, 101);
    QCOMPARE(d.miTilt, -90);
    QCOMPARE(d.maTilt, 90);
    QCOMPARE(d.miPan, 0);
    QCOMPARE(d.maPan, 360);
    QCOMPARE(d.initPan, 180.0);
    QCOMPARE(d.initTilt, 0.0);
    QCOMPARE(d.initFov, 120.0);
    QCOMPARE(d.lng, 121.48);
    QCOMPARE(d.lat, 31.22);
    QCOMPARE(d.markerIcon, QStringLiteral("map_02.png"));
    QCOMPARE(d.scaleWidth, 1.0);
    QCOMPARE(d.scaleHeight, 1.0);
    QCOMPARE(d.mapWidthInZLV, 2000.0);
    QCOMPARE(d.mapHeightInZLV, 2000.0);
    QVERIFY(d.valid);
    QCOMPARE(d.effect, -1);
    QCOMPARE(SCENE_DATA().id, 1002);
}

void TestSceneManage::sisterFamilyTexts()
{
    SceneManage* a = makeScene("Hall");
    SceneManage* b = makeScene("Night");
    SceneManage* c = makeScene("Dawn");
    a->addSister(b, false);
    a->setSisterSwitch("edited");
    a->addSister(c, false);

    QCOMPARE(a->getSisterItem(), QStringLiteral("Hall"));
    QCOMPARE(a->getSisterSwitch(), QStringLiteral("edited")); // the second call leaves a's texts
    QCOMPARE(b->getSisterMainId(), a->getSceneId());
    QCOMPARE(c->getSisterMainId(), a->getSceneId());
    QCOMPARE(b->getSisterItem(), QStringLiteral("Night"));
    QCOMPARE(c->getSisterItem(), QStringLiteral("Dawn"));
    QVERIFY(a->isMainScene());
    QVERIFY(!b->isMainScene());

    // Clearing from the main scene dissolves the whole family: b and c become main scenes again
    // and lose their texts as well.
    a->clearSisters();
    for (SceneManage* s : {a, b, c}) {
        QVERIFY(s->isMainScene());
        QVERIFY(s->getSisterItem().isEmpty());
    }
    QVERIFY(a->getSisterSwitch().isEmpty());
    QVERIFY(!a->hasSisters());

    // A fresh family gets the translated default caption.
    a->addSister(b, false);
    QCOMPARE(a->getSisterSwitch(), SceneManage::tr("Sister Scene Switching"));

    // Loading keeps the stored texts and main id.
    SceneManage* d = makeScene("Stored");
    // 4242 differs from a's id, so the check below tells a kept main id from one that addSister
    // filled in; the true flag is what keeps it.
    d->setSisterMainId(4242);
    d->setSisterItem("stored item");
    a->addSister(d, true);
    QCOMPARE(d->getSisterMainId(), 4242);
    QCOMPARE(d->getSisterItem(), QStringLiteral("stored item"));
}

void TestSceneManage::sisterLookupOutsideTheList()
{
    SceneManage* a = makeScene("a");
    SceneManage* b = makeScene("b");
    a->addSister(b, false);
    QCOMPARE(a->getSisterScene(0), b);
    // Index 0 is the first added sister, not a itself. With one sister, 1 lies just past the end
    // and -1 before the start, and both give null instead of reading outside the list.
    QCOMPARE(a->getSisterScene(1), nullptr);
    QCOMPARE(a->getSisterScene(-1), nullptr);
    QCOMPARE(a->currentSister(), a);
}

void TestSceneManage::findHotspotIgnoresLowIds()
{
    SceneManage* scene = makeScene("s");
    auto* text = new TextExplainHotspot;
    scene->addHotPoint(text);
    const int id = text->getId();
    QVERIFY(id >= 10001);
    QCOMPARE(scene->findHotspot(id), text);
    QVERIFY(scene->hasHotspot(id));
    // Ids up to 9999 are no hotspot ids, even when a record carries one.
    text->editHotspotData()->id = 9999;
    // The hotspot is still in the scene and its record does say 9999, so the null comes from the
    // id limit and not from a failed search.
    QCOMPARE(scene->findHotspot(9999), nullptr);
    QCOMPARE(scene->findHotspot(123456), nullptr);
}

void TestSceneManage::switchHotspotLeavesTheIndexWhenTakenOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("removeHotspot") << "pointer";
    QTest::newRow("removeHotspotById") << "id";
    QTest::newRow("clearHotspots") << "clear";
}

void TestSceneManage::switchHotspotLeavesTheIndexWhenTakenOut()
{
    QFETCH(QString, how);
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    SceneManage* holder = makeScene("holder");
    SceneManage* target = makeScene("target");
    root->addScene(holder);
    root->addScene(target);

    // The spy exists before the switch is added, so it counts both changes: 1 after adding, 2
    // after taking out. Clearing a single hotspot must therefore signal once too.
    QSignalSpy count(holder, &SceneManage::sigHPCountChange);
    TrunsSceneHotspot* hp = addSwitch(holder, target);
    QCOMPARE(hp->getOwnerScene(), holder);
    QCOMPARE(project->hotspotsToScene(target->getSceneId()), QList<TrunsSceneHotspot*>{hp});
    QCOMPARE(count.count(), 1);

    if (how == "pointer")
        QVERIFY(holder->removeHotspot(hp));
    else if (how == "id")
        QVERIFY(holder->removeHotspotById(hp->getId()));
    else
        holder->clearHotspots();
    QCOMPARE(count.count(), 2);
    QCOMPARE(holder->getHotspotCount(), 0);
    QVERIFY(project->hotspotsToScene(target->getSceneId()).isEmpty());

    // The hotspot is gone for good; deleting the target must not reach it.
    delete hp;
    // Taking out does not delete in any of the three ways, so the test deletes hp itself. An index
    // entry left behind would now be a dangling pointer when the target's switches are looked up.
    QVERIFY(root->deleteScene(target, false, true));
}

void TestSceneManage::removingAnAbsentHotspotGivesFalseWithoutSignal()
{
    SceneManage* scene = makeScene("s");
    auto* stranger = new TextExplainHotspot;
    QSignalSpy count(scene, &SceneManage::sigHPCountChange);
    QVERIFY(!scene->removeHotspot(stranger));
    QVERIFY(!scene->removeHotspot(nullptr));
    QVERIFY(!scene->removeHotspotById(stranger->getId()));
    QCOMPARE(count.count(), 0);
    delete stranger;
}

void TestSceneManage::thumbnailDecidesTheImageNaming_data()
{
    QTest::addColumn<bool>("newFile");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<int>("naming");
    QTest::addColumn<int>("width");   // tells which file was read

    QTest::newRow("only old name") << false << true << int(ProjectManger::ImageNamingOld) << 20;
    QTest::newRow("both names") << true << true << int(ProjectManger::ImageNamingNew) << 10;
    QTest::newRow("none") << false << false << int(ProjectManger::ImageNamingUnknown) << 0;
}

void TestSceneManage::thumbnailDecidesTheImageNaming()
{
    QFETCH(bool, newFile);
    QFETCH(bool, oldFile);
    QFETCH(int, naming);
    QFETCH(int, width);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    resetProject(dir.path());
    ProjectManger* project = ProjectManger::instance();
    // The decision is kept in the project, so the row starts from unknown and the value read
    // afterwards comes from getThumbnail.
    project->m_imageNaming = ProjectManger::ImageNamingUnknown;
    SceneManage* scene = makeScene("s");
    const QString folder = dir.path() + QStringLiteral("/Scene/%1").arg(scene->getSceneId());
    QVERIFY(QDir().mkpath(folder));
    if (newFile) {
        QImage img(10, 5, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(folder + "/thumbnail.jpg"));
    }
    if (oldFile) {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // The missing letter belongs to the old file name; correcting it here would leave the old
        // naming untested.
        QVERIFY(img.save(folder + "/thumbail.jpg"));
    }

    const QPixmap thumb = scene->getThumbnail();
    QCOMPARE(project->m_imageNaming, naming);
    // With both files present the width is 10, the new file's; 20 would mean that the old one was
    // read. Without either, the pixmap is null and its width 0.
    QCOMPARE(thumb.width(), width);
    QCOMPARE(thumb.isNull(), width == 0);
}

void TestSceneManage::scenePaths()
{
    resetProject(QStringLiteral("/data/my tour"));
    SceneManage* scene = makeScene("s");
    scene->editData()->id = 1005;
    QCOMPARE(scene->scenePath(true), QStringLiteral("./Scene/1005"));
    QCOMPARE(scene->scenePath(false), QStringLiteral("file:///data/my%20tour/Scene/1005"));
    // The space is written as %20 only in the URL form; turning the URL back into a local path
    // must give what sceneFolder returns.
    QCOMPARE(QUrl(scene->scenePath(false)).toLocalFile(), QStringLiteral("/data/my tour/Scene/1005"));
    QCOMPARE(scene->sceneFolder(), QStringLiteral("/data/my tour/Scene/1005"));
}

ZLV_TEST_MAIN(TestSceneManage)
#include "tst_scenemanage.moc"
