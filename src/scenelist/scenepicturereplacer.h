#ifndef SCENEPICTUREREPLACER_H
#define SCENEPICTUREREPLACER_H

#include <QScopedPointer>
#include <QString>

class ProjectContentDoor;
class SceneManage;

// Gives a scene a new panorama picture. The new picture is read and its
// files written before anything of the old content goes, so a failure
// leaves the scene as it was.
class ScenePictureReplacer
{
public:
    explicit ScenePictureReplacer(SceneManage* scene);
    ~ScenePictureReplacer();

    // False when nothing was changed.
    bool replaceWith(const QString& file);
    QString errorString() const { return m_error; }

private:
    bool fail(const QString& message);
    bool stageFiles(const QString& stage, const QString& file, bool pictureStaysInPlace);
    bool removeOldContent(const QString& folder, const QString& keptEntry, const QString& keptFile);
    bool moveStagedFiles(const QString& stage, const QString& folder);

    SceneManage* m_pScene = nullptr;
    QScopedPointer<ProjectContentDoor> m_door; // everything the scene folder loses goes through it
    QString m_error;
};

#endif // SCENEPICTUREREPLACER_H
