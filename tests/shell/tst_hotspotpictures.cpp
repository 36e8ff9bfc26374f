// Every icon and style preview that the hotspot icon rule can name lies in
// the built application folder, for every kind and every style number.
#include "abstracthotspot.h"
#include "hotspotfileformat.h"
#include "publishfiles.h"
#include "zlvtestmain.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <memory>

namespace {

// The highest style number each kind offers in the editor's style grids.
int lastStyle(int type)
{
    // Kinds 1 to 4, 7 and 8 take the default of 13. A number here above what the picture folders
    // hold makes the test fail; one that is too low leaves styles unchecked.
    switch (type) {
    case 0: return 53;
    case 5:
    case 6: return 10;
    case 9:
    case 10: return 1;
    default: return 13;
    }
}

} // namespace

class TestHotspotPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyStyleHasItsPictures_data()
    {
        QTest::addColumn<int>("type");
        // Both ends count, so there are eleven rows, 0 to 10; a further kind is checked only when
        // this bound is raised too.
        for (int type = 0; type <= 10; ++type)
            QTest::addRow("%s", qPrintable(AbstractHotspot::kindName(type))) << type;
    }

    void everyStyleHasItsPictures()
    {
        QFETCH(int, type);
        const std::unique_ptr<AbstractHotspot> hotspot(HotspotFileFormat::create(type));
        QVERIFY(hotspot);
        const QString app = QCoreApplication::applicationDirPath();
        // Empty until the first icon has been read. Later icons, normal and active alike, are held
        // against that first size, and the final comparison ties it to a fixed number.
        QSize playerSize;
        for (int style = 1; style <= lastStyle(type); ++style) {
            // The player pages find the icons at "../HotPoint/...".
            for (const QString& icon : {hotspot->getNormalIconPath(type, style, nullptr),
                                        hotspot->getActiveIconPath(type, style, nullptr)}) {
                // Checked before the path is cut: mid(2) drops just the two dots, so
                // "../HotPoint/a.png" becomes "/HotPoint/a.png" below the application folder.
                QVERIFY2(icon.startsWith(QLatin1String("../HotPoint/")), qPrintable(icon));
                const QImage picture(app + icon.mid(2));
                QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("style %1: %2").arg(style).arg(icon)));
                if (playerSize.isEmpty())
                    playerSize = picture.size();
                QCOMPARE(picture.size(), playerSize);
            }
            QVERIFY2(!hotspot->getStylePixmap(style).isNull(), qPrintable(QStringLiteral("preview of style %1").arg(style)));
        }
        // Twice the 66 pixels the player shows them at.
        QCOMPARE(playerSize, QSize(132, 132));
    }

    void theEditorsFixedPicturesExist()
    {
        const QString skin = QCoreApplication::applicationDirPath() + QStringLiteral("/skin/image/");
        const QStringList names{
            QStringLiteral("HotspotStyleImage/BtnIcon/areasel.png"),
            QStringLiteral("HotspotStyleImage/styleMenu.png"),
            QStringLiteral("hotManger/styleMenu.png"),
            QStringLiteral("HotspotStyleImage/Static/Normal/slidingdoor.png"),
            QStringLiteral("HotspotStyleImage/Static/Normal/picturemap.png"),
        };
        QStringList numbered;
        for (const char* prefix : {"pic", "model", "word", "vedio", "zdy", "ym", "picmap"}) {
            // The number is padded to two digits, so the first name is
            // "hotManger/pic01_nomal.png", and the seven prefixes give 35 names.
            for (int n = 1; n <= 5; ++n)
                numbered << QStringLiteral("hotManger/%1%2_nomal.png").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0'));
        }
        for (int group = 1; group <= 6; ++group) {
            for (int n = 1; n <= 5; ++n)
                numbered << QStringLiteral("HotspotStyleImage/Static/Active/change_%1_%2.png").arg(group).arg(n);
        }
        // The six groups add 30 names and the fixed list five, 70 in all. isFile asks whether the
        // file is there; it does not try to decode the picture.
        for (const QString& name : names + numbered)
            QVERIFY2(QFileInfo(skin + name).isFile(), qPrintable(name));
    }
};

ZLV_TEST_MAIN(TestHotspotPictures)
#include "tst_hotspotpictures.moc"
