#include "localtourscripts.h"

#include "pagescript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    for (const QFileInfo& scene : scenes) {
        const QString level = scene.absoluteFilePath() + QStringLiteral("/1");
        if (!QFileInfo(level).isDir())
            continue;
        const QString tilesProblem = writeTilesScript(level);
        if (!tilesProblem.isEmpty())
            problems << tilesProblem;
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
    for (const QFileInfo& tile : tiles) {
        QFile file(tile.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "%1 could not be read.")).arg(QDir::toNativeSeparators(tile.absoluteFilePath()));
        script += stringLiteral(tile.fileName()) + ": \"data:image/jpeg;base64," + file.readAll().toBase64() + "\",\n";
    }
    script += "};\n";
    const QString target = levelFolder + QStringLiteral("/tiles.js");
    if (!writeText(target, script))
        return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "%1 could not be written.")).arg(QDir::toNativeSeparators(target));
    return QString();
}

bool LocalTourScripts::writeText(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}
