/*
 * Builds a complete project in memory and, in writeProject(), saves it with its pictures.
 * populate() works in two passes: groups and scenes first, then hotspots and guide points, because
 * those refer to scene ids that may belong to later scenes. Values are derived from running
 * numbers, so repeated objects differ from each other and a mixed-up record shows in a comparison.
 * The project manager is a shared instance, so it must be cleared before it is populated, as
 * writeProject() does.
 */
#include "projectfixture.h"

#include "abstracthotspot.h"
#include "configdata.h"
#include "customhotspot.h"
#include "groupmanger.h"
#include "guidepoint.h"
#include "mapdata.h"
#include "mapholder.h"
#include "pdfhotspot.h"
#include "picmaphotspot.h"
#include "picturesethotspot.h"
#include "projectfilewriter.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "slidingdoorhotspot.h"
#include "streetviewhotspot.h"
#include "textexplainhotspot.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace projectfixture {

namespace {

// Created and added to the configuration's icon list on the first call only, so populating several
// projects in one process does not add it twice. Later calls hand out the same pointer, so the
// icon must stay alive until the process ends.
IconCustomData* customIcon()
{
    static IconCustomData* icon = nullptr;
    if (!icon) {
        icon = new IconCustomData(2, QStringLiteral("mine_normal.png"), QStringLiteral("mine_active.png"), false);
        ConfigData::instance()->m_iconCustoms.append(icon);
    }
    return icon;
}

// Hotspot 5 gets style 4, pan 17.5 and tilt -12.25; the style stays within 3 to 6. The title mixes
// quotes, a trailing backslash and non-ASCII letters, which JSON text has to escape or encode
// correctly.
void fillCommon(AbstractHotspot* hp, SceneManage* scene, int n)
{
    AbstractHotspotData* d = hp->editHotspotData();
    d->sceneId = scene->getSceneId();
    d->style = 3 + n % 4;
    d->pan = 12.5 + n;
    d->tilt = -7.25 - n;
    d->title = QStringLiteral("Punkt \"%1\" – 見る\\").arg(n);
    d->dynamic = false;
}

void fillAreaAndIndicator(AbstractHotspot* hp, int n)
{
    AbstractHotspotData* d = hp->editHotspotData();
    d->area = true;
    d->areaData = QStringLiteral("0.1,0.2,0.3");
    d->index = QStringLiteral("0,1,2");
    d->drawArray = QStringLiteral("1.5,2.5");
    d->uv = QStringLiteral("0.25,0.75");
    d->indicator = true;
    d->indicatorPos = QPoint(40 + n, -10);
    d->offset = QPoint(3, 4);
}

// Each case sets what only its kind has; the fields shared by all hotspots follow after the
// switch. kind selects the class, while n is the running number that varies the values. An unknown
// kind gives a null pointer.
AbstractHotspot* makeHotspot(int kind, SceneManage* scene, int targetId, int n)
{
    AbstractHotspot* hp = nullptr;
    switch (kind) {
    case 0: {
        auto* t = new TrunsSceneHotspot;
        t->editData()->targetId = targetId;
        t->editData()->targetPan = 33.5;
        t->editData()->targetTilt = -4.5;
        t->editData()->targetFov = 95.0;
        t->editData()->littlePlanet = true;
        hp = t;
        break;
    }
    case 1:
    case 4:
        // The cast gives both branches of the conditional one common pointer type.
        hp = kind == 1 ? static_cast<AbstractHotspot*>(new AlbumPhotoHotspot) : new ModelShowHotspot;
        hp->addPhoto(QStringLiteral("a%1.jpg").arg(n));
        hp->addPhoto(QStringLiteral("bild ä.png"));
        break;
    case 2: {
        auto* t = new TextExplainHotspot;
        t->editData()->describe = QStringLiteral("Line one\nline \"two\" – 説明");
        t->editData()->PopupMoreInfo = false;
        t->editData()->noPic = true;
        hp = t;
        break;
    }
    case 3: {
        auto* v = new VedioLinkHotspot;
        v->editData()->link = QStringLiteral("https://video.example/v/id_abc==");
        v->editData()->code = QStringLiteral("<iframe src=\"x\"></iframe>");
        v->editData()->localVideo = true;
        v->editData()->isPanoVideo = true;
        hp = v;
        break;
    }
    case 5:
    case 6:
    case 7:
    case 8: {
        CustomHotspot* c = nullptr;
        if (kind == 5)
            c = new CustomHotspot;
        else if (kind == 6)
            c = new StreetViewHotspot;
        else if (kind == 7)
            c = new WebHotspot;
        else
            c = new PdfHotspot;
        // The reader takes the link flag of kinds 6 to 8 as true and their
        // code as empty, so only the custom kind carries other values.
        c->editData()->isUrl = kind != 5;
        c->editData()->url_target = true;
        c->editData()->link = QStringLiteral("https://example.org/%1?q=ü").arg(kind);
        if (kind == 5)
            c->editData()->code = QStringLiteral("<b>code</b>");
        hp = c;
        break;
    }
    case 9:
    case 10: {
        // The two pointer types meet in one conditional because one class derives from the other;
        // s has the base type.
        auto* s = kind == 9 ? new SlidingDoorHotspot : new PicMapHotspot;
        s->addPhoto(QStringLiteral("door%1.png").arg(n));
        // Eight distinct values in steps of a half: for n = 10 they run from 10.5 to 14, so
        // swapped positions are noticed.
        for (int i = 0; i < 8; ++i)
            s->editData()->setPosition(i, 0.5 * (i + 1) + n);
        s->editData()->cyclic = true;
        hp = s;
        break;
    }
    default:
        return nullptr;
    }
    // Has to come before the lines below, which replace the style it sets.
    fillCommon(hp, scene, n);
    if (kind == 9 || kind == 10)
        hp->editHotspotData()->style = 1;
    else
        fillAreaAndIndicator(hp, n);
    // Kind 2 gets the numbers 3, 14, 25, 36 and so on, so every second one, starting with 14,
    // takes the custom icon. A project with fewer than 14 hotspots has none.
    if (kind == 2 && n % 2 == 0) {
        IconCustomData* icon = customIcon();
        hp->editHotspotData()->style = -1;
        hp->editHotspotData()->customIcon = icon;
        // Taken from the icon so that hotspot and icon agree.
        hp->editHotspotData()->dynamic = icon->dynamic;
    }
    return hp;
}

// n counts scenes across all groups, not within one, so image names such as pano_3.jpg are unique
// in the project. The data is handed to the scene before the scene joins its group.
SceneManage* makeScene(GroupManger* group, int n)
{
    auto* data = new SCENE_DATA;
    data->scene_insert_local = n;
    data->text = QStringLiteral("Szene %1 – 日本語 \"quoted\"").arg(n);
    data->imageName = QStringLiteral("pano_%1.jpg").arg(n);
    data->sceneName = QStringLiteral("Halle %1 ü").arg(n);
    data->back_music = QStringLiteral("scene%1.mp3").arg(n);
    data->width = 4096;
    data->height = 2048;
    data->isLittlePlanetEffect = true;
    data->initNotRotate = true;
    data->isAutoMapLoc = true;
    data->initPan = 91.25;
    data->initTilt = -12.5;
    data->initFov = 77.5;
    data->littlePlanet = true;
    // Only some of the numbers move with n: scene 3 gets x 3.125 and lng 11.5417, while y and lat
    // are the same for all scenes.
    data->x = 0.125 + n;
    data->y = 0.375;
    data->exit_flag = true;
    data->scaleWidth = 0.5;
    data->scaleHeight = 0.25;
    data->mapWidthInZLV = 1500.5;
    data->mapHeightInZLV = 900.5;
    data->scenePan = 10.5;
    data->sceneTilt = 2.5;
    data->sceneFov = 60.5;
    data->scenePanWeb = 20.5;
    data->sceneTiltWeb = 3.5;
    data->sceneFovWeb = 70.5;
    data->angleInPlan = 45.5;
    data->lng = 8.5417 + n;
    data->lat = 47.3769;
    data->RadarAngle = 135.5;
    data->exist_map = true;
    data->exifLng = 8.25;
    data->exifLat = 47.125;
    auto* scene = new SceneManage;
    scene->setData(data);
    group->addScene(scene);
    return scene;
}

} // namespace

