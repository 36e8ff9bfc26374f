#ifndef BUTTONSETFOLDERS_H
#define BUTTONSETFOLDERS_H

#include <QString>

// Where the custom button sets live. A set the user imports goes into the
// user's data folder, since the program's own folder is read-only once
// installed; sets already in the program's folder stay there and are used
// from there. Each home holds Custom/btn/btn0<n> and its preview
// Custom/btn/btnStyle0<n>.png, n = set id + 1.
class ButtonSetFolders
{
public:
    ButtonSetFolders(const QString& programFolder, const QString& userFolder);

    // The folder whose Custom/btn holds the set: the user's when the set is
    // there or nowhere yet, else the program's when it is there.
    QString homeOf(int setId) const;
    QString folderOf(int setId) const;
    QString previewOf(int setId) const;
    // Whether either home has a folder or preview of that number (left by a
    // set deleted earlier, say), which a new set never takes.
    bool isTaken(int setId) const;
    // Custom/btn of the user's home, where imports go.
    QString importRoot() const;


private:
    static QString folderIn(const QString& home, int setId);

    QString m_programFolder;
    QString m_userFolder;
};

#endif // BUTTONSETFOLDERS_H
