// label: gui
#include "circleslider.h"
#include "explaintextwidget.h"
#include "groupmanger.h"
#include "projectmanger.h"
#include "qxtspanslider.h"
#include "scenelistfixture.h"
#include "scenefileformat.h"
#include "scenemanage.h"

#include "zlvtestmain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace scenelistfixture;

namespace {

// Drives ExplainTextWidget through its named child controls and checks what reaches the scene, its
// group and the project. Before each test, init opens a project with one scene outside the group
// and three inside it. A test prepares the model through editData, points the panel at a scene
// with showPanelOn, then works the controls and reads the result back from getData, label texts or
// signal spies. That order matters: values set before showPanelOn test what is displayed, while
// changes made through a control afterwards test what is stored.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open is not reported here; it shows up later, when the contents or the audio result
    // are compared. The QFile destructor flushes and closes, so the bytes are on disk when the
    // caller gets the path.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing copy fails the comparison with its
    // expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs init and cleanup around every test slot and also around every row of a data-driven
// one. A slot ending in _data supplies the rows for the slot of the same name.
class TestExplainTextWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newSceneShowsItsDefaults();
    void nameEditsRenameAndAnEmptiedNameComesBack();
    void introductionAtSceneAndGroupLevel();
    void refreshWritesNoLimitsOrFlagsBack();
    void limitsAreStoredAsTheUserSetsThem();
    void limitSlidersShowTheirDegreesWhileDragged();
    void aLimitThatLeavesTheViewOrHotspotsOutSaysSo_data();
    void aLimitThatLeavesTheViewOrHotspotsOutSaysSo();
    void noRotateAtSceneGroupAndProjectLevel();
    void audioOfSceneAndGroup();
    void audioWithATakenNameNeverReplacesAnotherFile();
    void rootGroupScenesHaveNoGroupMusic();
    void foldingHidesOnlyTheBody();
    void labelsStandOnThePanelsOwnCard();
    void viewAnglesShowAtMostTwoDecimals_data();
    void viewAnglesShowAtMostTwoDecimals();

private:
    ExplainTextWidget* showPanelOn(SceneManage* scene);
    // Searches all descendants of m_panel by object name and type. An unknown name gives null,
    // which most callers dereference at once, so renaming a control in the panel means renaming it
    // here too.
    template <class W>
    W* child(const char* name) { return m_panel->findChild<W*>(QLatin1String(name)); }

    // Lives as long as the test object, so tests share it; source songs are written straight into
    // it and overwrite those of an earlier test.
    QTemporaryDir m_dir;
    // Has no parent widget, so cleanup has to delete it.
    ExplainTextWidget* m_panel = nullptr;
    GroupManger* m_group = nullptr;
    SceneManage* m_a = nullptr;
    SceneManage* m_b = nullptr;
    SceneManage* m_c = nullptr;
    // Added without a group, unlike the three scenes above.
    SceneManage* m_loose = nullptr;
};

void TestExplainTextWidget::init()
{
    // The directory is named after the test function, so the rows of a data-driven test use the
    // same path one after another.
    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_loose = addScene(QStringLiteral("Gate"), 1);
    m_group = addGroup(QStringLiteral("House"), 2);
    m_a = addScene(QStringLiteral("Hall"), 2, m_group);
    m_b = addScene(QStringLiteral("Kitchen"), 3, m_group);
    m_c = addScene(QStringLiteral("Garden"), 4, m_group);
    m_panel = new ExplainTextWidget;
    // A fixed size gives the position and drag checks a known layout to work in.
    m_panel->resize(340, 900);
}

void TestExplainTextWidget::cleanup()
{
    // The panel goes before the project closes, so it does not outlive the scenes it was pointed
    // at.
    delete m_panel;
    m_panel = nullptr;
    closeProject();
}

// Selects the scene and then refreshes the controls from it. Tests call it again to switch scenes,
// or with the same scene to see what a refresh makes of the stored values. The show call is needed
// because isVisible is false for every child of a hidden window.
ExplainTextWidget* TestExplainTextWidget::showPanelOn(SceneManage* scene)
{
    m_panel->setScene(scene);
    m_panel->updateFromScene();
    m_panel->show();
    return m_panel;
}

