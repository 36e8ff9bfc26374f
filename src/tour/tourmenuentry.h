#ifndef TOURMENUENTRY_H
#define TOURMENUENTRY_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One entry of the tour's menu as the menu editor stores it (title, "pic" or
// "text", the link as typed, "url", "mail" or "tel"), and what the tour makes
// of it. This is the one rule for which entries the tour shows: the
// configuration is written by it, and the editor and the publish road tell
// the author by it what the visitor will get.
class TourMenuEntry
{
    Q_DECLARE_TR_FUNCTIONS(TourMenuEntry)
public:
    enum Fate {
        Shown,            // title and link as typed
        ShownWithoutLink, // the title, but the link leads nowhere
        LeftOut,          // nothing to show
    };

    TourMenuEntry(const QString& title, bool pictureTitle, const QString& link, const QString& linkType);
    // The entry at the stored list's four texts from index.
    static TourMenuEntry fromStored(const QStringList& list, int index);

    Fate fate() const;
    bool isPictureTitle() const { return m_picture; }
    QString title() const { return m_title; }
    // The address the visitor opens, with "http://" or "mailto:" in front as
    // the link type asks; empty when the entry shows without a link.
    QString publishedLink() const;
    // What the editor says beside an entry the tour does not show as typed,
    // in a few words and in a sentence; empty when it shows it so.
    QString note() const;
    QString explanation() const;

    // True when the stored list has entries and the tour shows none of them.
    static bool noneShown(const QStringList& storedList);
    // The notice the publish road gives then.
    static QString noneShownNotice();

private:
    bool hasTitle() const;
    bool linkLeadsNowhere() const;
    bool linkIsPlaceholder() const;

    QString m_title;
    bool m_picture;
    QString m_link;
    QString m_linkType;
};

#endif // TOURMENUENTRY_H
