#include "library/U_Library.h"

namespace zelta::library {
namespace {

// Set by the start-up block when the host loads the library, cleared by LibExit.
bool g_loaded = false;
void *g_hostDatabase = nullptr;

// InicializaBiblioteca: runs once when the host loads the library.
[[gnu::constructor]] void InicializaBiblioteca()
{
    g_loaded = true;
}

} // namespace

void syncSession(void *hostDatabase)
{
    g_hostDatabase = hostDatabase;
}

void releaseLibrary()
{
    g_hostDatabase = nullptr;
    g_loaded = false;
}

bool isLoaded()
{
    return g_loaded;
}

} // namespace zelta::library
