#ifndef ANGLEPAGESCRIPT_H
#define ANGLEPAGESCRIPT_H

#include "pagemethods.h"

#include <QString>

class SceneManage;

// The script texts of the initial-view page ("angle.html") and the earth-map
// pages ("map.html", "googlemap.html"). Each text is filled in one step;
// text from files and users is escaped for the string it stands in.
class AnglePageScript
{
public:
    AnglePageScript() = delete;

    static QString setLanguage(const QString& code);
    // "initScene(...)" / "changeScene(...)" with the editor JSON of the
    // scene's selected sister; empty text without a scene.
    static QString initScene(SceneManage* scene);
    static QString changeScene(SceneManage* scene);
    // "showSceneSettings(...);": what the page's own controls show of the
    // scene, read from the model: {"littlePlanet": bool, "sisters": null or
    // {"listName", "normalName", "names": [...]}}, the names being the
    // scene's and its sisters' names. The scene JSON cannot carry them: it
    // turns the effect off for the editor and lists the switch entries as
    // they were stored. Empty text without a scene.
    static QString showSceneSettings(SceneManage* scene);
    static QString changeTiltRange(int min, int max);
    // A range across 0 (min above max) starts below 0.
    static QString changePanRange(int min, int max);
    static QString addMarkerByArr(const QString& pointsText);
    static QString changeMapCenter(double lng, double lat, int zoom);
    static QString changeFocusById(int sceneId, bool recentre);
    static QString createMarker(int sceneId, double x, double y);
    static QString createMarkerByGPS(int sceneId, double lng, double lat, double angle);

    // Callbacks of the initial-view page, in the order they are defined. The
    // sister callback passes as many names as the scene has sisters.
    static QString mouseCallback();
    static QString toggleLittlePlanetCallback();
    static QString changeSisterCallBack(int sisterCount);
    // The calls of the initial-view page's callbacks, with the types of their values.
    static PageMethods initialViewMethods();
    // Callbacks of the earth-map page, in the order they are defined.
    static QString addMarkerCallback();
    static QString changeMapCenterCallback();
    static QString deleteMarkerCallback();
    static QString hotUpdateCallback();
    static QString mapChangeFocusCallback();
    // The calls of the earth-map page's callbacks, with the types of their values.
    static PageMethods mapMethods();
};

#endif // ANGLEPAGESCRIPT_H
