// A style sheet or picture that the skin lacks is named in the log once and
// never leaves a control blank.
#include "zlvskin.h"

#include "skinpalette.h"

#include "zlvtestmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

// A Qt message handler is a plain function without an object to carry, so the collected texts have
// to live at file level.
QStringList g_warnings;

// Messages of other types are dropped, so they don't appear in the output while this handler is
// installed.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

// Counts messages, not mentions: one warning that holds the name twice still adds 1.
int warningsNaming(const QString& name)
{
    int count = 0;
    for (const QString& warning : qAsConst(g_warnings))
        count += warning.contains(name) ? 1 : 0;
    return count;
}

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private:
    // Unique names inside the test program's own skin folder (the skin is
    // looked up beside the program), removed again at the end.
    QString unique(const QString& stem, const QString& suffix) const
    {
        // The process id keeps two simultaneous runs apart in the same folder. With id 4711, stem
        // "sheet" and suffix "qss" the name is tst_skin_4711_sheet.qss. Each test uses its own
        // stems, because a missing name is logged only the first time.
        return QStringLiteral("tst_skin_%1_%2.%3").arg(QCoreApplication::applicationPid()).arg(stem, suffix);
    }
    QString appFolder() const { return QCoreApplication::applicationDirPath(); }

    // The path is recorded before the image is saved, so cleanup also removes a file whose writing
    // failed halfway. The result is that of the save, and callers must check it.
    bool writePicture(const QString& relativePath, QColor colour, int side)
    {
        m_made.append(appFolder() + QLatin1Char('/') + relativePath);
        QDir().mkpath(QFileInfo(m_made.last()).absolutePath());
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        return image.save(m_made.last());
    }

    // Absolute paths of the files the current test may have created; cleanup deletes them and
    // empties the list.
    QStringList m_made;

