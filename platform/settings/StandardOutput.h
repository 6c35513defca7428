// Standard output redirected into a file can fail like any file (a full disk): the programs check it
// once they have written everything, so that a lost output is not a success.
#pragma once

#include <QString>

namespace zelta::settings {

// Flushes standard output; why a write to it failed, or an empty string.
QString standardOutputError();

} // namespace zelta::settings
