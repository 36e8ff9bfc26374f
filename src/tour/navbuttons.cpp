/*
 * Describes the navigation bars of computer, phone and tablet as tables that tie a text key to a
 * flag member and a label. Code that works on such a table can find, read or set a button without
 * naming its field. Each device function builds its table on the first call and returns the same
 * constant object from then on, along with the flags a new project starts with.
 */
#include "navbuttons.h"

#include <QCoreApplication>

#include <cstring>

// Compares the text, not the pointers, and is case-sensitive: "VRModel" is found, "vrmodel" gives
// null. The key itself must not be null, and callers must expect a null result for a key this
// device lacks.
template <typename Flags>
const NavButton<Flags>* NavDevice<Flags>::button(const char* buttonKey) const
{
    for (const NavButton<Flags>& each : buttons) {
        if (std::strcmp(each.key, buttonKey) == 0)
            return &each;
    }
    return nullptr;
}

// Only buttons in the table count. The type flag has no row there, so flags with nothing but type
// set give false.
template <typename Flags>
bool NavDevice<Flags>::anyButtonShown(const Flags& flags) const
{
    return shownButtonCount(flags) > 0;
}

template <typename Flags>
int NavDevice<Flags>::shownButtonCount(const Flags& flags) const
{
    int shown = 0;
    // The member pointer picks each button's field out of the flags passed in, so one loop serves
    // all three structs.
    for (const NavButton<Flags>& each : buttons)
        shown += flags.*each.flag ? 1 : 0;
    return shown;
}

// The member templates are defined in this source file, so other files can link to them only
// through these instantiations. A further device's flags would need its own line here.
template struct NavDevice<PcNavFlags>;
template struct NavDevice<PhoneNavFlags>;
template struct NavDevice<PadNavFlags>;

namespace {

PcNavFlags allPcButtons()
{
    // The values go to the fields by position: twelve for the buttons listed in pc() and one more
    // for type. A field added to the struct needs its value here too.
    return {true, true, true, true, true, true, true, true, true, true, true, true, true};
}

// Sets five buttons, as many as the phone's label allows; type is not a button and does not count
// towards them. A sixth one here would start new projects above that limit.
PhoneNavFlags phoneStart()
{
    PhoneNavFlags flags;
    flags.type = true;
    flags.VRModel = true;
    flags.gyroscope = true;
    flags.map = true;
    flags.thumbnail = true;
    flags.littlePlanet = true;
    return flags;
}

// Also five buttons, but with reset where the phone has VRModel, which the tablet's table does not
// offer.
PadNavFlags padStart()
{
    PadNavFlags flags;
    flags.type = true;
    flags.gyroscope = true;
    flags.reset = true;
    flags.map = true;
    flags.thumbnail = true;
    flags.littlePlanet = true;
    return flags;
}

} // namespace

namespace NavButtons {

const NavDevice<PcNavFlags>& pc()
{
    using F = PcNavFlags;
    // The labels are only marked for translation and stored untranslated, so whoever shows them
    // must translate them in the "ZLVMakeXconfig" context.
    static const NavDevice<F> device{
        "pc",
        QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Navigation buttons for computer"),
        {
            {"previousScene", &F::previousScene, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Previous scene")},
            {"nextScene", &F::nextScene, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Next scene")},
            {"reset", &F::reset, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Reset")},
            {"map", &F::map, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Map")},
            {"thumbnail", &F::thumbnail, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Thumbnail")},
            {"zoomin", &F::zoomin, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Zoom in")},
            {"zoomout", &F::zoomout, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Zoom out")},
            {"left", &F::left, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Rotate to the left")},
            {"right", &F::right, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Rotate to the right")},
            {"up", &F::up, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Up")},
            {"down", &F::down, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Down")},
            {"auto", &F::autoRotate, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Auto rotate")},
        },
        allPcButtons()};
    return device;
}

const NavDevice<PhoneNavFlags>& phone()
{
    using F = PhoneNavFlags;
    // Eight buttons are listed although the label allows five; the table does not enforce the
    // limit, it only supplies the count through shownButtonCount.
    static const NavDevice<F> device{
        "phone",
        QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Navigation buttons for smartphone（at most 5)"),
        {
            {"VRModel", &F::VRModel, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "VR mode")},
            {"gyroscope", &F::gyroscope, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Gyro")},
            {"reset", &F::reset, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Reset")},
            {"map", &F::map, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Map")},
            {"thumbnail", &F::thumbnail, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Thumbnail")},
            {"previousScene", &F::previousScene, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Previous scene")},
            {"nextScene", &F::nextScene, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Next scene")},
            {"littlePlanet", &F::littlePlanet, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Little planet")},
        },
        phoneStart()};
    return device;
}

const NavDevice<PadNavFlags>& pad()
{
    using F = PadNavFlags;
    // Keys such as "reset" occur in the other tables too, so a key identifies a button only
    // together with its device.
    static const NavDevice<F> device{
        "pad",
        QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Navigation buttons for tablet"),
        {
            {"gyroscope", &F::gyroscope, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Gyro")},
            {"reset", &F::reset, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Reset")},
            {"map", &F::map, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Map")},
            {"thumbnail", &F::thumbnail, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Thumbnail")},
            {"previousScene", &F::previousScene, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Previous scene")},
            {"nextScene", &F::nextScene, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Next scene")},
            {"littlePlanet", &F::littlePlanet, QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Little planet")},
        },
        padStart()};
    return device;
}

} // namespace NavButtons
