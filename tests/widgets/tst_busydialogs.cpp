/*
 * Runs the progress dialog, the loading dialog and the dimming mask as real widgets and checks
 * what the user would see. Blocking calls such as exec() and onStart() are ended by a timer set
 * beforehand, which fires inside their event loop. Dialogs that delete themselves are held in a
 * QPointer, which turns null once they are gone. The mask tests show and hide dialogs and check
 * after each step whether the mask is visible.
 */
#include "loadingdialog.h"
#include "maskwidget.h"
#include "progressdialog.h"
#include "testwaits.h"
#include "zlvtestmain.h"

#include <QDialog>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <limits>

// Each test builds its own widgets, so no state passes from one slot to the next.
class TestBusyDialogs : public QObject
{
    Q_OBJECT

private slots:
    void progressShowsTheShareSent_data();
    void progressShowsTheShareSent();
    void progressIgnoresUnknownOrImpossibleTotals_data();
    void progressIgnoresUnknownOrImpossibleTotals();
    void stopAsksOncePerPressAndKeepsTheDialogOpen_data();
    void stopAsksOncePerPressAndKeepsTheDialogOpen();
    void progressFinishedClosesAndDeletes();

    void loadingStopWithoutGifJustAccepts();
    void loadingPlaysTheSkinGifUntilStopped();

    void maskFollowsListedDialogs();
    void maskDimsEveryModalDialogTranslucently();
    void maskIgnoresNamesOfAnotherCase();
    void maskNamesAreNotDuplicated();
};

void TestBusyDialogs::progressShowsTheShareSent_data()
{
    QTest::addColumn<qlonglong>("sent");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<int>("percent");
    // The LL suffixes are needed, as the table takes only the column's exact type: 50 * 100 / 200
    // = 25.
    QTest::newRow("quarter") << 50LL << 200LL << 25;
    QTest::newRow("third, truncated") << 1LL << 3LL << 33;
    QTest::newRow("nothing yet") << 0LL << 1000LL << 0;
    QTest::newRow("all") << 1000LL << 1000LL << 100;
    // Both numbers exceed 2147483647, so arithmetic in 32 bits would give a wrong share.
    QTest::newRow("several gigabytes") << 3000000000LL << 4000000000LL << 75;
}

void TestBusyDialogs::progressShowsTheShareSent()
{
    QFETCH(qlonglong, sent);
    QFETCH(qlonglong, total);
    QFETCH(int, percent);
    ProgressDialog dlg;
    // The dialog lives on the stack, so a close must not delete it.
    dlg.setAttribute(Qt::WA_DeleteOnClose, false);
    dlg.onProgress(sent, total);
    QCOMPARE(dlg.progressValue(), percent);
    QCOMPARE(dlg.labelText(), QStringLiteral("VR uploading..."));
}

void TestBusyDialogs::progressIgnoresUnknownOrImpossibleTotals_data()
{
    QTest::addColumn<qlonglong>("sent");
    QTest::addColumn<qlonglong>("total");
    QTest::newRow("total 0") << 10LL << 0LL;
    QTest::newRow("nothing of 0") << 0LL << 0LL;
    // Qt's network progress signals report -1 when the size is not known.
    QTest::newRow("unknown total") << 4096LL << -1LL;
    QTest::newRow("more than the total") << 300LL << 100LL;
    QTest::newRow("negative sent") << -5LL << 100LL;
    // Multiplying this by 100 would overflow, so the values have to be compared before the share
    // is worked out.
    QTest::newRow("largest sent of 1") << std::numeric_limits<qlonglong>::max() << 1LL;
}

void TestBusyDialogs::progressIgnoresUnknownOrImpossibleTotals()
{
    QFETCH(qlonglong, sent);
    QFETCH(qlonglong, total);
    ProgressDialog dlg;
    dlg.setAttribute(Qt::WA_DeleteOnClose, false);
    // Starting from 42 makes an ignored call distinguishable from one that sets 0 or 100.
    dlg.onProgressValue(42);
    dlg.onProgress(sent, total);
    QCOMPARE(dlg.progressValue(), 42);
}

