/*
 * Builds a six-scene tour in the current project and returns a JSON description of what a visitor
 * should find in it. The helpers write pictures under the project manager's directory and fill in
 * the model, while the JSON is made from the same objects, ids and constants, so the two agree.
 * Scenes come first, because sister links, hotspots, guide points and the description all refer to
 * them by id. A failed picture, media file or scene move ends the build with an empty object.
 */
#include "robottour.h"

#include "customhotspot.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "localvideocode.h"
#include "maindlgconfig.h"
#include "mapdata.h"
#include "mapholder.h"
#include "pdfhotspot.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "streetviewhotspot.h"
#include "textexplainhotspot.h"
#include "tourfixture.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"

#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QtEndian>

#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Robot – 巡回");
const QString kOutputName = QStringLiteral("robot");

// The media's names, as cameras and people write them: '#', '?', blanks and
// upper-case extensions. A visitor reaches each by the address the tour
// gives it.
const QString kPictureName = QStringLiteral("Photo #%1 what?.PNG");
// Unlike the picture name, this one has no placeholder: the '#1' in it is literal text and stays
// as it is.
const QString kVideoName = QStringLiteral("GOPR0001 #1?.MP4");
const QString kPdfName = QStringLiteral("Guide #2 why?.PDF");
const QString kPlanPdfName = QStringLiteral("Room #1 Plan.PDF");
const QString kMusicName = QStringLiteral("Theme #3 ?.WAV");
const QString kGroundPlanName = QStringLiteral("Ground floor #1?.PNG");
const QString kGardenPlanName = QStringLiteral("Garden ?#.png");

// Makes a scene whose panorama, preview and thumbnail are filled with one colour, so that the
// scene on screen can be told by its colour. Returns null when the move into the group or a save
// fails.
SceneManage* addScene(GroupManger* group, const QString& name, const QColor& colour)
{
    SceneManage* scene = tourfixture::addScene(QSize());
    // The new scene is moved out of the root group, so for the root itself there is nothing to do.
    if (!group->isRoot() && !ProjectManger::instance()->getRootGroup()->moveFamilyTo(scene, group, false))
        return nullptr;
    SCENE_DATA* data = scene->editData();
    data->sceneName = name;
    data->width = 2048;
    data->height = 1024;
    QImage image(QSize(data->width, data->height), QImage::Format_RGB32);
    image.fill(colour);
    const QString folder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/%1/").arg(scene->getSceneId());
    // The format is named outright, so the extension of imageName does not decide it. Saving does
    // not create folders: the scene's own folder must exist by now.
    const bool saved = image.save(folder + data->imageName, "JPG", 95) && image.save(folder + QStringLiteral("preview.jpg"), "JPG")
        && image.scaled(200, 100).save(folder + QStringLiteral("thumbnail.jpg"), "JPG");
    return saved ? scene : nullptr;
}

// A panorama wider than 16384 pixels: the publish cuts it into three
// levels, the top one at the panorama's own size, which a visitor sees
// zoomed in on a screen that can show it.
const QSize kLargePanorama(16448, 8224);

// Starts from an ordinary scene and replaces only its panorama; the preview and thumbnail saved by
// addScene() stay, in the same colour.
SceneManage* addLargeScene(GroupManger* group, const QString& name, const QColor& colour)
{
    SceneManage* scene = addScene(group, name, colour);
    if (!scene)
        return nullptr;
    SCENE_DATA* data = scene->editData();
    // The recorded size has to match the picture saved below, or the scene would describe its
    // former 2048 by 1024 panorama.
    data->width = kLargePanorama.width();
    data->height = kLargePanorama.height();
    // One colour by index: a third of a full-colour picture's memory, and
    // the JPEG writer turns it into the same colours line by line.
    QImage image(kLargePanorama, QImage::Format_Indexed8);
    // The table's single entry is the scene's colour, and the fill below takes an index into it,
    // not a colour. At one byte a pixel the picture needs 16448 × 8224 bytes, about 135 MB.
    image.setColorTable({colour.rgb()});
    image.fill(0);
    const QString folder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/%1/").arg(scene->getSceneId());
    return image.save(folder + data->imageName, "JPG", 90) ? scene : nullptr;
}

