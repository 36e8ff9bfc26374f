/*
 * Checks a page call against the listed forms of its method. A method may have several forms under
 * one key, and takes() tries them in turn until fits() matches one; a name not listed is refused.
 */
#include "pagemethods.h"

namespace {

bool accepts(QChar wanted, QChar given)
{
    switch (wanted.unicode()) {
    case 'v': return true;
    case 'd': return given == QLatin1Char('d') || given == QLatin1Char('i');
    default: return wanted == given;
    }
}

bool repeats(const QString& form, int at)
{
    return at + 1 < form.size() && form.at(at + 1) == QLatin1Char('*');
}

} // namespace

PageMethods::PageMethods(std::initializer_list<Method> methods)
{
    for (const Method& method : methods)
        take(QString::fromLatin1(method.name), QString::fromLatin1(method.types));
}

void PageMethods::take(const QString& method, const QString& types)
{
    m_forms.insert(method, types);
}

bool PageMethods::takes(const QString& method, const QString& valueTypes) const
{
    for (auto it = m_forms.constFind(method); it != m_forms.cend() && it.key() == method; ++it) {
        if (fits(it.value(), valueTypes))
            return true;
    }
    return false;
}

bool PageMethods::fits(const QString& form, const QString& valueTypes)
{
    int at = 0;
    // Matching goes left to right and never back. With form "s*i" and values "ssi", both s stay on
    // the repeated letter, i skips past "s*" and matches, and the form is used up, so it fits.
    for (const QChar given : valueTypes) {
        // A repeated letter that does not take this value has had its count.
        while (at < form.size() && repeats(form, at) && !accepts(form.at(at), given))
            at += 2;
        if (at >= form.size() || !accepts(form.at(at), given))
            return false;
        if (!repeats(form, at))
            ++at;
    }
    while (at < form.size() && repeats(form, at))
        at += 2;
    return at == form.size();
}
