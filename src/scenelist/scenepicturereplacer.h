#ifndef SCENEPICTUREREPLACER_H
#define SCENEPICTUREREPLACER_H

#include <QCoreApplication>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

class ProjectContentDoor;
class SceneManage;

// Gives a scene a new panorama picture. The new picture is read and its
// files written before anything of the old content moves. The new panorama
// takes a name of its own; the old files the saved project names stay, the
// panorama in place and the preview, thumbnail and tiles aside
// (StagedReplacement), until a save that names the new picture lands. A
// failure leaves the scene as it was; "don't save", a crash or a kill
// leaves it, at the next open, as its saved file names it.
class ScenePictureReplacer
{
    Q_DECLARE_TR_FUNCTIONS(ScenePictureReplacer)

public:
    explicit ScenePictureReplacer(SceneManage* scene);
    ~ScenePictureReplacer();

    // False when nothing was changed; errorString() then tells the user why.
    [[nodiscard]] bool replaceWith(const QString& file);
    QString errorString() const { return m_error; }

private:
    bool fail(const QString& message);
    // The entries of folder the new files replace: all but keptFile, the
    // names in staysInPlace and what another scene or hotspot still reaches.
    QStringList oldEntries(const QString& folder, const QString& keptFile, const QStringList& staysInPlace) const;

    SceneManage* m_pScene = nullptr;
    QScopedPointer<ProjectContentDoor> m_door; // everything the scene folder loses goes through it
    QString m_error;
};

#endif // SCENEPICTUREREPLACER_H
