#ifndef TESTSANDBOX_H
#define TESTSANDBOX_H

#include <QString>
#include <QTemporaryDir>

namespace zlvtest {

// Points HOME and the XDG folders at a temporary folder for the whole test
// process, so that settings, logs and caches never touch the user's own.
// Must be made before the Q(Core)Application.
class UserFolderSandbox
{
public:
    UserFolderSandbox();
    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};

// Folder of the built application (build/app), where the program's assets lie.
QString appDir();
// A folder that lives as long as the test process, for data a test makes.
QString scratchDir();

} // namespace zlvtest

#endif // TESTSANDBOX_H
