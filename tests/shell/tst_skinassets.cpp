// Every style sheet and skin picture that the program's code and style sheets
// name exists in the built application folder: the build made it.
#include "skinpalette.h"
#include "zlvtestmain.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// The macro must expand to a string literal, as QStringLiteral takes nothing else.
QString sourceFolder()
{
    return QStringLiteral(ZLV_SOURCE_DIR);
}

// Names are collected from the source folder, but the files are looked for here, in what the build
// made.
QString appFolder()
{
    return zlvtest::appDir();
}

// A file that cannot be opened gives an empty text and no error. The callers need their minimum
// counts for that reason, or a missing file would pass unnoticed.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList filesUnder(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order; sorting keeps the test rows in the same order from run to
    // run.
    files.sort();
    return files;
}

// Collects the first capture group of every match, with the prefix put in front: "a.qss" with
// "skin/qss/" becomes "skin/qss/a.qss". As it is a set, a name used twice in one text counts once.
QSet<QString> captures(const QString& text, const QRegularExpression& pattern, const QString& prefix = QString())
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found.insert(prefix + it.next().captured(1));
    return found;
}

} // namespace

class TestSkinAssets : public QObject
{
    Q_OBJECT

private slots:
    // The style sheets name only the palette's colours, and the guide's
    // palette table says what the palette file holds.
    void sheetsAndGuideKeepToThePalette()
    {
        const SkinPalette::Colours palette = SkinPalette::parse(readAll(sourceFolder() + "/skin/palette.txt"));
        // An unreadable palette would be empty, and the loop over its colours below would then
        // check nothing.
        QVERIFY(palette.size() > 10);
        for (const QString& sheet : filesUnder(sourceFolder() + "/skin/qss", {"*.qss"})) {
            QStringList unknown;
            const QString text = readAll(sheet);
            // The resolved text is not used; the call is made for the list of names that the
            // palette lacks.
            SkinPalette::resolve(text, palette, &unknown);
            QVERIFY2(unknown.isEmpty(), qPrintable(sheet + ": " + unknown.join(' ')));
            // A palette colour written out would not follow a change of the palette.
            for (auto it = palette.constBegin(); it != palette.constEnd(); ++it)
                QVERIFY2(!text.contains(it.value(), Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("%1 writes %2 instead of {%3}").arg(sheet, it.value(), it.key())));
        }
        const QString guide = readAll(sourceFolder() + "/skin/README.md");
        // Matches a table row such as | accent | `#1a2b3c` | and captures the name and the colour.
        // The multiline option lets the pattern start at each line instead of only at the start of
        // the guide.
        const QRegularExpression row(QStringLiteral("^\\| (\\w+) \\| `(#[0-9a-fA-F]{6})` \\|"),
                                     QRegularExpression::MultilineOption);
        int rows = 0;
        for (QRegularExpressionMatchIterator it = row.globalMatch(guide); it.hasNext(); ++rows) {
            const QRegularExpressionMatch match = it.next();
            // A name missing from the palette yields an empty string, which differs from any
            // captured colour, so an unknown name fails as well as a wrong colour.
            QVERIFY2(palette.value(match.captured(1)).compare(match.captured(2), Qt::CaseInsensitive) == 0,
                     qPrintable(match.captured(0)));
        }
        // Guards the loop above, which would pass without a single match if the table's layout
        // changed.
        QVERIFY(rows >= 10);
    }

    void everySkinFileTheCodeNamesIsBuilt_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("asset");

