/*
 * Puts the terminal back through two paths that share savedTerminal: the destructor, or the signal
 * handler, which restores it and then raises the signal again under its default action so that the
 * process still dies of it.
 */
#include "platform/settings/TerminalEcho.h"

#include <stdexcept>
#include <unistd.h>

namespace zelta::settings {
namespace {

// The terminal settings to restore when a signal ends the process while echo is off.
termios savedTerminal;

void restoreTerminalAndDie(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

TerminalEchoOff::TerminalEchoOff()
{
    if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        throw std::runtime_error("cannot read the terminal settings");
    // Handlers go in only after savedTerminal is filled, since they restore from it.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        m_previousHandlers[i] = std::signal(kSignals[i], restoreTerminalAndDie);
    termios silent = savedTerminal;
    silent.c_lflag &= ~tcflag_t(ECHO);
    silent.c_lflag |= ECHONL;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
}

TerminalEchoOff::~TerminalEchoOff()
{
    // The terminal comes first: a signal arriving before the old handlers return still finds one
    // that restores echo.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        std::signal(kSignals[i], m_previousHandlers[i]);
}

} // namespace zelta::settings
