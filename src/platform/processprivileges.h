#ifndef PROCESSPRIVILEGES_H
#define PROCESSPRIVILEGES_H

// What the operating system says about the rights of the running process.
class ProcessPrivileges
{
public:
    // True when the process runs with the system administrator's identity
    // (root on Unix). The browser engine's sandbox refuses to start then.
    static bool isSuperUser();
};

#endif // PROCESSPRIVILEGES_H
