/*
 * Copies a list of sources to places below an output folder and gathers the problems of each list
 * entry. Places are resolved to targets first, and those outside the folder drop out. The rest are
 * grouped by overlap, so that groups run on pool threads while the members of one keep the list's
 * order. The calling thread waits for the groups in turn, reports progress and then joins the
 * problems.
 */
#include "issuepathcopier.h"

#include "publishpathrules.h"
#include "zlvfileutils.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent>

#include <algorithm>
#include <numeric>

namespace {

// Sorts a folder right before what lies inside it: "/" orders before every
// other character, so "a/b" never lands between "a" and "a/c" behind "a-b".
QString sortKey(const QString& path)
{
    QString key = QDir::cleanPath(path);
    key.replace(QLatin1Char('/'), QChar(1));
    return key;
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    // Both arguments are keys from sortKey, so the separator is QChar(1); with it appended, "ab"
    // does not count as inside "a".
    return path == folder || path.startsWith(folder + QChar(1));
}

// The folder no link in source may lead out of.
QString boundaryOf(const QString& source, const QString& projectDir)
{
    // As written, not as resolved: a path of the project that is a link
    // to elsewhere still keeps to the project.
    const QString project = QDir::cleanPath(projectDir);
    const QString path = QDir::cleanPath(source);
    // The added slash keeps "/p/tour2" from passing as part of "/p/tour"; an empty project folder
    // would match every absolute path.
    if (!project.isEmpty() && (path == project || path.startsWith(project + QLatin1Char('/'))))
        return projectDir;
    // The program's own files may be reached through a link; nothing in
    // them leads further out.
    return QFileInfo(source).canonicalFilePath();
}

} // namespace

QVector<QVector<int>> IssuePathCopier::overlapGroups(const QStringList& targets)
{
    QVector<int> order(targets.size());
    std::iota(order.begin(), order.end(), 0);
    QStringList keys;
    for (const QString& target : targets)
        keys << sortKey(target);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.at(a) < keys.at(b); });

    QVector<QVector<int>> groups;
    QString groupRoot;
    for (int index : order) {
        // Comparing with the group's first key is enough, as sorting puts a folder directly before
        // all that lies in it. For targets b, a/c, a the sorted indexes are 2, 1, 0: a opens a
        // group, a/c joins it, b opens the next.
        if (groups.isEmpty() || !isSameOrInside(keys.at(index), groupRoot)) {
            groups.append(QVector<int>());
            groupRoot = keys.at(index);
        }
        groups.last() << index;
    }
    // Back from path order to list order, which decides whose copy wins: {2, 1}, {0} becomes {0},
    // {1, 2}.
    for (QVector<int>& group : groups)
        std::sort(group.begin(), group.end());
    std::sort(groups.begin(), groups.end(),
              [](const QVector<int>& a, const QVector<int>& b) { return a.first() < b.first(); });
    return groups;
}

QVector<IssuePathCopier::Problem> IssuePathCopier::copy(const QStringList& sources, const QStringList& relatives,
                                                        const QString& outDir, const QString& projectDir,
                                                        const Progress& progress, const StopCheck& stop)
{
    const int count = qMin(sources.size(), relatives.size());
    // By index: each is written by one group only.
    QVector<QVector<Problem>> problems(count);
    QStringList targets;
    QVector<int> inside;
    for (int i = 0; i < count; ++i) {
        const QString target = PublishPathRules::destinationInside(outDir, relatives.at(i));
        if (target.isEmpty()) {
            problems[i] << Problem{Problem::Kind::Outside, relatives.at(i)};
            continue;
        }
        targets << target;
        // Maps a target back to its list entry: if entry 1 of three is refused, inside is {0, 2}
        // and target 1 belongs to entry 2.
        inside << i;
    }

    // Every group writes only below its own targets, so the groups may run side by side.
    const QVector<QVector<int>> groups = overlapGroups(targets);
    const std::function<bool(const QVector<int>&)> copyGroup = [&](const QVector<int>& group) {
        bool allCopied = true;
        for (int member : group) {
            if (stop && stop())
                return false;
            const int i = inside.at(member);
            const QString& target = targets.at(member);
            const QFileInfo source(sources.at(i));
            // exists() follows links and is false for a dangling one, which therefore goes on to
            // copyPathInside and is not reported as missing.
            if (!source.exists() && !source.isSymLink()) {
                problems[i] << Problem{Problem::Kind::Missing, relatives.at(i)};
                allCopied = false;
                continue;
            }
            if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
                problems[i] << Problem{Problem::Kind::NotCopied, relatives.at(i)};
                allCopied = false;
                continue;
            }
            bool notCopied = false;
            const ZLVFileUtils::CopyProblems left =
                ZLVFileUtils::copyPathInside(sources.at(i), target, boundaryOf(sources.at(i), projectDir));
            for (const ZLVFileUtils::CopyProblem& entry : left) {
                // Source /p/img, entry /p/img/a.png and relative img give img/a.png.
                const QString relative = relatives.at(i) + entry.path.mid(sources.at(i).size());
                switch (entry.kind) {
                case ZLVFileUtils::CopyProblem::Kind::NotCopied:
                    notCopied = true;
                    break;
                case ZLVFileUtils::CopyProblem::Kind::LinkOut:
                case ZLVFileUtils::CopyProblem::Kind::Mounted:
                    problems[i] << Problem{Problem::Kind::LinkOut, relative};
                    break;
                case ZLVFileUtils::CopyProblem::Kind::LinkLoop:
                    problems[i] << Problem{Problem::Kind::LinkLoop, relative};
                    break;
                }
            }
            // However many entries failed, the path gets one NotCopied, ahead of its left-out
            // links.
            if (notCopied) {
                problems[i].prepend(Problem{Problem::Kind::NotCopied, relatives.at(i)});
                allCopied = false;
            }
        }
        return allCopied;
    };
    QFuture<bool> copies = QtConcurrent::mapped(groups, copyGroup);
    int done = count - targets.size();
    for (int g = 0; g < groups.size(); ++g) {
        // Blocks until group g has its result, so progress follows the order of the groups even
        // when a later one ends first.
        copies.resultAt(g);
        done += groups.at(g).size();
        if (progress)
            progress(done, count);
    }
    // The workers use this function's locals by reference, so none may still run once problems is
    // read or the function returns.
    copies.waitForFinished();

    QVector<Problem> found;
    for (const QVector<Problem>& ofPath : qAsConst(problems))
        found << ofPath;
    return found;
}
