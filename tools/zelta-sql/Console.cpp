#include "tools/zelta-sql/Console.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace zelta::sqltool {
namespace {

void printTo(FILE *stream, const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The terminal settings to restore when a signal ends the process while echo is off.
termios savedTerminal;

void restoreTerminalAndDie(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Turns echo off on the terminal of standard input for its lifetime; a signal that ends the process
// meanwhile turns it back on first.
class EchoOff
{
public:
    EchoOff()
    {
        if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
            throw std::runtime_error("cannot read the terminal settings");
        for (size_t i = 0; i < kSignals.size(); ++i)
            m_previous[i] = std::signal(kSignals[i], restoreTerminalAndDie);
        termios silent = savedTerminal;
        silent.c_lflag &= ~tcflag_t(ECHO);
        silent.c_lflag |= ECHONL; // the typed newline still ends the prompt line
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    ~EchoOff()
    {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        for (size_t i = 0; i < kSignals.size(); ++i)
            std::signal(kSignals[i], m_previous[i]);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    std::array<void (*)(int), kSignals.size()> m_previous{};
};

QString readLine()
{
    std::string line;
    if (!std::getline(std::cin, line))
        throw std::runtime_error("no password on standard input");
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace

void printOut(const QString &line)
{
    printTo(stdout, line);
}

void printErr(const QString &line)
{
    printTo(stderr, line);
}

bool standardInputIsTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

QByteArray readStandardInput()
{
    const std::string all{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(all);
}

QString readPassword(const QString &prompt)
{
    if (!standardInputIsTerminal())
        return readLine();
    std::fputs(prompt.toUtf8().constData(), stderr);
    std::fflush(stderr);
    EchoOff echoOff;
    return readLine();
}

} // namespace zelta::sqltool
