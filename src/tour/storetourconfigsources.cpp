/*
 * Answers for the tour configuration from three places: the settings store, the scene list
 * function and the skin fragments. The skin fragments are put together once, by the time the
 * object is constructed, while title, music, auto-rotation and right-click values are read through
 * the store pointer at each call. The store is not owned and must outlive the object.
 */
#include "storetourconfigsources.h"

#include "maindlgconfig.h"
#include "projectmanger.h"
#include "tourpublishfragments.h"
#include "tourscenelist.h"

#include <QFileInfo>

// The skin is built from the store here, so the store must not be null.
StoreTourConfigSources::StoreTourConfigSources(const MainDlgConfig* store, SceneListFunction sceneList)
    : StoreTourConfigSources(store, std::move(sceneList), TourSkinFragments(TourSkinState::fromStore(*store)))
{
}

StoreTourConfigSources::StoreTourConfigSources(const MainDlgConfig* store, SceneListFunction sceneList,
                                               const TourSkinFragments& skin)
    : m_store(store)
    , m_sceneList(std::move(sceneList))
    , m_skin(skin)
{
}

StoreTourConfigSources StoreTourConfigSources::forOpenProject(const MainDlgConfig* store, const QString& workingFolder,
                                                              SceneListFunction sceneList)
{
    // The lambda captures nothing and looks the project up when it is called, so the list is that
    // of the project as it stands then.
    if (!sceneList)
        sceneList = [](PublishFiles* publish) { return TourSceneList::json(*ProjectManger::instance(), publish); };
    return StoreTourConfigSources(store, std::move(sceneList),
                                  TourSkinFragments(TourSkinState::fromStoredValues(*store), workingFolder));
}

QString StoreTourConfigSources::projectName()
{
    // Only the last suffix is cut: "city.v2.zlv" gives "city.v2".
    return QFileInfo(ProjectManger::instance()->m_projectName).completeBaseName();
}

Json::Value StoreTourConfigSources::sceneListJson(PublishFiles* publish)
{
    // Calling an empty std::function would throw; without one the list is a JSON null.
    return m_sceneList ? m_sceneList(publish) : Json::Value();
}

QString StoreTourConfigSources::tourTitle()
{
    // Only an empty title gives way to the project name; one made of spaces is kept.
    return m_store->m_roamingTitle.isEmpty() ? projectName() : m_store->m_roamingTitle;
}

Json::Value StoreTourConfigSources::bgMusicJson(PublishFiles* publish)
{
    return TourPublishFragments::bgMusicJson(m_store->m_bgMusicSrc, m_store->m_bgMusicLoop, publish);
}

Json::Value StoreTourConfigSources::lazyAutoRotateJson()
{
    const MainDlgConfig& s = *m_store;
    return TourPublishFragments::lazyAutoRotateJson(s.m_lazyType, s.m_lazyTime, s.m_changeTilt, s.m_changeFov,
                                                    s.m_changeScene, s.m_changeSceneTime);
}

Json::Value StoreTourConfigSources::rightClickJson()
{
    return TourPublishFragments::rightClickJson(m_store->m_unitName, m_store->m_unitLink);
}

Json::Value StoreTourConfigSources::buttonJson()
{
    return m_skin.buttonJson();
}

Json::Value StoreTourConfigSources::iconsJson(PublishFiles* publish)
{
    return m_skin.iconsJson(publish);
}

int StoreTourConfigSources::uiLayoutIndex()
{
    return m_skin.uiLayoutIndex();
}

Json::Value StoreTourConfigSources::menuJson(PublishFiles* publish)
{
    return m_skin.menuJson(publish);
}

bool StoreTourConfigSources::pcNavVisible()
{
    return m_skin.pcNavVisible();
}

bool StoreTourConfigSources::phoneNavVisible()
{
    return m_skin.phoneNavVisible();
}

bool StoreTourConfigSources::padNavVisible()
{
    return m_skin.padNavVisible();
}
