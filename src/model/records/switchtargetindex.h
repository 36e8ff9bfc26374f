#ifndef SWITCHTARGETINDEX_H
#define SWITCHTARGETINDEX_H

#include <QHash>
#include <QList>
#include <QSet>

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
    // Takes the switch out of the index: it left its scene or is destroyed.
    void remove(TrunsSceneHotspot* hp);
    // The switches listed under a target scene id, by their ids.
    QList<TrunsSceneHotspot*> switchesTo(int targetSceneId) const;
    void clear();

private:
    void file(TrunsSceneHotspot* hp);
    void unfile(TrunsSceneHotspot* hp, int targetId);

    // A set for each target: a hub scene that every scene switches to loses
    // thousands of its switches at once when they are deleted. Where each
    // switch is filed is known, so one that left is found at once.
    QHash<int, QSet<TrunsSceneHotspot*>> m_byTarget;
    QHash<TrunsSceneHotspot*, int> m_targetOf;
};

#endif // SWITCHTARGETINDEX_H
