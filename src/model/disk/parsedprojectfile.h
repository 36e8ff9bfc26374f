#ifndef PARSEDPROJECTFILE_H
#define PARSEDPROJECTFILE_H

#include <json/value.h>

#include <QString>

#include <memory>

// A project file is looked at before it is opened (is it a project, of this
// edition?) and then read on the worker thread. The document parsed for the
// look is kept for that read while the file stays unchanged, so that a large
// project is parsed once on opening instead of three times. Any thread.
class ParsedProjectFile
{
public:
    // The parsed document of path, or null with *error set (cannot be
    // read, not JSON). Kept for the next look or take of the same file.
    static std::shared_ptr<const Json::Value> look(const QString& path, QString* error = nullptr);
    // The document of path, from the kept one when the file is unchanged
    // since it was looked at (which is then forgotten), else parsed now.
    static bool take(const QString& path, Json::Value* root, QString* error = nullptr);
    // Forgets the kept document.
    static void forget();
    // The document of path (take) when it is a JSON object; false, logged, when not.
    static bool readDocument(const QString& path, Json::Value* root);
    // The document holds a project (groups or a project name).
    static bool holdsProject(const Json::Value& root);
};

#endif // PARSEDPROJECTFILE_H
