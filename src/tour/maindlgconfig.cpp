/*
 * Keeps the open project's tour settings in memory, from the JSON file on disk to the editing
 * pages and back. loadConfig() fills the members from the current file or the two older ones. The
 * settle functions then turn the raw values into what the pages can show, and the setters change
 * one value at a time and announce it through ProjectManger. toJson() gives both the text that is
 * saved and the text whose digest tells whether anything changed, so a setting missing there is
 * neither stored nor noticed. Saving hands ProjectFileWriter the stamp taken at the last load or
 * save, so that a file changed by someone else is reported and not overwritten.
 */
#include "maindlgconfig.h"

#include "projectfilewriter.h"
#include "jsonfield.h"
#include "projectfolders.h"
#include "projectmanger.h"
#include "publishpathrules.h"
#include "runtimeinfo.h"
#include "tourskinfragments.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {

const char* const kSettingsFile = "MainDlg_config.json";
// The two older files divide the settings between them, skin and publishing. They are only read
// here: a save goes to kSettingsFile, which from then on is the one that is loaded.
const char* const kLegacySkinFile = "make_config.json";
const char* const kLegacyPublishFile = "issue_config.json";
// Projects saved before this version had no menu entries of their own.
const char* const kFirstVersionWithMenu = "1.2.0.190726";

// Where the default menu of old projects points.
const char* const kMakerSite = "https://www.zelvano.invalid/";
const char* const kMakerAboutPage = "https://www.zelvano.invalid/about/";
const char* const kProductPage = "https://www.zelvano.invalid/product/";
const char* const kMakerPhone = "400-000-0000";
const char* const kMakerSupportMail = "support@zelvano.invalid";

bool flag(const Json::Value& object, const char* key)
{
    return JsonField::toBool(object, key, false);
}

QString text(const Json::Value& object, const char* key)
{
    return JsonField::toString(object, key, QString());
}

// The device's button table pairs each JSON key with a pointer to the flag it stands for. Reading,
// writing and comparing all walk this table, so a button added to the table needs no change in
// these templates.
template <typename Flags>
void readNavFlags(const Json::Value& root, const NavDevice<Flags>& device, Flags* flags)
{
    const Json::Value& object = JsonField::member(root, device.key);
    flags->type = flag(object, "type");
    for (const NavButton<Flags>& button : device.buttons)
        flags->*button.flag = flag(object, button.key);
}

template <typename Flags>
Json::Value navFlagsJson(const NavDevice<Flags>& device, const Flags& flags)
{
    Json::Value object(Json::objectValue);
    object["type"] = flags.type;
    for (const NavButton<Flags>& button : device.buttons)
        object[button.key] = flags.*button.flag;
    return object;
}

// The logo as the settings file keeps it: one of the project's own files
// relative to the project ("./Logo/<name>"), which the reader looks for in
// the project's Logo folder wherever the project now lies.
QString storedLogo(const QString& logo)
{
    // With the project in "D:/Tours/Park", the logo "D:/Tours/Park/Logo/a.png" is stored as
    // "./Logo/a.png". The slash added to the prefix keeps a neighbour such as "D:/Tours/Park2"
    // from matching. A path outside the project, or one already relative, is returned as it came.
    // settlePublishSettings() makes the stored form absolute again, and because this turns it
    // back, that step alone does not make the settings look modified.
    const QString projectDir = QDir::cleanPath(ProjectManger::instance()->m_projectDir);
    const QString path = QDir::cleanPath(logo);
    if (logo.isEmpty() || projectDir.isEmpty() || projectDir == QLatin1String(".")
        || !path.startsWith(projectDir + QLatin1Char('/')))
        return logo;
    return QStringLiteral("./") + path.mid(projectDir.size() + 1);
}

} // namespace

MainDlgConfig* MainDlgConfig::s_instance = nullptr;

MainDlgConfig* MainDlgConfig::instance()
{
    if (!s_instance)
        s_instance = new MainDlgConfig;
    return s_instance;
}

// Pointers taken from instance() earlier dangle after this. Clearing s_instance lets the next
// instance() call build a fresh object instead of returning the deleted one.
void MainDlgConfig::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

MainDlgConfig::MainDlgConfig()
    : QObject(nullptr)
{
    resetDefaults();
}

