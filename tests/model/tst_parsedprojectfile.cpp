// A project file looked at before opening is parsed once: the open reuses
// the look's document while the file is unchanged, and reads the file again
// when it changed in between.

#include "parsedprojectfile.h"
#include "zlvtestmain.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

class TestParsedProjectFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("tour.zlv"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            return QString();
        return path;
    }

    static QDateTime modified(const QString& path)
    {
        return QFileInfo(path).lastModified();
    }

    static void setModified(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

private slots:
    void cleanup() { ParsedProjectFile::forget(); }

    void theOpenReusesTheLookedAtDocument()
    {
        const QString path = write(R"({"project_name": "aaaa"})");
        QVERIFY(ParsedProjectFile::look(path));
        // Same size, same time: only a reuse can still see "aaaa".
        const QDateTime time = modified(path);
        write(R"({"project_name": "bbbb"})");
        setModified(path, time);
        Json::Value root;
        QVERIFY(ParsedProjectFile::take(path, &root));
        QCOMPARE(root["project_name"].asString(), std::string("aaaa"));
        // Taken once: the next read is the file's.
        QVERIFY(ParsedProjectFile::take(path, &root));
        QCOMPARE(root["project_name"].asString(), std::string("bbbb"));
    }

    void aChangedFileIsReadAgain()
    {
        const QString path = write(R"({"project_name": "a"})");
        const std::shared_ptr<const Json::Value> looked = ParsedProjectFile::look(path);
        QVERIFY(looked);
        write(R"({"project_name": "longer"})");
        Json::Value root;
        QVERIFY(ParsedProjectFile::take(path, &root));
        QCOMPARE(root["project_name"].asString(), std::string("longer"));
        // What the look handed out stays as it was.
        QCOMPARE((*looked)["project_name"].asString(), std::string("a"));
    }

    void failuresAreReportedByLookAndTake()
    {
        const QString path = write("{ not json");
        QString error;
        QVERIFY(!ParsedProjectFile::look(path, &error));
        QVERIFY(!error.isEmpty());
        Json::Value root;
        error.clear();
        QVERIFY(!ParsedProjectFile::take(path, &root, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!ParsedProjectFile::take(m_dir.filePath(QStringLiteral("missing.zlv")), &root, &error));
        QVERIFY(!error.isEmpty());
    }
};

ZLV_TEST_GUILESS_MAIN(TestParsedProjectFile)
#include "tst_parsedprojectfile.moc"
