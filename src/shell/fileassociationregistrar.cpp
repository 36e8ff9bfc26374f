#include "fileassociationregistrar.h"

#include "configdata.h"
#include "fileassociation.h"

#include <QCoreApplication>
#include <QDebug>

void FileAssociationRegistrar::registerFileAssociation()
{
    ConfigData* config = ConfigData::instance();
    config->loadConf();
    if (config->m_isRelevanceFile)
        return;
    if (!writeFileAssociation()) {
        // Try again at the next start rather than record a registration
        // that did not happen.
        qWarning() << "the project file type could not be registered";
        return;
    }
    config->recordFileAssociationRegistered();
    // Unrecorded, the registration is only written again at the next start.
    if (!config->saveConf())
        qWarning() << "the project file type is registered, but not recorded";
}

bool FileAssociationRegistrar::writeFileAssociation()
{
    return FileAssociation::write(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath());
}
