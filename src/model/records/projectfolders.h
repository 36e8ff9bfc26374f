#ifndef PROJECTFOLDERS_H
#define PROJECTFOLDERS_H

#include <QString>

// Folders of the open project, and where a custom icon picture lies; never
// instantiated.
class ProjectFolders
{
public:
    ProjectFolders() = delete;

    static QString getProjectHotPointPath(); // <project>/HotPoint
    static QString getProjectPdfPath();      // <project>/PDF
    static QString getProjectVideoPath();    // <project>/Video
    static QString getProjectConfigPath();   // <project>/Config/

    // Where the custom icon picture name lies: "./HotPoint/<name>" when the
    // application's HotPoint folder has it, else the user's or the open
    // project's HotPoint file that exists (the application's path when none);
    // empty for a name that is not a bare file name.
    static QString hotPointFile(const QString& name);
};

#endif // PROJECTFOLDERS_H
