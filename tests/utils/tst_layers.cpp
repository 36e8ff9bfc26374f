// A folder of src/ includes the headers of its own folder and of the folders
// src/layers.txt lets it use, no others. The build links each folder's
// library to exactly those folders from the same table. Inside a folder, a
// room (a subfolder holding sources) includes the headers of its own room
// and of the rooms the table lets it use, never those of the folder's top.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "zlvtestmain.h"

namespace {

// A file that cannot be opened reads as empty text, the same as an empty file. Callers rely on
// this: a missing table or CMakeLists.txt is reported through the checks on its text.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The folders src/layers.txt lets each folder use, in the order of the
// table, and the same for the rooms of a folder ("<folder>/<room>").
struct LayerTable
{
    // Filled line by line while the table is read; it serves only to tell whether a used folder
    // was listed earlier.
    QStringList folders;
    // A folder's key is present even when it may use nothing, so a missing key means the table has
    // no line for it.
    QHash<QString, QSet<QString>> uses;
    // Full names such as "model/low", in table order, for the same check among rooms.
    QStringList rooms;
    // Full names on both sides: "model/high: low" in the form the table writes it,
    // "model/high/..." aside, is stored as "model/high" with the set {"model/low"}.
    QHash<QString, QSet<QString>> roomUses;
};

// Turns the table's text into lookup sets. Faults are appended to problems and reading goes on, so
// one run reports them all and the caller still gets the lines that could be read.
LayerTable readTable(const QString& srcRoot, QStringList* problems)
{
    LayerTable table;
    const QString text = readText(srcRoot + QStringLiteral("/layers.txt"));
    if (text.isEmpty())
        *problems << QStringLiteral("src/layers.txt is missing or empty");
    // Names are lowercase letters only. The slash keeps a room's line from matching this pattern,
    // so a line can fit only one of the two.
    const QRegularExpression line(QStringLiteral("^([a-z]+):(.*)$"));
    const QRegularExpression roomLine(QStringLiteral("^([a-z]+)/([a-z]+):(.*)$"));
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const auto r = roomLine.match(trimmed);
        if (r.hasMatch()) {
            const QString folder = r.captured(1);
            const QString room = folder + QLatin1Char('/') + r.captured(2);
            QSet<QString> uses;
            for (const QString& used : r.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // Used rooms are written without their folder and looked up in the same one, so a
                // room's line can grant rooms of its own folder only. Other folders are governed
                // by the folder's line.
                const QString usedRoom = folder + QLatin1Char('/') + used;
                // The room joins the list only after its uses are checked, so a room that names
                // itself is reported too.
                if (!table.rooms.contains(usedRoom))
                    *problems << QStringLiteral("src/layers.txt: %1 uses %2, which is not listed above it").arg(room, used);
                // Inserted even when just reported: the fault is then named once, at the table,
                // and not again at each include that depends on it.
                uses.insert(usedRoom);
            }
            table.rooms << room;
            table.roomUses.insert(room, uses);
            continue;
        }
        const auto m = line.match(trimmed);
        // Blank lines and those starting with # were skipped above, so whatever fits neither
        // pattern is reported rather than silently dropped.
        if (!m.hasMatch()) {
            *problems << QStringLiteral("src/layers.txt: unreadable line \"%1\"").arg(trimmed);
            continue;
        }
        const QString folder = m.captured(1);
        QSet<QString> uses;
        for (const QString& used : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A use of a folder not listed above would allow a cycle.
            if (!table.folders.contains(used))
                *problems << QStringLiteral("src/layers.txt: %1 uses %2, which is not listed above it").arg(folder, used);
            uses.insert(used);
        }
        // Added after the folder's own uses were checked, so each accepted use points upwards in
        // the table. A cycle needs at least one use pointing down and is therefore caught: in
        // "utils: model" followed by "model: utils", the first line is reported.
        table.folders << folder;
        table.uses.insert(folder, uses);
    }
    return table;
}

// The rooms of a folder: its subfolders that hold sources, as "<folder>/<room>".
QStringList roomsOf(const QDir& root, const QString& folder)
{
    // Looks one level down and only at files lying directly in the subfolder; one that holds just
    // resources or further folders is not a room and needs no line in the table.
    QStringList rooms;
    const QDir dir(root.filePath(folder));
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!QDir(dir.filePath(sub)).entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files).isEmpty())
            rooms << folder + QLatin1Char('/') + sub;
    }
    return rooms;
}

