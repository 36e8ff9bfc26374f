#ifndef ZLVCOMMANDLINE_H
#define ZLVCOMMANDLINE_H

#include <QString>
#include <QStringList>

// The program's command line: nothing, or the path of one project file.
class ZLVCommandLine
{
public:
    ZLVCommandLine() = delete;

    // arguments as QCoreApplication::arguments() gives them, the program first.
    // True with an empty path when there is no argument; true with the path
    // (backslashes turned into slashes) for one argument ending in ".zlv" in
    // any case; false for more than one argument or any other one.
    static bool projectPath(const QStringList& arguments, QString* path);
};

#endif // ZLVCOMMANDLINE_H
