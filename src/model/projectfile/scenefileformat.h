#ifndef SCENEFILEFORMAT_H
#define SCENEFILEFORMAT_H

#include <json/json.h>

#include <QString>

class SceneManage;
struct FileReadContext;

// The project file's scene object, hotspots included.
class SceneFileFormat
{
public:
    // Null for a scene whose valid flag is false.
    static Json::Value write(const SceneManage* scene);

    // A new scene with its record, sister texts and hotspots; it is not yet
    // in any group. Its id is appended to context->sceneIds.
    static SceneManage* read(const Json::Value& object, FileReadContext* context);

    // Names longer than any screen can show are cut to this many characters
    // when a file is read, and the rename fields take no more.
    static const int NameLengthLimit = 1000;
    // The name under key (a number or flag as its text), cut to
    // NameLengthLimit characters without copying the rest.
    static QString readName(const Json::Value& object, const char* key);
    static bool isOverlongName(const Json::Value& object, const char* key);
    // How many group and scene names of a project document are cut when read.
    static int countOverlongNames(const Json::Value& root);
};

#endif // SCENEFILEFORMAT_H
