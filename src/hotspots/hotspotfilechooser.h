#ifndef HOTSPOTFILECHOOSER_H
#define HOTSPOTFILECHOOSER_H

#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for files. The hotspot items ask through the installed
// chooser, so that another one (a test's) can answer in place of the dialog.
class HotspotFileChooser
{
public:
    virtual ~HotspotFileChooser() = default;

    // Empty when cancelled.
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter);
    virtual QStringList openFiles(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter);

    static HotspotFileChooser* current();
    // Not owned; null brings the file dialog back.
    static void install(HotspotFileChooser* chooser);
};

#endif // HOTSPOTFILECHOOSER_H
