#include "placeholderaddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

bool reservedHost(QString host)
{
    // A dot or the start must come before the word, so "latest" does not match "test"; one closing
    // dot is allowed.
    static const QRegularExpression reserved(QStringLiteral("(^|\\.)(invalid|test|example)\\.?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reserved.match(host.trimmed()).hasMatch();
}

} // namespace

bool PlaceholderAddress::leadsNowhere(const QString& address)
{
    QString text = address.trimmed();
    if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        text = text.mid(7);
    const int at = text.indexOf(QLatin1Char('@'));
    // With a scheme present, the "@" may belong to a web address and is left to QUrl. The part
    // from "?" on, such as a mail's subject, is not host.
    if (at >= 0 && !text.contains(QLatin1String("://")))
        return reservedHost(text.mid(at + 1).section(QLatin1Char('?'), 0, 0));
    // The tour writes a web address without a scheme with "http://" in front.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return !url.host().isEmpty() && reservedHost(url.host());
}

bool PlaceholderAddress::isStandInNumber(const QString& number)
{
    // Every later group needs a separator before it: 400-000-0000 matches, 4000000000 does not.
    static const QRegularExpression standIn(QStringLiteral("^\\+?\\(?\\d{1,4}\\)?([\\s.\\-/]+0+)+$"));
    const QString text = number.trimmed();
    // Short numbers (service codes) may well end in zeros.
    int digits = 0;
    for (const QChar c : text)
        digits += c.isDigit() ? 1 : 0;
    return digits >= 7 && standIn.match(text).hasMatch();
}