// Adds to what the project already holds, so it expects a cleared one. It creates no folders or
// files; folder only goes into the paths.
void populate(ProjectManger* project, const QString& folder, const Shape& shape)
{
    project->m_projectDir = folder;
    project->m_projectName = QStringLiteral("tour.zlv");
    project->m_projectFilePath = folder + QStringLiteral("/tour.zlv");
    project->m_uuid = QStringLiteral("{0b6e3b2c-1d2e-4f50-8a9b-0c1d2e3f4a5b}");
    project->m_initNotRotate = true;
    project->setAutoGPSScope(2);
    MapData* earth = project->m_earthMap->editMapData();
    earth->lng = 8.55;
    earth->lat = 47.36;
    earth->zoom = 12;
    project->m_guideSetting.InitialDisplayMode = false;
    project->m_guideSetting.hideUI = false;
    project->m_guideSetting.loop = false;
    project->m_guideSetting.closeAudio = true;

    QList<GroupManger*> groups;
    // The root group exists already and counts as the first, so the loop below adds shape.groups -
    // 1 more. A count of 0 still leaves the root group to be filled.
    groups << project->getRootGroup();
    for (int g = 1; g < shape.groups; ++g) {
        auto* group = new GroupManger;
        project->addGroup(group);
        groups << group;
    }
    int sceneNumber = 0;
    QList<SceneManage*> allScenes;
    for (int g = 0; g < groups.size(); ++g) {
        GroupManger* group = groups.at(g);
        GROUP_DATA* d = group->editData();
        d->group_insert_local = g;
        // The root group keeps the name it has.
        if (!group->isRoot())
            d->group_name = QStringLiteral("Gruppe %1 – 群").arg(g);
        d->isGlobalIntroduction = true;
        d->introduction = QStringLiteral("Intro \"%1\"\ttab").arg(g);
        d->initNotRotate = true;
        d->back_music = QStringLiteral("theme %1 ü.mp3").arg(g);
        d->is_group_music = true;
        MapData* plan = group->getPlanMap()->editMapData();
        plan->name = QStringLiteral("Grundriss %1").arg(g);
        plan->file = QStringLiteral("plan%1.png").arg(g);
        plan->width = 1920;
        plan->height = 1080;

        SceneManage* head = nullptr;
        for (int s = 0; s < shape.scenesPerGroup; ++s) {
            SceneManage* scene = makeScene(group, ++sceneNumber);
            allScenes << scene;
            // Scenes are paired: of four, 0 and 2 are heads, 1 is the sister of 0 and 3 of 2. The
            // first scene is always a head, so head is set before a sister needs it. With an odd
            // count the last scene stays without a sister.
            if (s % 2 == 0) {
                head = scene;
            } else {
                scene->setSisterMainId(head->getSceneId());
                scene->setSisterItem(QStringLiteral("Etage %1").arg(s));
                head->setSisterItem(QStringLiteral("Erdgeschoss"));
                head->setSisterSwitch(QStringLiteral("Wechsel"));
            }
        }
        // Called once the group has all its scenes and their sister ids are set.
        group->relinkSisters();
    }
    // Runs across scenes and is not reset, so kinds go on where the scene before stopped. The
    // default shape has 12 scenes with 11 hotspots each: 132 in all, 12 of every kind.
    int n = 0;
    for (int i = 0; i < allScenes.size(); ++i) {
        SceneManage* scene = allScenes.at(i);
        // Each scene points to the next and the last to the first; a single scene points to
        // itself.
        const int target = allScenes.at((i + 1) % allScenes.size())->getSceneId();
        for (int h = 0; h < shape.hotspotsPerScene; ++h) {
            const int kind = n % 11; // every kind in turn across the project
            // The kind was taken before this increment, so hotspot numbers start at 1 and kind 0
            // goes with number 1.
            scene->addHotPoint(makeHotspot(kind, scene, target, ++n));
        }
    }
    // Guide points start again at the first scene when there are more of them than scenes. Without
    // scenes none are made, which also avoids a modulo by zero.
    for (int i = 0; i < shape.guidePoints && !allScenes.isEmpty(); ++i) {
        auto* point = new GuidePoint;
        point->title = QStringLiteral("Halt %1 – 停").arg(i);
        point->sceneId = QString::number(allScenes.at(i % allScenes.size())->getSceneId());
        point->pos = {10.5 * i, -3.5, 88.5};
        point->duration = 7 + i;
        project->addGuidePoint(point);
    }
}

