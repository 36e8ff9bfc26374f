#ifndef SAVEDTEXTDIGEST_H
#define SAVEDTEXTDIGEST_H

#include <QByteArray>

#include <string>
#include <vector>

// The text of a file as this program last read or wrote it, kept as a
// digest: a large project's text is not held twice in memory. What the
// program would write now is unsaved when its digest differs.
class SavedTextDigest
{
public:
    static QByteArray of(const char* data, qint64 size);
    static QByteArray of(const QByteArray& text) { return of(text.constData(), text.size()); }
    static QByteArray of(const std::string& text) { return of(text.data(), qint64(text.size())); }
    // The digest of the parts joined in order.
    static QByteArray of(const std::vector<std::string>& parts);

    void record(const QByteArray& digest) { m_digest = digest; }
    // Nothing is known to be on disk: every text is unsaved.
    void forget() { m_digest.clear(); }
    QByteArray digest() const { return m_digest; }
    bool matches(const QByteArray& digest) const { return !m_digest.isEmpty() && m_digest == digest; }

private:
    QByteArray m_digest;
};

#endif // SAVEDTEXTDIGEST_H
