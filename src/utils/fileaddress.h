#ifndef FILEADDRESS_H
#define FILEADDRESS_H

#include <QString>

// Every address the program writes for its pages and for the tour is built
// here. Names come as cameras and people write them: "Room #1.jpg" written
// as it stands is asked for as "Room " (the rest read as a fragment), and a
// '?' starts a query. Each name is percent-encoded, so that a page uses an
// address just as it is given.
class FileAddress
{
public:
    FileAddress() = delete;

    // "file:///..." of a local file or folder, every name encoded; a path
    // ending in '/' keeps it.
    static QString ofLocalFile(const QString& path);
    // "./Photo/12/Room%20%231.jpg" for the path "Photo/12/Room #1.jpg" of the tour.
    static QString inTour(const QString& relative);
    // The path inside the tour that an address "./..." names, decoded
    // ("Photo/12/Room #1.jpg"); empty for any other text.
    static QString pathInTour(const QString& address);
};

#endif // FILEADDRESS_H
