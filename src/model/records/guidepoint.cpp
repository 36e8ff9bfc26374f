#include "guidepoint.h"

#include "projectrecord.h"

int GuidePoint::s_counter = -20000;

GuidePoint::GuidePoint()
    : id(nextId())
{
}

int GuidePoint::nextId()
{
    // Points of a loaded project carry ids of earlier runs, which the
    // counter (restarting at -20000 each run) would hand out again.
    const ProjectRecord* project = ProjectRecord::current();
    while (project->guidePointIdExists(s_counter))
        --s_counter;
    return s_counter--;
}
