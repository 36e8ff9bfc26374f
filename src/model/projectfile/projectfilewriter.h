#ifndef PROJECTFILEWRITER_H
#define PROJECTFILEWRITER_H

#include "projectfilestamp.h"

#include <json/value.h>

#include <QString>

#include <string>

class ProjectRecord;

// Gives the project file's root object from the open project and writes
// project files safely.
class ProjectFileWriter
{
public:
    enum class Variant {
        NormalSave,
        SaveAsCopy // the same document under the copy's name
    };

    // The root object; projectName goes under "project_name": the text
    // ProjectTextBuilder writes, read back, for a document to change before
    // it is written (a copy's). Runs on the GUI thread (it reads the model
    // and copies group music into "Sound").
    static Json::Value projectJson(const ProjectRecord& project, Variant variant,
                                   const QString& projectName);

    // A copy holds its own files: a path inside projectDir (or projectDir
    // itself) becomes the same path inside copyDir; any other path stays.
    static QString rebasedPath(const QString& path, const QString& projectDir, const QString& copyDir);
    // Points the hotspots' links and codes that name files inside projectDir
    // (PDF documents, local videos) at the same files inside copyDir.
    static void rebaseHotspotLinks(Json::Value* root, const QString& projectDir, const QString& copyDir);

    // The root object with an empty "groups" array: everything but the groups.
    static Json::Value projectRecord(const ProjectRecord& project, const QString& projectName);
    // The version of this program, as a written file records it.
    static QString runningAppVersion();

    // The file's text: styled, three blanks per level, raw UTF-8; of
    // projectJson, ProjectTextBuilder's text byte for byte.
    static std::string toText(const Json::Value& root);

    // A number that orders the snapshots of the saves; later snapshots get
    // larger tickets.
    static quint64 nextTicket();

    // Writes text to path through the checked writer, one write at a time in the
    // whole program. A snapshot older than one already written to the same
    // path is not written (true: the newer content stays). False when the
    // file could not be written (*error then names the cause); the old file
    // is then untouched. Nothing else beside the file is touched.
    [[nodiscard]] static bool writeFile(const QString& path, const std::string& text, quint64 ticket, QString* error = nullptr);

    enum class Outcome { Written, Failed, ChangedOnDisk };
    // writeFile over the file this program last read or wrote only: when the
    // file on disk matches neither expected nor what this program last wrote
    // there, another program changed it and nothing is written
    // (ChangedOnDisk; *found then describes the file found). On Written,
    // *found describes the file as now on disk.
    [[nodiscard]] static Outcome writeOwnFile(const QString& path, const std::string& text, quint64 ticket,
                                              const ProjectFileStamp& expected, ProjectFileStamp* found, QString* error = nullptr);
};

#endif // PROJECTFILEWRITER_H
