#include "skinpagefixture.h"

#include "custombuttonsetimporter.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QColor>

int QuietMainWidget::showMessage(const QString&, const QString& text, const QString&, const QString&)
{
    texts << text;
    return 1;
}

namespace skinfixture {

bool writeZip(const QString& path, const QList<ZipEntry>& entries, const char* password)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry& entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first), password))
            return false;
        if (file.write(entry.second) != entry.second.size())
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

QByteArray picture(const QColor& colour, const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QList<ZipEntry> fullButtonSet()
{
    QList<ZipEntry> entries;
    const QStringList names = CustomButtonSetImporter::pictureNames();
    for (int i = 0; i < names.size(); ++i)
        entries << ZipEntry(names.at(i) + QStringLiteral(".png"), picture(QColor::fromHsv(i * 24, 255, 255)));
    return entries;
}

} // namespace skinfixture