void TestExplainTextWidget::newSceneShowsItsDefaults()
{
    showPanelOn(m_a);
    QCOMPARE(child<QLabel>("lbPan")->text(), QStringLiteral("Pan: 180"));
    QCOMPARE(child<QLabel>("lbTilt")->text(), QStringLiteral("Tilt: 0"));
    QCOMPARE(child<QLabel>("lbFov")->text(), QStringLiteral("Fov: 120"));
    QCOMPARE(child<QxtSpanSlider>("sliderAngleLimitVer")->lowerValue(), -90);
    QCOMPARE(child<QxtSpanSlider>("sliderAngleLimitVer")->upperValue(), 90);
    QVERIFY(!child<QCheckBox>("chbNoRotateInitScene")->isChecked());
    // Index -1 means that no level has the flag set; 0, 1 and 2 stand for scene, group and
    // project.
    QCOMPARE(child<QComboBox>("comboScope")->currentIndex(), -1);
    QVERIFY(!child<QComboBox>("comboScope")->isEnabled());
    // No scope to show: no empty box either.
    QVERIFY(!child<QComboBox>("comboScope")->isVisible());
    // The two audio frames take turns: this one while the scene has no music, the other once it
    // has.
    QVERIFY(child<QFrame>("frameAddAudio")->isVisible());
    QVERIFY(!child<QFrame>("frameCurAudio")->isVisible());
    QVERIFY(child<QCheckBox>("checkBox")->isVisible());
    // The hidden effect rows never show.
    QVERIFY(!child<QCheckBox>("chbAddEffect")->isVisible());
    QVERIFY(!child<QComboBox>("comboEffects")->isVisible());
}

void TestExplainTextWidget::labelsStandOnThePanelsOwnCard()
{
    // Over a bright panorama the panel's labels keep a dark card behind them.
    QWidget panorama;
    panorama.setAutoFillBackground(true);
    QPalette bright = panorama.palette();
    bright.setColor(QPalette::Window, Qt::white);
    panorama.setPalette(bright);
    panorama.resize(400, 900);
    // A second panel, parented to the local panorama and destroyed with it. Its labels are looked
    // up on this panel, since child() would search m_panel instead.
    auto* panel = new ExplainTextWidget(&panorama);
    panel->setGeometry(20, 20, 340, 860);
    panel->setScene(m_a);
    panel->updateFromScene();
    panorama.show();
    // The picture is taken once the window is exposed, when layout and visible regions are
    // settled.
    QVERIFY(QTest::qWaitForWindowExposed(&panorama));
    const QImage seen = panorama.grab().toImage();
    int looked = 0;
    for (const char* name : {"lbSceneName", "lbIntroduction", "lbAudio", "lbEffect", "lbPan"}) {
        auto* label = panel->findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        // Labels scrolled out of the panel are not on the screen.
        if (label->visibleRegion().isEmpty())
            continue;
        ++looked;
        // The label's own corner, where no letter stands.
        const QPoint corner = label->mapTo(&panorama, QPoint(1, 1));
        // White has a lightness of 255, so a label without a dark card behind it would be far
        // above 100.
        QVERIFY2(seen.pixelColor(corner).lightness() < 100,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), seen.pixelColor(corner).name())));
    }
    // Skipped labels must not let the test pass without having looked at anything.
    QVERIFY(looked >= 2);
}

void TestExplainTextWidget::viewAnglesShowAtMostTwoDecimals_data()
{
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("fov");
    // The expected pan, tilt and fov in that order, separated by single spaces.
    QTest::addColumn<QString>("shown");
    // Rounding gives -10.26 for -10.256 and 90 for 89.999; trailing zeros and a bare decimal point
    // are dropped.
    QTest::newRow("page's long fractions") << 197.090000123 << -10.256 << 89.999 << "197.09 -10.26 90";
    QTest::newRow("one decimal") << 200.5 << 0.1 << 75.0 << "200.5 0.1 75";
    // 359.996 rounds up to 360 and is not wrapped to 0, and -0.001 shows as 0 without a minus
    // sign.
    QTest::newRow("tiny negative") << 359.996 << -0.001 << 120.0 << "360 0 120";
}

