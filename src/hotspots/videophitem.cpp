/*
 * Builds the form of a video hotspot, stores its edits in the hotspot and brings a chosen local
 * video into the project. fillForm sets the widgets from the data before it connects them, so the
 * first values are not taken for edits. selectLocalVideo uses a file of the video folder in place;
 * another file gets a claimed target name, then goes through startCopy and, when the copy ends,
 * copyEnded. The path label shows the target while the copy runs and goes back to the earlier file
 * if it fails.
 */
#include "videophitem.h"

#include "commonalitymessagedlg.h"
#include "hotspotfileuse.h"
#include "hotspotfilechooser.h"
#include "hotspotmedia.h"
#include "localvideocode.h"
#include "localvideocopy.h"
#include "projectfolders.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "vediolinkhotspot.h"
#include "videoaddress.h"
#include "zlvfileutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Returns the frame and hands its layout out through the pointer. fillForm passes the same
// variable each time, so widgets of one frame must be added before the next frame is made.
QFrame* newFrame(QWidget* parent, const QString& name, QVBoxLayout** layout)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    *layout = new QVBoxLayout(frame);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(8);
    return frame;
}

} // namespace

VideoPhItem::VideoPhItem(QWidget* parent)
    : StyledHpItem(HotspotVideoLink, QStringLiteral("videoItem.qss"), QStringLiteral("video_%1.png"), parent)
{
    setCaption(tr("Video Hotspot"));
    addPlainStyleHandlers();
}

const VedioLinkHotspotData* VideoPhItem::videoData() const
{
    return videoHotspot()->getData();
}

// The cast is unchecked: the item must have been given a video link hotspot before this or
// videoData is called.
VedioLinkHotspot* VideoPhItem::videoHotspot() const
{
    return static_cast<VedioLinkHotspot*>(m_hotspot);
}

QList<QWidget*> VideoPhItem::textFields() const
{
    return {m_leTishi, m_leVideo, m_teCode};
}

