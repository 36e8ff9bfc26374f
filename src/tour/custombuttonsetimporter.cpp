/*
 * Unpacks the known button pictures from a ZIP, checking each one before it is written, and paints
 * them into a preview grid on the way. importZip resets the state, picks the root entries whose
 * names match pictureNames, and hands each to readPicture, which bounds, decodes, draws and saves
 * it. The first bad picture stops the import, and so does a missing one at the end. Pictures
 * already written are not taken back here.
 */
#include "custombuttonsetimporter.h"

#include "checkedfilewriter.h"
#include "zlvfileutils.h"

#include <quazip/quazip.h>
#include <quazip/quazipdir.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtDebug>

namespace {

const int kCellsPerRow = 5;

bool isPictureSuffix(const QString& suffix)
{
    static const QStringList suffixes{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("bmp")};
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

} // namespace

const QStringList& CustomButtonSetImporter::pictureNames()
{
    static const QStringList names{
        QStringLiteral("auto"),  QStringLiteral("down"), QStringLiteral("left"),  QStringLiteral("map"),
        QStringLiteral("next"),  QStringLiteral("plant"), QStringLiteral("pre"),  QStringLiteral("reset"),
        QStringLiteral("right"), QStringLiteral("thum"), QStringLiteral("tuo"),   QStringLiteral("up"),
        QStringLiteral("VR"),    QStringLiteral("zoom"), QStringLiteral("zoomout")};
    return names;
}

CustomButtonSetImporter::CustomButtonSetImporter(const QImage& background)
    : m_background(background.isNull() ? QImage(290, 190, QImage::Format_RGB32) : background)
{
    // A new QImage has undefined pixels, so the substitute must be filled.
    if (background.isNull())
        m_background.fill(QColor(0x2d, 0x32, 0x39));
    resetSkinPictureFlags();
}

void CustomButtonSetImporter::resetSkinPictureFlags()
{
    // One flag for each entry of pictureNames, at the same index.
    m_found = QVector<bool>(pictureNames().size(), false);
}

bool CustomButtonSetImporter::hasAllSkinPictures() const
{
    return !m_found.contains(false);
}

bool CustomButtonSetImporter::importZip(const QString& zipPath, const QString& setFolder)
{
    resetSkinPictureFlags();
    // Painting needs a format QPainter can draw on, which a palette image is not; the background
    // itself stays unchanged for the next import.
    m_preview = m_background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_cell = 0;
    m_error.clear();

    QuaZip zip(zipPath);
    if (zip.open(QuaZip::mdUnzip)) {
        QuaZipDir root(&zip);
        const QStringList entries =
            root.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
        qint64 archiveBytes = 0;
        for (const QString& name : entries) {
            // Only a bare picture name at the root can become a file of the set.
            if (!ZLVFileUtils::isBareFileName(name) || name.contains(QLatin1String("..")))
                continue;
            const int dot = name.lastIndexOf(QLatin1Char('.'));
            if (dot < 0 || !isPictureSuffix(name.mid(dot + 1)))
                continue;
            // The base name must match exactly, including case, while the suffix may be in either
            // case: "VR.PNG" is taken, "vr.png" is passed over.
            const int index = pictureNames().indexOf(name.left(dot));
            if (index < 0)
                continue;
            m_found[index] = true;
            if (!readPicture(&zip, name, setFolder, &archiveBytes)) {
                zip.close();
                // Drops the cells drawn so far, so a refused picture leaves the bare background as
                // the preview.
                m_preview = m_background;
                resetSkinPictureFlags();
                return false;
            }
        }
        zip.close();
    } else {
        // No message is set here: with no flag set, the check below fails and reports insufficient
        // pictures.
        qWarning() << "custom button set: cannot open" << zipPath;
    }
    if (!hasAllSkinPictures()) {
        m_error = tr("Button pictures are not sufficient");
        return false;
    }
    return true;
}

bool CustomButtonSetImporter::refusePicture(const QString& name)
{
    m_error = tr("File:%1, error in picture format, failure to load.").arg(name);
    return false;
}

QString CustomButtonSetImporter::tooLargeText(const QString& name, const QString& size)
{
    // The three values go into one arg() call, so a "%2" inside a file name is not replaced by the
    // size.
    return tr("File:%1 is %2 MB; a button picture may be at most %3 MB.").arg(name, size, megabytes(kMaxPictureBytes));
}

bool CustomButtonSetImporter::refuse(const QString& message)
{
    m_error = message;
    return false;
}

QString CustomButtonSetImporter::megabytes(qint64 bytes)
{
    // Three significant digits, so 8388608 bytes read "8" and 1572864 read "1.5".
    return QString::number(double(bytes) / (1024 * 1024), 'g', 3);
}

bool CustomButtonSetImporter::readPicture(QuaZip* zip, const QString& name, const QString& setFolder,
                                          qint64* archiveBytes)
{
    if (!zip->setCurrentFile(name))
        return refusePicture(name);
    QuaZipFileInfo64 info;
    if (!zip->getCurrentFileInfo(&info))
        return refusePicture(name);
    // Turns away an entry that admits to being too large before anything is unpacked.
    if (info.uncompressedSize > quint64(kMaxPictureBytes))
        return refuse(tooLargeText(name, megabytes(qint64(info.uncompressedSize))));
    QuaZipFile entry(zip);
    if (!entry.open(QIODevice::ReadOnly))
        return refusePicture(name);
    // The header's size may lie: read no more than a picture may hold.
    const QByteArray bytes = entry.read(kMaxPictureBytes + 1);
    // Asked before close(), while the read position still exists. The one extra byte requested
    // above tells a picture of exactly 8 MB, which is accepted, from a longer one.
    const bool complete = entry.atEnd() && entry.getZipError() == UNZ_OK;
    entry.close();
    *archiveBytes += bytes.size();
    if (bytes.size() > kMaxPictureBytes)
        return refuse(tooLargeText(name, tr("more than %1").arg(megabytes(kMaxPictureBytes))));
    // Counts unpacked bytes over all pictures so far: six of 8 MB just reach the 48 MB limit, and
    // one more byte is refused.
    if (*archiveBytes > kMaxArchiveBytes)
        return refuse(tr("The button pictures of the ZIP file come to more than %1 MB together; a button set may "
                         "hold at most %1 MB.")
                          .arg(megabytes(kMaxArchiveBytes)));
    // The error is read again because the ZIP checksum is compared when the entry is closed, so
    // damaged data may show only now.
    if (!complete || entry.getZipError() != UNZ_OK)
        return refusePicture(name);

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Reads the dimensions from the picture's header, so a small file that would unfold into a
    // huge image is refused before memory is taken for its pixels.
    const QSize size = reader.size();
    if (!size.isValid())
        return refusePicture(name);
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return refuse(tr("File:%1 is %2 x %3 pixels; a button picture may be at most %4 x %4 pixels.")
                          .arg(name)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(kMaxPictureSide));
    const QImage picture = reader.read();
    if (picture.isNull())
        return refusePicture(name);

    drawCell(picture);
    QString cause;
    // The decoded picture is encoded anew in the format its suffix names, so the archive's own
    // bytes are not copied. Quality -1 means the format's default.
    if (!CheckedFileWriter::writeImage(setFolder + QLatin1Char('/') + name, picture,
                                       QFileInfo(name).suffix().toLower().toLatin1().constData(), -1, &cause))
        return refuse(tr("File:%1 cannot be written into the button set: %2").arg(name, cause));
    return true;
}

void CustomButtonSetImporter::drawCell(const QImage& picture)
{
    // Cells fill row by row in the order of the archive, not of pictureNames.
    const int column = m_cell % kCellsPerRow;
    const int row = m_cell / kCellsPerRow;
    QPainter painter(&m_preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fifteen cells fit a 290 x 190 background with a margin of 15: the last, number 14, is column
    // 4, row 2, at (231, 131), and ends at 275 and 175. Each picture is stretched to 44 x 44,
    // whatever its proportions.
    painter.drawImage(QRect(15 + 54 * column, 15 + 58 * row, 44, 44), picture);
    ++m_cell;
}
