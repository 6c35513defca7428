// The exception boundary: no exception ever crosses Qt's event loop. Every event handler of the system
// runs through guarded(): the silent abort ends the handler quietly, any other exception goes to the
// application's exception handler (the error window, once the session has installed it; until then an
// error box with the exception's message).
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace zelta::widgets {

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs the application's handler; an empty one restores the plain error box. Returns the previous one.
ExceptionHandler setApplicationExceptionHandler(ExceptionHandler handler);

// Hands an exception to the application's handler (as guarded() does for a handler that throws).
void handleException(std::exception_ptr exception) noexcept;

// Runs `handler`; returns true when it ran to its end, false when it threw (silent abort included).
bool guarded(const std::function<void()> &handler) noexcept;

// A callable whose every call runs through guarded(). It accepts only the arguments the wrapped callable
// takes, so that a Qt connection passes a signal's leading arguments and drops the rest.
template<typename F> struct Guarded
{
    F handler;

    template<typename... Args>
    requires std::invocable<const F &, Args...>
    void operator()(Args &&...args) const
    {
        guarded([&] { handler(std::forward<Args>(args)...); });
    }
};

// For Qt connections: connect(button, &QAbstractButton::clicked, this, guard([this] { B_SairClick(); }));
template<typename F> Guarded<F> guard(F handler)
{
    return Guarded<F>{std::move(handler)};
}

} // namespace zelta::widgets