void TestExplainTextWidget::viewAnglesShowAtMostTwoDecimals()
{
    QFETCH(double, pan);
    QFETCH(double, tilt);
    QFETCH(double, fov);
    QFETCH(QString, shown);
    m_a->editData()->initPan = pan;
    m_a->editData()->initTilt = tilt;
    m_a->editData()->initFov = fov;
    showPanelOn(m_a);
    const QStringList numbers = shown.split(QLatin1Char(' '));
    QCOMPARE(child<QLabel>("lbPan")->text(), QStringLiteral("Pan: ") + numbers.at(0));
    QCOMPARE(child<QLabel>("lbTilt")->text(), QStringLiteral("Tilt: ") + numbers.at(1));
    QCOMPARE(child<QLabel>("lbFov")->text(), QStringLiteral("Fov: ") + numbers.at(2));
    // The scene keeps what the page gave.
    QCOMPARE(m_a->getData()->initPan, pan);
    QCOMPARE(m_a->getData()->initTilt, tilt);
}

void TestExplainTextWidget::nameEditsRenameAndAnEmptiedNameComesBack()
{
    showPanelOn(m_a);
    QSignalSpy renamed(m_a, &SceneManage::sigSceneNameChanged);
    auto* edit = child<QLineEdit>("leSceneName");
    // Focus events are sent directly, so the test does not depend on the window system giving the
    // panel focus.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(edit, &focusIn);
    // With everything selected, the first typed letter replaces the old name and the field is
    // never empty on the way to the new one.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Lobby"));
    QCOMPARE(m_a->getSceneName(), QStringLiteral("Lobby"));
    QCOMPARE(renamed.last().first().toString(), QStringLiteral("Lobby"));

    // Typing may have sent several signals, so the check below is that the count does not grow,
    // not that it has a certain value.
    const int before = renamed.count();
    edit->selectAll();
    // Empties the field in one step. The scene keeps its last name and sends no signal, and
    // leaving the field puts that name back.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(m_a->getSceneName(), QStringLiteral("Lobby"));
    QCOMPARE(renamed.count(), before);
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(edit, &focusOut);
    QCOMPARE(edit->text(), QStringLiteral("Lobby"));

    // A pasted name longer than any screen shows is cut to the stored limit.
    QApplication::sendEvent(edit, &focusIn);
    // Three times the limit, so the cut is certain to be needed; the scene must end up with
    // exactly NameLengthLimit characters.
    QApplication::clipboard()->setText(QString(3 * SceneFileFormat::NameLengthLimit, QLatin1Char('x')));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_a->getSceneName(), QString(SceneFileFormat::NameLengthLimit, QLatin1Char('x')));
}

void TestExplainTextWidget::introductionAtSceneAndGroupLevel()
{
    showPanelOn(m_a);
    auto* text = child<QTextEdit>("textEdit");
    // setPlainText emits textChanged just as typing does, so the panel stores the text at once.
    text->setPlainText(QStringLiteral("Welcome"));
    QCOMPARE(m_a->getData()->text, QStringLiteral("Welcome"));
    QVERIFY(m_group->getData()->introduction.isEmpty());

    // Checking the box copies the text already shown to the group; later edits then reach the
    // group as well.
    child<QCheckBox>("chbTextApplyGroup")->setChecked(true);
    QVERIFY(m_group->getData()->isGlobalIntroduction);
    QCOMPARE(m_group->getData()->introduction, QStringLiteral("Welcome"));
    text->setPlainText(QStringLiteral("Welcome home"));
    QCOMPARE(m_group->getData()->introduction, QStringLiteral("Welcome home"));

    // Another scene of the group takes the shared text when it is shown.
    showPanelOn(m_b);
    QCOMPARE(text->toPlainText(), QStringLiteral("Welcome home"));
    // Showing the scene also writes the shared text into the scene itself, so here a refresh does
    // change the model.
    QCOMPARE(m_b->getData()->text, QStringLiteral("Welcome home"));
    QVERIFY(child<QCheckBox>("chbTextApplyGroup")->isChecked());
}

