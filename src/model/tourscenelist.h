#ifndef TOURSCENELIST_H
#define TOURSCENELIST_H

#include <json/value.h>

class ProjectManger;
class PublishFiles;

// The tour configuration's scene list, {"scenesArr", "groups"}, from the
// project model in the order the scenes page shows it: the groups and the
// root group's main scenes by their list position (insert local), each
// group followed by its scenes. Null when there is nothing to list. With a
// publish list the files the entries name are added to it.
class TourSceneList
{
public:
    TourSceneList() = delete;

    static Json::Value json(ProjectManger& project, PublishFiles* publish);
};

#endif // TOURSCENELIST_H
