/*
 * Joins the web channel client and the page object, both read from Qt resources, into one script
 * text. source() builds it and create() wraps it with its injection settings for CefWebPage to
 * insert.
 */
#include "cefpageobjectscript.h"

#include <QDebug>
#include <QFile>
#include <QtGlobal>

// The resources of a static library are registered by hand.
static void initBrowserResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this function stays at file scope.
    Q_INIT_RESOURCE(cefbrowser);
}

static QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "CefPageObjectScript: cannot read" << path;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QString CefPageObjectScript::bridgeObjectName()
{
    return QStringLiteral("QCefClientBridge");
}

QString CefPageObjectScript::source()
{
    // Built once and kept for the run, an empty text too: after a failed read the resources are
    // not tried again.
    static const QString text = [] {
        initBrowserResources();
        const QString channelClient = readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        QString pageObject = readResource(QStringLiteral(":/browser/qcefclient.js"));
        pageObject.replace(QStringLiteral("@BRIDGE_OBJECT@"), bridgeObjectName());
        if (channelClient.isEmpty() || pageObject.isEmpty())
            return QString();
        // One function scope keeps the channel client's names out of the page.
        return QStringLiteral("(function () {\n'use strict';\n") + channelClient + QStringLiteral("\n")
               + pageObject + QStringLiteral("\n})();\n");
    }();
    return text;
}

QWebEngineScript CefPageObjectScript::create()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("QCefClient"));
    script.setSourceCode(source());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // Has to be the world CefWebPage gives to setWebChannel(), or the script would not find the
    // channel's transport.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}
