#include "host/Password.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace zelta::host {
namespace {

// Turns the terminal's echo off for its lifetime.
class NoEcho
{
public:
    NoEcho()
    {
        m_saved = tcgetattr(STDIN_FILENO, &m_previous) == 0;
        if (!m_saved)
            return;
        termios quiet = m_previous;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~NoEcho()
    {
        if (m_saved)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_previous);
    }
    NoEcho(const NoEcho &) = delete;
    NoEcho &operator=(const NoEcho &) = delete;

private:
    termios m_previous{};
    bool m_saved = false;
};

} // namespace

QString readPassword(const QString &user)
{
    if (qEnvironmentVariableIsSet("ZELTA_PASSWORD"))
        return qEnvironmentVariable("ZELTA_PASSWORD");
    if (!isatty(STDIN_FILENO))
        throw std::runtime_error("no password: set ZELTA_PASSWORD or run zelta-host from a terminal");
    std::fprintf(stderr, "Password for %s: ", qPrintable(user));
    std::fflush(stderr);
    std::string line;
    {
        NoEcho quiet;
        std::getline(std::cin, line);
    }
    std::fputc('\n', stderr);
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace zelta::host