// Depends on nothing but the size and n, so the same arguments give the same picture on repeated
// calls. RGB32 stores one QRgb per pixel, which the noise loop relies on.
QImage scenePicture(int width, int height, int n)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The hue moves by 23 per n and wraps at 360: n = 1 gives 213, n = 8 gives 14.
    const QColor sky = QColor::fromHsv((190 + n * 23) % 360, 110, 230);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, sky.darker(130));
    gradient.setColorAt(0.6, sky.lighter(120));
    painter.fillRect(image.rect(), gradient);
    // The farther range is painted first and partly covered by the nearer one. At a height of 256
    // their base lines lie at 140.8 and 179.2, with waves of about 31 and 20 pixels.
    for (int range = 0; range < 2; ++range) {
        QPainterPath hills(QPointF(0, height));
        const double base = height * (0.55 + 0.15 * range);
        // A width below 32 would make the step 0 and the loop endless without qMax().
        for (int x = 0; x <= width; x += qMax(1, width / 32)) {
            const double wave = std::sin((x * (2 + range) * 3.14159 / width) + n * 0.7 + range);
            hills.lineTo(x, base - wave * height * (0.12 - 0.04 * range));
        }
        // Down to the lower right corner; the fill closes the outline to the lower left, where it
        // began.
        hills.lineTo(width, height);
        painter.fillPath(hills, QColor::fromHsv((100 + n * 17 + range * 30) % 360, 120, 120 - range * 30));
    }
    // Painting has to be finished before the pixels are changed directly.
    painter.end();
    // Starts the noise differently for each n. The arithmetic is unsigned, so overflow simply
    // wraps.
    quint32 seed = 2654435761u * quint32(n + 1);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so d lies between -8 and 7. The same d goes to red,
            // green and blue and changes brightness rather than hue; the bounds keep 250 + 7 at
            // 255 instead of spilling into the next channel.
            const int d = int(seed >> 28) - 8;
            line[x] = qRgb(qBound(0, qRed(line[x]) + d, 255), qBound(0, qGreen(line[x]) + d, 255),
                           qBound(0, qBlue(line[x]) + d, 255));
        }
    }
    return image;
}

