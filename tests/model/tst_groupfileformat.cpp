/*
 * Checks that groups and their scenes keep their values when written as JSON and read back, and
 * that malformed, repeated or oversized stored values give a usable model instead of stopping the
 * load. The tests build either model objects or JSON elements by hand, pass them through
 * GroupFileFormat or SceneFileFormat, and compare what comes out. One FileReadContext goes through
 * all the group reads of a load and gathers scene ids and errors. Warnings the reader should give
 * are announced to QTest before the read that causes them. Groups and scenes made by a read are
 * handed to keep() before the checks on their contents, and cleanup() then calls releaseAll().
 */
#include "filereadcontext.h"
#include "groupfileformat.h"
#include "groupmanger.h"
#include "mapdata.h"
#include "mapholder.h"
#include "picturesethotspot.h"
#include "projectfilereader.h"
#include "projectmanger.h"
#include "scenefileformat.h"
#include "scenefixture.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvfileutils.h"
#include "zlvjson.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace scenefixture;

namespace {

// Writes the groups as the project file holds them, parses the text back,
// empties the project and reads the groups in again.
QList<GroupManger*> roundTrip(const QList<GroupManger*>& groups, const QString& projectDir,
                              FileReadContext* context)
{
    // All writing is done before resetProject() below, because the groups passed in belong to the
    // very project that is emptied there.
    Json::Value array(Json::arrayValue);
    for (const GroupManger* group : groups)
        array.append(GroupFileFormat::write(group, projectDir));
    // Going through bytes instead of handing the array straight to the reader puts escaping, text
    // encoding and number formatting under test as well.
    Json::Value parsed;
    // A parse failure gives an empty list, which the caller notices by comparing the number of
    // groups.
    if (!ZLVJson::parse(ZLVJson::toStyledBytes(array), &parsed))
        return {};
    resetProject(projectDir);
    QList<GroupManger*> read;
    for (const Json::Value& element : parsed) {
        // The elements are read in array order with the same context, so a hotspot may name a
        // scene of a later group that does not exist yet at this point.
        GroupManger* group = GroupFileFormat::read(element, context);
        ProjectManger::instance()->addGroup(group);
        // The root group belongs to the project and is reused across the reset, so only the other
        // groups are handed to keep().
        if (!group->isRoot())
            keep(group);
        for (SceneManage* scene : group->getScenes())
            keep(scene);
        read.append(group);
    }
    return read;
}

// Builds a scene element with just an id and a bare image name. Everything else is absent, so a
// test sees the reader's defaults for whatever it does not add itself.
Json::Value sceneElement(int id)
{
    Json::Value scene(Json::objectValue);
    scene["sceneId"] = id;
    scene["imageName"] = "pano.jpg";
    return scene;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// rows for the slot of the same name, which then runs once for each row.
class TestGroupFileFormat : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and after every data row, also when a check has failed and
    // left the function early. That is why objects should reach keep() before the first check that
    // may fail.
    void cleanup() { releaseAll(); }

    void writtenGroupsReadBackTheSame();
    void missingViewLimitsAndRadarAngleTakeTheDefaults();
    void namesThatBecomePathsMustBeBare_data();
    void namesThatBecomePathsMustBeBare();
    void invalidOrRepeatedGroupIdsGetAFreshId_data();
    void invalidOrRepeatedGroupIdsGetAFreshId();
    void malformedValuesDoNotStopTheReader();
    void groupMusicIsWrittenAsItsFileName();
    void invalidScenesAreLeftOut();
    void overlongNamesAreCut_data();
    void overlongNamesAreCut();
};

// Fills a scene, a group, a plan map, a switch, a photo hotspot and a sister link with values that
// differ from one another and from the defaults, so that a field that is dropped or swapped with
// its neighbour shows up, such as scaleWidth 0.25 against scaleHeight 0.75.
void TestGroupFileFormat::writtenGroupsReadBackTheSame()
{
    QTemporaryDir dir;
    resetProject(dir.path());
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    GroupManger* group = makeGroup();

    // The quotes here, and the line break and accented letters in the text below, have to be
    // escaped or encoded in JSON and come back unchanged.
    SceneManage* a = makeScene("Lobby \"east\"");
    SCENE_DATA* d = a->editData();
    d->scene_insert_local = 3;
    d->text = QStringLiteral("Ünïcode\ntext");
    d->width = 12000;
    d->height = 6000;
    d->miPan = 20;
    d->maPan = 300;
    d->miTilt = -45;
    d->maTilt = 60;
    d->initPan = 10.5;
    d->initTilt = -3.25;
    d->initFov = 90;
    d->exist_map = true;
    d->lng = 2.35;
    d->lat = 48.85;
    // The angle has to be stored for the Web view values below to survive: an element without
    // RadarAngle gets default Web values instead.
    d->RadarAngle = 33;
    d->scenePanWeb = 1;
    d->sceneTiltWeb = 2;
    d->sceneFovWeb = 3;
    d->exit_flag = true;
    d->scaleWidth = 0.25;
    d->scaleHeight = 0.75;
    d->angleInPlan = 45;
    d->scenePan = 4;
    d->sceneTilt = 5;
    d->sceneFov = 6;
    d->exifLat = 1.5;
    d->exifLng = 2.5;
    d->isLittlePlanetEffect = true;
    d->isAutoMapLoc = true;
    d->initNotRotate = true;
    d->back_music = "a.mp3";
    root->addScene(a);

    SceneManage* head = makeScene("Hall");
    SceneManage* sister = makeScene("Hall at night");
    group->addScene(head);
    group->addScene(sister);
    head->addSister(sister, false);
    group->editData()->introduction = "intro";
    group->editData()->isGlobalIntroduction = true;
    group->editData()->initNotRotate = true;
    group->editData()->group_insert_local = 7;
    group->editData()->group_name = "Ground floor";
    MapData* plan = group->getPlanMap()->editMapData();
    plan->name = "hall.png";
    plan->file = "hall.png";
    // The fraction is there to be lost: 1920.7 comes back as 1920, cut off and not rounded up to
    // 1921.
    plan->width = 1920.7;
    plan->height = 1080;

    // The switch leads from a scene of the root group to one of the other group. Since the root is
    // read first, its target is not loaded yet when the switch is read.
    TrunsSceneHotspot* sw = addSwitch(a, head);
    sw->editData()->targetPan = 77;
    auto* album = new AlbumPhotoHotspot;
    album->addPhoto("p1.jpg");
    head->addHotPoint(album);

    // The new objects are looked up by these ids after the project has been emptied, which works
    // only because scenes and groups keep their stored ids.
    const int aId = a->getSceneId();
    const int headId = head->getSceneId();
    const int sisterId = sister->getSceneId();
    const int groupId = group->getGroupId();

    FileReadContext context;
    const QList<GroupManger*> read = roundTrip({root, group}, dir.path(), &context);
    QCOMPARE(read.size(), 2);
    // Reading the element of the root fills the root group the project already has; it does not
    // create a second one.
    QCOMPARE(read[0], root);
    // The context lists scene ids in reading order: the root's scene first, then the two of the
    // other group.
    QCOMPARE(context.sceneIds, (QList<int>{aId, headId, sisterId}));
    QVERIFY(context.errors.isEmpty());

    GroupManger* g = read[1];
    QCOMPARE(g->getGroupId(), groupId);
    QCOMPARE(g->getData()->parentId, 101);
    QCOMPARE(g->getData()->group_name, QStringLiteral("Ground floor"));
    QCOMPARE(g->getData()->introduction, QStringLiteral("intro"));
    QVERIFY(g->getData()->isGlobalIntroduction);
    QVERIFY(g->getData()->initNotRotate);
    QCOMPARE(g->getData()->group_insert_local, 7);
    const MapData* plan2 = g->getPlanMap()->getMapData();
    QCOMPARE(plan2->name, QStringLiteral("hall.png"));
    QCOMPARE(plan2->file, QStringLiteral("hall.png"));
    QCOMPARE(plan2->width, 1920.0); // read as an integer
    QCOMPARE(plan2->height, 1080.0);

    SceneManage* a2 = root->findScene(aId);
    // The second half matters: were the old scene still in the root group, the comparisons below
    // would compare it with itself and pass whatever the reader did.
    QVERIFY(a2 && a2 != a);
    const SCENE_DATA* r = a2->getData();
    QCOMPARE(r->sceneName, QStringLiteral("Lobby \"east\""));
    QCOMPARE(r->text, QStringLiteral("Ünïcode\ntext"));
    QCOMPARE(r->scene_insert_local, 3);
    QCOMPARE(r->groupId, 101);
    QCOMPARE(r->width, 12000);
    QCOMPARE(r->height, 6000);
    QCOMPARE(r->miPan, 20);
    QCOMPARE(r->maPan, 300);
    QCOMPARE(r->miTilt, -45);
    QCOMPARE(r->maTilt, 60);
    QCOMPARE(r->initPan, 10.5);
    QCOMPARE(r->initTilt, -3.25);
    QCOMPARE(r->initFov, 90.0);
    QVERIFY(r->exist_map);
    QCOMPARE(r->lng, 2.35);
    QCOMPARE(r->lat, 48.85);
    QCOMPARE(r->RadarAngle, 33.0);
    QCOMPARE(r->sceneFovWeb, 3.0);
    QVERIFY(r->exit_flag);
    QCOMPARE(r->scaleWidth, 0.25);
    QCOMPARE(r->scaleHeight, 0.75);
    QCOMPARE(r->angleInPlan, 45.0);
    QCOMPARE(r->sceneFov, 6.0);
    QCOMPARE(r->exifLng, 2.5);
    QVERIFY(r->isLittlePlanetEffect);
    QVERIFY(r->isAutoMapLoc);
    QVERIFY(r->initNotRotate);
    QCOMPARE(r->back_music, QStringLiteral("a.mp3"));
    // This test never sets the image name itself, so the value is compared with the one the
    // original scene carries.
    QCOMPARE(r->imageName, a->getData()->imageName);

    QCOMPARE(a2->getHotspotCount(), 1);
    auto* sw2 = static_cast<TrunsSceneHotspot*>(a2->getHotspots().first());
    // The type is checked before any field that belongs to the switch is read through the cast
    // pointer.
    QCOMPARE(sw2->getType(), 0);
    QCOMPARE(sw2->getData()->targetId, headId);
    QCOMPARE(sw2->getData()->targetPan, 77.0);
    // Both links must lead to the new objects: the owner is the scene just read, and the lookup by
    // target id finds this switch alone, with no entry left over from before the reset.
    QCOMPARE(sw2->getOwnerScene(), a2);
    QCOMPARE(project->hotspotsToScene(headId), QList<TrunsSceneHotspot*>{sw2});

    SceneManage* head2 = g->findScene(headId);
    SceneManage* sister2 = g->findScene(sisterId);
    QVERIFY(head2 && sister2);
    // The sister link is checked from both ends: the head lists the new sister object, and the
    // sister holds the head's id.
    QCOMPARE(head2->getSisters(), QList<SceneManage*>{sister2});
    QCOMPARE(head2->getSisterItem(), QStringLiteral("Hall"));
    QCOMPARE(head2->getSisterSwitch(), head->getSisterSwitch());
    QCOMPARE(sister2->getSisterMainId(), headId);
    QCOMPARE(sister2->getSisterItem(), QStringLiteral("Hall at night"));
    QCOMPARE(head2->getHotspots().first()->getPhotoList(), QStringList{"p1.jpg"});
}

// Reads the same element twice to show that the presence of RadarAngle decides whether the stored
// Web view values count. View limits that are absent become the full range, 0 to 360 and -90 to
// 90.
void TestGroupFileFormat::missingViewLimitsAndRadarAngleTakeTheDefaults()
{
    Json::Value element = sceneElement(1500);
    element["scenePanWeb"] = 5.0;
    element["sceneTiltWeb"] = 6.0;
    element["sceneFovWeb"] = 7.0;
    // A single scene can be read without a context, so null is accepted here.
    SceneManage* scene = SceneFileFormat::read(element, nullptr);
    keep(scene);
    const SCENE_DATA* d = scene->getData();
    QCOMPARE(d->id, 1500);
    QCOMPARE(d->miPan, 0);
    QCOMPARE(d->maPan, 360);
    QCOMPARE(d->miTilt, -90);
    QCOMPARE(d->maTilt, 90);
    QCOMPARE(d->RadarAngle, 0.0);
    // The stored 5, 6 and 7 are passed over because the element has no RadarAngle, and the
    // defaults 180, 0 and 120 take their place.
    QCOMPARE(d->scenePanWeb, 180.0);
    QCOMPARE(d->sceneTiltWeb, 0.0);
    QCOMPARE(d->sceneFovWeb, 120.0);

    // With an angle present the stored Web values are taken one by one: the pan stays 5, while the
    // field of view, now removed, becomes 0 and not the 120 of the case above.
    element["RadarAngle"] = 12.0;
    element.removeMember("sceneFovWeb");
    SceneManage* withAngle = SceneFileFormat::read(element, nullptr);
    keep(withAngle);
    QCOMPARE(withAngle->getData()->RadarAngle, 12.0);
    QCOMPARE(withAngle->getData()->scenePanWeb, 5.0);
    QCOMPARE(withAngle->getData()->sceneFovWeb, 0.0);
}

// An empty expected value means that the reader refuses the stored name. Image and plan names must
// already be bare, while music may be stored as a path and is reduced to its last part.
void TestGroupFileFormat::namesThatBecomePathsMustBeBare_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("image name") << "imageName" << "pano.jpg" << "pano.jpg";
    QTest::newRow("image parent") << "imageName" << "../../outside.jpg" << "";
    // The name is refused whole instead of being shortened to pano.jpg, unlike a music path.
    QTest::newRow("image subfolder") << "imageName" << "sub/pano.jpg" << "";
    QTest::newRow("image backslash") << "imageName" << "..\\pano.jpg" << "";
    QTest::newRow("image dotdot") << "imageName" << ".." << "";
    QTest::newRow("plan name") << "src" << "plan.png" << "plan.png";
    QTest::newRow("plan absolute") << "src" << "/etc/passwd" << "";
    QTest::newRow("plan parent") << "src" << "../Scene" << "";
    QTest::newRow("group music path") << "groupMusic" << "/old/tour/Sound/song.mp3" << "song.mp3";
    // Backslashes separate folders on every platform, so a path stored on Windows also gives
    // song.mp3 when it is read elsewhere.
    QTest::newRow("group music windows") << "groupMusic" << "C:\\tours\\a\\Sound\\song.mp3" << "song.mp3";
    // Taking the last part is not enough by itself: here it is "..", which is refused in turn.
    QTest::newRow("group music dotdot") << "groupMusic" << "/x/.." << "";
    QTest::newRow("scene music path") << "sceneMusic" << "/old/tour/Sound/s.mp3" << "s.mp3";
    QTest::newRow("scene music name") << "sceneMusic" << "s.mp3" << "s.mp3";
}

