#ifndef DESKTOPTRASH_H
#define DESKTOPTRASH_H

#include <QString>

// The desktop's trash, for what may still be the user's: it goes there
// rather than away, and the user can put it back.
class DesktopTrash
{
public:
    DesktopTrash() = delete;

    // Moves the file, folder or link at path (a link as a link) into the
    // trash; *whereInTrash names it there. On failure it stays where it was
    // and *error says why. A folder with another file system mounted at it
    // or inside it is refused.
    [[nodiscard]] static bool move(const QString& path, QString* whereInTrash = nullptr, QString* error = nullptr);
    // Takes an entry that move() put at whereInTrash back to path, with its
    // record in the trash; false when it cannot.
    [[nodiscard]] static bool putBack(const QString& whereInTrash, const QString& path);
};

#endif // DESKTOPTRASH_H
