#include "switchtargetindex.h"

#include "scenemanage.h"
#include "trunsscenehotspot.h"
#include "zlvtrace.h"

#include <QDebug>

#include <algorithm>

void SwitchTargetIndex::add(TrunsSceneHotspot* hp)
{
    if (!hp)
        return;
    qCDebug(zlvTrace) << "SwitchTargetIndex::add" << hp->getId() << "->" << hp->getData()->targetId;
    file(hp);
}

QList<TrunsSceneHotspot*> SwitchTargetIndex::switchesTo(int targetSceneId) const
{
    const QSet<TrunsSceneHotspot*> filed = m_byTarget.value(targetSceneId);
    QList<TrunsSceneHotspot*> switches(filed.cbegin(), filed.cend());
    std::sort(switches.begin(), switches.end(),
              [](const TrunsSceneHotspot* a, const TrunsSceneHotspot* b) { return a->getId() < b->getId(); });
    return switches;
}

void SwitchTargetIndex::move(int oldTargetId, TrunsSceneHotspot* hp)
{
    Q_UNUSED(oldTargetId)
    if (hp)
        file(hp);
}

void SwitchTargetIndex::removeSwitchesTo(int targetSceneId)
{
    // Removing a hotspot from its scene also takes it out of the index,
    // where it is found by the target it aims at.
    const QList<TrunsSceneHotspot*> hotspots = switchesTo(targetSceneId);
    for (TrunsSceneHotspot* hp : hotspots) {
        SceneManage* scene = hp->getOwnerScene();
        if (!scene)
            continue;
        scene->removeHotspot(hp);
        emit scene->sigUpdateAllHpMarks();
    }
    // Switches of no scene stay where they are, out of the index.
    for (TrunsSceneHotspot* hp : m_byTarget.take(targetSceneId))
        m_targetOf.remove(hp);
}

void SwitchTargetIndex::remove(TrunsSceneHotspot* hp)
{
    // Never reads the hotspot: it may be in its destructor.
    const auto filed = m_targetOf.find(hp);
    if (filed == m_targetOf.end())
        return;
    unfile(hp, filed.value());
    m_targetOf.erase(filed);
}

void SwitchTargetIndex::clear()
{
    m_byTarget.clear();
    m_targetOf.clear();
}

void SwitchTargetIndex::file(TrunsSceneHotspot* hp)
{
    const int target = hp->getData()->targetId;
    const auto filed = m_targetOf.find(hp);
    if (filed != m_targetOf.end()) {
        if (filed.value() == target)
            return;
        unfile(hp, filed.value());
    }
    m_targetOf.insert(hp, target);
    m_byTarget[target].insert(hp);
}

void SwitchTargetIndex::unfile(TrunsSceneHotspot* hp, int targetId)
{
    const auto entry = m_byTarget.find(targetId);
    if (entry == m_byTarget.end())
        return;
    entry->remove(hp);
    if (entry->isEmpty())
        m_byTarget.erase(entry);
}