void TestGroupFileFormat::namesThatBecomePathsMustBeBare()
{
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    // Scene and group are both built for every row, so each field passes through the same
    // GroupFileFormat::read() call and only the place of the stored value changes.
    Json::Value scene = sceneElement(1600);
    Json::Value group(Json::objectValue);
    group["group_id"] = 150;
    const std::string value = stored.toStdString();
    if (field == "imageName")
        scene["imageName"] = value;
    else if (field == "sceneMusic")
        scene["back_music"] = value;
    else if (field == "src")
        group["src"] = value;
    else
        group["back_music"] = value;
    // The member does not exist yet; append() turns the null value that operator[] creates into an
    // array.
    group["scenesArr"].append(scene);

    // This is a check as well as a filter: QTest fails the test if the announced warning never
    // comes. It has to be set up before the read.
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    FileReadContext context;
    GroupManger* read = GroupFileFormat::read(group, &context);
    keep(read);
    // A refused name costs the scene its image or music, not its place in the group.
    QCOMPARE(read->getSceneCount(true), 1);
    SceneManage* s = read->getScenes().first();
    keep(s);

    QString actual;
    if (field == "imageName")
        actual = s->getData()->imageName;
    else if (field == "sceneMusic")
        actual = s->getData()->back_music;
    else if (field == "src")
        actual = read->getPlanMap()->getMapData()->file;
    else
        actual = read->getData()->back_music;
    QCOMPARE(actual, expected);
}

