#ifndef USERREPORTS_H
#define USERREPORTS_H

#include <QObject>
#include <QString>

// Passes a message for the user on from any thread, once the GUI thread's
// events come round: what a save's removals, an open's settling or the door
// find is told after that work is done. The project listens (sigReport) and
// hands it to the window.
class UserReports : public QObject
{
    Q_OBJECT
public:
    // Made on first use, on the GUI thread (the project asks at its start).
    static UserReports* instance();
    // Any thread.
    static void later(const QString& message);

signals:
    void sigReport(QString message);

private:
    UserReports() = default;
};

#endif // USERREPORTS_H
