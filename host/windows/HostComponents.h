// Components the host's certificate windows make the same way: their queries on the host's database,
// their text printers (errors through the message service) and the printers' page geometry.
#pragma once

#include "platform/textprinter/TextStyle.h"

#include <QString>

class QObject;

namespace zelta::data {
class Query;
}
namespace zelta::textprinter {
class TextPrinter;
}

namespace zelta::host {

// A first-generation query named `name` on the database `databaseName`, with `sql` as its text.
data::Query *makeQuery(QObject *owner, const QString &databaseName, const QString &name, const char *sql);

// A text printer named `name` whose "report not open" errors reach the user through the message
// service. No error event is assigned, so rejected positions are dropped silently.
textprinter::TextPrinter *makeTextPrinter(QObject *owner, const QString &name);

struct PrinterGeometry
{
    int lines;
    int columns;
    textprinter::Pitch pitch;
    bool transliterateAccents;
};

// Closes any report and sets the whole geometry (six lines per inch, no further settings), so that
// nothing an earlier print changed survives.
void resetGeometry(textprinter::TextPrinter &printer, const PrinterGeometry &geometry);

} // namespace zelta::host
