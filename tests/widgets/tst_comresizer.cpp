// label: gui
#include "comresizer.h"
#include "mask4winmax.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// The three positions in the event are local, window and global. The targets are top-level
// windows, so the local one serves for the first two. The global one is worked out from where the
// window stands now: after a move the same local point gives another global one, so drags that
// move or resize the window use sendMouseAtGlobal() instead.
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    const QPoint global = w->mapToGlobal(local);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Sends an event as if the cursor stood at a global position, whatever the
// window's position is meanwhile.
void sendMouseAtGlobal(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                       Qt::MouseButtons buttons)
{
    // Worked out anew for each event: once the window has moved 35 to the right, the same global
    // point has a local x that is 35 smaller, as with a real cursor.
    const QPoint local = w->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A move with no button held updates hitKind() and the cursor. The resize tests send it before the
// press, in the order a real mouse would.
void hover(QWidget* w, const QPoint& local)
{
    sendMouse(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
}

} // namespace

// Apart from the geometry test, which calls a static function, the tests construct a COMResizer on
// a window and then send events to the window or its child. The resizer is asked only for its
// state; it reacts to events it was not sent directly.
class TestCOMResizer : public QObject
{
    Q_OBJECT

private slots:
    void pressInTheTopBandStartsAMove_data();
    void pressInTheTopBandStartsAMove();
    void dragMovesTheWindow();
    void edgesGiveHitKindsAndCursors_data();
    void edgesGiveHitKindsAndCursors();
    void withoutResizableNothingResizes();
    void edgeDragResizes();
    void resizeStopsAtTheMinimumSize_data();
    void resizeStopsAtTheMinimumSize();
    void edgeDragNeverGoesBelowTheMinimum();
    void returnAndEnterNeverReachTheWindow();
    void draggingAMaximisedWindowRestoresItUnderTheCursor();
    void dragToTheTopEdgeMaximisesOnThatScreen();
    void windowThatAlreadyTracksTheMouseIsLeftAlone();
};

void TestCOMResizer::pressInTheTopBandStartsAMove_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("state");
    // The band includes its last row, so y 0 to 50 counts and 51 does not. x is 200 in all rows,
    // far from the side edges.
    QTest::newRow("y 50 is in the band") << QPoint(200, 50) << int(COMResizer::PressMoving);
    QTest::newRow("y 51 is below it") << QPoint(200, 51) << int(COMResizer::PressIdle);
    QTest::newRow("top row") << QPoint(200, 0) << int(COMResizer::PressMoving);
}

void TestCOMResizer::pressInTheTopBandStartsAMove()
{
    QFETCH(QPoint, press);
    QFETCH(int, state);
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto* resizer = new COMResizer(&window);
    window.show();

    sendMouse(&window, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(resizer->pressState(), state);
    sendMouse(&window, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    // The release leads back to idle whether or not the press had started a move.
    QCOMPARE(resizer->pressState(), int(COMResizer::PressIdle));

    // Other buttons never start anything.
    sendMouse(&window, QEvent::MouseButtonPress, QPoint(200, 10), Qt::RightButton, Qt::RightButton);
    // y 10 is well inside the band, so only the button can be the reason that nothing starts.
    QCOMPARE(resizer->pressState(), int(COMResizer::PressIdle));
}

void TestCOMResizer::dragMovesTheWindow()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    new COMResizer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read after the window is exposed, because a window manager may place it elsewhere than
    // setGeometry() asked.
    const QPoint start = window.pos();
    // y 20 is in the top band, so the press starts a move.
    const QPoint grab = window.mapToGlobal(QPoint(200, 20));

    sendMouseAtGlobal(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouseAtGlobal(&window, QEvent::MouseMove, grab + QPoint(35, 25), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), start + QPoint(35, 25));
    sendMouseAtGlobal(&window, QEvent::MouseButtonRelease, grab + QPoint(35, 25), Qt::LeftButton, Qt::NoButton);
    // With the button up, further cursor motion must leave the window where the drag ended.
    sendMouseAtGlobal(&window, QEvent::MouseMove, grab + QPoint(80, 80), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.pos(), start + QPoint(35, 25));
}

void TestCOMResizer::edgesGiveHitKindsAndCursors_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cursor");

    // Window 400 x 300: right column 399, bottom row 299.
    QTest::newRow("interior") << true << true << QPoint(200, 150) << 0 << int(Qt::ArrowCursor);
    // The bands are ten pixels wide: x 0 to 9 on the left, and 400 - 10 = 390 up to 399 on the
    // right. The rows here test both sides of each limit.
    QTest::newRow("left") << true << true << QPoint(9, 150) << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("just inside left band") << true << true << QPoint(10, 150) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("right") << true << true << QPoint(390, 150) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("just inside right band") << true << true << QPoint(389, 150) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("top") << true << true << QPoint(200, 0) << 3 << int(Qt::SizeVerCursor);
    // A corner's kind is the sum of its sides: 1 for left or 2 for right, plus 3 for top or 6 for
    // bottom. Top-left is thus 3 + 1 = 4 and bottom-right 6 + 2 = 8. Opposite corners share a
    // diagonal cursor.
    QTest::newRow("top-left") << true << true << QPoint(2, 2) << 4 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << true << true << QPoint(398, 2) << 5 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom") << true << true << QPoint(200, 295) << 6 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom-left") << true << true << QPoint(2, 298) << 7 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << true << true << QPoint(398, 298) << 8 << int(Qt::SizeFDiagCursor);
    QTest::newRow("horizontal only: left") << true << false << QPoint(3, 150) << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("horizontal only: top is interior") << true << false << QPoint(200, 2) << 0 << int(Qt::ArrowCursor);
    // With the vertical direction off, the bottom adds nothing and the corner counts as the right
    // side, 2.
    QTest::newRow("horizontal only: corner is a side") << true << false << QPoint(398, 298) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("vertical only: right is interior") << false << true << QPoint(398, 150) << 0 << int(Qt::ArrowCursor);
    // The last column is 399, so 401 is past the window and must not count as its right edge.
    QTest::newRow("outside") << true << true << QPoint(401, 150) << 0 << int(Qt::ArrowCursor);
}

