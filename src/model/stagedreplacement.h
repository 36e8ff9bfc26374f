#ifndef STAGEDREPLACEMENT_H
#define STAGEDREPLACEMENT_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ProjectContentDoor;

// Puts new files into a folder in place of old ones so that the old ones
// stay until every new one is in place, and a kill at any moment leaves a
// state that recover() takes back to the old files or on to the new ones.
//
//   <folder>/.replacing/files/  the new files, written first
//   <folder>/.replacing/ready   the names of the new files, written once
//                               they are all complete
//   <folder>/.replaced/         the old files, moved aside one by one
//   <folder>/.replacing/done    every new file is in place: the old ones go
class StagedReplacement
{
    Q_DECLARE_TR_FUNCTIONS(StagedReplacement)

public:
    StagedReplacement(const QString& folder, const ProjectContentDoor& door);

    // Makes an empty stage; false when the folder may not be written.
    [[nodiscard]] bool begin(QString* error);
    // Where the new file called name is written before commit().
    QString stagedPath(const QString& name) const;
    // Moves oldNames (entries of the folder) aside, the staged files in,
    // then drops the old ones. On failure the folder is as it was.
    [[nodiscard]] bool commit(const QStringList& oldNames, QString* error);
    // Drops the stage; the folder is as it was.
    void abandon();

    // What a kill interrupted in folder is finished: rolled back while all
    // the old files are still there, completed once the new ones were all
    // in place. True when there was something to do.
    [[nodiscard]] static bool recover(const QString& folder, const ProjectContentDoor& door);

    static const char* const StageName;
    static const char* const AsideName;

private:
    [[nodiscard]] static bool rollBack(const QString& folder, const QStringList& newNames, const ProjectContentDoor& door);
    static void finish(const QString& folder, const ProjectContentDoor& door);

    QString m_folder;
    const ProjectContentDoor& m_door;
};

#endif // STAGEDREPLACEMENT_H
