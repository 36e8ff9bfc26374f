/*
 * Takes the files of an import one by one through a fixed sequence, and goes on to the next when
 * one of them fails. importOne() checks the name, decodes the picture, fills a new record, makes
 * the scene's folder, stores the panorama in it and then writes preview and thumbnail. Until the
 * panorama is stored, a failure ends that file without a scene; after that, problems become
 * warnings and the scene is kept. The picture is decoded and judged before the folder is made, so
 * a refused one leaves no folder behind. m_importedNames carries the names already taken from one
 * file to the next.
 */
#include "panoramaimporter.h"

#include "checkedfilecopy.h"
#include "checkedfilewriter.h"
#include "contentfilenames.h"
#include "exifreader.h"
#include "jpeglosslessturn.h"
#include "panoramareader.h"
#include "picturecheck.h"
#include "projectcontentdoor.h"
#include "scenemanage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QScopedPointer>

#include <limits>
#include <utility>

// job is copied into m_job and only then moved into m_model. Members are initialised in the order
// the header declares them, so declaring m_model first would leave m_job empty.
PanoramaImporter::PanoramaImporter(ProjectJobHandle job, QObject* parent)
    : QObject(parent)
    , m_job(job)
    , m_model(std::move(job))
{
}

QString PanoramaImporter::previewName(bool oldNaming)
{
    return ContentFileNames::preview(oldNaming);
}

QString PanoramaImporter::thumbnailName(bool oldNaming)
{
    return ContentFileNames::thumbnail(oldNaming);
}

