#include "localtourscripts.h"

#include "pagescript.h"
#include "tilegeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <functional>
#include <limits>

namespace {

QString trWorker(const char* text)
{
    return QCoreApplication::translate("ThreadObject", text);
}

// text as a JavaScript string literal.
QByteArray stringLiteral(const QString& text)
{
    return '"' + PageScript::quoted(text).toUtf8() + '"';
}

} // namespace

QStringList LocalTourScripts::write(const QString& outDir)
{
    QStringList problems;
    const QString configProblem = writeConfigScript(outDir);
    if (!configProblem.isEmpty())
        problems << configProblem;
    const QFileInfoList scenes =
        QDir(outDir + QStringLiteral("/Scene")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QStringList levels;
    for (const QFileInfo& scene : scenes) {
        for (int number = 1; number <= TileGeometry::kMaxLevels; ++number) {
            const QString level = scene.absoluteFilePath() + QLatin1Char('/') + QString::number(number);
            if (QFileInfo(level).isDir())
                levels << level;
        }
    }
    // Each scene's script is read from and written to its own folder: they
    // are made side by side.
    const std::function<QString(const QString&)> writeScript = &LocalTourScripts::writeTilesScript;
    for (const QString& problem : QtConcurrent::blockingMapped<QStringList>(levels, writeScript)) {
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

QString LocalTourScripts::writeConfigScript(const QString& outDir)
{
    QFile config(outDir + QStringLiteral("/Config/config.txt"));
    if (!config.exists())
        return QString(); // a tour without its configuration shows nothing either way
    if (!config.open(QIODevice::ReadOnly))
        return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "Config/config.txt could not be read."));
    const QByteArray script = "window.zlvTourConfig = " + stringLiteral(QString::fromUtf8(config.readAll())) + ";\n";
    if (!writeText(outDir + QStringLiteral("/Config/config.js"), script))
        return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "Config/config.js could not be written."));
    return QString();
}

QString LocalTourScripts::writeTilesScript(const QString& levelFolder)
{
    QByteArray script = "(window.zlvTourTiles = window.zlvTourTiles || {})[document.currentScript.src] = {\n";
    const QFileInfoList tiles = QDir(levelFolder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    // The script holds every tile of the level a third larger: it is made
    // in one piece of memory, each part appended where it ends, and not
    // copied again for every tile (a level of a large tour is many megabytes).
    qint64 expected = script.size();
    for (const QFileInfo& tile : tiles)
        expected += (tile.size() + 2) / 3 * 4 + 2 * tile.fileName().size() + 64;
    script.reserve(int(qMin<qint64>(expected, std::numeric_limits<int>::max() / 2)));
    for (const QFileInfo& tile : tiles) {
        QFile file(tile.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "%1 could not be read.")).arg(QDir::toNativeSeparators(tile.absoluteFilePath()));
        script += stringLiteral(tile.fileName());
        script += ": \"data:image/jpeg;base64,";
        script += file.readAll().toBase64();
        script += "\",\n";
    }
    script += "};\n";
    const QString target = levelFolder + QStringLiteral("/tiles.js");
    if (!writeText(target, script))
        return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "%1 could not be written.")).arg(QDir::toNativeSeparators(target));
    return QString();
}

bool LocalTourScripts::writeText(const QString& path, const QByteArray& text)
{
    // The output folder is made anew by every run, so the scripts are not
    // forced to the disk one by one (tens of megabytes for a large tour);
    // one that cannot be written whole is removed.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush())
        return true;
    file.remove();
    return false;
}
