#ifndef TOURSCENELIST_H
#define TOURSCENELIST_H

#include <json/value.h>

#include <QPointer>

#include <vector>

class GroupManger;
class ProjectRecord;
class PublishFiles;
class SceneManage;

// The tour configuration's scene list, {"scenesArr", "groups"}, from the
// project model in the order the scenes page shows it: the groups and the
// root group's main scenes by their list position (insert local), each
// group followed by its scenes. Null when there is nothing to list. With a
// publish list the files the entries name are added to it.
class TourSceneList
{
public:
    TourSceneList() = delete;

    static Json::Value json(ProjectRecord& project, PublishFiles* publish);

    // The same list built a few scenes at a time, each step on the GUI
    // thread, so that a large project's list leaves the event loop room
    // between steps. The order of the list and of the files it names is
    // json()'s. A scene or group that goes between two steps ends the build.
    class Steps
    {
    public:
        Steps(ProjectRecord& project, PublishFiles* publish);
        // Adds up to count scenes (and the groups before them); false once
        // the list is whole or the project changed under it.
        bool next(int count);
        int done() const { return m_done; }
        int total() const { return m_total; }
        // True when a scene or group went before the list was whole.
        bool projectChanged() const { return m_changed; }
        const Json::Value& result() const { return m_fragment; }
        // The list built, moved out: the steps are done with it.
        Json::Value takeResult() { return std::move(m_fragment); }

    private:
        struct Item
        {
            QPointer<GroupManger> group; // a group's heading, or the group a scene is listed in
            QPointer<SceneManage> scene; // null for a group's heading
            bool inGroup;
            bool isScene;
        };

        ProjectRecord& m_project;
        PublishFiles* m_publish;
        std::vector<Item> m_items;
        size_t m_next = 0;
        int m_done = 0;
        int m_total = 0;
        bool m_changed = false;
        Json::Value m_fragment;
    };
};

#endif // TOURSCENELIST_H
