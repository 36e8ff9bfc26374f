#ifndef NAMEDCONTENT_H
#define NAMEDCONTENT_H

#include <QHash>
#include <QString>
#include <QStringList>

class ProjectRecord;

// What a project file names in the folders whose content a swap replaces: a
// scene's panorama in its folder, a photo hotspot's pictures in its photo
// folder. Taken when a save begins, asked when the save removes what it no
// longer names: the content a swap replaced leaves only once what the saved
// file names in its place is on disk. Another program may have taken the
// new content away meanwhile, and the old one is then all the scene has.
class NamedContent
{
public:
    NamedContent() = default;
    // Any thread may ask; it must be taken on the project's thread.
    static NamedContent of(const ProjectRecord& project);

    // False when path, inside a scene's or photo hotspot's folder or its
    // swap's work folder, belongs to a folder whose named content is not all
    // on disk; *missing (may be null) is then the first file missing.
    bool allowsRemoval(const QString& path, QString* missing = nullptr) const;

private:
    // The folder whose content path belongs to; empty when none.
    QString contentFolderOf(const QString& path) const;

    QString m_projectDir;
    QHash<QString, QStringList> m_namedByFolder; // folder: the files named in it
};

#endif // NAMEDCONTENT_H
