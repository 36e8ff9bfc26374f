#ifndef VIDEOADDRESS_H
#define VIDEOADDRESS_H

#include <QString>

// What an internet video's address, as the author typed it, becomes in the
// tour. The video service's player is given an id cut out of the address
// (home edition: between "id_" and "=="; other editions: the last eleven
// characters), so only the service's own pages and bare ids belong there; a
// video file's address plays in the tour's own video player, and any other
// address would give the service's player an id it does not know.
class VideoAddress
{
public:
    enum Kind {
        Empty,
        VideoFile,  // http(s) address of an .mp4, .webm, ... file
        ServicePage, // an address the service's id can be cut from
        ServiceId,   // the id alone
        Unplayable   // none of these
    };

    static Kind kindOf(const QString& link, bool homeEdition);
    static bool isVideoFile(const QString& link);
};

#endif // VIDEOADDRESS_H
