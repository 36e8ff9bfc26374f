#ifndef MAINDLGCONFIG_H
#define MAINDLGCONFIG_H

#include "navbuttons.h"
#include "projectfilestamp.h"
#include "savedtextdigest.h"

#include <json/value.h>

#include <QObject>
#include <QString>
#include <QStringList>

// The tour settings of the open project that belong to no model record: the
// skin page's navigation buttons, styles, layout and menu, and the publish
// settings page's fields. The one holder of them: the pages show what it
// holds and change it through its methods. Kept in
// <project>/Config/MainDlg_config.json;
// projects of older versions kept them in make_config.json and
// issue_config.json, which are read when the new file is missing.
class MainDlgConfig : public QObject
{
    Q_OBJECT
public:
    static MainDlgConfig* instance();
    // Destroys the singleton (the main window does it at the end of the run).
    static void destroyInstance();

    void resetDefaults();
    // Reads the open project's settings; always ends with sigLoadEnd.
    void loadConfig();
    // True from the start of loadConfig until the handlers of its sigLoadEnd
    // have returned: the pages then show part of the settings read and part
    // of what they showed before, and a question one of them asks runs
    // events (an autosave among them) meanwhile.
    bool isLoading() const { return m_loadDepth > 0; }
    // Writes <project>/Config/MainDlg_config.json as a whole or not at all,
    // and only when the settings differ from the file's text as last read or
    // written (true then without writing), and never while the settings load
    // (true then: the file holds what is being read). False when it could not be written
    // (sigSaveFailed; saveError() names the cause), or when another program
    // changed the file since it was read or written here (changedOnDisk();
    // nothing is written: overwriteChangedConfig() writes over that change).
    [[nodiscard]] bool saveConfig();
    // saveConfig over the file as the last refused save found it; a file
    // changed again since is not written over.
    [[nodiscard]] bool overwriteChangedConfig();
    QString saveError() const { return m_saveError; }
    bool changedOnDisk() const { return m_changedOnDisk; }
    // True while the text saveConfig would write differs from the file's
    // text as this program last read or wrote it (false when the open
    // project's settings were never read).
    bool isModified() const;
    // Takes the settings as they are now for the file's text as read: the
    // pages that show them may have set them the way they would write them.
    void takeTextAsRead();

    // The menu of four entries that old projects and new skins start with
    // (four strings per entry, as in m_menuList).
    static QStringList defaultMenuEntries();
    // Puts the default logo, which the default menu names, into the open
    // project's Logo folder, unless a file already has its name there.
    static void copyDefaultLogo();
    // The product's web page (the right-click menu's "softWare" link).
    static QString productPage();

    // The document saveConfig writes, and its text.
    Json::Value toJson() const;
    QByteArray settingsText() const;
    QString settingsFilePath() const;

    // Settled for the pages: once settings are read, the skin and publish
    // pages offer only what they can show, and the store holds just that.
    // Read while the settings load, the settled settings count as read.
    // The skin: without a settings file the skin a new project starts with
    // (the default menu's logo copied into the project); otherwise ids that
    // name no choice become 0 and only the first five phone buttons stay.
    // The number of phone buttons taken off.
    int settleSkinSettings();
    // The publish settings: a new project's right-click entry and logo, the
    // project's name for an empty title and output name, its Output folder
    // for an empty publish folder, times within what the page offers, and
    // no upload (chosen anew in every run).
    void settlePublishSettings();