void TestExplainTextWidget::refreshWritesNoLimitsOrFlagsBack()
{
    // The two scenes have different limits on purpose. Going from -90..60 to -45..90 moves one
    // handle at a time, and if a half-way state such as -45..60 were stored, the second scene
    // would lose its upper limit of 90.
    m_a->editData()->miTilt = -90;
    m_a->editData()->maTilt = 60;
    m_b->editData()->miTilt = -45;
    m_b->editData()->maTilt = 90;
    // A lower limit above the upper one is valid: 300 to 60 is the range that runs across 0.
    m_b->editData()->miPan = 300;
    m_b->editData()->maPan = 60;
    m_group->editData()->initNotRotate = true;
    // The spies are in place before the first refresh, so a signal from either scene would be
    // counted.
    QSignalSpy tilt(m_panel, &ExplainTextWidget::sigTiltRangeChanged);
    QSignalSpy pan(m_panel, &ExplainTextWidget::sigPanRangeChanged);
    showPanelOn(m_a);
    showPanelOn(m_b);
    QCOMPARE(m_a->getData()->maTilt, 60);
    QCOMPARE(m_b->getData()->miTilt, -45);
    QCOMPARE(m_b->getData()->maTilt, 90);
    QCOMPARE(m_b->getData()->miPan, 300);
    QCOMPARE(child<QxtSpanSlider>("sliderAngleLimitVer")->lowerValue(), -45);
    QCOMPARE(child<QxtSpanSlider>("sliderAngleLimitVer")->upperValue(), 90);
    QCOMPARE(tilt.count(), 0);
    QCOMPARE(pan.count(), 0);
    // The group's flag shows at group scope; the scene's own flag stays.
    QVERIFY(child<QCheckBox>("chbNoRotateInitScene")->isChecked());
    QCOMPARE(child<QComboBox>("comboScope")->currentIndex(), 1);
    QVERIFY(!m_b->getData()->initNotRotate);
}

void TestExplainTextWidget::limitsAreStoredAsTheUserSetsThem()
{
    showPanelOn(m_a);
    QSignalSpy tilt(m_panel, &ExplainTextWidget::sigTiltRangeChanged);
    QSignalSpy pan(m_panel, &ExplainTextWidget::sigPanRangeChanged);
    // Setting the value from code stands in for the user's handle. One change gives one signal,
    // and it carries both ends, including the untouched 90.
    child<QxtSpanSlider>("sliderAngleLimitVer")->setLowerValue(-30);
    QCOMPARE(tilt.count(), 1);
    QCOMPARE(tilt.last(), (QList<QVariant>{-30, 90}));
    QCOMPARE(m_a->getData()->miTilt, -30);
    QCOMPARE(m_a->getData()->maTilt, 90);

    // A range across 0 is kept as the handles give it.
    auto* circle = m_panel->findChild<CircleSlider*>();
    // The order must survive: 300 to 60 spans 120 degrees across 0, while the sorted pair 60 to
    // 300 would be the opposite 240 degrees.
    emit circle->spanChanged(300, 60);
    QCOMPARE(pan.count(), 1);
    QCOMPARE(pan.last(), (QList<QVariant>{300, 60}));
    QCOMPARE(m_a->getData()->miPan, 300);
    QCOMPARE(m_a->getData()->maPan, 60);
}

