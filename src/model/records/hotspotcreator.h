#ifndef HOTSPOTCREATOR_H
#define HOTSPOTCREATOR_H

class AbstractHotspot;

// Makes the hotspots the user adds in the scene editor: a new id, the kind's
// default style for new hotspots (or its remembered custom icon) and the
// dynamic flag that goes with it. The hotspot is not yet in any scene.
class HotspotCreator
{
public:
    HotspotCreator() = delete;

    // Null for an unknown type, and when the kind's default is the custom
    // icon style but no icon is remembered (nothing is left behind then).
    // A remembered icon that the icon dialog has deleted since resets the
    // kind's default to style 1, which the new hotspot then takes.
    static AbstractHotspot* create(int type, int sceneId);
    // A bare hotspot of the kind, its record as the kind starts it; null for
    // an unknown kind.
    static AbstractHotspot* ofKind(int type);
    // A scene switch of the scene to the target scene; null, with nothing
    // made, when the target is the scene itself (a switch that goes nowhere).
    static AbstractHotspot* createSceneSwitch(int sceneId, int targetId);
};

#endif // HOTSPOTCREATOR_H
