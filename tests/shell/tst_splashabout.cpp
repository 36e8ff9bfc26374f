/*
 * Checks where the splash screen paints its texts and what the about dialog shows and how it
 * closes. The splash is painted into an image, whose pixels are then searched for the text
 * colours; the dialog is checked through its labels and through mouse clicks. The edition is
 * global state in RunTimeInfo: one test changes it, and cleanup() sets it back after each test.
 */
#include "runtimeinfo.h"
#include "splashscreen.h"
#include "testwaits.h"
#include "zelvanodialog.h"
#include "zlvtestmain.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QtTest>

namespace {

// Rows of the picture where some pixel has the colour (within a tolerance).
QSet<int> rowsWithColour(const QImage& image, const QColor& colour, const QRect& area)
{
    // The area must lie within the image, as pixels outside it have no valid colour. A row is
    // entered at its first matching pixel and the rest of it is skipped.
    QSet<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Smoothed letter edges blend into the background, so each channel may be up to 39
            // off. For 229 that accepts 190 and above.
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40) {
                rows.insert(y);
                break;
            }
        }
    }
    return rows;
}

QPixmap blackPicture()
{
    // On black, the light texts are the only pixels that can match. The size is the one the about
    // dialog's picture is also checked for.
    QPixmap picture(800, 480);
    picture.fill(Qt::black);
    return picture;
}

} // namespace

class TestSplashAbout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void splashDrawsTextsWhereTheLayoutSays_data();
    void splashDrawsTextsWhereTheLayoutSays();
    void splashKeepsTextsWithoutPicture();
    void aboutShowsEditionPictureAndVersion_data();
    void aboutShowsEditionPictureAndVersion();
    void aboutClosesOnAnyClick_data();
    void aboutClosesOnAnyClick();
};

void TestSplashAbout::cleanup()
{
    // Runs after a failed test too, so an edition set by one test does not reach the next.
    RunTimeInfo::instance()->setEdition(ZLV_EDITION);
}

void TestSplashAbout::splashDrawsTextsWhereTheLayoutSays_data()
{
    QTest::addColumn<int>("homeLayout");
    QTest::addColumn<int>("versionBaseline");
    QTest::addColumn<int>("messageBaseline");
    QTest::newRow("home") << 1 << 173 << 226;
    QTest::newRow("foreign") << 0 << 197 << 460; // message at the bottom, 20 pixels in
}

void TestSplashAbout::splashDrawsTextsWhereTheLayoutSays()
{
    QFETCH(int, homeLayout);
    QFETCH(int, versionBaseline);
    QFETCH(int, messageBaseline);

    SplashScreen splash;
    splash.setPixmap(blackPicture());
    // Set directly on the object, so both layouts can be tried whatever edition was built.
    splash.m_homeLayout = homeLayout;
    splash.setVersionText(QStringLiteral("Version: 1.30.201112"), false);
    splash.setMessage(QStringLiteral("Loading the language file..."), false);
    QCOMPARE(splash.versionPosition().y(), versionBaseline);

    QImage image = blackPicture().toImage();
    QPainter painter(&image);
    // Paints the splash into the image without showing it. The painter is ended before the pixels
    // are read, so that all drawing is complete.
    splash.render(&painter);
    painter.end();

    const QSet<int> versionRows = rowsWithColour(image, SplashScreen::versionColor(), image.rect());
    QVERIFY(!versionRows.isEmpty());
    // Rows count downwards, so the largest number is the lowest row the text reaches.
    const int versionBottom = *std::max_element(versionRows.begin(), versionRows.end());
    // Leaves room for differences between fonts around the baseline: for 173 the lowest row may be
    // 159 to 177, for 197 it may be 183 to 201.
    QVERIFY2(versionBottom <= versionBaseline + 4 && versionBottom >= versionBaseline - 14,
             qPrintable(QString::number(versionBottom)));

    const QSet<int> messageRows = rowsWithColour(image, QColor(229, 229, 229), image.rect());
    QVERIFY(!messageRows.isEmpty());
    const int messageBottom = *std::max_element(messageRows.begin(), messageRows.end());
    // The message gets a little more room below, as it has letters that reach under the line. For
    // 226 the range is 210 to 231, for 460 it is 444 to 465.
    QVERIFY2(messageBottom <= messageBaseline + 5 && messageBottom >= messageBaseline - 16,
             qPrintable(QString::number(messageBottom)));
}