// Runs before every read, so nothing of the previously open project remains where a file is
// missing or unreadable. The idle rotation values set here (on, 3 and 40 seconds) are also what a
// legacy file without "lazyType" ends up with.
void MainDlgConfig::resetDefaults()
{
    const QString iconStyleName = m_iconStyleName;
    m_pc = PcNavFlags();
    m_phone = PhoneNavFlags();
    m_pad = PadNavFlags();
    m_iconStyleName = iconStyleName;
    m_iconStyle = 0;
    m_uiLayout = 0;
    m_menuPos = 0;
    m_menuStyle = 0;
    m_menuList.clear();
    m_logoPosition.clear();
    m_logoSrc.clear();
    m_logoHref.clear();
    m_unitName.clear();
    m_unitLink.clear();
    m_roamingTitle.clear();
    m_issueAddress.clear();
    m_fileName.clear();
    m_bgMusicSrc.clear();
    m_useWebsite.clear();
    m_bgMusicLoop = false;
    m_initAsteroid = false;
    m_issueToVR = false;
    m_openOutput = true;
    m_lazyType = true;
    m_lazyTime = 3;
    m_changeTilt = true;
    m_changeFov = true;
    m_changeScene = true;
    m_changeSceneTime = 40;
    m_loaded = false;
}

QString MainDlgConfig::settingsFilePath() const
{
    return ProjectFolders::getProjectConfigPath() + QLatin1String(kSettingsFile);
}

// A file that parses but holds something other than an object, an array for instance, counts as
// unreadable too, because the readers look their values up by key.
bool MainDlgConfig::readJsonFile(const QString& path, Json::Value* root)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString error;
    if (!ZLVJson::parse(file.readAll(), root, &error)) {
        qWarning() << "tour settings: not JSON:" << path << error;
        return false;
    }
    return root->isObject();
}

void MainDlgConfig::loadConfig()
{
    // A depth and not a flag, so a load started within another does not end the outer one early.
    // sigLoadEnd is emitted inside readConfig(), while the depth is still raised: slots that
    // settle the settings there do so as part of the load.
    ++m_loadDepth;
    readConfig();
    --m_loadDepth;
}

void MainDlgConfig::readConfig()
{
    resetDefaults();
    const QString configDir = ProjectFolders::getProjectConfigPath();
    QString path = configDir + QLatin1String(kSettingsFile);
    // Taken before the read: a change while it is read then shows as one.
    const ProjectFileStamp stamp = ProjectFileStamp::ofFile(path);
    bool legacy = false;
    // Only a missing settings file leads to the older ones. One that exists but cannot be parsed
    // ends the load as not loaded, without falling back to values that may be long out of date.
    if (!QFile::exists(path)) {
        path = configDir + QLatin1String(kLegacySkinFile);
        legacy = true;
    }
    if (!QFile::exists(path)) {
        endLoad(false, stamp);
        return;
    }

    Json::Value root;
    if (readJsonFile(path, &root)) {
        readSkinSettings(root);
        if (!legacy) {
            readPublishSettings(root);
            endLoad(true, stamp);
            return;
        }
    }

    // In the older format the load counts as successful once the publish file has been read. The
    // stamp passed on is still that of the new settings file, which did not exist, so the first
    // save creates it.
    if (legacy) {
        Json::Value publish;
        if (readJsonFile(configDir + QLatin1String(kLegacyPublishFile), &publish)) {
            readLegacyPublishSettings(publish);
            endLoad(true, stamp);
            return;
        }
    }
    endLoad(false, stamp);
}

// Every way out of readConfig() passes here. If the file no longer matches the stamp taken before
// the read, the values may belong to neither version, so the stamp is replaced by an unknown one
// for the same path. The signal comes last, when the loaded state, the stamp and the saved text
// already agree.
void MainDlgConfig::endLoad(bool loaded, const ProjectFileStamp& stamp)
{
    m_loaded = loaded;
    m_fileStamp = stamp.sizeAndTimeStillOnDisk() || stamp.stillOnDisk() ? stamp
                                                                       : ProjectFileStamp::unknown(stamp.path());
    m_changedFileStamp = ProjectFileStamp();
    m_changedOnDisk = false;
    takeTextAsRead();
    emit sigLoadEnd();
}

