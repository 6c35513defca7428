// Without a display nothing can reach a printer: each print sent to the "Printer" device is written as a
// PDF file into the screenshot folder instead, and the host says where.
#pragma once

#include <QString>
#include <QTextStream>

namespace zelta::host {

// Replaces the printer destination for the rest of the process: prints go to DIR/print-001.pdf, ...
void printIntoFolder(const QString &dir, QTextStream &out);

} // namespace zelta::host
