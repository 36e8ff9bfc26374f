#include "secretmask.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QUrl>

#include <algorithm>

const QString SecretMask::kHidden = QStringLiteral("***");

namespace {

struct Secrets
{
    QMutex mutex;
    // Each key as typed and percent-encoded: the spellings to look for.
    QStringList spellings;
};

Secrets& secrets()
{
    static Secrets s; // made once, thread-safely
    return s;
}

} // namespace

void SecretMask::remember(const QString& secret)
{
    if (secret.isEmpty())
        return;
    Secrets& s = secrets();
    QMutexLocker lock(&s.mutex);
    for (const QString& spelling : {secret, QString::fromLatin1(QUrl::toPercentEncoding(secret)),
                                    QString::fromLatin1(QUrl::toPercentEncoding(secret, "/"))}) {
        if (!s.spellings.contains(spelling))
            s.spellings << spelling;
    }
    // The longest first, so that a key is not half masked by a shorter one inside it.
    std::sort(s.spellings.begin(), s.spellings.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

QString SecretMask::mask(const QString& text)
{
    Secrets& s = secrets();
    QMutexLocker lock(&s.mutex);
    QString masked = text;
    for (const QString& spelling : qAsConst(s.spellings)) {
        // An address may write the escapes' hex digits in either case.
        const bool encoded = spelling.contains(QLatin1Char('%'));
        masked.replace(spelling, kHidden, encoded ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
    return masked;
}