// Leaves the shared project manager filled, also when it returns an empty string, so a test can go
// on with the project in memory or has to reset it.
QString writeProject(const QString& folder, const Shape& shape)
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    populate(project, folder, shape);
    project->m_imageNaming = ProjectManger::ImageNamingNew;
    if (!project->createProjectDirs(folder))
        return QString();
    const QList<SceneManage*> scenes = project->getAllScenes(false);
    for (SceneManage* scene : scenes) {
        const QString sceneFolder = folder + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
        QDir().mkpath(sceneFolder);
        // Both pictures use the scene id, so preview and thumbnail show the same landscape in two
        // sizes, and different scenes can be told apart.
        scenePicture(512, 256, scene->getSceneId()).save(sceneFolder + QStringLiteral("/preview.jpg"), "JPG");
        scenePicture(160, 80, scene->getSceneId()).save(sceneFolder + QStringLiteral("/thumbnail.jpg"), "JPG");
    }
    const QString file = project->m_projectFilePath;
    const Json::Value root =
        ProjectFileWriter::projectJson(*project, ProjectFileWriter::Variant::NormalSave, project->m_projectName);
    if (!ProjectFileWriter::writeFile(file, ProjectFileWriter::toText(root), ProjectFileWriter::nextTicket()))
        return QString();
    // This is folder + "/tour.zlv", as set by populate().
    return file;
}

} // namespace projectfixture
