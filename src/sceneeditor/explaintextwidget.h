#ifndef EXPLAINTEXTWIDGET_H
#define EXPLAINTEXTWIDGET_H

#include <QString>
#include <QWidget>

class CircleSlider;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QxtSpanSlider;
class SceneManage;

// The scene editor's property panel beside the initial-view page: name, text
// introduction (the scene's or its group's), audio (the scene's or the
// group's music), little-planet entry, view limits, the "does not rotate
// initially" flag at scene, group or project level, and the initial view.
// Edits go straight into the project model. The body folds away.
class ExplainTextWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ExplainTextWidget(QWidget* parent = nullptr);

    // The name and the little-planet box follow the scene's own changes,
    // wherever they are made.
    void setScene(SceneManage* scene);
    SceneManage* scene() const { return m_scene; }
    // Fills every control from the scene; writes nothing back.
    void updateFromScene();
    // Only the header shows (the shrink button folded the body away).
    bool isFolded() const;

    // What "slect file" (exchange false) and "Exchange" (true) do with the
    // chosen file: copied into the project's Sound folder, it becomes the
    // audio. False when it could not be copied (nothing changes then).
    bool useAudioFile(const QString& path, bool exchange);

signals:
    void sigShrink(bool bShrink);
    void sigLittlePlanetToggled(bool bChecked);
    void sigTiltRangeChanged(int min, int max);
    void sigPanRangeChanged(int min, int max);

public slots:
    void initViewArgs(SceneManage* pScene);
    void on_leSceneName_textEdited(const QString& text);
    void onTextEditChanged();
    void on_chbTextApplyGroup_toggled(bool checked);
    void on_pbMusic_clicked();
    void on_pbTurn_clicked();
    void on_pbDel_clicked();
    void on_checkBox_clicked();
    void on_pbShrink_clicked();
    void on_chbNoRotateInitScene_toggled(bool checked);
    void on_comboScope_currentIndexChanged(int index);
    void on_chbAddEffect_toggled(bool checked);
    void on_comboEffects_currentIndexChanged(int index);
    void on_pbBlurBrush_toggled(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void onTiltSpanChanged(int lower, int upper);
    void onPanSpanChanged(int lower, int upper);
    static QString degreesText(int lower, int upper);
    void showLimitNote();
    QString askAudioFile();
    void showAudio(bool present);
    void showElidedName();
    void showName();
    void showLittlePlanet();
    void showNoRotate();
    void showScopeBox(bool on);

    SceneManage* m_scene = nullptr;
    QList<QMetaObject::Connection> m_watched;
    QString m_text;
    QString m_audioName;
    bool m_filling = false;

    QFrame* m_frameHeader = nullptr;
    QLabel* m_lbHeader = nullptr;
    QPushButton* m_pbShrink = nullptr;
    QScrollArea* m_scrollAreaBody = nullptr;
    QWidget* m_scrollContents = nullptr;
    QFrame* m_frameBody = nullptr;
    QLineEdit* m_leSceneName = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QCheckBox* m_chbTextApplyGroup = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QFrame* m_frameAddAudio = nullptr;
    QFrame* m_frameCurAudio = nullptr;
    QLabel* m_lbMusicName = nullptr;
    QLabel* m_lbIcon = nullptr;
    QCheckBox* m_chbLittlePlanet = nullptr;
    QCheckBox* m_chbAddEffect = nullptr;
    QComboBox* m_comboEffects = nullptr;
    QLabel* m_lbBlur = nullptr;
    QPushButton* m_pbBlurBrush = nullptr;
    QxtSpanSlider* m_sliderAngleLimitVer = nullptr;
    CircleSlider* m_circleSlider = nullptr;
    QFrame* m_frameCircleSlider = nullptr;
    QLabel* m_lbLimitNote = nullptr;
    // The limits' values in degrees, beside their sliders.
    QLabel* m_lbTiltLimit = nullptr;
    QLabel* m_lbPanLimit = nullptr;
    QCheckBox* m_chbNoRotateInitScene = nullptr;
    QComboBox* m_comboScope = nullptr;
    QLabel* m_lbPan = nullptr;
    QLabel* m_lbTilt = nullptr;
    QLabel* m_lbFov = nullptr;
};

#endif // EXPLAINTEXTWIDGET_H
