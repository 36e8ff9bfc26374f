/*
 * Copies a fixed choice of the player's entries into the tour's folder and collects error texts
 * instead of stopping at the first. copy() goes through the player folder once; index.html passes
 * through writeMainPage(), which rewrites it line by line, and the other chosen entries are copied
 * as they are. The public fields must be set before copy() is called, since they decide the page's
 * name, title, language and readme.
 */
#include "tourplayercopier.h"

#include "checkedfilewriter.h"
#include "zlvfileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtDebug>

namespace {

// The context must be the one named in the QT_TRANSLATE_NOOP marks below, or the translation is
// not found.
QString trWorker(const char* text)
{
    return QCoreApplication::translate("ThreadObject", text);
}

} // namespace

QString TourPlayerCopier::readmeName() const
{
    if (m_edition == 1)
        return QStringLiteral("readme.html");
    return QStringLiteral("readme_%1.html").arg(m_languageCode);
}

QString TourPlayerCopier::pageLanguage() const
{
    // The program's codes are not language tags, so "cn" and "jp" are mapped; any other code, an
    // empty one included, gives "en".
    if (m_languageCode == QLatin1String("cn"))
        return QStringLiteral("zh-CN");
    if (m_languageCode == QLatin1String("jp"))
        return QStringLiteral("ja");
    return QStringLiteral("en");
}

QString TourPlayerCopier::rewriteMainPageLine(const QString& line) const
{
    QString out = line;
    // The page's language: the tour says what to do in it when it must.
    if (out.contains(QLatin1String("<html lang=\"en\">")))
        out.replace(QLatin1String("lang=\"en\""), QStringLiteral("lang=\"%1\"").arg(pageLanguage()));
    // The title goes in front of whatever text follows the tag on that line. Escaping keeps a "<"
    // or "&" in it from being read as markup.
    if (out.contains(QLatin1String("<title>"), Qt::CaseInsensitive))
        out.replace(QLatin1String("<title>"), QStringLiteral("<title>") + m_title.toHtmlEscaped());
    // The link must lead to the file copy() takes under readmeName(): with code "jp",
    // "./readme.html" becomes "./readme_jp.html".
    if (m_edition != 1 && out.contains(QLatin1String("./readme.html"), Qt::CaseInsensitive))
        out.replace(QLatin1String("readme"), QStringLiteral("readme_") + m_languageCode);
    return out;
}

QString TourPlayerCopier::writeMainPage(const QString& source, const QString& outDir) const
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "%1 could not be opened")).arg(source);

    QTextStream reader(&in);
    reader.setCodec("UTF-8");
    QString page;
    // readLine() drops the line end, so each line gets a newline here, the last one too. The page
    // is built whole in memory, and the target is written in one call.
    while (!reader.atEnd())
        page += rewriteMainPageLine(reader.readLine()) + QLatin1Char('\n');
    const QString target = outDir + QLatin1Char('/') + m_outputName + QStringLiteral(".html");
    QString reason;
    if (!CheckedFileWriter::write(target, page.toUtf8(), &reason))
        return trWorker(QT_TRANSLATE_NOOP("ThreadObject", "%1 could not be written: %2")).arg(target, reason);
    return QString();
}

QStringList TourPlayerCopier::copy(const QString& playerDir, const QString& outDir) const
{
    QStringList errors;
    const QString readme = readmeName();
    // Everything in the folder is listed, but an entry whose name matches none of the branches
    // below is passed over without a message.
    const QFileInfoList entries = QDir(playerDir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String("index.html")) {
            // A name that fails this check costs only the main page; the loop goes on with the
            // other entries.
            if (!ZLVFileUtils::isBareFileName(m_outputName)) {
                errors << trWorker(QT_TRANSLATE_NOOP("ThreadObject", "issue File name: %1 is empty!")).arg(m_outputName);
                continue;
            }
            const QString error = writeMainPage(entry.filePath(), outDir);
            if (!error.isEmpty())
                errors << error;
        } else if (name == readme || name == QLatin1String("video.html")) {
            if (!ZLVFileUtils::copyFile(entry.filePath(), outDir + QLatin1Char('/') + name, true))
                errors << entry.filePath() + trWorker(QT_TRANSLATE_NOOP("ThreadObject", " copy failed"));
        } else if (name == QLatin1String("assets") && entry.isDir()) {
            if (!ZLVFileUtils::copyPath(entry.filePath(), outDir + QStringLiteral("/assets")))
                errors << entry.filePath() + trWorker(QT_TRANSLATE_NOOP("ThreadObject", " copy failed"));
        }
    }
    // Without them the tour has no page to open, whatever else was written.
    if (!QFileInfo(playerDir + QStringLiteral("/index.html")).isFile()
        || !QFileInfo(playerDir + QStringLiteral("/assets")).isDir())
        errors << trWorker(QT_TRANSLATE_NOOP("ThreadObject", "The player's pages are missing from %1; reinstall the program."))
                      .arg(QDir::toNativeSeparators(playerDir));
    return errors;
}
