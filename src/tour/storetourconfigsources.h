#ifndef STORETOURCONFIGSOURCES_H
#define STORETOURCONFIGSOURCES_H

#include "tourconfigsources.h"
#include "tourskinfragments.h"

#include <functional>

class MainDlgConfig;

// The tour configuration's fragments taken from the tour settings store and
// the project model. forOpenProject() gives the sources the program writes
// from; the constructors take the scene list from the given function and,
// for a store that read no settings file, the skin a new project's page
// shows.
class StoreTourConfigSources : public TourConfigSources
{
public:
    using SceneListFunction = std::function<Json::Value(PublishFiles* publish)>;

    StoreTourConfigSources(const MainDlgConfig* store, SceneListFunction sceneList);
    // The skin fragments as given.
    StoreTourConfigSources(const MainDlgConfig* store, SceneListFunction sceneList, const TourSkinFragments& skin);

    // The open project's sources: the scene list from the model (in the scenes
    // page's order) and the skin and publish settings as the store holds
    // them, which the pages change as the user edits. workingFolder:
    // the folder whose Custom/btn holds the chosen custom button set; when
    // empty, where the skin page imports and finds it by default. sceneList,
    // when given, stands for the model's list (one built beforehand).
    static StoreTourConfigSources forOpenProject(const MainDlgConfig* store,
                                                 const QString& workingFolder = QString(),
                                                 SceneListFunction sceneList = SceneListFunction());

    Json::Value sceneListJson(PublishFiles* publish) override;
    QString tourTitle() override;
    Json::Value bgMusicJson(PublishFiles* publish) override;
    Json::Value lazyAutoRotateJson() override;
    Json::Value rightClickJson() override;
    Json::Value buttonJson() override;
    Json::Value iconsJson(PublishFiles* publish) override;
    int uiLayoutIndex() override;
    Json::Value menuJson(PublishFiles* publish) override;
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
