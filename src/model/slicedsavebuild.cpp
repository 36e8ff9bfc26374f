#include "slicedsavebuild.h"

#include "projectmanger.h"

#include <QTimer>

SlicedSaveBuild::SlicedSaveBuild(ProjectManger* project, QObject* parent)
    : QObject(parent)
    , m_project(project)
    , m_builder(*project, project->m_projectName)
{
}

void SlicedSaveBuild::start()
{
    buildSlice();
}

void SlicedSaveBuild::finishNow()
{
    buildUntil(QDeadlineTimer(QDeadlineTimer::Forever));
}

void SlicedSaveBuild::buildSlice()
{
    buildUntil(QDeadlineTimer(kSliceMsec, Qt::PreciseTimer));
}

void SlicedSaveBuild::buildUntil(QDeadlineTimer deadline)
{
    if (isBuilt())
        return;
    if (m_builder.passes() == 0 || m_project->m_modified) {
        if (m_builder.passes() > 0)
            m_builder.restart();
        m_project->m_modified = false;
    }
    bool complete = m_builder.build(deadline);
    // Passes begin here after a change, and in the builder when scenes came or went.
    if (!complete && m_builder.passes() > kMaxSlicedPasses)
        complete = m_builder.build();
    if (!complete) {
        scheduleSlice();
        return;
    }
    emit built();
}

void SlicedSaveBuild::scheduleSlice()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // A timer that is due at once would run again in the same round of the
    // event loop, and a thread that never sleeps is the first one the
    // system sets aside on a busy machine: the next slice waits a moment.
    QTimer::singleShot(kGapMsec, Qt::PreciseTimer, this, [this]() {
        m_scheduled = false;
        buildSlice();
    });
}
