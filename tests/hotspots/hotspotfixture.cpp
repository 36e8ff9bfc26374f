/*
 * Helper bodies for the hotspot tests: they reach scenes and list items through the program's own
 * calls, write sample files, and stand in for the file dialog. ScriptedChooser installs itself on
 * construction and uninstalls on destruction, so it must be alive while an item asks.
 */
#include "hotspotfixture.h"

#include "abstracthotspot.h"
#include "hotspotitemfactory.h"
#include "hotspotitemwidget.h"
#include "scenemanage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace hotspotfixture {

int scenesId(SceneManage* scene)
{
    return scene->getSceneId();
}

void addToScene(SceneManage* scene, AbstractHotspot* hotspot)
{
    scene->addHotPoint(hotspot);
}

HotspotItemWidget* unfoldedItem(AbstractHotspot* hotspot)
{
    HotspotItemWidget* item = createHotspotItem(hotspot->getType());
    item->bindHotspot(hotspot);
    item->setFolded(false);
    return item;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed open or a short write both give false; the open comes first because && stops there.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writePicture(const QString& path, int width, int height)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path);
}

ScriptedChooser::ScriptedChooser()
{
    install(this);
}

ScriptedChooser::~ScriptedChooser()
{
    install(nullptr);
}

QString ScriptedChooser::openFile(QWidget*, const QString& caption, const QString&, const QString&)
{
    captions << caption;
    // With nothing queued, or an empty list queued, the answer is an empty string, as from a
    // cancelled dialog.
    return answers.isEmpty() ? QString() : answers.takeFirst().value(0);
}

QStringList ScriptedChooser::openFiles(QWidget*, const QString& caption, const QString&, const QString&)
{
    captions << caption;
    return answers.isEmpty() ? QStringList() : answers.takeFirst();
}

} // namespace hotspotfixture
