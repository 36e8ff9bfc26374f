#ifndef SCENEIDCENSUS_H
#define SCENEIDCENSUS_H

#include <json/value.h>

#include <QSet>
#include <QString>

// The scene ids a project document lists, and whether they can be trusted:
// every scene element must be an object whose "sceneId" is a positive whole
// number that fits an int and that no other scene has. Scene folders are
// named by these ids, so a folder may be judged stale only on a sound list.
class SceneIdCensus
{
public:
    explicit SceneIdCensus(const Json::Value& root);

    bool isSound() const { return m_problem.isEmpty(); }
    // What is wrong with the list, for the user; empty when it is sound.
    QString problem() const { return m_problem; }
    // The ids read; incomplete when the list is not sound.
    const QSet<int>& ids() const { return m_ids; }

private:
    void countScene(const Json::Value& scene);
    void noteProblem(const QString& problem);

    QSet<int> m_ids;
    QString m_problem; // the first one found
};

#endif // SCENEIDCENSUS_H