private slots:
    void paletteNamesInTextBecomeColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QStringList>("unknown");
        QTest::newRow("names") << "a { color: {text}; border: 1px solid {line}; }"
                               << "a { color: #e8eaed; border: 1px solid #3a4048; }" << QStringList();
        QTest::newRow("unknown name stays") << "a { color: {nope}; }" << "a { color: {nope}; }"
                                            << QStringList{"nope"};
        // Braces alone don't make a name: the empty block and the block holding a whole
        // declaration must both come through unchanged.
        QTest::newRow("blocks and pictures untouched")
            << "#x{}\n#y { image: url(skin/image/a@2x.png); }" << "#x{}\n#y { image: url(skin/image/a@2x.png); }"
            << QStringList();
    }

    void paletteNamesInTextBecomeColours()
    {
        QFETCH(QString, text);
        QFETCH(QString, resolved);
        QFETCH(QStringList, unknown);
        // Of the four lines only two yield a colour: the comment is skipped, and "nocolour" is no
        // valid colour, so "bad" is left out. The double space after "line" does no harm.
        const SkinPalette::Colours palette =
            SkinPalette::parse(QStringLiteral("# comment\nset text #e8eaed\nset line  #3a4048\nset bad nocolour\n"));
        QCOMPARE(palette.size(), 2);
        QStringList found;
        QCOMPARE(SkinPalette::resolve(text, palette, &found), resolved);
        QCOMPARE(found, unknown);
    }

    void init()
    {
        // Qt Test calls init before each test function and each data row, so counts start from
        // zero every time.
        g_warnings.clear();
        qInstallMessageHandler(collectWarnings);
    }

    void cleanup()
    {
        // A null handler restores Qt's default one. Cleanup also runs after a failed test, so
        // neither the handler nor the files outlive it.
        qInstallMessageHandler(nullptr);
        for (const QString& path : qAsConst(m_made))
            QFile::remove(path);
        m_made.clear();
    }

    void missingPicturesInASheetPointAtTheNeutralMarkAndAreLoggedOnce()
    {
        const QString present = QStringLiteral("skin/image/") + unique(QStringLiteral("present"), QStringLiteral("png"));
        const QString absent = QStringLiteral("skin/image/") + unique(QStringLiteral("absent"), QStringLiteral("png"));
        QVERIFY(writePicture(present, Qt::red, 4));
        const QString sheetName = unique(QStringLiteral("sheet"), QStringLiteral("qss"));
        const QString sheetPath = appFolder() + QStringLiteral("/skin/qss/") + sheetName;
        m_made.append(sheetPath);
        QDir().mkpath(QFileInfo(sheetPath).absolutePath());
        QFile sheet(sheetPath);
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        // The absent picture appears twice in different spellings, once with a leading ./ and once
        // in quotes, so both forms of url must be recognised.
        sheet.write(QStringLiteral("#a { image: url(%1); }\n#b { background: url(./%2) no-repeat; }\n"
                                   "#c { border-image: url(\"%2\"); }\n")
                        .arg(present, absent)
                        .toUtf8());
        // Closing flushes the text to disk before the skin reads the file by name.
        sheet.close();

        // The second load shows that the replacement still happens once the warning has been given
        // and is not repeated.
        for (int load = 0; load < 2; ++load) {
            const QString text = ZLVSkin::styleSheet(sheetName);
            QVERIFY2(text.contains(QStringLiteral("url(%1)").arg(present)), qPrintable(text));
            QVERIFY2(!text.contains(absent), qPrintable(text));
            // The two marks stand for the pictures of #b and #c; #a keeps its own.
            QCOMPARE(text.count(QStringLiteral("url(%1)").arg(ZLVSkin::neutralMark())), 2);
            QVERIFY(text.contains(QStringLiteral("no-repeat")));
        }
        QCOMPARE(warningsNaming(absent), 1);
        QCOMPARE(warningsNaming(present), 0);
        QVERIFY(!QPixmap(ZLVSkin::neutralMark()).isNull());
    }

    void missingSheetIsEmptyAndLoggedOnce()
    {
        const QString name = unique(QStringLiteral("nosheet"), QStringLiteral("qss"));
        QVERIFY(ZLVSkin::styleSheet(name).isEmpty());
        QVERIFY(ZLVSkin::styleSheet(name).isEmpty());
        QCOMPARE(warningsNaming(name), 1);
    }

    void picturesFallBackToTheNeutralMark()
    {
        const QString absent = QStringLiteral("skin/image/") + unique(QStringLiteral("gone"), QStringLiteral("png"));
        QCOMPARE(ZLVSkin::picturePath(absent), ZLVSkin::neutralMark());
        QVERIFY(!ZLVSkin::pixmap(absent).isNull());
        QVERIFY(!ZLVSkin::icon(absent).isNull());
        // Three lookups through three different functions give one warning, so they must share the
        // record of what was already reported.
        QCOMPARE(warningsNaming(absent), 1);
    }

    void iconTakesItsStateFormsFromBesideIt()
    {
        // The generated name ends in ".png", and chopping those four characters leaves the stem to
        // which "_checked" can be added.
        const QString stem = unique(QStringLiteral("state"), QStringLiteral("png")).chopped(4);
        const QString normal = QStringLiteral("skin/image/") + stem + QStringLiteral(".png");
        QVERIFY(writePicture(normal, Qt::red, 16));
        QVERIFY(writePicture(QStringLiteral("skin/image/") + stem + QStringLiteral("_checked.png"), Qt::blue, 16));
        // Only the normal picture is named; the checked form has to be found by its file name.
        const QIcon icon = ZLVSkin::icon(normal);
        const QImage off = icon.pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage();
        const QImage on = icon.pixmap(16, 16, QIcon::Normal, QIcon::On).toImage();
        // The icon is asked for at the size the files have, and the pixel at 8, 8 lies well inside
        // the single-coloured square.
        QCOMPARE(QColor(off.pixel(8, 8)), QColor(Qt::red));
        QCOMPARE(QColor(on.pixel(8, 8)), QColor(Qt::blue));
        QCOMPARE(g_warnings.size(), 0);
    }
};

// This test needs the variant with a GUI application, since QPixmap and QIcon can't be used
// without one.
ZLV_TEST_MAIN(TestSkin)
#include "tst_skin.moc"
