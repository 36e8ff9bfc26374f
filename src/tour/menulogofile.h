#ifndef MENULOGOFILE_H
#define MENULOGOFILE_H

#include <QString>

// A picture title of the tour's menu: a copy of the chosen picture in the
// project's Logo folder, named in the title as "./Logo/" + its file name.
class MenuLogoFile
{
public:
    static const char* const kPrefix; // "./Logo/"

    // Copies the picture into <project>/Logo and returns the title that names
    // the copy; empty when the folder or the copy cannot be made. A different
    // picture of the same name already there is kept: the copy then takes
    // the clash name <base>_<time>.<suffix>, since another entry may use it.
    [[nodiscard]] static QString copyIntoProject(const QString& sourcePath);

    // The file name of a picture title, or empty when the title is not
    // "./Logo/" followed by a bare file name.
    static QString fileNameOf(const QString& title);
};

#endif // MENULOGOFILE_H
