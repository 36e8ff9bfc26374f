#ifndef NAMEORDER_H
#define NAMEORDER_H

#include <QCollator>
#include <QString>

// Names in the order people read them, in the program's language: letter
// case aside ("blue" before "Kitchen"), numbers by their value ("Room 2"
// before "Room 10") and the language's own order of its letters.
class NameOrder
{
public:
    // For the language the program speaks ("cn", "en" or "jp").
    explicit NameOrder(const QString& languageCode);
    // For the language the program speaks now.
    NameOrder();

    // A key per name, read once: keys compare as their names do.
    QCollatorSortKey keyOf(const QString& name) const { return m_collator.sortKey(name); }
    int compare(const QString& a, const QString& b) const { return m_collator.compare(a, b); }

private:
    QCollator m_collator;
};

#endif // NAMEORDER_H
