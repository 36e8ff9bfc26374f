#ifndef QTTRANSLATIONS_H
#define QTTRANSLATIONS_H

#include <QString>

// Qt's own texts (the buttons and labels of its file and message dialogs,
// the line edit's menu) in the program's language, from the system's Qt
// translations. One set is installed at a time.
class QtTranslations
{
public:
    // Installs Qt's translations for the program's language code ("cn",
    // "en", "jp") in place of the ones installed before. False when the
    // system has none for it (English needs none).
    static bool install(const QString& languageCode);

    // The locale Qt's translation files are named by ("zh_CN", "ja"); empty
    // for English.
    static QString localeName(const QString& languageCode);
};

#endif // QTTRANSLATIONS_H
