#ifndef SKINPAGEFIXTURE_H
#define SKINPAGEFIXTURE_H

#include "zlvmainwidget.h"
#include "zlvmakexconfig.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>

// The skin page with its message boxes answered by the test.
class AnsweredSkinPage : public ZLVMakeXconfig
{
public:
    using ZLVMakeXconfig::ZLVMakeXconfig;
    QStringList texts;

protected:
    int showMessage(const QString&, const QString& text, const QString&) override
    {
        texts << text;
        return 1;
    }
};

// The main window, its messages kept for the test and answered "yes".
class QuietMainWidget : public ZLVMainWidget
{
public:
    QStringList texts;

protected:
    int showMessage(const QString& title, const QString& text, const QString& centre,
                    const QString& right) override;
    // A publish run's problems, one text each.
    void showProblemList(const QString&, const QStringList& problems) override { texts << problems; }
};

namespace skinfixture {

using ZipEntry = QPair<QString, QByteArray>;

// A ZIP file holding the entries in the order given, encrypted with the
// password when one is given.
bool writeZip(const QString& path, const QList<ZipEntry>& entries, const char* password = nullptr);
// A small PNG (or another format) of one colour.
QByteArray picture(const QColor& colour, const QSize& size = QSize(32, 32), const char* format = "PNG");
// The fifteen button pictures, each <name>.png, colour i of a fixed list.
QList<ZipEntry> fullButtonSet();

} // namespace skinfixture

#endif // SKINPAGEFIXTURE_H
