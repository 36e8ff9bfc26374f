/*
 * Assembles the tour's configuration as one JSON document and writes it, encoded, to the project.
 * buildDocument() joins fragments from the given sources with what it reads from the open project,
 * while the builders add the files they refer to. writeDocument() then narrows that list to single
 * files, encodes the document and writes it. write() does both in one go; TourConfigBuild calls
 * them separately, the second on another thread. A null publish list means a preview throughout.
 */
#include "tourconfigwriter.h"

#include "groupmanger.h"
#include "guidejson.h"
#include "guidepoint.h"
#include "mapdata.h"
#include "mapholder.h"
#include "checkedfilewriter.h"
#include "projectfolders.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "tourconfigcodec.h"
#include "tourconfigsources.h"
#include "tourfilelist.h"
#include "vediolinkhotspot.h"
#include "videoaddress.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QtDebug>

namespace {

// The member named "type" carries the visibility; the sizes are written even for a hidden bar.
Json::Value navBar(int height, int picHeight, bool visible)
{
    Json::Value out(Json::objectValue);
    out["height"] = height;
    out["picHeight"] = picHeight;
    out["type"] = visible;
    return out;
}

Json::Value typeFlag(bool value)
{
    Json::Value out(Json::objectValue);
    out["type"] = value;
    return out;
}

// The earth map, then the floor plan of every group that has a picture and scenes.
Json::Value sceneMaps(const ProjectManger& project, PublishFiles* publish)
{
    Json::Value maps(Json::arrayValue);
    const Json::Value earth = project.webMapJson(publish);
    if (!earth.isNull())
        maps.append(earth);
    // A group is passed over without a plan, map data or picture file, or when its scene count is
    // zero, so its plan adds nothing to the publish list either.
    for (const GroupManger* group : project.m_groups) {
        const MapHolder* plan = group->getPlanMap();
        if (!plan || !plan->getMapData() || plan->getMapData()->file.isEmpty() || group->getSceneCount(true) == 0)
            continue;
        maps.append(group->planeMapJson(publish));
    }
    return maps;
}

// The tour's key points; the configuration calls a point's title its name.
Json::Value guidePoints(const ProjectManger& project)
{
    Json::Value points(Json::arrayValue);
    for (const GuidePoint* point : project.m_guidePoints) {
        Json::Value out = GuideJson::pointJson(point);
        // The title has to be copied before it is removed, or the name would be lost.
        out["name"] = out["title"];
        out.removeMember("title");
        points.append(out);
    }
    return points;
}

// An internet video whose address the service's player cannot take (a video
// file, another site's page) is written as the address itself, which the
// tour plays or opens; stored projects are decided here from their address.
void writeVideoAddresses(Json::Value& params, const ProjectManger& project, bool home)
{
    const char* flag = home ? "isYouku" : "isYouTube";
    if (!params.isMember("scenesArr") || !params["scenesArr"].isArray())
        return;
    // Looked up by id once for the whole tour, not in every scene per video.
    QHash<int, const AbstractHotspot*> hotspots;
    for (const SceneManage* scene : project.getAllScenes(false)) {
        for (const AbstractHotspot* hotspot : scene->getHotspots()) {
            // The first hotspot met with an id wins; a later duplicate is ignored.
            if (!hotspots.contains(hotspot->getId()))
                hotspots.insert(hotspot->getId(), hotspot);
        }
    }
    Json::Value& scenes = params["scenesArr"];
    for (Json::Value& scene : scenes) {
        if (!scene.isObject() || !scene.isMember("hots") || !scene["hots"].isArray())
            continue;
        for (Json::Value& hot : scene["hots"]) {
            if (!hot.isObject() || hot.get("type", Json::Value()) != "video" || hot.get(flag, false) != true
                || !hot.get("id", Json::Value()).isInt())
                continue;
            // An unknown id gives null from the hash, and the cast gives null for a hotspot of
            // another class. Both leave the entry as it is.
            const auto* video = dynamic_cast<const VedioLinkHotspot*>(hotspots.value(hot["id"].asInt()));
            if (!video)
                continue;
            const QString link = video->getData()->link.trimmed();
            const VideoAddress::Kind kind = VideoAddress::kindOf(link, home);
            if (kind == VideoAddress::VideoFile || kind == VideoAddress::Unplayable) {
                // Value and flag change together: with the flag off, the value is a plain address
                // and no longer meant for the service's player.
                hot["value"] = ZLVJson::fromQString(link);
                hot[flag] = false;
            }
        }
    }
}

void listConfigAndRadar(const ProjectManger& project, PublishFiles& publish)
{
    // The configuration file comes from the project folder, the two map pictures from the
    // program's own folder.
    publish.add(project.m_projectDir, QStringLiteral("/Config/config.txt"));
    const QString appDir = ZLVFileUtils::getAppPath();
    publish.add(appDir, QStringLiteral("/HotPoint/map_01.png"));
    publish.add(appDir, QStringLiteral("/HotPoint/map_02.png"));
}

} // namespace

