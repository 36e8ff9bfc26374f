/*
 * Decides which folder a publish run writes to, how the project's settings store it, and whether
 * it may be replaced. The containment checks all go through isSameOrInside, which compares
 * normalised paths, so "..", links and relative spellings are resolved before anything is judged.
 * The functions change nothing on disk, but their answers depend on which paths and links exist at
 * the time of the call.
 */
#include "publishpathrules.h"

#include "zlvfileutils.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Blanks alone count as empty; any other text is returned untrimmed.
QString PublishPathRules::publishFolder(const QString& typed, const QString& projectDir)
{
    if (!typed.trimmed().isEmpty())
        return typed;
    return projectDir + QStringLiteral("/Output");
}

// With the project in /p, "/p/Output" is stored as "./Output" and "/p" itself as "./". The leading
// "./" is the mark by which folderFromStored knows a folder to be joined to the project again;
// without it the text would be taken as it stands.
QString PublishPathRules::storedFolder(const QString& folder, const QString& projectDir)
{
    if (folder.isEmpty() || projectDir.isEmpty() || !QDir::isAbsolutePath(QDir::fromNativeSeparators(folder))
        || !isSameOrInside(folder, projectDir))
        return folder;
    const QString relative = QDir(normalised(projectDir)).relativeFilePath(normalised(folder));
    return relative == QLatin1String(".") ? QStringLiteral("./") : QStringLiteral("./") + relative;
}

QString PublishPathRules::folderFromStored(const QString& stored, const QString& projectDir)
{
    const QString path = QDir::fromNativeSeparators(stored);
    if (projectDir.isEmpty() || !(path == QLatin1String(".") || path.startsWith(QLatin1String("./"))))
        return stored;
    return QDir::cleanPath(projectDir + QLatin1Char('/') + path);
}

// canonicalFilePath gives nothing for a path that does not exist, so the end is taken off until an
// existing part is left, and put back after its links are resolved. If /srv/link points to /data,
// "/srv/link/new/a" becomes "/data/new/a".
QString PublishPathRules::normalised(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // Resolve links of the part that exists; the rest is kept as written.
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) {
            existing = QStringLiteral("/");
            break;
        }
        missing.prepend(existing.mid(slash + 1));
        existing = existing.left(slash);
    }
    QString result = QFileInfo(existing).canonicalFilePath();
    if (result.isEmpty())
        result = existing;
    for (const QString& part : qAsConst(missing))
        result += (result.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return QDir::cleanPath(result);
}

bool PublishPathRules::isSameOrInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString p = normalised(path);
    const QString f = normalised(folder);
    if (p == f)
        return true;
    // The root already ends with a slash; a second one would make a prefix that no clean path
    // starts with.
    const QString prefix = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    return p.startsWith(prefix);
}

QString PublishPathRules::relativeFolderProblem(const QString& publishFolder)
{
    if (QDir::isAbsolutePath(QDir::fromNativeSeparators(publishFolder)))
        return QString();
    // Both values go into one arg call, so a "%2" typed in the folder name is not taken for a
    // placeholder.
    return tr("The publish folder \"%1\" must be a full path, such as \"%2\".")
        .arg(publishFolder, QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/') + publishFolder));
}

QString PublishPathRules::checkOutputFolder(const QString& publishFolder, const QString& outputName,
                                            const QString& projectDir, const QString& appDir)
{
    // Checked first, because the name is joined to the folder below and must not lead elsewhere.
    if (!ZLVFileUtils::isBareFileName(outputName))
        return tr("The output name \"%1\" must be a plain folder name.").arg(outputName);
    if (publishFolder.trimmed().isEmpty())
        return tr("The publish folder is not set.");
    const QString relative = relativeFolderProblem(publishFolder);
    if (!relative.isEmpty())
        return relative;

    const QString out = publishFolder + QLatin1Char('/') + outputName;
    // Asks whether the project lies in the output folder, not the reverse: an output folder inside
    // the project is allowed.
    if (!projectDir.isEmpty() && isSameOrInside(projectDir, out))
        return tr("The output folder \"%1\" holds the project; choose another folder.").arg(out);
    if (!appDir.isEmpty() && isSameOrInside(appDir, out))
        return tr("The output folder \"%1\" holds the application; choose another folder.").arg(out);
    return QString();
}

// The target is normalised before the comparison, so a relative path with ".." or through a link
// is judged by where it ends. The root itself is refused separately, since isSameOrInside accepts
// it.
QString PublishPathRules::destinationInside(const QString& outDir, const QString& relative)
{
    const QString root = normalised(outDir);
    const QString target = normalised(outDir + QLatin1Char('/') + relative);
    if (root.isEmpty() || target == root || !isSameOrInside(target, root))
        return QString();
    return target;
}
