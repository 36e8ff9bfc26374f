/*
 * Sets up the project record and settles its image naming from a scene folder's thumbnail. Once
 * known, the naming is returned without touching the disk.
 */
#include "projectrecord.h"

#include <QFileInfo>

// ProjectRecord::current() is defined by the project, which makes itself
// on first use.

ProjectRecord::ProjectRecord() : m_lookup(m_groups), m_deletePaths(m_deleteOnSave.queued()) {}

ProjectRecord::~ProjectRecord() = default;

int ProjectRecord::imageNamingFor(const QString& sceneFolder)
{
    if (m_imageNaming == ImageNamingUnknown && !sceneFolder.isEmpty()) {
        // Tested first, so a folder holding both files counts as new.
        if (QFileInfo(sceneFolder + QStringLiteral("/thumbnail.jpg")).isFile())
            m_imageNaming = ImageNamingNew;
        else if (QFileInfo(sceneFolder + QStringLiteral("/thumbail.jpg")).isFile())
            m_imageNaming = ImageNamingOld;
    }
    return m_imageNaming;
}
