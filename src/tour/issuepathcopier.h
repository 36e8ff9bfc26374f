#ifndef ISSUEPATHCOPIER_H
#define ISSUEPATHCOPIER_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Copies what a tour names (source, and place relative to the output
// folder) into its output folder: the project's files one by one, and
// folders of the program's own (button sets) whole. Paths whose targets lie
// apart are copied side by side; paths whose targets overlap (the same file,
// or a folder and something inside it) one after the other in the list's
// order, so that the later one wins, as in a plain loop. Links are refused
// here, through ZLVFileUtils::copyPathInside: a link is followed only to
// what lies inside the project (for a path of the project) or inside the
// path itself (for the program's own files), never into a folder it lies
// in; any other is left out, as is another file system mounted inside.
// Every file is read from the descriptor checked to be a regular file
// there, not opened again by name.
class IssuePathCopier
{
public:
    struct Problem
    {
        // Outside: the place lies outside the output folder; nothing is
        // copied. Missing: the source does not exist. NotCopied: it does,
        // but it could not be copied (the output cannot be written, or a
        // file not read). LinkOut, LinkLoop: an entry of it left out, a link
        // (or a mount) leading out of the project (out of the path, for the
        // program's own files), or a link into a folder it lies in.
        enum class Kind { Outside, Missing, NotCopied, LinkOut, LinkLoop };
        Kind kind;
        QString relative; // in the tour; for a link left out, the link's own
    };
    // Called on the calling thread with the number of paths done so far.
    using Progress = std::function<void(int done, int total)>;

    // Asked before each path, on the copying threads: true leaves the rest uncopied.
    using StopCheck = std::function<bool()>;

    // The problems in the order of the list; none for the paths a stop left uncopied.
    [[nodiscard]] static QVector<Problem> copy(const QStringList& sources, const QStringList& relatives,
                                               const QString& outDir, const QString& projectDir,
                                               const Progress& progress, const StopCheck& stop = StopCheck());

    // The targets' indexes in groups whose targets overlap no other group's;
    // each group in the list's order.
    static QVector<QVector<int>> overlapGroups(const QStringList& targets);
};

#endif // ISSUEPATHCOPIER_H