// Each row gives the ids as stored, in reading order, and tells for each whether the group may
// keep it. The first group to use an id keeps it, so of 101, 140, 140 only the last gets a new
// one.
void TestGroupFileFormat::invalidOrRepeatedGroupIdsGetAFreshId_data()
{
    QTest::addColumn<QList<int>>("storedIds");
    QTest::addColumn<QList<bool>>("keepsStoredId");

    QTest::newRow("plain") << QList<int>{101, 130, 131} << QList<bool>{true, true, true};
    QTest::newRow("repeated") << QList<int>{101, 140, 140} << QList<bool>{true, true, false};
    QTest::newRow("root twice") << QList<int>{101, 101} << QList<bool>{true, false};
    QTest::newRow("missing id") << QList<int>{101, 0} << QList<bool>{true, false};
    QTest::newRow("below 101") << QList<int>{101, 100} << QList<bool>{true, false};
    QTest::newRow("negative") << QList<int>{-5} << QList<bool>{false};
}

// Reads the groups one after another into the same project, as a load does, and checks after each
// that it has a unique id and has kept its scene.
void TestGroupFileFormat::invalidOrRepeatedGroupIdsGetAFreshId()
{
    QFETCH(QList<int>, storedIds);
    QFETCH(QList<bool>, keepsStoredId);

    ProjectManger* project = ProjectManger::instance();
    FileReadContext context;
    QSet<int> seen;
    // Each group gets one scene with an id of its own, counted up from 5000. After the increment,
    // nextSceneId - 1 is the scene of the current group and identifies it even when its group id
    // was replaced.
    int nextSceneId = 5000;
    for (int i = 0; i < storedIds.size(); ++i) {
        Json::Value element(Json::objectValue);
        element["group_id"] = storedIds[i];
        element["scenesArr"].append(sceneElement(nextSceneId++));
        if (!keepsStoredId[i])
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid or repeated id"));
        GroupManger* group = GroupFileFormat::read(element, &context);
        project->addGroup(group);
        // The first stored 101 yields the project's own root group, which must not go to keep().
        // Any later group is a new object, even one stored with 101.
        if (!group->isRoot() || i > 0)
            keep(group);
        for (SceneManage* s : group->getScenes())
            keep(s);

        if (keepsStoredId[i])
            QCOMPARE(group->getGroupId(), storedIds[i]);
        // A fresh id must also differ from the ids of the groups read earlier in this row, not
        // just from the repeated one.
        QVERIFY(!seen.contains(group->getGroupId()));
        seen.insert(group->getGroupId());
        QVERIFY(group->getGroupId() > 100);
        // Every group keeps its scenes and reaches the project.
        QCOMPARE(project->findGroup(group->getGroupId()), group);
        QVERIFY(group->hasScene(nextSceneId - 1));
        QCOMPARE(project->findScene(nextSceneId - 1)->getOwner(), group);
    }
    // One scene was stored per group, so equal numbers show that no scene was lost when its group
    // got another id.
    QCOMPARE(project->getSceneCount(), storedIds.size());
}

