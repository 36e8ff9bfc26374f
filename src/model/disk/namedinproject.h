#ifndef NAMEDINPROJECT_H
#define NAMEDINPROJECT_H

#include <QString>
#include <QStringList>

// What a project just read names, as the settling of its content swaps asks
// it (UnfinishedReplacements::settle): where it lives, what it uses, a
// scene's picture and a hotspot's photos.
class NamedInProject
{
public:
    virtual ~NamedInProject() = default;

    // The project folder; empty when no project is open.
    virtual QString projectDir() const = 0;
    // The folders and files the project's scenes and hotspots use.
    virtual QStringList usedContentPaths() const = 0;
    // False when the project has no scene of that id; *imageName is the
    // picture the scene names (empty when none).
    virtual bool sceneImage(int sceneId, QString* imageName) const = 0;
    // False when the project has no hotspot of that id; *photos are the
    // pictures the hotspot names.
    virtual bool hotspotPhotos(int hotspotId, QStringList* photos) const = 0;
};

#endif // NAMEDINPROJECT_H
