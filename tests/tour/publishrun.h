#ifndef PUBLISHRUN_H
#define PUBLISHRUN_H

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

class ThreadObject;

// Runs one publish worker on a thread of its own, as the main window does,
// on the files tourfixture::publishFiles() lists when the run is made,
// and records what it reports: "message:<text>", "problems:<count>" followed
// by "error:<text>" for each problem of the list,
// "override:<path>", "url:<address>", "progress:<n>",
// "published:<output folder>:complete|with problems" and "finished".
class PublishRun : public QObject
{
    Q_OBJECT
public:
    enum class FolderAnswer { Replace, Keep, Stop };

    PublishRun();
    ~PublishRun() override;

    ThreadObject* worker() const { return m_worker; }
    void setFolderAnswer(FolderAnswer answer) { m_answer = answer; }
    // Called on the worker's thread for every message, before it is recorded.
    void onWorkerMessage(std::function<void(ThreadObject*, const QString&)> hook);

    // Starts the run and waits for its finished(), then settleMs longer to
    // catch a second one. False on timeout.
    bool exec(int timeoutMs = 120000, int settleMs = 150);

    QStringList events;
    int finishedCount() const { return events.count(QStringLiteral("finished")); }
    QStringList errors() const;
    // How many times the run sent its list of problems (at most once).
    int problemListCount() const { return events.filter(QRegularExpression(QStringLiteral("^problems:"))).size(); }
    bool hasEvent(const QString& event) const { return events.contains(event); }

private:
    ThreadObject* m_worker = nullptr;
    class QThread* m_thread = nullptr;
    FolderAnswer m_answer = FolderAnswer::Replace;
};

#endif // PUBLISHRUN_H