// Gives nearly every field a value of the wrong kind. A value that cannot be converted falls back
// to zero, false or a fresh id, and the rest of the element is still read.
void TestGroupFileFormat::malformedValuesDoNotStopTheReader()
{
    Json::Value group(Json::objectValue);
    group["group_id"] = "not a number";
    group["group_name"] = Json::Value(Json::arrayValue);
    group["width"] = "wide";
    // A number, but far outside the range of an integer, which is how plan sizes are read; it ends
    // as 0, like the text in width.
    group["height"] = 1e300;
    Json::Value badScene(Json::objectValue);
    badScene["sceneId"] = Json::Value(Json::objectValue);
    // A number where text is expected is converted, so this image name becomes "42" and passes as
    // a bare file name.
    badScene["imageName"] = 42;
    badScene["initPan"] = "north";
    badScene["exist_map"] = "yes";
    badScene["hots"] = Json::Value(Json::objectValue);
    group["scenesArr"].append(badScene);
    // Elements that are not objects still count as scenes with default content, which is why three
    // scenes are expected below.
    group["scenesArr"].append(Json::Value("a scene as text"));
    group["scenesArr"].append(Json::Value(Json::arrayValue));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid or repeated id"));
    FileReadContext context;
    GroupManger* read = GroupFileFormat::read(group, &context);
    keep(read);
    for (SceneManage* s : read->getScenes())
        keep(s);
    // The unreadable id must not turn the group into the root, so the fresh one has to lie above
    // 101.
    QVERIFY(read->getGroupId() > 101);
    QCOMPARE(read->getPlanMap()->getMapData()->width, 0.0);
    QCOMPARE(read->getPlanMap()->getMapData()->height, 0.0);
    QCOMPARE(read->getSceneCount(true), 3);
    const SCENE_DATA* d = read->getScenes().first()->getData();
    QCOMPARE(d->imageName, QStringLiteral("42"));
    QCOMPARE(d->initPan, 0.0);
    QVERIFY(!d->exist_map);

    // Neither an object nor an array: an empty group, not a crash.
    GroupManger* fromText = GroupFileFormat::read(Json::Value("group"), &context);
    keep(fromText);
    QCOMPARE(fromText->getSceneCount(true), 0);
}

