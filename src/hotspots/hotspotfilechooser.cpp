/*
 * Sends requests for files through one replaceable chooser: current() gives the installed one, or
 * else a built-in default that opens Qt's file dialogs.
 */
#include "hotspotfilechooser.h"

#include <QFileDialog>

namespace {
// Whoever installs a chooser must install null or another one before destroying it.
HotspotFileChooser* s_installed = nullptr;
}

QString HotspotFileChooser::openFile(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList HotspotFileChooser::openFiles(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

HotspotFileChooser* HotspotFileChooser::current()
{
    static HotspotFileChooser dialogs;
    return s_installed ? s_installed : &dialogs;
}

void HotspotFileChooser::install(HotspotFileChooser* chooser)
{
    s_installed = chooser;
}
