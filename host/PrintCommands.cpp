// zelta-host print EXPORT: the host fills its certificate window from the demo database for the chosen
// orders (by default the demo shipment prepared for that plant), calls the library's export with the
// address of its window variable, and writes the pages (PDF, text, or text on standard output). With
// --fixture the window's state comes from a print fixture instead (FixturePrint.cpp).
#include "host/PrintCommands.h"

#include "contract/U_CertificadoInspecao.h"
#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/PrintCatalog.h"
#include "host/ZeltaLibrary.h"
#include "host/play/Player.h"
#include "platform/data/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/settings/PrivateFile.h"
#include "platform/textprinter/PagePainter.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace zelta::host {
namespace {

// The copies field of the certificate windows holds two digits.
constexpr int MaxCopies = 99;

// What the command line asks for, before any default that depends on the export is filled in. The
// optional fields stay unset when the option is absent, so the window code can tell "not given"
// from a chosen value.
struct PrintOptions
{
    QString exportName;
    QList<int> orders;
    int documentNumber = 1;
    // Unset, the kind follows the export's name: item 0 for a guide, item 1 for any other.
    std::optional<int> kind; // item of the document-kind radio group
    QString memo;
    // Unset, the certificate window gets 3 copies, while the stand-alone window keeps whatever its
    // copies field holds.
    std::optional<int> copies;
    QString out;
    FixturePrintOptions fixture; // --fixture, --calls: the window's state comes from a fixture file
    QStringList demoOptions;     // the options given that choose the demo shipment's state
};

// The outcome of parsing: an empty error means the options may be used. With an error set, the
// options are just what had been read up to that point.
struct ParsedPrintOptions
{
    PrintOptions options;
    QString error;
};

// Accepts zero and positive whole numbers that fit an int: "12" gives 12, while "-1", "12a" and an
// empty text give nullopt. Callers that need a narrower range, such as --copies, test it
// themselves.
std::optional<int> number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

bool outNames(const QString &out, const char *extension)
{
    return out.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

// What the options ask for together: a fixture gives the whole window state, and only a fixture run
// has a call log.
ParsedPrintOptions checkCombination(ParsedPrintOptions parsed, const char *defaultExport)
{
    // A reference into the by-value parameter, so the defaults and fixture fields set below are
    // part of the result returned at the end.
    PrintOptions &options = parsed.options;
    const bool fromFixture = !options.fixture.path.isEmpty();
    const bool pages = outNames(options.out, ".pdf") || outNames(options.out, ".txt");
    // Demo options are refused instead of ignored, and the message names the first one given:
    // --fixture a.json --memo x complains about --memo.
    if (fromFixture && !options.demoOptions.isEmpty())
        return {options, options.demoOptions.first() +
                             QStringLiteral(" cannot go with --fixture: the fixture gives the window's state")};
    // Either way of asking for the log counts here, the flag or the file ending, so --out
    // log.calls without a fixture is refused even when --calls is absent.
    if (!fromFixture && (options.fixture.calls || outNames(options.out, ".calls")))
        return {options, QStringLiteral("the call log (--calls, --out FILE.calls) needs --fixture")};
    if (!options.out.isEmpty() && !pages && !outNames(options.out, ".calls"))
        return {options, QStringLiteral("--out names a .pdf, .txt or .calls file")};
    // The default applies to fixture runs too, when the caller passes one; the print command
    // passes nullptr, which leaves the name empty so that the fixture's own export can be used.
    if (options.exportName.isEmpty() && defaultExport)
        options.exportName = QString::fromLatin1(defaultExport);
    if (options.exportName.isEmpty() && !fromFixture)
        return {options, QStringLiteral("name the export to print (see list-prints)")};
    // The fixture run receives just this nested struct, so the shared values are copied into it
    // once the checks have passed.
    options.fixture.exportName = options.exportName;
    options.fixture.out = options.out;
    options.fixture.calls = options.fixture.calls || outNames(options.out, ".calls");
    return parsed;
}

// Walks the arguments once: a word without leading dashes names the export, --calls stands alone,
// and the other options take the next argument as their value. The first mistake ends the walk
// with its message; rules between options wait for checkCombination, so the order of options on
// the command line does not matter.
ParsedPrintOptions parsePrintOptions(const QStringList &arguments, const char *defaultExport)
{
    ParsedPrintOptions parsed;
    PrintOptions &options = parsed.options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            if (!options.exportName.isEmpty())
                return {options, QStringLiteral("only one export may be named")};
            options.exportName = argument;
            continue;
        }
        if (argument == QLatin1String("--calls")) {
            options.fixture.calls = true;
            continue;
        }
        // Recorded before the value is read, so that checkCombination can tell which options
        // conflict with a fixture. --out and --fixture are left out because they are valid in a
        // fixture run.
        if (argument != QLatin1String("--out") && argument != QLatin1String("--fixture"))
            options.demoOptions << argument;
        if (i + 1 >= arguments.size())
            return {options, argument + QStringLiteral(" needs a value")};
        // Advancing the index here keeps the loop from reading the value as an argument of its
        // own. A value is therefore taken as it stands, even one that starts with dashes.
        const QString value = arguments[++i];
        if (argument == QLatin1String("--orders")) {
            // "591, 592" gives two orders, as blanks around a number are trimmed. An empty part,
            // as in "591,,592" or an empty value, fails the number test, so a list that was given
            // is not left empty. A repeated --orders adds to the earlier ones.
            for (const QString &part : value.split(u',')) {
                const std::optional<int> order = number(part.trimmed());
                if (!order)
                    return {options, QStringLiteral("--orders takes order numbers separated by commas")};
                options.orders << *order;
            }
        } else if (argument == QLatin1String("--doc-number")) {
            const std::optional<int> documentNumber = number(value);
            if (!documentNumber)
                return {options, QStringLiteral("--doc-number takes a number")};
            options.documentNumber = *documentNumber;
        } else if (argument == QLatin1String("--copies")) {
            // The unset test must come first, because the range tests read the value. "0" and
            // "100" parse as numbers but fall outside the range.
            options.copies = number(value);
            if (!options.copies || *options.copies < 1 || *options.copies > MaxCopies)
                return {options,
                        QStringLiteral("--copies takes a number from 1 to %1, not \"%2\"").arg(MaxCopies).arg(value)};
        } else if (argument == QLatin1String("--kind")) {
            // The position in this list is the item index of the window's radio group: guia 0,
            // certificado 1, adicional 2. Reordering it would select another document kind; a word
            // that is not listed gives -1.
            const int kind =
                QStringList{QStringLiteral("guia"), QStringLiteral("certificado"), QStringLiteral("adicional")}.indexOf(
                    value);
            if (kind < 0)
                return {options, QStringLiteral("--kind is guia, certificado or adicional")};
            options.kind = kind;
        } else if (argument == QLatin1String("--memo")) {
            options.memo = value;
        } else if (argument == QLatin1String("--out")) {
            options.out = value;
        } else if (argument == QLatin1String("--fixture")) {
            options.fixture.path = value;
        } else {
            return {options, QStringLiteral("unknown option ") + argument};
        }
    }
    return checkCombination(parsed, defaultExport);
}

