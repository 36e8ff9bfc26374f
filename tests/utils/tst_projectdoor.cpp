// The project is made, opened, closed and saved through one door: the
// shell's project session, which asks the save question, checks a file
// before it replaces the open project and tells the user what failed. The
// model's own classes run what the session begins. A window that calls the
// project's save, load or new itself fails here.
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include "sourcecode.h"
#include "zlvtestmain.h"

namespace {

const QString kSession = QStringLiteral("shell/projectsession.cpp");

bool mayBeginTheProjectsLife(const QString& relative)
{
    return relative == kSession || relative.startsWith(QLatin1String("model/"));
}

// Names through which the code reaches the project manager.
QStringList managerNames(const QString& code)
{
    QStringList names;
    const QRegularExpression declared(
        QStringLiteral("\\bProjectManger\\s*[*&]\\s*(?:const\\s+)?([A-Za-z_]\\w*)\\s*[({;=,)]"));
    const QRegularExpression assigned(
        QStringLiteral("\\b([A-Za-z_]\\w*)\\s*=\\s*[*&]?\\s*ProjectManger::instance\\s*\\(\\s*\\)"));
    for (const QRegularExpression& re : {declared, assigned}) {
        auto it = re.globalMatch(code);
        while (it.hasNext())
            names << it.next().captured(1);
    }
    names.removeDuplicates();
    return names;
}

QList<QRegularExpression> lifeCallsIn(const QString& code)
{
    QStringList receivers{QStringLiteral("ProjectManger::instance\\s*\\(\\s*\\)")};
    for (const QString& name : managerNames(code))
        receivers << QStringLiteral("\\b") + name;
    return {
        // The manager's save, load and new, and what closes or replaces its project.
        QRegularExpression(QStringLiteral("(?:%1)\\s*(?:->|\\.)\\s*(?:save|saveOverwritingChange|load|openProjectFile|"
                                          "newProject|clearProject|switchToCopyBeside)\\s*\\(")
                               .arg(receivers.join(QLatin1Char('|')))),
        // The jobs that write or read the project file.
        QRegularExpression(QStringLiteral(
            "\\b(?:prepareSave|prepareSaveAs|onSaveProject|onSaveAsProject|onLoadProject)\\b")),
        // A project file installed into the model.
        QRegularExpression(QStringLiteral("\\bProjectFileReader::install\\s*\\(")),
    };
}

QStringList lifeCallsOf(const QString& source)
{
    const QString code = zlvtest::codeOnly(source);
    QStringList calls;
    for (const QRegularExpression& call : lifeCallsIn(code)) {
        auto match = call.globalMatch(code);
        while (match.hasNext()) {
            const auto m = match.next();
            const int line = code.leftRef(int(m.capturedStart())).count(QLatin1Char('\n')) + 1;
            calls << QStringLiteral("%1: %2").arg(line).arg(m.captured(0).simplified());
        }
    }
    return calls;
}

} // namespace

class TestProjectDoor : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheSessionBeginsTheProjectsLife()
    {
        const QString srcDir = QStringLiteral(ZLV_SOURCE_DIR "/src");
        QStringList found;
        int filesRead = 0;
        bool sessionCalls = false;
        QDirIterator it(srcDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(srcDir).relativeFilePath(path);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QStringList calls = lifeCallsOf(QString::fromUtf8(file.readAll()));
            ++filesRead;
            if (relative == kSession)
                sessionCalls = !calls.isEmpty();
            if (mayBeginTheProjectsLife(relative))
                continue;
            for (const QString& call : calls)
                found << QStringLiteral("src/%1:%2").arg(relative, call);
        }
        QVERIFY2(filesRead > 100, "the sources were not found");
        // The door itself is seen, or the search has gone blind.
        QVERIFY2(sessionCalls, "no save, load or new found in the project session");
        for (const QString& call : found)
            qWarning().noquote() << call;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 calls of the project's save, load or new outside the "
                                                            "project session (listed above): ask ProjectSession.")
                                                 .arg(found.size())));
    }

    // Calls are found whichever name reaches the manager; words in comments
    // and messages, and the same method names of other objects, are not.
    void findsCallsNotWords_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("found");
        QTest::newRow("save through a variable")
            << "ProjectManger* project = ProjectManger::instance();\nproject->save(project->m_projectFilePath);" << true;
        QTest::newRow("load through auto") << "auto* p = ProjectManger::instance(); p->load(path);" << true;
        QTest::newRow("new through the instance") << "ProjectManger::instance()->newProject(name, location);" << true;
        QTest::newRow("close through a reference")
            << "ProjectManger& project = *ProjectManger::instance(); project.clearProject();" << true;
        QTest::newRow("open through a member") << "ProjectManger* m_project = nullptr;\nm_project->openProjectFile(p);"
                                               << true;
        QTest::newRow("a save job run here") << "WorkerJob job; job.prepareSave(); job.onSaveProject();" << true;
        QTest::newRow("a load job on a thread")
            << "connect(thread, &QThread::started, job, &WorkerJob::onLoadProject);" << true;
        QTest::newRow("a file installed") << "ProjectFileReader::install(project, root, path);" << true;
        QTest::newRow("painter and translator") << "painter->save(); m_translator.load(file); page->load(url);"
                                                << false;
        QTest::newRow("the session asked")
            << "m_session->save(); session().loadProject(p); session().createProject(n, l);" << false;
        QTest::newRow("in a comment")
            << "ProjectManger* project = ProjectManger::instance();\n// then project->save(path) runs" << false;
        QTest::newRow("in a message") << "tr(\"ProjectManger::instance()->load(p) failed\");" << false;
        QTest::newRow("a check before opening") << "ProjectManger::instance()->openRefusal(path);" << false;
    }
    void findsCallsNotWords()
    {
        QFETCH(QString, source);
        QFETCH(bool, found);
        QCOMPARE(!lifeCallsOf(source).isEmpty(), found);
    }
};

ZLV_TEST_GUILESS_MAIN(TestProjectDoor)
#include "tst_projectdoor.moc"
