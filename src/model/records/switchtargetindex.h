#ifndef SWITCHTARGETINDEX_H
#define SWITCHTARGETINDEX_H

#include <QList>
#include <QMap>

class TrunsSceneHotspot;

// Which scene switches lead to which scene, by the target scene's id: a
// deleted scene takes the switches to it along, and the relationship map
// asks it instead of every hotspot of the project. GUI thread.
class SwitchTargetIndex
{
public:
    // Files the switch under the target it aims at now.
    void add(TrunsSceneHotspot* hp);
    // The switch aimed at oldTargetId and aims at its target now.
    void move(int oldTargetId, TrunsSceneHotspot* hp);
    // Takes every switch to the scene out of its own scene, and the scene's
    // entry out of the index.
    void removeSwitchesTo(int targetSceneId);
    // Takes the switch out of every entry (entries that become empty are
    // dropped): it left its scene or is destroyed.
    void remove(TrunsSceneHotspot* hp);
    // The switches listed under a target scene id (a copy).
    QList<TrunsSceneHotspot*> switchesTo(int targetSceneId) const { return m_byTarget.value(targetSceneId); }
    void clear() { m_byTarget.clear(); }

private:
    QMap<int, QList<TrunsSceneHotspot*>> m_byTarget;
};

#endif // SWITCHTARGETINDEX_H
