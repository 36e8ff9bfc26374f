/*
 * Picks the fields out of the reply by searching for their markers, so their order does not
 * matter. Status is read first; version and notes are looked at only when it announces a new
 * version.
 */
#include "updatereply.h"
#include <QCoreApplication>

#include <QStringList>

namespace {

const QString kStatusMarker = QStringLiteral("SUCCESS=");
const QString kVersionMarker = QStringLiteral("RVer=");
const QString kNotesMarker = QStringLiteral("RInfo=");
const int kVersionLength = 11;

// Where the text that starts at from ends: at the next marker after it, or
// at the end of the reply.
int fieldEnd(const QString& text, int from)
{
    // The nearest marker wins: in "RVer=1.2RInfo=x" the version starts at 5 and ends at 8, where
    // "RInfo=" begins.
    int end = text.size();
    for (const QString& marker : {kStatusMarker, kVersionMarker, kNotesMarker}) {
        const int at = text.indexOf(marker, from);
        if (at >= 0 && at < end)
            end = at;
    }
    return end;
}

} // namespace

UpdateReply UpdateReply::parse(const QString& text)
{
    UpdateReply reply;
    const int statusAt = text.indexOf(kStatusMarker);
    if (statusAt < 0) {
        reply.m_problem = QCoreApplication::translate("UpdateReply", "no \"SUCCESS=\" in the reply");
        return reply;
    }
    const int digitAt = statusAt + kStatusMarker.size();
    // A reply that stops right after the marker gives a null character, which fails the digit test
    // below instead of reading past the end.
    const QChar digit = digitAt < text.size() ? text.at(digitAt) : QChar();
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) {
        reply.m_problem = QCoreApplication::translate("UpdateReply", "no status digit after \"SUCCESS=\"");
        return reply;
    }
    const int status = digit.unicode() - '0';
    if (status != NewVersion) {
        // Other digits are stored as they are, also those without a name in Status.
        reply.m_status = status;
        return reply;
    }

    const int versionAt = text.indexOf(kVersionMarker);
    if (versionAt < 0) {
        reply.m_problem = QCoreApplication::translate("UpdateReply", "a new version without \"RVer=\"");
        return reply;
    }
    const int versionStart = versionAt + kVersionMarker.size();
    // At most 11 characters, fewer when the next marker or the end of the reply comes sooner:
    // "RVer=1.2RInfo=" gives "1.2".
    reply.m_version = text.mid(versionStart, qMin(kVersionLength, fieldEnd(text, versionStart) - versionStart));
    const int notesAt = text.indexOf(kNotesMarker);
    if (notesAt >= 0) {
        const int notesStart = notesAt + kNotesMarker.size();
        reply.m_notes = text.mid(notesStart, fieldEnd(text, notesStart) - notesStart);
    }
    // Set last: until here the status is Malformed, so a reply without a version never passes for
    // a new one. Missing notes are accepted and stay empty.
    reply.m_status = NewVersion;
    return reply;
}
