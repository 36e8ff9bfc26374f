/*
 * Walks the project's scenes and then its groups, and generates a picture or a silent sound for
 * the files their records name. The two write helpers create the parent folder when needed and
 * return true at once for a path that exists, so a repeated run fills only the gaps. A failed
 * write does not stop the walk: its path joins the list that is returned.
 */
#include "samplefiles.h"

#include "abstracthotspot.h"
#include "configdata.h"
#include "groupmanger.h"
#include "mapdata.h"
#include "mapholder.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "scenemanage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace samplefiles {

namespace {

bool writePicture(const QString& path, const QImage& image)
{
    // Only existence counts: a picture left from an earlier run stays even if the record now gives
    // another size.
    if (QFileInfo::exists(path))
        return true;
    // Qt picks the format from the file name's suffix, so a name without a known one fails and is
    // reported.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
}

// Rooms in outline on white paper.
QImage floorPlan(int width, int height, int n)
{
    // At least 64 pixels each way, so a plan whose record holds no size still gives an image that
    // can be drawn on.
    QImage image(qMax(64, width), qMax(64, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(60, 60, 70), qMax(2, image.width() / 200)));
    // An odd n gives four columns and an even n three, so neighbouring groups' plans differ.
    const int columns = 3 + n % 2;
    const int rows = 2;
    const QRect inside = image.rect().adjusted(image.width() / 20, image.height() / 20, -image.width() / 20,
                                               -image.height() / 20);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Multiplying before dividing keeps the rounding error from adding up across the
            // rooms. A 1000 x 600 plan has margins of 50 and 30, leaving 900 x 540; with four
            // columns each room is 225 x 270.
            painter.drawRect(inside.x() + c * inside.width() / columns, inside.y() + r * inside.height() / rows,
                             inside.width() / columns, inside.height() / rows);
        }
    }
    return image;
}

// Silence: MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono) with empty audio data.
bool writeSilence(const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A frame's length is 144 * 128000 / 44100, rounded down to 417 as the header sets no padding.
    // The next header must start exactly there for a decoder to stay in step.
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0xC4);
    QFile file(path);
    // Each frame holds 1152 samples, so 40 of them last a little over one second.
    return file.open(QIODevice::WriteOnly) && file.write(frame.repeated(40)) == frame.size() * 40;
}

} // namespace

QStringList writeTourFiles(ProjectManger* project)
{
    QStringList failed;
    const auto check = [&failed](bool written, const QString& path) {
        if (!written)
            failed << path;
    };
    const QString root = project->m_projectDir;
    for (SceneManage* scene : project->getAllScenes(false)) {
        const SCENE_DATA* data = scene->getData();
        const QString folder = root + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
        const QString panorama = folder + QLatin1Char('/') + data->imageName;
        // Of the size its record says: the tour names the tiles cut at that size.
        const QSize size = data->width > 0 && data->height > 0 ? QSize(data->width, data->height) : QSize(2048, 1024);
        check(writePicture(panorama, projectfixture::scenePicture(size.width(), size.height(), scene->getSceneId())),
              panorama);
        if (!data->back_music.isEmpty()) {
            const QString music = root + QStringLiteral("/Sound/") + data->back_music;
            check(writeSilence(music), music);
        }
        for (AbstractHotspot* hotspot : scene->getHotspots()) {
            // A custom icon's two pictures, in the project's own icon folder.
            if (const IconCustomData* icon = hotspot->getHotspotData()->customIcon) {
                for (const QString& name : {icon->pic, icon->active}) {
                    const QString path = root + QStringLiteral("/HotPoint/") + name;
                    check(writePicture(path, projectfixture::scenePicture(64, 64, scene->getSceneId())), path);
                }
            }
            // This folder comes from the hotspot's id through photoFolderOf() and is not joined to
            // root here, unlike the other paths.
            const QString photos = AbstractHotspot::photoFolderOf(hotspot->getHotspotData()->id);
            int n = 0;
            for (const QString& name : hotspot->getPhotoList()) {
                const QString path = photos + QLatin1Char('/') + name;
                // The number passed differs from photo to photo within a hotspot: scene 3 gives
                // 31, then 32. The count restarts at the next hotspot.
                check(writePicture(path, projectfixture::scenePicture(640, 480, scene->getSceneId() * 10 + ++n)), path);
            }
        }
    }
    int g = 0;
    for (GroupManger* group : project->m_groups) {
        ++g;
        if (!group->getData()->back_music.isEmpty()) {
            // Scenes and groups share the Sound folder, so a track named by both is written once
            // and found there the second time.
            const QString music = root + QStringLiteral("/Sound/") + group->getData()->back_music;
            check(writeSilence(music), music);
        }
        // A group may have no plan map; the null pointer then skips the drawing.
        const MapData* plan = group->getPlanMap() ? group->getPlanMap()->getMapData() : nullptr;
        if (plan && !plan->file.isEmpty()) {
            const QString path = root + QStringLiteral("/Map/") + plan->file;
            check(writePicture(path, floorPlan(int(plan->width), int(plan->height), g)), path);
        }
    }
    return failed;
}

} // namespace samplefiles
