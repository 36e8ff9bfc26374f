#ifndef FILENAMESUFFIX_H
#define FILENAMESUFFIX_H

#include <QString>
#include <QStringList>

// What kind of file a name stands for, by its extension, in any letter case
// as the file dialogs take it: cameras write "DSC0001.JPG" and
// "GOPR0001.MP4".
class FileNameSuffix
{
public:
    FileNameSuffix() = delete;

    // Whether name ends in "." and one of suffixes (given without the dot).
    static bool hasOneOf(const QString& name, const QStringList& suffixes);
    // The extension the scenes page imports as a panorama.
    static bool isPicture(const QString& name);
    static bool isProjectFile(const QString& name);
    // Where ".mp4" (in any case) ends in text from position from, or -1.
    static int endOfMp4(const QString& text, int from = 0);
};

#endif // FILENAMESUFFIX_H