// Sets the first view. sceneJson() reads these fields back, so call this before describing the
// scene.
void setView(SceneManage* scene, double pan, double tilt, double fov)
{
    scene->editData()->initPan = pan;
    scene->editData()->initTilt = tilt;
    scene->editData()->initFov = fov;
}

// Creates a hotspot of the given kind, sets the fields common to all kinds and adds it to the
// scene. The concrete type is returned so that the caller can go on to fill in the fields of that
// kind; the id is read only after this.
template<class Hotspot>
Hotspot* addHotspot(SceneManage* scene, const QString& title, double pan, double tilt)
{
    auto* hotspot = new Hotspot;
    AbstractHotspotData* data = hotspot->editHotspotData();
    data->title = title;
    data->pan = pan;
    data->tilt = tilt;
    data->style = 1;
    data->dynamic = false;
    scene->addHotPoint(hotspot);
    return hotspot;
}

// The format comes from the file's extension, so path must end in one that Qt can write. Missing
// folders are created.
bool savePicture(const QString& path, const QColor& colour, const QSize& size = QSize(256, 192))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return QDir().mkpath(QFileInfo(path).path()) && picture.save(path);
}

// Saves one picture per colour in the hotspot's own folder and lists it with the hotspot. The
// folder is named by the hotspot's id, so equal file names of two hotspots do not collide.
bool addPictures(AbstractHotspot* hotspot, const QVector<QColor>& colours)
{
    const QString folder =
        ProjectManger::instance()->m_projectDir + QStringLiteral("/Photo/%1/").arg(hotspot->getHotspotData()->id);
    for (int i = 0; i < colours.size(); ++i) {
        // Only %1 is replaced: index 0 gives "Photo #0 what?.PNG".
        const QString name = kPictureName.arg(i);
        if (!savePicture(folder + name, colours.at(i)))
            return false;
        // Added after the file is written, so the hotspot does not list a picture that failed to
        // save.
        hotspot->addPhoto(name);
    }
    return true;
}

