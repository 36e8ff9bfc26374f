#ifndef PROJECTFILEUSES_H
#define PROJECTFILEUSES_H

#include <json/value.h>

#include <QList>
#include <QString>
#include <QStringList>

// What a project document uses inside its folder, file by file, read from
// its text alone: the one statement of it for every project file of a
// folder, the open one and the others beside it.
class ProjectFileUses
{
public:
    enum class Kind {
        SceneFolder, // Scene/<id>, everything in it
        Panorama,
        Preview,
        Thumbnail,
        TileLevel,   // a folder of tiles a publish cuts; there once the scene is sliced
        PhotoFolder, // Photo/<hotspot id>
        Photo,
        FloorPlan,
        Pdf,
        Video,
        Icon,        // a custom hotspot icon's picture
        Music,
        Other        // any other local path or file URL of the document that leads into the folder
    };

    struct Use
    {
        QString path; // absolute and clean
        Kind kind;
    };

    ProjectFileUses() = delete;

    // Every use of root inside projectDir, each path once, sorted by path.
    static QList<Use> of(const Json::Value& root, const QString& projectDir);
    // The paths of those uses, sorted.
    static QStringList pathsOf(const Json::Value& root, const QString& projectDir);
};

#endif // PROJECTFILEUSES_H