// The digest is of the text these settings would be written as, not of the bytes in the file. A
// file with other spacing, key order or missing keys therefore does not count as modified right
// after loading.
void MainDlgConfig::takeTextAsRead()
{
    m_savedText.record(SavedTextDigest::of(settingsText()));
}

// Compares whole texts by digest, so a value changed and then changed back leaves the settings
// unmodified.
bool MainDlgConfig::isModified() const
{
    // Settings never read for the open project are not its changes.
    return m_fileStamp.isFor(settingsFilePath()) && !m_savedText.matches(SavedTextDigest::of(settingsText()));
}

QByteArray MainDlgConfig::settingsText() const
{
    return ZLVJson::toStyledBytes(toJson(), ZLVJson::Indent::ThreeSpaces);
}

void MainDlgConfig::readSkinSettings(const Json::Value& root)
{
    readNavFlags(root, NavButtons::pc(), &m_pc);
    readNavFlags(root, NavButtons::phone(), &m_phone);
    readNavFlags(root, NavButtons::pad(), &m_pad);

    // A numeric "icon_style" wins over the older name: 3 gives the name "s03". Only when the
    // number is absent or null is the name taken from "icon_style_overview".
    if (JsonField::member(root, "icon_style").isNull())
        m_iconStyleName = text(root, "icon_style_overview");
    else
        m_iconStyleName = QStringLiteral("s0") + QString::number(JsonField::toInt(root, "icon_style"));
    m_iconStyle = JsonField::toInt(root, "icon_style");
    m_uiLayout = JsonField::toInt(root, "ui_layout");
    m_menuPos = JsonField::toInt(root, "menu_pos");
    m_menuStyle = JsonField::toInt(root, "menu_style");

    // The menu is one flat list with four strings per entry, in the order title, title type,
    // address, link type; two entries make eight strings. toJson() and defaultMenuEntries() rely
    // on the same order.
    m_menuList.clear();
    const Json::Value& menu = JsonField::member(root, "menu_list");
    if (menu.isArray()) {
        for (Json::ArrayIndex i = 0; i < menu.size(); ++i) {
            const Json::Value& entry = menu[i];
            QString linkType = text(entry, "linkType");
            if (linkType.isEmpty())
                linkType = QStringLiteral("url");
            // Older versions stored the address box's line breaks with it.
            m_menuList << text(entry, "title") << text(entry, "titleType") << text(entry, "url").trimmed()
                       << linkType;
        }
    }
    // Only a project from before menus were stored gets the default menu. In a newer one an empty
    // list is the author's choice and stays empty.
    if (m_menuList.isEmpty() && ProjectManger::instance()->isOlderVersion(QLatin1String(kFirstVersionWithMenu))) {
        m_menuList = defaultMenuEntries();
        copyDefaultLogo();
    }

    m_logoPosition = text(root, "logoPosition");
    m_logoSrc = text(root, "logoSrc");
    m_logoHref = text(root, "logoHref");
    m_unitName = text(root, "unit_name");
    m_unitLink = text(root, "unit_link");
}

// The switches are read through flag(), so a key missing from the file turns its switch off, even
// where resetDefaults() had it on, as with "OpenOutput".
void MainDlgConfig::readPublishSettings(const Json::Value& root)
{
    m_roamingTitle = text(root, "roaming_title");
    m_issueAddress = PublishPathRules::folderFromStored(text(root, "issue_adress"),
                                                        ProjectManger::instance()->m_projectDir);
    m_fileName = text(root, "file_name");
    const Json::Value& music = JsonField::member(root, "bgMusic");
    m_bgMusicSrc = text(music, "src");
    m_bgMusicLoop = flag(music, "loop");
    m_useWebsite = text(root, "use_website");
    m_initAsteroid = flag(root, "init_asteroid");
    m_issueToVR = flag(root, "issue_to_VR");
    m_openOutput = flag(root, "OpenOutput");
    m_lazyType = flag(root, "lazyType");
    m_lazyTime = JsonField::toInt(root, "lazyTime");
    m_changeTilt = flag(root, "changeTilt");
    m_changeFov = flag(root, "changeFov");
    m_changeScene = flag(root, "changeScene");
    m_changeSceneTime = JsonField::toInt(root, "changeSceneTime");
}