void VideoPhItem::fillForm()
{
    const VedioLinkHotspotData* data = videoData();
    addStyleBlock();
    QVBoxLayout* layout = nullptr;

    QFrame* frameHint = newFrame(body(), QStringLiteral("frameHint"), &layout);
    layout->addWidget(new QLabel(tr("Text hint:"), frameHint));
    m_leTishi = new QLineEdit(frameHint);
    m_leTishi->setObjectName(QStringLiteral("leTishi"));
    layout->addWidget(m_leTishi);
    bodyLayout()->addWidget(frameHint);

    QFrame* frameSrc = newFrame(body(), QStringLiteral("frameVideoSrc"), &layout);
    m_comboVideoSrc = new QComboBox(frameSrc);
    m_comboVideoSrc->setObjectName(QStringLiteral("comboVideoSrc"));
    m_comboVideoSrc->addItem(tr("use locale vedio"));
    m_comboVideoSrc->addItem(tr("use intrnet vedion"));
    m_comboVideoSrc->setView(new QListView(m_comboVideoSrc));
    layout->addWidget(m_comboVideoSrc);
    bodyLayout()->addWidget(frameSrc);

    m_frameSelVideo = newFrame(body(), QStringLiteral("frameSelVideo"), &layout);
    layout->addWidget(new QLabel(tr("Select Video for Uploading:"), m_frameSelVideo));
    m_pbSelVideo = new QPushButton(tr("Browse..."), m_frameSelVideo);
    m_pbSelVideo->setObjectName(QStringLiteral("pbSelVideo"));
    layout->addWidget(m_pbSelVideo, 0, Qt::AlignLeft);
    bodyLayout()->addWidget(m_frameSelVideo);

    m_progressCopyFile = new QProgressBar(body());
    m_progressCopyFile->setObjectName(QStringLiteral("progressCopyFile"));
    m_progressCopyFile->setMaximumHeight(4);
    m_progressCopyFile->setRange(0, 100);
    m_progressCopyFile->setTextVisible(false);
    m_progressCopyFile->hide();
    bodyLayout()->addWidget(m_progressCopyFile);

    m_frameNothing = newFrame(body(), QStringLiteral("frameNothing"), &layout);
    m_lbVideoPath = new QLabel(m_frameNothing);
    m_lbVideoPath->setObjectName(QStringLiteral("lbVideoPath"));
    m_lbVideoPath->setWordWrap(true);
    // A path is shown letter for letter, even if a folder or file name looks like markup.
    m_lbVideoPath->setTextFormat(Qt::PlainText);
    m_lbVideoPath->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_lbVideoPath);
    bodyLayout()->addWidget(m_frameNothing);

    m_frameNetWorkVideo = newFrame(body(), QStringLiteral("frameNetWorkVideo"), &layout);
    layout->addWidget(new QLabel(tr("Youtube Video URL:"), m_frameNetWorkVideo));
    m_leVideo = new QLineEdit(m_frameNetWorkVideo);
    m_leVideo->setObjectName(QStringLiteral("leVideo"));
    layout->addWidget(m_leVideo);
    m_lbAddressHint = new QLabel(m_frameNetWorkVideo);
    m_lbAddressHint->setObjectName(QStringLiteral("lbAddressHint"));
    m_lbAddressHint->setWordWrap(true);
    m_lbAddressHint->setTextFormat(Qt::PlainText);
    layout->addWidget(m_lbAddressHint);
    layout->addWidget(new QLabel(tr("Embed Code:"), m_frameNetWorkVideo));
    m_teCode = new QTextEdit(m_frameNetWorkVideo);
    m_teCode->setObjectName(QStringLiteral("teCode"));
    m_teCode->setAcceptRichText(false);
    m_teCode->setMaximumHeight(80);
    layout->addWidget(m_teCode);
    bodyLayout()->addWidget(m_frameNetWorkVideo);

    m_checkBoxPanoVideo = new QCheckBox(tr("This is a panoramic video"), body());
    m_checkBoxPanoVideo->setObjectName(QStringLiteral("checkBoxPanoVideo"));
    bodyLayout()->addWidget(m_checkBoxPanoVideo);
    addIndicatorBox();
    bodyLayout()->addStretch(1);

    m_leTishi->setText(titleOrDefault(tr("Popup video")));
    if (!data->link.isEmpty())
        m_leVideo->setText(data->link);
    // Called directly, as the address box is not connected yet and an empty link does not even set
    // its text.
    showAddressHint(data->link);
    if (!data->code.isEmpty())
        m_teCode->setPlainText(data->code);
    // Index 0 is the local video, index 1 the internet one; the slot below compares with 0, so the
    // order of the items matters.
    m_comboVideoSrc->setCurrentIndex(data->localVideo ? 0 : 1);
    showSource(data->localVideo);
    if (data->localVideo) {
        // The label takes the path that settleLocalFile returns, so it must not be filled from the
        // stored code beforehand.
        m_lbVideoPath->setText(videoHotspot()->settleLocalFile(ProjectFolders::getProjectVideoPath()));
    }
    m_checkBoxPanoVideo->setChecked(data->isPanoVideo);
    fillIconRowAndIndicator();

    connect(m_leTishi, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (isReady())
            storeTitle(text, true);
    });
    connect(m_leVideo, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The hint follows the text even while the item is not ready; only the storing of the link
        // waits.
        showAddressHint(text);
        if (isReady())
            videoHotspot()->setLink(text);
    });
    connect(m_teCode, &QTextEdit::textChanged, this, [this] {
        if (isReady())
            videoHotspot()->setCode(m_teCode->toPlainText());
    });
    connect(m_comboVideoSrc, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (!isReady())
            return;
        videoHotspot()->setLocalVideo(index == 0);
        showSource(index == 0);
    });
    connect(m_checkBoxPanoVideo, &QCheckBox::toggled, this, [this](bool checked) {
        if (!isReady())
            return;
        // The label's text goes along as the file's path, so the label must hold the bare path and
        // no added words.
        videoHotspot()->setPanoVideo(checked, m_lbVideoPath->text());
    });
    connect(m_pbSelVideo, &QPushButton::clicked, this, &VideoPhItem::selectLocalVideo);
}

