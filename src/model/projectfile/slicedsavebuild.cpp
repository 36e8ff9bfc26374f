#include "slicedsavebuild.h"

#include "projectrecord.h"
#include "savedtextdigest.h"

#include <QTimer>

SlicedSaveBuild::SlicedSaveBuild(ProjectRecord* project, QObject* parent)
    : QObject(parent)
    , m_builder(*project, project->m_projectName)
{
}

void SlicedSaveBuild::start()
{
    buildSlice();
}

void SlicedSaveBuild::finishNow()
{
    while (!m_built)
        buildUntil(QDeadlineTimer(QDeadlineTimer::Forever));
}

void SlicedSaveBuild::buildSlice()
{
    buildUntil(QDeadlineTimer(kSliceMsec, Qt::PreciseTimer));
}

void SlicedSaveBuild::buildUntil(QDeadlineTimer deadline)
{
    if (m_built)
        return;
    const int passesBefore = m_builder.passes();
    bool complete = m_builder.build(deadline);
    // The builder begins a new pass when scenes came, went or moved.
    if (!complete && m_builder.passes() > kMaxSlicedPasses)
        complete = m_builder.build();
    if (!complete) {
        scheduleSlice();
        return;
    }
    std::vector<std::string> text = m_builder.takeText();
    // No event came between the start of a pass begun here and its end.
    const bool builtInOneGo = m_builder.passes() > passesBefore;
    const QByteArray digest = SavedTextDigest::of(text);
    if (!builtInOneGo && digest != m_lastPassDigest && m_builder.passes() <= kMaxSlicedPasses) {
        m_lastPassDigest = digest;
        m_builder.restart();
        scheduleSlice();
        return;
    }
    m_text = std::move(text);
    m_built = true;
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
