#ifndef RUNTIMEINFO_H
#define RUNTIMEINFO_H

#include <QString>
#include <QStringList>

// What the running program knows about itself: version, product name,
// edition (1 home, 0 foreign) and user-interface language number
// (0 from the system, 1 Chinese, 2 English, 3 Japanese, 4 German,
// 5 Spanish, 6 French). Filled by main at start-up; lives until the
// process ends.
class RunTimeInfo
{
public:
    static RunTimeInfo* instance();

    QString getAppVersion() const { return m_appVersion; }
    void setAppVersion(const QString& version) { m_appVersion = version; }

    QString getProductName() const { return m_productName; }
    void setProductName(const QString& name) { m_productName = name; }

    int getEdition() const { return m_edition; }
    void setEdition(int edition) { m_edition = edition; }

    int getLanguage() const { return m_language; }
    void setLanguage(int language) { m_language = language; }

    // "cn", "en" or "jp", the language code the web pages get.
    QString getLanguageCode() const;

    // Full path of the translation file to load. Settles the language number
    // first (the home edition always runs in Chinese; 0 is resolved from the
    // system's user-interface languages), and keeps the settled number.
    QString getQmFileName();
    // The same with the system's user-interface languages given.
    QString getQmFileName(const QStringList& systemUiLanguages);

private:
    RunTimeInfo();
    RunTimeInfo(const RunTimeInfo&) = delete;
    RunTimeInfo& operator=(const RunTimeInfo&) = delete;

    QString m_appVersion;
    QString m_productName = QStringLiteral("Zelvano");
    int m_edition;
    int m_language = 2;
};

#endif // RUNTIMEINFO_H
