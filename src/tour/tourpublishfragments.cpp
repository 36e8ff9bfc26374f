/*
 * Builds three JSON fragments of the tour configuration: music, idle rotation and the right-click
 * menu. The methods are static, keep no state and return a fresh object to the caller. The music
 * fragment has two forms, chosen by the publish pointer: with a list, the file gets an address
 * inside the tour and is queued for copying; with null, it is addressed on the local disk.
 */
#include "tourpublishfragments.h"

#include "fileaddress.h"
#include "maindlgconfig.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QtDebug>

namespace {

Json::Value named(const QString& name)
{
    Json::Value out(Json::objectValue);
    out["name"] = ZLVJson::fromQString(name);
    return out;
}

Json::Value link(const QString& name, const QString& url)
{
    Json::Value out = named(name);
    out["url"] = ZLVJson::fromQString(url);
    return out;
}

} // namespace

Json::Value TourPublishFragments::bgMusicJson(const QString& musicFile, bool loop, PublishFiles* publish)
{
    Json::Value out(Json::objectValue);
    if (!musicFile.isEmpty()) {
        ProjectManger* project = ProjectManger::instance();
        // The name is appended to the Sound folder's path, so a name with folder parts could lead
        // out of it. Such music is logged and dropped: "src" is then missing, while "loop" is
        // still written.
        if (!ZLVFileUtils::isBareFileName(musicFile)) {
            qWarning() << "tour configuration: music outside the Sound folder ignored:" << musicFile;
        } else if (publish) {
            // Address and list entry must name the same file, or the published page would ask for
            // music that was not copied.
            out["src"] = ZLVJson::fromQString(FileAddress::inTour(QStringLiteral("Sound/") + musicFile));
            publish->add(project->m_projectDir, QStringLiteral("/Sound/") + musicFile);
        } else {
            const QString path = project->m_projectDir + QStringLiteral("/Sound/") + musicFile;
            out["src"] = ZLVJson::fromQString(FileAddress::ofLocalFile(path));
        }
    }
    out["loop"] = loop;
    return out;
}

Json::Value TourPublishFragments::lazyAutoRotateJson(bool lazyType, int lazyTime, bool changeTilt, bool changeFov,
                                                     bool changeScene, int changeSceneTime)
{
    Json::Value out(Json::objectValue);
    out["lazyType"] = lazyType;
    out["lazyTime"] = lazyTime;
    out["changeTilt"] = changeTilt;
    out["changeFov"] = changeFov;
    out["changeScene"] = changeScene;
    out["changeSceneTime"] = changeSceneTime;
    return out;
}

Json::Value TourPublishFragments::rightClickJson(const QString& unitName, const QString& unitLink)
{
    const bool hasScheme = unitLink.startsWith(QLatin1String("http://")) || unitLink.startsWith(QLatin1String("https://"));
    Json::Value data(Json::objectValue);
    data["companyName"] = link(unitName, hasScheme ? unitLink : QStringLiteral("http://") + unitLink);
    data["softWare"] = link(tr("About Zelvano"), MainDlgConfig::productPage());
    data["normal"] = named(tr("Normal Vision"));
    data["littlePlanet"] = named(tr("Little Planet"));
    Json::Value fullScreen(Json::objectValue);
    fullScreen["fullName"] = ZLVJson::fromQString(tr("Exit full screen"));
    fullScreen["normalName"] = ZLVJson::fromQString(tr("Full Screen"));
    data["fullScreen"] = fullScreen;
    Json::Value out(Json::objectValue);
    out["data"] = data;
    return out;
}
