/*
 * Holds script calls while the page is not ready and runs them in order once it is.
 */
#include "pagecallqueue.h"

#include <utility>

PageCallQueue::PageCallQueue(Runner run)
    : m_run(std::move(run))
{
}

void PageCallQueue::call(const QString& script)
{
    // Behind calls still held, a new one waits its turn.
    if (m_ready && m_held.isEmpty())
        m_run(script);
    else
        m_held.append(script);
}

void PageCallQueue::pageGone()
{
    m_ready = false;
}

void PageCallQueue::pageReady()
{
    m_ready = true;
    // A script's runner may lead back to pageGone(); testing m_ready each time keeps the remaining
    // calls held.
    while (m_ready && !m_held.isEmpty())
        m_run(m_held.takeFirst());
}

void PageCallQueue::dropHeld()
{
    m_held.clear();
}
