#ifndef PANORAMAIMPORTER_H
#define PANORAMAIMPORTER_H

#include "importmodelaccess.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QSet>
#include <QString>
#include <QStringList>

class PanoramaReader;
class SCENE_DATA;

// Turns panorama files into new scene records of the open project: for each
// file a fresh scene id, the folder Scene/<id> with a copy of the panorama,
// its preview and thumbnail, and the GPS position of its EXIF block. The
// records are handed out by sigLoadSceneEnd; nothing is added to the model
// here. Runs on whatever thread calls importAll (the import job's thread).
// It works for the project open when it was started (its job's): once that
// project is closed, or the user stops the job, it ends before the next
// file, keeping the scenes it finished.
class PanoramaImporter : public QObject
{
    Q_OBJECT
public:
    explicit PanoramaImporter(ProjectJobHandle job = ProjectJobHandle(), QObject* parent = nullptr);

    // Imports every path in order. Each path ends with exactly one
    // sigProgressStepOnly(position, total), whatever became of it, and an
    // import that ends early reports (total, total), so the progress
    // display always reaches its end.
    void importAll(const QStringList& paths);

    // Names of the preview and thumbnail pictures for the project's naming.
    static QString previewName(bool oldNaming);
    static QString thumbnailName(bool oldNaming);
    // The name a panorama called fileName is kept under in its scene
    // folder: its own, unless a file or folder the scene makes itself
    // (preview and thumbnail in either naming, tile levels, work folders)
    // has it; then "<name>_panorama.<suffix>".
    static QString panoramaFileName(const QString& fileName);
    // Writes the picture at path, which reader found stored on its side or
    // upside down, upright to target; *written is the size written.
    [[nodiscard]] static bool writeUpright(const QString& path, const PanoramaReader& reader, const QString& target,
                                           QSize* written, QString* error);

signals:
    void sigFileExist(QString fileName);
    void error(QString err);
    // The file was imported, but the user should know something about it.
    void warning(QString text);
    // The receiver owns the record; the image is the thumbnail.
    void sigLoadSceneEnd(SCENE_DATA* data, QImage thumbnail);
    void sigProgressStepOnly(int count, int numCount);

private:
    void importOne(const QString& path);
    void fail(const QString& message);

    // Copies the EXIF GPS position of the file into the record; false, with
    // the reason for the user in *error, when the file cannot be opened.
    static bool readExifPosition(const QString& path, SCENE_DATA* record, QString* error);

    ProjectJobHandle m_job;
    ImportModelAccess m_model;
    // Image names imported by this run: their scenes may not have reached the
    // model yet when the next file is checked.
    QSet<QString> m_importedNames;
};

#endif // PANORAMAIMPORTER_H
