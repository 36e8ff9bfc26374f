#include "switchtargetindex.h"

#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvtrace.h"

#include <QDebug>

void SwitchTargetIndex::add(TrunsSceneHotspot* hp)
{
    if (!hp)
        return;
    qCDebug(zlvTrace) << "SwitchTargetIndex::add" << hp->getId() << "->" << hp->getData()->targetId;
    m_byTarget[hp->getData()->targetId].append(hp);
}

void SwitchTargetIndex::move(int oldTargetId, TrunsSceneHotspot* hp)
{
    if (!hp)
        return;
    auto it = m_byTarget.find(oldTargetId);
    if (it != m_byTarget.end()) {
        it->removeOne(hp);
        if (it->isEmpty())
            m_byTarget.erase(it);
    }
    m_byTarget[hp->getData()->targetId].append(hp);
}

void SwitchTargetIndex::removeSwitchesTo(int targetSceneId)
{
    // Removing a hotspot from its scene also takes it out of the index,
    // where it is found by the target it aims at.
    const QList<TrunsSceneHotspot*> hotspots = m_byTarget.value(targetSceneId);
    for (TrunsSceneHotspot* hp : hotspots) {
        SceneManage* scene = hp->getOwnerScene();
        if (!scene)
            continue;
        scene->removeHotspot(hp);
        emit scene->sigUpdateAllHpMarks();
    }
    m_byTarget.remove(targetSceneId);
}

void SwitchTargetIndex::remove(TrunsSceneHotspot* hp)
{
    // Filed under the target it aims at; a switch whose target changed
    // without the index knowing is looked for everywhere.
    if (hp && hp->getData()) {
        const auto filed = m_byTarget.find(hp->getData()->targetId);
        if (filed != m_byTarget.end() && filed->removeAll(hp) > 0) {
            if (filed->isEmpty())
                m_byTarget.erase(filed);
            return;
        }
    }
    for (auto it = m_byTarget.begin(); it != m_byTarget.end();) {
        it->removeAll(hp);
        if (it->isEmpty())
            it = m_byTarget.erase(it);
        else
            ++it;
    }
}
