#ifndef NAVBUTTONS_H
#define NAVBUTTONS_H

#include <vector>

// Navigation buttons the player shows on a computer.
struct PcNavFlags
{
    bool type = false;
    bool previousScene = false;
    bool nextScene = false;
    bool reset = false;
    bool map = false;
    bool thumbnail = false;
    bool zoomin = false;
    bool zoomout = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool autoRotate = false; // key "auto"
};

// Navigation buttons the player shows on a smartphone.
struct PhoneNavFlags
{
    bool type = false;
    bool VRModel = false;
    bool gyroscope = false;
    bool reset = false;
    bool littlePlanet = false;
    bool map = false;
    bool thumbnail = false;
    bool previousScene = false;
    bool nextScene = false;
};

// Navigation buttons the player shows on a tablet.
struct PadNavFlags
{
    bool type = false;
    bool gyroscope = false;
    bool reset = false;
    bool map = false;
    bool littlePlanet = false;
    bool thumbnail = false;
    bool previousScene = false;
    bool nextScene = false;
};

// One navigation button of a device: its key in the settings file and in the
// tour configuration, the flag that holds it, and its box's text on the skin
// page (translated in the skin page's context).
template <typename Flags>
struct NavButton
{
    const char* key;
    bool Flags::*flag;
    const char* text;
};

// A device's navigation bar: its key, the text of the box that shows the bar
// (the flag "type"), its buttons in the skin page's order and the buttons a
// new project shows.
template <typename Flags>
struct NavDevice
{
    const char* key;
    const char* title;
    std::vector<NavButton<Flags>> buttons;
    Flags defaults;

    // The button of that key; null when the device has none.
    const NavButton<Flags>* button(const char* buttonKey) const;
    // True when one of the buttons shows (the bar itself aside).
    bool anyButtonShown(const Flags& flags) const;
    int shownButtonCount(const Flags& flags) const;
};

// The one table of the navigation buttons per device: the settings file, the
// tour configuration and the skin page all take their keys from here.
namespace NavButtons {
const NavDevice<PcNavFlags>& pc();
const NavDevice<PhoneNavFlags>& phone();
const NavDevice<PadNavFlags>& pad();
} // namespace NavButtons

#endif // NAVBUTTONS_H
