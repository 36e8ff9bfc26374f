#ifndef TRUNSSCENEHOTSPOT_H
#define TRUNSSCENEHOTSPOT_H

#include "abstracthotspot.h"
#include "switchtargetindex.h"

class SceneManage;

class TrunsSceneHotspotData : public AbstractHotspotData
{
public:
    TrunsSceneHotspotData();

    int targetId = -1;
    double targetPan = 180;
    double targetTilt = 0;
    double targetFov = 120;
    bool littlePlanet = false;
};

// Switches the tour to another scene.
class TrunsSceneHotspot : public AbstractHotspot
{
public:
    TrunsSceneHotspot();
    ~TrunsSceneHotspot() override;

    Json::Value hotJson(PublishFiles* publish) override;
    int getDefaultStyle() override;
    void setDefaultStyle(int style) override;
    IconCustomData* getDefaultCustomIcon() override;
    const TrunsSceneHotspotData* getData() const;
    TrunsSceneHotspotData* editData() const;

    // The scene that holds the hotspot (not owned; set by SceneManage::addHotPoint).
    SceneManage* getOwnerScene() const { return m_ownerScene; }
    void setOwnerScene(SceneManage* scene) { m_ownerScene = scene; }

    // The user's edits; each announces the field it changed.
    // The view the visitor arrives at in the target scene.
    bool setTargetView(double pan, double tilt, double fov);
    // Only a switch that leads to a scene of the project takes the flag.
    bool setLittlePlanet(bool on);

    static void saveDefaultStyle(int style);
    // Remembers a custom icon for new hotspots; the default style becomes -1.
    static void saveDefaultCustomIcon(IconCustomData* icon);

private:
    friend class SwitchTargetIndex;

    SceneManage* m_ownerScene = nullptr;
    SwitchTargetIndex::Filing m_switchFiling;

    static int s_defaultStyle;
    static IconCustomData* s_defaultCustomIcon;
};

#endif // TRUNSSCENEHOTSPOT_H