// Writing a group can also copy its music into the project's Sound folder. The steps share one
// group and one folder, so each builds on the files left by the step before it.
void TestGroupFileFormat::groupMusicIsWrittenAsItsFileName()
{
    QTemporaryDir project;
    QTemporaryDir elsewhere;
    QVERIFY(QDir().mkpath(project.path() + "/Sound"));
    resetProject(project.path());
    // A separate temporary folder, so that the file lies outside the project and has to be copied
    // in.
    const QString external = elsewhere.path() + "/theme.mp3";
    QFile file(external);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ID3 music");
    file.close();

    GroupManger* group = makeGroup();

    group->editData()->back_music = QString();
    QCOMPARE(GroupFileFormat::write(group, project.path())["back_music"].asString(), std::string());

    // A model value that still is a path to an existing file: copied in,
    // and named as scenes name theirs, with no folder of this machine.
    group->editData()->back_music = external;
    // The result is stored because each write() may touch the disk; the checks on the name and on
    // the copied file belong to this one call.
    const Json::Value copied = GroupFileFormat::write(group, project.path());
    const QString target = project.path() + "/Sound/theme.mp3";
    QCOMPARE(ZLVJson::toQString(copied["back_music"]), QStringLiteral("theme.mp3"));
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("ID3 music"));
    copy.close();

    // The usual case: a bare name of a file already in Sound.
    group->editData()->back_music = "theme.mp3";
    QCOMPARE(ZLVJson::toQString(GroupFileFormat::write(group, project.path())["back_music"]),
             QStringLiteral("theme.mp3"));

    // Another file of that name already in Sound (another group's music)
    // stays as it is: the copy takes a name of its own.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening for writing has emptied the file. The new content is nine bytes long like the old,
    // so the two can be told apart by content but not by size.
    file.write("ID3 newer");
    file.close();
    group->editData()->back_music = external;
    const QString renamed = ZLVJson::toQString(GroupFileFormat::write(group, project.path())["back_music"]);
    // The exact new name is left open: it must only differ from theme.mp3 and contain no folder. A
    // failure prints the name.
    QVERIFY2(renamed != QStringLiteral("theme.mp3") && ZLVFileUtils::isBareFileName(renamed), qPrintable(renamed));
    QFile newer(project.path() + "/Sound/" + renamed);
    QVERIFY(newer.open(QIODevice::ReadOnly));
    QCOMPARE(newer.readAll(), QByteArray("ID3 newer"));
    // Reads the earlier copy once more, to show that the second write did not overwrite it.
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("ID3 music"));
    copy.close();

    // A source that does not exist copies nothing and harms nothing.
    group->editData()->back_music = elsewhere.path() + "/gone.mp3";
    const Json::Value missing = GroupFileFormat::write(group, project.path());
    // The file name is still written although there was nothing to copy, so the group does not
    // lose its setting.
    QCOMPARE(ZLVJson::toQString(missing["back_music"]), QStringLiteral("gone.mp3"));
    QVERIFY(!QFile::exists(project.path() + "/Sound/gone.mp3"));

    // What was written reads back as the same music.
    group->editData()->back_music = "theme.mp3";
    FileReadContext context;
    GroupManger* read = GroupFileFormat::read(GroupFileFormat::write(group, project.path()), &context);
    QCOMPARE(read->getData()->back_music, QStringLiteral("theme.mp3"));
}

