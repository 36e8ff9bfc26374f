#ifndef PROJECTCONTENTDOOR_H
#define PROJECTCONTENTDOOR_H

#include <QString>
#include <QStringList>

// The one way project content is removed or overwritten. A path is let
// through only when it lies strictly inside the project folder, is reached
// from it without passing through a link, and its removal takes nothing
// that a scene or hotspot still uses with it.
class ProjectContentDoor
{
public:
    enum Verdict {
        Open,        // inside, no link on the way
        LinkAtPath,  // the path itself is a link: it may go as a link, never be written through
        ThroughLink, // a folder on the way is a link
        Outside,     // not strictly inside the project folder
        StillUsed    // it is, or holds, a path in use
    };

    // usedPaths: files and folders the project's scenes and hotspots use.
    explicit ProjectContentDoor(const QString& projectDir, const QStringList& usedPaths = QStringList());

    Verdict check(const QString& path) const;
    // True when a file may be written at path, replacing what is there.
    bool mayOverwrite(const QString& path) const { return check(path) == Open; }

    // Deletes what the program wrote and no longer needs; a link goes as a
    // link. True when it is gone or was never there.
    bool remove(const QString& path) const;
    // What may still be the user's goes to the desktop's trash; where it
    // lies there is given in whereInTrash. On failure it stays in place.
    bool moveToTrash(const QString& path, QString* whereInTrash = nullptr) const;

private:
    QString m_root;
    QStringList m_used;
};

#endif // PROJECTCONTENTDOOR_H