void TestBusyDialogs::stopAsksOncePerPressAndKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("button");
    // A row holds the object name of a button to click, or one of the words escape and close,
    // which the test handles itself.
    QTest::newRow("stop button") << "pushButton";
    QTest::newRow("caption close") << "pbClose";
    // The work would go on behind a dialog that is gone.
    QTest::newRow("escape") << "escape";
    QTest::newRow("window manager's close") << "close";
}

void TestBusyDialogs::stopAsksOncePerPressAndKeepsTheDialogOpen()
{
    QFETCH(QString, button);
    // Kept on the heap because this dialog can delete itself when it closes.
    QPointer<ProgressDialog> dlg = new ProgressDialog;
    QSignalSpy stop(dlg.data(), &ProgressDialog::sigStop);
    dlg->show();

    // QVERIFY in here returns from the lambda only; the signal counts checked after each press
    // then show that nothing was asked.
    const auto press = [&]() {
        if (button == "escape") {
            QTest::keyClick(dlg.data(), Qt::Key_Escape);
        } else if (button == "close") {
            // close() returns false when the dialog refuses the close event.
            QVERIFY(!dlg->close());
        } else {
            auto* pb = dlg->findChild<QPushButton*>(button);
            QVERIFY(pb);
            pb->click();
        }
    };
    press();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(dlg->findChild<QLabel*>("label")->text(), QStringLiteral("is out of....."));
    press();
    // A disabled button ignores click(), so the second signal also shows that the buttons stay
    // usable after the first press.
    QCOMPARE(stop.count(), 2);
    QVERIFY(dlg->isVisible());
    // The dialog is still open and has no parent, so nothing else would free it.
    delete dlg;
}

void TestBusyDialogs::progressFinishedClosesAndDeletes()
{
    QPointer<ProgressDialog> dlg = new ProgressDialog;
    QVERIFY(dlg->isModal());
    QCOMPARE(dlg->findChild<QLabel*>("label")->text(), QStringLiteral("Publishing..."));
    // The zero timer fires only once exec() runs its event loop, so the dialog finishes while it
    // is really waiting.
    QTimer::singleShot(0, dlg.data(), &ProgressDialog::onFinished);
    QCOMPARE(dlg->exec(), int(QDialog::Accepted));
    // A deleteLater() is carried out by an event loop, and none is running here; this delivers any
    // pending deletion before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dlg.isNull());
}

void TestBusyDialogs::loadingStopWithoutGifJustAccepts()
{
    QPointer<LoadingDialog> dlg = new LoadingDialog;
    QVERIFY(!dlg->movie());
    // Has to be set up before onStart(), which does not return until the dialog is stopped.
    QTimer::singleShot(0, dlg.data(), &LoadingDialog::onStop);
    dlg->onStart();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dlg.isNull());
}

void TestBusyDialogs::loadingPlaysTheSkinGifUntilStopped()
{
    QPointer<LoadingDialog> dlg = new LoadingDialog;
    dlg->setGif(QStringLiteral(ZLV_APP_DIR "/skin/image/loading.gif"));
    QMovie* movie = dlg->movie();
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    // A still picture would have a single frame.
    QVERIFY(movie->frameCount() > 1);
    QCOMPARE(dlg->findChild<QLabel*>("lbGif")->movie(), movie);

    // The worker's finished signal arrives queued, inside the modal loop.
    // Before it, neither Escape nor a close ends the wait: the caller would
    // go on as if the work were done.
    QTimer::singleShot(20, dlg.data(), [&]() {
        QTest::keyClick(dlg.data(), Qt::Key_Escape);
        QVERIFY(!dlg->close());
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->movie()->state(), QMovie::Running);
        // Comes last because it ends the wait; the checks above need the dialog open and the movie
        // running.
        dlg->onStop();
    });
    dlg->onStart();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dlg.isNull());
}

