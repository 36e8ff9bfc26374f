#ifndef TOURPUBLISHFRAGMENTS_H
#define TOURPUBLISHFRAGMENTS_H

#include <json/value.h>

#include <QCoreApplication>
#include <QString>

class PublishFiles;

// The publish settings' fragments of the tour configuration, built from the
// values the tour settings store holds.
class TourPublishFragments
{
    Q_DECLARE_TR_FUNCTIONS(ZLVSetIssueWidget)
public:
    TourPublishFragments() = delete;

    // {"src", "loop"}: the tour's music from the project's Sound folder
    // ("src" only with a file). With a publish list the file is added to it.
    static Json::Value bgMusicJson(const QString& musicFile, bool loop, PublishFiles* publish);
    static Json::Value lazyAutoRotateJson(bool lazyType, int lazyTime, bool changeTilt, bool changeFov,
                                          bool changeScene, int changeSceneTime);
    static Json::Value rightClickJson(const QString& unitName, const QString& unitLink);
};

#endif // TOURPUBLISHFRAGMENTS_H
