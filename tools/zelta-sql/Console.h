// The tool's standard streams: lines out in UTF-8, the whole of standard input, and passwords read
// without echo when standard input is a terminal.
#pragma once

#include <QString>

namespace zelta::sqltool {

void printOut(const QString &line); // a line on standard output
void printErr(const QString &line); // a line on standard error

bool standardInputIsTerminal();

// The rest of standard input.
QByteArray readStandardInput();

// A password: on a terminal, `prompt` goes to standard error and the typed line is not echoed;
// otherwise one line of standard input. Throws when standard input ends first.
QString readPassword(const QString &prompt);

} // namespace zelta::sqltool
