#ifndef UPDATEREPLY_H
#define UPDATEREPLY_H

#include <QString>

// The update service's answer: "SUCCESS=" and a status digit (0 a newer
// version exists, 1 this is the latest, 2 the request had no parameters),
// for a new version also "RVer=" with the 11-character version and "RInfo="
// with the change notes, in any order.
class UpdateReply
{
public:
    enum Status { Malformed = -1, NewVersion = 0, Latest = 1, NoParameters = 2 };

    static UpdateReply parse(const QString& text);

    // Malformed for a reply without "SUCCESS=", with no digit after it, or
    // announcing a new version without its version number.
    int status() const { return m_status; }
    QString version() const { return m_version; }
    QString notes() const { return m_notes; }
    // Why a reply was taken as malformed.
    QString problem() const { return m_problem; }

private:
    int m_status = Malformed;
    QString m_version;
    QString m_notes;
    QString m_problem;
};

#endif // UPDATEREPLY_H