namespace {

// Delivers one left-button event at a point in the widget's own coordinates. sendEvent returns
// after the widget has handled it, so the caller can check the result on the next line.
void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& at)
{
    // The held buttons are those down after the event: none on release, but still the left one
    // during a move, which is what makes the move a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at.toPoint()), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void TestExplainTextWidget::limitSlidersShowTheirDegreesWhileDragged()
{
    // The upper tilt limit stays at its default of 90, hence the label "-45° to 90°" below.
    m_a->editData()->miTilt = -45;
    m_a->editData()->miPan = 30;
    m_a->editData()->maPan = 300;
    showPanelOn(m_a);
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    auto* tiltValue = child<QLabel>("lbTiltLimitValue");
    auto* panValue = child<QLabel>("lbPanLimitValue");
    QVERIFY(tiltValue && panValue);
    QCOMPARE(tiltValue->text(), QStringLiteral("-45° to 90°"));
    QCOMPARE(panValue->text(), QStringLiteral("30° to 300°"));
    // Beside their sliders, where the panel shows them.
    auto* tilt = child<QxtSpanSlider>("sliderAngleLimitVer");
    auto* circle = m_panel->findChild<CircleSlider*>();
    // The label may lie below the visible part of the scroll area, where its visible region would
    // be empty.
    m_panel->findChild<QScrollArea*>()->ensureWidgetVisible(tiltValue);
    QVERIFY(tiltValue->isVisible() && !tiltValue->visibleRegion().isEmpty());
    // Both origins are mapped into the panel first, as the widgets may have different parents and
    // their own y values could not be compared.
    QVERIFY(qAbs(tiltValue->mapTo(m_panel, QPoint()).y() - tilt->mapTo(m_panel, QPoint()).y()) < 60);
    QVERIFY(qAbs(panValue->mapTo(m_panel, QPoint()).y() - circle->mapTo(m_panel, QPoint()).y()) < 60);

    // The tilt's upper handle dragged to the middle: the value follows
    // before the button is let go.
    const QPointF upperHandle(tilt->width() - 4, tilt->height() / 2.0);
    sendMouse(tilt, QEvent::MouseButtonPress, upperHandle);
    sendMouse(tilt, QEvent::MouseMove, upperHandle - QPointF(tilt->width() / 4.0, 0));
    sendMouse(tilt, QEvent::MouseMove, QPointF(tilt->width() / 2.0 + 8, tilt->height() / 2.0));
    const int upper = tilt->upperValue();
    // The middle of -90..90 is 0. The bounds are wide because the exact degree depends on the
    // slider's width and on where the handle was gripped.
    QVERIFY2(upper < 45 && upper > -45, qPrintable(QString::number(upper)));
    QCOMPARE(tiltValue->text(), QStringLiteral("-45° to %1°").arg(upper));
    sendMouse(tilt, QEvent::MouseButtonRelease, QPointF(tilt->width() / 2.0 + 8, tilt->height() / 2.0));
    // After the release the label has to agree with the stored limit, not just with the slider.
    QCOMPARE(tiltValue->text(), QStringLiteral("-45° to %1°").arg(m_a->getData()->maTilt));

    // The dial's inner handle turned from 30 to 90 degrees.
    const QPointF from = circle->pointForValue(30, 45);
    // Makes sure the press lands on the lower handle; elsewhere the drag would not test what it
    // should.
    QCOMPARE(circle->handleAt(from), int(CircleSlider::PressedLower));
    sendMouse(circle, QEvent::MouseButtonPress, from);
    sendMouse(circle, QEvent::MouseMove, circle->pointForValue(60, 45));
    sendMouse(circle, QEvent::MouseMove, circle->pointForValue(90, 45));
    // The dial's value is cut to whole degrees, as in the label; the next check allows 2 degrees
    // for the conversion between points and angles.
    QCOMPARE(panValue->text(), QStringLiteral("%1° to 300°").arg(int(circle->getLowerValue())));
    QVERIFY2(qAbs(circle->getLowerValue() - 90) < 2, qPrintable(panValue->text()));
    sendMouse(circle, QEvent::MouseButtonRelease, circle->pointForValue(90, 45));

    // Another scene shows its own.
    showPanelOn(m_b);
    // The whole ranges show that the drags changed the first scene and left this one alone.
    QCOMPARE(tiltValue->text(), QStringLiteral("-90° to 90°"));
    QCOMPARE(panValue->text(), QStringLiteral("0° to 360°"));
}

void TestExplainTextWidget::aLimitThatLeavesTheViewOrHotspotsOutSaysSo_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("tiltLower");
    QTest::addColumn<double>("initialPan");
    QTest::addColumn<QList<double>>("hotspotPans");
    QTest::addColumn<bool>("viewOutside");
    // The words the note must contain about hotspots; empty means it must not mention them.
    QTest::addColumn<QString>("hotspotWords");

    QTest::newRow("whole circle") << 0 << 360 << -90 << 180.0 << QList<double>{10, 200} << false << QString();
    QTest::newRow("around all") << 90 << 270 << -90 << 180.0 << QList<double>{100, 200} << false << QString();
    // The view at 180 is outside 0..90, while the hotspots at 10 and 45 are inside.
    QTest::newRow("view left out") << 0 << 90 << -90 << 180.0 << QList<double>{10, 45} << true << QString();
    // Of 10, 200 and 350 only 200 lies within 90..270, which makes two of three left out; the view
    // at 180 is inside.
    QTest::newRow("some hotspots left out")
        << 90 << 270 << -90 << 180.0 << QList<double>{10, 200, 350} << false << QStringLiteral("2 of 3");
    // 300 to 60 covers 300..360 and 0..60, so the view at 0 is inside and both 180 and 200 are
    // outside.
    QTest::newRow("across 0, every hotspot left out")
        << 300 << 60 << -90 << 0.0 << QList<double>{180, 200} << false << QStringLiteral("Every hotspot");
    QTest::newRow("across 0, view left out")
        << 300 << 60 << -90 << 180.0 << QList<double>{350, 20} << true << QString();
    // The pan range is the whole circle, but the view and the hotspot are at tilt 0, below the
    // lower limit of 10, so tilt alone leaves both out.
    QTest::newRow("tilt leaves the horizon out")
        << 0 << 360 << 10 << 180.0 << QList<double>{100} << true << QStringLiteral("Every hotspot");
}

