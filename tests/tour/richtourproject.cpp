/*
 * Writes the full fixture project to disk, adds the two media files its settings name, then fills
 * the shared settings store and saves it. The store and the project manager are singletons, so
 * both are emptied afterwards and a test has to load everything from the files. The project must
 * be written before the settings are saved.
 */
#include "richtourproject.h"

#include "maindlgconfig.h"
#include "projectfixture.h"
#include "projectmanger.h"

#include <QDir>
#include <QFile>

namespace richtourproject {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The folder is made first because opening a file does not create it; a short write also
    // counts as failure.
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

void setSkin(MainDlgConfig* store)
{
    // These flags go by position, so their order must follow m_pc's fields.
    store->m_pc = {true, true, false, true, false, true, true, false, true, false, true, false, true};
    store->m_phone.type = true;
    store->m_phone.VRModel = true;
    store->m_phone.reset = true;
    store->m_phone.thumbnail = true;
    store->m_phone.nextScene = true;
    store->m_phone.littlePlanet = true;
    store->m_pad.type = true;
    store->m_pad.gyroscope = true;
    store->m_pad.previousScene = true;
    store->m_pad.littlePlanet = true;
    store->m_iconStyle = 2;
    store->m_uiLayout = 3;
    store->m_menuPos = 2;
    store->m_menuStyle = 4;
    // The list is flat: value and kind alternate, and four strings make one entry, such as "Call",
    // "text", "+49 30 2345678", "tel".
    store->m_menuList = QStringList{QStringLiteral("Start – 首页"), QStringLiteral("text"),
                                    QStringLiteral("example.com/start"), QStringLiteral("url"),
                                    QStringLiteral("./Logo/brand logo.png"), QStringLiteral("pic"),
                                    QStringLiteral("https://example.com/about"), QStringLiteral("url"),
                                    QStringLiteral("Write"), QStringLiteral("text"),
                                    QStringLiteral("office@example.com"), QStringLiteral("mail"),
                                    QStringLiteral("Call"), QStringLiteral("text"),
                                    QStringLiteral("+49 30 2345678"), QStringLiteral("tel")};
}

void setPublishSettings(MainDlgConfig* store)
{
    store->m_roamingTitle = QStringLiteral("Rich <tour> – 展厅");
    store->m_fileName = QStringLiteral("rich");
    store->m_bgMusicSrc = QStringLiteral("theme.mp3");
    store->m_bgMusicLoop = true;
    store->m_unitName = QStringLiteral("Studio \"Nord\"");
    store->m_unitLink = QStringLiteral("example.org");
    store->m_lazyType = false;
    store->m_lazyTime = 7;
    store->m_changeTilt = false;
    store->m_changeScene = false;
    store->m_changeSceneTime = 25;
}

} // namespace

QString write(const QString& folder)
{
    const QString file = projectfixture::writeProject(folder);
    if (file.isEmpty())
        return QString();
    if (!writeFile(folder + QStringLiteral("/Sound/theme.mp3"), "music")
        || !writeFile(folder + QStringLiteral("/Logo/brand logo.png"), "logo"))
        return QString();
    MainDlgConfig* store = MainDlgConfig::instance();
    // Clears what an earlier user of the store left in fields not set below.
    store->resetDefaults();
    setSkin(store);
    setPublishSettings(store);
    // The result is kept because the store must be reset on failure too.
    const bool saved = store->saveConfig();
    store->resetDefaults();
    ProjectManger::instance()->clearProject();
    return saved ? file : QString();
}

} // namespace richtourproject
