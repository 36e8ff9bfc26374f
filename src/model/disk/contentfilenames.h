#ifndef CONTENTFILENAMES_H
#define CONTENTFILENAMES_H

#include <QString>

// The names the project gives the files it keeps: the pictures an import
// makes in a scene's folder (older projects have misspelt ones) and the
// name a music file is stored by.
class ContentFileNames
{
public:
    ContentFileNames() = delete;

    static QString preview(bool oldNaming);
    static QString thumbnail(bool oldNaming);
    // The file name of a music path, cut after its last separator of either kind.
    static QString music(const QString& path);
};

#endif // CONTENTFILENAMES_H