// Every include from a folder to a folder it may not use, or from a room to
// a room it may not use or to its folder's top, every folder or room the
// table leaves out and every header name two places share (an include by
// plain name would be ambiguous), as "src/<file>:<line>: <what>".
QStringList layerProblems(const QString& srcRoot)
{
    // Works in two passes: the first maps each header name to its folder and room, the second
    // resolves the includes of every source against those maps. The maps must be complete first,
    // because an include may name a header of a folder that comes later in the alphabet.
    QStringList problems;
    const LayerTable table = readTable(srcRoot, &problems);
    const QDir root(srcRoot);
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);

    // Keyed by the bare file name, since that is how includes are resolved below; this is why a
    // name may occur in one place only.
    QHash<QString, QString> folderOfHeader;
    // The room of a header of a folder with rooms; empty at the folder's top.
    QHash<QString, QString> roomOfHeader;
    // Records the headers lying directly in place, which is the folder itself or one of its rooms.
    // For a folder's top, room is empty.
    const auto addHeaders = [&](const QString& folder, const QString& place, const QString& room) {
        const QStringList headers = QDir(root.filePath(place)).entryList({QStringLiteral("*.h")}, QDir::Files);
        for (const QString& header : headers) {
            // The place visited first keeps the name and the later one is reported. Folders and
            // rooms come in name order, so an a.h in both hotspots and utils is reported as
            // src/utils/a.h having the name of src/hotspots/a.h.
            if (folderOfHeader.contains(header)) {
                const QString other = roomOfHeader.value(header).isEmpty() ? folderOfHeader.value(header)
                                                                           : roomOfHeader.value(header);
                problems << QStringLiteral("src/%1/%2 has the name of src/%3/%2").arg(place, header, other);
            } else {
                folderOfHeader.insert(header, folder);
                roomOfHeader.insert(header, room);
            }
        }
    };
    for (const QString& folder : folders) {
        if (!table.uses.contains(folder))
            problems << QStringLiteral("src/%1 has no line in src/layers.txt").arg(folder);
        // A folder without a CMakeLists.txt gives empty text here and is reported like one that
        // makes its library another way.
        const QString cmake = readText(root.filePath(folder + QStringLiteral("/CMakeLists.txt")));
        // The renderer folder is excused from this check alone; it still needs its line in the
        // table, and its includes are checked like the others. The text searched for stops after
        // the folder's name, so further arguments may follow it.
        if (folder != QLatin1String("renderer")
            && !cmake.contains(QStringLiteral("zlv_folder_library(%1").arg(folder)))
            problems << QStringLiteral("src/%1/CMakeLists.txt does not make its library with zlv_folder_library, "
                                       "which follows src/layers.txt").arg(folder);
        addHeaders(folder, folder, QString());
        for (const QString& room : roomsOf(root, folder)) {
            if (!table.roomUses.contains(room))
                problems << QStringLiteral("src/%1 has no line in src/layers.txt").arg(room);
            addHeaders(folder, room, room);
        }
    }

    // Matches quoted includes only, so <QString> is passed over, and allows spaces around the #.
    // Without the multiline option, ^ would match only at the start of the text and includes
    // further down would be missed.
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                     QRegularExpression::MultilineOption);
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        // A source lying directly in src/ yields its own file name here; no table line can carry a
        // name with a dot, so its includes of folder headers are refused.
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        // A file in a subfolder of its folder is in that room.
        const QString room = relative.count(QLatin1Char('/')) >= 2 ? relative.section(QLatin1Char('/'), 0, 1) : QString();
        const QString text = readText(it.filePath());
        auto m = include.globalMatch(text);
        while (m.hasNext()) {
            const auto found = m.next();
            // Only the last part of a path counts, so "../hotspots/c.h" is judged as c.h and a
            // path cannot get round the table.
            const QString header = found.captured(1).section(QLatin1Char('/'), -1);
            // Generated headers and headers from outside src/ are no folder's.
            const QString used = folderOfHeader.value(header);
            if (used.isEmpty())
                continue;
            QString refusal;
            // Between folders only the folders' lines decide, whichever rooms are involved:
            // hotspots may include a header from a room of model if it may use model. For a folder
            // missing from the table, value() gives an empty set, so it may use no other folder.
            if (used != folder) {
                if (!table.uses.value(folder).contains(used))
                    refusal = QStringLiteral("%1 may not use %2").arg(folder, used);
            } else if (!room.isEmpty()) {
                // Reached only from inside a room; a file at the folder's top may include any
                // header of its folder. With "model/low:" and "model/high: low", a file in
                // model/high may include d.h from model/low, but one in model/low is refused e.h
                // from model/high.
                const QString usedRoom = roomOfHeader.value(header);
                if (usedRoom.isEmpty())
                    refusal = QStringLiteral("%1 may not use the top of %2").arg(room, folder);
                else if (usedRoom != room && !table.roomUses.value(room).contains(usedRoom))
                    refusal = QStringLiteral("%1 may not use %2").arg(room, usedRoom);
            }
            if (refusal.isEmpty())
                continue;
            const int line = text.leftRef(found.capturedStart()).count(QLatin1Char('\n')) + 1;
            // Quotes the include as it was written, path and all, not the bare name it was judged
            // by.
            problems << QStringLiteral("src/%1:%2: %3 (%4)").arg(relative).arg(line).arg(refusal, found.captured(1));
        }
    }
    return problems;
}

} // namespace