// "OpenOutput" is not looked for in the older file, so that switch keeps the value of
// resetDefaults(). The rotation settings are taken together or not at all, depending on
// "lazyType".
void MainDlgConfig::readLegacyPublishSettings(const Json::Value& root)
{
    m_roamingTitle = text(root, "roaming_title");
    m_issueAddress = PublishPathRules::folderFromStored(text(root, "issue_adress"),
                                                        ProjectManger::instance()->m_projectDir);
    m_fileName = text(root, "file_name");
    const Json::Value& music = JsonField::member(root, "bgMusic");
    m_bgMusicSrc = text(music, "src");
    m_bgMusicLoop = flag(music, "loop");
    m_useWebsite = text(root, "use_website");
    m_initAsteroid = flag(root, "init_asteroid");
    m_issueToVR = flag(root, "issue_to_VR");
    // Old files knew nothing of auto-rotation until "lazyType" came.
    if (JsonField::has(root, "lazyType")) {
        m_lazyType = flag(root, "lazyType");
        m_lazyTime = JsonField::toInt(root, "lazyTime");
        m_changeTilt = flag(root, "changeTilt");
        m_changeFov = flag(root, "changeFov");
        m_changeScene = flag(root, "changeScene");
        m_changeSceneTime = JsonField::toInt(root, "changeSceneTime");
    }
}

// Entries follow the four-string layout of m_menuList; for the first one the title is a picture
// path, marked by the type "pic". The texts are translated at the time of the call and then stored
// as plain strings, so a later change of language does not alter them.
QStringList MainDlgConfig::defaultMenuEntries()
{
    const bool home = RunTimeInfo::instance()->getEdition() == 1;
    QStringList entries;
    entries << QStringLiteral("./Logo/zlv_logo.png") << QStringLiteral("pic") << QLatin1String(kMakerSite)
            << QStringLiteral("url");
    entries << tr("Contact Us") << QStringLiteral("text");
    if (home)
        entries << QLatin1String(kMakerPhone) << QStringLiteral("tel");
    else
        entries << QLatin1String(kMakerSupportMail) << QStringLiteral("mail");
    entries << tr("About Us") << QStringLiteral("text") << QLatin1String(kMakerAboutPage) << QStringLiteral("url");
    entries << tr("About ZLV") << QStringLiteral("text") << QLatin1String(kProductPage) << QStringLiteral("url");
    return entries;
}

QString MainDlgConfig::productPage()
{
    return QLatin1String(kProductPage);
}

void MainDlgConfig::copyDefaultLogo()
{
    const QString source = ZLVFileUtils::getSkinImagePath() + QStringLiteral("zlv_logo.png");
    const QString logoDir = ProjectManger::instance()->m_projectDir + QStringLiteral("/Logo");
    if (!QDir().mkpath(logoDir)) {
        qWarning() << "tour settings: cannot create" << logoDir;
        return;
    }
    // The logo an old project shows may be the user's own under the default name.
    const QFileInfo target(logoDir + QStringLiteral("/zlv_logo.png"));
    // exists() follows links and is false for one whose target is gone; the separate link check
    // keeps such a link from being replaced as well.
    if (target.exists() || target.isSymLink())
        return;
    if (!ZLVFileUtils::copyFile(source, target.filePath(), false))
        qWarning() << "tour settings: default logo not copied from" << source;
}

