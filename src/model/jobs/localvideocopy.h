#ifndef LOCALVIDEOCOPY_H
#define LOCALVIDEOCOPY_H

#include "projectjobs.h"

#include <QObject>
#include <QPointer>
#include <QString>

class VedioLinkHotspot;

// Copies a video file into the project for a video hotspot, as a job of
// the open project on a thread of its own. The hotspot names the copy only
// once it is whole on disk, so that no save ever names a copy that did not
// finish; a copy that failed, was stopped, or ended after its project was
// closed or its hotspot removed leaves nothing behind. Lives on the GUI
// thread and deletes itself once it has ended.
class LocalVideoCopy : public QObject
{
    Q_OBJECT
public:
    static LocalVideoCopy* start(VedioLinkHotspot* hotspot, const QString& source, const QString& target);

signals:
    void sigProgress(int percent);
    // The hotspot names the copy when ok; error is empty when the copy was
    // stopped or its project closed.
    void sigEnded(bool ok, QString error);

private:
    LocalVideoCopy(VedioLinkHotspot* hotspot, const QString& target);
    void finish(const QString& error, bool stopped);

    QPointer<VedioLinkHotspot> m_hotspot;
    QString m_target;
    ProjectJobHandle m_job;
};

#endif // LOCALVIDEOCOPY_H
