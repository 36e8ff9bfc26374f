#ifndef PREVIEWWEBVIEW_H
#define PREVIEWWEBVIEW_H

#include "cefwebview.h"

// A view of the player's preview page. When its page has loaded for the
// first time it hands the page the open project's configuration with one
// call, and only then emits sigLoadEnd; later loads of the page (a reload, a
// navigation inside it) get neither. A page whose address has "lang=<page
// language>" in its query speaks that language from its start. The preview
// calls nothing in the program: the view takes no page calls. No file of
// the project folder is read through a link that leads out of it
// (PreviewFileGuard). PDF documents show in the browser's viewer, as in
// the tour; a window the page asks for on a PDF document of the project
// opens it in the system's viewer (PreviewDocumentOpener).
class PreviewWebView : public CefWebView
{
    Q_OBJECT
public:
    explicit PreviewWebView(QWidget* parent = nullptr);

    // The page language ("zh-CN", "ja" or "en") of a language code of the
    // program ("cn", "jp", "en").
    static QString pageLanguage(const QString& languageCode);
    // The page language of the user interface's language now.
    static QString pageLanguageNow();

public slots:
    void onLoadEnd(int httpStatusCode) override;

private:
    bool m_sent = false;
};

#endif // PREVIEWWEBVIEW_H
