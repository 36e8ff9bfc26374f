// label: e2e
// timeout: 900
#include "customhotspot.h"
#include "maindlgconfig.h"
#include "pdfhotspot.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "publishrun.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "storetourconfigsources.h"
#include "textexplainhotspot.h"
#include "threadobject.h"
#include "tourconfigwriter.h"
#include "tourfixture.h"
#include "tourscenelist.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"
#include "zlvtestmain.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>

// Publishes a project of two scenes joined by scene switches through the
// real model, scenes page, configuration writer and publish worker, then
// plays the output in headless chromium: player/e2e/publishedtour.test.js
// serves it from 127.0.0.1, and opens it from the disk (file://), checks
// that the first scene's tiles show, clicks the switch and checks that the
// second scene shows at the switch's view.
namespace {

// Angle brackets, a dash and Chinese characters check that the title is escaped and encoded
// properly on its way to the page.
const QString kTitle = QStringLiteral("Walk <through> – 展厅");
// Gives the output folder publish/walk and the page walk.html inside it.
const QString kOutputName = QStringLiteral("walk");

// Plain colours that survive JPEG: the middle of the window tells which
// scene, and which half of it, is shown.
const QColor kFirstColour(220, 40, 40);
// The second scene has a different colour in each half, so the colour in the middle of the window
// also tells where the view points.
const QColor kLeftHalfColour(40, 180, 60);   // pan 0 to 180
const QColor kRightHalfColour(40, 40, 200);  // pan 180 to 360
const QColor kDoorColour(230, 230, 40);
const QColor kPlanetColour(40, 160, 160);

// Paints a panorama in two colours, split at the middle column, and saves it where the scene
// expects its picture. The scene's recorded width and height are set to match. Returns false as
// soon as one of the three files cannot be saved.
bool savePanorama(SceneManage* scene, const QSize& size, const QColor& left, const QColor& right)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), left);
    // Taking the rest of the width, and not half of it again, leaves no unpainted column when the
    // width is odd.
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
    // The painter must let go of the image before it is saved and scaled.
    painter.end();
    SCENE_DATA* data = scene->editData();
    data->width = size.width();
    data->height = size.height();
    const QString folder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/%1/").arg(data->id);
    // Beside the panorama, its preview and thumbnail, as an import writes them.
    return image.save(folder + data->imageName, "JPG", 95) && image.save(folder + QStringLiteral("preview.jpg"), "JPG")
        && image.scaled(200, 100).save(folder + QStringLiteral("thumbnail.jpg"), "JPG");
}

// Places a scene switch at the given pan on the horizon. pan is where the marker stands in the
// first scene; targetPan is where the view points after the jump. The title copies the target's
// name at this moment, so scenes must be named before they are joined.
TrunsSceneHotspot* addSwitch(SceneManage* from, SceneManage* to, double pan, double targetPan)
{
    auto* hotspot = new TrunsSceneHotspot;
    TrunsSceneHotspotData* data = hotspot->editData();
    data->title = QStringLiteral("To %1").arg(to->getSceneName());
    data->pan = pan;
    data->tilt = 0;
    data->targetId = to->getSceneId();
    data->targetPan = targetPan;
    data->targetTilt = 0;
    data->targetFov = 90;
    from->addHotPoint(hotspot);
    return hotspot;
}


// Sets what hotspots of different kinds share and adds the hotspot to the scene. The pointer is
// returned typed, so the caller can go on to fill in the fields of that kind. style and dynamic
// together choose the icon: the test expects static style 1 to give picture 1, and dynamic styles
// 6 and 7 to give pictures 1 and 2 of the dynamic set.
template<class Hotspot>
Hotspot* addHotspot(SceneManage* scene, const QString& title, double pan, double tilt, int style, bool dynamic)
{
    auto* hotspot = new Hotspot;
    AbstractHotspotData* data = hotspot->editHotspotData();
    data->title = title;
    data->pan = pan;
    data->tilt = tilt;
    data->style = style;
    data->dynamic = dynamic;
    scene->addHotPoint(hotspot);
    return hotspot;
}

// Pictures of one colour each in the hotspot's Photo/<id> folder, added to
// its list.
bool addPictures(AbstractHotspot* hotspot, const QVector<QPair<QString, QColor>>& pictures)
{
    // The folder is named after the hotspot's id, so the hotspot must exist before its pictures
    // are made.
    const QString folder =
        ProjectManger::instance()->m_projectDir + QStringLiteral("/Photo/%1").arg(hotspot->getHotspotData()->id);
    if (!QDir().mkpath(folder))
        return false;
    for (const auto& [name, colour] : pictures) {
        QImage picture(256, 192, QImage::Format_RGB32);
        picture.fill(colour);
        if (!picture.save(folder + QLatin1Char('/') + name))
            return false;
        // A picture is listed only once its file is saved. After a failure, the ones before it
        // stay in the list.
        hotspot->addPhoto(name);
    }
    return true;
}

