/*
 * Checks which command lines ZLVCommandLine::projectPath accepts and which path it hands back. The
 * first argument is the program itself; after it may come nothing or one path ending in .zlv in
 * any case. Each data row runs through the same test method.
 */
#include "zlvcommandline.h"
#include "zlvtestmain.h"

#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void projectPath_data();
    void projectPath();
};

void TestCommandLine::projectPath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");

    const QString program = QStringLiteral("/opt/zelvano/Zelvano");
    QTest::newRow("no argument") << QStringList{program} << true << QString();
    QTest::newRow("project file") << QStringList{program, "/home/u/tour/tour.zlv"} << true
                                  << "/home/u/tour/tour.zlv";
    // Backslashes come back as forward slashes, while the capitals of the extension are kept.
    QTest::newRow("extension in capitals, backslashes")
        << QStringList{program, "C:\\tours\\Harbour.ZLV"} << true << "C:/tours/Harbour.ZLV";
    QTest::newRow("other extension") << QStringList{program, "/home/u/tour.txt"} << false << QString();
    QTest::newRow("extension without dot") << QStringList{program, "/home/u/tourzlv"} << false << QString();
    QTest::newRow("two project files") << QStringList{program, "a.zlv", "b.zlv"} << false << QString();
}

void TestCommandLine::projectPath()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    // Rejected rows expect an empty path, so "stale" left in place would show that the call had
    // not written its result.
    QString result = QStringLiteral("stale");
    QCOMPARE(ZLVCommandLine::projectPath(arguments, &result), accepted);
    QCOMPARE(result, path);
}

ZLV_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
