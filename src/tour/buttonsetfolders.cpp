/*
 * Works out the paths of a button set from its id, choosing between the user's and the program's
 * home by looking at the disk on each call. homeOf makes the choice, and folderOf and previewOf
 * both build on it, so a set's folder and preview come from the same home.
 */
#include "buttonsetfolders.h"

#include <QFileInfo>

ButtonSetFolders::ButtonSetFolders(const QString& programFolder, const QString& userFolder)
    : m_programFolder(programFolder)
    , m_userFolder(userFolder)
{
    // "/data/" becomes "/data", but a lone "/" is kept.
    while (m_userFolder.endsWith(QLatin1Char('/')) && m_userFolder.size() > 1)
        m_userFolder.chop(1);
}

QString ButtonSetFolders::folderIn(const QString& home, int setId)
{
    // The 0 is literal, not padding: id 0 gives btn01 and id 9 gives btn010.
    return home + QStringLiteral("/Custom/btn/btn0%1").arg(setId + 1);
}

QString ButtonSetFolders::homeOf(int setId) const
{
    if (!QFileInfo(folderIn(m_userFolder, setId)).isDir() && QFileInfo(folderIn(m_programFolder, setId)).isDir())
        return m_programFolder;
    return m_userFolder;
}

QString ButtonSetFolders::folderOf(int setId) const
{
    return folderIn(homeOf(setId), setId);
}

QString ButtonSetFolders::previewOf(int setId) const
{
    return homeOf(setId) + QStringLiteral("/Custom/btn/btnStyle0%1.png").arg(setId + 1);
}

bool ButtonSetFolders::isTaken(int setId) const
{
    for (const QString& home : {m_userFolder, m_programFolder}) {
        const QString preview = home + QStringLiteral("/Custom/btn/btnStyle0%1.png").arg(setId + 1);
        // Unlike homeOf, a plain file of that name counts too, and so does a preview without its
        // folder.
        if (QFileInfo::exists(folderIn(home, setId)) || QFileInfo::exists(preview))
            return true;
    }
    return false;
}

QString ButtonSetFolders::importRoot() const
{
    return m_userFolder + QStringLiteral("/Custom/btn");
}
