#include "tilegeometry.h"

#include "zlvtestmain.h"

#include <QFile>
#include <QRegularExpression>

// The player falls back on its own tile size when a scene's tile model names
// none; it must be the size the tiler cuts and the model describes.
class TestPlayerTileSize : public QObject
{
    Q_OBJECT

private slots:
    void playerFallbackIsTheCutSize_data();
    void playerFallbackIsTheCutSize();
};

void TestPlayerTileSize::playerFallbackIsTheCutSize_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<int>("cut");
    QTest::newRow("width") << "TILE_WIDTH" << TileGeometry::kTileWidth;
    QTest::newRow("height") << "TILE_HEIGHT" << TileGeometry::kTileHeight;
}

void TestPlayerTileSize::playerFallbackIsTheCutSize()
{
    QFETCH(QString, constant);
    QFETCH(int, cut);
    QFile source(QStringLiteral(ZLV_SOURCE_DIR "/player/src/panoramasource.js"));
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    const QString text = QString::fromUtf8(source.readAll());

    const QRegularExpression definition(QStringLiteral("^export const %1 = (\\d+);$").arg(constant),
                                        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = definition.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(constant + " is not defined as a number in " + source.fileName()));
    QCOMPARE(match.captured(1).toInt(), cut);
}

ZLV_TEST_GUILESS_MAIN(TestPlayerTileSize)
#include "tst_playertilesize.moc"
