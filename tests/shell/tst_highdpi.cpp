// On a screen of twice the density the program scales and shows the skin's
// 2x pictures, not blurred 1x ones.
#include "testsandbox.h"
#include "zlvapplook.h"
#include "zlvskin.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    // The screen only reports its density; the scale comes from the program's own set-up.
    void theApplicationScalesWithTheScreen()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QCOMPARE(QApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }

    void codePicturesComeInTheirDoubleSizeForm()
    {
        const QPixmap picture = ZLVSkin::pixmap(QStringLiteral("skin/image/close.png"));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(32, 32));
    }

    void iconsComeInTheirDoubleSizeForm()
    {
        const QIcon icon = ZLVSkin::icon(QStringLiteral("skin/image/main/preview.png"));
        const QPixmap picture = icon.pixmap(QSize(16, 16));
        QCOMPARE(picture.size(), QSize(32, 32));
    }
};

int main(int argc, char** argv)
{
    zlvtest::UserFolderSandbox sandbox;
    // A screen of twice the usual density (96 dots per inch); no scale is forced.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    qputenv("QT_FONT_DPI", "192");
    ZLVAppLook::prepareScaling();
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
