// Every call that writes a file whole, writes over, renames or removes a
// file lives in a file allowed to make it, beside the rule that guards it.
// A new road that writes or removes files fails here until it goes through
// one of the guarded doors, or is listed with the guard it keeps.
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include "sourcecode.h"
#include "zlvtestmain.h"

namespace {

// One kind of call to look for. Entries that give only two values leave savesPicture false and are
// judged by the list of allowed files.
struct Road
{
    // Points at a string literal, so nothing has to be freed; the text goes into the failure
    // message.
    const char* what;
    QRegularExpression call;
    // A picture is written only through the checked writer, whatever else
    // the file may write.
    bool savesPicture = false;
};

// The one file that may save pictures directly. For those calls the list below is not consulted.
const QString kPictureWriter = QStringLiteral("utils/checkedfilewriter.cpp");

// The files allowed to make such calls, each with what guards it there.
// Keep README.md's list of the places that write or remove files in step.
const QHash<QString, QString>& allowedFiles()
{
    // Built on first use and then shared. The test takes cbegin and cend from separate calls,
    // which works only because both return the same object. Keys are relative to src and use
    // forward slashes, as relativeFilePath gives them; the values are for the reader and are not
    // checked.
    static const QHash<QString, QString> allowed{
        // The doors themselves.
        {QStringLiteral("utils/checkedfilewriter.cpp"), QStringLiteral("the checked writer: whole files land or the old stays")},
        {QStringLiteral("model/disk/projectcontentdoor.cpp"), QStringLiteral("the door: no links, nothing outside, nothing in use; trash")},
        {QStringLiteral("utils/desktoptrash.cpp"), QStringLiteral("the desktop's trash: what may be the user's goes there")},
        {QStringLiteral("utils/zlvfileutils.cpp"), QStringLiteral("file helpers the doors call: never through a link")},
        {QStringLiteral("utils/descriptortree.cpp"), QStringLiteral("removals by descriptor for the helpers: no link followed, no mount crossed")},
        // Roads that still make their own calls, each behind its guard.
        {QStringLiteral("model/disk/stagedreplacement.cpp"), QStringLiteral("a swap of a scene's picture or a hotspot's photos, kept until a save decides it")},
        {QStringLiteral("model/disk/unfinishedreplacements.cpp"), QStringLiteral("a replacement a kill cut short, settled at open")},
        {QStringLiteral("platform/fileassociation.cpp"), QStringLiteral("the file association's own two files")},
        {QStringLiteral("shell/zlvloghandler.cpp"), QStringLiteral("the program's own log file")},
        {QStringLiteral("tour/tourfolderswap.cpp"), QStringLiteral("the publish folder's swap")},
        {QStringLiteral("tour/localtourscripts.cpp"), QStringLiteral("scripts of a new tour")},
        {QStringLiteral("tour/tourarchiver.cpp"), QStringLiteral("the archive")},
        {QStringLiteral("utils/jpegtilestream.cpp"), QStringLiteral("one tile, into a new tour's own folder")},
    };
    return allowed;
}

// A literal keeps its first character, so that an open mode such as "w"
// can still be seen.
QString codeOnly(const QString& source)
{
    // With that character kept, fopen(name, "wb") still shows a w after the quote and matches,
    // while "rb" shows an r and does not.
    return zlvtest::codeOnly(source, zlvtest::LiteralText::FirstCharacterKept);
}

// Finds names by their declaration, without parsing scopes. The types argument is a regex
// alternation such as "QImage|QPixmap"; "QImage img;" yields img and "const QImage& image," yields
// image. The name must be followed by one of ( { ; = , or ) to count.
QStringList variablesOfType(const QString& code, const QString& types)
{
    QStringList names;
    const QRegularExpression declared(QStringLiteral("\\b(?:%1)\\s*[*&]?\\s*([A-Za-z_]\\w*)\\s*[({;=,)]").arg(types));
    auto it = declared.globalMatch(code);
    while (it.hasNext())
        names << it.next().captured(1);
    // The same name is often declared in several functions; once is enough for the alternation
    // built from it.
    names.removeDuplicates();
    return names;
}

// Lists the patterns for one source text. Part of the list is fixed, and part is built from the
// variables that this text declares, so the result is valid only for the code it was made from.
QList<Road> roadsIn(const QString& code)
{
    // These patterns need no knowledge of variables. A call to .remove() counts only with empty
    // brackets, which leaves out names.remove(0) on a list. A .save( straight after a closing
    // bracket catches pictures that never had a name. The lookahead after QImageWriter skips the
    // include line and static calls such as QImageWriter::supportedImageFormats().
    QList<Road> roads{
        {"removes a file", QRegularExpression(QStringLiteral(
                               "QFile::remove\\s*\\(|\\.remove\\s*\\(\\s*\\)|\\bunlink(?:at)?\\s*\\(|std::remove\\s*\\(|"
                               "std::filesystem::remove"))},
        {"renames", QRegularExpression(QStringLiteral("\\brename(?:at2?)?\\s*\\("))},
        {"removes a folder", QRegularExpression(QStringLiteral("\\b(removeRecursively|rmdir|rmpath)\\s*\\("))},
        {"moves to the trash", QRegularExpression(QStringLiteral("QFile::moveToTrash\\s*\\("))},
        {"writes a whole file", QRegularExpression(QStringLiteral("\\bQSaveFile\\b"))},
        {"copies over a file", QRegularExpression(QStringLiteral("QFile::copy\\s*\\(|std::filesystem::copy"))},
        {"opens a file for writing",
         QRegularExpression(QStringLiteral("\\b(QIODevice|QFile|QFileDevice)::(WriteOnly|ReadWrite|Append|Truncate)\\b"))},
        {"opens a file for writing", QRegularExpression(QStringLiteral("\\bfopen\\s*\\([^;]*\"[wa+]"))},
        {"saves a picture straight to a file", QRegularExpression(QStringLiteral("\\)\\s*\\.save\\s*\\(")), true},
        {"saves a picture straight to a file", QRegularExpression(QStringLiteral("\\bQPixmap::save\\b|\\bQImage::save\\b")), true},
        {"writes a picture straight to a file", QRegularExpression(QStringLiteral("\\bQImageWriter\\b(?!\\s*(>|::))")),
         true},
    };
    // Member calls on variables of the file and folder types.
    const QStringList files = variablesOfType(code, QStringLiteral("QFile|QTemporaryFile"));
    // Without this guard an empty list would leave an empty alternation, and the pattern would
    // then match a copy( call on an object of whatever type. The same holds for the folders and
    // pictures below.
    if (!files.isEmpty())
        roads.append({"copies over a file",
                      QRegularExpression(QStringLiteral("\\b(%1)\\s*(\\.|->)\\s*copy\\s*\\(").arg(files.join(QLatin1Char('|'))))});
    // QDir::remove takes a file name, so the empty-bracket pattern above misses it. Tying the call
    // to QDir variables keeps the remove calls of containers out.
    const QStringList folders = variablesOfType(code, QStringLiteral("QDir"));
    if (!folders.isEmpty())
        roads.append({"removes a file", QRegularExpression(QStringLiteral("\\b(%1)\\s*(\\.|->)\\s*remove\\s*\\(")
                                                                  .arg(folders.join(QLatin1Char('|'))))});
    // Covers a folder object used without a variable, as in QDir(p).remove(name). The [^;]* keeps
    // the match within one statement.
    roads.append({"removes a file", QRegularExpression(QStringLiteral("QDir\\s*\\([^;]*\\)\\s*\\.\\s*remove\\s*\\("))});
    // Many classes have a save method, so only variables declared as pictures count;
    // project->save(path) is left alone.
    const QStringList pictures = variablesOfType(code, QStringLiteral("QImage|QPixmap"));
    if (!pictures.isEmpty())
        roads.append({"saves a picture straight to a file",
                      QRegularExpression(QStringLiteral("\\b(%1)\\s*(\\.|->)\\s*save\\s*\\(").arg(pictures.join(QLatin1Char('|')))),
                      true});
    return roads;
}

// A stream or buffer over bytes in memory opened for writing writes no file.
bool isInMemory(const QString& code, int offset)
{
    // On the first line lastIndexOf gives -1, and adding 1 turns that into offset 0.
    const int lineStart = code.lastIndexOf(QLatin1Char('\n'), offset) + 1;
    int lineEnd = code.indexOf(QLatin1Char('\n'), offset);
    // The last line may end without a line break; the end of the text then closes it.
    if (lineEnd < 0)
        lineEnd = code.size();
    const QString line = code.mid(lineStart, lineEnd - lineStart);
    // Judged by the whole line, so QDataStream stream(&bytes, QIODevice::WriteOnly) is recognised
    // by the class name next to the open mode.
    if (line.contains(QLatin1String("QDataStream")) || line.contains(QLatin1String("QBuffer")))
        return true;
    // A buffer is often declared on an earlier line than the one that opens it, so its name is
    // looked up in the whole text.
    const QStringList buffers = variablesOfType(code, QStringLiteral("QBuffer"));
    // Two uses are recognised for each buffer: its own open call on this line, and its address
    // passed as the first argument. The second search begins at the matched call and stops at the
    // next semicolon, so it also works when the arguments continue on another line.
    for (const QString& buffer : buffers) {
        if (line.contains(QRegularExpression(QStringLiteral("\\b%1\\s*(\\.|->)\\s*open\\s*\\(").arg(buffer))))
            return true;
        // A picture saved, or a writer made, into the buffer.
        if (code.mid(offset).contains(
                QRegularExpression(QStringLiteral("^[^;]*?\\(\\s*&%1\\s*[,)]").arg(buffer))))
            return true;
    }
    return false;
}

int lineOf(const QString& text, int offset)
{
    return text.leftRef(offset).count(QLatin1Char('\n')) + 1;
}

} // namespace

