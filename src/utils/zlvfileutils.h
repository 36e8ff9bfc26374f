#ifndef ZLVFILEUTILS_H
#define ZLVFILEUTILS_H

#include <QString>
#include <QStringList>
#include <QVector>

// Static path and file helpers; never instantiated.
//
// Every function that builds a path inside the application folder first makes
// that folder the process's current directory: other code opens the player's
// pages and the skin relative to it.
class ZLVFileUtils
{
public:
    ZLVFileUtils() = delete;

    // True for a plain file name: not empty, no "/" or "\", not "." or "..".
    // Every name read from a project or settings file that becomes a path is
    // checked with this, so that nothing reaches outside its folder.
    static bool isBareFileName(const QString& name);

    // Application folder (the executable's folder).
    static QString getAppPath();
    static QString getAppHotPointPath();                  // <app>/HotPoint
    static QString getSkinImagePath();                    // <app>/skin/image/
    static QString getLanguagePath(const QString& name);  // <app>/language/<name>
    // The user's own HotPoint folder (custom icon pictures), beside the
    // settings: the application's folder may not be writable.
    static QString getUserHotPointPath();

    // Per-user settings folder, ending with a separator; made when missing.
    // <AppDataLocation>/VERSION_HOME/ (home edition) or .../VERSON_FOREIGN/.
    static QString getConfigPath();

    static bool isDirExists(const QString& path);
    static bool isFile(const QString& path);
    // Ends with ".zlv", in any letter case.
    static bool isProjectFile(const QString& path);
    // Whole file as UTF-8; empty when it cannot be opened.
    static QString readTextFile(const QString& path);
    // Style sheet <app>/skin/qss/<name>.
    static QString loadQss(const QString& name);

    // Copies one file. Two spellings of the same existing file count as the
    // same file: true, nothing copied. With overwrite an existing target is
    // deleted first; without, an existing target fails the copy. The copy
    // lands whole (checked to its last byte) or leaves nothing at target.
    [[nodiscard]] static bool copyFile(const QString& source, const QString& target, bool overwrite);
    // Copies a file into folder under its own name. When a different file
    // already has that name there, the copy is named "<base>_<time>.<suffix>"
    // (time as yyyyMMddhhmmsszzz), so nothing in the folder is replaced; a
    // file with the same content is used as it is. The name the file has in
    // folder, or empty when the copy failed.
    [[nodiscard]] static QString copyKeepingOthers(const QString& source, const QString& folder);
    // An entry of a source tree that a copy left out or could not write.
    struct CopyProblem
    {
        enum class Kind {
            NotCopied, // not read or not written; reason says why
            LinkOut,   // a link leading out of the folder the copy keeps to
            LinkLoop,  // a link to a folder the copy is already inside
            Mounted,   // another file system mounted inside the folder: left out with all on it
        };
        Kind kind;
        QString path;   // the entry in the source tree
        QString reason; // NotCopied: the cause, in the system's words when it gave some
    };
    using CopyProblems = QVector<CopyProblem>;

    // Copies a folder tree, keeping files the target already has (except
    // "config.txt", which is replaced). A link is followed only when it
    // leads to something inside the folder within (empty: source itself),
    // and never into a folder the copy is already inside; any other link,
    // and another file system mounted inside within, is left out. Each file
    // is read from the descriptor that was checked to be a regular file of
    // the tree. Empty when the copy landed whole; else each entry that did
    // not, in the order of the tree.
    [[nodiscard]] static CopyProblems copyDirectory(const QString& source, const QString& target, bool writable,
                                                    const QString& within);
    // Copies a file or a folder tree, replacing existing target files. For
    // output that is written again on the next run: files are not synced
    // to the disk one by one. Follows every link; stops at the first failure.
    [[nodiscard]] static bool copyPath(const QString& source, const QString& target);
    // copyPath that keeps to the folder within as copyDirectory does, goes
    // on past a failure and reports each entry it left out.
    [[nodiscard]] static CopyProblems copyPathInside(const QString& source, const QString& target,
                                                     const QString& within);
    // Deletes a folder tree; true when it does not exist. Links inside it are
    // removed as links, never followed. Another file system mounted at the
    // folder or inside it stays, with all on it: false.
    [[nodiscard]] static bool removeDirectory(const QString& path);
    // Deletes a file or link; true when there is none.
    [[nodiscard]] static bool removeFile(const QString& path);
    // Deletes the file, link or folder tree at path, which must lie strictly
    // inside folder and be reached from folder without passing through a
    // link (a link at path itself goes as a link). Anything else is refused
    // and left alone: false, as is a mount on the way or in the tree, which
    // stays. True when deleted or when there is nothing.
    [[nodiscard]] static bool removeInside(const QString& path, const QString& folder);

    // Where a file dialog opens: the folder last used for its purpose (the
    // folder of a file, the nearest existing parent of a folder since gone),
    // else the user's Documents, else the home folder; never the program's
    // own folder.
    static QString dialogStartFolder(const QString& lastUsed);
};

#endif // ZLVFILEUTILS_H
