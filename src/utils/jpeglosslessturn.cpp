#include "jpeglosslessturn.h"

#include "checkedfilewriter.h"
#include "descriptortree.h"
#include "exiforientation.h"
#include "picturecheck.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <limits>
#include <memory>

#include <turbojpeg.h>

namespace {

QString libraryError(tjhandle handle)
{
    return QString::fromLocal8Bit(tjGetErrorStr2(handle));
}

int operationFor(int orientation)
{
    switch (orientation) {
    case 2: return TJXOP_HFLIP;
    case 3: return TJXOP_ROT180;
    case 4: return TJXOP_VFLIP;
    case 5: return TJXOP_TRANSPOSE;
    case 6: return TJXOP_ROT90;
    case 7: return TJXOP_TRANSVERSE;
    case 8: return TJXOP_ROT270;
    default: return TJXOP_NONE;
    }
}

struct HandleCloser
{
    void operator()(void* handle) const { tjDestroy(handle); }
};

struct BufferFree
{
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// The whole file from the descriptor that was checked to be a regular file.
bool readWhole(const QString& path, QByteArray* bytes, QString* error)
{
    PinnedFile file;
    WalkRefusal refusal;
    if (!file.open(path, &refusal)) {
        *error = QCoreApplication::translate("JpegLosslessTurn", "%1 cannot be opened").arg(QFileInfo(path).fileName());
        return false;
    }
    if (file.size() <= 0 || file.size() > qint64(std::numeric_limits<int>::max())) {
        *error = QCoreApplication::translate("JpegLosslessTurn",
                "%1 is too large to be turned upright").arg(QFileInfo(path).fileName());
        return false;
    }
    bytes->resize(int(file.size()));
    qint64 done = 0;
    while (done < bytes->size()) {
        const qint64 read = file.device().read(bytes->data() + done, bytes->size() - done);
        if (read <= 0) {
            *error = QCoreApplication::translate("JpegLosslessTurn",
                    "%1 cannot be read: %2").arg(QFileInfo(path).fileName(), file.device().errorString());
            return false;
        }
        done += read;
    }
    return true;
}

} // namespace

bool JpegLosslessTurn::write(const QString& source, int orientation, const QString& target, QSize* writtenSize,
                             QString* error)
{
    QString why;
    const auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const int operation = operationFor(orientation);
    if (operation == TJXOP_NONE)
        return failed(QCoreApplication::translate("JpegLosslessTurn",
                "the orientation %1 is not one to turn by").arg(orientation));

    QByteArray input;
    if (!readWhole(source, &input, &why))
        return failed(why);

    const std::unique_ptr<void, HandleCloser> handle(tjInitTransform());
    if (!handle)
        return failed(QCoreApplication::translate("JpegLosslessTurn", "the JPEG library cannot be started"));
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.constData());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(handle.get(), bytes, static_cast<unsigned long>(input.size()), &width, &height,
                            &subsampling, &colourSpace)
        != 0)
        return failed(QCoreApplication::translate("JpegLosslessTurn",
                "it cannot be read (%1)").arg(libraryError(handle.get())));
    // The turn holds all the picture's coefficients twice (as read and as
    // turned), about as much as its pixels: no more than a picture read whole.
    if (qint64(width) * height > PictureCheck::kMaxWholePixels)
        return failed(QCoreApplication::translate("JpegLosslessTurn",
                "it is %1 x %2 pixels; pictures stored on their side or upside down are turned "
                "upright up to %3 x %4 pixels")
                          .arg(width)
                          .arg(height)
                          .arg(16384)
                          .arg(8192));
    tjtransform transform{};
    transform.op = operation;
    // A perfect turn refuses a picture whose sides are not whole coded
    // blocks, and without trimming the part blocks of the edge stay where
    // they are and come out as a stripe of wrong pixels. Trimmed, less than
    // one block (at most 15 pixels) of that side is left out.
    transform.options = TJXOPT_TRIM;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    const int turned = tjTransform(handle.get(), bytes, static_cast<unsigned long>(input.size()), 1, &output,
                                   &outputSize, &transform, 0);
    const std::unique_ptr<unsigned char, BufferFree> outputOwner(output);
    // A warning (stray bytes between segments, an odd profile) leaves the
    // picture whole.
    const bool whole = turned == 0 || tjGetErrorCode(handle.get()) == TJERR_WARNING;
    if (!whole || !output || outputSize == 0)
        return failed(QCoreApplication::translate("JpegLosslessTurn",
                "it cannot be turned upright (%1)").arg(libraryError(handle.get())));
    // Only the copy's bytes change: the source stays as the user has it.
    input.clear();
    input.squeeze();

    ExifOrientation::markUpright(output, qint64(outputSize));
    if (tjDecompressHeader3(handle.get(), output, outputSize, &width, &height, &subsampling, &colourSpace) != 0)
        return failed(QCoreApplication::translate("JpegLosslessTurn",
                "the turned picture cannot be read (%1)").arg(libraryError(handle.get())));
    if (!CheckedFileWriter::write(target, reinterpret_cast<const char*>(output), qint64(outputSize), &why))
        return failed(why);
    if (writtenSize)
        *writtenSize = QSize(width, height);
    return true;
}