// What the user would have typed on the stand-alone window, taken from the first order's shipment.
void typeStandAloneHeader(TF_CertificadoInspecaoAvulsa &window, db::Session &session, int order)
{
    // The joins are inner, so an order without an invoice, client, shipping list or company gives
    // no row. DECODE leaves out the " - " separator when the client has no state. One row is read,
    // even if the order has several invoices.
    db::Cursor row = session.select(
        QStringLiteral(
            "SELECT CLIENTE.RAZAO_SOCIAL, DECODE(CLIENTE.UF, NULL, CLIENTE.CIDADE, CLIENTE.CIDADE||' - '||CLIENTE.UF), "
            "       'PLACA: '||ROMANEIO.PLACA_VEICULO, "
            "       TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI:SS'), ROMANEIO.NUMERO_LACRE, NOTA.NOTA_SAIDA, NOTA.SERIE, "
            "       EMPRESA.CIDADE||' - '||EMPRESA.UF, EMPRESA.RAZAO_SOCIAL, 'S.I.F. '||EMPRESA.SIF "
            "  FROM ZELTA_VEN.PEDIDO PED, ZELTA_MAT.NOTA_SAIDA NOTA, ZELTA_FIN.CLIENTE, ZELTA_VEN.ROMANEIO, ZELTA_FIS.EMPRESA "
            " WHERE PED.SEQUENCIAL_PEDIDO = :PEDIDO AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO "
            "   AND CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE AND ROMANEIO.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO "
            "   AND EMPRESA.CODIGO_EMPRESA = PED.CODIGO_EMPRESA"),
        {{QStringLiteral("PEDIDO"), order}});
    if (!row.next())
        throw std::runtime_error(QStringLiteral("order %1 has no invoice on a shipping list").arg(order).toStdString());
    // The position in this array is the column number of the query, and the fields are not in
    // numeric order: column 1, the client's city, goes to Edit4 and column 2, the plate, to Edit3.
    // A change to the select list needs the same change here.
    widgets::Edit *const edits[] = {window.Edit2, window.Edit4, window.Edit3,  window.Edit5,  window.Edit6,
                                    window.Edit8, window.Edit9, window.Edit12, window.Edit13, window.Edit14};
    for (int column = 0; column < int(std::size(edits)); ++column)
        edits[column]->setText(row.text(column).toUpper());
    // Edit15 repeats the company's name, column 8, already in upper case from the loop.
    window.Edit15->setText(window.Edit13->text());
}

