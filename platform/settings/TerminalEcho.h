// Typing a password at the terminal: echo off while it is typed, and back on however the prompt ends,
// also when a signal (Ctrl-C, a hang-up, kill) ends the process meanwhile.
#pragma once

#include <array>
#include <csignal>
#include <termios.h>

namespace zelta::settings {

// Turns echo off on the terminal of standard input for its lifetime; the typed newline still ends
// the prompt line. Throws std::runtime_error when standard input is no terminal.
class TerminalEchoOff
{
public:
    TerminalEchoOff();
    ~TerminalEchoOff();
    TerminalEchoOff(const TerminalEchoOff &) = delete;
    TerminalEchoOff &operator=(const TerminalEchoOff &) = delete;

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    std::array<void (*)(int), kSignals.size()> m_previousHandlers{};
};

} // namespace zelta::settings
