/*
 * Checks a frameless message box: its result codes, labels, buttons, style sheet and dragging, and
 * how it copes with long texts. A constructor call with two button texts makes a question, one
 * with a single text a notice. Tests that need a result go through execWith(), which queues an
 * action before exec() blocks, and the box then deletes itself on closing. Tests that only show
 * the box delete it by hand.
 */
#include "commonalitymessagedlg.h"
#include "zlvtestmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace {

// Runs action once the dialog's modal loop is running, then returns exec()'s result.
int execWith(CommonalityMessageDlg* dlg, const std::function<void(CommonalityMessageDlg*)>& action)
{
    // The timer is set before exec(), so it fires on an early pass of the modal loop. With dlg as
    // its context it is dropped if the dialog is destroyed first. The action has to close the
    // dialog, or exec() never returns.
    QTimer::singleShot(0, dlg, [dlg, action]() { action(dlg); });
    return dlg->exec();
}

void sendMouse(QWidget* w, QEvent::Type type, const QPoint& globalPos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The local position is derived from the global one for each event, so it stays right while
    // the drag moves the dialog.
    const QPoint local = w->mapFromGlobal(globalPos);
    QMouseEvent event(type, local, local, globalPos, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestMessageDlg : public QObject
{
    Q_OBJECT

private slots:
    void resultCodes_data();
    void resultCodes();
    void questionShowsCentredMessageAndTwoButtons();
    void noticeShowsOnlyTheCentreButtonAndWrapsTopLeft();
    void sizeAndStyleSheet();
    void dragMovesOnlyWithTheLeftButton();
    void longMessagesFitTheScreen_data();
    void longMessagesFitTheScreen();
    void aMessageWithRoomIsShownWhole_data();
    void aMessageWithRoomIsShownWhole();
};

void TestMessageDlg::resultCodes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    // A choice gives 1 or 0, and closing without one gives -1. Escape in a plain QDialog would
    // give 0, which here would look like the right button.
    QTest::newRow("centre button") << "btnCenter" << 1;
    QTest::newRow("right button") << "btnRight" << 0;
    QTest::newRow("caption close") << "pbClose" << -1;
    QTest::newRow("Escape") << "Escape" << -1;
    QTest::newRow("Return presses the focused centre button") << "Return" << 1;
    QTest::newRow("close request") << "close" << -1;
}

void TestMessageDlg::resultCodes()
{
    QFETCH(QString, action);
    QFETCH(int, expected);

    // The QPointer turns null when the dialog is destroyed, which lets the end of the test see
    // that it deleted itself.
    QPointer<CommonalityMessageDlg> dlg = new CommonalityMessageDlg(
        QStringLiteral("Close"), QStringLiteral("Save the project?"), QStringLiteral("Save"),
        QStringLiteral("Discard"));
    // An action that is not one of the three words is the object name of the button to click.
    const int result = execWith(dlg, [action](CommonalityMessageDlg* d) {
        if (action == QLatin1String("Escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else if (action == QLatin1String("Return"))
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
        else if (action == QLatin1String("close"))
            d->close();
        else
            d->findChild<QPushButton*>(action)->click();
    });
    QCOMPARE(result, expected);

    // The dialog deletes itself once it has closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing only queues the deletion; the call above delivers it, so the pointer is null by now.
    QVERIFY(dlg.isNull());
}

void TestMessageDlg::questionShowsCentredMessageAndTwoButtons()
{
    auto* dlg = new CommonalityMessageDlg(QStringLiteral("Title text"), QStringLiteral("Message"),
                                          QStringLiteral("Yes"), QStringLiteral("No"));
    // isVisible() is true only if the parent is shown too, so the button checks need this.
    dlg->show();
    QCOMPARE(dlg->findChild<QLabel*>("lbIcon")->text(), QStringLiteral("Title text"));
    auto* message = dlg->findChild<QLabel*>("lbMessage");
    QCOMPARE(message->text(), QStringLiteral("Message"));
    QCOMPARE(message->alignment(), Qt::AlignCenter);
    QCOMPARE(dlg->findChild<QPushButton*>("btnCenter")->text(), QStringLiteral("Yes"));
    QCOMPARE(dlg->findChild<QPushButton*>("btnRight")->text(), QStringLiteral("No"));
    QVERIFY(dlg->findChild<QPushButton*>("btnCenter")->isVisible());
    QVERIFY(dlg->findChild<QPushButton*>("btnRight")->isVisible());
    // The left button exists in this mode as well, but stays hidden.
    QVERIFY(!dlg->findChild<QPushButton*>("btnLeft")->isVisible());
    QVERIFY(dlg->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dlg->testAttribute(Qt::WA_DeleteOnClose));
    // The dialog was never closed, so it has not deleted itself.
    delete dlg;
}

void TestMessageDlg::noticeShowsOnlyTheCentreButtonAndWrapsTopLeft()
{
    auto* dlg = new CommonalityMessageDlg(QStringLiteral("Notice"), QStringLiteral("A long message"),
                                          QStringLiteral("OK"));
    dlg->show();
    auto* message = dlg->findChild<QLabel*>("lbMessage");
    QVERIFY(message->wordWrap());
    // A question centres its message; a notice starts at the top left and wraps.
    QCOMPARE(message->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(dlg->findChild<QPushButton*>("btnCenter")->isVisible());
    QVERIFY(!dlg->findChild<QPushButton*>("btnRight")->isVisible());
    QVERIFY(!dlg->findChild<QPushButton*>("btnLeft")->isVisible());
    // The focus on this button is what lets Return confirm the notice.
    QCOMPARE(dlg->focusWidget(), dlg->findChild<QPushButton*>("btnCenter"));
    delete dlg;
}

void TestMessageDlg::sizeAndStyleSheet()
{
    // The style sheet is read from the program's own skin folder.
    const QString qssDir = QCoreApplication::applicationDirPath() + QStringLiteral("/skin/qss");
    const QString qssPath = qssDir + QStringLiteral("/messageDlg.qss");
    const QString ownSheet = QStringLiteral("#lbMessage { color: #123456; }");
    // A skin may already stand next to the test program. It is then neither overwritten nor
    // removed, and its content is only checked for not being empty.
    const bool hadSheet = QFile::exists(qssPath);
    if (!hadSheet) {
        QVERIFY(QDir().mkpath(qssDir));
        // The file closes at the end of this block, before the dialog's constructor reads the
        // sheet.
        QFile file(qssPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ownSheet.toUtf8());
    }
    {
        auto* dlg = new CommonalityMessageDlg(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("OK"));
        QCOMPARE(dlg->size(), QSize(359, 188));
        QVERIFY(!dlg->styleSheet().isEmpty());
        if (!hadSheet)
            QCOMPARE(dlg->styleSheet(), ownSheet);
        delete dlg;
    }
    // The rest needs the sheet to be missing, which is arranged only if this test wrote it.
    if (hadSheet)
        return;

    // Without the file the box must still come up, unstyled, and return its result.
    QVERIFY(QFile::remove(qssPath));
    auto* dlg = new CommonalityMessageDlg(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("OK"));
    QVERIFY(dlg->styleSheet().isEmpty());
    // The click closes the dialog, which then deletes itself, so no delete follows here.
    const int result = execWith(dlg, [](CommonalityMessageDlg* d) {
        d->findChild<QPushButton*>("btnCenter")->click();
    });
    QCOMPARE(result, 1);
}

void TestMessageDlg::dragMovesOnlyWithTheLeftButton()
{
    auto* dlg = new CommonalityMessageDlg(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("OK"));
    dlg->move(100, 100);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // Read after exposure, since the window system may have changed the position asked for.
    const QPoint start = dlg->pos();
    // The events go straight to the dialog, so no child widget at (40, 100) can take them first.
    const QPoint grab = dlg->mapToGlobal(QPoint(40, 100));

    sendMouse(dlg, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouse(dlg, QEvent::MouseMove, grab + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dlg->pos(), start + QPoint(30, 20));
    sendMouse(dlg, QEvent::MouseButtonRelease, grab + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);

    const QPoint afterDrag = dlg->pos();
    const QPoint grab2 = dlg->mapToGlobal(QPoint(40, 100));
    // The same gesture with the right button, from a fresh grab point because the dialog has moved
    // by now.
    sendMouse(dlg, QEvent::MouseButtonPress, grab2, Qt::RightButton, Qt::RightButton);
    sendMouse(dlg, QEvent::MouseMove, grab2 + QPoint(50, 50), Qt::NoButton, Qt::RightButton);
    QCOMPARE(dlg->pos(), afterDrag);
    sendMouse(dlg, QEvent::MouseButtonRelease, grab2 + QPoint(50, 50), Qt::RightButton, Qt::NoButton);
    delete dlg;
}

void TestMessageDlg::longMessagesFitTheScreen_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    const QString folder = QStringLiteral("/home/someone/Documents/Tours/A long project name of the user/tour");
    const QString sentence = QStringLiteral("The folder %1 already holds a tour published before; publishing "
                                            "again writes over the files this program wrote there, and leaves "
                                            "everything else as it is. ")
                                 .arg(folder);
    // The texts grow from one that wraps to a few lines to 30 paragraphs, more than a usual screen
    // can hold at once.
    QTest::newRow("question over a folder") << true << sentence.repeated(3);
    QTest::newRow("question, many lines") << true << (sentence + QLatin1Char('\n')).repeated(30);
    QTest::newRow("notice, many lines") << false << (sentence + QLatin1Char('\n')).repeated(30);
    // 600 letters with no space offer no place to wrap, so this row tests the width more than the
    // height.
    QTest::newRow("question, one unbroken word") << true << QStringLiteral("x").repeated(600);
}

void TestMessageDlg::longMessagesFitTheScreen()
{
    QFETCH(bool, question);
    QFETCH(QString, text);
    // The box gets a shown parent window, as it would in use.
    QWidget owner;
    owner.resize(640, 480);
    owner.show();
    auto* dlg = question ? new CommonalityMessageDlg(QStringLiteral("hint"), text, QStringLiteral("Yes"),
                                                     QStringLiteral("No"), &owner)
                         : new CommonalityMessageDlg(QStringLiteral("hint"), text, QStringLiteral("OK"), &owner);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // Asked after exposure, when the dialog's screen is settled. The available area leaves out
    // task bars and the like.
    const QRect room = dlg->screen()->availableGeometry();
    QVERIFY2(room.contains(dlg->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(dlg->width()).arg(dlg->height()).arg(dlg->x()).arg(dlg->y())));
    QVERIFY(dlg->findChild<QLabel*>("lbMessage")->wordWrap());
    // Every button the box shows lies whole on the screen.
    for (const char* name : {"btnCenter", "btnRight", "pbClose"}) {
        auto* button = dlg->findChild<QPushButton*>(name);
        // A notice hides the right button, and the position of a hidden button says nothing.
        if (!button->isVisible())
            continue;
        // Two checks are needed: a button can be on the screen yet be cut off by the dialog's own
        // edge. mapTo() gives its place in the dialog even if it is nested in other widgets.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(room.contains(onScreen), name);
        QVERIFY2(dlg->rect().contains(QRect(button->mapTo(dlg, QPoint(0, 0)), button->size())), name);
    }
    delete dlg;
}

void TestMessageDlg::aMessageWithRoomIsShownWhole_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    // A few lines, some broken by hand, of the width and script the
    // program's own questions have: the screen has room for all of them.
    const QString deletion = QStringLiteral("删除场景将同时删除相关的热点、\n雷达和导览点。确定要删除吗？\n"
                                            "以下姊妹场景及其文件夹也会一并删除：\"Halle 2 ü\"。");
    // The text mixes line breaks set by hand with lines long enough to wrap, so its height depends
    // on the width it is given.
    const QString english = QStringLiteral("Deleting the scene will also delete the relevant hotspots, \nradars and "
                                           "guide points. Are you sure you want to delete it?\nThese sister scenes "
                                           "are deleted with it, with their folders: \"Halle 2 ü\", \"Etage 3\".");
    QTest::newRow("question, Chinese") << true << deletion;
    QTest::newRow("question, English") << true << english;
    QTest::newRow("notice, English") << false << english;
    QTest::newRow("question, one line") << true << QStringLiteral("Delete the floor plan?");
}

void TestMessageDlg::aMessageWithRoomIsShownWhole()
{
    QFETCH(bool, question);
    QFETCH(QString, text);
    QWidget owner;
    owner.resize(640, 480);
    owner.show();
    auto* dlg = question ? new CommonalityMessageDlg(QStringLiteral("hint"), text, QStringLiteral("Yes"),
                                                     QStringLiteral("No"), &owner)
                         : new CommonalityMessageDlg(QStringLiteral("hint"), text, QStringLiteral("OK"), &owner);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    auto* scroll = dlg->findChild<QScrollArea*>(QStringLiteral("messageScroll"));
    auto* label = dlg->findChild<QLabel*>(QStringLiteral("lbMessage"));
    // Both are used below, so a missing one must end the test here.
    QVERIFY(scroll && label);
    // No line of it hides below the box's edge, behind a scroll bar.
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    // heightForWidth() gives the height the wrapped text needs at the present viewport width. This
    // catches a cut-off text even if the scroll bar were switched off, which the check above would
    // miss.
    QVERIFY2(scroll->viewport()->height() >= label->heightForWidth(scroll->viewport()->width()),
             qPrintable(QStringLiteral("%1 pixels for a text of %2 at %3")
                            .arg(scroll->viewport()->height())
                            .arg(label->heightForWidth(scroll->viewport()->width()))
                            .arg(scroll->viewport()->width())));
    delete dlg;
}

ZLV_TEST_MAIN(TestMessageDlg)
#include "tst_messagedlg.moc"
