/*
 * Builds queries and text printers tied to the owner passed in, and returns a printer to a known
 * page layout before its next report is opened.
 */
#include "host/windows/HostComponents.h"

#include "platform/data/Query.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/Dialogs.h"

namespace zelta::host {

data::Query *makeQuery(QObject *owner, const QString &databaseName, const QString &name, const char *sql)
{
    auto *query = new data::Query(data::Generation::First, owner);
    query->setObjectName(name);
    query->setDatabaseName(databaseName);
    // The text is decoded as UTF-8 because the windows' SQL constants hold accented literals, such
    // as 'PRODUÇÃO: ', that come back as column values.
    query->sql().setText(QString::fromUtf8(sql));
    return query;
}

textprinter::TextPrinter *makeTextPrinter(QObject *owner, const QString &name)
{
    auto *printer = new textprinter::TextPrinter(owner);
    printer->setObjectName(name);
    printer->setErrorBox([](const QString &message) { widgets::Dialogs::error(message); });
    return printer;
}

void resetGeometry(textprinter::TextPrinter &printer, const PrinterGeometry &geometry)
{
    // Closing comes first, so a caller must reset before it opens a report, not after.
    printer.close();
    printer.setLinesPerPage(geometry.lines);
    printer.setColumnsPerLine(geometry.columns);
    printer.setLinesPerInch(textprinter::LinesPerInch::Seis);
    printer.setDefaultPitch(geometry.pitch);
    printer.setFurtherSettings(0, 0);
    printer.setTransliterateAccents(geometry.transliterateAccents);
}

} // namespace zelta::host
