#include "tourfixture.h"

#include "groupmanger.h"
#include "projectmanger.h"
#include "publishfiles.h"
#include "scenemanage.h"
#include "tourfilelist.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace tourfixture {

namespace {
QList<SceneManage*>& madeScenes()
{
    static QList<SceneManage*> scenes;
    return scenes;
}

} // namespace

PublishFiles& publishFiles()
{
    static PublishFiles files;
    return files;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void openProject(const QString& folder)
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    publishFiles() = PublishFiles();
    project->m_projectDir = folder;
    project->m_projectName = QStringLiteral("tour.zlv");
    project->m_projectFilePath = folder + QStringLiteral("/tour.zlv");
    QDir().mkpath(folder + QStringLiteral("/Config"));
    QDir().mkpath(folder + QStringLiteral("/Scene"));
}

bool giveDefaultLogo(const QString& projectFolder)
{
    return QDir().mkpath(projectFolder + QStringLiteral("/Logo"))
        && QImage(QSize(120, 40), QImage::Format_RGB32).save(projectFolder + QStringLiteral("/Logo/zlv_logo.png"));
}

void closeProject()
{
    ProjectManger::instance()->clearProject();
    publishFiles() = PublishFiles();
    qDeleteAll(madeScenes());
    madeScenes().clear();
}

SceneManage* addScene(const QSize& panoramaSize)
{
    auto* scene = new SceneManage;
    auto* data = new SCENE_DATA;
    scene->setData(data);
    data->imageName = QStringLiteral("pano.jpg");
    data->width = panoramaSize.width();
    data->height = panoramaSize.height();
    ProjectManger::instance()->getRootGroup()->addScene(scene);
    madeScenes() << scene;

    const QString folder = ProjectManger::instance()->m_projectDir + QStringLiteral("/Scene/")
        + QString::number(scene->getSceneId());
    QDir().mkpath(folder);
    if (!panoramaSize.isEmpty())
        writePanorama(folder + QStringLiteral("/pano.jpg"), panoramaSize);
    return scene;
}

void listSceneTiles(const SceneManage* scene)
{
    const SCENE_DATA* data = scene->getData();
    // Level 1 of a panorama wider than 8191 pixels is cut from it scaled.
    const bool capped = data->width > 8191;
    const QString folder = QStringLiteral("/Scene/%1/1/").arg(scene->getSceneId());
    for (const QString& tile : TourFileList::tileNames(capped ? 8192 : data->width, capped ? 4096 : data->height, 1024, 512))
        publishFiles().add(ProjectManger::instance()->m_projectDir, folder + tile);
}

bool writePanorama(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // Colour by position: red grows to the right, green downwards, so a tile
    // cut from the wrong place or a wrong scale has the wrong colours.
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int g = y * 255 / qMax(1, size.height() - 1);
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / qMax(1, size.width() - 1), g, 128);
    }
    return image.save(path, "JPG", 85);
}

void writePlayerFolder(const QString& folder)
{
    writeFile(folder + QStringLiteral("/index.html"),
              "<html>\n<head><TITLE></TITLE><title></title></head>\n"
              "<body><a href=\"./readme.html\">readme</a></body>\n</html>\n");
    writeFile(folder + QStringLiteral("/readme.html"), "home readme");
    writeFile(folder + QStringLiteral("/readme_en.html"), "english readme");
    writeFile(folder + QStringLiteral("/readme_jp.html"), "japanese readme");
    writeFile(folder + QStringLiteral("/video.html"), "video");
    writeFile(folder + QStringLiteral("/pic.html"), "editor page");
    writeFile(folder + QStringLiteral("/assets/js/player.js"), "// player");
    writeFile(folder + QStringLiteral("/assets/css/player.css"), "body {}");
}

QByteArray decodeTourConfig(const QByteArray& base64)
{
    static const int kMoves[26] = {16, 0, 18, 6, 2, 19, 20, 9, 3, 17, 23, 12, 13,
                                   22, 1, 10, 4, 5, 21, 7, 11, 14, 24, 15, 25, 8};
    static const unsigned char kNibble[16] = {0, 1, 8, 12, 4, 5, 6, 13, 2, 9, 10, 11, 3, 7, 14, 15};
    QByteArray bytes = QByteArray::fromBase64(base64);
    for (int start = 0; start + 26 <= bytes.size(); start += 26) {
        const QByteArray block = bytes.mid(start, 26);
        for (int k = 0; k < 26; ++k)
            bytes[start + kMoves[k]] = block.at(k);
    }
    for (char& c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        c = static_cast<char>((kNibble[b >> 4] << 4) | kNibble[b & 15]);
    }
    return bytes;
}

QByteArray readTourConfigText()
{
    QFile file(ProjectManger::instance()->m_projectDir + QStringLiteral("/Config/config.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return decodeTourConfig(file.readAll());
}

bool useAppIcons(const PublishFiles& listed, const QString& appDir)
{
    const QString testIcons = QCoreApplication::applicationDirPath() + QStringLiteral("/HotPoint/");
    const QString appIcons = appDir + QStringLiteral("/HotPoint/");
    PublishFiles pointed;
    for (int i = 0; i < listed.sources().size(); ++i) {
        QString path = listed.sources().at(i);
        if (path.startsWith(testIcons)) {
            path = appIcons + path.mid(testIcons.size());
            if (!QFileInfo::exists(path)) {
                qWarning() << "the application has no" << path;
                return false;
            }
        }
        pointed.addFile(path, listed.targets().at(i));
    }
    publishFiles() = pointed;
    return true;
}

} // namespace tourfixture
