/*
 * Queues each message to one shared object, so listeners hear it from the event loop of that
 * object's thread.
 */
#include "userreports.h"

UserReports* UserReports::instance()
{
    static UserReports* s_instance = new UserReports;
    return s_instance;
}

void UserReports::later(const QString& message)
{
    UserReports* reports = instance();
    QMetaObject::invokeMethod(
        reports, [reports, message]() { emit reports->sigReport(message); }, Qt::QueuedConnection);
}
