#ifndef GROUPFILEFORMAT_H
#define GROUPFILEFORMAT_H

#include <json/json.h>

#include <QString>

class GroupManger;
struct FileReadContext;

// The project file's group object: the group record, its floor plan, its
// music and its scenes ("scenesArr").
class GroupFileFormat
{
public:
    // The group object. Group music is written as its path in the project's
    // Sound folder; when the model holds a path to an existing file elsewhere,
    // that file is copied there first.
    static Json::Value write(const GroupManger* group, const QString& projectFolder);
    // The group object as write makes it, but with an empty "scenesArr".
    static Json::Value writeRecord(const GroupManger* group, const QString& projectFolder);

    // Reads one group element with its scenes (sister families relinked).
    // The first element with id 101 fills the project's root group; an
    // element with an id of 100 or less, or one already used in the project
    // or earlier in this load, becomes a new group with a fresh id and keeps
    // its scenes (logged). The caller adds the result to the project with
    // ProjectManger::addGroup (which ignores the root group). Never null.
    static GroupManger* read(const Json::Value& object, FileReadContext* context);
};

#endif // GROUPFILEFORMAT_H
