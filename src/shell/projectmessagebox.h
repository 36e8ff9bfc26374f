#ifndef PROJECTMESSAGEBOX_H
#define PROJECTMESSAGEBOX_H

// Shows what the project model reports to the user (ProjectManger's
// sigReportToUser) in the program's message box, over the active window.
class ProjectMessageBox
{
public:
    ProjectMessageBox() = delete;

    // From now on, for the rest of the run; a second call changes nothing.
    static void install();
};

#endif // PROJECTMESSAGEBOX_H
