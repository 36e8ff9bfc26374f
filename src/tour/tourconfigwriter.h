#ifndef TOURCONFIGWRITER_H
#define TOURCONFIGWRITER_H

#include "publishfiles.h"

#include <json/value.h>

#include <QCoreApplication>
#include <QString>

class TourConfigSources;

// Writes the tour configuration <project>/Config/config.txt that the player
// reads: one JSON document assembled from the project model and the tour
// settings store, encoded (tourconfigcodec.h) and saved as a whole or not at all.
//
// Use, with the open project in ProjectManger:
//
//     StoreTourConfigSources sources =
//         StoreTourConfigSources::forOpenProject(MainDlgConfig::instance());
//     TourConfigWriter writer;
//     if (!writer.write(sources, publish, initPlay))
//         report(writer.errorString());
//
// StoreTourConfigSources (storetourconfigsources.h) takes the scene list from
// the model and every other fragment from the tour settings store, which the
// skin and publish pages change as the user edits. A publish build also lists the
// files the tour needs (publishFiles()): config.txt and the two radar
// pictures of the application's HotPoint folder, then what the builders
// refer to; the publish worker (ThreadObject) copies them into the output
// folder. Building changes nothing in the model.
class TourConfigWriter
{
    Q_DECLARE_TR_FUNCTIONS(TourConfigWriter)
public:
    // Builds, encodes and writes the configuration. False when the file could
    // not be written; the previous file is then left as it was.
    [[nodiscard]] bool write(TourConfigSources& sources, bool publish, bool initPlay);
    QString errorString() const { return m_error; }
    // The files the last publish write named, config.txt first, file by
    // file: of a scene's or a hotspot's folder only the files the
    // configuration names (TourFileList). Empty after a preview write.
    const PublishFiles& publishFiles() const { return m_publishFiles; }

    // The unencoded document (also used by write()). With a publish list it
    // is built for the published tour and the files it needs are added to
    // the list; with null it is built for the preview.
    static Json::Value buildDocument(TourConfigSources& sources, PublishFiles* publish, bool initPlay);
    // <project>/Config/config.txt
    static QString configFilePath();
    // Encodes and writes a built document to path; with a publish list
    // (the builders' list in, the list file by file out) the files of the
    // project folder projectDir it names are listed one by one. Touches no
    // model: it runs on any thread. False, with the cause, when the file
    // could not be written.
    [[nodiscard]] static bool writeDocument(const Json::Value& root, PublishFiles* publish, const QString& projectDir,
                                            const QString& path, QString* error);

private:
    QString m_error;
    PublishFiles m_publishFiles;
};

#endif // TOURCONFIGWRITER_H
