#ifndef JOBRELAYS_H
#define JOBRELAYS_H

#include "projectjobs.h"

#include <memory>

class ProjectManger;
class WorkerJob;

// Passes what a load or an import job reports on to the project's signals,
// so that the project keeps to its own part (installing, adopting scenes):
// a damaged file and the load's end; an import's progress, the problems it
// gathered and how many scenes it added, once it has ended and only while
// the project it was made for is still open. GUI thread.
class JobRelays
{
public:
    JobRelays() = delete;

    static void relayLoad(WorkerJob* job, ProjectManger* project);
    // added counts the scenes the project took from the job so far.
    static void relayImport(WorkerJob* job, ProjectManger* project, const ProjectJobHandle& owner,
                            const std::shared_ptr<int>& added);
};

#endif // JOBRELAYS_H