void TestExplainTextWidget::aLimitThatLeavesTheViewOrHotspotsOutSaysSo()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, tiltLower);
    QFETCH(double, initialPan);
    QFETCH(QList<double>, hotspotPans);
    QFETCH(bool, viewOutside);
    QFETCH(QString, hotspotWords);

    // View and hotspots are all placed at tilt 0, so a lower tilt limit of -90 leaves the result
    // to the pan range.
    m_a->editData()->initPan = initialPan;
    m_a->editData()->initTilt = 0;
    for (double pan : hotspotPans)
        addHotspotAt(m_a, pan, 0);
    showPanelOn(m_a);
    auto* note = child<QLabel>("lbLimitNote");
    QVERIFY(note);
    QVERIFY(!note->isVisible());

    // Set with the dial and the tilt slider, as the author does.
    child<QxtSpanSlider>("sliderAngleLimitVer")->setLowerValue(tiltLower);
    emit m_panel->findChild<CircleSlider*>()->spanChanged(lower, upper);
    const bool said = viewOutside || !hotspotWords.isEmpty();
    QCOMPARE(note->isVisible(), said);
    // The text is checked even when the note is hidden, so a hidden note must not keep this phrase
    // either.
    QCOMPARE(note->text().contains(QStringLiteral("initial view")), viewOutside);
    if (!hotspotWords.isEmpty())
        QVERIFY2(note->text().contains(hotspotWords), qPrintable(note->text()));
    else
        QVERIFY2(!note->text().contains(QStringLiteral("hotspot"), Qt::CaseInsensitive), qPrintable(note->text()));

    // The same limits stored: the panel says so when it shows the scene again.
    showPanelOn(m_b);
    // This scene still has its default limits, so the note must go away and not linger from the
    // scene before.
    QVERIFY(!note->isVisible());
    showPanelOn(m_a);
    QCOMPARE(note->isVisible(), said);
}

