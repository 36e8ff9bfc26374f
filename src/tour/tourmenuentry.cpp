/*
 * Sorts a stored menu entry into shown, shown without a link or left out, and derives the link and
 * the author's messages from that. The title is judged before the link, and publishedLink(),
 * note(), explanation() and noneShown() all rest on the same private checks, so what is published
 * and what the author reads agree. The methods here do not change an entry once it is built, so
 * they can be called in any order.
 */
#include "tourmenuentry.h"

#include "menulogofile.h"
#include "placeholderaddress.h"

namespace {

bool isOnlyScheme(const QString& link)
{
    static const QStringList bare{QStringLiteral("http://"), QStringLiteral("https://"), QStringLiteral("mailto:")};
    return bare.contains(link, Qt::CaseInsensitive);
}

} // namespace

TourMenuEntry::TourMenuEntry(const QString& title, bool pictureTitle, const QString& link, const QString& linkType)
    : m_title(title)
    , m_picture(pictureTitle)
    , m_link(link.trimmed())
    , m_linkType(linkType)
{
}

TourMenuEntry TourMenuEntry::fromStored(const QStringList& list, int index)
{
    // value() gives an empty text past the end of the list, so a short list yields an entry with
    // empty parts instead of an access out of range.
    return TourMenuEntry(list.value(index), list.value(index + 1) == QLatin1String("pic"), list.value(index + 2),
                         list.value(index + 3));
}

bool TourMenuEntry::hasTitle() const
{
    // A picture title is a file of the project's Logo folder and nothing else.
    return m_picture ? !MenuLogoFile::fileNameOf(m_title).isEmpty() : !m_title.trimmed().isEmpty();
}

bool TourMenuEntry::linkIsPlaceholder() const
{
    return m_linkType == QLatin1String("tel") ? PlaceholderAddress::isStandInNumber(m_link)
                                              : PlaceholderAddress::leadsNowhere(m_link);
}

bool TourMenuEntry::linkLeadsNowhere() const
{
    return m_link.isEmpty() || isOnlyScheme(m_link) || linkIsPlaceholder();
}

TourMenuEntry::Fate TourMenuEntry::fate() const
{
    // A missing title outranks a good link: such an entry is left out altogether.
    if (!hasTitle())
        return LeftOut;
    return linkLeadsNowhere() ? ShownWithoutLink : Shown;
}

QString TourMenuEntry::publishedLink() const
{
    if (fate() != Shown)
        return QString();
    if (m_linkType == QLatin1String("tel"))
        return m_link;
    if (m_linkType == QLatin1String("mail"))
        return m_link.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ? m_link
                                                                                : QStringLiteral("mailto:") + m_link;
    return m_link.startsWith(QLatin1String("http"), Qt::CaseInsensitive) ? m_link : QStringLiteral("http://") + m_link;
}

QString TourMenuEntry::note() const
{
    if (!hasTitle())
        return m_picture ? tr("Not published: no Logo picture") : tr("Not published: no title");
    // An empty link is the author's choice; a stand-in address is not.
    if (linkIsPlaceholder())
        return tr("Placeholder address: no link");
    return QString();
}

QString TourMenuEntry::explanation() const
{
    // The checks run in the same order as in note(), so the short and the long text name the same
    // cause.
    if (!hasTitle())
        return m_picture ? tr("The tour leaves this entry out: its picture is not in the project's Logo folder.")
                         : tr("The tour leaves this entry out: it has no title.");
    if (linkIsPlaceholder())
        return tr("The tour shows this entry without a link: its address is a placeholder. Enter an address of "
                  "your own to publish the link.");
    return QString();
}

bool TourMenuEntry::noneShown(const QStringList& storedList)
{
    if (storedList.size() < 4)
        return false;
    // Only whole groups of four are read: with 9 texts, i takes 0 and 4, and the ninth text is
    // ignored.
    for (int i = 0; i + 3 < storedList.size(); i += 4) {
        if (fromStored(storedList, i).fate() != LeftOut)
            return false;
    }
    return true;
}

QString TourMenuEntry::noneShownNotice()
{
    return tr("None of the menu's entries can be shown (each lacks a title or its picture), so the tour will have "
              "no menu. Give the entries a title on the skin page to show the menu.");
}