void TestBusyDialogs::maskFollowsListedDialogs()
{
    QWidget mainWidget;
    mainWidget.setGeometry(50, 60, 400, 300);
    mainWidget.show();

    // setMainWidget makes the mask a child of the main widget, which then deletes it, hence no
    // delete here.
    auto* mask = new MaskWidget;
    mask->setMainWidget(&mainWidget);
    QCOMPARE(mask->parentWidget(), &mainWidget);
    mask->setDialogNames(QStringList{QStringLiteral("SceneEditDlg"), QStringLiteral("PublishDlg")});

    // The dialogs are declared after their parent and so destroyed before it. In the other order
    // the parent would try to delete objects on the stack.
    QDialog first(&mainWidget);
    first.setObjectName(QStringLiteral("SceneEditDlg"));
    QDialog second(&mainWidget);
    second.setObjectName(QStringLiteral("PublishDlg"));
    QDialog unlisted(&mainWidget);
    unlisted.setObjectName(QStringLiteral("AboutDlg"));

    // A window that is neither named nor modal leaves the main widget bright.
    unlisted.show();
    QVERIFY(!mask->isVisible());
    unlisted.hide();

    first.show();
    QVERIFY(mask->isVisible());
    // A child's geometry is relative to its parent: the mask is at 0, 0 with 400 x 300, not at the
    // window's 50, 60.
    QCOMPARE(mask->geometry(), mainWidget.rect());
    second.show();
    QVERIFY(mask->isVisible());
    // The dim stays while any of them is open.
    second.hide();
    QVERIFY(mask->isVisible());
    first.hide();
    QVERIFY(!mask->isVisible());

    // It follows the main widget's size.
    first.show();
    mainWidget.resize(500, 320);
    // Polls for a while, since the mask may take its new size only after events are processed.
    QTRY_COMPARE_WITH_TIMEOUT(mask->geometry(), mainWidget.rect(), zlvtest::kEventWaitMs);
}

void TestBusyDialogs::maskDimsEveryModalDialogTranslucently()
{
    QWidget mainWidget;
    mainWidget.setAutoFillBackground(true);
    QPalette white = mainWidget.palette();
    // A white background gives the colour check below a known starting point.
    white.setColor(QPalette::Window, Qt::white);
    mainWidget.setPalette(white);
    mainWidget.resize(300, 200);
    mainWidget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWidget));
    auto* mask = new MaskWidget;
    mask->setMainWidget(&mainWidget);

    // Any modal dialog, named or not, a message box as much as the program's own.
    QDialog modal(&mainWidget);
    modal.setObjectName(QStringLiteral("AnyDialog"));
    modal.setModal(true);
    modal.show();
    QVERIFY(mask->isVisible());

    // The main widget shows through: neither white nor the dim's full colour.
    const QColor seen = mainWidget.grab().toImage().pixelColor(150, 100);
    // Lightness runs from 0 to 255 and white is 255: below 230 the mask has darkened it, above 40
    // the white still shows through.
    QVERIFY2(seen.lightness() < 230 && seen.lightness() > 40, qPrintable(seen.name()));
    modal.hide();
    QVERIFY(!mask->isVisible());

    // A dialog deleted while it is shown takes the dim with it.
    auto* doomed = new QDialog(&mainWidget);
    doomed->setModal(true);
    doomed->show();
    QVERIFY(mask->isVisible());
    delete doomed;
    QVERIFY(!mask->isVisible());
}

void TestBusyDialogs::maskIgnoresNamesOfAnotherCase()
{
    MaskWidget mask;
    mask.setDialogNames(QStringLiteral("SceneEditDlg"));
    // Not modal, so only a match by name could bring up the mask.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("sceneeditdlg"));
    dialog.show();
    QVERIFY(!mask.isVisible());
}

void TestBusyDialogs::maskNamesAreNotDuplicated()
{
    MaskWidget mask;
    mask.setDialogNames(QStringLiteral("A"));
    // Given a single string, setDialogNames adds it to the names unless it is there already; given
    // a list, as further down, it replaces them all.
    mask.setDialogNames(QStringLiteral("A"));
    mask.setDialogNames(QStringLiteral("a"));
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(mask.dialogNames(), (QStringList{QStringLiteral("A"), QStringLiteral("a")}));
    mask.setDialogNames(QStringList{QStringLiteral("B")});
    QCOMPARE(mask.dialogNames(), QStringList{QStringLiteral("B")});
}

ZLV_TEST_MAIN(TestBusyDialogs)
#include "tst_busydialogs.moc"
