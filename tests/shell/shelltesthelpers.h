#include "testwaits.h"
#ifndef SHELLTESTHELPERS_H
#define SHELLTESTHELPERS_H

#include <QString>

namespace shelltest {

// Makes a project with the project model and waits until its file is
// written and read back. Returns the project file's path, empty on failure.
QString createProject(const QString& location, const QString& name);

// The project file of a project saved by the other edition.
QString writeOtherEditionProject(const QString& folder, const QString& name);

// The guided tour's "loop" as the project file holds it (true when the file
// cannot be read). Tests switch it off in memory to tell whether the file was
// written since.
bool fileSaysLoop(const QString& projectFile);

// Waits until the model has loaded a project (sigLoadFinish) or the time is up.
bool waitForLoad(int timeoutMs = zlvtest::kEventWaitMs);

} // namespace shelltest

#endif // SHELLTESTHELPERS_H
