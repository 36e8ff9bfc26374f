#ifndef MAPSTABCONTROLLER_H
#define MAPSTABCONTROLLER_H

#include "tabcontroller.h"

class AutoMapLoc;
class InitAngleWidget;
class PlanerMapWgt;
class RadarView;

// The Property tab's two map pages: the earth map with the marker's radar
// view and the GPS bar, and the group's floor plan with its radar view.
class MapsTabController : public TabController
{
    Q_OBJECT
public:
    using TabController::TabController;

    InitAngleWidget* earthMap() const { return m_earthMap; }
    RadarView* earthMapRadar() const { return m_earthRadar; }
    AutoMapLoc* gpsBar() const { return m_gpsBar; }
    PlanerMapWgt* floorPlan() const { return m_plan; }
    RadarView* floorPlanRadar() const { return m_planRadar; }
    bool showsEarthMap() const;
    bool showsFloorPlan() const;

    void showEarthMap();
    void showFloorPlan();
    void hidePanels() override;

protected:
    void sceneChosen() override;

private:
    void createEarthMap();
    void createGpsBar();
    RadarView* createRadar(void (MapsTabController::*aim)());
    void createFloorPlan();
    void aimEarthRadar();
    void aimPlanRadar();
    void storeEarthRadarView(double pan, double tilt, double fov);
    void storePlanRadarView(double pan, double tilt, double fov);
    // The current scene's automatic flag and the project's scope.
    void showGpsState();
    void onAutoGpsChanged(bool checked, int scope);
    // A marker clicked on either map chooses its scene in the strip.
    void chooseFromMap(int sceneId);

    InitAngleWidget* m_earthMap = nullptr;
    RadarView* m_earthRadar = nullptr;
    AutoMapLoc* m_gpsBar = nullptr;
    PlanerMapWgt* m_plan = nullptr;
    RadarView* m_planRadar = nullptr;
    // The scene was chosen by its marker: the map stays where the user looks.
    bool m_pickedOnMap = false;
};

#endif // MAPSTABCONTROLLER_H
