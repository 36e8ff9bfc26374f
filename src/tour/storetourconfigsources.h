#ifndef STORETOURCONFIGSOURCES_H
#define STORETOURCONFIGSOURCES_H

#include "tourconfigsources.h"
#include "tourskinfragments.h"

#include <functional>

class MainDlgConfig;

// The tour configuration's fragments taken from the tour settings store, for
// callers that have no skin or publish settings page; the scene list comes
// from the given function (the scenes page's sceneListJson). A store that
// read no settings file gives what the pages show for a new project.
class StoreTourConfigSources : public TourConfigSources
{
public:
    using SceneListFunction = std::function<Json::Value(bool publish)>;

    StoreTourConfigSources(const MainDlgConfig* store, SceneListFunction sceneList);
    // The skin fragments come from the skin page's choices.
    StoreTourConfigSources(const MainDlgConfig* store, SceneListFunction sceneList, const TourSkinFragments& skin);

    Json::Value sceneListJson(bool publish) override;
    QString tourTitle() override;
    Json::Value bgMusicJson(bool publish) override;
    Json::Value lazyAutoRotateJson() override;
    Json::Value rightClickJson() override;
    Json::Value buttonJson() override;
    Json::Value iconsJson(bool publish) override;
    int uiLayoutIndex() override;
    Json::Value menuJson(bool publish) override;
    bool pcNavVisible() override;
    bool phoneNavVisible() override;
    bool padNavVisible() override;

    // The project's name: its file name without ".zlv".
    static QString projectName();

private:
    const MainDlgConfig* m_store;
    SceneListFunction m_sceneList;
    TourSkinFragments m_skin;
};

#endif // STORETOURCONFIGSOURCES_H
