// Start-up, session take-over and shut-down of the library.
#pragma once

namespace zelta::library {

// Takes over the host's open database session (the DBSync export).
void syncSession(void *hostDatabase);

// Frees the objects created at start-up (the LibExit export).
void releaseLibrary();

// True between start-up and LibExit.
bool isLoaded();

} // namespace zelta::library
