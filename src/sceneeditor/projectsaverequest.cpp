/*
 * Creates the single request object on first use and keeps it.
 */
#include "projectsaverequest.h"

ProjectSaveRequest* ProjectSaveRequest::instance()
{
    static ProjectSaveRequest* request = new ProjectSaveRequest;
    return request;
}
