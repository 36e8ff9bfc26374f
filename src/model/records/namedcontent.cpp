/*
 * Records which files the project's scenes and hotspots name, then tells whether a path may be
 * removed. of() fills a table from content folder to full file paths, contentFolderOf reduces a
 * path to such a folder, and allowsRemoval looks it up and checks the disk. The table is a copy,
 * so later edits of the project do not reach it.
 */
#include "namedcontent.h"

#include "abstracthotspot.h"
#include "projectrecord.h"
#include "scenemanage.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool isThere(const QString& path)
{
    // exists() follows a link to its target, so a link whose target is gone counts as present only
    // through isSymLink().
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

NamedContent NamedContent::of(const ProjectRecord& project)
{
    NamedContent named;
    named.m_projectDir = project.m_projectDir;
    // Without a project folder the table stays empty, and allowsRemoval then agrees to every path.
    if (named.m_projectDir.isEmpty())
        return named;
    for (SceneManage* scene : project.lookup().allScenes(false)) {
        const QString folder = named.m_projectDir + QStringLiteral("/Scene/") + QString::number(scene->getSceneId());
        const SCENE_DATA* data = scene->getData();
        if (data && !data->imageName.isEmpty())
            named.m_namedByFolder[folder] << folder + QLatin1Char('/') + data->imageName;
        for (AbstractHotspot* hotspot : scene->getHotspots()) {
            const QStringList photos = hotspot->getPhotoList();
            if (photos.isEmpty())
                continue;
            const QString photoFolder =
                named.m_projectDir + QStringLiteral("/Photo/") + QString::number(hotspot->getId());
            QStringList& files = named.m_namedByFolder[photoFolder];
            for (const QString& photo : photos)
                files << photoFolder + QLatin1Char('/') + photo;
        }
    }
    return named;
}

QString NamedContent::contentFolderOf(const QString& path) const
{
    if (m_projectDir.isEmpty() || !path.startsWith(m_projectDir + QLatin1Char('/')))
        return QString();
    // "Scene/<id>", "Photo/<id>", anything inside them, or their swap's
    // work folder ".<id>.replacing" beside them.
    static const QRegularExpression pattern(
        QStringLiteral("\\A(Scene|Photo)/(?:\\.(\\d+)\\.replacing|(\\d+))(?:/.*)?\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    // "Scene/12", "Scene/12/a.jpg" and "Scene/.12.replacing" all lead to the folder "Scene/12";
    // "Scene/12b" does not match.
    const QRegularExpressionMatch match = pattern.match(path.mid(m_projectDir.size() + 1));
    if (!match.hasMatch())
        return QString();
    const QString id = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
    return m_projectDir + QLatin1Char('/') + match.captured(1) + QLatin1Char('/') + id;
}

bool NamedContent::allowsRemoval(const QString& path, QString* missing) const
{
    // A path outside the content folders gives an empty key, which the table never holds, so it
    // may go.
    const auto named = m_namedByFolder.constFind(contentFolderOf(path));
    if (named == m_namedByFolder.cend())
        return true;
    // One named file missing from disk is enough to refuse, also when path is the work folder,
    // since both share one key.
    for (const QString& file : *named) {
        if (!isThere(file)) {
            if (missing)
                *missing = file;
            return false;
        }
    }
    return true;
}
