#ifndef SLICEDSAVEBUILD_H
#define SLICEDSAVEBUILD_H

#include "projecttextbuilder.h"

#include <string>
#include <vector>

#include <QObject>

class ProjectManger;

// Builds the file text of an ordinary save on the GUI thread in slices of a
// few milliseconds between the thread's events, and reports when it is
// complete; the file is written elsewhere.
//
// The text shows the project as it is when the build completes. A pass
// clears the project's modified flag when it begins; a change made while it
// runs sets the flag again and the next slice begins a new pass. A pass
// after kMaxSlicedPasses is built in one go, so that a user who keeps
// changing the project still gets a save.
class SlicedSaveBuild : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSliceMsec = 8;
    static constexpr int kGapMsec = 1;
    static constexpr int kMaxSlicedPasses = 3;

    SlicedSaveBuild(ProjectManger* project, QObject* parent = nullptr);

    // Builds the first slice now and schedules the others.
    void start();
    // Builds the rest now (nothing when already built).
    void finishNow();
    bool isBuilt() const { return m_builder.isComplete(); }
    // The complete text in parts to be joined in order (none before built()).
    std::vector<std::string> takeText() { return m_builder.takeText(); }

signals:
    // Emitted once, on the GUI thread, as soon as the text is complete.
    void built();

private:
    void buildSlice();
    void buildUntil(QDeadlineTimer deadline);
    void scheduleSlice();

    ProjectManger* m_project;
    ProjectTextBuilder m_builder;
    bool m_scheduled = false;
};

#endif // SLICEDSAVEBUILD_H
