/*
 * Moves paths from the queue to the saves in flight, by ticket.
 */
#include "deleteonsavelist.h"

QStringList DeleteOnSaveList::takeQueued()
{
    QStringList paths;
    paths.swap(m_queued);
    return paths;
}

QStringList DeleteOnSaveList::pending() const
{
    QStringList paths;
    // QMap iterates by rising ticket.
    for (const QStringList& inFlight : m_inFlight)
        paths += inFlight;
    return paths + m_queued;
}

void DeleteOnSaveList::beginSave(quint64 saveTicket, const QStringList& paths)
{
    // An empty save gets no entry; endSave then removes nothing.
    if (!paths.isEmpty())
        m_inFlight.insert(saveTicket, paths);
}

void DeleteOnSaveList::endSave(quint64 saveTicket)
{
    m_inFlight.remove(saveTicket);
}