// A scene marked as not valid is written as null, and the group writer leaves such results out
// instead of putting a null element into scenesArr.
void TestGroupFileFormat::invalidScenesAreLeftOut()
{
    GroupManger* group = makeGroup();
    SceneManage* kept = makeScene("kept");
    SceneManage* dropped = makeScene("dropped");
    group->addScene(kept);
    group->addScene(dropped);
    dropped->editData()->valid = false;
    QVERIFY(SceneFileFormat::write(dropped).isNull());
    const Json::Value out = GroupFileFormat::write(group, QString());
    QCOMPARE(out["scenesArr"].size(), 1u);
    QCOMPARE(out["scenesArr"][0]["sceneId"].asInt(), kept->getSceneId());
    // The kept scene never had its view limits set, yet they are written out explicitly with their
    // default values.
    QCOMPARE(out["scenesArr"][0]["miPan"].asInt(), 0);
    QCOMPARE(out["scenesArr"][0]["maTilt"].asInt(), 90);
}

// The limit counts whole characters, not UTF-16 units or bytes. The rows use letters of one, two
// and four UTF-8 bytes to tell these ways of counting apart.
void TestGroupFileFormat::overlongNamesAreCut_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    const int limit = SceneFileFormat::NameLengthLimit;
    const QString atLimit(limit, QChar('n'));
    QTest::newRow("at the limit") << atLimit << atLimit;
    QTest::newRow("one over") << atLimit + "x" << atLimit;
    QTest::newRow("a megabyte") << QString(1 << 20, QChar('m')) << QString(limit, QChar('m'));
    // Characters outside the basic plane are two UTF-16 units: none is split.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Every face takes two units, so the expected text has twice as many units as the limit and
    // still counts as exactly at the limit.
    QTest::newRow("wide characters") << face.repeated(limit + 5) << face.repeated(limit);
    const QString accent = QString::fromUtf8("\xC3\xA9");
    // The accents take one unit each, so the face starts on the last allowed unit and ends one
    // beyond it. A cut by units would leave half of it behind.
    QTest::newRow("mixed") << accent.repeated(limit - 1) + face + "abc" << accent.repeated(limit - 1) + face;
}

