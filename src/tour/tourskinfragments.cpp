/*
 * Turns the skin choices into the JSON the player reads: visible buttons per device, their
 * pictures and the menu. TourSkinState comes first, filled from the settings store with
 * out-of-range ids settled to 0, or from fixed defaults when no settings were loaded;
 * TourSkinFragments then works on its own copy of it. The const methods can be called in any
 * order. Those that take a publish list also add the files they name to it and write tour-relative
 * addresses, while a null list gives addresses on the local disk.
 */
#include "tourskinfragments.h"

#include "buttonsetfolders.h"
#include "configdata.h"
#include "fileaddress.h"
#include "menulogofile.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "tourmenuentry.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QtDebug>

namespace {

const char* const kBuiltInStyleRoot = "./assets/img/qvx/btn";
const char* const kToolFolder = "./assets/img/qvx/btn/zlv_bt_tool/";

// One row per picture of a button set: picture name, title, key in "icons".
struct ButtonPicture
{
    const char* picture;
    const char* title;
    const char* key;
};

// The titles are only marked for translation here; iconsJson() translates them with tr(). The
// context must stay the one the class declares for tr(), or the lookup fails and the English text
// is shown. Picture name and key may differ: "pre" supplies the file names, "previousScene" the
// key.
const ButtonPicture kButtonPictures[] = {
    {"auto", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Auto rotate"), "auto"},
    {"down", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Down"), "down"},
    {"left", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Rotate to the left"), "left"},
    {"map", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Map"), "map"},
    {"next", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Next scene"), "nextScene"},
    {"plant", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Little planet"), "littlePlanet"},
    {"pre", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Previous scene"), "previousScene"},
    {"reset", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Reset"), "reset"},
    {"right", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Rotate to the right"), "right"},
    {"thum", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Thumbnail"), "thumbnail"},
    {"tuo", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Gyro"), "gyroscope"},
    {"up", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Up"), "up"},
    {"VR", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "VR mode"), "VRModel"},
    // The key zoomin zooms in: its title says so (the key names are what
    // stored files and the player rely on).
    {"zoom", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Zoom in"), "zoomin"},
    {"zoomout", QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Zoom out"), "zoomout"},
};

// Valid ids run from 0 to count - 1. With a count of 5, the id 4 is kept, while 5 and -1 become 0.
int choiceOrZero(int id, int count)
{
    return id >= 0 && id < count ? id : 0;
}

// An empty hover leaves the "hover" key out altogether, whereas "src" is written even when it is
// empty.
Json::Value picture(const QString& src, const QString& hover, const QString& title)
{
    Json::Value out(Json::objectValue);
    out["src"] = ZLVJson::fromQString(src);
    if (!hover.isEmpty())
        out["hover"] = ZLVJson::fromQString(hover);
    out["title"] = ZLVJson::fromQString(title);
    return out;
}

// The checked phone buttons in the skin page's order, keeping the first five.
void limitPhoneButtons(PhoneNavFlags* phone)
{
    int checked = 0;
    for (const NavButton<PhoneNavFlags>& button : NavButtons::phone().buttons) {
        // The reference reaches into the caller's flags through the button's member pointer, so
        // clearing it below unchecks the button itself.
        bool& shown = phone->*button.flag;
        if (!shown)
            continue;
        // The count is tested before it grows: with seven buttons checked, the first five raise it
        // to 5, and the sixth and seventh are cleared.
        if (checked == TourSkinFragments::kPhoneButtonLimit)
            shown = false;
        else
            ++checked;
    }
}

// Each device has a flag struct of its own; the member pointer in the button row lets one loop
// serve them all. Unchecked buttons are written too, as false.
template <typename Flags>
Json::Value buttonsJson(const NavDevice<Flags>& device, const Flags& flags)
{
    Json::Value out(Json::objectValue);
    for (const NavButton<Flags>& button : device.buttons)
        out[button.key] = flags.*button.flag;
    return out;
}

} // namespace

// Button style, menu position and menu style keep the 0 of their declaration. Layout 4 is the last
// of the kUiLayouts choices, which count from 0.
TourSkinState TourSkinState::pageDefaults()
{
    TourSkinState state;
    state.pc = NavButtons::pc().defaults;
    state.phone = NavButtons::phone().defaults;
    state.pad = NavButtons::pad().defaults;
    state.uiLayout = 4;
    state.menuList = MainDlgConfig::defaultMenuEntries();
    return state;
}

TourSkinState TourSkinState::fromStore(const MainDlgConfig& store)
{
    return store.m_loaded ? fromStoredValues(store) : pageDefaults();
}

// Works on a copy, so cutting the phone buttons and settling the ids leaves the store as it was. A
// custom set's id is looked up among the installed sets first, because it lies beyond the built-in
// range: once set 9 is no longer installed, choiceOrZero(9, 8) turns the id into 0.
TourSkinState TourSkinState::fromStoredValues(const MainDlgConfig& store)
{
    TourSkinState state;
    state.pc = store.m_pc;
    state.phone = store.m_phone;
    limitPhoneButtons(&state.phone);
    state.pad = store.m_pad;
    // A custom set's id names a choice while the set is installed.
    state.buttonStyle = ConfigData::instance()->m_skinCustoms.contains(store.m_iconStyle)
        ? store.m_iconStyle
        : choiceOrZero(store.m_iconStyle, TourSkinFragments::kBuiltInButtonStyles);
    state.uiLayout = choiceOrZero(store.m_uiLayout, TourSkinFragments::kUiLayouts);
    state.menuPos = choiceOrZero(store.m_menuPos, TourSkinFragments::kMenuPositions);
    state.menuStyle = choiceOrZero(store.m_menuStyle, TourSkinFragments::kMenuStyles);
    state.menuList = store.m_menuList;
    return state;
}

TourSkinFragments::TourSkinFragments(const TourSkinState& state, const QString& workingFolder)
    : m_state(state)
    , m_workingFolder(workingFolder)
{
}

Json::Value TourSkinFragments::buttonJson() const
{
    Json::Value out(Json::objectValue);
    out[NavButtons::pc().key] = buttonsJson(NavButtons::pc(), m_state.pc);
    out[NavButtons::phone().key] = buttonsJson(NavButtons::phone(), m_state.phone);
    out[NavButtons::pad().key] = buttonsJson(NavButtons::pad(), m_state.pad);
    return out;
}

QString TourSkinFragments::customSetFolder() const
{
    // An empty result is how iconsJson() recognises a built-in set, whose files it does not look
    // for on the disk.
    if (m_state.buttonStyle < kBuiltInButtonStyles)
        return QString();
    // Every caller names the set where the skin page imported it: an import
    // lies in the user's data folder, not beside the program.
    const QString home = m_workingFolder.isEmpty()
        ? ButtonSetFolders(QDir::currentPath(), ZLVFileUtils::getConfigPath()).homeOf(m_state.buttonStyle)
        : m_workingFolder;
    // Ids count from 0 and folders from 1, with a fixed "0" before the number: id 8 gives
    // "/Custom/btn/btn09/".
    return home + QStringLiteral("/Custom/btn/btn0%1/").arg(m_state.buttonStyle + 1);
}

// The result is a prefix to which iconsJson() appends bare file names. It takes one of three
// forms: the player's own assets for a built-in set (id 0 gives "./assets/img/qvx/btn/zlv_bt01/"),
// a path relative to the tour's page when publishing, or a local file address.
QString TourSkinFragments::buttonStyleFolder(PublishFiles* publish) const
{
    const QString number = QString::number(m_state.buttonStyle + 1);
    if (m_state.buttonStyle < kBuiltInButtonStyles)
        return QStringLiteral("%1/%2/").arg(QLatin1String(kBuiltInStyleRoot), QStringLiteral("zlv_bt0") + number);
    // This must stay the same text as the ending customSetFolder() appends. The publish branch
    // cuts that many characters off the folder to get back to the set's home:
    // "<home>/Custom/btn/btn09/" is added as "<home>" plus the relative part.
    const QString relative = QStringLiteral("/Custom/btn/btn0%1/").arg(number);
    const QString folder = customSetFolder();
    if (publish) {
        // The publish run copies the set into the tour, beside its page.
        publish->add(folder.left(folder.size() - relative.size()), relative);
        return QLatin1Char('.') + relative;
    }
    return FileAddress::ofLocalFile(folder);
}

Json::Value TourSkinFragments::iconsJson(PublishFiles* publish) const
{
    const QString style = buttonStyleFolder(publish);
    // An imported set holds its fifteen buttons and nothing else (no hover
    // pictures, no menu pictures): the configuration names only what it
    // holds, and the player takes the rest from a built-in set without
    // asking for files that are not there.
    const QString setFolder = customSetFolder();
    // Two folders are in play: setFolder is the place on the disk where the file is looked for,
    // style the prefix the player gets. A file the custom set lacks yields an empty string, which
    // picture() writes as an empty "src" or as no "hover".
    const auto held = [&style, &setFolder](const QString& file) {
        return setFolder.isEmpty() || QFileInfo(setFolder + file).isFile() ? style + file : QString();
    };
    Json::Value out(Json::objectValue);
    for (const ButtonPicture& row : kButtonPictures) {
        const QString name = QLatin1String(row.picture);
        out[row.key] = picture(held(name + QStringLiteral(".png")), held(name + QStringLiteral("_Selected.png")),
                               tr(row.title));
    }
    out["menu"] = picture(held(QStringLiteral("menu_normal.png")), held(QStringLiteral("menu_open.png")),
                          tr("Menu Button"));
    out["more"] = picture(held(QStringLiteral("more.png")), QString(), tr("More"));
    // These pictures come from the player's assets whichever button style is chosen, so they need
    // neither the held() check nor an entry in the publish list.
    const QString tool = QLatin1String(kToolFolder);
    out["leftImg"] = picture(tool + QStringLiteral("t_left_normal.png"), tool + QStringLiteral("t_left_hover.png"),
                             tr("thumbnail left shift"));
    out["rightImg"] = picture(tool + QStringLiteral("t_right_normal.png"), tool + QStringLiteral("t_right_hover.png"),
                              tr("thumbnail right shift"));
    out["alertClose"] = picture(tool + QStringLiteral("close_normal.png"), tool + QStringLiteral("close_hover.png"),
                                tr("close windows"));
    out["hideNavBtn"] = picture(tool + QStringLiteral("alert_bt_down.png"), QString(), tr("hide navigate button"));
    out["imgLoad"] = picture(tool + QStringLiteral("load.gif"), QString(), tr("load image..."));
    out["hotPicLeft"] = picture(tool + QStringLiteral("left_normal.png"), tool + QStringLiteral("left_hover.png"),
                                tr("left shift hotspot image"));
    out["hotPicRight"] = picture(tool + QStringLiteral("right_normal.png"), tool + QStringLiteral("right_hover.png"),
                                 tr("right shift hotspot image"));

    // The device objects repeat entries already in out, so they have to be built after them. A
    // phone button whose key has no picture above would come out as null.
    Json::Value phone(Json::objectValue);
    for (const NavButton<PhoneNavFlags>& button : NavButtons::phone().buttons)
        phone[button.key] = out[button.key];
    phone["hideNavBtn"] = out["hideNavBtn"];
    out["phone"] = phone;
    Json::Value pad(Json::objectValue);
    pad["hideNavBtn"] = out["hideNavBtn"];
    out["pad"] = pad;
    return out;
}

// The index is the position of the entry's first string in the flat menu list, not the entry's
// number. A null value tells menuJson() to skip the entry.
Json::Value TourSkinFragments::menuEntryJson(int index, PublishFiles* publish) const
{
    const TourMenuEntry entry = TourMenuEntry::fromStored(m_state.menuList, index);
    if (entry.fate() == TourMenuEntry::LeftOut)
        return Json::Value();
    QString title = entry.title();
    if (entry.isPictureTitle()) {
        const QString fileName = MenuLogoFile::fileNameOf(title);
        ProjectManger* project = ProjectManger::instance();
        // A picture title without a file name from MenuLogoFile is kept as it stands, with its
        // spaces written as %20. Otherwise the picture is taken from the project's Logo folder,
        // and publishing adds it to the list under the same name the address uses.
        if (fileName.isEmpty()) {
            title.replace(QLatin1Char(' '), QLatin1String("%20"));
        } else if (publish) {
            publish->add(project->m_projectDir, QStringLiteral("/Logo/") + fileName);
            title = FileAddress::inTour(QStringLiteral("Logo/") + fileName);
        } else {
            title = FileAddress::ofLocalFile(project->m_projectDir + QStringLiteral("/Logo/") + fileName);
        }
    }
    Json::Value out(Json::objectValue);
    out["title"] = ZLVJson::fromQString(title);
    out["titleType"] = entry.isPictureTitle() ? "pic" : "text";
    out["url"] = ZLVJson::fromQString(entry.publishedLink());
    return out;
}

Json::Value TourSkinFragments::menuJson(PublishFiles* publish) const
{
    Json::Value out(Json::objectValue);
    // The stored style counts from 0, the written one from 1.
    out["styleIndex"] = m_state.menuStyle + 1;
    const char* const aligns[] = {"left", "middle", "right"};
    // The id is checked again because a state can also be filled without fromStoredValues(), and a
    // wrong one would read past the array.
    out["align"] = aligns[choiceOrZero(m_state.menuPos, kMenuPositions)];
    // An entry takes four strings, and the division drops an incomplete last one: 9 strings make 2
    // entries, starting at 0 and 4.
    const int entries = m_state.menuList.size() / 4;
    if (entries > 0) {
        Json::Value list(Json::arrayValue);
        for (int i = 0; i < entries; ++i) {
            const Json::Value entry = menuEntryJson(i * 4, publish);
            if (!entry.isNull())
                list.append(entry);
        }
        // If all entries were left out, an empty array is written; "list" is missing when the
        // store holds no complete entry.
        out["list"] = list;
    }
    return out;
}

// Judges the same flags buttonJson() writes, so the bar's visibility and its buttons agree.
bool TourSkinFragments::pcNavVisible() const
{
    return NavButtons::pc().anyButtonShown(m_state.pc);
}

bool TourSkinFragments::phoneNavVisible() const
{
    return NavButtons::phone().anyButtonShown(m_state.phone);
}

bool TourSkinFragments::padNavVisible() const
{
    return NavButtons::pad().anyButtonShown(m_state.pad);
}
