#ifndef SPLASHSCREEN_H
#define SPLASHSCREEN_H

#include <QSplashScreen>
#include <QString>

// The start-up picture with the version and the current start-up step drawn
// over it.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    SplashScreen();
    ~SplashScreen() override;

    void setVersionText(const QString& text, bool repaint);
    void setMessage(const QString& text, bool repaint);
    QString versionText() const { return m_versionText; }
    QString messageText() const { return m_messageText; }

    // Where the version's baseline starts: (20, 173) in the home layout,
    // else (20, 197).
    QPoint versionPosition() const;

    // Home layout (set by its creator): version and message at fixed places.
    int m_homeLayout = 0;

    static QString fontFamily();  // "microsoft yahei"
    static QColor versionColor(); // (154, 204, 255)

protected:
    void drawContents(QPainter* painter) override;

private:
    QString m_versionText;
    QString m_messageText;
};

#endif // SPLASHSCREEN_H
