// The silent abort: thrown to stop an operation (a Before event that refuses, a search that ends on
// purpose). It unwinds like any exception, but no message is ever shown for it.
#pragma once

#include <exception>

namespace zelta::data {

class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// Stops the current operation silently.
[[noreturn]] inline void silentAbort()
{
    throw Abort();
}

} // namespace zelta::data