QString TourConfigWriter::configFilePath()
{
    // The name is appended directly, so the folder path has to end with a separator.
    return ProjectFolders::getProjectConfigPath() + QStringLiteral("config.txt");
}

// Reads the open project's model, which belongs to the GUI thread, so it is called there. The
// returned document stands alone and can be handed to another thread.
Json::Value TourConfigWriter::buildDocument(TourConfigSources& sources, PublishFiles* publish, bool initPlay)
{
    ProjectManger* project = ProjectManger::instance();
    if (publish)
        listConfigAndRadar(*project, *publish);

    // The publish list follows the order of the builders' calls.
    Json::Value nav(Json::objectValue);
    nav["phone"] = navBar(50, 30, sources.phoneNavVisible());
    nav["pad"] = navBar(60, 40, sources.padNavVisible());
    nav["pc"] = navBar(60, 40, sources.pcNavVisible());

    Json::Value root(Json::objectValue);
    root["title"] = ZLVJson::fromQString(sources.tourTitle());

    // Edition 1 selects the Youku flag and the Baidu map, any other edition the YouTube flag and
    // the Google map, so exactly one of the two maps is on.
    const bool home = RunTimeInfo::instance()->getEdition() == 1;
    Json::Value params = sources.sceneListJson(publish);
    // Without a scene list the settings below still need an object to go into; assigning members
    // to a JSON value of another type, such as an array, would fail.
    if (!params.isObject())
        params = Json::Value(Json::objectValue);
    // Has to follow sceneListJson(), whose hotspots it corrects.
    writeVideoAddresses(params, *project, home);
    root["button"] = sources.buttonJson();
    params["bgMusic"] = sources.bgMusicJson(publish);
    params["lazyAutoRotate"] = sources.lazyAutoRotateJson();
    const Json::Value icons = sources.iconsJson(publish);
    if (!icons.isNull())
        root["icons"] = icons;
    params["styleIndex"] = sources.uiLayoutIndex();
    params["menu"] = sources.menuJson(publish);

    const Json::Value maps = sceneMaps(*project, publish);
    // An empty list leaves the member out altogether, as with the key points below.
    if (!maps.empty())
        params["sceneMap"] = maps;
    const Json::Value points = guidePoints(*project);
    if (!points.empty())
        params["guide"] = points;

    // This "guide" holds the guide's settings, while the one inside params holds its points. The
    // move empties params, so its members must all be set before it.
    root["guide"] = project->guideSettingJson(initPlay);
    root["params"] = std::move(params);
    root["nav"] = nav;
    root["rightClick"] = sources.rightClickJson();
    // The publish pointer itself decides: a null list marks the document as a preview.
    root["preview"] = typeFlag(!publish);
    root["water"] = typeFlag(false);

    Json::Value map(Json::objectValue);
    map["baiduMap"] = typeFlag(home);
    map["googleMap"] = typeFlag(!home);
    root["map"] = map;
    return root;
}

bool TourConfigWriter::write(TourConfigSources& sources, bool publish, bool initPlay)
{
    // Results of an earlier call are cleared first, so a call that stops for want of an open
    // project leaves no old file list behind.
    m_error.clear();
    m_publishFiles = PublishFiles();
    if (!ProjectManger::instance()->isProjectOpen()) {
        m_error = tr("No project is open.");
        return false;
    }

    const Json::Value root = buildDocument(sources, publish ? &m_publishFiles : nullptr, initPlay);
    return writeDocument(root, publish ? &m_publishFiles : nullptr, ProjectManger::instance()->m_projectDir,
                         configFilePath(), &m_error);
}

// Works only from its arguments and takes the project folder as a path, not from the open project,
// which lets TourConfigBuild run it on a worker thread. On success *error is left untouched.
bool TourConfigWriter::writeDocument(const Json::Value& root, PublishFiles* publish, const QString& projectDir,
                                     const QString& path, QString* error)
{
    // The builders name a scene's or a hotspot's whole folder; the tour
    // takes only the files the configuration names in it.
    if (publish)
        *publish = TourFileList::fileByFile(*publish, TourFileList::namedPaths(root), projectDir);
    // The encoding scrambles text in place, so only encoded is of use after the next line.
    QByteArray text = ZLVJson::toStyledBytes(root);
    const QByteArray encoded = encodeTourConfig(text);

    // The result is not looked at: if the folder cannot be made, the write below fails and gives
    // the cause.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString cause;
    if (!CheckedFileWriter::write(path, encoded, &cause)) {
        const QString message = tr("The tour configuration \"%1\" could not be written: %2").arg(path, cause);
        qCritical() << message;
        if (error)
            *error = message;
        return false;
    }
    return true;
}
