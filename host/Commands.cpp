/*
 * Holds the table of the host's commands and the services around it: lookup by name, checking of
 * arguments, and preparation of the database and the session. Commands take their input from the
 * shared HostContext and return an exit status. Those defined here that open a session need
 * ensureDatabase to have run first, and the context remembers that it did. The demo tour runs
 * other commands in turn by swapping the arguments in that same context, then puts its own back.
 */
#include "host/Commands.h"

#include "appdb/AppDb.h"
#include "appdb/DatabaseStamp.h"
#include "host/DemoList.h"
#include "host/HostSession.h"
#include "host/Listing.h"
#include "host/MailWalk.h"
#include "host/Movements.h"
#include "host/Orders.h"
#include "host/PrintCommands.h"
#include "host/Purchases.h"
#include "host/Screenshots.h"
#include "host/ZeltaLibrary.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/Session.h"
#include "platform/widgets/ExceptionBoundary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace zelta::host {
namespace {

void printReport(HostContext &context, const HostSession &session)
{
    context.out << "what the library took over:" << Qt::endl;
    for (const QString &line : session.report().split(u'\n', Qt::SkipEmptyParts))
        context.out << "  " << line << Qt::endl;
}

// Database errors the error command raises by their Oracle number when no text is given.
struct SampleError
{
    int code;
    const char *text;
};

// chosenError searches this by code. The texts are UTF-8, as the last one has accented letters;
// that one also contains the CTB_ONLINE mark that makes raiseInHandler record inconsistencies.
constexpr SampleError SampleErrors[] = {
    {1, "unique constraint (ZELTA_VEN.PK_ORDEM_VENDA) violated"},
    {1400, "cannot insert NULL into (\"ZELTA_VEN\".\"ORDEM_VENDA\".\"DATA_EMISSAO\")"},
    {1476, "divisor is equal to zero"},
    {2292, "integrity constraint (ZELTA_VEN.FK_ITEM_ORDEM_VENDA) violated - child record found"},
    {3113, "end-of-file on communication channel"},
    {20001, "CTB_ONLINE: lançamento contábil com inconsistências"},
};

// The highest Oracle error number (ORA-nnnnn).
constexpr int MaxErrorCode = 99999;

// Builds the error from "CODE TEXT...": no arguments give code 1 with its sample text, "1400"
// alone gives the sample for 1400, "1400 my text" keeps the words given, and "42", which has no
// sample, gets the general text. "0", "abc" and "100000" are refused as command line errors.
db::DatabaseError chosenError(const QStringList &arguments)
{
    // Starts as true for an empty list because toInt, which would set it, is not called then. The
    // code is 1 in that case, so the check below passes and the message never reads a first
    // argument that is not there.
    bool isNumber = arguments.isEmpty();
    const int code = arguments.isEmpty() ? 1 : arguments[0].toInt(&isNumber);
    if (!isNumber || code < 1 || code > MaxErrorCode)
        throw CommandLineError(QStringLiteral("error takes an Oracle error number from 1 to %1, not \"%2\"")
                                   .arg(MaxErrorCode)
                                   .arg(arguments[0])
                                   .toStdString());
    // The words after the code are joined again with single blanks. A text given by the user keeps
    // the loop below from putting a sample in its place.
    QString text = arguments.mid(1).join(u' ');
    for (const SampleError &sample : SampleErrors)
        if (text.isEmpty() && sample.code == code)
            text = QString::fromUtf8(sample.text);
    return db::DatabaseError(code, text.isEmpty() ? QStringLiteral("erro de banco de dados") : text);
}

// The stand-in server has no online accounting: for an accounting error the host records, in the
// session's own table, what that accounting would have found.
void recordSampleInconsistencies(HostContext &context, db::Session &session)
{
    // The columns are ESPECIE, DOCUMENTO, CHAVE and DESCRICAO_ERRO; the third is turned into a
    // number and the fourth read as UTF-8. The message after the loop states the number of rows as
    // fixed text, so it has to change along with this table.
    const char *rows[][4] = {{"NFS", "1234", "55", "Conta contábil do cliente não informada"},
                             {"NFE", "877", "56", "Histórico padrão inexistente"}};
    for (const auto &row : rows)
        session.execute(
            QStringLiteral("INSERT INTO ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, "
                           "ESPECIE, DOCUMENTO, CHAVE, DESCRICAO_ERRO) VALUES (:E, TRUNC(SYSDATE), :S, :D, :K, :T)"),
            {{QStringLiteral("E"), context.options.company.toInt()},
             {QStringLiteral("S"), row[0]},
             {QStringLiteral("D"), row[1]},
             {QStringLiteral("K"), QString::fromLatin1(row[2]).toInt()},
             {QStringLiteral("T"), QString::fromUtf8(row[3])}});
    context.out << "the online accounting recorded 2 inconsistencies" << Qt::endl;
}

// Raises the error where a window of the library would: inside an event handler, whose failure goes to
// the application's exception handler, the library's error window.
void raiseInHandler(HostContext &context, HostSession &session, const db::DatabaseError &error)
{
    // The text decides, not the code: 20001 without a text qualifies through its sample, and so
    // does any other code given with a text containing CTB_ONLINE. The rows are written before the
    // error is raised, so they are already there when it is handled.
    if (error.message().contains(QLatin1String("CTB_ONLINE")))
        recordSampleInconsistencies(context, session.session());
    context.out << "raising " << error.message() << Qt::endl;
    widgets::guarded([&error] { throw error; });
}

// One step of the demo tour: a command of the table run with the given arguments.
struct DemoStep
{
    const char *title;
    // Has the form of the command functions, so that a step can name one directly. The function
    // finds the step's arguments in the context.
    int (*run)(HostContext &context);
    QStringList arguments;
};

// Relies on runDemo having ensured the database before the first step. The empty argument list
// makes chosenError return the unique constraint sample, code 1.
int runSessionAndError(HostContext &context)
{
    HostSession session(context);
    printReport(context, session);
    context.out << "showing the error window for a sample database error" << Qt::endl;
    raiseInHandler(context, session, chosenError({}));
    context.out << "library released (LibExit)" << Qt::endl;
    return 0;
}

// The tour of what the program does today; its files go beside the database.
int runDemo(HostContext &context)
{
    // Done once before the steps; when a step's command asks again, the flag in the context makes
    // the call return at once.
    ensureDatabase(context);
    const QDir outputDir = QFileInfo(context.options.databasePath).absoluteDir();
    const QString listingFile = outputDir.filePath(QStringLiteral("demo-listing.pdf"));
    // Makes a step that prints one plant document into a PDF: the arguments become the export's
    // name, "--out" and the file's full path in the output directory.
    const auto printStep = [&](const char *title, const char *exportName, const char *file) {
        return DemoStep{title,
                        runPrint,
                        {QLatin1String(exportName), QStringLiteral("--out"), outputDir.filePath(QLatin1String(file))}};
    };
    // These arguments go straight to the functions without passing through argumentError, so a
    // change to a command's options has to be repeated here by hand.
    const DemoStep steps[] = {
        {"session take-over and the error window", runSessionAndError, {}},
        {"the demo client list and its editor", runDemoList, {}},
        {"the export order list and an order's detail window", runOrders, {}},
        {"export order 1's packing list and commercial invoice e-mailed to a local mail receiver (on a copy of "
         "the database)",
         runMailWalk,
         {}},
        {"the direct purchase orders of export order 6, their editor and a sending (on a copy of the database)",
         runPurchases,
         {QStringLiteral("--export-order"), QStringLiteral("6"), QStringLiteral("--walk"), QStringLiteral("--out"),
          outputDir.absolutePath()}},
        {"the exchange-contract movements of March to May 2024",
         runMovements,
         {QStringLiteral("--from"), QStringLiteral("01/03/2024"), QStringLiteral("--to"),
          QStringLiteral("31/05/2024")}},
        {"the client list printed as a listing", runListing, {QStringLiteral("--out"), listingFile}},
        {"export order 1's confirmation with its products' technical sheets",
         runOrderPrint,
         {QStringLiteral("1"), QStringLiteral("--tech-sheets"), QStringLiteral("--out"),
          outputDir.filePath(QStringLiteral("demo-order-1.pdf"))}},
        {"product 10101's technical sheet in the export layout",
         runTechSheet,
         {QStringLiteral("10101"), QStringLiteral("--layout"), QStringLiteral("E"), QStringLiteral("--out"),
          outputDir.filePath(QStringLiteral("demo-tech-sheet-10101.pdf"))}},
        printStep("a stand-alone sanitary certificate on the text printer",
                  "ex_impressao_certificado_sanitario_avulso_quintara", "demo-certificate.pdf"),
        printStep("a plant's transit guide (classic layout)", "ex_impressao_guia_transito_lumeira",
                  "demo-guide-classic.pdf"),
        printStep("a plant's sanitary certificate (compact layout)", "ex_impressao_certificado_sanitario_vendral",
                  "demo-certificate-compact.pdf"),
        printStep("a plant's sanitary certificate (inline layout)", "ex_impressao_certificado_sanitario_cordana",
                  "demo-certificate-inline.pdf"),
    };
    // The steps read their arguments from the shared context, so the tour's own are kept here and
    // restored after the last step.
    const QStringList ownArguments = context.options.arguments;
    int status = 0;
    for (const DemoStep &step : steps) {
        context.out << Qt::endl << "== " << step.title << Qt::endl;
        context.options.arguments = step.arguments;
        // A step that fails says why and the tour goes on with the next one.
        try {
            // Keeps an earlier failure when a later step succeeds: results 0, 2, 0 end as 2.
            status = std::max(status, step.run(context));
        } catch (const std::exception &error) {
            context.err << "zelta-host: " << step.title << ": " << error.what() << Qt::endl;
            status = 1;
        }
    }
    context.options.arguments = ownArguments;
    return status;
}

int runSession(HostContext &context)
{
    ensureDatabase(context);
    HostSession session(context);
    printReport(context, session);
    return 0;
}

int runError(HostContext &context)
{
    // The arguments are checked before the database is touched, so a wrong error number is refused
    // without creating or moving a file.
    const db::DatabaseError error = chosenError(context.options.arguments);
    ensureDatabase(context);
    HostSession session(context);
    raiseInHandler(context, session, error);
    return 0;
}

// Needs neither database nor session: it loads the library and looks up each name. The status is 0
// when all of them resolve and 1 when at least one is missing, so a script can test it.
int runExports(HostContext &context)
{
    ZeltaLibrary library(ZeltaLibrary::defaultPath());
    int missing = 0;
    for (const char *name :
         {"DBSync", "LibExit", "ZeltaSessionReport", "ZeltaLastError", "ZeltaSetWorkstationClock",
          "ZeltaDemoClientList", "ZeltaDemoListing", "Ex_F_OrdemVendaExportacao", "ZeltaPurchaseOrderList",
          "ZeltaOrderPrint", "ZeltaOrderPrintWithTechSheets", "ZeltaTechSheet", "ZeltaMovimentoContratoCambio"}) {
        const bool found = library.find(name) != nullptr;
        missing += found ? 0 : 1;
        context.out << (found ? "ok       " : "missing  ") << name << Qt::endl;
    }
    return missing == 0 ? 0 : 1;
}

// Shared by print and print-window. A trailing "=" marks an option that takes a value, as
// argumentError reads it; "--calls" is a plain switch.
constexpr const char *PrintOptions = "--orders= --doc-number= --kind= --memo= --copies= --out= --fixture= --calls";

// An entry gives the name, the synopsis of its arguments, the help text, the function, the number
// of operands allowed and the options accepted. An option must be in the last string to get past
// argumentError; naming it in the synopsis alone is not enough. AnyOperands lifts the limit for
// error, whose text may be several words.
const Command kCommands[] = {
    {"demo", "",
     "a tour: session take-over and error window, client list and editor, export orders, an order's documents "
     "e-mailed to scripts/mail-sink (run from the repository's root), purchase orders and a sending, "
     "exchange-contract movements, listing and order confirmation PDFs, plant prints as PDFs (default)",
     runDemo},
    {"session", "", "hand the session to the library and show what it took over", runSession},
    {"error", "[CODE [TEXT]]", "raise a database error (ORA-CODE, default 1) and show the error window", runError,
     AnyOperands},
    {"exports", "", "list the library's exports and whether each resolves", runExports},
    {"demo-list", "", "the demo client list and its editor: new, change, delete, filter and sort", runDemoList},
    {"orders", "[--modeless] [--fake-reader]",
     "the export order list and an order's detail window (modal unless --modeless; offscreen: a tour with screenshots); "
     "--fake-reader: a pseudo-terminal stands for workstation EXPEDICAO-01's barcode reader, fed by the lines typed "
     "on standard input or by the --play step scan",
     runOrders, 0, "--modeless --fake-reader"},
    {"purchases", "[--export-order ID] [--walk [--out DIR]]",
     "the direct purchase order list of an export order, or of the session company's last 30 days (--company), "
     "logged in as the export order's purchase tab does; offscreen: a tour of the list and the editor on a pending "
     "order with each tab, its first item's distribution generated from a table and its closing, with screenshots; "
     "--walk works on a temporary copy of the database (on export order 6 unless told) and then sends the closed order and an approved one "
     "(printed and e-mailed), printing the queued e-mail and the orders' sending, the attachment into --out DIR",
     runPurchases, 0, "--export-order= --walk --out="},
    {"movements", "[--from DD/MM/YYYY] [--to DD/MM/YYYY]",
     "the exchange-contract movement list of the session's company, the last 30 days or the given period "
     "(offscreen: the list and the editor on a linked and on a liquidated movement, with screenshots)",
     runMovements, 0, "--from= --to="},
    {"listing", "--out FILE.pdf", "the demo client list's grid printed as a listing into a PDF file", runListing, 0,
     "--out="},
    {"order-print", "ORDER [--layout A|B] [--tech-sheets] [--out FILE.pdf]",
     "an export order's confirmation printed into a PDF file (layout A: A4, B: letter; default: the configuration's); "
     "with --tech-sheets followed by the technical sheets of its products in the export layout; "
     "without --out shown in the preview window (offscreen: each page saved as a PNG)",
     runOrderPrint, 1, "--layout= --tech-sheets --out="},
    {"tech-sheet", "CODE [--layout C|E|F|P|I] [--out FILE.pdf]",
     "a product's technical sheet (layouts: C commercial, the default, E export, F factory, P P&D, I fiscal) "
     "written into a PDF file; without --out shown in the preview window (offscreen: each page saved as a PNG)",
     runTechSheet, 1, "--layout= --out="},
    {"print", "EXPORT [options]",
     "print a plant document through its export, for --orders N,N (default: the plant's demo shipment); "
     "--doc-number N, --kind guia|certificado|adicional, --memo TEXT, --copies N, --out FILE.pdf|FILE.txt; "
     "or --fixture FILE.json (EXPORT may then be omitted) on a fresh private database, with --calls for the call "
     "log on standard output or in --out FILE.calls; copies 1 to 99; exit 0 printed, 1 print error or a file "
     "not written, 2 bad command line or fixture",
     runPrint, 1, PrintOptions},
    {"list-prints", "", "list the plant print exports with their families and whether the library has each",
     runListPrints},
    {"print-window", "[EXPORT] [options]",
     "show the certificate window filled for an export (offscreen: saved as a screenshot)", runPrintWindow, 1,
     PrintOptions},
};

// Renames the database file with its companions (WAL, shared memory, journal) to
// `<path>.old-YYYYMMDD-HHMMSS` and returns the new name. Nothing is overwritten; when a file cannot
// be moved, those already moved go back.
QString moveDatabaseAside(const QString &path)
{
    // One stamp serves all the files. The companion's suffix goes after it, as in
    // "demo.db.old-STAMP-wal", because SQLite looks for the log under the database's full name
    // plus "-wal"; the kept copy can therefore still be opened with its log.
    const QString kept =
        path + QStringLiteral(".old-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QStringList moved;
    for (const QLatin1String suffix :
         {QLatin1String(""), QLatin1String("-wal"), QLatin1String("-shm"), QLatin1String("-journal")}) {
        // Companions exist only in some states of a database, so a missing one is normal and is
        // passed over.
        if (!QFileInfo::exists(path + suffix))
            continue;
        QFile file(path + suffix);
        // QFile::rename refuses a name that is already taken, so a second move within the same
        // second ends in the error below.
        if (!file.rename(kept + suffix)) {
            // The list holds only suffixes already renamed: if "-wal" fails, the database file
            // itself gets its old name back, and the two are together again.
            for (const QString &back : moved)
                QFile::rename(kept + back, path + back);
            throw std::runtime_error(QStringLiteral("cannot move %1 aside to %2: %3")
                                         .arg(file.fileName(), kept + suffix, file.errorString())
                                         .toStdString());
        }
        moved << suffix;
    }
    return kept;
}

} // namespace

// Brings a session to the state the commands expect: number and date settings first, then the
// company. The company is checked before either call, so a wrong --company leaves the session
// unchanged. Text that is not a number converts to 0 and goes through the same check.
void prepareHostSession(db::Session &session, const HostOptions &options)
{
    if (!appdb::isCompanyOf(session, options.company.toLongLong()))
        throw CommandLineError(
            QStringLiteral("--company %1: no such company in %2").arg(options.company, session.path()).toStdString());
    session.execute(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;"));
    session.execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                    {{QStringLiteral("empresa"), options.company.toDouble()}});
}

// Leaves a usable database at the configured path or throws. A missing file is created. A damaged
// or outdated one is moved aside and created anew only when the path is the default; a file the
// user named is never moved: damage stops the command, and an older build only brings a warning.
void ensureDatabase(HostContext &context)
{
    if (context.databaseChecked)
        return;
    const QString &path = context.options.databasePath;
    // The file is examined only if it exists. For a missing one the problem stays empty, which is
    // why the branches test for existence first.
    const QString problem = QFileInfo::exists(path) ? db::databaseFileProblem(path) : QString();
    if (!QFileInfo::exists(path)) {
        // Creates the missing parent directories too, so that a path in a new folder works.
        QDir().mkpath(QFileInfo(path).absolutePath());
        context.out << "creating the demo database " << path << Qt::endl;
    } else if (!problem.isEmpty() && !context.options.defaultDatabase) {
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, problem).toStdString());
    } else if (!problem.isEmpty()) {
        // Has to come before createDatabase below, which writes to the same path. If the move
        // fails, the exception leaves the old files in use and nothing is created.
        const QString kept = moveDatabaseAside(path);
        context.out << "the demo database is " << problem << ": kept as " << kept << " and created anew" << Qt::endl;
    } else if (appdb::isCurrentDatabase(path)) {
        context.databaseChecked = true;
        return;
    } else if (!context.options.defaultDatabase) {
        context.err << "zelta-host: warning: " << path
                    << " was made by an older build and may lack tables the commands need" << Qt::endl;
        // Set here as well, so the warning appears once for a context, even when several commands
        // run in it.
        context.databaseChecked = true;
        return;
    } else {
        const QString kept = moveDatabaseAside(path);
        context.out << "the demo database was made by an older build: kept as " << kept << " and created anew"
                    << Qt::endl;
    }
    // Reached only when the file was missing or has just been moved aside; the other branches have
    // returned or thrown.
    appdb::createDatabase(path, true);
    // Set after the creation, so that a failure leaves it unset and the next call, such as a later
    // step of the tour, tries again.
    context.databaseChecked = true;
}

