/*
 * Holds the program's one set of run-time facts and turns edition and language number into a web
 * language code and a translation file path. getQmFileName() settles m_language, which
 * getLanguageCode() then reads, so the edition and any chosen language must be set before it is
 * called.
 */
#include "runtimeinfo.h"

#include "zlvfileutils.h"

#include <QLocale>

RunTimeInfo::RunTimeInfo()
    : m_edition(ZLV_EDITION) // main sets it again at start-up
{
}

RunTimeInfo* RunTimeInfo::instance()
{
    static RunTimeInfo info;
    return &info;
}

QString RunTimeInfo::getLanguageCode() const
{
    switch (m_language) {
    case 1: return QStringLiteral("cn");
    case 2: return QStringLiteral("en");
    case 3: return QStringLiteral("jp");
    default: return m_edition != 0 ? QStringLiteral("cn") : QStringLiteral("en");
    }
}

QString RunTimeInfo::getQmFileName()
{
    return getQmFileName(QLocale::system().uiLanguages());
}

QString RunTimeInfo::getQmFileName(const QStringList& systemUiLanguages)
{
    if (m_edition == 1) {
        m_language = 1;
    } else if (m_language == 0) {
        // Only the first preference counts: "ja-JP" gives 3, but "en-US" followed by "ja-JP" gives
        // 2. An empty list yields an empty string and so English.
        const QString first = systemUiLanguages.value(0);
        m_language = first.startsWith(QLatin1String("ja")) ? 3 : 2;
    }

    QString name;
    switch (m_language) {
    case 1: name = QStringLiteral("Chinese.qm"); break;
    case 2: name = QStringLiteral("English.qm"); break;
    case 3: name = QStringLiteral("Japanese.qm"); break;
    case 4: name = QStringLiteral("German.qm"); break;
    case 5: name = QStringLiteral("Spanish.qm"); break;
    case 6: name = QStringLiteral("French.qm"); break;
    default:
        name = m_edition != 0 ? QStringLiteral("Chinese.qm") : QStringLiteral("English.qm");
        break;
    }
    return ZLVFileUtils::getLanguagePath(name);
}
