/*
 * Turns a parsed project document into a sorted list of the paths it uses inside its folder. The
 * collector first walks groups, scenes and hotspots by their known keys, building each path from a
 * fixed folder and the name found. It then sweeps every string value of the document for local
 * paths the keys did not cover. Everything ends in add(), which drops paths outside the folder and
 * keeps the first kind recorded for a path, so the keyed walk has to come first.
 */
#include "projectfileuses.h"

#include "contentfilenames.h"
#include "jsonfield.h"
#include "localvideocode.h"
#include "zlvfileutils.h"
#include "zlvjson.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QUrl>

#include <algorithm>

namespace {

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// Gathers the uses by the keys the groups, scenes and hotspots are written under.
class UseCollector
{
public:
    explicit UseCollector(const QString& projectDir)
        : m_root(cleanAbsolute(projectDir))
    {
    }

    void collect(const Json::Value& root)
    {
        const Json::Value& groups = JsonField::member(root, "groups");
        if (groups.isArray()) {
            for (const Json::Value& group : groups)
                collectGroup(group);
        }
        // Last, so that a path already found by its key keeps its precise kind instead of Other.
        sweep(root);
    }

    QList<ProjectFileUses::Use> uses() const
    {
        QList<ProjectFileUses::Use> all;
        all.reserve(m_uses.size());
        for (auto it = m_uses.cbegin(); it != m_uses.cend(); ++it)
            all.append({it.key(), it.value()});
        return all;
    }

private:
    using Kind = ProjectFileUses::Kind;

    void collectGroup(const Json::Value& group)
    {
        if (!group.isObject())
            return;
        addIn(QStringLiteral("Sound"), ContentFileNames::music(JsonField::toString(group, "back_music")),
              Kind::Music);
        addIn(QStringLiteral("Map"), JsonField::toString(group, "src"), Kind::FloorPlan);
        const Json::Value& scenes = JsonField::member(group, "scenesArr");
        if (!scenes.isArray())
            return;
        for (const Json::Value& scene : scenes)
            collectScene(scene);
    }

    // Without a positive whole id no folder can be named, but the scene's music and hotspots are
    // still collected.
    void collectScene(const Json::Value& scene)
    {
        if (!scene.isObject())
            return;
        const Json::Value& id = JsonField::member(scene, "sceneId");
        if (id.isIntegral() && id.asLargestInt() > 0) {
            const QString folder = QStringLiteral("Scene/") + QString::number(id.asLargestInt());
            // The folder is recorded as well as its files, so whatever else it holds counts as
            // used by a reader that treats folders whole.
            add(m_root + QLatin1Char('/') + folder, Kind::SceneFolder);
            addIn(folder, JsonField::toString(scene, "imageName"), Kind::Panorama);
            // The spelling of older projects where its pictures have it.
            const QString folderPath = m_root + QLatin1Char('/') + folder + QLatin1Char('/');
            // The old spelling is taken only when the old thumbnail exists and the new one does
            // not; with neither or both on disk, the new names are listed.
            const bool oldNaming = !QFileInfo::exists(folderPath + ContentFileNames::thumbnail(false))
                && QFileInfo::exists(folderPath + ContentFileNames::thumbnail(true));
            addIn(folder, ContentFileNames::preview(oldNaming), Kind::Preview);
            addIn(folder, ContentFileNames::thumbnail(oldNaming), Kind::Thumbnail);
            // Listed whether or not the tile folders exist yet.
            for (const char* level : {"1", "2", "3"})
                addIn(folder, QLatin1String(level), Kind::TileLevel);
        }
        addIn(QStringLiteral("Sound"), ContentFileNames::music(JsonField::toString(scene, "back_music")),
              Kind::Music);
        const Json::Value& hots = JsonField::member(scene, "hots");
        if (!hots.isArray())
            return;
        for (const Json::Value& hot : hots)
            collectHotspot(hot);
    }

    // For the root "/p", a hotspot with id 5 and an image "a.jpg" gives "/p/Photo/5" and
    // "/p/Photo/5/a.jpg". Unlike a scene id, zero or a negative number is accepted here.
    void collectHotspot(const Json::Value& hot)
    {
        if (!hot.isObject())
            return;
        const Json::Value& id = JsonField::member(hot, "hotpint_id");
        if (id.isIntegral()) {
            const QString photos = QStringLiteral("Photo/") + QString::number(id.asLargestInt());
            add(m_root + QLatin1Char('/') + photos, Kind::PhotoFolder);
            const Json::Value& images = JsonField::member(hot, "hotpint_image");
            if (images.isArray()) {
                for (const Json::Value& image : images)
                    addIn(photos, JsonField::toString(image, "src"), Kind::Photo);
            }
        }
        // A bare document name lies in the PDF folder; a path is swept below.
        addIn(QStringLiteral("PDF"), JsonField::toString(hot, "hotpint_vedio_link"), Kind::Pdf);
        const QString video = LocalVideoCode::pathIn(JsonField::toString(hot, "hotpint_code"));
        if (!video.isEmpty()) {
            // Both places are recorded. With the root "/p", a code naming "/old/Video/a.mp4" is
            // dropped by this call as outside, and the next one adds "/p/Video/a.mp4".
            add(video, Kind::Video);
            // The video of a project that was moved is looked for in its Video folder.
            addIn(QStringLiteral("Video"), QFileInfo(video).fileName(), Kind::Video);
        }
        addIn(QStringLiteral("HotPoint"), JsonField::toString(hot, "pic"), Kind::Icon);
        addIn(QStringLiteral("HotPoint"), JsonField::toString(hot, "active"), Kind::Icon);
    }

    // Any text of the document that is a local path or file URL into the folder.
    void sweep(const Json::Value& value)
    {
        if (value.isArray() || value.isObject()) {
            // For an object this visits the member values; the key names themselves are not
            // examined.
            for (const Json::Value& item : value)
                sweep(item);
            return;
        }
        if (!value.isString())
            return;
        const QString text = ZLVJson::toQString(value);
        // A file URL that is not local yields an empty path, which add() ignores.
        if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            add(QUrl(text).toLocalFile(), Kind::Other);
        else if (text.startsWith(QLatin1String("./")))
            add(m_root + text.mid(1), Kind::Other);
        else if (QDir::isAbsolutePath(text))
            add(text, Kind::Other);
    }

    void addIn(const QString& folder, const QString& name, Kind kind)
    {
        if (ZLVFileUtils::isBareFileName(name))
            add(m_root + QLatin1Char('/') + folder + QLatin1Char('/') + name, kind);
    }

    // The first kind found for a path stays: the keys say more than the sweep.
    void add(const QString& path, Kind kind)
    {
        if (path.isEmpty())
            return;
        // Cleaned before the comparison, so that a path climbing out with ".." is seen as outside.
        // The root itself is never recorded, as it lacks the slash the test asks for.
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
        if (clean.startsWith(m_root + QLatin1Char('/')) && !m_uses.contains(clean))
            m_uses.insert(clean, kind);
    }

    QString m_root;
    QMap<QString, Kind> m_uses; // sorted by path
};

} // namespace

QList<ProjectFileUses::Use> ProjectFileUses::of(const Json::Value& root, const QString& projectDir)
{
    UseCollector collector(projectDir);
    collector.collect(root);
    return collector.uses();
}

// Keeps the map's order, which lets SiblingProjectFiles skip sorting when a single file is listed.
QStringList ProjectFileUses::pathsOf(const Json::Value& root, const QString& projectDir)
{
    QStringList paths;
    for (const Use& use : of(root, projectDir))
        paths << use.path;
    return paths;
}
