#ifndef CONFIGDATA_H
#define CONFIGDATA_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One custom hotspot icon of the user. The pictures lie in the "HotPoint"
// folders; the records belong to ConfigData's icon list.
struct IconCustomData
{
    IconCustomData(int type, const QString& pic, const QString& active, bool dynamic)
        : type(type), pic(pic), active(active), dynamic(dynamic) {}

    int type;        // hotspot kind group: 0 to 4 their own kinds, 5 the link kinds
    QString pic;     // file name of the normal picture
    QString active;  // file name of the active picture
    bool dynamic;    // animated icon
};

// Edit state of every custom icon since the icon dialog was last opened:
// 0 unchanged, 1 added, 2 modified, 3 deleted (a deleted icon keeps its
// entry). Reading the settings refills it with state 0; destroying the
// settings empties it.
extern QMap<IconCustomData*, int> customIconStates;

// The per-user settings, kept between runs in "zlv_config.conf" (and the
// file-type flag in "<version>/config.conf") in the per-user settings folder.
// Read on first use; written once, when the run ends and the instance is
// deleted.
class ConfigData
{
public:
    static ConfigData* instance();
    ~ConfigData();

    void load();
    // False when the file could not be written (the reason is logged).
    [[nodiscard]] bool save();
    void loadConf();
    [[nodiscard]] bool saveConf();

    static QString getConfigFilePath();
    // Makes the version folder when it is missing.
    static QString getConfPath();

    // Recent project paths, oldest first.
    QStringList getRecentProjects() const;
    void addRecentProject(const QString& path, const QString& time);
    void removeRecentProject(const QString& path);

    QString getImagePath() const { return m_imagePath; }
    void setImagePath(const QString& path) { m_imagePath = path; }
    QString getMusicPath() const { return m_musicPath; }
    void setMusicPath(const QString& path) { m_musicPath = path; }
    QString getVideoPath() const { return m_videoPath; }

    // What the program's windows record as the user works.
    // The folder the next project or file dialog starts in.
    void rememberLastFolder(const QString& path) { m_lastProjectPath = path; }
    // A project was made in location: the next new project is proposed there too.
    void rememberNewProjectLocation(const QString& location)
    {
        m_lastProjectPath = location;
        m_projectPath = location;
    }
    void rememberLanguage(int language) { m_language = language; }
    // The language was chosen by the user (not taken from the system's).
    void chooseLanguage(int language)
    {
        m_initSysLanguage = true;
        m_language = language;
    }
    void recordFileAssociationRegistered() { m_isRelevanceFile = true; }
    void ignoreUpdateNotices() { m_ignoreUpdateDlg = true; }

    // The icon dialog's edits of the user's custom icons.
    void addIconCustom(IconCustomData* icon);
    // The record stays: hotspots and the kinds' remembered icons may still
    // point at it.
    void removeIconCustom(IconCustomData* icon);
    static void setIconPictures(IconCustomData* icon, const QString& pic, const QString& active);
    static void setIconDynamic(IconCustomData* icon, bool dynamic);

    // The skin page's imported button sets, by their ids.
    void addSkinCustom(int setId) { m_skinCustoms.append(setId); }
    void removeSkinCustom(int setId) { m_skinCustoms.removeOne(setId); }

    // Read and written directly by the pages that use them.
    QString m_lastProjectPath;
    QString m_projectPath;
    int m_language = 0;
    bool m_initSysLanguage = false;
    bool m_isRelevanceFile = false;   // in config.conf
    bool m_ignoreUpdateDlg = false;
    QList<IconCustomData*> m_iconCustoms;  // owned, in the order they were added
    QList<int> m_skinCustoms;

private:
    ConfigData() = default;
    ConfigData(const ConfigData&) = delete;
    ConfigData& operator=(const ConfigData&) = delete;

    void clearIcons();

    static ConfigData* s_instance;

    QMap<QString, QString> m_recentProjects;  // path with forward slashes -> "yyyy-MM-dd hh:mm:ss.zzz"
    QString m_imagePath;
    QString m_musicPath;
    QString m_videoPath;
};

#endif // CONFIGDATA_H
