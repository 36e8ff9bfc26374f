#ifndef IMPORTMODELACCESS_H
#define IMPORTMODELACCESS_H

#include "projectjobs.h"

#include <QString>
#include <QStringList>

class SCENE_DATA;

// What the panorama import asks of the project model. The model belongs to
// the GUI thread: every call here runs there (blocking the caller when it is
// on another thread), so the import never reads or changes the model from
// its own thread. It serves the project the import was started for: once
// that project is closed, it hands out no new scene record.
class ImportModelAccess
{
public:
    // Without a job: for the project open now.
    explicit ImportModelAccess(ProjectJobHandle job = ProjectJobHandle());

    // The project the import was started for is still open.
    bool worksForOpenProject() const;
    // Project folder the import was started for (empty when none was open) and image naming.
    QString projectDir() const;
    bool usesOldImageNames() const;

    // The folder the image dialogs start in: set to the image being imported.
    void setImageFolder(const QString& path) const;

    // A scene or sister scene of the project already has this image name.
    bool imageNameExists(const QString& fileName) const;

    // A new scene record whose id no scene of the project has and whose
    // scene folder is neither on disk nor queued for deletion at the next
    // save (that deletion would take the new scene's files with it).
    // Records whose id is taken are discarded; each construction draws the
    // next id. Null once the project the import was started for is closed.
    SCENE_DATA* newSceneRecord(const QString& sourcePath) const;

    // True when the folder of scene id, or something inside it, is on the
    // project's delete-on-save list.
    static bool isQueuedForDeletion(const QString& projectDir, int sceneId, const QStringList& queued);
    // Scene/<id> of the project folder.
    static QString sceneFolder(const QString& projectDir, int sceneId);

private:
    template <typename Fn>
    void runOnModelThread(Fn fn) const;

    ProjectJobHandle m_job;
};

#endif // IMPORTMODELACCESS_H
