/*
 * Writes UTF-8 lines to the C streams and reads std::cin, whole or one line at a time for a
 * password. Both readers share that stream, so a password has to be read before readStandardInput
 * drains it.
 */
#include "tools/zelta-sql/Console.h"

#include "platform/settings/TerminalEcho.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace zelta::sqltool {
namespace {

void printTo(FILE *stream, const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

QString readLine()
{
    std::string line;
    // An empty line passes as an empty password; only end of input before any character throws.
    if (!std::getline(std::cin, line))
        throw std::runtime_error("no password on standard input");
    // getline drops just the line feed: "abc\r\n" would otherwise give a password ending in a
    // carriage return.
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
    // Stays in scope until readLine returns or throws.
    const settings::TerminalEchoOff echoOff;
    return readLine();
}

} // namespace zelta::sqltool
