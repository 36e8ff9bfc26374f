#include "jobrelays.h"

#include "projectmanger.h"
#include "workerjob.h"

#include <QDebug>

void JobRelays::relayLoad(WorkerJob* job, ProjectManger* project)
{
    QObject::connect(job, &WorkerJob::sigFileDamaged, project, &ProjectManger::reportToUser);
    QObject::connect(job, &WorkerJob::sigLoadOver, project, &ProjectManger::sigLoadFinish);
}

void JobRelays::relayImport(WorkerJob* job, ProjectManger* project, const ProjectJobHandle& owner,
                            const std::shared_ptr<int>& added)
{
    // Gathered on this thread: the job's signals arrive here queued, in order.
    auto problems = std::make_shared<QStringList>();
    QObject::connect(job, &WorkerJob::error, project, [problems](QString problem) {
        qCritical() << problem;
        *problems << problem;
    });
    QObject::connect(job, &WorkerJob::sigFileExist, project,
                     [problems](QString fileName) { *problems << fileName + ProjectManger::tr(" scene already exist"); });
    QObject::connect(job, &WorkerJob::sigProgressStepOnly, project, &ProjectManger::sigProgressStepOnly);
    QObject::connect(job, &WorkerJob::finished, project, [project, problems, added, owner]() {
        ProjectJobs::instance()->end(owner);
        // Another project is open now: the import's word is not about it.
        if (!owner->belongsToOpenProject())
            return;
        emit project->sigImportEnded(*added);
        // A stopped import's problems are no news to the one who stopped it.
        if (!problems->isEmpty() && !owner->isStopRequested())
            emit project->sigImportProblems(*problems);
    });
}
