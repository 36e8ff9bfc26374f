/*
 * Turns the open project into one JSON root object, in slices that end at a deadline. Each call of
 * build() resumes at a group and scene position kept in the members, after comparing the live
 * lists with the copies taken when the pass began. Finished groups gather in m_groupObjects, and
 * the project-wide values are written around them in one go after the last group. takeDocument()
 * then moves the result out, so a further document needs restart() first.
 */
#include "projectjsonbuilder.h"

#include "groupfileformat.h"
#include "groupmanger.h"
#include "guidefileformat.h"
#include "mapfileformat.h"
#include "projectfilereader.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvjson.h"

ProjectJsonBuilder::ProjectJsonBuilder(const ProjectManger& project, const QString& projectName)
    : m_project(project)
    , m_projectName(projectName)
{
}

bool ProjectJsonBuilder::build(QDeadlineTimer deadline)
{
    if (m_complete)
        return true;
    if (!m_started || !structureUnchanged())
        beginPass();
    const QString& folder = m_project.m_projectDir;
    while (m_group < m_groups.size()) {
        const QList<SceneManage*>& scenes = m_sceneLists.at(m_group);
        // The record is made only on first entering a group. With m_group at 2 and two records
        // present the third is appended; a later slice finds three and goes on filling the same
        // scenesArr.
        if (int(m_groupObjects.size()) == m_group)
            m_groupObjects.append(GroupFileFormat::writeRecord(m_groups.at(m_group), folder));
        Json::Value& sceneObjects = m_groupObjects[m_groupObjects.size() - 1]["scenesArr"];
        while (m_scene < scenes.size()) {
            if (deadline.hasExpired())
                return false;
            GroupFileFormat::appendScene(&sceneObjects, scenes.at(m_scene));
            ++m_scene;
        }
        ++m_group;
        m_scene = 0;
        // After the last group the deadline no longer counts, so the document is completed in this
        // call instead of costing another one.
        if (deadline.hasExpired() && m_group < m_groups.size())
            return false;
    }
    completeDocument();
    return true;
}

void ProjectJsonBuilder::restart()
{
    m_started = false;
    m_complete = false;
    m_groupObjects = Json::Value();
    m_document = Json::Value();
}

Json::Value ProjectJsonBuilder::takeDocument()
{
    if (!m_complete)
        return Json::Value();
    return std::move(m_document);
}

bool ProjectJsonBuilder::structureUnchanged() const
{
    // The group lists must match before the scene lists are compared, since m_sceneLists is read
    // with the index of the live group.
    if (m_project.m_groups != m_groups)
        return false;
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i)->getScenes() != m_sceneLists.at(i))
            return false;
    }
    return true;
}

void ProjectJsonBuilder::beginPass()
{
    ++m_passes;
    m_started = true;
    m_groups = m_project.m_groups;
    m_sceneLists.clear();
    m_sceneLists.reserve(m_groups.size());
    for (const GroupManger* group : qAsConst(m_groups))
        m_sceneLists.append(group->getScenes());
    m_group = 0;
    m_scene = 0;
    m_groupObjects = Json::Value(Json::arrayValue);
}

void ProjectJsonBuilder::completeDocument()
{
    const ProjectManger& project = m_project;
    Json::Value root(Json::objectValue);
    root["version"] = RunTimeInfo::instance()->getEdition();
    root["projectVersion"] = ZLVJson::fromQString(ProjectFileReader::runningAppVersion());
    root["project_name"] = ZLVJson::fromQString(m_projectName);
    root["uuid"] = ZLVJson::fromQString(project.m_uuid);
    root["initNotRotate"] = project.m_initNotRotate;
    root["AutoGPSScope"] = project.getAutoGPSScope();
    root["sceneMap"] = MapFileFormat::write(project.m_earthMap);
    // The array is moved, not copied. A project without groups still gets an empty array here,
    // because beginPass() set one.
    root["groups"] = std::move(m_groupObjects);

    const GuideSetting& s = project.m_guideSetting;
    root["guideSetting"] = GuideFileFormat::writeSettings(s.InitialDisplayMode, s.hideUI, s.loop, s.closeAudio);
    if (!project.m_guidePoints.isEmpty()) {
        Json::Value& guide = root["guide"];
        guide = Json::Value(Json::arrayValue);
        for (const GuidePoint* point : project.m_guidePoints)
            guide.append(GuideFileFormat::writePoint(point));
    }
    m_document = std::move(root);
    m_groupObjects = Json::Value();
    m_sceneLists.clear();
    m_groups.clear();
    m_complete = true;
}
