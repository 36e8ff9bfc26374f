#ifndef TOURSETTINGSDLG_H
#define TOURSETTINGSDLG_H

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The guide settings: whether the tour hides hotspots and skin while the
// guide plays, plays it in a loop and silences music and scene audio. Every
// toggle writes the project's setting at once; there is no cancel.
class TourSettingsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TourSettingsDlg(QWidget* parent = nullptr);

public slots:
    void on_chbHideSkin_toggled(bool checked);
    void on_chbLoopPlay_toggled(bool checked);
    void on_chbTurnOffAudio_toggled(bool checked);
    void on_pbClose_clicked();

private:
    void buildForm();

    QFrame* m_frameHeader = nullptr;
    QLabel* m_lbTitle = nullptr;
    QPushButton* m_pbClose = nullptr;
    QFrame* m_frameBody = nullptr;
    QCheckBox* m_chbHideSkin = nullptr;
    QCheckBox* m_chbLoopPlay = nullptr;
    QCheckBox* m_chbTurnOffAudio = nullptr;
};

#endif // TOURSETTINGSDLG_H