// Half a second of a tone as 16-bit PCM: music every engine decodes.
QByteArray toneWav()
{
    // Half of 8000 samples a second is 4000 samples, which at two bytes each make 8000 bytes of
    // sound.
    const int rate = 8000;
    const int samples = rate / 2;
    QByteArray pcm;
    QDataStream out(&pcm, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i)
        out << qint16(3000 * std::sin(2 * M_PI * 440 * i / rate));
    QByteArray wav;
    QDataStream header(&wav, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    // Raw writing puts down just the four letters; the stream operator would add a length and a
    // terminating zero.
    header.writeRawData("RIFF", 4);
    // The size leaves out the first eight bytes of the 44-byte header, hence 36. With 8000 bytes
    // of sound it is 8036.
    header << quint32(36 + pcm.size());
    header.writeRawData("WAVEfmt ", 8);
    // In order: length of this block, PCM, one channel, samples a second, bytes a second (16000),
    // bytes per sample frame and bits per sample. A change of the sample type or channel count
    // must be carried into the last four.
    header << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    header.writeRawData("data", 4);
    header << quint32(pcm.size());
    return wav + pcm;
}

// A document of one empty page, 200 by 200 points. The objects refer to each other by number, so
// renumbering one means changing its references as well.
const QByteArray kPdf = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                        "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\n"
                        "trailer<</Root 1 0 R>>\n%%EOF\n";

// The hotspot icons and radar pictures the configuration names lie in the
// built application's folder, not in the test program's: the copy list is
// pointed there, so the tour shows the real pictures.
QJsonObject viewJson(double pan, double tilt, double fov)
{
    // Scene views, hotspot targets and guide points share this shape, so a reader can compare them
    // in the same way.
    return {{QStringLiteral("pan"), pan}, {QStringLiteral("tilt"), tilt}, {QStringLiteral("fov"), fov}};
}

// The colour is passed in because the scene data does not record it; the rest is read from the
// scene, which must be fully set up by then.
QJsonObject sceneJson(const SceneManage* scene, const QColor& colour)
{
    const SCENE_DATA* data = scene->getData();
    return {{QStringLiteral("id"), scene->getSceneId()},
            {QStringLiteral("view"), viewJson(data->initPan, data->initTilt, data->initFov)},
            {QStringLiteral("littlePlanet"), data->isLittlePlanetEffect},
            {QStringLiteral("colour"), QJsonArray{colour.red(), colour.green(), colour.blue()}}};
}

// Adds kind and id to the details that the caller gives. The object is taken by value, so the
// caller's copy is unchanged, and a "kind" or "id" already in it would be overwritten.
QJsonObject hotspotJson(const QString& kind, const AbstractHotspot* hotspot, QJsonObject what = {})
{
    what.insert(QStringLiteral("kind"), kind);
    what.insert(QStringLiteral("id"), hotspot->getHotspotData()->id);
    return what;
}

// The callers give x and y as fractions between 0 and 1, not as pixels of the plan.
void radarAt(SceneManage* scene, double x, double y, double angle)
{
    SCENE_DATA* data = scene->editData();
    data->exit_flag = true;
    data->scaleWidth = x;
    data->scaleHeight = y;
    data->angleInPlan = angle;
}

// The plan records the bare file name, and the picture goes into the Map folder under that name.
// The width and height recorded here must equal the size passed to savePicture().
bool setPlan(GroupManger* group, const QString& file, const QColor& colour)
{
    MapData* plan = group->getPlanMap()->editMapData();
    plan->name = file;
    plan->file = file;
    plan->width = 800;
    plan->height = 400;
    return savePicture(ProjectManger::instance()->m_projectDir + QStringLiteral("/Map/") + file, colour, QSize(800, 400));
}

// Longitude comes before latitude, as in 13.40, 52.52.
void placeOnEarth(SceneManage* scene, double lng, double lat)
{
    scene->editData()->exist_map = true;
    scene->editData()->lng = lng;
    scene->editData()->lat = lat;
}

// The view holds pan, tilt and field of view in that order. The scene's name is copied into the
// title at this moment, so the scene must be named beforehand, and its id is stored as text.
void addGuidePoint(const SceneManage* scene, const QList<double>& view, int seconds)
{
    auto* point = new GuidePoint;
    point->title = scene->getSceneName();
    point->sceneId = QString::number(scene->getSceneId());
    point->pos = view;
    point->duration = seconds;
    ProjectManger::instance()->m_guidePoints << point;
}

} // namespace

