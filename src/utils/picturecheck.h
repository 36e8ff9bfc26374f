#ifndef PICTURECHECK_H
#define PICTURECHECK_H

#include <QImage>
#include <QSize>
#include <QString>

// Every picture the program reads passes here first: its size is taken
// from the file's header and refused before anything is decoded when it is
// beyond what the program can hold, so that a small file claiming a huge
// size cannot take the machine's memory. JPEG files are also read through
// once, so that a truncated or corrupt one is refused instead of coming out
// partly grey.
class PictureCheck
{
public:
    // The widest panorama the tiler cuts, and a 2:1 picture of that width.
    static constexpr int kMaxWidth = 32768;
    static constexpr int kMaxHeight = 16384;
    // Pictures read whole (not in bands) are held in 4 bytes a pixel.
    static constexpr qint64 kMaxWholePixels = qint64(16384) * 8192;

    // Empty when the header can be read and its size is within the limits;
    // otherwise why not, for the user (the file's name is the caller's).
    static QString sizeProblem(const QString& path);
    // The same for a size already read from a header: jpeg for a JPEG,
    // which is decoded in bands and so is not held whole.
    static QString sizeProblem(const QSize& size, bool jpeg);
    // Why a file no picture reader can read is not read, for the user: the
    // file is gone, its name cannot be read in this locale, it cannot be
    // opened (the system's reason), or its content is not a picture.
    static QString unreadable(const QString& path);
    // Empty when the file can be opened for reading; otherwise why not, as
    // unreadable() says it.
    static QString unreachable(const QString& path);
    // sizeProblem(), then for a JPEG the whole file decoded without lost data.
    static QString problem(const QString& path);
    // problem(), and a picture of another format than JPEG decoded whole
    // once: for a file that is kept as it is and shown later (a floor plan).
    static QString decodedProblem(const QString& path);
    // The picture decoded whole (at scaledSize when valid) after
    // sizeProblem() and, when the picture is held whole, the pixel limit.
    // Null when refused or unreadable; *error says why.
    static QImage read(const QString& path, QString* error = nullptr, const QSize& scaledSize = QSize());
    // read() at the largest size that fits into box with the picture's
    // aspect ratio: decoded once, and not held at its full size where the
    // decoder shrinks it as it reads (JPEG, PNG).
    static QImage readFitted(const QString& path, const QSize& box, QString* error = nullptr);

    static QString tooLargeToReadWhole(const QSize& size);
    // For the user: the picture's data is damaged (reason: the decoder's).
    static QString damaged(const QString& reason);
    static bool isJpeg(const QString& path);
    // True when the size as 2:1 is off by more than a few percent.
    static bool isStretched(const QSize& size);
};

#endif // PICTURECHECK_H
