#ifndef PANORAMAFIXTURE_H
#define PANORAMAFIXTURE_H

#include "scenemanage.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Panoramas made by tests, and a recorder of what an import reports.
namespace panoramafixture {

// A JPEG panorama of the given size (a gradient with a few bands, so that
// scaling mistakes show), optionally with an EXIF GPS position.
bool writePanorama(const QString& path, int width, int height);
bool writePanoramaWithGps(const QString& path, int width, int height, double latitude, double longitude);

// Records the signals of anything that reports an import the way the import
// job does (the importer, the job, the project manager's relays), in the
// order they came: "exist:<name>", "error:<text>", "scene:<image name>",
// "progress:<count>/<total>". Owns the scene records it receives.
class ImportRecorder : public QObject
{
    Q_OBJECT
public:
    ~ImportRecorder() override { qDeleteAll(records); }

    template <typename Source>
    void listen(Source* source)
    {
        connect(source, &Source::sigFileExist, this, [this](QString name) { events << "exist:" + name; });
        connect(source, &Source::error, this, [this](QString text) { events << "error:" + text; });
        connect(source, &Source::sigProgressStepOnly, this, [this](int count, int total) {
            events << QStringLiteral("progress:%1/%2").arg(count).arg(total);
        });
    }

    void onScene(SCENE_DATA* data, const QImage& thumbnail)
    {
        records << data;
        thumbnails << thumbnail;
        events << "scene:" + data->imageName;
    }

    QStringList events;
    QList<SCENE_DATA*> records;
    QList<QImage> thumbnails;
};

} // namespace panoramafixture

#endif // PANORAMAFIXTURE_H
