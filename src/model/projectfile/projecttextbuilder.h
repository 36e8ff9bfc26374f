#ifndef PROJECTTEXTBUILDER_H
#define PROJECTTEXTBUILDER_H

#include <json/value.h>

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QVector>

#include <string>
#include <vector>

class AbstractHotspot;
class GroupManger;
class ProjectRecord;
class SceneManage;

// Writes the project file's text from the open project a few scenes at a
// time, so that the GUI thread can handle its events in between. Runs on
// the GUI thread only. It is the one writer of the project file's text
// (ProjectFileWriter::projectJson reads it back when a document is needed),
// laid out as ProjectFileWriter::toText lays out a document; each scene's
// object is laid out as soon as it is built and dropped again, so that a
// large project never stands in memory as a whole tree of small pieces.
//
// A pass remembers the groups, their scene lists and the scenes' hotspot
// lists it started from and only touches a scene while all are unchanged:
// when a group, a scene or a hotspot has come, gone or moved since the last
// call, the pass starts again from the first group (the text never mixes
// two shapes of the project). Other changes to scenes already written are
// not seen here: the project's text then differs from the one written, so
// the project stays modified. Each call writes at least one scene.
class ProjectTextBuilder
{
public:
    // projectName goes under "project_name".
    ProjectTextBuilder(const ProjectRecord& project, const QString& projectName);

    // Builds on until the text is complete (true) or the deadline has
    // passed (false: call again later).
    bool build(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Drops the work done so far; the next build begins a new pass.
    void restart();
    // The passes begun so far (the first one included).
    int passes() const { return m_passes; }
    // The complete text in parts to be joined in order (none before); the
    // builder is spent afterwards.
    std::vector<std::string> takeText();

private:
    struct GroupText
    {
        Json::Value record;    // the group object without its scenes
        std::string scenes;    // the scenes' objects, laid out, comma separated
        bool hasScenes = false;
    };

    bool structureUnchanged() const;
    void beginPass();
    void writeScene(GroupText* group, const SceneManage* scene, int sceneCount);
    void completeText();

    const ProjectRecord& m_project;
    const QString m_projectName;
    int m_passes = 0;
    bool m_started = false;
    bool m_complete = false;
    // The shape the pass started from.
    QList<GroupManger*> m_groups;
    QList<QList<SceneManage*>> m_sceneLists;
    QVector<QList<AbstractHotspot*>> m_hotspotLists; // of every scene, in order
    // The next group and scene to write.
    int m_group = 0;
    int m_scene = 0;
    std::vector<GroupText> m_groupTexts;
    std::vector<std::string> m_parts;
};

#endif // PROJECTTEXTBUILDER_H
