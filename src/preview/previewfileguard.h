#ifndef PREVIEWFILEGUARD_H
#define PREVIEWFILEGUARD_H

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

// What the preview may read of the project's folder: the page names files
// of the project by their addresses, and an address inside the folder may
// still lead out of it through a link (a "Video" entry that links to "/").
// Each file the preview asks for inside the project folder is resolved as
// a publish resolves what it copies, and refused when it lies outside the
// project. Files outside the folder (the player's, the program's pictures)
// are left to the page's own rules.
class PreviewFileGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    explicit PreviewFileGuard(QObject* parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    // Whether the file at path may be read by the preview of the project in
    // projectDir.
    static bool isReadable(const QString& path, const QString& projectDir);
};

#endif // PREVIEWFILEGUARD_H
