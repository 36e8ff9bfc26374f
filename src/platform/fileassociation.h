#ifndef FILEASSOCIATION_H
#define FILEASSOCIATION_H

#include <QString>

// Makes the desktop open project files (".zlv") with the program, for the
// current user only: a freedesktop MIME type for the extension and a desktop
// entry for the program, both under the user's data folder.
class FileAssociation
{
public:
    FileAssociation() = delete;

    static QString mimeType();            // "application/x-zelvano-project"
    static QString description();         // "ZLV project file"
    // <data folder>/mime/packages/<appName>.xml
    static QString mimePackagePath(const QString& appName);
    // <data folder>/applications/<appName>.desktop
    static QString desktopEntryPath(const QString& appName);

    // The texts written to the two files.
    static QByteArray mimePackageText();
    // iconName: an icon of the user's icon theme; empty names the program's
    // own picture by its path.
    static QByteArray desktopEntryText(const QString& appName, const QString& executablePath,
                                       const QString& iconName = QString());
    // <data folder>/icons/hicolor/<size>x<size>/apps/<appname>.png
    static QString iconPath(const QString& appName, int size);

    // Removes an earlier association of appName (both files) and writes it
    // anew for the executable, with the program's icon in every size that
    // lies beside it. False when a file could not be written.
    [[nodiscard]] static bool write(const QString& appName, const QString& executablePath);

private:
    static QString dataFolder();
    [[nodiscard]] static bool writeFile(const QString& path, const QByteArray& text);
    // The icon name for the desktop entry, or empty when no size was there.
    [[nodiscard]] static QString installIcons(const QString& appName, const QString& executablePath);
    static void refreshDesktopDatabases();
};

#endif // FILEASSOCIATION_H
