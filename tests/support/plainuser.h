#ifndef PLAINUSER_H
#define PLAINUSER_H

namespace zlvtest {

// Makes the calling process obey file permissions as a plain user does: for
// the superuser it drops the capabilities that read, write and search past
// them. Only for a forked child (see runWithFileSizeLimit): there is no way
// back. True when the permissions now hold.
bool obeyFilePermissions();

} // namespace zlvtest

#endif // PLAINUSER_H
