#ifndef CHECKEDFILEWRITER_H
#define CHECKEDFILEWRITER_H

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class QImage;

// The one way a whole file is written: the new content lands in full or the
// old file stays as it was. Every write and the final flush are checked
// before the new file replaces the old one; QSaveFile::commit() alone can
// report success when its last buffered bytes never reached a full disk.
//
// On failure *error (when given) holds the reason, in the system's words
// (a full disk, no permission, a size limit), and nothing at path changed.
class CheckedFileWriter
{
public:
    CheckedFileWriter() = delete;

    [[nodiscard]] static bool write(const QString& path, const QByteArray& data, QString* error = nullptr);
    [[nodiscard]] static bool write(const QString& path, const char* data, qint64 size, QString* error = nullptr);
    // Encodes the picture in memory first, so a failed encoding touches
    // nothing. format: "JPG", "PNG", ...; quality as QImage::save.
    [[nodiscard]] static bool writeImage(const QString& path, const QImage& image, const char* format,
                                         int quality = -1, QString* error = nullptr);
    // For content produced in pieces: fill writes into the device it is
    // given and returns false to give up (the old file then stays).
    [[nodiscard]] static bool writeWith(const QString& path, const std::function<bool(QIODevice&)>& fill,
                                        QString* error = nullptr);
};

#endif // CHECKEDFILEWRITER_H
