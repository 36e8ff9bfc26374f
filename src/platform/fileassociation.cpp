/*
 * Ties ".zlv" files to the program by writing a MIME package, which defines the type, and a
 * desktop entry, which claims it. write() runs the steps in order: it removes the earlier two
 * files, installs the icons, writes the entry with the icon name it got back, then the MIME
 * package, and last has the desktop's caches rebuilt. The application name runs through the file
 * names, so the same name must be used to replace an association.
 */
#include "fileassociation.h"

#include "checkedfilewriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

// Goes into both files, which must agree on it for the entry to be found for the type.
QString FileAssociation::mimeType()
{
    return QStringLiteral("application/x-zelvano-project");
}

QString FileAssociation::description()
{
    return QStringLiteral("ZLV project file");
}

QString FileAssociation::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString FileAssociation::mimePackagePath(const QString& appName)
{
    return dataFolder() + QStringLiteral("/mime/packages/") + appName + QStringLiteral(".xml");
}

QString FileAssociation::desktopEntryPath(const QString& appName)
{
    return dataFolder() + QStringLiteral("/applications/") + appName + QStringLiteral(".desktop");
}

QByteArray FileAssociation::mimePackageText()
{
    QByteArray text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    text += "  <mime-type type=\"" + mimeType().toUtf8() + "\">\n";
    text += "    <comment>" + description().toUtf8() + "</comment>\n";
    text += "    <glob pattern=\"*.zlv\" case-sensitive=\"false\"/>\n";
    text += "  </mime-type>\n";
    text += "</mime-info>\n";
    return text;
}

namespace {

// Quotes one argument of a desktop entry's Exec key (freedesktop rules:
// double quotes, with ", `, $ and \ escaped; the key's own escaping doubles
// every backslash once more).
QByteArray quotedExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Must follow the loop, so that the escapes added there are doubled too: "a$b" becomes "a\$b",
    // then "a\\$b", and a single backslash ends as four. A percent sign is doubled because Exec
    // reads it as the start of a field code.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return '"' + quoted.toUtf8() + '"';
}

// Keeps a value on one line.
QByteArray singleLine(const QString& value)
{
    // A line break inside the value would start a new line of the entry, read as a key of its own.
    QString line = value;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line.toUtf8();
}

} // namespace

QByteArray FileAssociation::desktopEntryText(const QString& appName, const QString& executablePath,
                                             const QString& iconName)
{
    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + singleLine(appName) + "\n";
    text += "Comment=" + description().toUtf8() + "\n";
    // The desktop puts the opened file in place of %f, which stays outside the quotes because
    // field codes do not belong in a quoted argument.
    text += "Exec=" + quotedExecArgument(executablePath) + " %f\n";
    const QString icon = iconName.isEmpty()
        ? QFileInfo(executablePath).absolutePath() + QStringLiteral("/skin/image/Zelvano.png") : iconName;
    text += "Icon=" + singleLine(icon) + "\n";
    text += "MimeType=" + mimeType().toUtf8() + ";\n";
    text += "Terminal=false\n";
    text += "NoDisplay=true\n";
    return text;
}

bool FileAssociation::write(const QString& appName, const QString& executablePath)
{
    // The name becomes a file name under the data folder; a slash would lead into another folder
    // and a leading dot would hide the file.
    if (appName.isEmpty() || appName.contains(QLatin1Char('/')) || appName.startsWith(QLatin1Char('.'))) {
        qWarning() << "FileAssociation: unusable application name" << appName;
        return false;
    }
    const QString mimePath = mimePackagePath(appName);
    const QString desktopPath = desktopEntryPath(appName);
    // An earlier association of this program goes first, whatever it said.
    QFile::remove(mimePath);
    QFile::remove(desktopPath);

    // Comes before the entry, which names the icon. Missing icons do not fail the call. A failed
    // desktop entry keeps the MIME package from being written, and the earlier files are not
    // brought back.
    const QString icon = installIcons(appName, executablePath);
    const bool written = writeFile(desktopPath, desktopEntryText(appName, executablePath, icon))
        && writeFile(mimePath, mimePackageText());
    if (written)
        refreshDesktopDatabases();
    return written;
}

QString FileAssociation::iconPath(const QString& appName, int size)
{
    // Size 48 gives "48x48". The lowercase name must match the one installIcons returns, or the
    // entry's icon is not found.
    return dataFolder() + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) + appName.toLower()
        + QStringLiteral(".png");
}

QString FileAssociation::installIcons(const QString& appName, const QString& executablePath)
{
    // The desktop picks the size it needs from the icon theme's folders.
    const QString source = QFileInfo(executablePath).absolutePath() + QStringLiteral("/skin/image/appicon/%1.png");
    int installed = 0;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QFile picture(source.arg(size));
        if (!picture.open(QIODevice::ReadOnly))
            continue;
        if (writeFile(iconPath(appName, size), picture.readAll()))
            ++installed;
    }
    // One size written is enough to use the theme name; the empty result makes desktopEntryText
    // fall back to the picture's path.
    return installed > 0 ? appName.toLower() : QString();
}

bool FileAssociation::writeFile(const QString& path, const QByteArray& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning() << "FileAssociation: cannot make the folder of" << path;
        return false;
    }
    QString cause;
    if (!CheckedFileWriter::write(path, text, &cause)) {
        qWarning() << "FileAssociation: cannot write" << path << cause;
        return false;
    }
    return true;
}

void FileAssociation::refreshDesktopDatabases()
{
    // The desktop reads the caches these tools build; without them the files
    // take effect the next time the caches are rebuilt.
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    // Started detached, so write() does not wait and its result says nothing of this step. The
    // tool takes the mime folder, not the packages folder inside it.
    if (!mimeTool.isEmpty())
        QProcess::startDetached(mimeTool, {dataFolder() + QStringLiteral("/mime")});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        QProcess::startDetached(desktopTool, {dataFolder() + QStringLiteral("/applications")});
}
