// The C entry points of libzelta.so, as the host resolves them by name.
#pragma once

#define ZELTA_EXPORT extern "C" __attribute__((visibility("default")))

// Hands the host's open database session to the library. The second argument is the host's open
// connection (a platform Database); the first and third are not used.
ZELTA_EXPORT void DBSync(void *unused1, void *hostDatabase, void *unused3);

// Frees what the library created at start-up; the host calls it before unloading the library.
ZELTA_EXPORT void LibExit();
