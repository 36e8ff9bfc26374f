#ifndef SWITCHTARGETINDEX_H
#define SWITCHTARGETINDEX_H

#include <QHash>
#include <QList>

#include <vector>

class TrunsSceneHotspot;

// Which scene switches lead to which scene, by the target scene's id: a
// deleted scene takes the switches to it along, and the relationship map
// asks it instead of every hotspot of the project. GUI thread.
class SwitchTargetIndex
{
public:
    // Where a switch is filed: kept by the switch itself, so filing and
    // taking out cost neither a search nor an allocation.
    struct Filing
    {
        int target = 0;
        int slot = -1;
    };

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
    // The list the switch is filed in, or null when it is not in this index.
    std::vector<TrunsSceneHotspot*>* listOf(const TrunsSceneHotspot* hp);
    void unfile(TrunsSceneHotspot* hp, std::vector<TrunsSceneHotspot*>* list);

    // A list for each target: a hub scene that every scene switches to loses
    // thousands of its switches at once when they are deleted, and each
    // leaves its slot to the list's last. A target's list stays when it
    // empties: thousands of switches taken out free nothing one by one.
    QHash<int, std::vector<TrunsSceneHotspot*>> m_byTarget;
};

#endif // SWITCHTARGETINDEX_H
