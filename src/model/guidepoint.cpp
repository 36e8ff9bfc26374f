#include "guidepoint.h"

#include "projectmanger.h"

int GuidePoint::s_counter = -20000;

GuidePoint::GuidePoint()
    : id(nextId())
{
}

int GuidePoint::nextId()
{
    // Points of a loaded project carry ids of earlier runs, which the
    // counter (restarting at -20000 each run) would hand out again.
    const ProjectManger* project = ProjectManger::instance();
    while (project->guidePointIdExists(s_counter))
        --s_counter;
    return s_counter--;
}
