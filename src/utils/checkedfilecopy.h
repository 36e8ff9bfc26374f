#ifndef CHECKEDFILECOPY_H
#define CHECKEDFILECOPY_H

#include <QString>

// Copies one file through the checked writer and says why when it cannot:
// the user is told the system's reason (the name too long, no space, no
// permission, the source gone), not only that the copy failed.
class CheckedFileCopy
{
public:
    CheckedFileCopy() = delete;

    // Copies source to target, which must not exist yet (nothing there is
    // written over, nor through a link there). The copy lands whole, with
    // the source's permissions, or leaves nothing at target; false, with the
    // reason in *error, otherwise.
    [[nodiscard]] static bool copy(const QString& source, const QString& target, QString* error = nullptr);
};

#endif // CHECKEDFILECOPY_H