QString PanoramaImporter::panoramaFileName(const QString& fileName)
{
    const QStringList derived{previewName(false), previewName(true), thumbnailName(false), thumbnailName(true)};
    bool isNumber = false;
    fileName.toInt(&isNumber);
    // Case is ignored because "A.JPG" and "a.jpg" are one file on some file systems. A name that
    // is a plain number, such as "12", could be taken for a tile level's folder.
    const bool clashes = derived.contains(fileName, Qt::CaseInsensitive) || isNumber
        || fileName.startsWith(QLatin1Char('.'));
    if (!clashes)
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    // "12" has no suffix and becomes "12_panorama"; ".jpg" has the suffix "jpg" and an empty base,
    // and becomes "_panorama.jpg".
    const QString base = suffix.isEmpty() ? fileName : info.completeBaseName();
    return base + QStringLiteral("_panorama") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

void PanoramaImporter::importAll(const QStringList& paths)
{
    const int total = paths.size();
    for (int i = 0; i < total; ++i) {
        // Looked at between files only, so a file once begun is carried through. Without a job
        // only the model's answer counts. Stopped after two of five files, the progress goes 1, 2,
        // 5 of 5. An empty list emits nothing.
        if ((m_job && m_job->isStopRequested()) || !m_model.worksForOpenProject()) {
            emit sigProgressStepOnly(total, total);
            return;
        }
        importOne(paths.at(i));
        emit sigProgressStepOnly(i + 1, total);
    }
}

// Only reports: the caller still has to return, and importAll() then counts the file as done.
void PanoramaImporter::fail(const QString& message)
{
    qCritical() << message;
    emit error(message);
}

void PanoramaImporter::importOne(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last suffix is cut: "a.b.jpg" gives "a.b". A name without a dot gives an empty
    // scene name.
    const QString sceneName = dot < 0 ? QString() : fileName.left(dot);

    // The scene's preview and thumbnail are written beside the panorama:
    // a picture of one of their names is kept under another.
    const QString storedName = panoramaFileName(fileName);

    m_model.setImageFolder(path);
    // The name compared is the one the file would be stored under, while the user is told the name
    // of the file picked.
    if (m_importedNames.contains(storedName) || m_model.imageNameExists(storedName)) {
        emit sigFileExist(fileName);
        return;
    }

    PanoramaReader reader(path);
    switch (reader.read()) {
    case PanoramaReader::Read:
        break;
    case PanoramaReader::CannotRead:
    case PanoramaReader::DecodeFailed:
    case PanoramaReader::Refused:
        fail(tr("%1 is not imported: %2.").arg(fileName, reader.errorString()));
        return;
    }

    // Asked only now because the project can be closed while the picture is being decoded.
    const QString projectDir = m_model.projectDir();
    if (projectDir.isEmpty()) {
        fail(tr("%1 is not imported: no project is open.").arg(fileName));
        return;
    }

    // Owned here until take() below, so each early return also deletes the record.
    QScopedPointer<SCENE_DATA> record(m_model.newSceneRecord(path));
    if (!record)
        return; // the project is closed: the import ends before the next file
    record->imageName = storedName;
    record->sceneName = sceneName;
    record->text = sceneName;
    record->scene_insert_local = 0;
    // The size after turning: 4000 x 8000 stored on its side is entered as 8000 x 4000.
    QSize size = reader.uprightSize();
    record->width = size.width();
    record->height = size.height();

    QString unopened;
    // Done before the folder is made, so that a file that cannot be opened leaves nothing to
    // remove.
    if (!readExifPosition(path, record.data(), &unopened)) {
        fail(tr("%1 is not imported: %2.").arg(fileName, unopened));
        return;
    }

    // The id was given only because no folder has its name: a folder that
    // appeared since is someone's, and stays as it is.
    const QString folder = ImportModelAccess::sceneFolder(projectDir, record->id);
    // mkdir() also fails when the folder exists, which is what protects it. It makes one level
    // only, so the folder above must be there already.
    if (!QDir().mkdir(folder)) {
        fail(tr("%1 is not imported: the folder %2 cannot be made.").arg(fileName, QDir::toNativeSeparators(folder)));
        return;
    }
    // Everything after the import (editor, tiles, publish) reads the scene's
    // panorama as stored: a picture stored on its side is kept upright.
    const QString panorama = folder + QLatin1Char('/') + storedName;
    QString copyError;
    const bool upright = reader.transformation() == QImageIOHandler::TransformationNone;
    QSize written = size;
    // The condition does the writing and is true when it failed. A plain copy leaves written at
    // the full size; only writeUpright() changes it.
    if (upright ? !CheckedFileCopy::copy(path, panorama, &copyError)
                : !writeUpright(path, reader, panorama, &written, &copyError)) {
        // Made just now, it holds nothing else.
        if (!ProjectContentDoor(projectDir).remove(folder))
            qWarning() << "import: the empty folder stays:" << folder;
        fail((upright ? tr("%1 is not imported: it cannot be copied into %2 (%3).")
                      : tr("%1 is not imported: it cannot be turned upright into %2 (%3)."))
                 .arg(fileName, QDir::toNativeSeparators(folder), copyError));
        return;
    }
    // A lossless turn may drop an incomplete block at an edge: with blocks of 16 pixels, a side of
    // 4010 can shrink to 4000, which is 250 whole blocks. The record has to give the size of the
    // stored file.
    const bool edgeLeftOut = written != size;
    if (edgeLeftOut) {
        size = written;
        record->width = size.width();
        record->height = size.height();
    }

    // The scene is added all the same: its panorama is in place, and
    // replacing its picture writes these again.
    const bool oldNaming = m_model.usesOldImageNames();
    const QImage picture = reader.picture();
    // Scaled from the picture already reduced for the preview, so the file is not decoded again.
    const QImage thumbnail = PanoramaReader::thumbnailOf(picture);
    QStringList unwritten;
    QString why;
    for (const auto& [name, image] : {std::make_pair(previewName(oldNaming), &picture),
                                      std::make_pair(thumbnailName(oldNaming), &thumbnail)}) {
        QString error;
        // One picture failing does not keep the other from being tried. Both names are collected,
        // but only the first cause is shown.
        if (CheckedFileWriter::writeImage(folder + QLatin1Char('/') + name, *image, "JPG", -1, &error))
            continue;
        qWarning() << "import: cannot write" << name << "of" << path << error;
        unwritten << name;
        if (why.isEmpty())
            why = error;
    }

    // Entered only on success, so a file that failed does not block a later one of the same name.
    m_importedNames.insert(storedName);
    // Built before take(), which leaves record null.
    const QString sceneLabel = sceneName.isEmpty() ? QString::number(record->id)
                                                   : QStringLiteral("%1 \"%2\"").arg(record->id).arg(sceneName);
    emit sigLoadSceneEnd(record.take(), thumbnail);
    if (!unwritten.isEmpty())
        emit warning(tr("%1 is imported as scene %2, but %3 cannot be written into %4 (%5): the program shows no "
                        "picture of the scene until its picture is replaced.")
                         .arg(fileName, sceneLabel, unwritten.join(QStringLiteral(", ")),
                              QDir::toNativeSeparators(folder), why));
    if (edgeLeftOut)
        emit warning(tr("%1 is turned upright without loss of quality, but its edge that does not fill a whole "
                        "block of the JPEG coding is left out: it is imported as %2 x %3 pixels.")
                         .arg(fileName)
                         .arg(size.width())
                         .arg(size.height()));
    // Judged by the size actually stored, after any edge was left out.
    if (PictureCheck::isStretched(size))
        emit warning(tr("%1 is %2 x %3 pixels, not twice as wide as high: it is imported, but the panorama will "
                        "look stretched.")
                         .arg(fileName)
                         .arg(size.width())
                         .arg(size.height()));
}

// reader.read() must have run before: until then the orientation is 1 and the transformation none,
// and the picture would be written unturned.
bool PanoramaImporter::writeUpright(const QString& path, const PanoramaReader& reader, const QString& target,
                                     QSize* written, QString* error)
{
    if (reader.isJpeg())
        return JpegLosslessTurn::write(path, reader.exifOrientation(), target, written, error);
    // Other formats are decoded whole (their size is checked against what a
    // whole picture may take) and written again in their own format.
    QImageReader whole(path);
    whole.setDecideFormatFromContent(true);
    const QByteArray format = whole.format();
    // The reader must not turn the picture itself, or turned() below would turn it a second time.
    whole.setAutoTransform(false);
    QImage picture;
    if (!whole.read(&picture)) {
        *error = whole.errorString();
        return false;
    }
    picture = PanoramaReader::turned(picture, reader.transformation());
    *written = picture.size();
    return CheckedFileWriter::writeImage(target, picture, format.constData(), -1, error);
}

// False means only that the file could not be opened. A picture without a readable position is a
// success, and the record keeps the values it was made with.
bool PanoramaImporter::readExifPosition(const QString& path, SCENE_DATA* record, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = PictureCheck::unreachable(path);
        // The system's own reason stands in when PictureCheck has none, so the user's message does
        // not end without a cause.
        if (error->isEmpty())
            *error = tr("it cannot be opened: %1").arg(file.errorString());
        return false;
    }
    if (file.size() > qint64(std::numeric_limits<quint32>::max()))
        return true; // larger than the reader can address: no position
    const QByteArray bytes = file.readAll();
    ExifReader exif;
    if (exif.parseFrom(reinterpret_cast<const unsigned char*>(bytes.constData()), quint32(bytes.size()))
        == ExifReader::Parsed) {
        record->exifLat = exif.latitude();
        record->exifLng = exif.longitude();
    }
    return true;
}
