/*
 * Gives up a root process's capabilities through a raw capset call with empty sets; other users
 * return true unchanged.
 */
#include "plainuser.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zlvtest {

bool obeyFilePermissions()
{
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, none) == 0;
}

} // namespace zlvtest
