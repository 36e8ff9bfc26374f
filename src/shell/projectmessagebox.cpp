/*
 * Ties the project model's report signal to a modal dialog, with the model as both sender and
 * context of the connection.
 */
#include "projectmessagebox.h"

#include "commonalitymessagedlg.h"
#include "projectmanger.h"

#include <QApplication>

void ProjectMessageBox::install()
{
    static bool installed = false;
    // Without this guard a second call would connect another handler and show each report twice.
    if (installed)
        return;
    installed = true;
    ProjectManger* project = ProjectManger::instance();
    QObject::connect(project, &ProjectManger::sigReportToUser, project, [](const QString& message) {
        // The model's own words: its translations stay under its name.
        auto* dialog = new CommonalityMessageDlg(ProjectManger::tr("tishi"), message, ProjectManger::tr("sure"),
                                                 QApplication::activeWindow());
        dialog->exec();
    });
}
