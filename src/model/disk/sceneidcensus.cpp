/*
 * Walks every scene of every group once, collecting the usable ids and remembering the first thing
 * wrong. Damage does not stop the walk within the groups, so ids() still holds whatever could be
 * read.
 */
#include "sceneidcensus.h"

#include "jsonfield.h"

#include <QCoreApplication>

#include <limits>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SceneIdCensus", text);
}

} // namespace

SceneIdCensus::SceneIdCensus(const Json::Value& root)
{
    const Json::Value& groups = JsonField::member(root, "groups");
    // A document without groups is sound and simply has no ids.
    if (groups.isNull())
        return;
    if (!groups.isArray()) {
        noteProblem(tr("its list of groups is damaged"));
        return;
    }
    for (const Json::Value& group : groups) {
        const Json::Value& scenes = JsonField::member(group, "scenesArr");
        // A group without a scene list is fine; one of another type is damage.
        if (!group.isObject() || !(scenes.isNull() || scenes.isArray())) {
            noteProblem(tr("its list of groups is damaged"));
            continue;
        }
        for (const Json::Value& scene : scenes)
            countScene(scene);
    }
}

void SceneIdCensus::countScene(const Json::Value& scene)
{
    const Json::Value& id = JsonField::member(scene, "sceneId");
    if (!scene.isObject() || !id.isIntegral()) {
        // A fraction is no id either: isIntegral is false for 1001.5.
        noteProblem(tr("a scene has no id, or its id is not a whole number"));
        return;
    }
    if (!id.isInt() || id.asInt() <= 0) {
        // A negative id does not fit the unsigned type, so it is printed as signed.
        const QString text = id.isUInt64() ? QString::number(id.asUInt64()) : QString::number(id.asInt64());
        noteProblem(tr("the scene id %1 is out of range").arg(text));
        return;
    }
    const int value = id.asInt();
    if (m_ids.contains(value)) {
        noteProblem(tr("the scene id %1 is used by two scenes").arg(value));
        return;
    }
    m_ids.insert(value);
}

void SceneIdCensus::noteProblem(const QString& problem)
{
    // Later problems are dropped; one is enough to make the list unsound.
    if (m_problem.isEmpty())
        m_problem = problem;
}
