#ifndef PROJECTSESSIONUSER_H
#define PROJECTSESSIONUSER_H

#include <QString>

// The user's side of a project session: the main window answers with its
// dialogs, a test with a script.
class ProjectSessionUser
{
public:
    // The answers of a message box.
    enum Answer { Closed = -1, RightButton = 0, CenterButton = 1 };

    virtual ~ProjectSessionUser() = default;

    // Shows a message box and returns the Answer; rightText empty for a notice.
    virtual int ask(const QString& title, const QString& text, const QString& centerText,
                    const QString& rightText = QString()) = 0;
    // Holds the caller, showing that the project is being copied, until the
    // session's copyFinished() arrives.
    virtual void waitForCopy() = 0;
};

#endif // PROJECTSESSIONUSER_H