void VideoPhItem::showAddressHint(const QString& link)
{
    // The edition takes part in the decision: the same link may be sorted differently in edition
    // 1.
    const bool home = RunTimeInfo::instance()->getEdition() == 1;
    QString hint;
    bool warning = false;
    // Page and id of the video site share one hint. Only an address that cannot be played sets the
    // warning, which also changes the text colour; an empty one just gets the explanation.
    switch (VideoAddress::kindOf(link, home)) {
    case VideoAddress::Empty:
        hint = tr("A video file's address (.mp4, .webm) plays in the tour's own player; the page or id of a video "
                  "on the video site plays in the site's player.");
        break;
    case VideoAddress::VideoFile:
        hint = tr("A video file: it plays in the tour's own video player.");
        break;
    case VideoAddress::ServicePage:
    case VideoAddress::ServiceId:
        hint = tr("A video of the video site: it plays in the site's player.");
        break;
    case VideoAddress::Unplayable:
        hint = tr("Neither a video file (.mp4, .webm) nor a video of the video site: the tour can only open this "
                  "address as a page.");
        warning = true;
        break;
    }
    m_lbAddressHint->setText(hint);
    m_lbAddressHint->setProperty("warning", warning);
    m_lbAddressHint->setStyleSheet(warning ? QStringLiteral("color: #e8a33d;") : QStringLiteral("color: #9aa0a6;"));
}

// frameNothing holds the path label, so it goes with the local choice. Only visibility changes:
// what was typed or chosen for the other source stays in its widgets.
void VideoPhItem::showSource(bool local)
{
    m_frameSelVideo->setVisible(local);
    m_frameNetWorkVideo->setVisible(!local);
    m_frameNothing->setVisible(local);
}

// Nothing is stored in the hotspot here unless the chosen file already lies in the project's video
// folder; otherwise the work passes to the copy.
void VideoPhItem::selectLocalVideo()
{
    const QString folder = ProjectFolders::getProjectVideoPath();
    ProjectManger* project = ProjectManger::instance();
    const QString chosen = HotspotFileChooser::current()->openFile(this, tr("Select Video for Uploading"),
                                                                   project->getVideoPath(), tr("Video (*.mp4)"));
    // An empty answer means no file was chosen: the hotspot, the label and the remembered video
    // path stay as they were.
    if (chosen.isEmpty())
        return;
    project->setVideoPath(chosen);
    // Taken before anything changes, so that copyEnded can work out the earlier path for the label
    // if the copy fails.
    const QString previousCode = videoData()->code;
    if (HotspotMedia::liesIn(chosen, folder)) {
        // A file of the Video folder that a removed hotspot queued is in
        // use again.
        HotspotMedia::withdrawPendingDelete(QDir::cleanPath(chosen));
        videoHotspot()->useLocalFile(chosen);
        m_lbVideoPath->setText(chosen);
        return;
    }
    // mkpath also succeeds when the folder is already there, so this stops only when it cannot be
    // made.
    if (!QDir().mkpath(folder)) {
        auto* box = new CommonalityMessageDlg(tr("waring"), tr("The video could not be copied: %1").arg(folder),
                                              tr("sure"), this);
        box->exec();
        return;
    }
    QString refusal;
    // The claim keeps the target name taken while the copy runs. An empty result means no name was
    // given, and refusal then carries the text for the message. Once claimed, the name has to be
    // released, which startCopy arranges.
    const QString target = HotspotMedia::claimFreePathInProject(folder, QFileInfo(chosen).fileName(), &refusal);
    if (target.isEmpty()) {
        auto* box = new CommonalityMessageDlg(tr("waring"), tr("The video could not be copied: %1").arg(refusal),
                                              tr("sure"), this);
        box->exec();
        return;
    }
    // The hotspot names the copy once it is whole (LocalVideoCopy).
    m_lbVideoPath->setText(target);
    // The target may bear the name of a file still queued for deletion; without this the next save
    // could remove the new copy.
    HotspotMedia::withdrawPendingDelete(target);
    startCopy(chosen, target, previousCode);
}

