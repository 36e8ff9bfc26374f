#ifndef TOURSCENELIST_H
#define TOURSCENELIST_H

#include <json/value.h>

class ProjectManger;

// The tour configuration's scene list, {"scenesArr", "groups"}, from the
// project model in the order the scenes page shows it: the groups and the
// root group's main scenes by their list position (insert local), each
// group followed by its scenes. Null when there is nothing to list. In
// publish mode the files the entries name go onto the issue path list.
class TourSceneList
{
public:
    TourSceneList() = delete;

    static Json::Value json(ProjectManger& project, bool publish);
};

#endif // TOURSCENELIST_H