int companyOfOrder(db::Session &session, int order)
{
    return int(session
                   .selectValue(
                       QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
                       {{QStringLiteral("PEDIDO"), order}})
                   .toInteger());
}

// The host's window for one export, filled as the host does before it calls the print.
class PreparedWindow
{
public:
    // Builds exactly one of the two windows, as the entry's window says; the other pointer stays
    // null, and the methods below use that to tell which kind they hold. The entry is kept by
    // reference, so it must outlive this object, as catalog entries do.
    PreparedWindow(const PrintExport &entry, const PrintOptions &options, db::Session &session) : m_entry(entry)
    {
        // Orders from the command line replace the demo shipment as a whole. A stand-alone window
        // takes its header from the first order alone: with the demo list 531, 532 that is order
        // 531.
        const QList<int> orders = options.orders.isEmpty() ? entry.demoOrders : options.orders;
        if (entry.window == PrintWindow::StandAlone)
            prepareStandAlone(options, session, orders.first());
        else
            prepareCertificate(options, orders);
    }

    // The cast gives both branches of the conditional one common type, since the two window
    // classes are unrelated pointer types to the compiler.
    QWidget *widget() const { return m_certificate ? static_cast<QWidget *>(m_certificate.get()) : m_standAlone.get(); }

    // Gives the printer whose report holds the pages after print(). For a certificate window the
    // choice must match the one made in prepareCertificate, or the caller would read the report of
    // a printer the window was not set up for.
    textprinter::TextPrinter &printer() const
    {
        if (m_standAlone)
            return *m_standAlone->RDprint1;
        return *m_certificate->printer(m_entry.printer == 1 ? TF_CertificadoInspecao::Printer::RDprint1
                                                            : TF_CertificadoInspecao::Printer::RDprint2);
    }

