/*
 * Compares the effective user id with 0 on Unix; elsewhere answers false.
 */
#include "processprivileges.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool ProcessPrivileges::isSuperUser()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}
