#ifndef PROJECTSAVEREQUEST_H
#define PROJECTSAVEREQUEST_H

#include <QObject>

// The scene editor's request that the open project be saved (its "Done").
// The editor cannot reach the program's project session, which saves the
// whole content (the tour settings with the project file) and tells the
// user any failure: the session answers this request.
class ProjectSaveRequest : public QObject
{
    Q_OBJECT
public:
    static ProjectSaveRequest* instance();

    void request() { emit saveRequested(); }

signals:
    void saveRequested();

private:
    ProjectSaveRequest() = default;
};

#endif // PROJECTSAVEREQUEST_H
