#ifndef ZLVFILEUTILS_H
#define ZLVFILEUTILS_H

#include <QString>

// Static path, file and image helpers.
class ZLVFileUtils
{
public:
    // True for a plain file name: not empty, no "/" or "\", not "." or "..".
    // Every name read from a project or settings file that becomes a path is
    // checked with this, so that nothing reaches outside its folder.
    static bool isBareFileName(const QString& name);
};

#endif // ZLVFILEUTILS_H
