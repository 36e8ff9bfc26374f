#include "previewwebview.h"

#include "cefwebpage.h"
#include "pagescript.h"
#include "previewdocumentopener.h"
#include "previewfileguard.h"
#include "projectmanger.h"
#include "runtimeinfo.h"

#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineScriptCollection>

PreviewWebView::PreviewWebView(QWidget* parent)
    : CefWebView(parent)
{
    setObjectName(QStringLiteral("--PreviewWebView--"));
    // The page reads the project's files where they lie, as a publish
    // would copy them: never through a link out of the project.
    page()->setUrlRequestInterceptor(new PreviewFileGuard(this));
    // The tour shows a PDF hotspot's document in the browser's own viewer,
    // and so does the preview; the program's other pages show none.
    page()->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    page()->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    if (auto* webPage = qobject_cast<CefWebPage*>(page())) {
        webPage->setPopupHandler([](const QUrl& url) {
            return PreviewDocumentOpener::open(url, ProjectManger::instance()->m_projectDir);
        });
    }
    // The page's parts pick their words from the page's language as they
    // are made, before any call of ours could reach them: the language the
    // address names is set as soon as the page's root element exists, which
    // is after this script runs and before any script of the page does. The
    // engine may run one page's start-up scripts in another page of the same
    // process, so the script is the same for every view and the language
    // comes with the page's address.
    QWebEngineScript language;
    language.setName(QStringLiteral("zlv-page-language"));
    language.setInjectionPoint(QWebEngineScript::DocumentCreation);
    language.setWorldId(QWebEngineScript::MainWorld);
    language.setRunsOnSubFrames(false);
    language.setSourceCode(QStringLiteral("(function () {"
                                          "  const language = new URLSearchParams(location.search).get('lang');"
                                          "  if (!language) return;"
                                          "  if (document.documentElement) {"
                                          "    document.documentElement.lang = language;"
                                          "    return;"
                                          "  }"
                                          "  const root = new MutationObserver(() => {"
                                          "    if (document.documentElement) {"
                                          "      root.disconnect();"
                                          "      document.documentElement.lang = language;"
                                          "    }"
                                          "  });"
                                          "  root.observe(document, { childList: true });"
                                          "})();"));
    page()->scripts().insert(language);
}

QString PreviewWebView::pageLanguageNow()
{
    return pageLanguage(RunTimeInfo::instance()->getLanguageCode());
}

QString PreviewWebView::pageLanguage(const QString& languageCode)
{
    if (languageCode == QLatin1String("cn"))
        return QStringLiteral("zh-CN");
    if (languageCode == QLatin1String("jp"))
        return QStringLiteral("ja");
    return QStringLiteral("en");
}

void PreviewWebView::onLoadEnd(int httpStatusCode)
{
    // A page that failed to load is still handed the configuration: the
    // page says what went wrong better than a blank view does.
    Q_UNUSED(httpStatusCode)
    if (m_sent)
        return;
    executeJsScript(PageScript::tourConfigurationCall(ProjectManger::instance()->m_projectDir));
    m_sent = true;
    emit sigLoadEnd();
}