    // Calls the export with the address of the host's window variable.
    void print(const ZeltaLibrary &library)
    {
        if (m_standAlone)
            call(library, m_standAlone.get());
        else
            call(library, m_certificate.get());
    }

private:
    void prepareCertificate(const PrintOptions &options, const QList<int> &orders)
    {
        m_certificate = std::make_unique<TF_CertificadoInspecao>(HostDatabaseName);
        // An explicit --kind wins over the export's name: a guide printed with --kind adicional
        // selects item 2 instead of 0.
        m_certificate->AdrockRadioGroup1->setItemIndex(options.kind.value_or(m_entry.isGuide() ? 0 : 1));
        m_certificate->Memo1->setPlainText(options.memo);
        m_certificate->edVias->setValue(options.copies.value_or(3));
        TF_CertificadoInspecao::PrintSetup setup;
        setup.orders = orders;
        setup.documentNumber = options.documentNumber;
        setup.printer = m_entry.printer == 1 ? TF_CertificadoInspecao::Printer::RDprint1
                                             : TF_CertificadoInspecao::Printer::RDprint2;
        // Called last, after the fields are filled, so that the window prepares with the kind,
        // memo and copies already in place.
        m_certificate->prepareForPrint(setup);
    }

    void prepareStandAlone(const PrintOptions &options, db::Session &session, int order)
    {
        m_standAlone = std::make_unique<TF_CertificadoInspecaoAvulsa>(HostDatabaseName);
        typeStandAloneHeader(*m_standAlone, session, order);
        // Padded to two digits with a leading zero, so 5 becomes "05"; the limit of 99 keeps the
        // text within two digits.
        if (options.copies)
            m_standAlone->Edit7->setText(QStringLiteral("%1").arg(*options.copies, 2, 10, QLatin1Char('0')));
        m_standAlone->Memo1->setPlainText(options.memo);
        // The company comes from the order itself, not from the command line, and is read after
        // the header has proved that the order exists.
        m_standAlone->prepareForPrint(companyOfOrder(session, order));
    }

    // A template because the export's parameter type follows the window class: the library gets a
    // pointer to a pointer to that class. The signature is not checked at run time, so the
    // catalog's window value has to agree with the export.
    template<typename Window> void call(const ZeltaLibrary &library, Window *window)
    {
        using Export = void (*)(Window **);
        // A local variable stands for the host's window variable. Its address is valid during the
        // call and no longer, so an export must not keep it.
        Window *variable = window;
        library.resolve<Export>(m_entry.name)(&variable);
    }

    const PrintExport &m_entry;
    std::unique_ptr<TF_CertificadoInspecao> m_certificate;
    std::unique_ptr<TF_CertificadoInspecaoAvulsa> m_standAlone;
};

// The lots of the printed orders that carry the document's kind and number.
QStringList markedLots(db::Session &session, QChar kind, int documentNumber)
{
    // The orders come from the rows of CLAUSULA_IN under key 0, not from an argument, so the
    // result depends on what that table holds for this session at the time of the call. The list
    // is sorted by lot and is empty when no lot matches.
    QStringList lots;
    for (db::Cursor rows = session.select(
             QStringLiteral(
                 "SELECT LOTE.ID_LOTE_ENTRADA FROM ZELTA_PCP.LOTE_ENTRADA LOTE, ZELTA_VEN.ITEM_PEDIDO_LOTE IPL, "
                 "       ZELTA_VEN.ITEM_PEDIDO ITEM "
                 " WHERE IPL.ID_ITEM_PEDIDO_LOTE = LOTE.ID_ITEM_PEDIDO_LOTE "
                 "   AND ITEM.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO "
                 "   AND ITEM.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0) "
                 "   AND LOTE.TIPO_DOCUMENTO = :TIPO AND LOTE.NUMERO_DOCUMENTO = :NUMERO ORDER BY 1"),
             {{QStringLiteral("TIPO"), QString(kind)}, {QStringLiteral("NUMERO"), documentNumber}});
         rows.next();)
        lots << rows.text(0);
    return lots;
}

} // namespace

