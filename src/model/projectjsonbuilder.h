#ifndef PROJECTJSONBUILDER_H
#define PROJECTJSONBUILDER_H

#include <json/value.h>

#include <QDeadlineTimer>
#include <QList>
#include <QString>

class GroupManger;
class ProjectManger;
class SceneManage;

// Builds the project file's root object from the open project a few scenes
// at a time, so that the GUI thread can handle its events in between. Runs
// on the GUI thread only.
//
// A pass remembers the groups and their scene lists it started from and
// only touches a scene while both are unchanged: when a group or a scene
// has come, gone or moved since the last call, the pass starts again from
// the first group (the document never mixes two orders of the project).
// Changes inside scenes already built are not seen here; whoever drives
// the builder watches the project's modified flag for them.
class ProjectJsonBuilder
{
public:
    // projectName goes under "project_name".
    ProjectJsonBuilder(const ProjectManger& project, const QString& projectName);

    // Builds on until the document is complete (true) or the deadline has
    // passed (false: call again later). The object of a single scene is
    // always built whole.
    bool build(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Drops the work done so far; the next build begins a new pass.
    void restart();
    // The passes begun so far (the first one included).
    int passes() const { return m_passes; }
    bool isComplete() const { return m_complete; }
    // The complete document (null before); the builder is spent afterwards.
    Json::Value takeDocument();

private:
    bool structureUnchanged() const;
    void beginPass();
    void completeDocument();

    const ProjectManger& m_project;
    const QString m_projectName;
    int m_passes = 0;
    bool m_started = false;
    bool m_complete = false;
    // The structure the pass started from.
    QList<GroupManger*> m_groups;
    QList<QList<SceneManage*>> m_sceneLists;
    // The next group and scene to build.
    int m_group = 0;
    int m_scene = 0;
    Json::Value m_groupObjects;
    Json::Value m_document;
};

#endif // PROJECTJSONBUILDER_H
