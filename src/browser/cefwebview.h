#ifndef CEFWEBVIEW_H
#define CEFWEBVIEW_H

#include "pagecallqueue.h"
#include "pagemethods.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWebEngineView>

class CefPageBridge;
class CefWebPage;

// The browser widget every web view of the program derives from. It shows one
// page of the shared profile (CefManager), runs script text in the page's main
// frame once the page is ready, and hands the page's QCefClient.invokeMethod
// calls to onInvokeMethodNotify() while the widget is visible.
//
// Policies: the view takes only the page calls its table of page methods
// lists (none until it is given one), the view stays on the page it was given
// (CefWebPage), no context menu, pop-ups never open a window, a crashed page
// reloads, links dragged in from outside are refused, F12 opens the developer
// tools in a window of their own.
class CefWebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit CefWebView(QWidget* parent = nullptr);
    ~CefWebView() override;

    // The first non-empty URL starts the page; later ones load into its main
    // frame, and calls still held for the page it replaces are dropped. An
    // empty URL changes nothing. The page stays on the page of this URL.
    void loadUrl(const QString& url);
    // Runs script text in the main frame; nothing comes back. The page must
    // have loaded and defined its functions: until then (a load, a reload,
    // a render process that ended) the call is held, and held calls run once
    // the page has loaded, in the order they were made, before onLoadEnd().
    void executeJsScript(const QString& script);

    bool canGoBack() const;
    void goBack();
    // 0 is the normal size; each step is a factor of 1.2.
    void setZoomLevel(double level);

    // True once a URL has been given to the view.
    bool hasBrowser() const;
    // Identifier of the view's browser, as page calls report it.
    int browserId() const;
    CefPageBridge* pageBridge() const;
    // The page calls the view takes; every other call is dropped before
    // onInvokeMethodNotify().
    void setPageMethods(const PageMethods& methods);
    const PageMethods& pageMethods() const;
    // The developer-tools window, once F12 opened it.
    QWebEngineView* developerTools() const;

    // A page call; the default emits sigInvokeMethodNotify.
    virtual void onInvokeMethodNotify(int browserId, int frameId, const QString& method,
                                      const QVariantList& arguments);
    // The page finished loading; the default emits sigLoadEnd.
    virtual void onLoadEnd(int httpStatusCode);
    // A page call the view takes also while it is hidden (its own
    // bookkeeping, not something the user did on the page).
    virtual bool takesHiddenCall(const QString& method) const;

signals:
    void sigLoadEnd();
    void sigInvokeMethodNotify(int browserId, int frameId, QString method, QVariantList arguments);

public slots:
    void showDeveloperTools();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onPageLoadStarted();
    void onPageGone();
    void onPageLoadFinished(bool ok);

private:
    bool isFromOtherWebView(const QDropEvent* event) const;

    CefWebPage* m_page;
    PageCallQueue m_calls;
    PageMethods m_pageMethods;
    bool m_hasBrowser = false;
    int m_browserId;
    QPointer<QWebEngineView> m_devTools;
};

#endif // CEFWEBVIEW_H