// A file of the project, for media that the tour only passes on.
bool saveProjectFile(const QString& relativePath, const QByteArray& content)
{
    // Opening a file for writing does not create its folder, so mkpath runs first. A short or
    // failed write gives a count other than the content's size and so returns false.
    QFile file(ProjectManger::instance()->m_projectDir + QLatin1Char('/') + relativePath);
    return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A sliding door whose first picture, one colour, lies on the corners given as
// pan, tilt pairs of top-left, top-right, bottom-right, bottom-left; a click
// slides the second one in, and the first again.
SlidingDoorHotspot* addDoor(SceneManage* scene, double pan, double tilt, const QVector<double>& corners)
{
    // The door joins the scene before its pictures are made, so it is still there when this
    // returns null because one could not be saved.
    auto* door = addHotspot<SlidingDoorHotspot>(scene, QStringLiteral("Door"), pan, tilt, 1, false);
    SlidingDoorHotspotData* data = door->editData();
    // The corners are stored as one flat run: even indexes are pans and odd ones tilts. With the
    // test's door, index 0 is pan 215 and index 1 is tilt 10.
    for (int i = 0; i < corners.size(); ++i)
        data->setPosition(i, corners.at(i));
    data->cyclic = true;
    if (!addPictures(door, {{QStringLiteral("door.png"), kDoorColour}, {QStringLiteral("open.png"), Qt::white}}))
        return nullptr;
    return door;
}

// Works for kinds whose own data has link and url_target. All links stand at tilt 32 in style 1,
// so the caller keeps them apart by pan alone.
template<class Hotspot>
Hotspot* addLink(SceneManage* scene, const QString& title, double pan, const QString& link, bool newWindow)
{
    auto* hotspot = addHotspot<Hotspot>(scene, title, pan, 32, 1, false);
    hotspot->editData()->link = link;
    hotspot->editData()->url_target = newWindow;
    return hotspot;
}

// What the tour must show of a hotspot's icon, named without its state.
QJsonObject iconOf(const AbstractHotspot* hotspot, const QString& icon)
{
    // The icon's name carries its folder and number: static/change_1 becomes
    // HotPoint/static/change_1_normal.png and HotPoint/static/change_1_active.png. The id, title
    // and dynamic flag are taken from the model, so only the picture's name is spelled out by the
    // test.
    const AbstractHotspotData* data = hotspot->getHotspotData();
    return {{QStringLiteral("id"), data->id},
            {QStringLiteral("pic"), QStringLiteral("HotPoint/%1_normal.png").arg(icon)},
            {QStringLiteral("active"), QStringLiteral("HotPoint/%1_active.png").arg(icon)},
            {QStringLiteral("dynamic"), data->dynamic},
            {QStringLiteral("title"), data->title}};
}

// A hotspot whose click opens a file of the tour (or an address).
QJsonObject kindOf(const AbstractHotspot* hotspot, const QString& path)
{
    return {{QStringLiteral("id"), hotspot->getHotspotData()->id}, {QStringLiteral("src"), path}};
}

// The colour as the script reads it, for example [220, 40, 40] for the first scene.
QJsonArray rgb(const QColor& colour)
{
    return { colour.red(), colour.green(), colour.blue() };
}

} // namespace

class TestPublishedTour : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void publishedTourPlaysInChromium();

private:
    QString m_node;
    QTemporaryDir m_dir;
};

// Node runs the browser script, and the built player is the folder later given to the publish
// worker; lacking either, the test is skipped.
void TestPublishedTour::initTestCase()
{
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (m_node.isEmpty())
        QSKIP("node is not installed");
    if (!QFileInfo::exists(QStringLiteral(ZLV_APP_DIR "/player/index.html")))
        QSKIP("the player is not built");
    QVERIFY(m_dir.isValid());
}

void TestPublishedTour::cleanupTestCase()
{
    tourfixture::closeProject();
}

