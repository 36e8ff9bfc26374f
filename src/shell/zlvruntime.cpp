/*
 * Picks the first window of a run, creates each window on first demand and winds the run down
 * again. start chooses between the main window and the start dialog; the dialog leads on to
 * showMainWidget through sigShowMainDlg. A window's sigClose ends in onEnd, while endOnTermination
 * only saves and leaves the event loops, so onEnd still has to follow it.
 */
#include "zlvruntime.h"

#include "configdata.h"
#include "projecthold.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvmainwidget.h"
#include "zlvstartdialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

ZLVRunTime* ZLVRunTime::s_instance = nullptr;

ZLVRunTime* ZLVRunTime::instance()
{
    if (!s_instance)
        s_instance = new ZLVRunTime;
    return s_instance;
}

ZLVRunTime::ZLVRunTime() = default;

ZLVRunTime::~ZLVRunTime()
{
    // Clearing the pointer lets a later instance() build a fresh object instead of returning a
    // dead one.
    if (s_instance == this)
        s_instance = nullptr;
}

ZLVStartDialog* ZLVRunTime::startDialog() const
{
    return m_startDialog;
}

ZLVMainWidget* ZLVRunTime::mainWidget() const
{
    return m_mainWidget;
}

int ZLVRunTime::start(const QString& path)
{
    RunTimeInfo::instance()->setProductName(tr("Zelvano"));
    // A file that is no project leaves the user at the start dialog, told why.
    if (!path.isEmpty() && QFileInfo(path).isFile() && !ProjectManger::instance()->openRefusal(path).isEmpty()) {
        showStartDialog();
        emit sigDlgShow(m_startDialog);
        QPointer<ZLVStartDialog> dialog = m_startDialog;
        // The zero timer fires once the event loop runs, so the message appears over a dialog
        // already shown. The QPointer covers a dialog deleted before then.
        QTimer::singleShot(0, this, [dialog, path]() {
            if (dialog)
                dialog->refuseUnopenable(path);
        });
    } else if (!path.isEmpty()) {
        // A path to a missing file also comes here, because isFile() is false for it, and
        // openProject reports it.
        showMainWidget();
        emit sigDlgShow(m_mainWidget);
        m_mainWidget->openProject(path);
    } else {
        showStartDialog();
        emit sigDlgShow(m_startDialog);
    }
    return 1;
}

void ZLVRunTime::showMainWidget()
{
    if (!m_mainWidget) {
        m_mainWidget = new ZLVMainWidget;
        connect(m_mainWidget, &ZLVMainWidget::sigClose, this, &ZLVRunTime::onEnd, Qt::DirectConnection);
    }
    m_mainWidget->showMaximized();
    m_mainWidget->checkForUpdate(true);
}

void ZLVRunTime::showStartDialog()
{
    if (!m_startDialog) {
        m_startDialog = new ZLVStartDialog;
        connect(m_startDialog, &ZLVStartDialog::sigShowMainDlg, this, &ZLVRunTime::showMainWidget);
        connect(m_startDialog, &ZLVStartDialog::sigClose, this, [this]() {
            // With a main window alive, closing the start dialog must not end the run.
            if (!m_mainWidget)
                onEnd();
        }, Qt::DirectConnection);
    }
    m_startDialog->showMaximized();
}

void ZLVRunTime::endOnTermination(int signalNumber)
{
    // A second request while the first one saves changes nothing.
    if (m_endingOnRequest)
        return;
    m_endingOnRequest = true;
    qWarning() << "ending on the system's request, signal" << signalNumber;
    // Without a main window there is nothing to save, which counts as saved and gives exit code 0.
    const bool saved = !m_mainWidget || m_mainWidget->endOnTermination();
    if (!saved)
        qCritical() << "ending on the system's request: not everything could be saved";
    m_exitCodeOnRequest = saved ? 0 : 1;
    QCoreApplication::exit(m_exitCodeOnRequest);
}

void ZLVRunTime::onEnd()
{
    // The project is closed: another program may have it now.
    ProjectHold::release();
    // Both windows are inside their own close handling here.
    if (m_startDialog)
        m_startDialog->deleteLater();
    if (m_mainWidget)
        m_mainWidget->deleteLater();
    // deleteLater only queues the windows, so the settings go first and the windows' destructors
    // must not use them.
    delete ConfigData::instance();
    emit sigEnd();
}
