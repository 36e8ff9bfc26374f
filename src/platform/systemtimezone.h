#ifndef SYSTEMTIMEZONE_H
#define SYSTEMTIMEZONE_H

// Without TZ in the environment, the C library reads the system's zone file
// again for every local-time conversion, and Qt converts a file's time to
// local time for every style-sheet picture it looks up: thousands of reads
// when the scene list fills. Naming the system's own zone once keeps the
// same zone and spares those reads.
class SystemTimeZone
{
public:
    // Call before any thread starts; does nothing where TZ is already set.
    static void pin();
};

#endif // SYSTEMTIMEZONE_H
