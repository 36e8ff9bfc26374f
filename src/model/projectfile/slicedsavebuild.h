#ifndef SLICEDSAVEBUILD_H
#define SLICEDSAVEBUILD_H

#include "projecttextbuilder.h"

#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>

class ProjectRecord;

// Builds the file text of an ordinary save on the GUI thread in slices of a
// few milliseconds between the thread's events, and reports when it is
// complete; the file is written elsewhere.
//
// The text shows the project as it is when the build completes. It never
// mixes two shapes of the project: when scenes come, go or move while it is
// built, a new pass begins. An edit of a scene a pass had already written
// is found by the next pass: a pass built across the thread's events is
// taken only when the pass after it gives the same text (or when it was
// built in one go). A pass after kMaxSlicedPasses is built in one go, so
// that a user who keeps changing the project still gets a save.
class SlicedSaveBuild : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSliceMsec = 8;
    static constexpr int kGapMsec = 1;
    static constexpr int kMaxSlicedPasses = 3;

    SlicedSaveBuild(ProjectRecord* project, QObject* parent = nullptr);

    // Builds the first slice now and schedules the others.
    void start();
    // Builds the rest now (nothing when already built).
    void finishNow();
    // The complete text in parts to be joined in order (none before built()).
    std::vector<std::string> takeText() { return std::move(m_text); }

signals:
    // Emitted once, on the GUI thread, as soon as the text is complete.
    void built();

private:
    void buildSlice();
    void buildUntil(QDeadlineTimer deadline);
    void scheduleSlice();

    ProjectTextBuilder m_builder;
    bool m_scheduled = false;
    bool m_built = false;
    std::vector<std::string> m_text;
    QByteArray m_lastPassDigest; // of the last pass built across events

};

#endif // SLICEDSAVEBUILD_H
