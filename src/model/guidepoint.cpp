#include "guidepoint.h"

#include "projectmanger.h"

int GuidePoint::s_counter = -20000;

GuidePoint::GuidePoint()
{
    // Points of a loaded project carry ids of earlier runs, which the
    // counter (restarting at -20000 each run) would hand out again.
    ProjectManger* project = ProjectManger::instance();
    while (project->guidePointIdExists(s_counter))
        --s_counter;
    id = s_counter--;
}
