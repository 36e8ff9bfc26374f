#include "systemtimezone.h"

#include <QFileInfo>
#include <QtGlobal>

void SystemTimeZone::pin()
{
#ifdef Q_OS_LINUX
    // An empty TZ means UTC and is left as it is.
    const char* systemZone = "/etc/localtime";
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QString::fromLatin1(systemZone)))
        qputenv("TZ", QByteArray(":") + systemZone);
#endif
}
