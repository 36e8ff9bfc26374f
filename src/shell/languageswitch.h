#ifndef LANGUAGESWITCH_H
#define LANGUAGESWITCH_H

#include <QTranslator>

// Puts the interface language the user chose in place while the program
// runs (foreign edition only): the program's translation, Qt's own texts
// and the language's font. Installing a translation sends every window a
// LanguageChange, on which each takes its new texts.
class LanguageSwitch
{
public:
    // Takes the language (RunTimeInfo's numbers) as the program's; false in
    // the home edition, whose texts stay as they are.
    bool switchTo(int language);

private:
    QTranslator m_translator;
};

#endif // LANGUAGESWITCH_H
