#ifndef LOCALTOURSCRIPTS_H
#define LOCALTOURSCRIPTS_H

#include <QString>
#include <QStringList>

// Browsers let a page opened from the disk (file://) load scripts beside it,
// but neither read its files nor draw pictures read from files with WebGL.
// So that a published tour opens when its page is double-clicked, the
// configuration and the tiles the page shows are also written as scripts:
// Config/config.js sets zlvTourConfig to the text of Config/config.txt, and
// Scene/<id>/<level>/tiles.js files the level's tiles, as data addresses,
// under the script's own address in zlvTourTiles (the page loads a level's
// script once the visitor zooms in to it).
class LocalTourScripts
{
public:
    // Writes the scripts into the output folder; returns the problems, one
    // per script that could not be written.
    [[nodiscard]] static QStringList write(const QString& outDir);

private:
    [[nodiscard]] static QString writeConfigScript(const QString& outDir);
    [[nodiscard]] static QString writeTilesScript(const QString& levelFolder);
    [[nodiscard]] static bool writeText(const QString& path, const QByteArray& text);
};

#endif // LOCALTOURSCRIPTS_H
