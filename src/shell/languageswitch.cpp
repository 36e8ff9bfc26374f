/*
 * Stores the chosen language in RunTimeInfo first, because the translation file, language code and
 * font used afterwards are all read back from it.
 */
#include "languageswitch.h"

#include "qttranslations.h"
#include "runtimeinfo.h"
#include "zlvapplook.h"

#include <QCoreApplication>
#include <QDebug>

bool LanguageSwitch::switchTo(int language)
{
    RunTimeInfo* info = RunTimeInfo::instance();
    info->setLanguage(language);
    if (info->getEdition() == 1)
        return false;
    const QString file = info->getQmFileName();
    // A failed load is only logged: Qt's own texts and the font still change, and the result stays
    // true.
    if (m_translator.load(file))
        QCoreApplication::installTranslator(&m_translator);
    else
        qDebug() << "language: cannot load" << file;
    QtTranslations::install(info->getLanguageCode());
    ZLVAppLook::applyFont(info->getLanguage());
    return true;
}