// The keys, odd spellings such as "issue_adress" included, must match those the readers use, or
// saved values are lost at the next load.
Json::Value MainDlgConfig::toJson() const
{
    Json::Value root(Json::objectValue);

    root[NavButtons::pc().key] = navFlagsJson(NavButtons::pc(), m_pc);
    root[NavButtons::phone().key] = navFlagsJson(NavButtons::phone(), m_phone);
    root[NavButtons::pad().key] = navFlagsJson(NavButtons::pad(), m_pad);

    root["icon_style_overview"] = ZLVJson::fromQString(m_iconStyleName);
    root["icon_style"] = m_iconStyle;
    root["ui_layout"] = m_uiLayout;
    root["menu_pos"] = m_menuPos;
    root["menu_style"] = m_menuStyle;

    // Only complete groups of four are written: with ten strings the loop stops after two entries
    // and the last two strings are left out. An empty menu writes no "menu_list" key, which the
    // reader takes as an empty list.
    for (int i = 0; i + 3 < m_menuList.size(); i += 4) {
        Json::Value entry(Json::objectValue);
        entry["title"] = ZLVJson::fromQString(m_menuList.at(i));
        entry["titleType"] = ZLVJson::fromQString(m_menuList.at(i + 1));
        entry["url"] = ZLVJson::fromQString(m_menuList.at(i + 2));
        entry["linkType"] = ZLVJson::fromQString(m_menuList.at(i + 3));
        root["menu_list"].append(entry);
    }

    root["logoPosition"] = ZLVJson::fromQString(m_logoPosition);
    root["logoSrc"] = ZLVJson::fromQString(storedLogo(m_logoSrc));
    root["logoHref"] = ZLVJson::fromQString(m_logoHref);
    root["unit_name"] = ZLVJson::fromQString(m_unitName);
    root["unit_link"] = ZLVJson::fromQString(m_unitLink);
    root["roaming_title"] = ZLVJson::fromQString(m_roamingTitle);
    root["issue_adress"] = ZLVJson::fromQString(
        PublishPathRules::storedFolder(m_issueAddress, ProjectManger::instance()->m_projectDir));
    root["file_name"] = ZLVJson::fromQString(m_fileName);

    Json::Value music(Json::objectValue);
    music["src"] = ZLVJson::fromQString(m_bgMusicSrc);
    music["loop"] = m_bgMusicLoop;
    root["bgMusic"] = music;

    root["use_website"] = ZLVJson::fromQString(m_useWebsite);
    root["init_asteroid"] = m_initAsteroid;
    root["issue_to_VR"] = m_issueToVR;
    root["OpenOutput"] = m_openOutput;
    root["lazyType"] = m_lazyType;
    root["lazyTime"] = m_lazyTime;
    root["changeTilt"] = m_changeTilt;
    root["changeFov"] = m_changeFov;
    root["changeScene"] = m_changeScene;
    root["changeSceneTime"] = m_changeSceneTime;
    return root;
}

// True means that nothing stands in the way, not that something was written: it is also returned
// during a load and for unchanged settings. After false, m_changedOnDisk tells a file changed by
// others from a write that was refused or failed.
bool MainDlgConfig::saveConfig()
{
    m_saveError.clear();
    m_changedOnDisk = false;
    // Half-loaded settings would replace the user's with defaults.
    if (isLoading())
        return true;
    // Unchanged settings are on disk already; a project without the file
    // (new, or of an older version) gets it.
    const QFileInfo onDisk(settingsFilePath());
    if (!isModified() && onDisk.isFile())
        return true;
    // With a stamp for some other path isModified() is false, so this point is then reached only
    // when no settings file is there. That is why absent() is the right expectation in that case.
    return writeConfig(m_fileStamp.isFor(onDisk.filePath()) ? m_fileStamp
                                                            : ProjectFileStamp::absent(onDisk.filePath()));
}

// Meant for use after saveConfig() has found the file changed. It expects the version found at
// that time, not the one loaded, and writes without asking whether the settings are modified.
bool MainDlgConfig::overwriteChangedConfig()
{
    m_saveError.clear();
    m_changedOnDisk = false;
    if (isLoading())
        return true;
    return writeConfig(m_changedFileStamp.isFor(settingsFilePath()) ? m_changedFileStamp
                                                                    : ProjectFileStamp::unknown(settingsFilePath()));
}

