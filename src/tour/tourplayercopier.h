#ifndef TOURPLAYERCOPIER_H
#define TOURPLAYERCOPIER_H

#include <QString>
#include <QStringList>

// Copies what a published tour needs of the application's player folder:
// index.html as <name>.html with the tour's title, the edition's readme,
// video.html and the assets folder. Nothing else of the player goes out.
class TourPlayerCopier
{
public:
    QString m_outputName;
    QString m_title;
    int m_edition = 1;        // 1 home, 0 foreign
    QString m_languageCode;   // "cn", "en" or "jp"

    // Copies from playerDir into outDir; returns the error messages, one per
    // failed entry (the other entries are copied all the same).
    [[nodiscard]] QStringList copy(const QString& playerDir, const QString& outDir) const;

    // The readme page of the edition: "readme.html", or "readme_<code>.html"
    // in the foreign edition.
    QString readmeName() const;

    // The page's language attribute for the language code.
    QString pageLanguage() const;

    // One line of index.html as it goes into <name>.html.
    QString rewriteMainPageLine(const QString& line) const;

private:
    [[nodiscard]] QString writeMainPage(const QString& source, const QString& outDir) const;
};

#endif // TOURPLAYERCOPIER_H