settings::WriteResult writePages(HostContext &context, const textprinter::PrintedReport &report, const QString &out)
{
    // Without a file name the text goes to standard output and counts as written, so the caller
    // treats it as a success and goes on to commit.
    if (out.isEmpty()) {
        context.out << report.plainText();
        return settings::WriteResult::written();
    }
    if (out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return textprinter::writePdf(report, out);
    // Any name that does not end in .pdf gets the pages as UTF-8 text. For the print command that
    // means .txt, as other endings were refused while parsing.
    return settings::writePrivateFile(out, report.plainText().toUtf8());
}

namespace {

// Reports an unknown name itself, so callers just return status 2 on nullptr.
const PrintExport *chosenExport(HostContext &context, const PrintOptions &options)
{
    const PrintExport *entry = findPrintExport(options.exportName);
    if (!entry)
        context.err << "zelta-host: " << options.exportName << " is no print export (see list-prints)" << Qt::endl;
    return entry;
}

} // namespace

// Prints one export and returns 0 on success, 1 when the library, the print or the writing fails,
// and 2 for a bad command line. The order is strict: options, catalog entry, database, library
// check, window, print, pages, commit. Each step relies on the one before it, and the marks on the
// lots are made final last.
int runPrint(HostContext &context)
{
    const ParsedPrintOptions parsed = parsePrintOptions(context.options.arguments, nullptr);
    if (!parsed.error.isEmpty()) {
        context.err << "zelta-host print: " << parsed.error << Qt::endl;
        return 2;
    }
    const PrintOptions &options = parsed.options;
    // Taken before the catalog lookup and ensureDatabase, so a fixture run needs neither a catalog
    // name on the command line nor the demo database.
    if (!options.fixture.path.isEmpty())
        return runFixturePrint(context, options.fixture);
    const PrintExport *entry = chosenExport(context, options);
    if (!entry)
        return 2;

    ensureDatabase(context);
    HostSession host(context);
    // Checked before the window is built, because print() resolves the symbol without a test of
    // its own.
    if (!host.library().find(entry->name)) {
        context.err << "zelta-host print: " << entry->name << " is not in " << host.library().path() << " yet"
                    << Qt::endl;
        return 1;
    }
    // These locals are destroyed in reverse order: the window goes first, then the database
    // registration, then the session they both use.
    HostDatabase database(host.session());
    PreparedWindow window(*entry, options, host.session());

    // The lots the print marks are committed once its pages are written, and rolled back when the
    // print or the writing fails.
    db::Transaction transaction(host.session());
    window.print(host.library());
    // An export returns nothing, so a failure inside it is learnt from the host after the call.
    // This must be read before the report, which may be incomplete after an error.
    const QString error = host.lastError();
    if (!error.isEmpty()) {
        transaction.rollback();
        context.err << "zelta-host print: nothing printed: " << error << Qt::endl;
        return 1;
    }
    // A reference into the window's printer; it is used again after the commit, so the window must
    // stay alive until then.
    const textprinter::PrintedReport &report = window.printer().report();
    // This return leaves before commit(), which is why the message can say that no lot was marked.
    if (const settings::WriteResult written = writePages(context, report, options.out); !written) {
        context.err << "zelta-host print: " << written.error() << "; no lot marked" << Qt::endl;
        return 1;
    }
    transaction.commit();
    if (!options.out.isEmpty())
        context.out << report.pageCount() << " page(s) written to " << options.out << Qt::endl;
    // The window value is what makes the cast below valid. Stand-alone prints end without a lot
    // report.
    if (entry->window == PrintWindow::Certificate) {
        auto &certificate = static_cast<TF_CertificadoInspecao &>(*window.widget());
        // Item 0 gives G and the other items give C, so an adicional document is looked up under C
        // with the certificates.
        const QChar kind = certificate.AdrockRadioGroup1->itemIndex() == 0 ? u'G' : u'C';
        const QStringList lots = markedLots(host.session(), kind, options.documentNumber);
        context.out << "lots marked " << kind << ' ' << options.documentNumber << ": "
                    << (lots.isEmpty() ? QStringLiteral("none") : lots.join(QStringLiteral(", "))) << Qt::endl;
    }
    return 0;
}

// Lists the catalog even when the library cannot be loaded: the error is reported, the pointer
// stays null, and the rows then read as not in the library. The status is 0 in that case too.
int runListPrints(HostContext &context)
{
    std::unique_ptr<ZeltaLibrary> library;
    try {
        library = std::make_unique<ZeltaLibrary>(ZeltaLibrary::defaultPath());
    } catch (const LibraryError &error) {
        context.err << "zelta-host: " << error.what() << Qt::endl;
    }
    // The export, its family, the certificate window it prints from, the host's text printer, whether the
    // library has it.
    const auto line = [](const QString &name, const QString &family, const QString &window, const QString &printer,
                         const QString &state) {
        // Negative widths pad on the right, so "classic" fills 12 columns. The widths must exceed
        // the longest value: the longest export name has 50 characters against 52, and the longer
        // window name 28 against 29.
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(name, -52)
            .arg(family, -12)
            .arg(window, -29)
            .arg(printer, -8)
            .arg(state);
    };
    context.out << line(QStringLiteral("EXPORT"), QStringLiteral("FAMILY"), QStringLiteral("WINDOW"),
                        QStringLiteral("PRINTER"), QStringLiteral("IN THE LIBRARY"))
                << Qt::endl;
    int available = 0;
    for (const PrintExport &entry : printExports()) {
        const bool found = library && library->find(entry.name);
        available += found ? 1 : 0;
        context.out << line(QLatin1String(entry.name), QLatin1String(entry.family),
                            QLatin1String(entry.window == PrintWindow::StandAlone ? "TF_CertificadoInspecaoAvulsa"
                                                                                  : "TF_CertificadoInspecao"),
                            QStringLiteral("RDprint%1").arg(entry.printer),
                            QLatin1String(found ? "available" : "not in the library yet"))
                    << Qt::endl;
    }
    context.out << printExports().size() << " print exports, " << available << " in the library" << Qt::endl;
    return 0;
}

// Shows the filled window without calling the export, so it works for entries the library does not
// have. Without an export name it uses the default passed to the parser.
int runPrintWindow(HostContext &context)
{
    const ParsedPrintOptions parsed =
        parsePrintOptions(context.options.arguments, "ex_impressao_certificado_sanitario_quintara");
    if (!parsed.error.isEmpty()) {
        context.err << "zelta-host print-window: " << parsed.error << Qt::endl;
        return 2;
    }
    if (!parsed.options.fixture.path.isEmpty()) {
        context.err << "zelta-host print-window: --fixture is an option of print" << Qt::endl;
        return 2;
    }
    const PrintExport *entry = chosenExport(context, parsed.options);
    if (!entry)
        return 2;
    ensureDatabase(context);
    // The session is opened here directly, since no library is loaded for this command. It must
    // outlive the window, which is declared after it and so destroyed before it.
    const std::unique_ptr<db::Session> session = db::Session::open(context.options.databasePath);
    HostDatabase database(*session);
    PreparedWindow window(*entry, parsed.options, *session);
    window.widget()->show();
    // Lets the pending show and paint events run, so the window is on display before the message
    // or a player's first step.
    QCoreApplication::processEvents();
    context.out << "window " << window.widget()->objectName() << " prepared for " << entry->name << Qt::endl;
    // Offscreen, the screenshot was taken as the window showed.
    if (context.player)
        context.player->drive(session.get());
    else if (!context.options.offscreen)
        QApplication::exec();
    return 0;
}

} // namespace zelta::host