void TestExplainTextWidget::noRotateAtSceneGroupAndProjectLevel()
{
    ProjectManger* project = ProjectManger::instance();
    // Another scene's own flag, set beforehand to show that clearing the levels below does not
    // reach it.
    m_b->editData()->initNotRotate = true;
    showPanelOn(m_a);
    auto* box = child<QCheckBox>("chbNoRotateInitScene");
    auto* scope = child<QComboBox>("comboScope");

    QVERIFY(!scope->isVisible());
    box->setChecked(true);
    QVERIFY(m_a->getData()->initNotRotate);
    QVERIFY(scope->isVisible());
    // Checking the box starts at the narrowest scope, the scene itself.
    QCOMPARE(scope->currentIndex(), 0);
    scope->setCurrentIndex(2);
    QVERIFY(project->m_initNotRotate);
    // A narrower scope sets its own level only; the project's flag stays.
    scope->setCurrentIndex(0);
    QVERIFY(project->m_initNotRotate);
    showPanelOn(m_a);
    // When several levels are set, a refresh shows the widest one: the project at 2 wins over the
    // scene at 0.
    QCOMPARE(scope->currentIndex(), 2);

    scope->setCurrentIndex(1);
    QVERIFY(m_group->getData()->initNotRotate);
    // Unchecking clears the project, the group and the shown scene together; a wider flag left set
    // would keep the scene from rotating.
    box->setChecked(false);
    QVERIFY(!project->m_initNotRotate);
    QVERIFY(!m_group->getData()->initNotRotate);
    QVERIFY(!m_a->getData()->initNotRotate);
    QVERIFY(m_b->getData()->initNotRotate);
    QCOMPARE(scope->currentIndex(), -1);
    QVERIFY(!scope->isEnabled());
}

void TestExplainTextWidget::audioOfSceneAndGroup()
{
    const QString song = writeFile(m_dir.path() + QStringLiteral("/song.mp3"), "song");
    m_b->editData()->back_music = QStringLiteral("old.mp3");
    showPanelOn(m_a);
    // "slect file" touches only this scene.
    QVERIFY(m_panel->useAudioFile(song, false));
    QCOMPARE(m_a->getData()->back_music, QStringLiteral("song.mp3"));
    QCOMPARE(m_b->getData()->back_music, QStringLiteral("old.mp3"));
    QVERIFY(child<QFrame>("frameCurAudio")->isVisible());
    QCOMPARE(child<QLabel>("lbMusicName")->text(), QStringLiteral("song.mp3"));
    // The file is copied into the project's Sound directory and the scene stores just its name,
    // while m_musicPath keeps the full source path.
    QCOMPARE(readFile(ProjectManger::instance()->m_projectDir + QStringLiteral("/Sound/song.mp3")), QByteArray("song"));
    QCOMPARE(ProjectManger::instance()->m_musicPath, song);

    // "Exchange" makes it this scene's only, taking the others' audio.
    QVERIFY(m_panel->useAudioFile(song, true));
    QVERIFY(m_b->getData()->back_music.isEmpty());

    // As the group's music it goes to every scene of the group.
    child<QCheckBox>("checkBox")->click();
    QVERIFY(m_group->getData()->is_group_music);
    QCOMPARE(m_c->getData()->back_music, QStringLiteral("song.mp3"));
    child<QCheckBox>("checkBox")->click();
    QVERIFY(!m_group->getData()->is_group_music);
    // Turning group music off keeps it on the shown scene and empties it on the others.
    QCOMPARE(m_a->getData()->back_music, QStringLiteral("song.mp3"));
    QVERIFY(m_c->getData()->back_music.isEmpty());

    child<QPushButton>("pbDel")->click();
    QVERIFY(m_a->getData()->back_music.isEmpty());
    QVERIFY(child<QFrame>("frameAddAudio")->isVisible());
    // Deleting drops the scene's reference; the copied file stays in the project.
    QVERIFY(QFile::exists(ProjectManger::instance()->m_projectDir + QStringLiteral("/Sound/song.mp3")));

    // A source that does not exist makes the call return false and leaves the scene without music.
    QVERIFY(!m_panel->useAudioFile(m_dir.path() + QStringLiteral("/missing.mp3"), false));
    QVERIFY(m_a->getData()->back_music.isEmpty());
}