// Returns an empty object on failure, with the project left as far as it was built; callers have
// to check for that before using the result.
QJsonObject robottour::build(const QString& projectDir)
{
    // Has to come first: the helpers take their group and directory from the project manager.
    tourfixture::openProject(projectDir);
    ProjectManger* project = ProjectManger::instance();
    GroupManger* root = project->getRootGroup();
    auto* garden = new GroupManger;
    garden->editData()->group_name = QStringLiteral("Garden – 庭");
    // The group joins the project before scenes are moved into it.
    project->addGroup(garden);

    // The root group: a hall that opens as a little planet with a sister
    // picture at night, and a gallery of every hotspot kind; the garden
    // group: a lawn with a sister in winter.
    const QColor hallColour(200, 60, 50), nightColour(30, 40, 120), galleryColour(120, 120, 110),
        lawnColour(60, 150, 60), winterColour(225, 225, 235);
    SceneManage* hall = addScene(root, QStringLiteral("Hall"), hallColour);
    SceneManage* night = addScene(root, QStringLiteral("Hall at night"), nightColour);
    SceneManage* gallery = addScene(root, QStringLiteral("Gallery"), galleryColour);
    SceneManage* lawn = addScene(garden, QStringLiteral("Lawn"), lawnColour);
    SceneManage* winter = addScene(garden, QStringLiteral("Lawn in winter"), winterColour);
    const QColor towerColour(170, 110, 40);
    SceneManage* tower = addLargeScene(root, QStringLiteral("Tower"), towerColour);
    // One check covers all six scenes, which works because none of the pointers is used before it.
    for (SceneManage* scene : {hall, night, gallery, lawn, winter, tower}) {
        if (!scene)
            return {};
    }
    setView(hall, 30, 10, 90);
    hall->editData()->isLittlePlanetEffect = true;
    setView(night, 200, -5, 80);
    setView(gallery, 0, 0, 90);
    setView(lawn, 120, 5, 85);
    setView(winter, 300, 0, 95);
    setView(tower, 0, 0, 90);
    // A sister names its main scene by id. The main scene carries the switch's title, and each of
    // the two has its own item: "Time" offers "Day" and "Night".
    night->setSisterMainId(hall->getSceneId());
    night->setSisterItem(QStringLiteral("Night"));
    hall->setSisterItem(QStringLiteral("Day"));
    hall->setSisterSwitch(QStringLiteral("Time"));
    winter->setSisterMainId(lawn->getSceneId());
    winter->setSisterItem(QStringLiteral("Winter"));
    lawn->setSisterItem(QStringLiteral("Summer"));
    lawn->setSisterSwitch(QStringLiteral("Season"));
    // Relinking comes after the ids are set, and is done for each group because both pairs lie
    // within one group.
    root->relinkSisters();
    garden->relinkSisters();

    // Floor plans with radars in both groups, the earth map with three places.
    if (!setPlan(root, kGroundPlanName, QColor(240, 230, 200)) || !setPlan(garden, kGardenPlanName, QColor(200, 240, 200)))
        return {};
    // Only these three scenes get a radar. The "plans" part of the result names the same ones by
    // hand, so change both together.
    radarAt(hall, 0.25, 0.5, 90);
    radarAt(gallery, 0.75, 0.5, 180);
    radarAt(lawn, 0.5, 0.5, 0);
    placeOnEarth(hall, 13.40, 52.52);
    placeOnEarth(gallery, 13.41, 52.53);
    placeOnEarth(lawn, 13.38, 52.51);
    // The map is centred on the hall's place.
    MapData* earth = project->m_earthMap->editMapData();
    earth->lng = 13.40;
    earth->lat = 52.52;
    earth->zoom = 12;

    // Every kind of hotspot in the gallery, in two rows around the middle of
    // its first view, clear of the map panel at the top right, with real media.
    const QString folder = project->m_projectDir;
    // A new project gets the default logo that the default menu shows.
    if (!savePicture(folder + QStringLiteral("/Logo/zlv_logo.png"), Qt::darkGray, QSize(120, 40))
        || !tourfixture::writeFile(folder + QStringLiteral("/Video/") + kVideoName, "clip")
        || !tourfixture::writeFile(folder + QStringLiteral("/PDF/") + kPdfName, kPdf)
        || !tourfixture::writeFile(folder + QStringLiteral("/PDF/") + kPlanPdfName, kPdf)
        || !tourfixture::writeFile(folder + QStringLiteral("/Sound/") + kMusicName, toneWav()))
        return {};
    // Filled as the hotspots are made, so each description stands beside the settings it
    // describes.
    QJsonArray hotspots;
    auto* toLawn = addHotspot<TrunsSceneHotspot>(gallery, QStringLiteral("To the lawn"), 0, -24);
    toLawn->editData()->targetId = lawn->getSceneId();
    // This view differs from the lawn's own first view of 120, 5, 85, so arriving through the
    // hotspot can be told from opening the scene in another way. The numbers are repeated in the
    // description below.
    toLawn->editData()->targetPan = 40;
    toLawn->editData()->targetTilt = 5;
    toLawn->editData()->targetFov = 80;
    hotspots << hotspotJson(QStringLiteral("scene"), toLawn,
                            {{QStringLiteral("scene"), lawn->getSceneId()}, {QStringLiteral("view"), viewJson(40, 5, 80)}});
    auto* album = addHotspot<AlbumPhotoHotspot>(gallery, QStringLiteral("Album"), -36, 10);
    if (!addPictures(album, {Qt::red, Qt::green}))
        return {};
    // The count must equal the number of colours passed to addPictures(); the same goes for the
    // frames and pictures further down.
    hotspots << hotspotJson(QStringLiteral("album"), album, {{QStringLiteral("pictures"), 2}});
    auto* text = addHotspot<TextExplainHotspot>(gallery, QStringLiteral("Note"), -27, -10);
    text->editData()->describe = QStringLiteral("Opened at nine – 九時");
    hotspots << hotspotJson(QStringLiteral("text"), text, {{QStringLiteral("text"), text->getData()->describe}});
    auto* video = addHotspot<VedioLinkHotspot>(gallery, QStringLiteral("Film"), -18, 10);
    video->editData()->localVideo = true;
    // The code is built from the full path in the project, while the description expects an
    // address relative to the tour's folder.
    video->editData()->code = LocalVideoCode::build(folder + QStringLiteral("/Video/") + kVideoName, false);
    hotspots << hotspotJson(QStringLiteral("video"), video, {{QStringLiteral("src"), QStringLiteral("Video/") + kVideoName}});
    auto* object = addHotspot<ModelShowHotspot>(gallery, QStringLiteral("Vase"), -9, -10);
    if (!addPictures(object, {Qt::red, Qt::green, Qt::blue}))
        return {};
    hotspots << hotspotJson(QStringLiteral("object"), object, {{QStringLiteral("frames"), 3}});
    auto* window = addHotspot<CustomHotspot>(gallery, QStringLiteral("Away"), 9, 10);
    window->editData()->link = QStringLiteral("video.html");
    // This hotspot is expected to open a window, whereas the site hotspot below, with the same
    // address but without this flag, is expected as a page.
    window->editData()->url_target = true;
    hotspots << hotspotJson(QStringLiteral("window"), window, {{QStringLiteral("src"), QStringLiteral("video.html")}});
    auto* street = addHotspot<StreetViewHotspot>(gallery, QStringLiteral("Street"), 18, -10);
    street->editData()->link = QStringLiteral("readme.html");
    hotspots << hotspotJson(QStringLiteral("page"), street, {{QStringLiteral("src"), QStringLiteral("readme.html")}});
    auto* web = addHotspot<WebHotspot>(gallery, QStringLiteral("Site"), 27, -14);
    web->editData()->link = QStringLiteral("video.html");
    hotspots << hotspotJson(QStringLiteral("page"), web, {{QStringLiteral("src"), QStringLiteral("video.html")}});
    auto* pdf = addHotspot<PdfHotspot>(gallery, QStringLiteral("Guide"), 36, -14);
    // A full path again, expected in the tour as "PDF/" and the file name, written as it is and
    // not percent-encoded.
    pdf->editData()->link = folder + QStringLiteral("/PDF/") + kPdfName;
    hotspots << hotspotJson(QStringLiteral("document"), pdf, {{QStringLiteral("src"), QStringLiteral("PDF/") + kPdfName}});
    // A PDF asked for in a window of its own: the tour opens the window,
    // the preview hands the document to the system's viewer.
    auto* plan = addHotspot<PdfHotspot>(gallery, QStringLiteral("Plan"), 0, 10);
    plan->editData()->link = folder + QStringLiteral("/PDF/") + kPlanPdfName;
    plan->editData()->url_target = true;
    hotspots << hotspotJson(QStringLiteral("documentWindow"), plan,
                            {{QStringLiteral("src"), QStringLiteral("PDF/") + kPlanPdfName}});
    auto* door = addHotspot<SlidingDoorHotspot>(gallery, QStringLiteral("Door"), 45, -14);
    // Eight numbers make four corners of two values each: (50, -8), (58, -8), (58, -22) and (50,
    // -22). Even indexes hold the first value of a corner, odd ones the second.
    for (int i = 0; i < 8; ++i)
        door->editData()->setPosition(i, QVector<double>{50, -8, 58, -8, 58, -22, 50, -22}.at(i));
    door->editData()->cyclic = true;
    if (!addPictures(door, {QColor(230, 230, 40), Qt::white}))
        return {};
    hotspots << hotspotJson(QStringLiteral("door"), door, {{QStringLiteral("pictures"), 2}});
    auto* picture = addHotspot<PicMapHotspot>(gallery, QStringLiteral("Painting"), -45, -10);
    for (int i = 0; i < 8; ++i)
        picture->editData()->setPosition(i, QVector<double>{-58, -5, -50, -5, -50, -20, -58, -20}.at(i));
    if (!addPictures(picture, {QColor(40, 200, 200)}))
        return {};
    // Described as an album, like the first picture hotspot, but with a single picture.
    hotspots << hotspotJson(QStringLiteral("album"), picture, {{QStringLiteral("pictures"), 1}});

    // A guide of a short point, a long one in another group and one in the
    // little-planet hall.
    const QList<QPair<SceneManage*, QList<double>>> points{{gallery, {20, 5, 90}}, {lawn, {60, 0, 90}}, {hall, {10, 0, 90}}};
    // Goes with the points above by index, so both lists need the same length: the gallery is
    // shown for 2 seconds, the lawn for 6 and the hall for 3.
    const QList<int> seconds{2, 6, 3};
    QJsonArray guide;
    for (int i = 0; i < points.size(); ++i) {
        // The project and the description get the same view and duration, in the same order.
        addGuidePoint(points.at(i).first, points.at(i).second, seconds.at(i));
        const QList<double>& v = points.at(i).second;
        guide << QJsonObject{{QStringLiteral("scene"), points.at(i).first->getSceneId()},
                             {QStringLiteral("view"), viewJson(v.at(0), v.at(1), v.at(2))},
                             {QStringLiteral("seconds"), seconds.at(i)},
                             {QStringLiteral("littlePlanet"), points.at(i).first->getData()->isLittlePlanetEffect}};
    }
    project->m_guideSetting.hideUI = false;
    // Without a loop the guide comes to an end after its third point.
    project->m_guideSetting.loop = false;
    project->m_guideSetting.closeAudio = false;

    MainDlgConfig* store = MainDlgConfig::instance();
    // The store is shared, so values from an earlier use are cleared before this tour's are set.
    store->resetDefaults();
    store->m_roamingTitle = kTitle;
    store->m_fileName = kOutputName;
    store->m_bgMusicSrc = kMusicName;
    store->m_bgMusicLoop = true;
    // The view must stay where the visitor leaves it: no rotation when left alone.
    store->m_lazyType = false;
    // Reduces a pair to its two ids, main scene first.
    auto sisters = [](const SceneManage* main, const SceneManage* sister) {
        return QJsonObject{{QStringLiteral("main"), main->getSceneId()}, {QStringLiteral("sister"), sister->getSceneId()}};
    };
    // Scenes are found by a fixed key and referred to elsewhere by id. The three levels of the
    // large scene are written by hand and depend on the size in kLargePanorama, so a change of
    // that size may need a new number here.
    return {
        {QStringLiteral("title"), kTitle},
        {QStringLiteral("scenes"), QJsonObject{{QStringLiteral("hall"), sceneJson(hall, hallColour)},
                                               {QStringLiteral("night"), sceneJson(night, nightColour)},
                                               {QStringLiteral("gallery"), sceneJson(gallery, galleryColour)},
                                               {QStringLiteral("lawn"), sceneJson(lawn, lawnColour)},
                                               {QStringLiteral("winter"), sceneJson(winter, winterColour)},
                                               {QStringLiteral("tower"), sceneJson(tower, towerColour)}}},
        {QStringLiteral("large"), QJsonObject{{QStringLiteral("scene"), tower->getSceneId()}, {QStringLiteral("levels"), 3}}},
        {QStringLiteral("music"), QStringLiteral("Sound/") + kMusicName},
        {QStringLiteral("plans"), QJsonArray{QJsonObject{{QStringLiteral("picture"), QStringLiteral("Map/") + kGroundPlanName},
                                                         {QStringLiteral("radars"), QJsonArray{hall->getSceneId(), gallery->getSceneId()}}},
                                             QJsonObject{{QStringLiteral("picture"), QStringLiteral("Map/") + kGardenPlanName},
                                                         {QStringLiteral("radars"), QJsonArray{lawn->getSceneId()}}}}},
        {QStringLiteral("earth"), QJsonArray{hall->getSceneId(), gallery->getSceneId(), lawn->getSceneId()}},
        {QStringLiteral("sisters"), QJsonArray{sisters(hall, night), sisters(lawn, winter)}},
        {QStringLiteral("hotspotScene"), gallery->getSceneId()},
        {QStringLiteral("hotspots"), hotspots},
        {QStringLiteral("guide"), guide},
    };
}
