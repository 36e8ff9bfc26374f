/*
 * Sorts a typed video link into a kind by its form alone; nothing is fetched. kindOf() trims the
 * text and tests for a video file first, so that such an address is not judged as a service page,
 * then hands the rest to the edition's own rule. Both rules accept an id only when isIdText()
 * finds nothing but letters, digits, "-" and "_".
 */
#include "videoaddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

bool isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool isIdText(const QString& text)
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return id.match(text).hasMatch();
}

// The home service's ids: the text between "id_" and "==" of its pages.
VideoAddress::Kind homeKind(const QString& link, bool web)
{
    const int idStart = link.indexOf(QLatin1String("id_"));
    const int end = link.indexOf(QLatin1String("=="));
    if (web) {
        // A missing "==" gives -1 and is refused here too; an empty id, as in "id_==", gets past
        // this test but fails isIdText().
        if (idStart < 0 || end < idStart + 3)
            return VideoAddress::Unplayable;
        return isIdText(link.mid(idStart + 3, end - idStart - 3)) ? VideoAddress::ServicePage
                                                                  : VideoAddress::Unplayable;
    }
    const QString id = end >= 0 ? link.left(end) : link;
    return idStart < 0 && isIdText(id) ? VideoAddress::ServiceId : VideoAddress::Unplayable;
}

// The other service's ids are eleven characters, the end of its addresses.
VideoAddress::Kind foreignKind(const QString& link, bool web)
{
    const QString id = link.right(11);
    if (id.size() < 11 || !isIdText(id))
        return VideoAddress::Unplayable;
    if (!web)
        return link.size() == 11 ? VideoAddress::ServiceId : VideoAddress::Unplayable;
    // The index cannot be negative: a web address has a colon, which the eleven id characters just
    // checked cannot include. "v=abcdefghijk" passes, but a twelve-letter ending leaves a letter
    // before the id and is refused.
    const QChar before = link.at(link.size() - 12);
    return before == QLatin1Char('/') || before == QLatin1Char('=') ? VideoAddress::ServicePage
                                                                      : VideoAddress::Unplayable;
}

} // namespace

bool VideoAddress::isVideoFile(const QString& link)
{
    const QString text = link.trimmed();
    if (!isWebAddress(text))
        return false;
    static const QRegularExpression file(QStringLiteral("\\.(mp4|m4v|webm|ogv|ogg|mov)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Only the path is matched, so "/a.mp4?t=5" counts as a file and "/play?f=a.mp4" does not.
    return file.match(QUrl(text).path()).hasMatch();
}

VideoAddress::Kind VideoAddress::kindOf(const QString& link, bool homeEdition)
{
    const QString text = link.trimmed();
    if (text.isEmpty())
        return Empty;
    if (isVideoFile(text))
        return VideoFile;
    const bool web = isWebAddress(text);
    if (!web && text.contains(QLatin1Char(':')))
        return Unplayable;
    return homeEdition ? homeKind(text, web) : foreignKind(text, web);
}
