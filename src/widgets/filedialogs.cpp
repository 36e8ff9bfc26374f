/*
 * Asks for image files and folders with the standard file dialogs, and reads an image without
 * freezing the interface. The reading runs in a WorkerJob on its own thread while a
 * LoadingDialog's nested event loop holds the caller, so readImage() still returns its result like
 * a plain call.
 */
#include "filedialogs.h"

#include "loadingdialog.h"
#include "workerjob.h"
#include "zlvfileutils.h"
#include "zlvtrace.h"

#include <QDebug>
#include <QFileDialog>
#include <QImage>
#include <QThread>

namespace {

QString imageFilter()
{
    return QObject::tr("Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)");
}

} // namespace

QStringList FileDialogs::openImageFiles(QWidget* parent, const QString& lastUsed)
{
    return QFileDialog::getOpenFileNames(parent, QObject::tr("open Image"),
                                         ZLVFileUtils::dialogStartFolder(lastUsed), imageFilter());
}

QString FileDialogs::openImageFile(QWidget* parent, const QString& lastUsed)
{
    return QFileDialog::getOpenFileName(parent, QObject::tr("open Image"), ZLVFileUtils::dialogStartFolder(lastUsed),
                                        imageFilter());
}

QString FileDialogs::openDirectory(QWidget* parent, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(parent, QObject::tr("open Directory"),
                                             ZLVFileUtils::dialogStartFolder(startFolder), QFileDialog::ShowDirsOnly);
}

QImage* FileDialogs::readImage(const QString& path)
{
    if (path.isEmpty()) {
        qWarning() << "waring: image path is empty!";
        return nullptr;
    }

    LoadingDialog* dialog = new LoadingDialog;
    dialog->setGif(ZLVFileUtils::getSkinImagePath() + QStringLiteral("loading.gif"));

    QThread* thread = new QThread;
    WorkerJob* job = new WorkerJob;
    job->m_imagePath = path;
    job->moveToThread(thread);

    // Written on the job's thread before its finished() is posted here.
    QImage* result = nullptr;
    // All connections are made before the thread starts, so that no signal of the job can be
    // missed.
    QObject::connect(thread, &QThread::started, job, &WorkerJob::onReadImage);
    QObject::connect(job, &WorkerJob::finished, job, &QObject::deleteLater);
    QObject::connect(job, &WorkerJob::finished, thread, &QThread::quit);
    // The dialog and the thread object belong to the calling thread, so onStop() and quit() are
    // queued there. A job that finishes before onStart() is therefore not lost: its calls wait for
    // the dialog's loop.
    QObject::connect(job, &WorkerJob::finished, dialog, &LoadingDialog::onStop);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The lambda writes to a local variable by reference, which is valid only because this
    // function stays in onStart() until the job has finished.
    QObject::connect(job, &WorkerJob::sigReadImageFinished, job, [&result](QImage* image) {
        qCDebug(zlvTrace) << "mesg: readImageFinished...........";
        result = image;
    }, Qt::DirectConnection);

    thread->start(QThread::InheritPriority);
    dialog->onStart(); // modal until the job's finished() stops it; deletes itself
    return result;
}
