#ifndef TOURSKINFRAGMENTS_H
#define TOURSKINFRAGMENTS_H

#include "maindlgconfig.h"

#include <json/value.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class PublishFiles;

// What the skin page decides for the player: navigation buttons per device,
// button style, UI layout, menu location and style, and the menu entries
// (four strings each, as the tour settings store keeps them).
struct TourSkinState
{
    PcNavFlags pc;
    PhoneNavFlags phone;
    PadNavFlags pad;
    int buttonStyle = 0;
    int uiLayout = 0;
    int menuPos = 0;
    int menuStyle = 0;
    QStringList menuList;

    // The state the skin page starts from when the project has no settings file.
    static TourSkinState pageDefaults();
    // The store's skin settings as the skin page would show them: ids that
    // name no choice become 0 and at most five phone buttons stay checked.
    // A store that read no settings file gives pageDefaults().
    static TourSkinState fromStore(const MainDlgConfig& store);
    // As fromStore(), also for a store that read no settings file: once a
    // project's settings are read the store is settled to what the skin page
    // shows (MainDlgConfig::settleSkinSettings), so in the running program it
    // holds a new project's skin already.
    static TourSkinState fromStoredValues(const MainDlgConfig& store);
};

// The skin fragments of the tour configuration: "button", "icons",
// params "menu" and "styleIndex", and the device flags of "nav".
class TourSkinFragments
{
    Q_DECLARE_TR_FUNCTIONS(ZLVMakeXconfig)
public:
    static const int kBuiltInButtonStyles = 8;
    static const int kUiLayouts = 5;
    static const int kMenuStyles = 6;
    static const int kMenuPositions = 3;
    static const int kPhoneButtonLimit = 5;

    // workingFolder: the folder whose Custom/btn holds the chosen custom
    // button set (the user's data folder or the program's); when empty, the
    // set's home as the skin page finds it by default (ButtonSetFolders of
    // the application folder and the user's data folder).
    explicit TourSkinFragments(const TourSkinState& state, const QString& workingFolder = QString());

    Json::Value buttonJson() const;
    // With a publish list a custom button set's folder is added to it.
    Json::Value iconsJson(PublishFiles* publish) const;
    // With a publish list the menu's pictures are added to it.
    Json::Value menuJson(PublishFiles* publish) const;
    int uiLayoutIndex() const { return m_state.uiLayout; }
    bool pcNavVisible() const;
    bool phoneNavVisible() const;
    bool padNavVisible() const;

private:
    QString buttonStyleFolder(PublishFiles* publish) const;
    // The chosen custom set's folder on the disk, ending with "/"; empty
    // for a built-in set.
    QString customSetFolder() const;
    Json::Value menuEntryJson(int index, PublishFiles* publish) const;

    TourSkinState m_state;
    QString m_workingFolder;
};

#endif // TOURSKINFRAGMENTS_H
