/*
 * Returns the environment's password if there is one, else prompts on standard error, keeping the
 * prompt out of standard output.
 */
#include "host/Password.h"

#include "platform/settings/TerminalEcho.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace zelta::host {

QString readPassword(const QString &user)
{
    // A variable that is set but empty still counts, so no prompt follows.
    if (qEnvironmentVariableIsSet("ZELTA_PASSWORD"))
        return qEnvironmentVariable("ZELTA_PASSWORD");
    if (!isatty(STDIN_FILENO))
        throw std::runtime_error("no password: set ZELTA_PASSWORD or run zelta-host from a terminal");
    std::fprintf(stderr, "Password for %s: ", qPrintable(user));
    std::fflush(stderr);
    std::string line;
    {
        const settings::TerminalEchoOff quiet; // the typed newline ends the prompt line
        // At end of input the line stays empty and an empty password is returned.
        std::getline(std::cin, line);
    }
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace zelta::host
