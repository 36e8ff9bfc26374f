#include "projecttextbuilder.h"

#include "groupfileformat.h"
#include "groupmanger.h"
#include "projectfilewriter.h"
#include "projectrecord.h"
#include "scenefileformat.h"
#include "scenemanage.h"
#include "zlvjson.h"

#include <cstring>
#include <functional>

namespace {

// Nesting depths in the file: the root's members are at 1, the group objects
// (elements of "groups") at 2, the scene objects (elements of a group's
// "scenesArr") at 4.
constexpr int kGroupDepth = 2;
constexpr int kSceneDepth = 4;

// A new line indented as the project file is: three blanks a level.
void appendLineAt(std::string* out, int depth)
{
    *out += '\n';
    out->append(size_t(depth) * 3, ' ');
}

// The object laid out at depth as the styled writer does, at the end of
// parts, except that the member named special is left to appendSpecial.
// The member names are the program's own plain names, which need no escapes.
void appendObject(std::vector<std::string>* parts, const Json::Value& object, int depth, const char* special,
                  const std::function<void()>& appendSpecial)
{
    if (object.empty()) {
        parts->back() += "{}";
        return;
    }
    parts->back() += '{';
    const auto end = object.end();
    for (auto it = object.begin(); it != end;) {
        const char* name = it.memberName();
        std::string* out = &parts->back();
        appendLineAt(out, depth + 1);
        *out += '"';
        *out += name;
        *out += "\" : ";
        if (std::strcmp(name, special) == 0)
            appendSpecial();
        else
            ZLVJson::appendStyledAt(out, *it, depth + 1);
        if (++it != end)
            parts->back() += ',';
    }
    appendLineAt(&parts->back(), depth);
    parts->back() += '}';
}

} // namespace

ProjectTextBuilder::ProjectTextBuilder(const ProjectRecord& project, const QString& projectName)
    : m_project(project)
    , m_projectName(projectName)
{
}

bool ProjectTextBuilder::build(QDeadlineTimer deadline)
{
    if (m_complete)
        return true;
    if (!m_started || !structureUnchanged())
        beginPass();
    const QString& folder = m_project.m_projectDir;
    while (m_group < m_groups.size()) {
        const QList<SceneManage*>& scenes = m_sceneLists.at(m_group);
        if (int(m_groupTexts.size()) == m_group)
            m_groupTexts.push_back({GroupFileFormat::writeRecord(m_groups.at(m_group), folder), {}, false});
        GroupText& group = m_groupTexts.back();
        while (m_scene < scenes.size()) {
            writeScene(&group, scenes.at(m_scene), scenes.size());
            ++m_scene;
            if (deadline.hasExpired() && m_scene < scenes.size())
                return false;
        }
        ++m_group;
        m_scene = 0;
        if (deadline.hasExpired() && m_group < m_groups.size())
            return false;
    }
    completeText();
    return true;
}

void ProjectTextBuilder::writeScene(GroupText* group, const SceneManage* scene, int sceneCount)
{
    const Json::Value object = SceneFileFormat::write(scene);
    if (object.isNull())
        return;
    if (group->hasScenes)
        group->scenes += ',';
    appendLineAt(&group->scenes, kSceneDepth);
    ZLVJson::appendStyledAt(&group->scenes, object, kSceneDepth);
    // Room for the group's other scenes at once: growing a text of megabytes
    // step by step copies it again each time, a pause of its own.
    if (!group->hasScenes)
        group->scenes.reserve(group->scenes.size() * size_t(sceneCount) * 5 / 4);
    group->hasScenes = true;
}

void ProjectTextBuilder::restart()
{
    m_started = false;
    m_complete = false;
    m_groupTexts.clear();
    m_parts.clear();
}

std::vector<std::string> ProjectTextBuilder::takeText()
{
    if (!m_complete)
        return {};
    return std::move(m_parts);
}

bool ProjectTextBuilder::structureUnchanged() const
{
    if (m_project.m_groups != m_groups)
        return false;
    int scene = 0;
    for (int i = 0; i < m_groups.size(); ++i) {
        const QList<SceneManage*>& scenes = m_sceneLists.at(i);
        if (m_groups.at(i)->getScenes() != scenes)
            return false;
        // Removing a scene also takes the switches to it out of other scenes.
        for (const SceneManage* s : scenes) {
            if (s->getHotspots() != m_hotspotLists.at(scene++))
                return false;
        }
    }
    return true;
}

void ProjectTextBuilder::beginPass()
{
    ++m_passes;
    m_started = true;
    m_groups = m_project.m_groups;
    m_sceneLists.clear();
    m_sceneLists.reserve(m_groups.size());
    m_hotspotLists.clear();
    for (const GroupManger* group : qAsConst(m_groups)) {
        m_sceneLists.append(group->getScenes());
        for (const SceneManage* scene : m_sceneLists.constLast())
            m_hotspotLists.append(scene->getHotspots());
    }
    m_group = 0;
    m_scene = 0;
    m_groupTexts.clear();
    m_groupTexts.reserve(size_t(m_groups.size()));
}

void ProjectTextBuilder::completeText()
{
    const Json::Value root = ProjectFileWriter::projectRecord(m_project, m_projectName);
    // The scenes' texts are passed on as they are; joining them is left to
    // whoever writes the file.
    m_parts.clear();
    m_parts.reserve(2 * m_groupTexts.size() + 1);
    m_parts.emplace_back();
    const auto appendScenes = [this](GroupText& group) {
        if (!group.hasScenes) {
            m_parts.back() += "[]";
            return;
        }
        m_parts.back() += '[';
        m_parts.push_back(std::move(group.scenes));
        m_parts.emplace_back();
        appendLineAt(&m_parts.back(), kGroupDepth + 1);
        m_parts.back() += ']';
    };
    const auto appendGroups = [this, &appendScenes]() {
        if (m_groupTexts.empty()) {
            m_parts.back() += "[]";
            return;
        }
        m_parts.back() += '[';
        for (size_t i = 0; i < m_groupTexts.size(); ++i) {
            if (i > 0)
                m_parts.back() += ',';
            appendLineAt(&m_parts.back(), kGroupDepth);
            GroupText& group = m_groupTexts[i];
            appendObject(&m_parts, group.record, kGroupDepth, "scenesArr", [&group, &appendScenes]() {
                appendScenes(group);
            });
        }
        appendLineAt(&m_parts.back(), kGroupDepth - 1);
        m_parts.back() += ']';
    };
    appendObject(&m_parts, root, 0, "groups", appendGroups);
    m_parts.back() += '\n';

    m_groupTexts.clear();
    m_hotspotLists.clear();
    m_sceneLists.clear();
    m_groups.clear();
    m_complete = true;
}
