#ifndef HOTSPOTFIXTURE_H
#define HOTSPOTFIXTURE_H

#include "hotspotfilechooser.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class AbstractHotspot;
class HotspotItemWidget;
class SceneManage;

// Real hotspots on real scenes of a project in a temporary folder, items
// made for them as the panel makes them, and a file chooser that answers
// in place of the file dialog.
namespace hotspotfixture {

int scenesId(SceneManage* scene);
void addToScene(SceneManage* scene, AbstractHotspot* hotspot);

// A hotspot of class H on scene, with the scene's id as its own.
template <class H>
H* addHotspot(SceneManage* scene)
{
    auto* hotspot = new H;
    hotspot->editHotspotData()->sceneId = scenesId(scene);
    addToScene(scene, hotspot);
    return hotspot;
}
// The item of the hotspot's kind, bound and unfolded (its form filled).
HotspotItemWidget* unfoldedItem(AbstractHotspot* hotspot);

bool writeFile(const QString& path, const QByteArray& bytes);
// A small picture file.
bool writePicture(const QString& path, int width = 40, int height = 30);

// Answers the items' file questions with the files queued in answers (one
// entry per question, a list for a many-file question) while it lives.
class ScriptedChooser : public HotspotFileChooser
{
public:
    ScriptedChooser();
    ~ScriptedChooser() override;

    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    QStringList openFiles(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter) override;

    QList<QStringList> answers;
    QStringList captions;
};

} // namespace hotspotfixture

#endif // HOTSPOTFIXTURE_H
