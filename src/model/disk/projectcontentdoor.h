#ifndef PROJECTCONTENTDOOR_H
#define PROJECTCONTENTDOOR_H

#include <QString>
#include <QStringList>

// The one way project content is written, removed or overwritten. A path is
// let through only when it lies strictly inside the project folder, is
// reached from it without passing through a link, and its removal takes
// nothing that a scene or hotspot still uses with it, also where one
// reaches it through a link inside the project, nor anything that another
// project file in the folder names (SiblingProjectFiles), inside it or
// around it: a copy of the project kept beside it shares its folders. While
// a project file of the folder cannot be read, nobody can tell what it
// names: what the door lets go goes to the desktop's trash, never away, and
// the user is told once of each such file.
class ProjectContentDoor
{
public:
    enum Verdict {
        Open,        // inside, no link on the way
        LinkAtPath,  // the path itself is a link: it may go as a link, never be written through
        ThroughLink, // a folder on the way is a link
        Outside,     // not strictly inside the project folder
        StillUsed    // it is, or holds, a path in use here or by another project file
    };

    // usedPaths: files and folders the project's scenes and hotspots use,
    // links among them (a link is compared by what it leads to as well).
    // Every project file in projectDir but the open one
    // (SiblingProjectFiles::openProjectFile) is read for what it uses.
    explicit ProjectContentDoor(const QString& projectDir, const QStringList& usedPaths = QStringList());

    Verdict check(const QString& path) const;
    // True when a file may be written at path, replacing what is there.
    bool mayOverwrite(const QString& path) const { return check(path) == Open; }

    // Deletes what the program wrote and no longer needs; a link goes as a
    // link. True when it is gone or was never there. While another project
    // file of the folder cannot be read, it goes to the trash instead.
    [[nodiscard]] bool remove(const QString& path) const;
    // What may still be the user's goes to the desktop's trash; where it
    // lies there is given in whereInTrash. On failure it stays in place.
    [[nodiscard]] bool moveToTrash(const QString& path, QString* whereInTrash = nullptr) const;

    // True when another project file of the folder names path, something
    // inside it or a folder around it; what the project itself uses is not
    // asked. Moves that take entries away from where a project file names
    // them ask this.
    bool isNamedByAnotherProjectFile(const QString& path) const;
    // The names of the entries directly inside folder that another project
    // file of the folder names, itself or something inside it: which side of
    // a swap of that folder the other files keep.
    QStringList namesInsideNamedElsewhere(const QString& folder) const;
    // Another project file of the folder cannot be read (SiblingProjectFiles).
    bool hasUnreadableProjectFile() const;

private:
    bool isListedElsewhere(const QString& target) const;
    // Their lists are read at the first question that needs them.
    void readOthers() const;
    // Tells the user, once for each, of the unreadable files that keep path from being deleted.
    void tellWhyTrashed(const QString& whereInTrash) const;

    QString m_root;
    QString m_ownProjectFile;
    QStringList m_used;
    QStringList m_usedResolved; // where the used paths lead, links followed
    mutable QStringList m_listedElsewhere; // sorted
    mutable QStringList m_unreadableElsewhere;
    mutable bool m_listedElsewhereRead = false;
};

#endif // PROJECTCONTENTDOOR_H