    // What the skin and publish pages change. Each applies the store's
    // rules, changes nothing when the value is already so, and announces
    // the change (ModelChange::Subject::TourSettings, by the settings file's
    // key).
    // The computer's bar shows with all its buttons, or none of them.
    void setPcShown(bool shown);
    void setPcButton(const char* key, bool shown);
    // The phone's bar shows with the buttons a new project starts with, or none.
    void setPhoneShown(bool shown);
    // False, changing nothing, when a button more than the phone may show
    // would show.
    bool setPhoneButton(const char* key, bool shown);
    // The tablet's bar shows with all its buttons, or none of them.
    void setPadShown(bool shown);
    void setPadButton(const char* key, bool shown);
    void setButtonStyle(int style);
    void setUiLayout(int layout);
    void setMenuPosition(int position);
    void setMenuStyle(int style);
    // Four strings per entry, as m_menuList.
    void setMenuEntries(const QStringList& entries);
    void setLogoPosition(const QString& position);
    void setLogoSource(const QString& path);
    void setLogoLink(const QString& link);
    void setUnitName(const QString& name);
    void setUnitLink(const QString& link);
    void setTourTitle(const QString& title);
    void setPublishFolder(const QString& folder);
    void setOutputName(const QString& name);
    // A file of the project's Sound folder, by its name.
    void setMusicFile(const QString& fileName);
    void setMusicLoops(bool loops);
    void setUploadChosen(bool upload);
    void setOpenOutput(bool open);
    // Switched either way, idle rotation turns its three actions on.
    void switchIdleRotation(bool on);
    void setIdleSeconds(int seconds);
    void setRestoreTilt(bool restore);
    void setRestoreFov(bool restore);
    void setChangeScene(bool on);
    void setSceneSeconds(int seconds);
    // The open project's Output folder, where a tour is published unless the
    // author chose another; empty without a project.
    static QString projectOutputFolder();
    static QString withSingleSlashes(QString path);
    // The ranges the publish page offers for the two times.
    static const int kMinIdleSeconds = 0;
    static const int kMinSceneSeconds = 5;
    static const int kMaxSeconds = 99;

    PcNavFlags m_pc;
    PhoneNavFlags m_phone;
    PadNavFlags m_pad;
    QString m_iconStyleName;
    int m_iconStyle = 0;
    int m_uiLayout = 0;
    int m_menuPos = 0;
    int m_menuStyle = 0;
    // Four strings per entry: title, title type ("pic"/"text"), link, link type ("url"/"mail"/"tel").
    QStringList m_menuList;
    QString m_logoPosition;
    QString m_logoSrc;
    QString m_logoHref;
    QString m_unitName;
    QString m_unitLink;
    QString m_roamingTitle;
    QString m_issueAddress;
    QString m_fileName;
    QString m_bgMusicSrc;
    QString m_useWebsite;
    bool m_bgMusicLoop = false;
    bool m_initAsteroid = false;
    bool m_issueToVR = false;
    bool m_openOutput = true;
    bool m_lazyType = true;
    int m_lazyTime = 3;
    bool m_changeTilt = true;
    bool m_changeFov = true;
    bool m_changeScene = true;
    int m_changeSceneTime = 40;
    // True when a settings file was read by the last load.
    bool m_loaded = false;

signals:
    void sigLoadEnd();
    // The settings file could not be written; the callers show it and stop
    // what they were about to do.
    void sigSaveFailed(QString path);

private:
    MainDlgConfig();
    Q_DISABLE_COPY(MainDlgConfig)

    template <typename T>
    bool change(T* field, const T& value, const char* key);
    template <typename Flags>
    bool changeFlags(Flags* flags, const Flags& value, const NavDevice<Flags>& device);
    template <typename Flags>
    bool changeButton(Flags* flags, const NavDevice<Flags>& device, const char* key, bool shown);
    // Null announces the settings as a whole.
    void announce(const char* key);
    // Announces what a settle changed; while loading, takes it for what was read.
    void settled(const QByteArray& textBefore);
    static bool readJsonFile(const QString& path, Json::Value* root);
    void readConfig();
    void endLoad(bool loaded, const ProjectFileStamp& stamp);
    bool writeConfig(const ProjectFileStamp& expected);
    void readSkinSettings(const Json::Value& root);
    void readPublishSettings(const Json::Value& root);
    void readLegacyPublishSettings(const Json::Value& root);

    static MainDlgConfig* s_instance;
    QString m_saveError;
    int m_loadDepth = 0;
    bool m_changedOnDisk = false;
    // The settings file as this program last read or wrote it, and as the
    // last save refused for another program's change found it.
    SavedTextDigest m_savedText;
    ProjectFileStamp m_fileStamp;
    ProjectFileStamp m_changedFileStamp;
};

#endif // MAINDLGCONFIG_H