// Puts the same stored name on a scene and on its group, so each row checks both readers at once.
void TestGroupFileFormat::overlongNamesAreCut()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    Json::Value scene = sceneElement(1700);
    scene["sceneName"] = stored.toStdString();
    Json::Value group(Json::objectValue);
    group["group_id"] = 160;
    group["group_name"] = stored.toStdString();
    group["scenesArr"].append(scene);
    Json::Value root(Json::objectValue);
    root["groups"].append(group);

    const bool cut = expected != stored;
    // The count works on the parsed project, before any model is built. It is 2 for a name that is
    // too long, one for the group and one for the scene.
    QCOMPARE(SceneFileFormat::countOverlongNames(root), cut ? 2 : 0);
    // One warning is announced for each of the two names; for a name within the limit the loop
    // does not run.
    for (int i = 0; cut && i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cut to"));
    FileReadContext context;
    GroupManger* read = GroupFileFormat::read(group, &context);
    keep(read);
    QCOMPARE(read->getSceneCount(true), 1);
    SceneManage* s = read->getScenes().first();
    keep(s);
    QCOMPARE(read->getData()->group_name, expected);
    QCOMPARE(s->getData()->sceneName, expected);
}

// The moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file and not in a header.
ZLV_TEST_MAIN(TestGroupFileFormat)
#include "tst_groupfileformat.moc"
