/*
 * Files scene switches in one list per target scene, while each switch remembers its own target
 * and slot. add and move both end in file, which takes the switch out of its former list before
 * appending it to the new one. listOf checks the remembered slot against the list, so a stale
 * filing counts as not filed. Taking out fills the gap with the list's last switch, which keeps it
 * quick but leaves the lists in no useful order.
 */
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

// Returns a sorted copy: the order inside a list changes with each removal, and callers may remove
// switches while they walk the result.
QList<TrunsSceneHotspot*> SwitchTargetIndex::switchesTo(int targetSceneId) const
{
    const auto filed = m_byTarget.constFind(targetSceneId);
    if (filed == m_byTarget.cend())
        return {};
    QList<TrunsSceneHotspot*> switches;
    switches.reserve(int(filed->size()));
    for (TrunsSceneHotspot* hp : *filed)
        switches.append(hp);
    std::sort(switches.begin(), switches.end(),
              [](const TrunsSceneHotspot* a, const TrunsSceneHotspot* b) { return a->getId() < b->getId(); });
    return switches;
}

// The old target is not needed, since the switch's own filing still names the list it stands in.
void SwitchTargetIndex::move(int oldTargetId, TrunsSceneHotspot* hp)
{
    Q_UNUSED(oldTargetId)
    if (hp)
        file(hp);
}

void SwitchTargetIndex::removeSwitchesTo(int targetSceneId)
{
    // Removing a hotspot from its scene also takes it out of the index.
    const QList<TrunsSceneHotspot*> hotspots = switchesTo(targetSceneId);
    for (TrunsSceneHotspot* hp : hotspots) {
        SceneManage* scene = hp->getOwnerScene();
        if (!scene)
            continue;
        // This shrinks the list in the index, which is why the loop runs over a copy. The signal
        // follows the removal, so its receivers find the switch already gone from the scene.
        scene->removeHotspot(hp);
        emit scene->sigUpdateAllHpMarks();
    }
    // Switches of no scene stay where they are, out of the index.
    for (TrunsSceneHotspot* hp : m_byTarget.take(targetSceneId))
        hp->m_switchFiling = Filing();
}

void SwitchTargetIndex::remove(TrunsSceneHotspot* hp)
{
    // Reads only the switch's filing, which its destructor still holds.
    if (std::vector<TrunsSceneHotspot*>* list = listOf(hp))
        unfile(hp, list);
}

void SwitchTargetIndex::clear()
{
    // The filings are reset while the lists still name their switches; qAsConst keeps the loop
    // from detaching the hash.
    for (const std::vector<TrunsSceneHotspot*>& list : qAsConst(m_byTarget)) {
        for (TrunsSceneHotspot* hp : list)
            hp->m_switchFiling = Filing();
    }
    m_byTarget.clear();
}

// Filing a switch twice under the same target changes nothing, so a list holds no duplicates.
void SwitchTargetIndex::file(TrunsSceneHotspot* hp)
{
    const int target = hp->getData()->targetId;
    if (std::vector<TrunsSceneHotspot*>* list = listOf(hp)) {
        if (hp->m_switchFiling.target == target)
            return;
        unfile(hp, list);
    }
    std::vector<TrunsSceneHotspot*>& list = m_byTarget[target];
    // The slot is the size before the append: in a list of three switches the new one gets slot 3.
    hp->m_switchFiling = Filing{target, int(list.size())};
    list.push_back(hp);
}

std::vector<TrunsSceneHotspot*>* SwitchTargetIndex::listOf(const TrunsSceneHotspot* hp)
{
    // A filing from a cleared index, or from a list taken away, names a slot
    // that no longer holds the switch.
    const Filing& filing = hp->m_switchFiling;
    // The default filing has slot -1, meaning not filed. The size test further down must come
    // before the element is read, as a list may have become shorter than the remembered slot.
    if (filing.slot < 0)
        return nullptr;
    const auto entry = m_byTarget.find(filing.target);
    if (entry == m_byTarget.end() || size_t(filing.slot) >= entry->size() || entry->at(size_t(filing.slot)) != hp)
        return nullptr;
    return &entry.value();
}

// Taking B out of [A, B, C, D] puts D into slot 1, tells D so and drops the tail, leaving [A, D,
// C].
void SwitchTargetIndex::unfile(TrunsSceneHotspot* hp, std::vector<TrunsSceneHotspot*>* list)
{
    const size_t slot = size_t(hp->m_switchFiling.slot);
    TrunsSceneHotspot* last = list->back();
    (*list)[slot] = last;
    last->m_switchFiling.slot = int(slot);
    list->pop_back();
    // Must come after the slot is written to the last switch: when hp is itself the last one, that
    // write goes to its own filing and would otherwise undo the reset.
    hp->m_switchFiling = Filing();
}
