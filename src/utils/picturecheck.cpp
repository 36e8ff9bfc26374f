/*
 * Decides whether a picture file can be taken and reads it within the size limits. The checks
 * return a text for the user, and an empty one means no problem. They go from cheap to dear:
 * sizeProblem() needs only the header, problem() also decodes a JPEG to its end, and
 * decodedProblem() reads the other formats whole as well. read() makes the size check itself
 * before decoding, so its callers need not ask first.
 */
#include "picturecheck.h"

#include "jpegbanddecoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PictureCheck", text);
}

} // namespace

QString PictureCheck::sizeProblem(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // This is also false for a missing file or a folder, so unreadable() looks at the path before
    // it blames the content.
    if (!reader.canRead())
        return unreadable(path);
    return sizeProblem(reader.size(), reader.format() == "jpeg");
}

QString PictureCheck::sizeProblem(const QSize& size, bool jpeg)
{
    // A reader that cannot tell the size from the header gives an invalid one, and the file is
    // refused without being decoded.
    if (!size.isValid() || size.isEmpty())
        return tr("its size cannot be read");
    if (size.width() > kMaxWidth || size.height() > kMaxHeight)
        return tr("it is %1 x %2 pixels; the largest picture the program takes is %3 x %4")
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxWidth)
            .arg(kMaxHeight);
    // Only JPEG is decoded in bands or at a reduced size; the rest is read whole.
    if (!jpeg && qint64(size.width()) * size.height() > kMaxWholePixels)
        return tooLargeToReadWhole(size);
    return QString();
}

QString PictureCheck::unreadable(const QString& path)
{
    // An empty answer means the file exists and opens, so the fault lies in its content.
    const QString why = unreachable(path);
    return why.isEmpty() ? tr("it is not a picture the program can read") : why;
}

QString PictureCheck::unreachable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A name in another encoding than the locale's comes out of Qt with
        // replacement characters: no file of that name can be found.
        if (path.contains(QChar::ReplacementCharacter))
            return tr("its name cannot be read in this locale (it is not written in the system's character "
                      "encoding); rename the file and choose it again");
        return tr("the file is gone");
    }
    if (info.isDir())
        return tr("it is a folder, not a file");
    // A pipe or a device would hold the open, or never end.
    if (!info.isFile())
        return tr("it is not a file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("it cannot be opened: %1").arg(file.errorString());
    return QString();
}

QString PictureCheck::problem(const QString& path)
{
    // The size comes first, so that a picture over the limits is not decoded just to be refused.
    const QString sizeRefusal = sizeProblem(path);
    if (!sizeRefusal.isEmpty())
        return sizeRefusal;
    QString error;
    if (isJpeg(path) && !JpegBandDecoder::verify(path, &error))
        return damaged(error);
    return QString();
}

QString PictureCheck::decodedProblem(const QString& path)
{
    // problem() has already decoded a JPEG to its end, so only other formats are read below.
    const QString refusal = problem(path);
    if (!refusal.isEmpty() || isJpeg(path))
        return refusal;
    // A PNG cut short decodes in part: the reader's error tells.
    QString error;
    if (read(path, &error).isNull() || !error.isEmpty())
        return damaged(error);
    return QString();
}

QString PictureCheck::damaged(const QString& reason)
{
    return tr("the file is damaged or incomplete (%1)").arg(reason);
}

QImage PictureCheck::read(const QString& path, QString* error, const QSize& scaledSize)
{
    const QString refusal = sizeProblem(path);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return QImage();
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    const bool decodedSmaller = scaledSize.isValid() && reader.format() == "jpeg";
    // A large JPEG passes sizeProblem() because it can be decoded in bands or smaller. Without a
    // scaled size it would be read whole here, so the pixel limit is applied again. The product is
    // taken in 64 bits: 50000 x 50000 is 2,500,000,000, more than an int holds.
    if (!decodedSmaller && qint64(size.width()) * size.height() > kMaxWholePixels) {
        if (error)
            *error = tooLargeToReadWhole(size);
        return QImage();
    }
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    QImage image;
    // The image is returned even after a failure and may hold part of the picture, so callers must
    // look at *error as well. It is not cleared on success and should start out empty.
    if (!reader.read(&image) && error)
        *error = reader.errorString();
    return image;
}

QImage PictureCheck::readFitted(const QString& path, const QSize& box, QString* error)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    // Without a size to scale from or a box to fit, the plain read runs and reports any refusal
    // itself.
    if (!stored.isValid() || stored.isEmpty() || box.isEmpty())
        return read(path, error);
    // A very flat picture would lose a side: 8000 x 10 in a box of 100 x 100 scales to 100 x 0,
    // which is raised to 100 x 1. Small pictures are enlarged to the box: 50 x 25 becomes 100 x
    // 50.
    return read(path, error, stored.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
}

QString PictureCheck::tooLargeToReadWhole(const QSize& size)
{
    return tr("it is %1 x %2 pixels; pictures other than JPEG are taken up to %3 x %4 pixels")
        .arg(size.width())
        .arg(size.height())
        .arg(16384)
        .arg(8192);
}

bool PictureCheck::isJpeg(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format() == "jpeg";
}

// True when width to height is more than 0.04 away from 2:1. 4060 x 2000 gives 2.03 and is not
// stretched; 4000 x 1900 gives about 2.11 and is. A height of zero or less answers false before
// the division.
bool PictureCheck::isStretched(const QSize& size)
{
    if (size.height() <= 0)
        return false;
    const double ratio = double(size.width()) / double(size.height());
    return qAbs(ratio - 2.0) > 0.04;
}