void TestExplainTextWidget::audioWithATakenNameNeverReplacesAnotherFile()
{
    const QString sound = ProjectManger::instance()->m_projectDir + QStringLiteral("/Sound");
    writeFile(sound + QStringLiteral("/theme.mp3"), "the tour's music");
    m_b->editData()->back_music = QStringLiteral("theme.mp3");
    // The directory has to be made first, because QFile does not create missing parent
    // directories.
    QDir().mkpath(m_dir.path() + QStringLiteral("/other"));
    const QString other = writeFile(m_dir.path() + QStringLiteral("/other/theme.mp3"), "another song");

    showPanelOn(m_a);
    QVERIFY(m_panel->useAudioFile(other, false));
    const QString name = m_a->getData()->back_music;
    // The digits cannot be known in advance, so the name is matched by its form: the old base
    // name, an underscore, 17 digits and the old extension.
    QVERIFY2(QRegularExpression(QStringLiteral("^theme_\\d{17}\\.mp3$")).match(name).hasMatch(), qPrintable(name));
    QCOMPARE(readFile(sound + QLatin1Char('/') + name), QByteArray("another song"));
    QCOMPARE(readFile(sound + QStringLiteral("/theme.mp3")), QByteArray("the tour's music"));

    // The same song again is not copied a second time.
    const QString same = writeFile(m_dir.path() + QStringLiteral("/theme.mp3"), "the tour's music");
    // The source path differs but name and bytes equal the file already in Sound, so that file is
    // used again.
    QVERIFY(m_panel->useAudioFile(same, false));
    QCOMPARE(m_a->getData()->back_music, QStringLiteral("theme.mp3"));
    // The original and the renamed copy; a third file would mean the same song had been stored
    // twice.
    QCOMPARE(QDir(sound).entryList(QDir::Files).size(), 2);
}

void TestExplainTextWidget::rootGroupScenesHaveNoGroupMusic()
{
    const QString song = writeFile(m_dir.path() + QStringLiteral("/song.mp3"), "song");
    // Also without a group, like m_loose. Sharing that state must not make the two count as one
    // group whose music can be exchanged.
    SceneManage* other = addScene(QStringLiteral("Street"), 9);
    other->editData()->back_music = QStringLiteral("street.mp3");
    showPanelOn(m_loose);
    QVERIFY(!child<QCheckBox>("checkBox")->isVisible());
    QVERIFY(!child<QCheckBox>("checkBox")->isEnabled());
    // Even with true as second argument, which empties the other scenes of a real group, the other
    // loose scene keeps its music.
    QVERIFY(m_panel->useAudioFile(song, true));
    QCOMPARE(m_loose->getData()->back_music, QStringLiteral("song.mp3"));
    QCOMPARE(other->getData()->back_music, QStringLiteral("street.mp3"));
}

void TestExplainTextWidget::foldingHidesOnlyTheBody()
{
    showPanelOn(m_a);
    QSignalSpy shrink(m_panel, &ExplainTextWidget::sigShrink);
    child<QPushButton>("pbShrink")->click();
    // The signal's argument is true when the panel folds and false when it unfolds.
    QCOMPARE(shrink.last().first().toBool(), true);
    QVERIFY(!child<QScrollArea>("scrollAreaBody")->isVisible());
    QVERIFY(child<QFrame>("frameHeader")->isVisible());
    child<QPushButton>("pbShrink")->click();
    QCOMPARE(shrink.last().first().toBool(), false);
    QVERIFY(child<QScrollArea>("scrollAreaBody")->isVisible());
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file;
// without it the class would lack the meta-object through which Qt Test finds the slots.
ZLV_TEST_MAIN(TestExplainTextWidget)
#include "tst_explaintextwidget.moc"
