#include "platform/settings/PrivateFile.h"

namespace zelta::settings {

bool openPrivateForWriting(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, kOwnerOnly))
        return false;
    return file.setPermissions(kOwnerOnly); // a file that existed kept its mode
}

} // namespace zelta::settings
