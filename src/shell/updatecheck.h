#ifndef UPDATECHECK_H
#define UPDATECHECK_H

#include <QObject>
#include <QString>

class ConfigData;

// What the user is shown of an update check; the window answers.
class UpdateCheckAnswers
{
public:
    // Announces a newer version, modally.
    virtual void showUpdateDialog(const QString& version, const QString& notes) = 0;
    // Tells that the running version is the latest.
    virtual void showLatestVersionNotice() = 0;
    // Tells why a check the user asked for failed; true when the user wants to try again.
    virtual bool offerUpdateCheckAgain(const QString& problem) = 0;

protected:
    ~UpdateCheckAnswers() = default;
};

// Asks the update service whether a newer version exists (foreign edition
// only) and hands what it learns to the window's answers. A check started
// when the window is shown (automatic) stays silent about a failure, about
// being up to date, and about a newer version the user chose to ignore.
class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    // Each check's client is a child of clientOwner until its reply or
    // failure has been handled, so the window that owns it ends it.
    UpdateCheck(UpdateCheckAnswers* answers, ConfigData* config, QObject* clientOwner);

    void check(bool bAuto);
    // A reply of the update service.
    void handleReply(const QString& reply, bool bAuto);

private:
    UpdateCheckAnswers* m_answers;
    ConfigData* m_config;
    QObject* m_clientOwner;
};

#endif // UPDATECHECK_H