// A view of the static table, valid as long as the program runs; nothing is copied.
std::span<const Command> commands()
{
    return kCommands;
}

// Returns the first mistake as a message, or an empty string when there is none. For order-print,
// "1 --layout A" passes, "1 2" has an unexpected argument and "1 --out" lacks a value. Only too
// many operands are reported; a missing one is left to the command.
QString argumentError(const Command &command, const QStringList &arguments)
{
    const QStringList options = QString::fromLatin1(command.options).split(u' ', Qt::SkipEmptyParts);
    QStringList seen;
    int operands = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            // Operands are counted only for commands with a limit. A word with a single dash, such
            // as "-5", counts as an operand too.
            if (command.operands != AnyOperands && ++operands > command.operands)
                return QStringLiteral("unexpected argument \"%1\"").arg(argument);
            continue;
        }
        // "--out" is searched for as "--out=", the form the table uses for options with a value.
        // The value is a separate argument, so "--out=a.pdf" written as one word is unknown.
        const bool takesValue = options.contains(argument + u'=');
        if (!takesValue && !options.contains(argument))
            return QStringLiteral("unknown option %1").arg(argument);
        if (seen.contains(argument))
            return QStringLiteral("%1 is given twice").arg(argument);
        seen << argument;
        // Moves past the value, so it is not examined as an operand or option of its own. At the
        // end of the list there is nothing to move to, and the option is reported.
        if (takesValue && ++i >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(argument);
    }
    return {};
}

// The name must match exactly, including case. The pointer leads into the static table, so the
// caller must not delete it; nullptr means there is no such command.
const Command *findCommand(const QString &name)
{
    for (const Command &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

} // namespace zelta::host
