/*
 * Decides whether a path in the project folder may be written or removed, and carries out the
 * removal. The constructor records the used paths twice, as written and with links followed, both
 * sorted for binary search. check() tests the path's text, then the links on the way, then looks
 * it up in those lists and in what the other project files name. remove() and moveToTrash() start
 * with check() and go on for Open and LinkAtPath alone. The other project files are asked about
 * once per object, at the first question that needs them, so later changes to them go unnoticed by
 * it.
 */
#include "projectcontentdoor.h"

#include "desktoptrash.h"
#include "siblingprojectfiles.h"
#include "userreports.h"
#include "zlvfileutils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Resolves "..", but follows no links: check() must still be able to see them in the path.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

const char* verdictName(ProjectContentDoor::Verdict verdict)
{
    switch (verdict) {
    case ProjectContentDoor::Open: return "open";
    case ProjectContentDoor::LinkAtPath: return "a link";
    case ProjectContentDoor::ThroughLink: return "reached through a link";
    case ProjectContentDoor::Outside: return "outside the project folder";
    case ProjectContentDoor::StillUsed: return "still used by the project or another project file beside it";
    }
    return "";
}

// exists() follows a link and is false when its target is gone; isSymLink() still finds such a
// dangling link.
bool isThere(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

} // namespace

namespace {

// Whether the sorted paths hold path itself or anything below it.
bool holdsPathOrBelow(const QStringList& sorted, const QString& path)
{
    if (std::binary_search(sorted.cbegin(), sorted.cend(), path))
        return true;
    // Needs a search of its own, since other names can sort between a folder and its contents:
    // "Scene/1", "Scene/1-old", "Scene/1/a.jpg", as '-' comes before '/'.
    const QString below = path + QLatin1Char('/');
    const auto inside = std::lower_bound(sorted.cbegin(), sorted.cend(), below);
    return inside != sorted.cend() && inside->startsWith(below);
}

} // namespace

ProjectContentDoor::ProjectContentDoor(const QString& projectDir, const QStringList& usedPaths)
    : m_root(projectDir.isEmpty() ? QString() : cleanAbsolute(projectDir))
    , m_ownProjectFile(SiblingProjectFiles::openProjectFile())
{
    for (const QString& used : usedPaths) {
        if (used.isEmpty())
            continue;
        m_used << cleanAbsolute(used);
        // Empty when nothing exists at the used path; such a path is then compared as written
        // only.
        const QString resolved = QFileInfo(used).canonicalFilePath();
        if (!resolved.isEmpty())
            m_usedResolved << resolved;
    }
    // Sorted, so each check finds what it asks for without walking them all.
    std::sort(m_used.begin(), m_used.end());
    std::sort(m_usedResolved.begin(), m_usedResolved.end());
}

// The order of the tests decides the verdict: a used path behind a linked folder is ThroughLink,
// not StillUsed. A path where nothing exists yet can be Open, which lets mayOverwrite() allow a
// new file.
ProjectContentDoor::Verdict ProjectContentDoor::check(const QString& path) const
{
    if (m_root.isEmpty() || path.isEmpty())
        return Outside;
    const QString target = cleanAbsolute(path);
    // The closing slash keeps a neighbour out: with the root "/p", "/p2/a" does not start with
    // "/p/".
    const QString prefix = m_root + QLatin1Char('/');
    if (!target.startsWith(prefix) || target.size() <= prefix.size())
        return Outside;
    // The project folder itself may be a link; nothing below it may be.
    const QStringList steps = target.mid(prefix.size()).split(QLatin1Char('/'));
    QString walked = m_root;
    // Stops before the last step; a link there is reported as LinkAtPath at the end.
    for (int i = 0; i + 1 < steps.size(); ++i) {
        walked += QLatin1Char('/') + steps.at(i);
        if (QFileInfo(walked).isSymLink())
            return ThroughLink;
    }
    // For the project's own uses, only the path itself and what lies below it count. A stray file
    // in a used folder is not held back by that folder, unlike in isListedElsewhere().
    if (holdsPathOrBelow(m_used, target))
        return StillUsed;
    if (isListedElsewhere(target))
        return StillUsed;
    // What the path itself is, its own link not followed: removing a link
    // takes nothing it leads to.
    const QFileInfo targetInfo(target);
    const QString resolvedParent = QFileInfo(targetInfo.absolutePath()).canonicalFilePath();
    if (!resolvedParent.isEmpty()) {
        // Only the parent is resolved and the name put back as it is. If "Scene/7" is reached
        // through a link elsewhere in the project, its real path still matches here.
        const QString resolved = resolvedParent + QLatin1Char('/') + targetInfo.fileName();
        if (holdsPathOrBelow(m_usedResolved, resolved))
            return StillUsed;
    }
    return targetInfo.isSymLink() ? LinkAtPath : Open;
}

// Fills mutable members from const methods without a lock, so one object must not be questioned
// from two threads at once. The listed paths arrive sorted, which the binary searches rely on.
void ProjectContentDoor::readOthers() const
{
    if (m_listedElsewhereRead)
        return;
    SiblingProjectFiles::Listing listing = SiblingProjectFiles::listedPaths(m_root, m_ownProjectFile);
    m_listedElsewhere.swap(listing.paths);
    m_unreadableElsewhere.swap(listing.unreadable);
    m_listedElsewhereRead = true;
}

bool ProjectContentDoor::hasUnreadableProjectFile() const
{
    if (m_root.isEmpty())
        return false;
    readOthers();
    return !m_unreadableElsewhere.isEmpty();
}

