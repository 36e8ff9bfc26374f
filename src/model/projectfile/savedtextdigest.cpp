/*
 * Hashes file text with SHA-1; text split into parts gets the digest of the same text joined.
 */
#include "savedtextdigest.h"

#include <QCryptographicHash>

QByteArray SavedTextDigest::of(const char* data, qint64 size)
{
    // fromRawData wraps the caller's bytes without copying.
    return QCryptographicHash::hash(QByteArray::fromRawData(data, int(size)), QCryptographicHash::Sha1);
}

QByteArray SavedTextDigest::of(const std::vector<std::string>& parts)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const std::string& part : parts)
        hash.addData(part.data(), int(part.size()));
    return hash.result();
}
