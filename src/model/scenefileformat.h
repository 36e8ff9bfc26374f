#ifndef SCENEFILEFORMAT_H
#define SCENEFILEFORMAT_H

#include <json/json.h>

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
};

#endif // SCENEFILEFORMAT_H
