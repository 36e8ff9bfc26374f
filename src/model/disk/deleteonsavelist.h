#ifndef DELETEONSAVELIST_H
#define DELETEONSAVELIST_H

#include <QMap>
#include <QString>
#include <QStringList>

// Files and folders of the open project to remove once a save has written a
// file that no longer names them: those queued for the next save, and those
// each save in flight took over (by its ticket) until it has removed them or
// given them back. GUI thread.
class DeleteOnSaveList
{
public:
    // The open project's, made on first use by the project itself.
    static DeleteOnSaveList& ofOpenProject();

    void add(const QString& path) { m_queued.append(path); }
    // A queued path is in use again; false when it was not queued.
    bool withdraw(const QString& path) { return m_queued.removeAll(path) > 0; }
    bool isQueued(const QString& path) const { return m_queued.contains(path); }
    // The queue for the next save, to read or edit in place.
    QStringList& queued() { return m_queued; }
    const QStringList& queued() const { return m_queued; }
    // Takes the queued paths out of the list (a save owns them then).
    QStringList takeQueued();
    // What the saves in flight are about to remove (oldest save first), then
    // what is queued.
    QStringList pending() const;
    // What the save with this ticket took over, listed until endSave.
    void beginSave(quint64 saveTicket, const QStringList& paths);
    void endSave(quint64 saveTicket);

private:
    QStringList m_queued;
    // They outlive a project change: the files go all the same.
    QMap<quint64, QStringList> m_inFlight;
};

#endif // DELETEONSAVELIST_H
