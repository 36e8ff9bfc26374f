#ifndef PUBLISHFOLDERAPPROVALS_H
#define PUBLISHFOLDERAPPROVALS_H

#include <QString>

// The publish folders outside their projects that the user chose in this
// program, on this computer, each for one project file. A project's own
// settings may name any folder: a project moved, copied or received names
// the folder its former place or its sender chose. Such a folder is shown
// to the user, and confirmed, before a publish writes there; one listed
// here is not asked about again. Kept in the user's own settings folder,
// never in the project.
class PublishFolderApprovals
{
public:
    PublishFolderApprovals() = delete;

    static bool isApproved(const QString& projectFile, const QString& folder);
    // False when the list could not be written; error names the cause.
    [[nodiscard]] static bool approve(const QString& projectFile, const QString& folder, QString* error = nullptr);
    static QString filePath();
};

#endif // PUBLISHFOLDERAPPROVALS_H