// Runs the same check twice over: on the real sources, which must give no problem, and on small
// planted trees, which show that the check reports what it should and stays quiet otherwise.
class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void everyIncludeKeepsToTheLayers()
    {
        const QString srcRoot = QStringLiteral(ZLV_SOURCE_DIR "/src");
        // Looks for one file known to be in the tree; with a wrong source path the check would
        // otherwise complain only about a missing table. If that header moves, this path has to
        // follow.
        QVERIFY2(QFileInfo(srcRoot + QStringLiteral("/model/projectmanger.h")).isFile(), "the sources were not found");
        const QStringList problems = layerProblems(srcRoot);
        // Printed before the verdict, because a failing QVERIFY2 leaves the function at once.
        for (const QString& problem : problems)
            qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 includes or folders break the layers of src/layers.txt (listed above)")
                                .arg(problems.size())));
    }

    // A tiny tree of three layers with one planted file: the check names the
    // planted file when it breaks the layers, and nothing else.
    void plantedTree_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("plantedFile");
        QTest::addColumn<QString>("plantedText");
        // Empty when the tree must pass, otherwise the beginning of the one message expected.
        QTest::addColumn<QString>("reported");

        // In the trees built from these tables, utils holds a.h, model holds b.h and hotspots
        // holds c.h.
        const QString table = QStringLiteral("# bottom first\nutils:\nmodel: utils\nhotspots: utils model\n");
        QTest::newRow("use of a lower folder") << table << "model/use.cpp" << "#include \"a.h\"\n" << QString();
        // ui_own.h stands in no planted folder and <QString> is not quoted, so neither is judged.
        QTest::newRow("own folder, generated and outside headers")
            << table << "model/own.cpp" << "#include \"b.h\"\n#include \"ui_own.h\"\n#include <QString>\n" << QString();
        QTest::newRow("back arrow") << table << "utils/back.cpp" << "// a\n#include \"b.h\"\n"
                                    << "src/utils/back.cpp:2: utils may not use model (b.h)";
        QTest::newRow("back arrow from a header") << table << "model/back.h" << "  #  include \"c.h\"\n"
                                                  << "src/model/back.h:1: model may not use hotspots (c.h)";
        QTest::newRow("back arrow by a path") << table << "utils/path.cpp" << "#include \"../hotspots/c.h\"\n"
                                              << "src/utils/path.cpp:1: utils may not use hotspots (../hotspots/c.h)";
        QTest::newRow("folder left out of the table") << QStringLiteral("utils:\nmodel: utils\n") << "model/use.cpp"
                                                      << "#include \"a.h\"\n"
                                                      << "src/hotspots has no line in src/layers.txt";
        QTest::newRow("table with a cycle") << QStringLiteral("utils: model\nmodel: utils\nhotspots: utils model\n")
                                            << "model/use.cpp" << "#include \"a.h\"\n"
                                            << "src/layers.txt: utils uses model, which is not listed above it";
        QTest::newRow("header name in two folders") << table << "hotspots/a.h" << "\n"
                                                    << "src/utils/a.h has the name of src/hotspots/a.h";
        // Replaces the CMakeLists.txt that the test plants for each folder.
        QTest::newRow("library not made from the table") << table << "model/CMakeLists.txt" << "add_library(zlv_model)\n"
                                                         << "src/model/CMakeLists.txt does not make its library";

        // The model in two rooms: low (d.h) below high (e.h); b.h at its top.
        const QString rooms = table + QStringLiteral("model/low:\nmodel/high: low\n");
        QTest::newRow("room uses a lower room") << rooms << "model/high/use.cpp" << "#include \"d.h\"\n" << QString();
        // The top of model has no room of its own, so it may include from both rooms without a
        // line that says so.
        QTest::newRow("the top uses its rooms")
            << rooms << "model/top.cpp" << "#include \"d.h\"\n#include \"e.h\"\n"
            << QString();
        QTest::newRow("room uses the folders below") << rooms << "model/low/use.cpp" << "#include \"a.h\"\n" << QString();
        QTest::newRow("room back arrow") << rooms << "model/low/back.cpp" << "// a\n#include \"e.h\"\n"
                                         << "src/model/low/back.cpp:2: model/low may not use model/high (e.h)";
        QTest::newRow("room uses its folder's top") << rooms << "model/high/up.h" << "#include \"b.h\"\n"
                                                    << "src/model/high/up.h:1: model/high may not use the top of model (b.h)";
        // The message names model, not model/low, because the folder rule is applied before any
        // room rule.
        QTest::newRow("room back arrow to another folder") << rooms << "model/low/out.cpp" << "#include \"c.h\"\n"
                                                           << "src/model/low/out.cpp:1: model may not use hotspots (c.h)";
        // The table still contains "model/low:", which makes the test plant both rooms, so
        // model/high exists on disk without a line.
        QTest::newRow("room left out of the table") << table + QStringLiteral("model/low:\n") << "model/top.cpp"
                                                    << "#include \"d.h\"\n"
                                                    << "src/model/high has no line in src/layers.txt";
        QTest::newRow("room table with a cycle") << table + QStringLiteral("model/low: high\nmodel/high: low\n")
                                                 << "model/top.cpp" << "\n"
                                                 << "src/layers.txt: model/low uses high, which is not listed above it";
        QTest::newRow("header name in two rooms") << rooms << "model/high/d.h" << "\n"
                                                  << "src/model/low/d.h has the name of src/model/high/d.h";
    }

    void plantedTree()
    {
        QFETCH(QString, table);
        QFETCH(QString, plantedFile);
        QFETCH(QString, plantedText);
        QFETCH(QString, reported);

        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QDir root(tree.path());
        // Writes one file below the temporary root, making its folders and replacing a file
        // already there. The QFile closes when the lambda ends, so the text is on disk before the
        // check reads it. A failed check in here leaves only the lambda, though the test is still
        // marked as failed.
        const auto plant = [&root](const QString& file, const QString& text) {
            QVERIFY(root.mkpath(QFileInfo(file).path()));
            QFile out(root.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(text.toUtf8()), qint64(text.toUtf8().size()));
        };
        plant(QStringLiteral("layers.txt"), table);
        const QStringList folders{QStringLiteral("utils"), QStringLiteral("model"), QStringLiteral("hotspots")};
        const QStringList headers{QStringLiteral("a.h"), QStringLiteral("b.h"), QStringLiteral("c.h")};
        // The two lists are paired by index, so their order must stay in step.
        for (int i = 0; i < folders.size(); ++i) {
            plant(folders[i] + QStringLiteral("/CMakeLists.txt"),
                  QStringLiteral("zlv_folder_library(%1)\n").arg(folders[i]));
            plant(folders[i] + QLatin1Char('/') + headers[i], QStringLiteral("#pragma once\n"));
        }
        // A table with rooms gets their folders.
        if (table.contains(QLatin1String("model/low:"))) {
            plant(QStringLiteral("model/low/d.h"), QStringLiteral("#pragma once\n"));
            plant(QStringLiteral("model/high/e.h"), QStringLiteral("#pragma once\n"));
        }
        // Planted last, so that a row can overwrite one of the standard files above.
        plant(plantedFile, plantedText);

        const QStringList problems = layerProblems(tree.path());
        if (reported.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        } else {
            // Exactly one problem is allowed, so a row also fails when the planted fault sets off
            // a second report.
            QCOMPARE(problems.size(), 1);
            // Compares the beginning only, which lets a row leave out the tail of a long message.
            QVERIFY2(problems.first().startsWith(reported), qPrintable(problems.first()));
        }
    }
};

ZLV_TEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
