#ifndef VIDEOPHITEM_H
#define VIDEOPHITEM_H

#include "styledhpitem.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class VedioLinkHotspot;
class VedioLinkHotspotData;

// The item of a video hotspot: a local .mp4 copied into the project's Video
// folder on a thread of its own, or an internet video by address or embed
// code; the panoramic flag, style and indicator.
class VideoPhItem : public StyledHpItem
{
    Q_OBJECT

public:
    explicit VideoPhItem(QWidget* parent = nullptr);

    QLineEdit* hintEdit() const { return m_leTishi; }
    QComboBox* sourceBox() const { return m_comboVideoSrc; }
    QPushButton* selectButton() const { return m_pbSelVideo; }
    QProgressBar* progressBar() const { return m_progressCopyFile; }
    QLabel* videoPathLabel() const { return m_lbVideoPath; }
    QLineEdit* addressEdit() const { return m_leVideo; }
    // What becomes of the typed address in the tour; "warning" is set when
    // the tour cannot play it.
    QLabel* addressHint() const { return m_lbAddressHint; }
    QTextEdit* codeEdit() const { return m_teCode; }
    QCheckBox* panoramicBox() const { return m_checkBoxPanoVideo; }

    void selectLocalVideo();

signals:
    // A local video copy ended: ok false when it failed (and was undone).
    void sigCopyEnded(bool ok);

protected:
    void fillForm() override;
    QList<QWidget*> textFields() const override;
    QStringList deleteButtonMedia() override;

private:
    const VedioLinkHotspotData* videoData() const;
    VedioLinkHotspot* videoHotspot() const;
    void showSource(bool local);
    void showAddressHint(const QString& link);
    void startCopy(const QString& source, const QString& target, const QString& previousCode);
    void copyEnded(bool ok, const QString& target, const QString& error, const QString& previousCode);

    QLineEdit* m_leTishi = nullptr;
    QComboBox* m_comboVideoSrc = nullptr;
    QFrame* m_frameSelVideo = nullptr;
    QPushButton* m_pbSelVideo = nullptr;
    QProgressBar* m_progressCopyFile = nullptr;
    QFrame* m_frameNothing = nullptr;
    QLabel* m_lbVideoPath = nullptr;
    QFrame* m_frameNetWorkVideo = nullptr;
    QLineEdit* m_leVideo = nullptr;
    QLabel* m_lbAddressHint = nullptr;
    QTextEdit* m_teCode = nullptr;
    QCheckBox* m_checkBoxPanoVideo = nullptr;
};

#endif // VIDEOPHITEM_H