        // Literal picture paths, the pictures named beside getSkinImagePath()
        // and the style sheets loaded by name.
        const QRegularExpression picture(QStringLiteral("\"((?:\\./)?skin/image/[^\"<>]+\\.(?:png|gif|jpg|ico))\""));
        // Matches the call, a plus sign and the literal, with white space or line breaks around
        // the plus. From getSkinImagePath() + QStringLiteral("a.png") it takes a.png, and the
        // folder is added when the names are gathered.
        const QRegularExpression besideSkinPath(
            QStringLiteral("getSkinImagePath\\(\\)\\s*\\+\\s*QStringLiteral\\(\"([^\"]+)\"\\)"));
        // Takes bare names only: a slash is not among the allowed characters, so a literal holding
        // a whole path does not match.
        const QRegularExpression sheet(QStringLiteral("\"([A-Za-z0-9_]+\\.qss)\""));
        const QStringList code = filesUnder(sourceFolder() + QStringLiteral("/src"),
                                            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")});
        QVERIFY(!code.isEmpty());
        int rows = 0;
        for (const QString& file : code) {
            const QString text = readAll(file);
            QSet<QString> assets = captures(text, picture);
            assets += captures(text, besideSkinPath, QStringLiteral("skin/image/"));
            assets += captures(text, sheet, QStringLiteral("skin/qss/"));
            // qAsConst keeps the loop from detaching the set, which would copy it if it were
            // shared.
            for (const QString& asset : qAsConst(assets)) {
                // The tag joins file and asset, so an asset named by two files gets two rows and a
                // failure points to the file that names it.
                QTest::addRow("%s: %s", qPrintable(QFileInfo(file).fileName()), qPrintable(asset))
                    << file << asset;
                ++rows;
            }
        }

        // Pictures named by the style sheets.
        const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^)\"']+)[\"']?\\s*\\)"));
        const QStringList sheets = filesUnder(sourceFolder() + QStringLiteral("/skin/qss"), {QStringLiteral("*.qss")});
        QVERIFY(!sheets.isEmpty());
        for (const QString& file : sheets) {
            // Quotes around the path are optional and left out of the capture, so url("a/b.png")
            // and url(a/b.png) both give a/b.png. No prefix is added: the path is taken as it
            // stands, relative to the application folder.
            const QSet<QString> assets = captures(readAll(file), url);
            for (const QString& asset : assets) {
                QTest::addRow("%s: %s", qPrintable(QFileInfo(file).fileName()), qPrintable(asset)) << file << asset;
                ++rows;
            }
        }
        QVERIFY2(rows > 40, "the scan found too few names: has the naming in the code changed?");
    }

    void everySkinFileTheCodeNamesIsBuilt()
    {
        QFETCH(QString, source);
        QFETCH(QString, asset);
        QString relative = asset;
        // Turns "./skin/image/a.png" into "skin/image/a.png" before it is joined to the
        // application folder.
        if (relative.startsWith(QLatin1String("./")))
            relative = relative.mid(2);
        // A leading colon marks a Qt resource path, for which there is no file on disk to look
        // for.
        if (relative.startsWith(QLatin1Char(':')))
            return; // built into the program
        QVERIFY2(QFileInfo(appFolder() + QLatin1Char('/') + relative).isFile(),
                 qPrintable(QStringLiteral("%1 names %2, which the build did not make").arg(source, asset)));
    }

    void everyPngHasItsDoubleSizeForm()
    {
        // Walks the built folder, not the sources, so pictures that the build itself generates are
        // included.
        const QStringList pictures = filesUnder(appFolder() + QStringLiteral("/skin/image"), {QStringLiteral("*.png")});
        QVERIFY(!pictures.isEmpty());
        // Pictures drawn at a fixed size of their own are made once.
        const QStringList single{QStringLiteral("/appicon/"), QStringLiteral("splash_"), QStringLiteral("zlv_logo"),
                                 QStringLiteral("_Preview.png")};
        for (const QString& path : pictures) {
            // The double forms match the *.png pattern too and would otherwise be asked for
            // doubles of their own.
            if (path.contains(QLatin1String("@2x")))
                continue;
            bool fixed = false;
            // Each part may stand anywhere in the full path, so an entry can name a folder, the
            // start of a file name or its ending.
            for (const QString& part : single)
                fixed = fixed || path.contains(part);
            if (fixed)
                continue;
            const QString doubled = path.chopped(4) + QStringLiteral("@2x.png");
            QVERIFY2(QFileInfo(doubled).isFile(), qPrintable(doubled + QStringLiteral(" is missing")));
            // Sizes are in pixels and must match exactly: a picture of 24 by 24 needs a double of
            // 48 by 48.
            QCOMPARE(QImage(doubled).size(), QImage(path).size() * 2);
        }
    }

    void everyBuiltInButtonSetIsComplete()
    {
        // What the player asks of a set: each button at rest and selected,
        // the menu button both ways and the "more" button; the tool pictures
        // shared by every set; the skin page's tile of each set.
        const QStringList buttons{
            QStringLiteral("auto"), QStringLiteral("down"), QStringLiteral("left"), QStringLiteral("map"),
            QStringLiteral("next"), QStringLiteral("plant"), QStringLiteral("pre"), QStringLiteral("reset"),
            QStringLiteral("right"), QStringLiteral("thum"), QStringLiteral("tuo"), QStringLiteral("up"),
            QStringLiteral("VR"), QStringLiteral("zoom"), QStringLiteral("zoomout")};
        const QString base = appFolder() + QStringLiteral("/player/assets/img/qvx/btn/");
        QStringList expected;
        // Gives the folders zlv_bt01/ to zlv_bt08/. The zero is part of the text, so the pattern
        // suits one-digit numbers only.
        for (int set = 1; set <= 8; ++set) {
            const QString folder = QStringLiteral("zlv_bt0%1/").arg(set);
            // The 15 buttons give 30 pictures; with two for the menu, "more" and the tile, each
            // set comes to 34. Eight sets and the 12 tool pictures make 284 names in all.
            for (const QString& button : buttons)
                expected << folder + button + QStringLiteral(".png") << folder + button + QStringLiteral("_Selected.png");
            expected << folder + QStringLiteral("menu_normal.png") << folder + QStringLiteral("menu_open.png")
                     << folder + QStringLiteral("more.png");
            // The tile lies outside the player. Five steps up from player/assets/img/qvx/btn/ lead
            // back to the application folder, so the same base serves for every name.
            expected << QStringLiteral("../../../../../skin/image/s0%1.png").arg(set);
        }
        for (const char* tool : {"t_left_normal.png", "t_left_hover.png", "t_right_normal.png", "t_right_hover.png",
                                 "close_normal.png", "close_hover.png", "alert_bt_down.png", "load.gif",
                                 "left_normal.png", "left_hover.png", "right_normal.png", "right_hover.png"})
            expected << QStringLiteral("zlv_bt_tool/") + QLatin1String(tool);
        // The picture is loaded instead of just looked up, so a damaged or empty file fails like a
        // missing one.
        for (const QString& name : expected)
            QVERIFY2(!QImage(base + name).isNull(), qPrintable(name));
    }

    void theIconSetsLicenceLiesBesideThePictures()
    {
        QVERIFY(QFileInfo(appFolder() + QStringLiteral("/skin/image/ICONS-LICENSE.txt")).isFile());
    }
};

ZLV_TEST_MAIN(TestSkinAssets)
#include "tst_skinassets.moc"
