#ifndef FILEDIALOGS_H
#define FILEDIALOGS_H

#include <QString>
#include <QStringList>

class QImage;
class QWidget;

// The modal questions for picture files and folders, each opening where
// ZLVFileUtils::dialogStartFolder leads; never instantiated.
class FileDialogs
{
public:
    FileDialogs() = delete;

    // Empty when cancelled.
    static QStringList openImageFiles(QWidget* parent, const QString& lastUsed);
    static QString openImageFile(QWidget* parent, const QString& lastUsed);
    static QString openDirectory(QWidget* parent, const QString& startFolder);

    // Decodes the image on a worker thread while a modal loading dialog
    // shows. A newly allocated image that the caller owns and deletes, or
    // null when the path is empty or the file cannot be read.
    static QImage* readImage(const QString& path);
};

#endif // FILEDIALOGS_H
