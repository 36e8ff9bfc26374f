#ifndef PAGECALLQUEUE_H
#define PAGECALLQUEUE_H

#include <QString>
#include <QStringList>

#include <functional>

// The script calls into one page. A page can take them only once it has
// loaded and defined its functions; a call made before (while the page
// loads, or reloads after its render process ended) is held and run once
// the page is ready, in the order the calls were made, each once.
class PageCallQueue
{
public:
    using Runner = std::function<void(const QString& script)>;

    explicit PageCallQueue(Runner run);

    // Runs the script now when the page is ready, else holds it.
    void call(const QString& script);
    // A new document is on its way: calls wait for it.
    void pageGone();
    // The page is ready: the held calls run, in order.
    void pageReady();
    // Drops the held calls (they were meant for a page that is replaced).
    void dropHeld();

private:
    Runner m_run;
    bool m_ready = false;
    QStringList m_held;
};

#endif // PAGECALLQUEUE_H