bool MainDlgConfig::writeConfig(const ProjectFileStamp& expected)
{
    const QString path = settingsFilePath();
    // Another program holds the project: its settings are theirs to write.
    if (ProjectManger::instance()->isReadOnly()) {
        m_saveError = tr("the project is open read-only, because another program has it open");
        qWarning() << "tour settings: not written, the project is open read-only:" << path;
        return false;
    }
    const QByteArray bytes = settingsText();
    ProjectFileStamp found;
    const ProjectFileWriter::Outcome outcome = ProjectFileWriter::writeOwnFile(
        path, bytes.toStdString(), ProjectFileWriter::nextTicket(), expected, &found, &m_saveError);
    // A changed file is neither logged nor signalled as a failure. The stamp found is kept so that
    // overwriteChangedConfig() can name exactly the version it is to replace.
    if (outcome == ProjectFileWriter::Outcome::ChangedOnDisk) {
        m_changedOnDisk = true;
        m_changedFileStamp = found;
        return false;
    }
    if (outcome == ProjectFileWriter::Outcome::Failed) {
        qCritical() << "tour settings: cannot write" << path << m_saveError;
        emit sigSaveFailed(path);
        return false;
    }
    // The stamp and the digest move on together after a write. isModified() compares this checksum
    // with the digest of settingsText(), so both must be computed over the same bytes in the same
    // way.
    m_fileStamp = found;
    m_savedText.record(found.checksum());
    return true;
}

// ---------------------------------------------------------------- settled for the pages

int MainDlgConfig::settleSkinSettings()
{
    const QByteArray before = settingsText();
    const int phoneButtons = NavButtons::phone().shownButtonCount(m_phone);
    if (!m_loaded) {
        // The default menu shows the default logo: the project gets its own
        // copy, leaving a logo the author put there alone.
        ProjectManger* project = ProjectManger::instance();
        if (project->isProjectOpen() && !project->isReadOnly() && !QFileInfo::exists(project->m_projectDir + QStringLiteral("/Logo/zlv_logo.png")))
            copyDefaultLogo();
    }
    // The whole state is built before any member is assigned, since fromStoredValues() is given
    // this object. The older style name must also stay until then and is cleared only afterwards.
    const TourSkinState state = m_loaded ? TourSkinState::fromStoredValues(*this) : TourSkinState::pageDefaults();
    m_pc = state.pc;
    m_phone = state.phone;
    m_pad = state.pad;
    // A style chosen on the page has no name of the older format.
    m_iconStyleName.clear();
    m_iconStyle = state.buttonStyle;
    m_uiLayout = state.uiLayout;
    m_menuPos = state.menuPos;
    m_menuStyle = state.menuStyle;
    m_menuList = state.menuList;
    settled(before);
    return m_loaded ? phoneButtons - NavButtons::phone().shownButtonCount(m_phone) : 0;
}

void MainDlgConfig::settlePublishSettings()
{
    const QByteArray before = settingsText();
    if (!m_loaded) {
        m_logoPosition = QStringLiteral("center");
        m_logoSrc.clear();
        m_logoHref = QLatin1String(kMakerSite);
        m_unitName = QCoreApplication::translate("ZLVSetIssueWidget", "Orlavi");
        m_unitLink = QLatin1String(kMakerSite);
    } else {
        // A stored logo is looked for in the project's own Logo folder.
        if (!m_logoSrc.isEmpty())
            m_logoSrc = ProjectManger::instance()->m_projectDir + QStringLiteral("/Logo/")
                + QFileInfo(m_logoSrc).fileName();
        if (m_logoPosition != QLatin1String("left") && m_logoPosition != QLatin1String("right"))
            m_logoPosition = QStringLiteral("center");
    }
    // completeBaseName() drops only the last suffix: "Park.v2.ext" gives "Park.v2". The name fills
    // an empty title and an empty output name, and leaves those already set alone.
    const QString projectName = QFileInfo(ProjectManger::instance()->m_projectName).completeBaseName();
    if (m_roamingTitle.isEmpty())
        m_roamingTitle = projectName;
    if (m_issueAddress.isEmpty())
        m_issueAddress = projectOutputFolder();
    m_issueAddress = withSingleSlashes(QDir::fromNativeSeparators(m_issueAddress));
    if (m_fileName.isEmpty())
        m_fileName = projectName;
    m_lazyTime = qBound(kMinIdleSeconds, m_lazyTime, kMaxSeconds);
    m_changeSceneTime = qBound(kMinSceneSeconds, m_changeSceneTime, kMaxSeconds);
    // The choice to upload does not carry over from the file: whatever was stored, it is off after
    // settling and has to be made again.
    m_issueToVR = false;
    settled(before);
}

QString MainDlgConfig::projectOutputFolder()
{
    const QString projectDir = ProjectManger::instance()->m_projectDir;
    return projectDir.isEmpty() ? QString() : withSingleSlashes(projectDir + QStringLiteral("/Output"));
}

