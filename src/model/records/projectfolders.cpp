/*
 * Builds folder paths from the open project's directory, read again on each call, so they follow
 * the project. The config path alone ends in a slash; the others need one before a file name.
 * hotPointFile tries the application's folder, then the user's, then the project's, and the first
 * file found wins.
 */
#include "projectfolders.h"

#include "projectrecord.h"
#include "zlvfileutils.h"

#include <QFileInfo>

namespace {

QString projectFolder()
{
    return ProjectRecord::current()->m_projectDir;
}

} // namespace

QString ProjectFolders::getProjectHotPointPath()
{
    return projectFolder() + QStringLiteral("/HotPoint");
}

QString ProjectFolders::getProjectPdfPath()
{
    return projectFolder() + QStringLiteral("/PDF");
}

QString ProjectFolders::getProjectVideoPath()
{
    return projectFolder() + QStringLiteral("/Video");
}

QString ProjectFolders::getProjectConfigPath()
{
    return projectFolder() + QStringLiteral("/Config/");
}

QString ProjectFolders::hotPointFile(const QString& name)
{
    // A name read from a project file never leads out of the HotPoint folders.
    if (!ZLVFileUtils::isBareFileName(name))
        return QString();
    const QString relative = QStringLiteral("./HotPoint/") + name;
    if (QFileInfo(ZLVFileUtils::getAppHotPointPath() + QLatin1Char('/') + name).isFile())
        return relative;
    for (const QString& folder : {ZLVFileUtils::getUserHotPointPath(), getProjectHotPointPath()}) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    // Found nowhere, the name still yields the relative path, so a non-empty result does not prove
    // that the file exists.
    return relative;
}
