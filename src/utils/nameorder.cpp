#include "nameorder.h"

#include "runtimeinfo.h"

#include <QLocale>

namespace {

QLocale localeOf(const QString& languageCode)
{
    if (languageCode == QLatin1String("cn"))
        return QLocale(QLocale::Chinese, QLocale::China);
    if (languageCode == QLatin1String("jp"))
        return QLocale(QLocale::Japanese, QLocale::Japan);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

NameOrder::NameOrder(const QString& languageCode)
    : m_collator(localeOf(languageCode))
{
    // Letter case only tells apart names that are otherwise the same
    // ("blue" before "Blue", both before "Kitchen").
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
}

NameOrder::NameOrder()
    : NameOrder(RunTimeInfo::instance()->getLanguageCode())
{
}
