#include "maindlgconfig.h"

#include "projectfilewriter.h"
#include "jsonfield.h"
#include "projectfolders.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {

const char* const kSettingsFile = "MainDlg_config.json";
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

} // namespace

MainDlgConfig* MainDlgConfig::s_instance = nullptr;

MainDlgConfig* MainDlgConfig::instance()
{
    if (!s_instance)
        s_instance = new MainDlgConfig;
    return s_instance;
}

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

void MainDlgConfig::takeTextAsRead()
{
    m_savedText.record(SavedTextDigest::of(settingsText()));
}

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
    const Json::Value& pc = JsonField::member(root, "pc");
    m_pc.type = flag(pc, "type");
    m_pc.previousScene = flag(pc, "previousScene");
    m_pc.nextScene = flag(pc, "nextScene");
    m_pc.reset = flag(pc, "reset");
    m_pc.map = flag(pc, "map");
    m_pc.thumbnail = flag(pc, "thumbnail");
    m_pc.zoomin = flag(pc, "zoomin");
    m_pc.zoomout = flag(pc, "zoomout");
    m_pc.left = flag(pc, "left");
    m_pc.right = flag(pc, "right");
    m_pc.up = flag(pc, "up");
    m_pc.down = flag(pc, "down");
    m_pc.autoRotate = flag(pc, "auto");

    const Json::Value& phone = JsonField::member(root, "phone");
    m_phone.type = flag(phone, "type");
    m_phone.VRModel = flag(phone, "VRModel");
    m_phone.gyroscope = flag(phone, "gyroscope");
    m_phone.reset = flag(phone, "reset");
    m_phone.littlePlanet = flag(phone, "littlePlanet");
    m_phone.map = flag(phone, "map");
    m_phone.thumbnail = flag(phone, "thumbnail");
    m_phone.previousScene = flag(phone, "previousScene");
    m_phone.nextScene = flag(phone, "nextScene");

    const Json::Value& pad = JsonField::member(root, "pad");
    m_pad.type = flag(pad, "type");
    m_pad.gyroscope = flag(pad, "gyroscope");
    m_pad.reset = flag(pad, "reset");
    m_pad.map = flag(pad, "map");
    m_pad.littlePlanet = flag(pad, "littlePlanet");
    m_pad.thumbnail = flag(pad, "thumbnail");
    m_pad.previousScene = flag(pad, "previousScene");
    m_pad.nextScene = flag(pad, "nextScene");

    if (JsonField::member(root, "icon_style").isNull())
        m_iconStyleName = text(root, "icon_style_overview");
    else
        m_iconStyleName = QStringLiteral("s0") + QString::number(JsonField::toInt(root, "icon_style"));
    m_iconStyle = JsonField::toInt(root, "icon_style");
    m_uiLayout = JsonField::toInt(root, "ui_layout");
    m_menuPos = JsonField::toInt(root, "menu_pos");
    m_menuStyle = JsonField::toInt(root, "menu_style");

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

void MainDlgConfig::readPublishSettings(const Json::Value& root)
{
    m_roamingTitle = text(root, "roaming_title");
    m_issueAddress = text(root, "issue_adress");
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

void MainDlgConfig::readLegacyPublishSettings(const Json::Value& root)
{
    m_roamingTitle = text(root, "roaming_title");
    m_issueAddress = text(root, "issue_adress");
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
    if (target.exists() || target.isSymLink())
        return;
    if (!ZLVFileUtils::copyFile(source, target.filePath(), false))
        qWarning() << "tour settings: default logo not copied from" << source;
}

Json::Value MainDlgConfig::toJson() const
{
    Json::Value root(Json::objectValue);

    Json::Value pc(Json::objectValue);
    pc["type"] = m_pc.type;
    pc["previousScene"] = m_pc.previousScene;
    pc["nextScene"] = m_pc.nextScene;
    pc["reset"] = m_pc.reset;
    pc["map"] = m_pc.map;
    pc["thumbnail"] = m_pc.thumbnail;
    pc["zoomin"] = m_pc.zoomin;
    pc["zoomout"] = m_pc.zoomout;
    pc["left"] = m_pc.left;
    pc["right"] = m_pc.right;
    pc["up"] = m_pc.up;
    pc["down"] = m_pc.down;
    pc["auto"] = m_pc.autoRotate;
    root["pc"] = pc;

    Json::Value phone(Json::objectValue);
    phone["type"] = m_phone.type;
    phone["VRModel"] = m_phone.VRModel;
    phone["gyroscope"] = m_phone.gyroscope;
    phone["reset"] = m_phone.reset;
    phone["map"] = m_phone.map;
    phone["thumbnail"] = m_phone.thumbnail;
    phone["previousScene"] = m_phone.previousScene;
    phone["nextScene"] = m_phone.nextScene;
    phone["littlePlanet"] = m_phone.littlePlanet;
    root["phone"] = phone;

    Json::Value pad(Json::objectValue);
    pad["type"] = m_pad.type;
    pad["gyroscope"] = m_pad.gyroscope;
    pad["reset"] = m_pad.reset;
    pad["map"] = m_pad.map;
    pad["thumbnail"] = m_pad.thumbnail;
    pad["previousScene"] = m_pad.previousScene;
    pad["nextScene"] = m_pad.nextScene;
    pad["littlePlanet"] = m_pad.littlePlanet;
    root["pad"] = pad;

    root["icon_style_overview"] = ZLVJson::fromQString(m_iconStyleName);
    root["icon_style"] = m_iconStyle;
    root["ui_layout"] = m_uiLayout;
    root["menu_pos"] = m_menuPos;
    root["menu_style"] = m_menuStyle;

    for (int i = 0; i + 3 < m_menuList.size(); i += 4) {
        Json::Value entry(Json::objectValue);
        entry["title"] = ZLVJson::fromQString(m_menuList.at(i));
        entry["titleType"] = ZLVJson::fromQString(m_menuList.at(i + 1));
        entry["url"] = ZLVJson::fromQString(m_menuList.at(i + 2));
        entry["linkType"] = ZLVJson::fromQString(m_menuList.at(i + 3));
        root["menu_list"].append(entry);
    }

    root["logoPosition"] = ZLVJson::fromQString(m_logoPosition);
    root["logoSrc"] = ZLVJson::fromQString(m_logoSrc);
    root["logoHref"] = ZLVJson::fromQString(m_logoHref);
    root["unit_name"] = ZLVJson::fromQString(m_unitName);
    root["unit_link"] = ZLVJson::fromQString(m_unitLink);
    root["roaming_title"] = ZLVJson::fromQString(m_roamingTitle);
    root["issue_adress"] = ZLVJson::fromQString(m_issueAddress);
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
    return writeConfig(m_fileStamp.isFor(onDisk.filePath()) ? m_fileStamp
                                                            : ProjectFileStamp::absent(onDisk.filePath()));
}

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
    const QByteArray bytes = settingsText();
    ProjectFileStamp found;
    const ProjectFileWriter::Outcome outcome = ProjectFileWriter::writeOwnFile(
        path, bytes.toStdString(), ProjectFileWriter::nextTicket(), expected, &found, &m_saveError);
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
    m_fileStamp = found;
    m_savedText.record(found.checksum());
    return true;
}