void VideoPhItem::startCopy(const QString& source, const QString& target, const QString& previousCode)
{
    // Stays off until copyEnded, so the button cannot start a second copy while the first one
    // runs.
    m_pbSelVideo->setEnabled(false);
    m_progressCopyFile->setValue(0);
    m_progressCopyFile->show();

    // The copy ends, and its hotspot names it, whether or not the item lives.
    LocalVideoCopy* copy = LocalVideoCopy::start(videoHotspot(), source, target);
    connect(copy, &LocalVideoCopy::sigProgress, this, [this](int percent) {
        m_progressCopyFile->setValue(percent);
        // At 100 percent the bar goes at once; a copy that fails earlier has it hidden by
        // copyEnded.
        if (percent >= 100)
            m_progressCopyFile->hide();
    });
    // With the item as receiver, Qt drops this connection when the item is destroyed, so copyEnded
    // does not run on a dead item. The target and the previous code are captured by value, as the
    // caller's variables are gone by then.
    connect(copy, &LocalVideoCopy::sigEnded, this, [this, target, previousCode](bool ok, const QString& error) {
        copyEnded(ok, target, error, previousCode);
    });
    // The name is held until the copy ends, whether or not the item lives.
    connect(copy, &LocalVideoCopy::sigEnded, QCoreApplication::instance(),
            [target](bool, const QString&) { HotspotMedia::releaseClaim(target); });
}

// Runs for success and failure alike. On success just the label is set here, because the copy
// itself makes the hotspot name the file.
void VideoPhItem::copyEnded(bool ok, const QString& target, const QString& error, const QString& previousCode)
{
    m_pbSelVideo->setEnabled(true);
    if (!ok) {
        // The hotspot still names what it named before.
        QString path;
        // Wanted only for the path it writes; the rewritten code it returns is dropped. If the
        // previous code names no .mp4 file, path is empty and the label is cleared.
        LocalVideoCode::moveTo(previousCode, ProjectFolders::getProjectVideoPath(), &path);
        m_lbVideoPath->setText(path);
        m_progressCopyFile->hide();
        // A copy the user stopped is no news to the user.
        if (!error.isEmpty()) {
            // open returns at once, unlike exec, so sigCopyEnded below does not wait for the user
            // to close the message.
            auto* box = new CommonalityMessageDlg(tr("waring"), tr("The video could not be copied: %1").arg(error),
                                                  tr("sure"), this);
            box->open();
        }
    } else {
        m_lbVideoPath->setText(target);
    }
    // Sent last, when the button and label already show the outcome.
    emit sigCopyEnded(ok);
}

// Gives at most one file. The list is empty for an internet video, for code without a path, for a
// file outside the project's video folder, and for one that another hotspot still uses.
QStringList VideoPhItem::deleteButtonMedia()
{
    if (!videoData()->localVideo)
        return {};
    // The path comes from the stored code and not from the label, which may show the target of a
    // copy still running.
    const QString path = LocalVideoCode::pathIn(videoData()->code);
    const QString folder = ProjectFolders::getProjectVideoPath();
    if (path.isEmpty() || !HotspotMedia::liesIn(QDir::cleanPath(path), folder)
        || HotspotFileUse::usedByAnotherHotspot(path, m_hotspot))
        return {};
    // Cleaned, like the path that selectLocalVideo withdraws from the pending deletes, so that
    // both spell the same file alike.
    return {QDir::cleanPath(path)};
}
