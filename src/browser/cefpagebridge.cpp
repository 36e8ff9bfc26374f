/*
 * Carries calls from the page to the view and events from the program to the page.
 * invokeMethodNotify() only queues a batch; deliverPendingCalls() runs later from the event loop,
 * decodes a call by its type letters, holds it against the view's table and the view's visibility,
 * and then hands it over. The other way, triggerEvent() filters the data and emits the signal the
 * page listens to.
 */
#include "cefpagebridge.h"

#include "cefwebview.h"
#include "pagemethods.h"
#include "pagescript.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// A bool does not count as a number, so true sent under the letter i is left out instead of
// becoming 1.
bool isNumber(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// One value of a page call, by its type letter; false when it is left out.
bool decodeValue(QChar type, const QVariant& value, QVariant* out)
{
    switch (type.unicode()) {
    case 'b':
        if (value.type() != QVariant::Bool)
            return false;
        *out = value.toBool();
        return true;
    case 'i': {
        if (!isNumber(value))
            return false;
        const double number = value.toDouble();
        // 3.0 becomes 3, while 2.5 and 3000000000 are left out. The range has to be tested before
        // the cast, which is undefined for a double that int cannot hold; not-a-number fails the
        // first test because it differs from itself.
        if (number != std::trunc(number) || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max())
            return false;
        *out = static_cast<int>(number);
        return true;
    }
    case 'd': {
        // Not-a-number and the infinities come as their names.
        if (value.type() == QVariant::String) {
            const QString name = value.toString();
            if (name == QLatin1String("NaN"))
                *out = std::numeric_limits<double>::quiet_NaN();
            else if (name == QLatin1String("Infinity"))
                *out = std::numeric_limits<double>::infinity();
            else if (name == QLatin1String("-Infinity"))
                *out = -std::numeric_limits<double>::infinity();
            else
                return false;
            return true;
        }
        if (!isNumber(value))
            return false;
        *out = value.toDouble();
        return true;
    }
    case 's':
        if (value.type() != QVariant::String)
            return false;
        *out = value.toString();
        return true;
    case 'n':
        *out = 0;
        return true;
    default:
        return false;
    }
}

} // namespace

// The view is watched, not owned: m_owner turns null when it is deleted. The bridge starts without
// a parent, and CefWebPage takes it as its child.
CefPageBridge::CefPageBridge(CefWebView* owner)
    : QObject(nullptr)
    , m_owner(owner)
{
}

bool CefPageBridge::decodeCall(const QString& types, const QVariantList& values, QString* method,
                               QVariantList* arguments)
{
    method->clear();
    arguments->clear();
    if (types.size() != values.size())
        return false;
    // Types "sib" with the values "open", 3 and true give the method "open" and the arguments 3
    // and true. Types "i" with 3 leave the method empty, which isTaken() refuses later.
    int first = 0;
    if (!types.isEmpty() && types.at(0) == QLatin1Char('s') && values.at(0).type() == QVariant::String) {
        *method = values.at(0).toString();
        first = 1;
    }
    // A value that does not decode is skipped and the result is still true; the shorter argument
    // list is what isTaken() notices.
    for (int i = first; i < types.size(); ++i) {
        QVariant value;
        if (decodeValue(types.at(i), values.at(i), &value))
            arguments->append(value);
    }
    return true;
}

QVariantMap CefPageBridge::eventData(const QVariantMap& data)
{
    QVariantMap kept;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // Lists, maps and the wider integer types are dropped together with their keys.
        switch (static_cast<QMetaType::Type>(it.value().type())) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::Double:
        case QMetaType::QString:
            kept.insert(it.key(), it.value());
            break;
        default:
            break;
        }
    }
    return kept;
}

void CefPageBridge::triggerEvent(int frameId, const QString& eventName, const QVariantMap& data)
{
    emit sigTriggerEventNotify(frameId, eventName, eventData(data));
}

void CefPageBridge::invokeMethodNotify(const QVariantList& calls)
{
    if (calls.isEmpty())
        return;
    // Only a batch that finds the queue empty posts a delivery; batches arriving before it runs
    // join the queue and are handled in the same pass.
    if (m_pendingCalls.isEmpty())
        QMetaObject::invokeMethod(this, &CefPageBridge::deliverPendingCalls, Qt::QueuedConnection);
    m_pendingCalls.append(calls);
}

// Reads m_owner without a test, so the caller must have checked it. For "open" with types "sib"
// the table is asked about "ib", and both arguments must have survived the decoding.
bool CefPageBridge::isTaken(const QString& method, const QString& types, const QVariantList& arguments) const
{
    // The types of the values as the page sent them, the method's own left out.
    const QString valueTypes = method.isEmpty() ? types : types.mid(1);
    // A value left out by the decoding would shift the others into places
    // that are not theirs.
    if (!method.isEmpty() && arguments.size() == valueTypes.size()
        && m_owner->pageMethods().takes(method, valueTypes))
        return true;
    // The page chooses both texts, so each is cut to 80 characters to keep a log line short.
    constexpr int kLoggedLength = 80;
    const QString call = method.left(kLoggedLength) + QLatin1Char('(') + valueTypes.left(kLoggedLength)
        + QLatin1Char(')');
    qWarning().noquote() << "CefPageBridge:" << m_owner->objectName() << "takes no page call"
                         << PageScript::lineSafe(call) << "; dropped";
    return false;
}

void CefPageBridge::deliverPendingCalls()
{
    // The queue is emptied before the first call is handled. A handler may run an event loop of
    // its own, and a batch arriving then must find the queue empty, or it would post no delivery
    // and wait unseen.
    const QVariantList calls = m_pendingCalls;
    m_pendingCalls.clear();
    QPointer<CefPageBridge> alive(this);
    for (const QVariant& call : calls) {
        // The view may be hidden, or even deleted, by the call before.
        if (!alive || !m_owner)
            return;
        const QVariantList parts = call.toList();
        QString method;
        QVariantList arguments;
        // The size is tested first because at() needs the index to exist. A malformed call is
        // skipped alone; the rest of the batch goes on.
        if (parts.size() != 3 || !isNumber(parts.at(0)) || parts.at(1).type() != QVariant::String
            || !decodeCall(parts.at(1).toString(), parts.at(2).toList(), &method, &arguments)) {
            qWarning() << "CefPageBridge: malformed page call dropped";
            continue;
        }
        if (!isTaken(method, parts.at(1).toString(), arguments))
            continue;
        // Asked again for every call, since the one before may have hidden the view. A call
        // refused here is dropped, not kept until the view is shown.
        if (!m_owner->isVisible() && !m_owner->takesHiddenCall(method))
            continue;
        const int frameId = static_cast<int>(parts.at(0).toDouble());
        m_owner->onInvokeMethodNotify(m_owner->browserId(), frameId, method, arguments);
    }
}