QString MainDlgConfig::withSingleSlashes(QString path)
{
    // One pass is not enough for longer runs: "a////b" becomes "a//b" first and "a/b" in the
    // second round.
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

// During a load the settled values become the new baseline, so filling in defaults does not make
// the project look modified. Outside a load they count as a change still to be saved. In both
// cases listeners are told only if the text differs from the one taken before settling.
void MainDlgConfig::settled(const QByteArray& textBefore)
{
    if (isLoading())
        takeTextAsRead();
    if (settingsText() != textBefore)
        announce(nullptr);
}

// ---------------------------------------------------------------- what the pages change

void MainDlgConfig::announce(const char* key)
{
    ProjectManger::instance()->announce(
        ModelChange::of(ModelChange::Subject::TourSettings, key ? QLatin1String(key) : QString()));
}

// Announces only a real change, and after the assignment, so that a listener reading the settings
// finds the new value. Setting a field to the value it already has does nothing, which lets pages
// write back what they show.
template <typename T>
bool MainDlgConfig::change(T* field, const T& value, const char* key)
{
    if (*field == value)
        return false;
    *field = value;
    announce(key);
    return true;
}

// Replaces a device's flags in one step with a single announcement, instead of one for each
// button. The comparison covers "type" and the buttons in the table.
template <typename Flags>
bool MainDlgConfig::changeFlags(Flags* flags, const Flags& value, const NavDevice<Flags>& device)
{
    bool same = flags->type == value.type;
    for (const NavButton<Flags>& button : device.buttons)
        same = same && flags->*button.flag == value.*button.flag;
    if (same)
        return false;
    *flags = value;
    announce(device.key);
    return true;
}

// The announcement carries the device's key and not the button's, since the buttons are stored
// inside the device's object. A key the device does not know is logged and changes nothing.
template <typename Flags>
bool MainDlgConfig::changeButton(Flags* flags, const NavDevice<Flags>& device, const char* key, bool shown)
{
    const NavButton<Flags>* button = device.button(key);
    if (!button) {
        qWarning() << "tour settings: no navigation button" << key << "on" << device.key;
        return false;
    }
    return change(&(flags->*button->flag), shown, device.key);
}

void MainDlgConfig::setPcShown(bool shown)
{
    PcNavFlags flags = m_pc;
    flags.type = shown;
    for (const NavButton<PcNavFlags>& button : NavButtons::pc().buttons)
        flags.*button.flag = shown;
    changeFlags(&m_pc, flags, NavButtons::pc());
}

void MainDlgConfig::setPcButton(const char* key, bool shown)
{
    changeButton(&m_pc, NavButtons::pc(), key, shown);
}

// Unlike the PC and the pad, switching the phone bar on does not show every button but restores
// the default set, because setPhoneButton() allows only a limited number. Switching it off clears
// them all, so an earlier selection does not come back.
void MainDlgConfig::setPhoneShown(bool shown)
{
    PhoneNavFlags flags = shown ? NavButtons::phone().defaults : PhoneNavFlags();
    flags.type = shown;
    changeFlags(&m_phone, flags, NavButtons::phone());
}

// False means only that the limit is reached. Hiding a button, or showing one already shown, is
// never refused; an unknown key also returns true, after changeButton() has logged it.
bool MainDlgConfig::setPhoneButton(const char* key, bool shown)
{
    const NavDevice<PhoneNavFlags>& phone = NavButtons::phone();
    const NavButton<PhoneNavFlags>* button = phone.button(key);
    if (shown && button && !(m_phone.*button->flag)
        && phone.shownButtonCount(m_phone) >= TourSkinFragments::kPhoneButtonLimit)
        return false;
    changeButton(&m_phone, phone, key, shown);
    return true;
}

void MainDlgConfig::setPadShown(bool shown)
{
    PadNavFlags flags = m_pad;
    flags.type = shown;
    for (const NavButton<PadNavFlags>& button : NavButtons::pad().buttons)
        flags.*button.flag = shown;
    changeFlags(&m_pad, flags, NavButtons::pad());
}

void MainDlgConfig::setPadButton(const char* key, bool shown)
{
    changeButton(&m_pad, NavButtons::pad(), key, shown);
}

void MainDlgConfig::setButtonStyle(int style)
{
    // Cleared before change() announces, so that listeners do not see the new number beside the
    // older format's name.
    m_iconStyleName.clear();
    change(&m_iconStyle, style, "icon_style");
}

void MainDlgConfig::setUiLayout(int layout)
{
    change(&m_uiLayout, layout, "ui_layout");
}

void MainDlgConfig::setMenuPosition(int position)
{
    change(&m_menuPos, position, "menu_pos");
}

void MainDlgConfig::setMenuStyle(int style)
{
    change(&m_menuStyle, style, "menu_style");
}

void MainDlgConfig::setMenuEntries(const QStringList& entries)
{
    // Expects the flat layout of four strings per entry; an incomplete group at the end would be
    // announced here but not saved.
    change(&m_menuList, entries, "menu_list");
}

void MainDlgConfig::setLogoPosition(const QString& position)
{
    change(&m_logoPosition, position, "logoPosition");
}

void MainDlgConfig::setLogoSource(const QString& path)
{
    // Takes the path as the page has it; toJson() shortens it to the relative form if it lies
    // within the project.
    change(&m_logoSrc, path, "logoSrc");
}

void MainDlgConfig::setLogoLink(const QString& link)
{
    change(&m_logoHref, link, "logoHref");
}

void MainDlgConfig::setUnitName(const QString& name)
{
    change(&m_unitName, name, "unit_name");
}

void MainDlgConfig::setUnitLink(const QString& link)
{
    change(&m_unitLink, link, "unit_link");
}

void MainDlgConfig::setTourTitle(const QString& title)
{
    change(&m_roamingTitle, title, "roaming_title");
}

void MainDlgConfig::setPublishFolder(const QString& folder)
{
    // Kept as given: slashes are normalised and an empty folder is replaced only by
    // settlePublishSettings().
    change(&m_issueAddress, folder, "issue_adress");
}

void MainDlgConfig::setOutputName(const QString& name)
{
    change(&m_fileName, name, "file_name");
}

void MainDlgConfig::setMusicFile(const QString& fileName)
{
    // File and looping share the key "bgMusic", because toJson() stores both in that one object.
    change(&m_bgMusicSrc, fileName, "bgMusic");
}

void MainDlgConfig::setMusicLoops(bool loops)
{
    change(&m_bgMusicLoop, loops, "bgMusic");
}

void MainDlgConfig::setUploadChosen(bool upload)
{
    change(&m_issueToVR, upload, "issue_to_VR");
}

void MainDlgConfig::setOpenOutput(bool open)
{
    change(&m_openOutput, open, "OpenOutput");
}

// Switching either way also turns the three accompanying options back on. The comparison has to
// come before the assignments, and change() is not used, so that four fields give one
// announcement. Switching off what is already off still announces if one of the options had been
// turned off.
void MainDlgConfig::switchIdleRotation(bool on)
{
    const bool changed = m_lazyType != on || !m_changeTilt || !m_changeFov || !m_changeScene;
    m_lazyType = on;
    m_changeTilt = true;
    m_changeFov = true;
    m_changeScene = true;
    if (changed)
        announce("lazyType");
}

void MainDlgConfig::setIdleSeconds(int seconds)
{
    // Limited before it is compared: a value beyond kMaxSeconds, entered when the maximum is
    // already set, changes nothing and is not announced. settlePublishSettings() applies the same
    // bounds to values from the file.
    change(&m_lazyTime, qBound(kMinIdleSeconds, seconds, kMaxSeconds), "lazyTime");
}

void MainDlgConfig::setRestoreTilt(bool restore)
{
    change(&m_changeTilt, restore, "changeTilt");
}

void MainDlgConfig::setRestoreFov(bool restore)
{
    change(&m_changeFov, restore, "changeFov");
}

void MainDlgConfig::setChangeScene(bool on)
{
    change(&m_changeScene, on, "changeScene");
}

void MainDlgConfig::setSceneSeconds(int seconds)
{
    change(&m_changeSceneTime, qBound(kMinSceneSeconds, seconds, kMaxSeconds), "changeSceneTime");
}
