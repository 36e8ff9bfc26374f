#ifndef LOCALVIDEOCODE_H
#define LOCALVIDEOCODE_H

#include <QString>

// The code of a local video hotspot: an iframe naming the file, or for a
// panoramic video the file's URL.
namespace LocalVideoCode {

QString build(const QString& path, bool panoramic);
// The path inside the code (blanks restored), or empty when it names no
// ".mp4" file. Letter case does not matter.
QString pathIn(const QString& code);
// The code with its path replaced by address (written as it is given).
QString withAddress(const QString& code, const QString& address);
// The code with its path moved into videoFolder (the project may have
// been moved); newPath receives the new path, empty when none was found.
QString moveTo(const QString& code, const QString& videoFolder, QString* newPath);

} // namespace LocalVideoCode

#endif // LOCALVIDEOCODE_H