void TestCOMResizer::edgesGiveHitKindsAndCursors()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QPoint, pos);
    QFETCH(int, kind);
    QFETCH(int, cursor);

    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto* resizer = new COMResizer(&window);
    resizer->setResizable(horizontal, vertical);
    window.show();

    // The hover in the middle sets a known state first, so the second one is a real change for the
    // edge rows.
    hover(&window, QPoint(200, 150));
    hover(&window, pos);
    QCOMPARE(resizer->hitKind(), kind);
    // Compared as int because the data column holds int; the types in QCOMPARE must match.
    QCOMPARE(int(window.cursor().shape()), cursor);
}

void TestCOMResizer::withoutResizableNothingResizes()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto* resizer = new COMResizer(&window);
    window.show();
    const QRect before = window.geometry();

    // setResizable() has not been called, so this also checks the default: a corner counts as
    // interior.
    hover(&window, QPoint(398, 298));
    QCOMPARE(resizer->hitKind(), 0);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    // y 298 is below the top band, so this press cannot start a move either. If resizing were on,
    // the drag would add 52 pixels each way.
    sendMouse(&window, QEvent::MouseButtonPress, QPoint(398, 298), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, QPoint(450, 350), Qt::NoButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, QPoint(450, 350), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window.geometry(), before);
}

