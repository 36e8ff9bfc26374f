#ifndef CEFPAGEBRIDGE_H
#define CEFPAGEBRIDGE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class CefWebView;

// The program's end of the page object QCefClient, published to the page over
// the web channel. The page sends its invokeMethod calls in batches, each value
// with a type letter, because the channel turns every number into a double:
//   b bool, i int, d double, s string, n null (anything else in the page).
// A call reaches the view only when the view's table of page methods
// (CefWebView::setPageMethods) lists its method with these types.
class CefPageBridge : public QObject
{
    Q_OBJECT
public:
    explicit CefPageBridge(CefWebView* owner);

    // One page call: the first value is the method name when it is a string;
    // null arrives as the integer 0; values of an unknown type are left out.
    // False when types and values do not fit together.
    static bool decodeCall(const QString& types, const QVariantList& values, QString* method,
                           QVariantList* arguments);
    // The event data a page listener may see: bool, int, double and string entries.
    static QVariantMap eventData(const QVariantMap& data);

    // Delivers an event to the listeners of one frame of the page (0: every frame).
    void triggerEvent(int frameId, const QString& eventName, const QVariantMap& data);

    // Called by the page: calls is a list of [frame identifier, types, values].
    Q_INVOKABLE void invokeMethodNotify(const QVariantList& calls);

signals:
    void sigTriggerEventNotify(int frameId, const QString& eventName, const QVariantMap& data);

private slots:
    void deliverPendingCalls();

private:
    // Whether the view's table of page methods lists the call; a call it
    // does not list is logged and dropped.
    bool isTaken(const QString& method, const QString& types, const QVariantList& arguments) const;

    QPointer<CefWebView> m_owner;
    // Calls wait here for the next turn of the event loop, so that a view may
    // hide or delete itself (and its page) while it handles one.
    QVariantList m_pendingCalls;
};

#endif // CEFPAGEBRIDGE_H
