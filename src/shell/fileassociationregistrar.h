#ifndef FILEASSOCIATIONREGISTRAR_H
#define FILEASSOCIATIONREGISTRAR_H

#include <QString>

// Registers the project file type for the user once per program version:
// "isRelevanceFile" in the version's "config.conf" records that it was done,
// and later starts leave the desktop's files alone.
class FileAssociationRegistrar
{
public:
    FileAssociationRegistrar() = delete;

    // Does nothing when the flag is set; otherwise writes the association
    // for this program and sets and stores the flag.
    static void registerFileAssociation();
    // Writes the association for the running program; false on failure.
    [[nodiscard]] static bool writeFileAssociation();
};

#endif // FILEASSOCIATIONREGISTRAR_H