void TestCOMResizer::edgeDragResizes()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto* resizer = new COMResizer(&window);
    resizer->setResizable(true, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();
    const QPoint grab = window.mapToGlobal(QPoint(398, 298));

    // The hover sets the corner as the hit kind before the press, which then has to start a resize
    // and not a move.
    hover(&window, QPoint(398, 298));
    sendMouseAtGlobal(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(resizer->pressState(), int(COMResizer::PressResizing));
    sendMouseAtGlobal(&window, QEvent::MouseMove, grab + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    // A drag of the bottom-right corner keeps the top-left one in place: 400 x 300 becomes 440 x
    // 330.
    QCOMPARE(window.geometry(), QRect(before.topLeft(), before.size() + QSize(40, 30)));
    sendMouseAtGlobal(&window, QEvent::MouseButtonRelease, grab + QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
    // The hit kind is dropped on release although the cursor is still on the corner, at (438, 328)
    // in a window of 440 x 330.
    QCOMPARE(resizer->hitKind(), 0);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestCOMResizer::resizeStopsAtTheMinimumSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");

    // The edge opposite the dragged one stays fixed. QRect::right() is left + width - 1, so with
    // right at 499 and the width stopped at 200, left becomes 499 - 200 + 1 = 300.
    const QSize min(200, 150);
    // Press geometry (100, 100, 400 x 300): right 499, bottom 399.
    QTest::newRow("left edge far right") << 1 << QPoint(1000, 0) << min << QRect(300, 100, 200, 300);
    QTest::newRow("right edge far left") << 2 << QPoint(-1000, 0) << min << QRect(100, 100, 200, 300);
    // The bottom stays at 399 and the height stops at 150, so top becomes 399 - 150 + 1 = 250.
    QTest::newRow("top edge far down") << 3 << QPoint(0, 1000) << min << QRect(100, 250, 400, 150);
    QTest::newRow("top-left corner") << 4 << QPoint(500, 500) << min << QRect(300, 250, 200, 150);
    QTest::newRow("bottom-right corner") << 8 << QPoint(-500, -500) << min << QRect(100, 100, 200, 150);
    // Both axes stop on their own: the left edge moves to 300 because the right is fixed, while
    // top stays at 100 and only the height shrinks.
    QTest::newRow("bottom-left corner") << 7 << QPoint(500, -500) << min << QRect(300, 100, 200, 150);
    // The width would be 400 - 2000, below zero. It stops at one pixel, which puts left on the
    // fixed right edge, 499.
    QTest::newRow("no minimum: one pixel, not inside out") << 1 << QPoint(2000, 0) << QSize(0, 0)
                                                           << QRect(499, 100, 1, 300);
    // The top-right corner moves by (30, -20): the width grows to 430, top rises to 80 and the
    // height grows to 320.
    QTest::newRow("within limits unchanged") << 5 << QPoint(30, -20) << min << QRect(100, 80, 430, 320);
}

void TestCOMResizer::resizeStopsAtTheMinimumSize()
{
    QFETCH(int, kind);
    QFETCH(QPoint, delta);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    // The calculation needs only the geometry at the press and the total distance dragged, no
    // window. QWIDGETSIZE_MAX is Qt's own upper size, so no maximum comes into play.
    const QRect result = COMResizer::resizedGeometry(QRect(100, 100, 400, 300), kind, delta, minimum,
                                                     QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(result, expected);
}

void TestCOMResizer::edgeDragNeverGoesBelowTheMinimum()
{
    QWidget window;
    // Here the limit comes from the window's own minimum size, not from an argument as in the
    // geometry test.
    window.setMinimumSize(200, 150);
    window.setGeometry(100, 100, 400, 300);
    auto* resizer = new COMResizer(&window);
    resizer->setResizable(true, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();
    // x 2 is in the left band and y 150 is below the top band, so the press takes the left edge.
    const QPoint grab = window.mapToGlobal(QPoint(2, 150));

    hover(&window, QPoint(2, 150));
    QCOMPARE(resizer->hitKind(), int(COMResizer::HitLeft));
    sendMouseAtGlobal(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouseAtGlobal(&window, QEvent::MouseMove, grab + QPoint(1000, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.width(), 200);
    // Once the width has reached its minimum, the window must stop, not be pushed along to the
    // right by the rest of the 1000 pixels.
    QCOMPARE(window.geometry().right(), before.right());
    sendMouseAtGlobal(&window, QEvent::MouseButtonRelease, grab + QPoint(1000, 0), Qt::LeftButton, Qt::NoButton);
}

void TestCOMResizer::returnAndEnterNeverReachTheWindow()
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    layout->addWidget(edit);
    new COMResizer(&dialog);
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);

    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    // The line edit handles Return itself and passes it on to the dialog.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // The key is kept from the dialog only; the line edit still gets it and emits its signal once.
    QCOMPARE(returnPressed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());

    // Other keys still reach it: Escape closes the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Escape runs QDialog's own reject(), which emits finished. The count was zero before, so this
    // one comes from Escape alone.
    QCOMPARE(finished.count(), 1);
}

void TestCOMResizer::draggingAMaximisedWindowRestoresItUnderTheCursor()
{
    QWidget window;
    // This becomes the normal geometry that the window returns to when it leaves the maximised
    // state.
    window.setGeometry(100, 100, 400, 200);
    auto* resizer = new COMResizer(&window);
    QSignalSpy normal(resizer, &COMResizer::sigNormalWidget);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Window systems may maximise with a delay, so the state is awaited. The geometry is read only
    // after that, since every expected position below is derived from it.
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), zlvtest::kEventWaitMs);
    const QRect maxGeometry = window.geometry();

    // Grab at three quarters of the width, 20 pixels down.
    const QPoint grab = maxGeometry.topLeft() + QPoint(maxGeometry.width() * 3 / 4, 20);
    sendMouseAtGlobal(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // The first move of the drag takes the window out of the maximised state and emits
    // sigNormalWidget(true). Leaving that state may also take time, so the placement is checked
    // after another move.
    sendMouseAtGlobal(&window, QEvent::MouseMove, grab + QPoint(5, 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(normal.count(), 1);
    QCOMPARE(normal.first().first().toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMaximized(), zlvtest::kEventWaitMs);

    const QPoint cursor = grab + QPoint(10, 60);
    sendMouseAtGlobal(&window, QEvent::MouseMove, cursor, Qt::NoButton, Qt::LeftButton);
    const QRect g = window.geometry();
    QCOMPARE(g.size(), QSize(400, 200));
    // The cursor keeps its relative place in the window. Grabbed at 0.75 of the maximised width,
    // it must stand about 300 pixels from the left of the restored 400. The height works the same
    // way: 20 of 1000 would become 4 of 200. One pixel is allowed for rounding.
    const double relX = double(grab.x() - maxGeometry.left()) / maxGeometry.width();
    QVERIFY2(qAbs((cursor.x() - g.left()) - relX * g.width()) <= 1.0,
             qPrintable(QStringLiteral("cursor %1 left %2").arg(cursor.x()).arg(g.left())));
    const double relY = double(grab.y() - maxGeometry.top()) / maxGeometry.height();
    QVERIFY(qAbs((cursor.y() - g.top()) - relY * g.height()) <= 1.0);

    // From then on it follows the cursor.
    sendMouseAtGlobal(&window, QEvent::MouseMove, cursor + QPoint(7, 9), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.geometry().topLeft(), g.topLeft() + QPoint(7, 9));
    sendMouseAtGlobal(&window, QEvent::MouseButtonRelease, cursor + QPoint(7, 9), Qt::LeftButton, Qt::NoButton);
}

void TestCOMResizer::dragToTheTopEdgeMaximisesOnThatScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();

    QWidget window;
    // The window starts 200 pixels below the top of the usable area, so the drag begins well away
    // from the edge that maximises.
    window.setGeometry(area.left() + 100, area.top() + 200, 300, 200);
    auto* resizer = new COMResizer(&window);
    // This window is never shown or dragged. Its resizer is here to check that the maximising is
    // announced through it as well.
    QWidget other;
    auto* otherResizer = new COMResizer(&other);
    QSignalSpy normal(resizer, &COMResizer::sigNormalWidget);
    QSignalSpy otherNormal(otherResizer, &COMResizer::sigNormalWidget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Mask4WinMax* mask = Mask4WinMax::instance();
    const QPoint grab = window.mapToGlobal(QPoint(150, 20));
    sendMouseAtGlobal(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // From about 220 pixels below the top of the area the cursor rises to about 170, still too far
    // away for the mask to show.
    sendMouseAtGlobal(&window, QEvent::MouseMove, grab + QPoint(10, -50), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!mask->isVisible());

    // Two pixels below the top of the usable area already counts as the edge.
    const QPoint top(grab.x() + 10, area.top() + 2);
    sendMouseAtGlobal(&window, QEvent::MouseMove, top, Qt::NoButton, Qt::LeftButton);
    QVERIFY(mask->isVisible());
    QVERIFY(mask->isArmed());
    // The mask covers the usable area of the screen under the cursor, which tells the user where
    // the window will go.
    QCOMPARE(mask->geometry(), QGuiApplication::screenAt(top)->availableGeometry());

    // Back down: the mask goes, a release then only ends the move.
    sendMouseAtGlobal(&window, QEvent::MouseMove, top + QPoint(0, 40), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!mask->isVisible());
    // Returning to the edge must arm the mask again within the same drag, as the release below
    // relies on it.
    sendMouseAtGlobal(&window, QEvent::MouseMove, top, Qt::NoButton, Qt::LeftButton);
    QVERIFY(mask->isVisible());

    sendMouseAtGlobal(&window, QEvent::MouseButtonRelease, top, Qt::LeftButton, Qt::NoButton);
    // The mask goes at once with the release, while the maximised state may come later and is
    // awaited.
    QVERIFY(!mask->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), zlvtest::kEventWaitMs);
    QCOMPARE(normal.count(), 1);
    // false means maximised, the opposite of the true sent when a drag restores the window.
    QCOMPARE(normal.first().first().toBool(), false);
    QCOMPARE(otherNormal.count(), 1);
    QCOMPARE(otherNormal.first().first().toBool(), false);
}

void TestCOMResizer::windowThatAlreadyTracksTheMouseIsLeftAlone()
{
    QWidget window;
    // Must come before the COMResizer is constructed, so that the resizer finds tracking already
    // on.
    window.setMouseTracking(true);
    window.setGeometry(100, 100, 400, 300);
    auto* resizer = new COMResizer(&window);
    resizer->setResizable(true, true);
    window.show();
    sendMouse(&window, QEvent::MouseButtonPress, QPoint(200, 10), Qt::LeftButton, Qt::LeftButton);
    // y 10 is in the top band and would start a move on a window without tracking; here the press
    // is ignored.
    QCOMPARE(resizer->pressState(), int(COMResizer::PressIdle));
    // The window still loses its frame: a plain QWidget does not have this flag by itself.
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
}

ZLV_TEST_MAIN(TestCOMResizer)
#include "tst_comresizer.moc"