void TestSplashAbout::splashKeepsTextsWithoutPicture()
{
    // No picture is set, yet both texts must be stored and readable.
    SplashScreen splash;
    splash.setVersionText(QStringLiteral("Version: 1"), true);
    splash.setMessage(QStringLiteral("Setting program style..."), true);
    QCOMPARE(splash.versionText(), QStringLiteral("Version: 1"));
    QCOMPARE(splash.messageText(), QStringLiteral("Setting program style..."));
}

void TestSplashAbout::aboutShowsEditionPictureAndVersion_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("versionPosition");
    QTest::newRow("home") << 1 << "skin/image/splash_ch.png" << QPoint(20, 173);
    QTest::newRow("foreign") << 0 << "skin/image/splash_en.png" << QPoint(20, 197);
}

void TestSplashAbout::aboutShowsEditionPictureAndVersion()
{
    QFETCH(int, edition);
    QFETCH(QString, picture);
    QFETCH(QPoint, versionPosition);
    // Edition and version must be set before the dialog is made, as its labels are read straight
    // after construction.
    RunTimeInfo::instance()->setEdition(edition);
    RunTimeInfo::instance()->setAppVersion(QStringLiteral("1.30.201112"));

    QCOMPARE(ZelvanoDialog::pictureFor(edition), picture);
    auto* about = new ZelvanoDialog;
    QLabel* version = about->findChild<QLabel*>(QStringLiteral("lbVersion"));
    QLabel* icon = about->findChild<QLabel*>(QStringLiteral("lbIcon"));
    QCOMPARE(version->pos(), versionPosition);
    QCOMPARE(version->width(), 200);
    QCOMPARE(version->text(), QStringLiteral("<font color=#9accff>Version:1.30.201112</font>"));
    // The whole text shows, its letters' lower parts included.
    about->show();
    // Compared after show(), when the style has been applied and the size hint is the real one. A
    // lower label would cut off the text.
    QVERIFY2(version->height() >= version->sizeHint().height(),
             qPrintable(QStringLiteral("%1 high, needs %2").arg(version->height()).arg(version->sizeHint().height())));
    QVERIFY(version->width() >= version->sizeHint().width());
    QCOMPARE(icon->size(), QSize(800, 480));
    QCOMPARE(about->size(), QSize(800, 480));
    QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
    // This dialog is never closed here, so it has to be deleted by hand.
    delete about;
}

void TestSplashAbout::aboutClosesOnAnyClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("where");
    // The button travels through the table as an int and is cast back for the click.
    QTest::newRow("left on the picture") << int(Qt::LeftButton) << QPoint(400, 240);
    QTest::newRow("right on the version") << int(Qt::RightButton) << QPoint(30, 180);
}

void TestSplashAbout::aboutClosesOnAnyClick()
{
    QFETCH(int, button);
    QFETCH(QPoint, where);
    // The dialog deletes itself once closed, so a guarded pointer is needed to look at it after
    // the click.
    QPointer<ZelvanoDialog> about = new ZelvanoDialog;
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // childAt() gives null where no child lies, and the click then goes to the dialog itself.
    // mapFrom() below turns the dialog's point into the target's own: for a label at (20, 173),
    // the point (30, 180) becomes (10, 7).
    QWidget* target = about->childAt(where) ? about->childAt(where) : about.data();
    // Labels pass mouse presses on to the dialog.
    QTest::mouseClick(target, Qt::MouseButton(button), Qt::NoModifier, target->mapFrom(about, where));
    // The dialog may already be gone at this point; that counts as accepted, and the next check
    // confirms the deletion.
    QCOMPARE(about ? about->result() : int(QDialog::Accepted), int(QDialog::Accepted));
    QTRY_VERIFY_WITH_TIMEOUT(about.isNull(), zlvtest::kEventWaitMs); // deleted on close
}

ZLV_TEST_MAIN(TestSplashAbout)
#include "tst_splashabout.moc"
