/*
 * Lets tests drive the shared project manager as if saving and loading were plain calls, and
 * compares what they leave on disk. saveAndWait() and loadAndWait() run the event loop until the
 * manager's signals arrive or the time limit passes. contentOf() compares whole folders byte by
 * byte, while parseFile() with firstDifference() compares the meaning of JSON files and names the
 * first place where they differ.
 */
#include "projecttesthelpers.h"

#include "projectmanger.h"
#include "zlvjson.h"
#include "testwaits.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QSignalSpy>
#include <QTest>

namespace projecttest {

void resetProject()
{
    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    // Set here one by one, so that the starting state does not rest on what clearProject() covers.
    project->m_uuid.clear();
    project->m_projectVersion.clear();
    project->m_initNotRotate = false;
    project->setAutoGPSScope(0);
}

bool saveAndWait(const QString& path)
{
    ProjectManger* project = ProjectManger::instance();
    // Both spies must exist before save(), or a signal sent during the call would be lost.
    QSignalSpy success(project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failure(project, &ProjectManger::sigSaveFailed);
    project->save(path);
    // Either signal ends the wait, so a failed save returns at once instead of using up the time
    // limit.
    const bool answered = QTest::qWaitFor([&]() { return !success.isEmpty() || !failure.isEmpty(); }, zlvtest::kEventWaitMs);
    // The job and its thread end too.
    const bool ended = QTest::qWaitFor([project]() { return !project->hasJobsRunning(); }, zlvtest::kEventWaitMs);
    return answered && ended && !success.isEmpty();
}

bool loadAndWait(const QString& path)
{
    ProjectManger* project = ProjectManger::instance();
    QSignalSpy finished(project, &ProjectManger::sigLoadFinish);
    project->load(path);
    // wait() notices only signals that arrive after it starts, so this relies on load() reporting
    // from the event loop and not during the call.
    return finished.wait(zlvtest::kEventWaitMs);
}

// A file that cannot be opened gives the same result as an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Folders get a trailing slash and an empty value, so empty folders count too and a folder is
// never mistaken for a file of the same name. The map sorts by path, so the order in which the
// disk lists entries does not matter.
QMap<QString, QByteArray> contentOf(const QString& folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        content.insert(it.fileInfo().isDir() ? relative + "/" : relative,
                       it.fileInfo().isDir() ? QByteArray() : readAll(path));
    }
    return content;
}

// Replaces existing content; the folder must exist already.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Json::Value parseFile(const QString& path)
{
    Json::Value root;
    ZLVJson::parse(readAll(path), &root);
    return root;
}

// Goes depth first and stops at the first difference; an empty string means equal. where grows on
// the way down: starting from "root", a changed second element of a is reported as "root.a[1]: 1
// vs 2".
QString firstDifference(const Json::Value& a, const Json::Value& b, const QString& where)
{
    // Types come first, so the integer 1 and the real 1.0 count as different.
    if (a.type() != b.type())
        return where + QStringLiteral(": type %1 vs %2").arg(int(a.type())).arg(int(b.type()));
    if (a.isObject()) {
        const auto keysA = a.getMemberNames();
        const auto keysB = b.getMemberNames();
        // The names come sorted, so the order of keys in the file makes no difference. Past this
        // check both objects have the same keys, and each lookup below finds a value on both
        // sides.
        if (keysA != keysB) {
            QStringList onlyA, onlyB;
            for (const std::string& k : keysA)
                if (!b.isMember(k)) onlyA << QString::fromStdString(k);
            for (const std::string& k : keysB)
                if (!a.isMember(k)) onlyB << QString::fromStdString(k);
            return where + QStringLiteral(": keys only in first [%1], only in second [%2]")
                .arg(onlyA.join(QLatin1Char(',')), onlyB.join(QLatin1Char(',')));
        }
        for (const std::string& key : keysA) {
            const QString d = firstDifference(a[key], b[key], where + QLatin1Char('.') + QString::fromStdString(key));
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    if (a.isArray()) {
        // Equal sizes let one index serve both arrays; unlike keys, elements are compared in
        // order.
        if (a.size() != b.size())
            return where + QStringLiteral(": %1 vs %2 elements").arg(a.size()).arg(b.size());
        for (Json::ArrayIndex i = 0; i < a.size(); ++i) {
            const QString d = firstDifference(a[i], b[i], where + QStringLiteral("[%1]").arg(i));
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    // Only plain values of the same type get here.
    if (a != b)
        return where + QStringLiteral(": %1 vs %2").arg(QString::fromStdString(ZLVJson::toCompactString(a)),
                                                       QString::fromStdString(ZLVJson::toCompactString(b)));
    return QString();
}

} // namespace projecttest
