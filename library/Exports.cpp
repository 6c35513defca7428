// The session exports. Their work lives in U_Library; these only cross the C boundary.
#include "library/Exports.h"

#include "library/U_Library.h"

ZELTA_EXPORT void DBSync(void * /*unused1*/, void *hostDatabase, void * /*unused3*/)
{
    zelta::library::syncSession(hostDatabase);
}

ZELTA_EXPORT void LibExit()
{
    zelta::library::releaseLibrary();
}
