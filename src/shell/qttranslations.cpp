/*
 * Swaps Qt's own catalogue when the program's language changes: the language code becomes a locale
 * name, the translator of the previous call is removed, and the new one is loaded, installed and
 * remembered.
 */
#include "qttranslations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The translator is a child of the application object; the guarded pointer turns null when that
// object deletes it, so a later install() never deletes it twice.
QPointer<QTranslator>& installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QString QtTranslations::localeName(const QString& languageCode)
{
    if (languageCode == QLatin1String("cn"))
        return QStringLiteral("zh_CN");
    if (languageCode == QLatin1String("jp"))
        return QStringLiteral("ja");
    return QString();
}

bool QtTranslations::install(const QString& languageCode)
{
    if (QTranslator* old = installed().data()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    // The old set is already gone here: going from "cn" to "en" returns false and leaves Qt's
    // built-in English texts.
    const QString locale = localeName(languageCode);
    if (locale.isEmpty())
        return false;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "qt_<locale>" names Qt's modules' catalogues beside it.
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(locale), QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        qWarning() << "language: no Qt translations for" << locale << "in" << folder;
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed() = translator;
    return true;
}