bool ProjectContentDoor::isNamedByAnotherProjectFile(const QString& path) const
{
    if (m_root.isEmpty() || path.isEmpty())
        return false;
    return isListedElsewhere(cleanAbsolute(path));
}

QStringList ProjectContentDoor::namesInsideNamedElsewhere(const QString& folder) const
{
    QStringList names;
    if (m_root.isEmpty() || folder.isEmpty())
        return names;
    readOthers();
    const QString below = cleanAbsolute(folder) + QLatin1Char('/');
    // Entries below the folder stand together in the sorted list, so the walk ends at the first
    // one that does not start with it.
    for (auto it = std::lower_bound(m_listedElsewhere.cbegin(), m_listedElsewhere.cend(), below);
         it != m_listedElsewhere.cend() && it->startsWith(below); ++it) {
        // The first step below the folder: for "Scene", the path "Scene/12/a.jpg" gives "12".
        const QString name = it->mid(below.size()).section(QLatin1Char('/'), 0, 0);
        if (!name.isEmpty() && (names.isEmpty() || names.last() != name))
            names << name;
    }
    // Comparing with the last name is not enough: "12", "12-b", "12/a.jpg" in sorted order give
    // 12, 12-b and 12 again.
    names.removeDuplicates();
    return names;
}

bool ProjectContentDoor::isListedElsewhere(const QString& target) const
{
    readOthers();
    // In order, the path itself and what lies below it come first from where it would stand.
    const auto from = std::lower_bound(m_listedElsewhere.cbegin(), m_listedElsewhere.cend(), target);
    if (from != m_listedElsewhere.cend() && *from == target) {
        qDebug() << "kept, another project file in the folder names it:" << target;
        return true;
    }
    const QString below = target + QLatin1Char('/');
    const auto inside = std::lower_bound(from, m_listedElsewhere.cend(), below);
    if (inside != m_listedElsewhere.cend() && inside->startsWith(below)) {
        qDebug() << "kept, another project file in the folder names what it holds:" << *inside;
        return true;
    }
    // A folder named whole, a scene's or a hotspot's, holds what it holds for that file.
    const QString prefix = m_root + QLatin1Char('/');
    // Goes up folder by folder and stops below the root. For "/p/Scene/7/a.jpg" with the root "/p"
    // it tries "/p/Scene/7", then "/p/Scene".
    for (int cut = target.lastIndexOf(QLatin1Char('/')); cut > prefix.size() - 1;
         cut = target.lastIndexOf(QLatin1Char('/'), cut - 1)) {
        const QString around = target.left(cut);
        if (std::binary_search(m_listedElsewhere.cbegin(), m_listedElsewhere.cend(), around)) {
            qDebug() << "kept, another project file in the folder names the folder around it:" << around;
            return true;
        }
    }
    return false;
}

// Reads the list that hasUnreadableProjectFile() has filled, so that must have been called first.
void ProjectContentDoor::tellWhyTrashed(const QString& whereInTrash) const
{
    for (const QString& file : qAsConst(m_unreadableElsewhere)) {
        if (!SiblingProjectFiles::firstNoticeOf(file))
            continue;
        UserReports::later(
            QCoreApplication::translate("ProjectManger",
                                        "\"%1\" in the project's folder cannot be read as a project file, so nobody "
                                        "can tell which files of the folder it needs. Until it can be read, nothing "
                                        "the program removes from the folder is deleted: it goes to the trash, %2.")
                .arg(QFileInfo(file).fileName(), QDir::toNativeSeparators(QFileInfo(whereInTrash).absolutePath())));
    }
}

namespace {

bool refused(ProjectContentDoor::Verdict verdict, const char* what, const QString& path)
{
    if (verdict == ProjectContentDoor::Open || verdict == ProjectContentDoor::LinkAtPath)
        return false;
    qWarning() << what << "refused," << verdictName(verdict) << ":" << path;
    return true;
}

} // namespace

// The check comes before the question of existence: a missing path that is still used is refused,
// not reported as gone.
bool ProjectContentDoor::remove(const QString& path) const
{
    const Verdict verdict = check(path);
    if (refused(verdict, "remove", path))
        return false;
    const QFileInfo info(cleanAbsolute(path));
    if (!isThere(info))
        return true;
    // An empty folder holds nothing another project could need, so it is deleted even while a
    // project file is unreadable. Hidden and system entries count as content.
    const bool emptyFolder = info.isDir() && !info.isSymLink()
        && QDir(info.filePath()).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // A link skips the trash as well, since removing it loses no content.
    if (verdict == Open && !emptyFolder && hasUnreadableProjectFile()) {
        QString where;
        if (!moveToTrash(path, &where))
            return false;
        tellWhyTrashed(where);
        return true;
    }
    if (info.isDir() && !info.isSymLink())
        return ZLVFileUtils::removeDirectory(info.filePath());
    return ZLVFileUtils::removeFile(info.filePath()); // a link goes, never what it leads to
}

// whereInTrash is set only when something really went to the trash, not for a missing path or a
// removed link.
bool ProjectContentDoor::moveToTrash(const QString& path, QString* whereInTrash) const
{
    const Verdict verdict = check(path);
    if (refused(verdict, "move to the trash", path))
        return false;
    const QFileInfo info(cleanAbsolute(path));
    if (!isThere(info))
        return true;
    if (verdict == LinkAtPath)
        return QFile::remove(info.filePath()); // what it leads to stays where it is
    QString where;
    if (!DesktopTrash::move(info.filePath(), &where))
        return false;
    if (whereInTrash)
        *whereInTrash = where;
    return true;
}