class TestWriteRoads : public QObject
{
    Q_OBJECT

private slots:
    // Walks the whole source tree once and gathers two results: calls in places that may not make
    // them, and the set of files that make such calls at all. The second set is what reveals
    // outdated entries in the list afterwards.
    void noUnguardedWriteOrRemoval()
    {
        const QString srcDir = QStringLiteral(ZLV_SOURCE_DIR "/src");
        QStringList found;
        QSet<QString> filesWithRoads;
        int filesRead = 0;
        QDirIterator it(srcDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(srcDir).relativeFilePath(path);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            // Matches, offsets and line counts below all refer to this reduced text, not to the
            // file as read.
            const QString code = codeOnly(QString::fromUtf8(file.readAll()));
            ++filesRead;
            for (const Road& road : roadsIn(code)) {
                auto match = road.call.globalMatch(code);
                while (match.hasNext()) {
                    const auto m = match.next();
                    // Skipped before the file is noted, so a file that writes only to memory can't
                    // justify its entry in the list.
                    if (isInMemory(code, int(m.capturedStart())))
                        continue;
                    // Noted whether the call is allowed or not, because the check for outdated
                    // entries needs the allowed ones.
                    filesWithRoads << relative;
                    // A listed file that saves a QImage directly is still reported, since its
                    // entry covers only the other kinds of call.
                    const bool allowed = road.savesPicture ? relative == kPictureWriter
                                                           : allowedFiles().contains(relative);
                    if (!allowed)
                        found << QStringLiteral("src/%1:%2: %3 (%4)")
                                     .arg(relative)
                                     .arg(lineOf(code, int(m.capturedStart())))
                                     .arg(QLatin1String(road.what), m.captured(0).simplified());
                }
            }
        }
        // Checked first, because a wrong folder would give an empty walk and so no forbidden calls
        // to report.
        QVERIFY2(filesRead > 100, "the sources were not found");
        // Two equal calls on one line produce the same text and are reported once.
        found.removeDuplicates();
        // Printed before the check below, since a failing QVERIFY2 leaves the function at once.
        for (const QString& road : found)
            qWarning().noquote() << road;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 writes, renames or removals outside the guarded places "
                                                            "(listed above). Route them through the checked writer or "
                                                            "the door, or list the file with the guard it keeps.")
                                                 .arg(found.size())));
        // A file listed as allowed that no longer makes such a call leaves the list.
        QStringList stale;
        // Runs over the list and not over the files found, so an entry whose file was renamed or
        // deleted shows up too.
        for (auto a = allowedFiles().cbegin(); a != allowedFiles().cend(); ++a) {
            if (!filesWithRoads.contains(a.key()))
                stale << a.key();
        }
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("Listed but making no such call: ") + stale.join(QLatin1String(", "))));
    }

    // The reader of the sources sees calls and not the words in comments or
    // messages, and finds calls hidden behind a variable of a file type.
    void findsCallsNotWords_data()
    {
        // Each row is a small piece of source and whether a file call must be seen in it. Many
        // rows come in pairs that differ in one detail, such as "wb" against "rb", so a pattern
        // made wider or narrower fails on one side.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("found");
        QTest::newRow("static remove") << "QFile::remove(path);" << true;
        QTest::newRow("remove by descriptor") << "::unlinkat(fd, name, 0);" << true;
        QTest::newRow("rename by descriptor") << "renameat(from, a, to, b);" << true;
        QTest::newRow("member remove") << "QFile f(p); f.remove();" << true;
        QTest::newRow("folder rename") << "QDir().rename(a, b);" << true;
        // Contrast with the list row further down: both call remove with an argument, and only the
        // declared QDir makes this one count.
        QTest::newRow("folder entry remove") << "QDir dir(p); dir.remove(name);" << true;
        QTest::newRow("tree removal") << "QDir(p).removeRecursively();" << true;
        QTest::newRow("save file") << "QSaveFile out(p);" << true;
        QTest::newRow("open to write") << "f.open(QIODevice::WriteOnly);" << true;
        QTest::newRow("fopen to write") << "std::fopen(name, \"wb\");" << true;
        QTest::newRow("fopen to read") << "std::fopen(name, \"rb\");" << false;
        QTest::newRow("member copy") << "QFile in(a); in.copy(b);" << true;
        QTest::newRow("picture save") << "QImage img; img.save(p, \"JPG\");" << true;
        QTest::newRow("temporary picture save") << "thumbnailOf(img).save(p);" << true;
        // The line break between the bracket and .save must not hide the call.
        QTest::newRow("scaled picture save") << "img.scaled(64, 64)\n    .save(p, \"PNG\");" << true;
        // The picture is known only from a reference parameter, which the search for declarations
        // has to pick up.
        QTest::newRow("picture parameter save") << "bool put(const QImage& image, const QString& p) { return image.save(p); }"
                                                << true;
        QTest::newRow("pixmap save") << "QPixmap shot = grab(); shot.save(p);" << true;
        QTest::newRow("picture save by name") << "std::bind(&QPixmap::save, shot, p);" << true;
        QTest::newRow("picture writer") << "QImageWriter writer(p, \"JPG\"); writer.write(img);" << true;
        QTest::newRow("picture writer made later") << "auto* w = new QImageWriter(p);" << true;
        QTest::newRow("picture saved into memory") << "QBuffer buffer(&bytes); QImage img; img.save(&buffer, \"JPG\");" << false;
        // Neither the include nor the static call creates a writer, so the class name alone must
        // not count.
        QTest::newRow("picture formats asked") << "#include <QImageWriter>\nQImageWriter::supportedImageFormats();" << false;
        QTest::newRow("picture writer into memory") << "QBuffer out(&bytes); QImageWriter writer(&out, \"PNG\");" << false;
        QTest::newRow("in a comment") << "// then QFile::remove(path) is called" << false;
        QTest::newRow("in a message") << "tr(\"QFile::remove(path) failed\");" << false;
        QTest::newRow("list remove") << "QStringList names; names.removeAll(x); names.remove(0);" << false;
        QTest::newRow("project save") << "project->save(path);" << false;
        QTest::newRow("stream into memory") << "QDataStream stream(&bytes, QIODevice::WriteOnly);" << false;
        QTest::newRow("buffer in memory") << "QBuffer buffer(&bytes); buffer.open(QIODevice::WriteOnly);" << false;
    }
    void findsCallsNotWords()
    {
        QFETCH(QString, source);
        QFETCH(bool, found);
        // The fragment passes through the same reduction as the real sources, so the comment and
        // message rows test that step as well.
        const QString code = codeOnly(source);
        bool any = false;
        for (const Road& road : roadsIn(code)) {
            auto match = road.call.globalMatch(code);
            while (match.hasNext())
                any = any || !isInMemory(code, int(match.next().capturedStart()));
        }
        QCOMPARE(any, found);
    }
};

// The sources are only read as text, so no GUI application is needed.
ZLV_TEST_GUILESS_MAIN(TestWriteRoads)
#include "tst_writeroads.moc"