// Runs in one pass because the later stages need the earlier ones: the model is filled, the
// configuration is written from it, the worker publishes, and the expected values go to a file
// that the browser script compares with the page. The hotspots of the first scene are spread so
// that each can be found and clicked.
void TestPublishedTour::publishedTourPlaysInChromium()
{
    const QString projectDir = m_dir.path() + QStringLiteral("/project");
    tourfixture::openProject(projectDir);
    QVERIFY(tourfixture::giveDefaultLogo(projectDir));
    SceneManage* first = tourfixture::addScene(QSize());
    SceneManage* second = tourfixture::addScene(QSize());
    SceneManage* third = tourfixture::addScene(QSize());
    // Named before the switches are made, since those copy the names into their titles.
    first->editData()->sceneName = QStringLiteral("Hall");
    second->editData()->sceneName = QStringLiteral("Garden");
    third->editData()->sceneName = QStringLiteral("Roof");
    SCENE_DATA* hall = first->editData();
    // The opening view and its limits are all checked in the page. The hotspots of this scene
    // stand at pans 150 to 235 and tilts -28 to 32, inside the range of 150 to 250 and -40 to 40
    // that the view may turn through.
    hall->initPan = 190;
    hall->initTilt = 5;
    hall->initFov = 90;
    hall->miPan = 150;
    hall->maPan = 250;
    hall->miTilt = -40;
    hall->maTilt = 40;
    second->editData()->initPan = 90; // the left half, where the switch must not land
    // The little planet opening is expected to settle at this scene's own tilt of 20.
    third->editData()->isLittlePlanetEffect = true;
    third->editData()->initTilt = 20;
    // 2048 x 1024 is cut into a 2 x 2 grid the viewer loads tile by tile;
    // 3000 x 1500 leaves narrower last tiles, which the page puts together.
    QVERIFY(savePanorama(first, QSize(2048, 1024), kFirstColour, kFirstColour));
    // The only panorama with two colours: the switch must land at pan 270, in the right half. If
    // its target were ignored, the opening pan of 90 would show the left colour instead.
    QVERIFY(savePanorama(second, QSize(3000, 1500), kLeftHalfColour, kRightHalfColour));
    QVERIFY(savePanorama(third, QSize(1024, 512), kPlanetColour, kPlanetColour));
    // The marker stands at pan 200, 10 degrees from the opening pan of 190, and leads to pan 270.
    TrunsSceneHotspot* toSecond = addSwitch(first, second, 200, 270);
    toSecond->editData()->style = 1;
    toSecond->editData()->dynamic = false;
    // The way back aims at pan 180, which lies within the first scene's limits.
    addSwitch(second, first, 100, 180);
    // Style 7 of the dynamic set is expected to show as dynamic/photo_2.
    auto* album = addHotspot<AlbumPhotoHotspot>(first, QStringLiteral("Pictures"), 170, 15, 7, true);
    QVERIFY(addPictures(album, {{QStringLiteral("one.png"), Qt::red}, {QStringLiteral("two.png"), Qt::green}}));
    // Three pictures, numbered from 0, are expected to play as three frames.
    auto* object = addHotspot<ModelShowHotspot>(first, QStringLiteral("Vase"), 160, 32, 1, false);
    QVERIFY(addPictures(object, {{QStringLiteral("0.png"), Qt::red}, {QStringLiteral("1.png"), Qt::green},
                                 {QStringLiteral("2.png"), Qt::blue}}));
    // Taken from the open project, because the media paths below must point into the folder that
    // the writer knows as the project's.
    const QString projectFolder = ProjectManger::instance()->m_projectDir;
    // The media are passed on, not decoded: any content will do.
    QVERIFY(saveProjectFile(QStringLiteral("Video/clip.mp4"), "clip"));
    QVERIFY(saveProjectFile(QStringLiteral("Video/pano.mp4"), "pano"));
    QVERIFY(saveProjectFile(QStringLiteral("PDF/guide.pdf"), "%PDF-1.4\n%%EOF\n"));
    // This and the next link have the same address and differ in kind and in url_target: one is
    // expected as a page, the other as a window. The relative address must come through unchanged.
    const auto* web = addLink<WebHotspot>(first, QStringLiteral("Site"), 185, QStringLiteral("video.html"), false);
    const auto* window = addLink<CustomHotspot>(first, QStringLiteral("Away"), 210, QStringLiteral("video.html"), true);
    // A full path on this disk must become PDF/guide.pdf, relative to the tour, or the link would
    // break once the output is moved.
    const auto* pdf = addLink<PdfHotspot>(first, QStringLiteral("Guide"), 235, projectFolder + QStringLiteral("/PDF/guide.pdf"), false);
    auto* panoVideo = addHotspot<VedioLinkHotspot>(first, QStringLiteral("Round"), 205, -24, 1, false);
    panoVideo->editData()->localVideo = true;
    panoVideo->editData()->isPanoVideo = true;
    panoVideo->editData()->code = QStringLiteral("file:///") + projectFolder + QStringLiteral("/Video/pano.mp4");
    auto* note = addHotspot<TextExplainHotspot>(first, QStringLiteral("Counter"), 150, -12.5, 1, false);
    note->editData()->describe = QStringLiteral("A note");
    note->editData()->area = true;
    // Pan, tilt pairs for the four corners of the area: pans 140 to 160 and tilts -5 to -20. The
    // middle is 150, -12.5, where the hotspot itself stands.
    note->editData()->areaData = QStringLiteral("140,-5,160,-5,160,-20,140,-20");
    auto* video = addHotspot<VedioLinkHotspot>(first, QStringLiteral("Film"), 176, -28, 6, true);
    // The indicator has a position of its own, at the marker's pan but 14 degrees above it. The
    // offset of 30, -50 is what the page is checked for.
    video->editData()->indicator = true;
    video->editData()->indicatorPos = QPoint(176, -14);
    video->editData()->offset = QPoint(30, -50);
    video->editData()->localVideo = true;
    // A third way to name a local video, inside an iframe tag: the path has to be picked out of
    // the tag and come out as Video/clip.mp4.
    video->editData()->code = QStringLiteral("<iframe src=\"%1/Video/clip.mp4\"></iframe>").arg(projectFolder);
    // The corners span pans 215 to 235 and tilts 10 to -10, so the door's centre is the hotspot's
    // own place at 225, 0.
    const SlidingDoorHotspot* door = addDoor(first, 225, 0, {215, 10, 235, 10, 235, -10, 215, -10});
    QVERIFY(door);

    MainDlgConfig* store = MainDlgConfig::instance();
    // The title and file name are given twice, here for the configuration and further down for the
    // worker, and must be the same in both.
    store->m_roamingTitle = kTitle;
    store->m_fileName = kOutputName;
    // The view must stay where the test turns it: no rotation when left alone.
    store->m_lazyType = false;
    StoreTourConfigSources sources(store, [](PublishFiles* publish) { return TourSceneList::json(*ProjectManger::instance(), publish); });
    TourConfigWriter writer;
    // Must succeed before the publish run. The writer's list of files to publish is then used to
    // set up the app's icons, which the icon checks in the page depend on.
    QVERIFY2(writer.write(sources, true, false), qPrintable(writer.errorString()));
    QVERIFY(tourfixture::useAppIcons(writer.publishFiles(), QStringLiteral(ZLV_APP_DIR)));

    // A tour in Japanese: what the page says when it cannot read its files
    // from the disk is in the tour's language.
    const int language = RunTimeInfo::instance()->getLanguage();
    // The language is shared by the whole program, so it is changed only for the publish run. The
    // page is expected to carry it as ja.
    RunTimeInfo::instance()->setLanguage(3);
    const QString publishDir = m_dir.path() + QStringLiteral("/publish");
    PublishRun run;
    run.worker()->setTitle(kTitle);
    run.worker()->setOutputDir(publishDir);
    run.worker()->setFileName(kOutputName);
    run.worker()->setPlayerDir(QStringLiteral(ZLV_APP_DIR "/player"));
    // The result is kept and not checked at once, because a failing QVERIFY returns from the
    // method and would leave the language changed.
    const bool ran = run.exec(300000);
    RunTimeInfo::instance()->setLanguage(language);
    QVERIFY(ran);
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join(QLatin1Char('\n'))));
    // The worker must report its end exactly once.
    QCOMPARE(run.finishedCount(), 1);

    const QString outDir = publishDir + QLatin1Char('/') + kOutputName;
    // Ids, titles and view limits are read from the model, while values that publishing has to
    // work out, such as icon names and relative paths, are written out by hand so that a wrong
    // conversion shows. The switch expects the right half's colour, and the strip lists the three
    // scenes in the order they were added. The kinds part names what a click on each hotspot has
    // to open.
    const QJsonObject expected{
        {QStringLiteral("page"), kOutputName + QStringLiteral(".html")},
        {QStringLiteral("title"), kTitle},
        {QStringLiteral("language"), QStringLiteral("ja")},
        {QStringLiteral("advice"), QString::fromUtf8("ディスクから開いたツアー")},
        {QStringLiteral("first"), QJsonObject{{QStringLiteral("scene"), first->getSceneId()},
                                              {QStringLiteral("colour"), rgb(kFirstColour)}}},
        {QStringLiteral("switch"), QJsonObject{{QStringLiteral("hotspot"), toSecond->getData()->id},
                                               {QStringLiteral("scene"), second->getSceneId()},
                                               {QStringLiteral("colour"), rgb(kRightHalfColour)}}},
        {QStringLiteral("strip"), QJsonArray{first->getSceneId(), second->getSceneId(), third->getSceneId()}},
        {QStringLiteral("view"), QJsonObject{{QStringLiteral("pan"), hall->initPan},
                                             {QStringLiteral("tilt"), hall->initTilt},
                                             {QStringLiteral("fov"), hall->initFov},
                                             {QStringLiteral("pans"), QJsonArray{hall->miPan, hall->maPan}},
                                             {QStringLiteral("tilts"), QJsonArray{hall->miTilt, hall->maTilt}}}},
        {QStringLiteral("icons"), QJsonArray{iconOf(toSecond, QStringLiteral("static/change_1")),
                                             iconOf(album, QStringLiteral("dynamic/photo_2")),
                                             iconOf(video, QStringLiteral("dynamic/video_1")),
                                             iconOf(door, QStringLiteral("static/slidingdoor_1"))}},
        {QStringLiteral("area"), QJsonObject{{QStringLiteral("id"), note->getData()->id},
                                             {QStringLiteral("title"), note->getData()->title}}},
        {QStringLiteral("indicator"), video->getData()->id},
        {QStringLiteral("indicatorOffset"), QJsonArray{30, -50}},
        {QStringLiteral("door"), QJsonObject{{QStringLiteral("id"), door->getData()->id},
                                             {QStringLiteral("picture"),
                                              QStringLiteral("Photo/%1/door.png").arg(door->getData()->id)},
                                             {QStringLiteral("colour"), rgb(kDoorColour)}}},
        {QStringLiteral("littlePlanet"), QJsonObject{{QStringLiteral("scene"), third->getSceneId()},
                                                     {QStringLiteral("tilt"), third->getData()->initTilt}}},
        {QStringLiteral("kinds"),
         QJsonObject{{QStringLiteral("album"), QJsonObject{{QStringLiteral("id"), album->getHotspotData()->id},
                                                           {QStringLiteral("pictures"), 2}}},
                     {QStringLiteral("text"), QJsonObject{{QStringLiteral("id"), note->getData()->id},
                                                          {QStringLiteral("text"), note->getData()->describe}}},
                     {QStringLiteral("video"), kindOf(video, QStringLiteral("Video/clip.mp4"))},
                     {QStringLiteral("panoVideo"), kindOf(panoVideo, QStringLiteral("Video/pano.mp4"))},
                     {QStringLiteral("object"), QJsonObject{{QStringLiteral("id"), object->getHotspotData()->id},
                                                            {QStringLiteral("frames"), 3}}},
                     {QStringLiteral("page"), kindOf(web, QStringLiteral("video.html"))},
                     {QStringLiteral("window"), kindOf(window, QStringLiteral("video.html"))},
                     {QStringLiteral("pdf"), kindOf(pdf, QStringLiteral("PDF/guide.pdf"))},
                     {QStringLiteral("door"), QJsonObject{{QStringLiteral("id"), door->getData()->id},
                                                          {QStringLiteral("pictures"), 2}}}}},
    };
    const QString expectFile = m_dir.path() + QStringLiteral("/expect.json");
    QFile file(expectFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(expected).toJson());
    // The file must be complete on disk before node, a separate process, reads it.
    file.close();

    QProcess browserTest;
    browserTest.setWorkingDirectory(QStringLiteral(ZLV_SOURCE_DIR "/player"));
    browserTest.setProcessChannelMode(QProcess::MergedChannels);
    // The root is the published folder itself, so the page name in the expectations is relative to
    // it.
    browserTest.start(m_node, {QStringLiteral("e2e/publishedtour.test.js"), QStringLiteral("--root"), outDir,
                               QStringLiteral("--expect"), expectFile});
    QVERIFY(browserTest.waitForStarted());
    // Ten minutes, in milliseconds; a browser that hangs fails here with a message of its own.
    QVERIFY2(browserTest.waitForFinished(600000), "the browser test did not end in time");
    const QByteArray output = browserTest.readAll();
    // Tested before the success check, which would count 77 as a failure.
    if (browserTest.exitCode() == 77)
        QSKIP("chromium is not installed");
    // On failure the script's whole output becomes the test's message.
    QVERIFY2(browserTest.exitStatus() == QProcess::NormalExit && browserTest.exitCode() == 0, output.constData());
}

ZLV_TEST_MAIN(TestPublishedTour)
#include "tst_publishedtour.moc"
