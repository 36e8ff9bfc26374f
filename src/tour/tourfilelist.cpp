/*
 * Works out which single files a publish needs from a built configuration. The JSON is walked
 * recursively: strings that resolve to a path in the tour are taken as they are, while tile names
 * are computed from the sizes in the block models. The resulting paths then serve as a filter that
 * breaks project folders in a publish list into files. Whether a named file exists is not checked
 * here.
 */
#include "tourfilelist.h"

#include "fileaddress.h"
#include "tilegeometry.h"

#include <QDir>
#include <QSet>

namespace {

// "./Scene/7/preview.jpg" as "/Scene/7/preview.jpg", names decoded; empty
// for anything that is no file inside the tour.
QString tourPath(const QString& address)
{
    const QString relative = FileAddress::pathInTour(address);
    const QStringList steps = relative.split(QLatin1Char('/'));
    // Tested before cleanPath(), which would fold ".." away unseen. Whole steps are compared, so
    // "a..b.jpg" passes.
    if (relative.isEmpty() || relative.contains(QLatin1Char('\\')) || steps.contains(QStringLiteral("..")))
        return QString();
    return QLatin1Char('/') + QDir::cleanPath(relative);
}

int intOr(const Json::Value& value, int fallback)
{
    // A missing key reads as null, which is no int and gives the fallback; asInt() on a string
    // would throw.
    return value.isInt() ? value.asInt() : fallback;
}

void addLevelTiles(const Json::Value& level, int tileWidth, int tileHeight, QStringList* named)
{
    if (!level.isObject() || !level["fileBlockDir"].isString())
        return;
    const QString folder = tourPath(QString::fromStdString(level["fileBlockDir"].asString()));
    if (folder.isEmpty())
        return;
    // A level without a size counts as 0 x 0 and adds no tiles.
    const QStringList tiles =
        TourFileList::tileNames(intOr(level["sceneWidth"], 0), intOr(level["sceneHeight"], 0), tileWidth, tileHeight);
    for (const QString& tile : tiles)
        named->append(folder + QLatin1Char('/') + tile);
}

// Level one, and every level above it the model names.
void addTiles(const Json::Value& block, QStringList* named)
{
    if (!block.isObject())
        return;
    // The upper levels are cut with this tile size too; one of their own is not read.
    const int tileWidth = intOr(block["fileBlockWidth"], TileGeometry::kTileWidth);
    const int tileHeight = intOr(block["fileBlockHeight"], TileGeometry::kTileHeight);
    addLevelTiles(block, tileWidth, tileHeight, named);
    if (block["levels"].isArray()) {
        for (const Json::Value& level : block["levels"])
            addLevelTiles(level, tileWidth, tileHeight, named);
    }
}

void collect(const Json::Value& value, QStringList* named)
{
    if (value.isString()) {
        const QString path = tourPath(QString::fromStdString(value.asString()));
        if (!path.isEmpty())
            named->append(path);
    } else if (value.isArray()) {
        for (const Json::Value& item : value)
            collect(item, named);
    } else if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            // Kept out of the general walk, which would list the string in "fileBlockDir", a
            // folder, as if it were a file.
            if (key == "sceneBlockModel")
                addTiles(value[key], named);
            else
                collect(value[key], named);
        }
    }
}

} // namespace

QStringList TourFileList::namedPaths(const Json::Value& config)
{
    QStringList named;
    collect(config, &named);
    named.removeDuplicates();
    return named;
}

QStringList TourFileList::tileNames(int width, int height, int tileWidth, int tileHeight)
{
    if (width <= 0 || height <= 0 || tileWidth <= 0 || tileHeight <= 0)
        return QStringList();
    if (width < 2 * tileWidth)
        return {QStringLiteral("1_1.jpg")};
    // Rounded up, so a partly filled last tile counts: 1100 x 600 in tiles of 512 x 512 gives 3
    // columns and 2 rows, 0_0.jpg to 1_2.jpg.
    const int cols = (width + tileWidth - 1) / tileWidth;
    const int rows = (height + tileHeight - 1) / tileHeight;
    QStringList names;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            names << QStringLiteral("%1_%2.jpg").arg(row).arg(col);
    }
    return names;
}

PublishFiles TourFileList::fileByFile(const PublishFiles& listed, const QStringList& named, const QString& projectDir)
{
    const QString projectPrefix = QDir::cleanPath(projectDir) + QLatin1Char('/');
    PublishFiles files;
    QSet<QString> targets;
    const auto add = [&files, &targets](const QString& source, const QString& target) {
        // The first source listed for a target wins.
        if (!targets.contains(target)) {
            targets.insert(target);
            files.addFile(source, target);
        }
    };
    for (int i = 0; i < listed.sources().size(); ++i) {
        const QString source = listed.sources().at(i);
        const QString target = listed.targets().at(i);
        // The closing slash keeps "/Scene/7" from matching "/Scene/70/a.jpg".
        const QString folder = QDir::cleanPath(target) + QLatin1Char('/');
        const bool inProject = QDir::cleanPath(source).startsWith(projectPrefix);
        QStringList inside;
        for (const QString& path : named) {
            if (path.startsWith(folder))
                inside << path;
        }
        // An entry that is itself a file ends up here, as no path lies below it.
        if (!inProject || inside.isEmpty()) {
            add(source, target);
            continue;
        }
        const QString sourceFolder = QDir::cleanPath(source) + QLatin1Char('/');
        // With source "/p/Scene/7" and target "/Scene/7", the path "/Scene/7/a.jpg" is taken from
        // "/p/Scene/7/a.jpg".
        for (const QString& path : qAsConst(inside))
            add(sourceFolder + path.mid(folder.size()), path);
    }
    return files;
}
