// The C boundary of the exports: no C++ exception reaches the host. Each export runs its work through
// atExportBoundary, which catches what the work throws, writes it to standard error ("libzelta:
// DBSync: ...") and keeps it as the last error (ZeltaLastError). The silent abort ends the call without
// a word and leaves "<export>: Operation aborted" as the last error, so that a host can tell that the
// call did not finish.
#pragma once

#include <QByteArray>

#include <functional>

namespace zelta::library {

void atExportBoundary(const char *exportName, const std::function<void()> &work) noexcept;

// The error of the last export call (UTF-8), empty when it succeeded.
const QByteArray &lastExportError();

} // namespace zelta::library
