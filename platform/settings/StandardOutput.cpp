#include "platform/settings/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zelta::settings {

QString standardOutputError()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return {};
    // An earlier write that failed left only its mark on the stream, not its errno.
    return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("a write failed");
}

} // namespace zelta::settings
